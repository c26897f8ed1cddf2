#include <QApplication>
#include <QMainWindow>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Notakar v2.2"_s);
    QMainWindow window;
    window.setObjectName(u"TForm1"_s);
    window.setWindowTitle(u"KiLoVa Corp. Notakar v2.2"_s);
    window.show();
    return app.exec();
}
