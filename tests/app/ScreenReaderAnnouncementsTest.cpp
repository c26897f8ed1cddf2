// What a screen reader is told after an evaluation, a computation and a save. Qt hands out
// accessibility events only while assistive technology listens, so this program runs on a
// display with the AT-SPI bus up (tests/a11y/atspi_session.sh); its recorder takes the events
// before they go to the bus.

#include "support/ProgramFixture.h"

#include "degree/DegreeWindow.h"
#include "grading/NumericFields.h"
#include "grading/TargetAverageWindow.h"
#include "pools/PoolCommands.h"
#include "success/SuccessGradeWindow.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>

using namespace ProgramTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Heard
{
    QAccessible::Event type;
    const QObject *object; // or, for a list's line, the list
    QString name;          // of the object or line the event is about
    QAccessible::Role role;
};

QList<Heard> &heardEvents()
{
    static QList<Heard> events;
    return events;
}

// Records what assistive technology hears while the object lives.
class Listening
{
public:
    Listening()
    {
        heardEvents().clear();
        m_previous = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            QAccessibleInterface *node = event->accessibleInterface();
            const QObject *object = event->object();
            if (!object && node && node->parent())
                object = node->parent()->object();
            heardEvents().append({event->type(), object, node ? node->text(QAccessible::Name) : QString(),
                                  node ? node->role() : QAccessible::NoRole});
        });
    }
    ~Listening() { QAccessible::installUpdateHandler(m_previous); }

    // What the notices told, in order: the names of the notification objects shown.
    static QStringList notices()
    {
        QStringList told;
        for (const Heard &event : std::as_const(heardEvents())) {
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
                told.append(event.name);
        }
        return told;
    }

    // The events of that type, about that object when one is given.
    static QList<Heard> of(QAccessible::Event type, const QObject *object = nullptr)
    {
        QList<Heard> found;
        for (const Heard &event : std::as_const(heardEvents())) {
            if (event.type == type && (!object || event.object == object))
                found.append(event);
        }
        return found;
    }

private:
    QAccessible::UpdateHandler m_previous;
};

} // namespace

class ScreenReaderAnnouncementTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The bus switches accessibility on shortly after the application starts.
        const QDeadlineTimer deadline(10000);
        while (!QAccessible::isActive() && !deadline.hasExpired())
            QTest::qWait(50);
        ASSERT_TRUE(QAccessible::isActive()) << "no assistive technology bus: run under tests/a11y/atspi_session.sh";
        start();
        handOver();
    }

    // The first row as a student typed it: Matematik, 45, 70, 3 credits.
    void showMatematik()
    {
        const QString texts[] = {u"Matematik"_s, u"45"_s, u"70"_s, u"3"_s};
        const Column columns[] = {Column::Name, Column::Midterm, Column::Final, Column::Credit};
        for (int i = 0; i < 4; ++i)
            field(columns[i], 1)->setText(texts[i]);
    }
};

// An evaluation tells its results once, each line with its course, in one notice; the
// keyboard focus stays in the field where the student was and no line gets selected.
TEST_F(ScreenReaderAnnouncementTest, AnEvaluationTellsEachCourseWithItsResultOnce)
{
    field(Column::Name, 1)->setText(u"Matematik"_s);
    field(Column::Midterm, 1)->setText(u"45"_s);
    field(Column::Name, 2)->setText(u"Fizik"_s);
    field(Column::Midterm, 2)->setText(u"80"_s);
    QApplication::setActiveWindow(&main());
    field(Column::Midterm, 2)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field(Column::Midterm, 2));

    const Listening listening;
    mainAction(MainCommand::EvaluateMidterms)->trigger();
    QCoreApplication::processEvents();

    ASSERT_EQ(results().mid(0, 2), (QStringList{u"Finalden 54 almanız gerekli"_s, u"Finalden 50 almanız yeterli"_s}));
    EXPECT_EQ(Listening::notices(),
              QStringList{u"Matematik: Finalden 54 almanız gerekli. Fizik: Finalden 50 almanız yeterli"_s});
    EXPECT_EQ(QApplication::focusWidget(), field(Column::Midterm, 2));
    EXPECT_TRUE(resultsList()->selectedItems().isEmpty());

    // An evaluation with no course to evaluate empties the lines: nothing to tell.
    field(Column::Name, 1)->clear();
    field(Column::Name, 2)->clear();
    const Listening again;
    mainAction(MainCommand::EvaluateMidterms)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Listening::notices(), QStringList());
}

// "Özel Hesap" tells both its results by their captions.
TEST_F(ScreenReaderAnnouncementTest, AComputationTellsItsResult)
{
    TargetAverageWindow &window = main().windows().targetAverageWindow();
    typeOver(WindowDriver::child<QLineEdit>(&window, u"Edit11"_s), u"45"_s);
    typeOver(WindowDriver::child<QLineEdit>(&window, u"Edit1"_s), u"50"_s);

    const Listening listening;
    WindowDriver::child<QAbstractButton>(&window, u"SpeedButton1"_s)->click();

    ASSERT_EQ(WindowDriver::child<QLineEdit>(&window, u"Edit2"_s)->text(), u"54"_s);
    EXPECT_EQ(Listening::notices(), QStringList{u"Hesaplanan Değer: 54, Finalden Almanız gereken not: 54"_s});

    // One that stops at an empty target produced nothing: the last results are not told
    // again; its error box tells what happened.
    WindowDriver::child<QLineEdit>(&window, u"Edit1"_s)->clear();
    takeShownBoxes();
    const Listening again;
    WindowDriver::child<QAbstractButton>(&window, u"SpeedButton1"_s)->click();
    EXPECT_EQ(Listening::notices(), QStringList());
    EXPECT_EQ(takeShownBoxes(), QStringList{u"error: '' is not a valid floating point value"_s});
    window.hide();
}

// What was refused or done without a word on the screen is told: a decimal typed into a
// grade, a clearing of the results.
TEST_F(ScreenReaderAnnouncementTest, RefusalsAndQuietOutcomesAreTold)
{
    QApplication::setActiveWindow(&main());
    const Listening listening;
    type(field(Column::Midterm, 1), u"72,5"_s);
    EXPECT_EQ(field(Column::Midterm, 1)->text(), u"72"_s);
    EXPECT_EQ(Listening::notices(), QStringList{NumericFields::WholeGradesNote});

    const Listening again;
    mainAction(MainCommand::ClearCalculations)->trigger();
    EXPECT_EQ(Listening::notices(), QStringList{u"Sonuçlar temizlendi."_s});

    // With a pool to go back to: "Temizle" kept everything on "Hayır", went back on "Evet";
    // "Verileri Yükle" says the rows came back. A message that said it already is not
    // doubled.
    mainButton(MainCommand::ClearAndReload)->click();
    ASSERT_EQ(takeShownBoxes(), QStringList{u"message: Ders Havuzu Oluşturulmamış!"_s});
    putLines(DefaultPool, samplePool());
    MessageBoxes::setNextAnswer(Answer::No);
    mainButton(MainCommand::ClearAndReload)->click();
    MessageBoxes::setNextAnswer(Answer::Yes);
    mainButton(MainCommand::ClearAndReload)->click();
    type(field(Column::Name, 1), u"x"_s);
    mainAction(MainCommand::ReloadPool)->trigger();
    EXPECT_EQ(Listening::notices(),
              (QStringList{u"Sonuçlar temizlendi."_s, u"Hiçbir şey silinmedi."_s,
                           u"Sonuçlar temizlendi; dersler son kaydedildikleri hâliyle gösteriliyor."_s,
                           PoolCommands::ReloadedText}));
}

// The results list entered by Tab says its line: Qt tells of the list after the line, and a
// screen reader then hears the list alone.
TEST_F(ScreenReaderAnnouncementTest, TheResultsListSaysItsLineWhenEntered)
{
    showMatematik();
    mainAction(MainCommand::EvaluateMidterms)->trigger();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&main());
    field(Column::Final, 10)->setFocus();

    const Listening listening;
    QTest::keyClick(field(Column::Final, 10), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), resultsList());
    QCoreApplication::processEvents();
    const QList<Heard> focus = Listening::of(QAccessible::Focus, resultsList());
    ASSERT_FALSE(focus.isEmpty());
    EXPECT_EQ(focus.last().name, u"Matematik: Finalden 54 almanız gerekli"_s);
}

// The success grade tells the semester's result, a year-end computation the year's, once
// each; rewriting the window's sixty fields sends nothing that would bury the notice.
TEST_F(ScreenReaderAnnouncementTest, TheSuccessGradeAndTheYearEndTellTheirAverage)
{
    const std::pair<Semester, QStringList> rows[] = {{Semester::First, {u"Matematik"_s, u"45"_s, u"70"_s, u"3"_s}},
                                                     {Semester::Second, {u"Tarih"_s, u"60"_s, u"60"_s, u"2"_s}}};
    for (const auto &[semester, row] : rows) {
        const Column columns[] = {Column::Name, Column::Midterm, Column::Final, Column::Credit};
        for (int i = 0; i < 4; ++i)
            state().sheet.lines().set(sheetLine(semester, columns[i], 1), row[i]);
    }
    showMatematik();

    SuccessGradeWindow &window = main().windows().successGradeWindow();
    const auto shown = onModal(u"TForm10"_s, [&](QDialog *) {
        auto *calculate = WindowDriver::child<QAbstractButton>(&window, u"BitBtn1"_s);
        {
            const Listening listening;
            calculate->click();
            EXPECT_EQ(Listening::notices(), QStringList{u"Sonuç: 60, En Yakın Tamdeğer: 60"_s});
            EXPECT_LT(heardEvents().size(), 5); // the notice's name and its showing
        }
        WindowDriver::child<QAbstractButton>(&window, u"RadioButton3"_s)->click();
        const Listening listening;
        calculate->click();
        EXPECT_EQ(Listening::notices(), QStringList{u"Yılsonu ortalaması: 60, Yılsonu en yakın tamdeğer: 60"_s});
        window.reject();
    });
    window.openFromMain();
    ASSERT_TRUE(shown->shown);
}

// The degree window tells the GANO after a letter typed in its table, and the needed
// average once, when the student stops typing a goal.
TEST_F(ScreenReaderAnnouncementTest, TheDegreeWindowTellsTheGanoAndTheNeededAverage)
{
    showMatematik();
    DegreeWindow &window = main().windows().degreeWindow();
    window.load();
    WindowDriver::showWindow(&window);
    auto *table = WindowDriver::child<QTableWidget>(&window, u"coursesTable"_s);
    const auto text = [&window](const QString &name) { return WindowDriver::child<QLineEdit>(&window, name)->text(); };
    int matematik = -1;
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 1)->text() == u"Matematik"_s)
            matematik = r;
    ASSERT_GE(matematik, 0);

    {
        const Listening listening;
        table->item(matematik, 4)->setText(u"BB"_s);
        QCoreApplication::processEvents();
        ASSERT_EQ(text(u"agnoValue"_s), u"3,00"_s);
        EXPECT_EQ(Listening::notices(), QStringList{u"GANO: 3,00, 100'lük karşılığı: "_s + text(u"hundredPointValue"_s)});
    }

    const Listening listening;
    auto *target = WindowDriver::child<QLineEdit>(&window, u"targetAgno"_s);
    auto *planned = WindowDriver::child<QLineEdit>(&window, u"plannedCredits"_s);
    QTest::keyClicks(target, u"3,5"_s);
    QTest::keyClick(target, Qt::Key_Tab);
    QTest::keyClicks(planned, u"30"_s);
    EXPECT_TRUE(Listening::notices().isEmpty()) << "nothing while the student types";
    // Told once the typing has stopped: the window's timer, which the wait runs (its
    // deadline only ends a notice that never comes).
    auto *tell = WindowDriver::child<QTimer>(&window, u"goalTellTimer"_s);
    ASSERT_TRUE(tell->isActive());
    const QDeadlineTimer deadline(30000);
    while (Listening::notices().isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    ASSERT_FALSE(text(u"neededAverage"_s).isEmpty());
    EXPECT_EQ(Listening::notices(), QStringList{u"Gereken ortalama: "_s + text(u"neededAverage"_s)});
    window.hide();
}

// Opened, the degree window says the GANO, its 100-point equivalent and the remarks once,
// wherever the focus is; its chart, reached from the keyboard, tells the semester chosen
// as the focused item, named by its values.
TEST_F(ScreenReaderAnnouncementTest, TheDegreeWindowSaysItsAveragesWhenItOpensAndItsChartIsRead)
{
    showMatematik();
    DegreeWindow &window = main().windows().degreeWindow();
    const Listening listening;
    const auto shown = onModal(u"AgnoWindow"_s, [&](QDialog *) {
        const QDeadlineTimer deadline(10000);
        while (Listening::notices().isEmpty() && !deadline.hasExpired())
            QTest::qWait(20);
        const auto text = [&window](const QString &name) {
            return WindowDriver::child<QLineEdit>(&window, name)->text();
        };
        ASSERT_EQ(text(u"agnoValue"_s), u"1,50"_s); // DC over 3 credits
        EXPECT_EQ(Listening::notices(),
                  QStringList{u"GANO: 1,50, 100'lük karşılığı: "_s + text(u"hundredPointValue"_s)
                              + u". Açıklamalar: "_s + WindowDriver::child<QPlainTextEdit>(&window, u"remarksText"_s)
                                                         ->toPlainText().replace(u'\n', u' ')});

        auto *chart = WindowDriver::child<QWidget>(&window, u"agnoChart"_s);
        heardEvents().clear();
        chart->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(chart, Qt::Key_Right);
        QStringList focused; // the last focus event of each step is where the screen reader stands
        for (const Heard &event : Listening::of(QAccessible::Focus, chart))
            focused << event.name;
        const QString semester = main().windows().degreeWindow().book().semesters.at(0).label;
        const QString second = main().windows().degreeWindow().book().semesters.at(1).label;
        EXPECT_EQ(focused, (QStringList{u"Dönem ve genel ortalama grafiği"_s, semester + u": DNO 1,50, GANO 1,50"_s,
                                        second + u": DNO —, GANO 1,50"_s}));
    });
    window.openFromMain();
    ASSERT_TRUE(shown->shown);
}

// The message after a save comes as an alert, which a screen reader speaks at once.
TEST_F(ScreenReaderAnnouncementTest, ASavesMessageIsAnAlert)
{
    const Listening listening;
    onMessageBox([this] { mainButton(MainCommand::SaveFromToolPanel)->click(); },
                 [](QMessageBox *box) {
                     EXPECT_EQ(box->text(), u"Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"_s);
                     EXPECT_EQ(Listening::of(QAccessible::Alert, box).size(), 1);
                 });
}
