// The yardstick for start-up: a bare Qt main window with the same kinds of controls as the
// program's main window (40 line edits, a list of ten lines, two radio buttons, a menu bar)
// and nothing behind them.

#include "ShownProbe.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Bare"_s);
    QApplication::setQuitOnLastWindowClosed(false);
    QFont font(u"MS Sans Serif"_s);
    font.setPixelSize(11);
    QApplication::setFont(font);

    QMainWindow window;
    for (const QString &title : {u"Dosya"_s, u"Hesapla"_s, u"Ayarlar"_s, u"Yardım"_s}) {
        QMenu *menu = window.menuBar()->addMenu(title);
        for (int item = 1; item <= 6; ++item)
            menu->addAction(title + u' ' + QString::number(item));
    }
    auto *central = new QWidget(&window);
    auto *grid = new QGridLayout(central);
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 10; ++row)
            grid->addWidget(new QLineEdit(central), row, column);
    auto *list = new QListWidget(central);
    for (int row = 1; row <= 10; ++row)
        list->addItem(QString());
    grid->addWidget(list, 0, 4, 10, 1);
    auto *group = new QGroupBox(u"Dönem"_s, central);
    auto *first = new QRadioButton(u"I. Dönem"_s, group);
    auto *second = new QRadioButton(u"II.Dönem"_s, group);
    first->setGeometry(8, 20, 82, 20);
    second->setGeometry(8, 44, 82, 20);
    first->setChecked(true);
    grid->addWidget(group, 0, 5, 3, 1);
    window.setCentralWidget(central);
    window.resize(706, 429);
    window.show();

    ShownProbe probe(&window);
    return app.exec();
}
