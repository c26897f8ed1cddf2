// The program started as its main starts it, ending as soon as the main window is on screen.

#include "ShownProbe.h"
#include "app/MainWindow.h"
#include "app/Program.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Notakar v2.2"_s);
    QGuiApplication::setDesktopFileName(u"io.github.notakar.Notakar"_s);
    QApplication::setQuitOnLastWindowClosed(false);
    Program program;
    ShownProbe probe(&program.mainWindow());
    return app.exec();
}
