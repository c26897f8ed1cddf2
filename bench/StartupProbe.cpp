// The program started as its main starts it, ending as soon as the main window is on screen.

#include "ShownProbe.h"
#include "app/GuardedApplication.h"
#include "app/MainWindow.h"
#include "app/Program.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    Program program;
    ShownProbe probe(&program.mainWindow());
    return app.exec();
}
