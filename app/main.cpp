#include "app/Program.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Notakar v2.2"_s);
    // Desktops match the window to the installed launcher and icon by this name.
    QGuiApplication::setDesktopFileName(u"io.github.notakar.Notakar"_s);
    // The program ends when the main window closes, not when its last window does.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program;
    return app.exec();
}
