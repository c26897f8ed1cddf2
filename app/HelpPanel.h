#pragma once

#include <QObject>

class QPlainTextEdit;
class QTimer;
class QWidget;

// The help panel at the foot of the main window: the help text scrolls one line every
// two seconds; a click stops it and a double click starts it again.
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
};
