#include "app/GuardedApplication.h"
#include "app/Program.h"
#include "base/MessageBoxes.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(u"Notakar v2.2"_s);
    // Desktops match the window to the installed launcher and icon by this name.
    QGuiApplication::setDesktopFileName(u"io.github.notakar.Notakar"_s);
    // The program ends when the main window closes, not when its last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    // The start reads every file; whatever escapes it still gets its message.
    try {
        Program program;
        return app.exec();
    } catch (const std::exception &error) {
        MessageBoxes::showError(nullptr, MessageBoxes::unexpectedErrorText(&error));
        return 1;
    }
}
