// Takes pictures of the program's windows as a student sees them, for the README and for
// checking the layout: the program starts in a temporary drive C holding a sample pool,
// and each window is grabbed into the folder given as the first argument.

#include "app/GuardedApplication.h"
#include "app/MainActions.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/SplashWindow.h"
#include "base/TextFile.h"
#include "degree/DegreeWindow.h"
#include "degree/GradeProfileDialog.h"
#include "degree/TypedSemesterDialog.h"
#include "grading/TargetAverageWindow.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "state/ProgramState.h"
#include "windowkit/CommandRunner.h"
#include "windowkit/MessageBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QHelpEvent>
#include <QListWidget>
#include <QScreen>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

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
    // A second semester of four courses, for the year-end computation and its transcript.
    const QStringList second = {u"Matematik II"_s, u"Fizik II"_s, u"Veri Yapıları"_s, u"Türk Dili II"_s};
    for (int row = 1; row <= 4; ++row) {
        lines[sheetLine(Semester::Second, Column::Name, row)] = second[row - 1];
        lines[sheetLine(Semester::Second, Column::Midterm, row)] = QString::number(45 + 7 * row);
        lines[sheetLine(Semester::Second, Column::Final, row)] = QString::number(50 + 6 * row);
        lines[sheetLine(Semester::Second, Column::Credit, row)] = QString::number(2 + row % 3);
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

// The window with the mouse over `target` at `at`: the tooltip shows in a window of its
// own, so the screen is grabbed around both.
void saveHovered(QWidget *window, QWidget *target, QPoint at, const QString &path)
{
    QHelpEvent hover(QEvent::ToolTip, at, target->mapToGlobal(at));
    QCursor::setPos(target->mapToGlobal(at)); // a pointer elsewhere would make the tip leave
    QTest::qWait(100);
    QApplication::sendEvent(target, &hover);
    QTest::qWait(300);
    QRect area = window->frameGeometry();
    for (QWidget *shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && shown->inherits("QTipLabel"))
            area = area.united(shown->frameGeometry());
    window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    QToolTip::hideText();
    QTest::qWait(100);
}

// The main window with the mouse over its second result line, showing the line's working.
void saveHoveredResult(MainWindow &main, const QString &folder)
{
    auto *list = main.findChild<QListWidget *>(u"ListBox2"_s);
    saveHovered(&main, list->viewport(), list->visualItemRect(list->item(1)).center(),
                folder + u"/main-window-working.png"_s);
}

// Runs `body` once the modal dialog named `name` (or of Qt's class `name`) shows, then
// closes it with `result`.
void whenShown(const QString &name, std::function<void(QDialog *)> body, int result = QDialog::Rejected)
{
    QTimer::singleShot(300, [name, body = std::move(body), result] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(window);
            if (dialog && dialog->isVisible()
                && (dialog->objectName() == name || dialog->inherits(qPrintable(name)))) {
                body(dialog);
                dialog->done(result);
                return;
            }
        }
        qWarning("The window %s did not show", qPrintable(name));
    });
}

void click(QWidget *window, const QString &name)
{
    window->findChild<QAbstractButton *>(name)->click();
    QTest::qWait(100);
}

// The success-grade window after a semester computation with a row's working showing, then
// after a year-end computation over both semesters, and the
// print window holding the transcript that computation wrote.
void saveYearEnd(MainWindow &main, const QString &folder)
{
    whenShown(u"TForm10"_s, [&](QDialog *window) {
        // First semester I, with the mouse over a course's row (its midterm, so that the
        // tooltip stays inside the window): the row's working.
        click(window, u"BitBtn1"_s);
        auto *midterm = window->findChild<QLineEdit *>(u"Edit15"_s);
        saveHovered(window, midterm, midterm->rect().center(), folder + u"/TForm10-working.png"_s);
        click(window, u"RadioButton3"_s);
        click(window, u"BitBtn1"_s); // "Hesapla"
        save(window, folder, u"TForm10-yearend"_s);
        whenShown(u"TForm6"_s, [&](QDialog *print) { save(print, folder, u"TForm6-transcript"_s); });
        click(window, u"BitBtn3"_s); // "Transkript"
    });
    MainActions::action(main, MainCommand::SuccessGrade)->trigger();
}

// The target average window with a worked case: midterm 60, target 70.
void saveTargetAverage(MainWindow &main, const QString &folder)
{
    whenShown(u"TForm8"_s, [&](QDialog *window) {
        for (const auto &[name, text] : {std::pair{u"Edit11"_s, u"60"_s}, std::pair{u"Edit1"_s, u"70"_s}}) {
            auto *field = window->findChild<QLineEdit *>(name);
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        click(window, u"SpeedButton1"_s); // "Hesapla"
        save(window, folder, u"TForm8"_s);
    });
    main.windows().targetAverageWindow().exec();
}

// Qt's own dialogs as the program shows them, in Turkish: the settings' pool chooser (a file
// dialog opening at the working folder) and the print window's font dialog; and an error box
// with its Turkish line beneath the standard text.
void saveQtDialogsAndAnError(MainWindow &main, const QString &folder)
{
    whenShown(u"TForm2"_s, [&](QDialog *settings) {
        whenShown(u"O2"_s, [&](QDialog *files) { save(files, folder, u"file-dialog"_s); });
        click(settings, u"SpeedButton2"_s); // "----" on the tab "Kullanılan Ders Havuzu"
    });
    main.windows().settingsDialog().prepareAndExec();

    whenShown(u"QFontDialog"_s, [&](QDialog *fonts) { save(fonts, folder, u"font-dialog"_s); });
    main.windows().printWindow().findChild<QAction *>(u"YazSeenekleri1"_s)->trigger();

    whenShown(u"MessageBox"_s, [&](QDialog *box) { save(box, folder, u"error-box"_s); });
    CommandRunner(&main).run([] { TextFile::readBytes(u"C:/Belgelerim/Fizik -I- 1.Dönem.ntk"_s); });
}

// Under a larger scale (QT_SCALE_FACTOR), pictures of the larger text, named with the scale
// in per cent: the main window, the success-grade window after a year-end computation and the
// settings dialog.
void saveLargerText(MainWindow &main, const QString &folder, const QString &percent)
{
    save(&main, folder, u"main-window-"_s + percent);
    whenShown(u"TForm10"_s, [&](QDialog *window) {
        click(window, u"RadioButton3"_s);
        click(window, u"BitBtn1"_s); // "Hesapla"
        save(window, folder, u"TForm10-"_s + percent);
    });
    MainActions::action(main, MainCommand::SuccessGrade)->trigger();
    SettingsDialog &settings = main.windows().settingsDialog();
    settings.prepare();
    save(&settings, folder, u"TForm2-"_s + percent);
    settings.hide();
}

} // namespace

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    const QString folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"screenshots"_s).absolutePath();
    QDir().mkpath(folder);
    QTemporaryDir drive;
    qputenv("NOTAKAR_DRIVE_C", drive.path().toUtf8());
    QDir().mkpath(drive.path() + u"/Belgelerim"_s);
    TextFile::write(u"C:/Belgelerim/Özel.ntk"_s, samplePool());

    // A plain desktop behind the windows, so that a tooltip reaching past its window is
    // pictured over a quiet background rather than the display's black.
    QWidget desktop;
    desktop.setWindowFlag(Qt::FramelessWindowHint);
    desktop.setGeometry(QApplication::primaryScreen()->geometry());
    QPalette quiet = desktop.palette();
    quiet.setColor(QPalette::Window, QColor(0xd6, 0xdb, 0xe1));
    desktop.setPalette(quiet);
    desktop.setAutoFillBackground(true);
    desktop.show();
    QTest::qWait(100);

    // Under a larger scale only the pictures of the larger text are taken.
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    const bool largerText = scale > 1;

    Program program;
    if (!largerText)
        save(&program.splashWindow(), folder, u"splash"_s);
    program.splashWindow().handOver();
    MainWindow &main = program.mainWindow();
    MainActions::action(main, MainCommand::EvaluateMidtermFinals)->trigger();
    if (largerText) {
        saveLargerText(main, folder, QString::number(qRound(scale * 100)));
        return 0;
    }
    save(&main, folder, u"main-window"_s);
    saveHoveredResult(main, folder);

    // Every window the main window opens (each is made on first use), shown without
    // running its modal loop.
    main.windows().every();
    main.windows().degreeWindow().load();
    for (QDialog *dialog : main.findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        save(dialog, folder, dialog->objectName());
        dialog->hide();
    }
    GradeProfileDialog &profile = main.windows().degreeWindow().profileDialog();
    profile.showProfile();
    save(&profile, folder, profile.objectName());
    profile.hide();
    TypedSemesterDialog &typed = main.windows().degreeWindow().typedSemesterDialog();
    typed.showNew(-1);
    save(&typed, folder, typed.objectName());
    typed.hide();
    saveTargetAverage(main, folder);
    saveYearEnd(main, folder);
    saveQtDialogsAndAnError(main, folder);
    return 0;
}
