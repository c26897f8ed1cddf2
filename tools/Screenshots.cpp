// Takes pictures of the program's windows as a student sees them, for the README and for
// checking the layout: the program starts in a temporary drive C holding a sample pool,
// and each window is grabbed into the folder given as the first argument.

#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/SplashWindow.h"
#include "base/TextFile.h"
#include "pools/ProgramState.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHelpEvent>
#include <QListWidget>
#include <QScreen>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList samplePool()
{
    const QStringList names = {u"Matematik I"_s, u"Fizik I"_s, u"Bilgisayar Mühendisliğine Giriş ve Algoritmalar"_s,
                               u"Türk Dili I"_s, u"Çizim Tekniği"_s, u"Ağ Temelleri"_s, u"İstatistik"_s,
                               u"Işık ve Optik"_s, u"Öğrenme Psikolojisi"_s, u"Şehir ve Çevre Planlaması"_s};
    QStringList lines(100);
    for (int row = 1; row <= RowCount; ++row) {
        lines[sheetLine(Semester::First, Column::Name, row)] = names[row - 1];
        lines[sheetLine(Semester::First, Column::Midterm, row)] = QString::number(35 + 5 * row);
        lines[sheetLine(Semester::First, Column::Final, row)] = row % 3 ? QString::number(40 + 5 * row) : QString();
        lines[sheetLine(Semester::First, Column::Credit, row)] = row == 4 ? u"2,5"_s : QString::number(2 + row % 4);
        lines[sheetLine(Semester::Second, Column::Credit, row)] = u"0"_s;
    }
    return lines;
}

void save(QWidget *window, const QString &folder, const QString &name)
{
    window->show();
    window->raise();
    QTest::qWait(200);
    window->grab().save(folder + u'/' + name + u".png"_s);
}

// The main window with the mouse over its second result line: the line's working shows in
// its tooltip, a window of its own, so the screen is grabbed around both.
void saveHoveredResult(MainWindow &main, const QString &folder)
{
    auto *list = main.findChild<QListWidget *>(u"ListBox2"_s);
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &hover);
    QTest::qWait(300);
    QRect area = main.frameGeometry();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("QTipLabel"))
            area = area.united(window->frameGeometry());
    main.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(folder + u"/main-window-working.png"_s);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Notakar v2.2"_s);
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"screenshots"_s).absolutePath();
    QDir().mkpath(folder);
    QTemporaryDir drive;
    qputenv("NOTAKAR_DRIVE_C", drive.path().toUtf8());
    QDir().mkpath(drive.path() + u"/Belgelerim"_s);
    TextFile::write(u"C:/Belgelerim/Özel.ntk"_s, samplePool());

    Program program;
    save(&program.splashWindow(), folder, u"splash"_s);
    program.splashWindow().handOver();
    MainWindow &main = program.mainWindow();
    main.findChild<QAction *>(u"VizeFinalDeerlendir1"_s)->trigger();
    save(&main, folder, u"main-window"_s);
    saveHoveredResult(main, folder);

    // Every dialog the main window owns, shown without running its modal loop.
    for (QDialog *dialog : main.findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        save(dialog, folder, dialog->objectName());
        dialog->hide();
    }
    return 0;
}
