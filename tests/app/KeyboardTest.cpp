// The program from the keyboard alone: where Tab goes in every window, the arrow keys on the
// semester buttons, the ring that shows the focus, and the focus coming back when a dialog
// or a message closes.

#include "MainWindowFixture.h"
#include "support/EveryWindow.h"
#include "degree/DegreeWindow.h"
#include "degree/GradeProfileDialog.h"
#include "degree/TypedSemesterDialog.h"
#include "grading/TargetAverageWindow.h"
#include "info/AboutWindow.h"
#include "info/CreditsWindow.h"
#include "info/IntroPictureWindow.h"
#include "info/UsageHelpWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/SaveAsDialog.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "settings/PasswordDialog.h"
#include "success/SuccessGradeWindow.h"
#include "timetable/TimetableCells.h"
#include "timetable/TimetableList.h"
#include "timetable/TimetableWindow.h"

#include <QFocusFrame>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>

#include <algorithm>

using namespace MainWindowTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

// A control by its established name, or by Qt's name for a part of a Qt control.
QString nameOf(const QWidget *widget)
{
    return widget ? widget->objectName() : u"(none)"_s;
}

// The controls that Tab (or Shift+Tab) reaches from the one focused, in order, until the
// walk is back where it began.
QStringList tabWalk(bool backwards = false)
{
    QWidget *start = QApplication::focusWidget();
    QStringList walk;
    for (int keys = 0; keys < 200; ++keys) {
        QWidget *now = QApplication::focusWidget();
        walk.append(nameOf(now));
        if (!now)
            break;
        QTest::keyClick(now, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        if (QApplication::focusWidget() == start)
            break;
    }
    return walk;
}

QStringList rowsInReadingOrder(bool withResults = false)
{
    QStringList names;
    for (int row = 1; row <= RowCount; ++row) {
        names << creditField(row) << nameField(row) << midtermField(row) << finalField(row);
        if (withResults) // the row's average and weighted average
            names << u"Edit%1"_s.arg(30 + row) << u"Edit%1"_s.arg(40 + row);
    }
    return names;
}

QStringList timetableInReadingOrder()
{
    QStringList names;
    for (int period = 0; period < TimetableList::PeriodCount; ++period) {
        names << u"Edit%1"_s.arg(TimetableCells::FirstClockCell + period);
        for (int day = 0; day < TimetableList::DayCount; ++day)
            names << u"Edit%1"_s.arg(TimetableList::PeriodCount * day + period + 1);
    }
    return names;
}

} // namespace

// Tab walks every window as the student reads it, and Shift+Tab walks it back; nothing the
// keyboard can reach is left out of the walk.
TEST_F(MainWindowTest, TabWalksEveryWindowInReadingOrder)
{
    PasswordDialog password(state.system);
    const struct
    {
        QWidget *window;
        QStringList order; // from the control that has the focus when the window opens
    } windows[] = {
        {&form, rowsInReadingOrder()
                    + QStringList{u"ListBox2"_s, u"RadioButton1"_s, u"SpeedButton3"_s, u"SpeedButton4"_s,
                                  u"SpeedButton2"_s, u"SpeedButton1"_s, u"BitBtn1"_s}},
        {&form.windows().settingsDialog(),
         {u"Edit1"_s, u"Button2"_s, u"qt_tabwidget_tabbar"_s, u"Edit2"_s, u"SpeedButton3"_s, u"BitBtn1"_s,
          u"BitBtn2"_s}},
        {child<QDialog>(u"TForm3"_s), {u"DriveComboBox1"_s, u"Dir1"_s, u"BitBtn1"_s, u"BitBtn2"_s}},
        {&form.windows().saveAsDialog(),
         {u"LabeledEdit1"_s, u"CheckBox1"_s, u"CheckBox2"_s, u"BitBtn1"_s, u"BitBtn2"_s}},
        {&form.windows().newPoolDialog(), {u"LabeledEdit1"_s, u"BitBtn2"_s}},
        {&form.windows().timetableWindow(), timetableInReadingOrder() + QStringList{u"BitBtn1"_s, u"BitBtn2"_s}},
        {&form.windows().introPictureWindow(), {u"SpeedButton1"_s}},
        {&form.windows().aboutWindow(), {u"Label6"_s, u"Label7"_s, u"Label8"_s, u"SpeedButton1"_s}},
        {&form.windows().usageHelpWindow(), {u"qt_tabwidget_tabbar"_s, u"Memo1"_s, u"BitBtn1"_s}},
        {&form.windows().creditsWindow(), {u"SpeedButton1"_s}},
        {&form.windows().printWindow(), {u"RichEdit1"_s, u"BitBtn1"_s, u"BitBtn4"_s, u"BitBtn2"_s}},
        {&form.windows().successGradeWindow(),
         QStringList{u"RadioButton1"_s} + rowsInReadingOrder(true)
             + QStringList{u"LabeledEdit1"_s, u"LabeledEdit2"_s, u"LabeledEdit3"_s, u"LabeledEdit4"_s, u"BitBtn1"_s,
                           u"BitBtn2"_s, u"Label2"_s}},
        {&form.windows().targetAverageWindow(),
         {u"Edit11"_s, u"Edit1"_s, u"Edit3"_s, u"Edit2"_s, u"SpeedButton1"_s, u"SpeedButton2"_s}},
        {&form.windows().degreeWindow(),
         {u"coursesTable"_s, u"addPool"_s, u"removePool"_s, u"relocatePool"_s, u"editProfile"_s,
          u"movePoolEarlier"_s, u"movePoolLater"_s, u"addTypedSemester"_s, u"editTypedSemester"_s,
          u"printTranscript"_s, u"exportCsv"_s,
          u"closeButton"_s, u"agnoValue"_s, u"hundredPointValue"_s, u"targetAgno"_s, u"plannedCredits"_s,
          u"neededAverage"_s, u"remarksText"_s, u"agnoChart"_s}},
        {&form.windows().degreeWindow().profileDialog(),
         {u"readyProfile"_s, u"profileName"_s, u"bandsTable"_s, u"addBand"_s, u"removeBand"_s, u"profileRules"_s,
          u"saveProfile"_s, u"cancelProfile"_s}},
        {&form.windows().degreeWindow().typedSemesterDialog(),
         {u"semesterKind"_s, u"semesterName"_s, u"semesterPlace"_s, u"typedCourses"_s, u"addCourse"_s,
          u"removeCourse"_s, u"removeSemester"_s, u"saveSemester"_s, u"cancelSemester"_s}},
        {&password, {u"Edit32"_s, u"BitBtn1"_s, u"BitBtn2"_s, u"Label3"_s}},
    };
    // Every window the main window opens has its reading order here.
    for (QDialog *window : everyWindowOf(form.windows())) {
        EXPECT_TRUE(std::any_of(std::begin(windows), std::end(windows), [&](const auto &w) { return w.window == window; }))
            << window->objectName().toStdString() << " has no reading order in this test";
    }
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window->objectName().toStdString());
        WindowDriver::showWindow(w.window);
        WindowDriver::child<QWidget>(w.window, w.order.first())->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(tabWalk(), w.order);
        QStringList back = {w.order.first()};
        for (qsizetype i = w.order.size() - 1; i > 0; --i)
            back.append(w.order.at(i));
        EXPECT_EQ(tabWalk(true), back);
        w.window->hide();
    }
}

// The arrow keys on a semester button switch the semester as a click does: Left and Up to
// the first, Right and Down to the second, the switch once for each key that changes the
// semester, and what was typed in the semester left is kept. The focus stays on the buttons.
TEST_F(MainWindowTest, ArrowKeysOnTheSemesterButtonsSwitchAsAClickDoes)
{
    showWindow();
    auto *first = child<QRadioButton>(u"RadioButton1"_s);
    auto *second = child<QRadioButton>(u"RadioButton2"_s);
    state.sheet.lines().set(sheetLine(Semester::Second, Column::Name, 1), u"Fizik II"_s);
    typeOver(field(Column::Midterm, 1), u"55"_s);
    first->setFocus(Qt::TabFocusReason);
    QSignalSpy firstToggled(first, &QRadioButton::toggled);
    QSignalSpy secondToggled(second, &QRadioButton::toggled);

    const std::pair<Qt::Key, Semester> presses[] = {
        {Qt::Key_Left, Semester::First}, {Qt::Key_Up, Semester::First},    {Qt::Key_Right, Semester::Second},
        {Qt::Key_Down, Semester::Second}, {Qt::Key_Left, Semester::First}, {Qt::Key_Down, Semester::Second},
        {Qt::Key_Up, Semester::First},
    };
    int switches = 0;
    Semester shown = Semester::First;
    for (const auto &[key, expected] : presses) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyClick(QApplication::focusWidget(), key);
        switches += expected != shown;
        shown = expected;
        EXPECT_EQ(form.shownSemester(), expected);
        EXPECT_EQ(QApplication::focusWidget(), expected == Semester::First ? first : second);
    }
    const auto switchedOn = [](const QSignalSpy &spy) {
        return std::count_if(spy.begin(), spy.end(), [](const QList<QVariant> &on) { return on.at(0).toBool(); });
    };
    EXPECT_EQ(switchedOn(firstToggled) + switchedOn(secondToggled), switches);
    EXPECT_EQ(field(Column::Midterm, 1)->text(), u"55"_s);
    EXPECT_EQ(field(Column::Name, 1)->text(), QString());
    EXPECT_EQ(state.sheet.lines().at(sheetLine(Semester::Second, Column::Name, 1)), u"Fizik II"_s);
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// Whatever has the focus shows a ring just outside it, in the window's text colour: a flat
// course field, a button, a semester button, the results list, a tool button, and the flat
// and tool buttons of dialogs.
TEST_F(MainWindowTest, TheFocusedControlShowsARing)
{
    const struct
    {
        QWidget *window;
        QString control, elsewhere;
    } cases[] = {
        {&form, u"kr1"_s, u"Edit30"_s},           {&form, u"Edit13"_s, u"Edit30"_s},
        {&form, u"BitBtn1"_s, u"Edit30"_s},       {&form, u"RadioButton1"_s, u"Edit30"_s},
        {&form, u"ListBox2"_s, u"Edit30"_s},      {&form, u"SpeedButton3"_s, u"Edit30"_s},
        {&form.windows().aboutWindow(), u"SpeedButton1"_s, u"Label6"_s},
        {&form.windows().targetAverageWindow(), u"SpeedButton1"_s, u"Edit11"_s},
        {&form.windows().successGradeWindow(), u"Label2"_s, u"kr1"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.window->objectName() + u" "_s + c.control).toStdString());
        WindowDriver::showWindow(c.window);
        QWidget *control = WindowDriver::child<QWidget>(c.window, c.control);
        const QColor ink = control->parentWidget()->palette().color(QPalette::WindowText);
        // Just outside the middle of each side.
        const QRect at(control->mapTo(c.window, QPoint(0, 0)), control->size());
        const QPoint outside[] = {{at.left() - 1, at.center().y()}, {at.right() + 1, at.center().y()},
                                  {at.center().x(), at.top() - 1}, {at.center().x(), at.bottom() + 1}};
        const auto ringShown = [&] {
            const QImage picture = c.window->grab().toImage();
            int inked = 0;
            for (const QPoint point : outside)
                inked += picture.pixelColor(point) == ink;
            return inked;
        };
        WindowDriver::child<QWidget>(c.window, c.elsewhere)->setFocus(Qt::TabFocusReason);
        EXPECT_LT(ringShown(), 4);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
        EXPECT_EQ(ringShown(), 4);
        if (c.window != &form)
            c.window->hide();
    }
}

// When a dialog or a message of the main window closes, the focus is back in the control
// that had it and the window is active again: a menu key works at once.
TEST_F(MainWindowTest, FocusComesBackWhenADialogOrAMessageCloses)
{
    showWindow();
    setRow(1, u"Fizik"_s, u"50"_s, u""_s, u"4"_s);
    action(MainCommand::EvaluateMidterms)->trigger(); // something to print
    const auto closeIntroToo = [](QDialog *about) {
        const auto intro = onModal(u"TForm14"_s, [](QDialog *) {});
        WindowDriver::child<QAbstractButton>(about, u"SpeedButton1"_s)->click();
        EXPECT_TRUE(intro->shown);
    };
    const struct
    {
        MainCommand command;
        QString window;
        std::function<void(QDialog *)> body = [](QDialog *) {};
    } opens[] = {
        {MainCommand::NewPool, u"TForm11"_s},
        {MainCommand::Print, u"TForm6"_s},
        {MainCommand::Timetable, u"TForm13"_s},
        {MainCommand::SaveAs, u"TForm4"_s},
        {MainCommand::TargetAverage, u"TForm8"_s},
        {MainCommand::SuccessGrade, u"TForm10"_s},
        {MainCommand::DegreeAverage, u"AgnoWindow"_s},
        {MainCommand::Settings, u"TForm2"_s},
        {MainCommand::Credits, u"TForm12"_s},
        {MainCommand::UsageHelp, u"TForm9"_s},
        {MainCommand::About, u"TForm5"_s},
        {MainCommand::About, u"TForm5"_s, closeIntroToo},
        {MainCommand::SaveToWorkingPool, u"MessageBox"_s}, // "Değişiklikler Kaydedildi"
    };
    const QList<QWidget *> starts = {field(Column::Midterm, 3), field(Column::Credit, 2), child<QWidget>(u"ListBox2"_s)};
    MessageBoxes::setRecording(false);
    int tried = 0;
    for (const auto &open : opens) {
        QWidget *start = starts.at(tried++ % starts.size());
        SCOPED_TRACE(QString(open.window + u" from "_s + start->objectName()).toStdString());
        start->setFocus();
        const auto closed = onModal(open.window, open.body);
        action(open.command)->trigger();
        EXPECT_TRUE(closed->shown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form; }, 1000));
        EXPECT_EQ(QApplication::focusWidget(), start);

        fillResultLines(QString());
        QTest::keyClick(form.windowHandle(), Qt::Key_V, Qt::AltModifier);
        EXPECT_FALSE(resultLines().at(0).isEmpty()) << "Alt+V evaluated";
    }
    MessageBoxes::setRecording(true);

    // Every window the menus opened is one the tests that walk every window walk: a window
    // the main window keeps outside SecondaryWindows' list would be left out of them.
    const QList<QDialog *> opened = form.findChildren<QDialog *>();
    const QList<QDialog *> walked = everyWindowOf(form.windows());
    for (QDialog *window : opened) {
        if (!qobject_cast<QMessageBox *>(window)) {
            EXPECT_TRUE(walked.contains(window)) << window->objectName().toStdString() << " is not walked";
        }
    }
}
