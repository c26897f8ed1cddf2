#pragma once

#include <QWidget>

class QProgressBar;
class QTimer;

// The splash window: on top for four seconds while the main window waits disabled, then
// it closes and hands the program over.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    SplashWindow();

    void fillGauge(); // Timer2, 3000 ms: the gauge sweeps to full
    void handOver();  // Timer1, 4000 ms

signals:
    void handedOver();

protected:
    void closeEvent(QCloseEvent *event) override; // stops both timers

private:
    QProgressBar *m_gauge = nullptr;  // Gauge1
    QTimer *m_gaugeTimer = nullptr;   // Timer2
    QTimer *m_handOverTimer = nullptr; // Timer1
};
