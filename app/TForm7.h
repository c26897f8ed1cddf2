#pragma once

#include <QWidget>

class QProgressBar;
class QTimer;
class TForm1;
class Tsifre1;

// The splash window: on top for four seconds, then it hands the program over to the main
// window, or to the password window when the password is asked at start.
class TForm7 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm7(TForm1 &mainWindow);
    // The password window is created after the splash; the hand-over needs it.
    void setPasswordWindow(Tsifre1 *passwordWindow) { m_password = passwordWindow; }

    void Timer2Timer(); // 3000 ms: the gauge sweeps to full
    void Timer1Timer(); // 4000 ms: the hand-over

protected:
    void closeEvent(QCloseEvent *event) override; // FormClose: stops both timers

private:
    TForm1 &m_main;
    Tsifre1 *m_password = nullptr;
    QProgressBar *m_gauge = nullptr;
    QTimer *m_gaugeTimer = nullptr;
    QTimer *m_handOverTimer = nullptr;
};
