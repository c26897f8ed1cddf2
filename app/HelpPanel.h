#pragma once

#include <QElapsedTimer>
#include <QObject>

class QPlainTextEdit;
class QTimer;
class QWidget;

// The help panel at the foot of the main window: the help text scrolls one line every
// two seconds; a click stops it and a double click starts it again. It stands still while a
// dialog is open and for ten seconds after a key pressed in the main window.
class HelpPanel : public QObject
{
public:
    explicit HelpPanel(QWidget *parent);

    void start();
    void scrollOneLine(); // Timer1: one step of the scrolling

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *m_text = nullptr; // Memo1
    QTimer *m_timer = nullptr;        // Timer1
    QElapsedTimer m_sinceKey;         // since the last key in the main window
    static constexpr qint64 KeyPauseMs = 10000;
};
