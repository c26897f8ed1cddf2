// The midterm evaluation and the midterm-final evaluation of the main window.

#include "MainWindowFixture.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QToolButton>
#include <QToolTip>

using namespace MainWindowTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

// The expected lines are built here from the whole Turkish sentence, so a test compares complete
// result lines, with only the number left open. This one carries no number because a final below
// 50 ends the matter whatever the midterm was.
const QString LowFinal = u"Finalden not olarak 50 nin altında işlem yapılamaz!"_s;
// The number is the smallest final the program asks for: 50 less the weighted midterm, divided by
// 0,6, rounded, then 1 added. A midterm of 45 gives K = 18, 32 / 0,6 = 53,33, so 54.
QString needed(int n) { return u"Finalden %1 almanız gerekli"_s.arg(n); }
// Takes the place of the number once the computed final falls below 50, since a lower final would
// not count. A midterm of 52 gives K = 21 and 49, hence this line.
const QString Enough = u"Finalden 50 almanız yeterli"_s;
QString passed(int g) { return u"Dönem Sonunda Başarılısınız! Notunuz:%1"_s.arg(g); }
// The make-up grade comes from the same sum as the needed final: midterm 48 gives K = 19, 31 / 0,6
// = 51,67, rounded to 52, plus 1 is 53.
QString makeUp(int m) { return u"Bütünlemeden %1 almanız gerekli!"_s.arg(m); }

enum class Evaluation { Midterm, MidtermFinal };

// The three ways the student starts an evaluation.
enum class Start { MenuItem, SpeedButton, ShortcutKey };

const char *startName(Start start)
{
    switch (start) {
    case Start::MenuItem: return "menu item";
    case Start::SpeedButton: return "speed button";
    case Start::ShortcutKey: return "shortcut key";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // that checks enum switches can point out a new way that was not named here.
    return "";
}

// Loops over this array repeat all of a test's rows for each way of starting, so the menu, the
// button and the keys are held to the same results.
const Start allStarts[] = {Start::MenuItem, Start::SpeedButton, Start::ShortcutKey};

} // namespace

// Adds to the main window fixture one entry point for both evaluations and two readers for the
// weighted grades. A test fills rows, calls evaluate() once and then reads the result lines, the
// fields and the message boxes.
class EvaluationTest : public MainWindowTest
{
protected:
    // Picks the command from the evaluation and the route from the start. The menu route is the
    // default because it triggers the action directly and needs no visible window; tests that are
    // not about the route leave it out.
    void evaluate(Evaluation evaluation, Start start = Start::MenuItem)
    {
        const bool midterm = evaluation == Evaluation::Midterm;
        switch (start) {
        case Start::MenuItem:
            action(midterm ? MainCommand::EvaluateMidterms : MainCommand::EvaluateMidtermFinals)->trigger();
            break;
        case Start::SpeedButton: {
            // The click is delivered to a real widget, so the window is shown before the button is
            // looked up and pressed.
            showWindow();
            auto *button = toolButton(midterm ? MainCommand::EvaluateMidterms : MainCommand::EvaluateMidtermFinals);
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case Start::ShortcutKey:
            // Pressed while a midterm field has the focus, as after typing the grades.
            showWindow();
            // Focus goes to a grade field first, so the test also proves that the field does not
            // swallow Alt+V or Alt+F as typing.
            edit(u"Edit11"_s)->setFocus();
            QTest::keyClick(edit(u"Edit11"_s), midterm ? Qt::Key_V : Qt::Key_F, Qt::AltModifier);
            break;
        }
    }

    // After an evaluation this field holds K, the rounded 40 % of the midterm, and atmis holds A,
    // the rounded 60 % of the final. Each row overwrites them, so they tell about the last row
    // evaluated.
    QString kirk() { return edit(u"kirk"_s)->text(); }
    QString atmis() { return edit(u"atmis"_s)->text(); }
};

TEST_F(EvaluationTest, MidtermEvaluationGivesTheFinalNeededPerRow)
{
    for (const Start start : allStarts) {
        SCOPED_TRACE(startName(start));
        // Finals that would change every line if they were taken into account.
        setRow(1, u"Matematik I"_s, u"0"_s, u"100"_s);
        // K = Round(18) = 18, so 54 is needed. The three midterms 49, 50 and 51 below all round to
        // K = 20 and 30 / 0,6 = 50, which still becomes 51.
        setRow(2, u"Fizik I"_s, u"45"_s, u"0"_s);
        setRow(3, u"Kimya"_s, u"49"_s, u"90"_s);
        setRow(4, u"Biyoloji"_s, u"50"_s, u""_s);
        setRow(5, u"Türk Dili"_s, u"51"_s, u"10"_s);
        setRow(6, u"İngilizce"_s, u"52"_s, u"49"_s);
        setRow(7, u"Tarih"_s, u"100"_s, u"0"_s);
        setRow(8, u"Felsefe"_s, u""_s, u"80"_s);   // no midterm yet
        setRow(9, u""_s, u"30"_s, u"70"_s);        // no course
        setRow(10, u" "_s, u""_s, u""_s);          // a blank name, nothing else
        // Old text on every line makes the empty lines expected below meaningful: a skipped row
        // must be wiped, not merely left alone.
        fillResultLines(u"önceki sonuç"_s);
        const QStringList names = columnTexts(nameField);
        const QStringList finals = columnTexts(finalField);

        evaluate(Evaluation::Midterm, start);

        EXPECT_EQ(resultLines(), (QStringList{needed(84), needed(54), needed(51), needed(51), needed(51),
                                              Enough, Enough, u""_s, u""_s, u""_s}));
        EXPECT_EQ(kirk(), u"40"_s); // K of row 7, the last row evaluated
        EXPECT_EQ(columnTexts(nameField), names);
        EXPECT_EQ(columnTexts(finalField), finals);
        // The midterm evaluation writes nothing into an empty midterm, unlike the midterm-final
        // evaluation, which puts 10 there.
        EXPECT_EQ(edit(midtermField(8))->text(), u""_s);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
    }
}

TEST_F(EvaluationTest, MidtermEvaluationRoundsTheMidtermTheSameWayOnEveryRow)
{
    // 3,7 rounds to 4 before weighting: K = Round(160 / 100) = 2 and the final needed is 81.
    for (const int row : {1, 4, 5, 7, 10})
        setRow(row, u"Ders %1"_s.arg(row), u"3,7"_s, u""_s);
    // Halves go to the even neighbour: 62,5 becomes 62. The 43 that results is below 50, so the
    // line says that 50 is enough.
    setRow(2, u"Ders 2"_s, u"62,5"_s, u""_s); // 62: K = 25, needs 43
    setRow(8, u"Ders 8"_s, u"6,5"_s, u""_s);  // 6 (not 7): K = 2, needs 81
    setRow(9, u"Ders 9"_s, u"1,5"_s, u""_s);  // 2: K = 1, needs 83

    evaluate(Evaluation::Midterm);

    EXPECT_EQ(resultLines(), (QStringList{needed(81), Enough, u""_s, needed(81), needed(81), u""_s,
                                          needed(81), needed(81), needed(83), needed(81)}));
    EXPECT_EQ(kirk(), u"2"_s);
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

TEST_F(EvaluationTest, MidtermFinalEvaluationGivesPassMakeUpOrLowFinalPerRow)
{
    for (const Start start : allStarts) {
        SCOPED_TRACE(startName(start));
        // Just passes: 20 + 30 = 50. Row 3 differs only by a midterm of 48, whose K = 19 leaves 49
        // and leads to the make-up line. Rows are set again on each pass because the evaluation
        // writes into the midterm fields.
        setRow(1, u"Matematik I"_s, u"50"_s, u"50"_s);
        setRow(2, u"Fizik I"_s, u"100"_s, u"100"_s);
        setRow(3, u"Kimya"_s, u"48"_s, u"50"_s);
        setRow(4, u"Biyoloji"_s, u"0"_s, u"50"_s);
        // The final is judged before the sum: 40 + 29 = 69 would pass, yet 49 is below 50.
        setRow(5, u"Türk Dili"_s, u"100"_s, u"49"_s);
        setRow(6, u"İngilizce"_s, u""_s, u"0"_s);      // low final, the midterm still becomes 10
        setRow(7, u"Tarih"_s, u""_s, u"80"_s);         // no midterm: counts as 10
        setRow(8, u"Felsefe"_s, u"70"_s, u""_s);       // no final yet
        setRow(9, u""_s, u""_s, u"80"_s);              // no course
        setRow(10, u"Sanat"_s, u""_s, u""_s);          // neither grade
        fillResultLines(u"önceki sonuç"_s);
        const QStringList names = columnTexts(nameField);

        evaluate(Evaluation::MidtermFinal, start);

        EXPECT_EQ(resultLines(), (QStringList{passed(50), passed(100), makeUp(53), makeUp(84), LowFinal,
                                              LowFinal, passed(52), u""_s, u""_s, u""_s}));
        // Only rows 6 and 7 gain a midterm of 10. Rows 9 and 10 stay empty, as one has no course
        // and the other no final.
        EXPECT_EQ(columnTexts(midtermField),
                  (QStringList{u"50"_s, u"100"_s, u"48"_s, u"0"_s, u"100"_s, u"10"_s, u"10"_s, u"70"_s,
                               u""_s, u""_s}));
        EXPECT_EQ(kirk(), u"4"_s);    // K of row 7, the last row evaluated
        EXPECT_EQ(atmis(), u"48"_s);  // A of row 7
        EXPECT_EQ(columnTexts(nameField), names);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
    }
}

TEST_F(EvaluationTest, FractionalFinalFromTheSheetRoundsToTheEvenNeighbour)
{
    // With midterm 50, K is 20. Rounding 50,5 up to 51 would give A = 31 and a grade of 51, and
    // cutting 49,5 down would give a low final, so these cases tell the rounding rules apart.
    const struct { QString final; QString line; } cases[] = {
        {u"49,5"_s, passed(50)},  // 50: counts, A = 30
        {u"50,5"_s, passed(50)},  // 50, not 51
        {u"48,5"_s, LowFinal},    // 48
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.final.toStdString());
        // Read into the sheet and shown by the program's fill.
        state.sheet.lines().set(sheetLine(Semester::First, Column::Name, 1), u"Fizik"_s);
        state.sheet.lines().set(sheetLine(Semester::First, Column::Midterm, 1), u"50"_s);
        state.sheet.lines().set(sheetLine(Semester::First, Column::Final, 1), c.final);
        // Leaving the semester and coming back makes the fields load from the sheet; the assertion
        // below confirms that the fraction arrived unrounded.
        selectSemesterByProgram(Semester::Second);
        selectSemesterByProgram(Semester::First);
        ASSERT_EQ(edit(u"Edit21"_s)->text(), c.final);
        // And the same text set by code on another row.
        setRow(5, u"Kimya"_s, u"50"_s, c.final);

        evaluate(Evaluation::MidtermFinal);
        EXPECT_EQ(resultLines().at(0), c.line);
        EXPECT_EQ(resultLines().at(4), c.line);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
    }
}

TEST_F(EvaluationTest, EvaluationsLeaveTheCourseNamesAsTheyStand)
{
    for (const Evaluation evaluation : {Evaluation::Midterm, Evaluation::MidtermFinal}) {
        SCOPED_TRACE(evaluation == Evaluation::Midterm ? "midterm" : "midterm-final");
        // The sheet knows another name for row 1 and none for row 2.
        state.sheet.lines().set(sheetLine(Semester::First, Column::Name, 1), u"Eski Ad"_s);
        typeOver(edit(u"Edit1"_s), u"Yeni Ad"_s);
        typeOver(edit(u"Edit2"_s), u"Yazılmış Ders"_s);
        typeOver(edit(u"Edit3"_s), u"Eksik Notlu"_s); // a name without grades
        for (const int row : {1, 2}) {
            edit(midtermField(row))->setText(u"40"_s);
            edit(finalField(row))->setText(u"60"_s);
        }
        edit(midtermField(3))->clear();
        edit(finalField(3))->clear();

        evaluate(evaluation);

        EXPECT_EQ(edit(u"Edit1"_s)->text(), u"Yeni Ad"_s);
        EXPECT_EQ(edit(u"Edit2"_s)->text(), u"Yazılmış Ders"_s);
        EXPECT_EQ(edit(u"Edit3"_s)->text(), u"Eksik Notlu"_s);
        // Midterm 40 gives K = 16: 34 / 0,6 = 56,67, rounded to 57, plus 1 is 58. With final 60
        // the grade is 16 + 36 = 52.
        const QString line = evaluation == Evaluation::Midterm ? needed(58) : passed(52);
        EXPECT_EQ(resultLines().mid(0, 3), (QStringList{line, line, u""_s}));
        EXPECT_TRUE(takeShownBoxes().isEmpty());
    }
}

TEST_F(EvaluationTest, TextThatIsNoNumberEndsTheEvaluationAtItsRow)
{
    enum class Arrives { ByCode, FromSheet };
    const struct Case
    {
        Evaluation evaluation;
        Column column;
        QString text;
        Arrives arrives;
        // What the rows before the faulty one must still show; row 4 always carries the bad text.
        QStringList firstLines; // rows 1 to 3
    } cases[] = {
        {Evaluation::Midterm, Column::Midterm, u"3x"_s, Arrives::ByCode, {needed(54), needed(51), Enough}},
        {Evaluation::Midterm, Column::Midterm, u"abc"_s, Arrives::FromSheet, {needed(54), needed(51), Enough}},
        {Evaluation::MidtermFinal, Column::Final, u"abc"_s, Arrives::FromSheet, {makeUp(54), passed(56), LowFinal}},
        {Evaluation::MidtermFinal, Column::Midterm, u"5,,"_s, Arrives::FromSheet, {makeUp(54), passed(56), LowFinal}},
        {Evaluation::MidtermFinal, Column::Final, u"6x"_s, Arrives::ByCode, {makeUp(54), passed(56), LowFinal}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString names[] = {u"Ders A"_s, u"Ders B"_s, u"Ders C"_s, u"Ders D"_s, u"Ders E"_s, u"Ders F"_s};
        const QString grades[][2] = {{u"45"_s, u"50"_s}, {u"50"_s, u"60"_s}, {u"52"_s, u"30"_s},
                                     {u"60"_s, u"60"_s}, {u"70"_s, u"70"_s}, {u"80"_s, u"80"_s}};
        for (int row = 1; row <= 6; ++row) {
            state.sheet.lines().set(sheetLine(Semester::First, Column::Name, row), names[row - 1]);
            state.sheet.lines().set(sheetLine(Semester::First, Column::Midterm, row), grades[row - 1][0]);
            state.sheet.lines().set(sheetLine(Semester::First, Column::Final, row), grades[row - 1][1]);
        }
        // Text from the sheet has to be in place before the semester is reloaded, while text set
        // by code must come after it, or the reload would overwrite it.
        if (c.arrives == Arrives::FromSheet)
            state.sheet.lines().set(sheetLine(Semester::First, c.column, 4), c.text);
        selectSemesterByProgram(Semester::Second);
        selectSemesterByProgram(Semester::First);
        if (c.arrives == Arrives::ByCode)
            field(c.column, 4)->setText(c.text);
        ASSERT_EQ(field(c.column, 4)->text(), c.text);
        // The grade rule has already complained when the text arrived.
        EXPECT_EQ(takeShownBoxes(), QStringList{u"error: '%1' is not a valid floating point value"_s.arg(c.text)});
        // Set after the reload, so the sheet still says Ders D; a name refreshed from the sheet
        // during the failed evaluation would show up below.
        edit(u"Edit4"_s)->setText(u"Yazılmış Ad"_s); // a name typed, not on the sheet
        fillResultLines(u"önceki sonuç"_s);

        evaluate(c.evaluation);

        // The first box was taken above, so this one comes from the evaluation itself, and there
        // is just one because it stops at row 4.
        EXPECT_EQ(takeShownBoxes(), QStringList{u"error: '%1' is not a valid floating point value"_s.arg(c.text)});
        // Rows 5 and 6 have good grades but stay empty: the old results are cleared and nothing
        // after the faulty row is worked out. The lines already reached are kept.
        EXPECT_EQ(resultLines(), c.firstLines + QStringList(RowCount - 3));
        EXPECT_EQ(columnTexts(nameField), (QStringList{u"Ders A"_s, u"Ders B"_s, u"Ders C"_s, u"Yazılmış Ad"_s,
                                                       u"Ders E"_s, u"Ders F"_s, u""_s, u""_s, u""_s, u""_s}));
        EXPECT_EQ(field(c.column, 4)->text(), c.text);
    }
}

TEST_F(EvaluationTest, HoveringAResultLineShowsTheLineWholeAndHowItWasReached)
{
    setRow(2, u"Fizik I"_s, u"45"_s, u""_s);
    setRow(3, u"Kimya"_s, u"48"_s, u"50"_s);
    evaluate(Evaluation::Midterm);
    showWindow();
    auto *list = child<QListWidget>(u"ListBox2"_s);
    // Sends the tooltip event straight to the list's viewport, at the middle of the line, instead
    // of waiting for the mouse to rest. Rows count from 1, list items from 0. Hiding the tip
    // afterwards keeps its text from being taken for the next line's.
    const auto hover = [list](int row) {
        const QPoint at = list->visualItemRect(list->item(row - 1)).center();
        QHelpEvent event(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        const QString shown = QToolTip::text();
        QToolTip::hideText();
        return shown;
    };

    // The tip opens with the full result line, then a blank line, then the steps that led to it.
    const QString shown = hover(2);
    EXPECT_TRUE(shown.startsWith(needed(54) + u"\n\n"_s)) << shown.toStdString();
    for (const QString &step : {u"45 × %40 = 18"_s, u"18 + Final × %60 ≥ 50"_s, u"53,33… → 53, 1 eklenir → 54"_s})
        EXPECT_TRUE(shown.contains(step)) << step.toStdString() << " in " << shown.toStdString();
    EXPECT_EQ(resultLines().at(1), needed(54)) << "the line itself stays as it was";

    // The next evaluation replaces the workings with its own.
    evaluate(Evaluation::MidtermFinal);
    EXPECT_EQ(list->item(1)->toolTip(), u""_s) << "no final: no line, no working";
    // Row 3 has both grades, so its tip now shows the sum that fell one short of 50.
    EXPECT_TRUE(hover(3).contains(u"Dönem notu: 19 + 30 = 49 < 50"_s));
}
