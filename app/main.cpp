#include "app/TForm1.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Notakar v2.2"_s);
    TForm1 mainWindow;
    mainWindow.show();
    return app.exec();
}
