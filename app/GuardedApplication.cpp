#include "app/GuardedApplication.h"

#include "base/Errors.h"
#include "base/MessageBoxes.h"

#include <cstdio>

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    QString text;
    try {
        return QApplication::notify(receiver, event);
    } catch (const NotakarError &error) {
        text = error.text();
    } catch (const std::exception &error) {
        text = MessageBoxes::unexpectedErrorText(&error);
    } catch (...) {
        text = MessageBoxes::unexpectedErrorText(nullptr);
    }
    try {
        MessageBoxes::showError(activeWindow(), text);
    } catch (...) {
        // Not even the box could be shown (no memory left for it): the terminal is the
        // last place to say it.
        std::fputs("Notakar: an operation failed and was abandoned.\n", stderr);
    }
    return false;
}
