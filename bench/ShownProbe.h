#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

// Writes one line to standard output and ends the process once a window has been exposed
// on screen and painted: the moment the student sees it. The start-up benchmark starts the
// process and waits for that line; ending at once keeps the peak memory to what start-up
// needed.
class ShownProbe : public QObject
{
public:
    explicit ShownProbe(QWidget *window) : m_window(window)
    {
        qApp->installEventFilter(this);
        if (m_window->windowHandle() && m_window->windowHandle()->isExposed())
            report();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_reported && m_window->windowHandle() == watched
            && m_window->windowHandle()->isExposed()) {
            report();
        }
        return false;
    }

private:
    void report()
    {
        m_reported = true;
        // The expose event paints the window; report once that has run.
        QTimer::singleShot(0, [] {
            static const char line[] = "shown\n";
            [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, line, sizeof line - 1);
            ::_exit(0);
        });
    }

    QWidget *m_window;
    bool m_reported = false;
};
