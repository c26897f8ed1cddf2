#pragma once

#include "windowkit/MessageBoxes.h"

class QWidget;

// How a window talks to the student. A window that runs commands owns a runner; each handler
// runs its command through the runner, which ends a command that fails with the error box
// (a typed error's text with its Turkish line beneath it, any other failure as an unexpected
// error), and the command's messages and questions go through the runner's notifier as
// message boxes over the window. No window shows a box of its own.
class CommandRunner
{
public:
    explicit CommandRunner(QWidget *window) : m_notifier(window) {}

    // Runs the command. True when it ran to the end; false when it failed and its error box
    // was shown, and what it did before the failure stays done.
    template <typename Command>
    bool run(Command &&command);

    // What the window's commands say through.
    Notifier &notifier() { return m_notifier; }

    // Shows the exception being handled as the error box of a failed command. Call it only
    // inside a catch block.
    void showCaught();

private:
    MessageBoxNotifier m_notifier;
};

template <typename Command>
bool CommandRunner::run(Command &&command)
{
    try {
        command();
        return true;
    } catch (...) {
        // Whatever was thrown, std::exception or not, ends the command with its box.
        showCaught();
        return false;
    }
}
