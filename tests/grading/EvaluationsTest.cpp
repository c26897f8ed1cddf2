// The two evaluations on fake rows: the result line per row, the midterm filled in, the
// shares left in the scratch fields, and where a text that is no number stops them.

#include "grading/Evaluations.h"

#include "base/Errors.h"
#include "support/FakeRows.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The result lines are spelled out here rather than taken from the program, so a change to the
// wording the user sees fails these tests.
const QString LowFinal = u"Finalden not olarak 50 nin altında işlem yapılamaz!"_s;
const QString Enough = u"Finalden 50 almanız yeterli"_s;
QString needed(int n) { return u"Finalden %1 almanız gerekli"_s.arg(n); }
QString passed(int g) { return u"Dönem Sonunda Başarılısınız! Notunuz:%1"_s.arg(g); }
QString makeUp(int m) { return u"Bütünlemeden %1 almanız gerekli!"_s.arg(m); }

using Share = ShownRows::Share;

// The credit is left out because setRows() gives each row the same one.
struct Row
{
    QString name, midterm, final;
};

// Rows count from 1 and the array from 0, hence the row - 1. A table with fewer than RowCount
// entries is filled up with empty rows, so the remaining rows are written as empty too.
void setRows(FakeRows &rows, const std::array<Row, RowCount> &table)
{
    for (int row = 1; row <= RowCount; ++row)
        rows.setRow(row, table[row - 1].name, table[row - 1].midterm, table[row - 1].final, u"3"_s);
}

} // namespace

// Midterms of 49, 50 and 51 all give a rounded share of 20 and so the same line: (50 − 20) × 100 /
// 60 = 50, plus 1 is 51. At 52 the share is 21, the result 48 + 1 = 49 falls below the 50 that a
// final needs, and the line becomes "50 is enough".
TEST(Evaluations, MidtermsGiveTheFinalNeededForEveryRowWithNameAndMidterm)
{
    FakeRows rows;
    setRows(rows, {{{u"A"_s, u"0"_s, u"100"_s},
                    {u"B"_s, u"45"_s, u"0"_s},
                    {u"C"_s, u"49"_s, u""_s},
                    {u"D"_s, u"50"_s, u"abc"_s}, // finals are not read
                    {u"E"_s, u"51"_s, u""_s},
                    {u"F"_s, u"52"_s, u""_s},
                    {u"G"_s, u"100"_s, u""_s},
                    {u"H"_s, u""_s, u"80"_s},     // no midterm yet
                    {u""_s, u"30"_s, u""_s},      // no course
                    {u""_s, u""_s, u""_s}}});
    // Old text stands in all result lines, so the empty ones expected for the last three rows show
    // that the evaluation clears lines it has no result for.
    rows.fillResults(u"önceki"_s);
    const QStringList before = rows.fields();

    EXPECT_EQ(Evaluations::evaluateMidterms(rows), 7) << "rows evaluated";

    EXPECT_EQ(rows.results(), (QStringList{needed(84), needed(54), needed(51), needed(51), needed(51), Enough,
                                           Enough, u""_s, u""_s, u""_s}));
    EXPECT_EQ(rows.fields(), before) << "no field changes";
    // Row 7 has a midterm of 100, so its share is 40. Rows 8 to 10 lack a name or a midterm and
    // leave the field alone.
    EXPECT_EQ(rows.share(Share::Midterm), u"40"_s) << "K of row 7, the last one evaluated";
    EXPECT_EQ(rows.share(Share::Final), u""_s);
}

// The make-up grade is found like the final: a share of 19 leaves 31, and 31 × 100 / 60 = 51,66…
// rounds to 52, plus 1 is 53. With a midterm of 0 it is 83 + 1 = 84.
TEST(Evaluations, MidtermFinalsGivePassLowFinalOrMakeUpAndFillMissingMidterms)
{
    FakeRows rows;
    setRows(rows, {{{u"A"_s, u"50"_s, u"50"_s},   // 20 + 30
                    {u"B"_s, u"100"_s, u"100"_s}, // 40 + 60
                    {u"C"_s, u"48"_s, u"50"_s},   // 19 + 30 = 49: make-up 53
                    {u"D"_s, u"0"_s, u"50"_s},    // 0 + 30: make-up 84
                    {u"E"_s, u"100"_s, u"49"_s},  // low final
                    {u"F"_s, u""_s, u"0"_s},      // low final, the midterm still becomes 10
                    {u"G"_s, u""_s, u"80"_s},     // 10 counts: 4 + 48
                    {u"H"_s, u"70"_s, u""_s},     // no final yet
                    {u""_s, u""_s, u"80"_s},      // no course
                    {u"J"_s, u""_s, u""_s}}});
    rows.fillResults(u"önceki"_s);

    EXPECT_EQ(Evaluations::evaluateMidtermFinals(rows), 7) << "rows evaluated, the low finals among them";

    EXPECT_EQ(rows.results(), (QStringList{passed(50), passed(100), makeUp(53), makeUp(84), LowFinal, LowFinal,
                                           passed(52), u""_s, u""_s, u""_s}));
    // The 10 is written only into rows that have a name and a final. The row without a name and
    // row J without a final keep their empty midterm, and a midterm of 0 is a grade, not a missing
    // one.
    EXPECT_EQ(rows.column(Column::Midterm), (QStringList{u"50"_s, u"100"_s, u"48"_s, u"0"_s, u"100"_s, u"10"_s,
                                                         u"10"_s, u"70"_s, u""_s, u""_s}));
    EXPECT_EQ(rows.column(Column::Name),
              (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s, u"H"_s, u""_s, u"J"_s}));
    EXPECT_EQ(rows.share(Share::Midterm), u"4"_s) << "K of row 7";
    EXPECT_EQ(rows.share(Share::Final), u"48"_s) << "A of row 7";
}

// With no row to evaluate the window says so: the evaluations count none.
TEST(Evaluations, RowsWithoutTheirGradeCountNone)
{
    // One row has a name but no grades, the other has grades but no name, so neither evaluation
    // may count them.
    FakeRows rows;
    setRows(rows, {{{u"A"_s, u""_s, u""_s}, {u""_s, u"45"_s, u"70"_s}}});
    EXPECT_EQ(Evaluations::evaluateMidterms(rows), 0);
    EXPECT_EQ(Evaluations::evaluateMidtermFinals(rows), 0);
}

// Grades are rounded before they are compared with 50 or weighted. 49,5 becomes 50 and escapes the
// low final line. 50,5 becomes 50 with a share of 30; rounded up to 51 it would give 30,6, so 31,
// and a term grade of 51.
TEST(Evaluations, FractionalGradesRoundHalfwayToEven)
{
    const struct { QString midterm, final, line; } cases[] = {
        {u"50"_s, u"49,5"_s, passed(50)}, // 50 counts
        {u"50"_s, u"50,5"_s, passed(50)}, // 50, not 51
        {u"50"_s, u"48,5"_s, LowFinal},   // 48
        {u"62,5"_s, u"50"_s, passed(55)}, // 62: K = 25
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.midterm + u' ' + c.final).toStdString());
        FakeRows rows;
        rows.setRow(5, u"Ders"_s, c.midterm, c.final);
        Evaluations::evaluateMidtermFinals(rows);
        EXPECT_EQ(rows.result(5), c.line);
    }
}

// Every row an evaluation reaches notes its shares in the hidden fields, in row order, so
// that "kirk" and "atmis" hold the last row's; a final below 50 reaches no share.
TEST(Evaluations, EveryRowNotesItsSharesInTheHiddenFields)
{
    // The fake keeps a list of each share written, so the order of the writes can be checked and
    // not just the last value left in the fields.
    FakeRows rows;
    setRows(rows, {{{u"A"_s, u"100"_s, u"100"_s}, // 40 + 60
                    {u"B"_s, u"50"_s, u"49"_s},   // 20, low final
                    {u"C"_s, u"48"_s, u"50"_s}}}); // 19 + 30
    Evaluations::evaluateMidterms(rows);
    EXPECT_EQ(rows.noted, (QList<std::pair<Share, QString>>{
                              {Share::Midterm, u"40"_s}, {Share::Midterm, u"20"_s}, {Share::Midterm, u"19"_s}}));

    // The list goes on growing across evaluations, so the midterm run's entries have to go before
    // the second run.
    rows.noted.clear();
    Evaluations::evaluateMidtermFinals(rows);
    // Row B has no entry at all, not even its midterm share of 20: the low final is found before
    // either share is written.
    EXPECT_EQ(rows.noted, (QList<std::pair<Share, QString>>{{Share::Midterm, u"40"_s},
                                                             {Share::Final, u"60"_s},
                                                             {Share::Midterm, u"19"_s},
                                                             {Share::Final, u"30"_s}}));
    EXPECT_EQ(rows.results().mid(0, 3), (QStringList{passed(100), LowFinal, makeUp(53)}));
}

// Rows are converted one at a time as they are reached, so the bad text in row 4 leaves the
// results of rows 1 to 3 in place. Row 1 of the midterm-final run: 18 + 30 = 48, and 32 × 100 / 60
// = 53,33… gives 53 + 1 = 54.
TEST(Evaluations, ATextThatIsNoNumberThrowsAfterTheEarlierRowsWereWritten)
{
    const struct
    {
        bool midtermOnly;
        Column column;
        QString text;
        QStringList firstLines;
    } cases[] = {
        {true, Column::Midterm, u"3x"_s, {needed(54), needed(51), Enough}},
        {false, Column::Final, u"abc"_s, {makeUp(54), passed(56), LowFinal}},
        {false, Column::Midterm, u"5,,"_s, {makeUp(54), passed(56), LowFinal}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        FakeRows rows;
        setRows(rows, {{{u"A"_s, u"45"_s, u"50"_s},
                        {u"B"_s, u"50"_s, u"60"_s},
                        {u"C"_s, u"52"_s, u"30"_s},
                        {u"D"_s, u"60"_s, u"60"_s},
                        {u"E"_s, u"70"_s, u"70"_s},
                        {u"F"_s, u""_s, u"80"_s},
                        {}, {}, {}, {}}});
        // Set after the table, because setRows() would overwrite it. Only one cell of row 4 is
        // bad; its name and other grade are valid.
        rows.setText(c.column, 4, c.text);
        rows.fillResults(u"önceki"_s);

        try {
            c.midtermOnly ? Evaluations::evaluateMidterms(rows) : Evaluations::evaluateMidtermFinals(rows);
            // Reached only when the evaluation returns normally. An exception of another type is
            // not caught here and fails the test through GoogleTest.
            ADD_FAILURE() << "no error";
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.text(), u"'%1' is not a valid floating point value"_s.arg(c.text));
        }

        // Rows 4 to 10 are expected empty although they held old text and the run never got past
        // row 4. The old lines must therefore be cleared before the first row is evaluated, not
        // row by row.
        EXPECT_EQ(rows.results(), c.firstLines + QStringList(RowCount - 3));
        // Row 6 has a final of 80 and no midterm, so the midterm-final run would have written 10
        // here had it gone on.
        EXPECT_EQ(rows.text(Column::Midterm, 6), u""_s) << "rows after the error are not reached";
    }
}

TEST(Evaluations, EveryResultLineComesWithItsWorking)
{
    // The working shows the rounded shares, their sum, the 50 rule and the needed grade with
    // its added 1, numbers with the decimal comma; the lines themselves stay as they were.
    const struct
    {
        bool midtermOnly;
        // In the working a quotient is cut after two decimals and marked with "…", not rounded:
        // 41,666… is shown as 41,66… and then rounded to 42. The arrow appears only where rounding
        // changed the number, so 45 × %40 = 18 has none. A low final lists no shares, as none were
        // worked out.
        QString midterm, final, line, working;
    } cases[] = {
        {true, u"45"_s, u""_s, needed(54),
         u"Vize payı: 45 × %40 = 18\n"
         u"Geçmek için: 18 + Final × %60 ≥ 50\n"
         u"Gereken final: (50 − 18) × 100 / 60 = 53,33… → 53, 1 eklenir → 54"_s},
        {true, u"50"_s, u""_s, needed(51), // the division comes out whole, the 1 is still added
         u"Vize payı: 50 × %40 = 20\n"
         u"Geçmek için: 20 + Final × %60 ≥ 50\n"
         u"Gereken final: (50 − 20) × 100 / 60 = 50, 1 eklenir → 51"_s},
        {true, u"62,5"_s, u""_s, Enough,
         u"Vize payı: 62,5 → 62; 62 × %40 = 24,8 → 25\n"
         u"Geçmek için: 25 + Final × %60 ≥ 50\n"
         u"Gereken final: (50 − 25) × 100 / 60 = 41,66… → 42, 1 eklenir → 43\n"
         u"50 nin altındaki final sayılmaz: 50 yeterli"_s},
        {false, u"50"_s, u"50,5"_s, passed(50),
         u"Vize payı: 50 × %40 = 20\n"
         u"Final payı: 50,5 → 50; 50 × %60 = 30\n"
         u"Dönem notu: 20 + 30 = 50 ≥ 50: başarılı"_s},
        {false, u"48"_s, u"50"_s, makeUp(53),
         u"Vize payı: 48 × %40 = 19,2 → 19\n"
         u"Final payı: 50 × %60 = 30\n"
         u"Dönem notu: 19 + 30 = 49 < 50: bütünleme\n"
         u"Geçmek için: 19 + Bütünleme × %60 ≥ 50\n"
         u"Gereken bütünleme: (50 − 19) × 100 / 60 = 51,66… → 52, 1 eklenir → 53"_s},
        {false, u""_s, u"80"_s, passed(52),
         u"Vize girilmemiş: 10 sayılır\n"
         u"Vize payı: 10 × %40 = 4\n"
         u"Final payı: 80 × %60 = 48\n"
         u"Dönem notu: 4 + 48 = 52 ≥ 50: başarılı"_s},
        {false, u"100"_s, u"49,5"_s, passed(70), // 49,5 rounds to 50 and counts
         u"Vize payı: 100 × %40 = 40\n"
         u"Final payı: 49,5 → 50; 50 × %60 = 30\n"
         u"Dönem notu: 40 + 30 = 70 ≥ 50: başarılı"_s},
        {false, u"100"_s, u"48,5"_s, LowFinal,
         u"Final: 48,5 → 48\n"
         u"Final 48 < 50: 50 nin altındaki final sayılmaz"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.midterm + u" / "_s + c.final).toStdString());
        FakeRows rows;
        rows.setRow(3, u"Ders"_s, c.midterm, c.final);
        c.midtermOnly ? Evaluations::evaluateMidterms(rows) : Evaluations::evaluateMidtermFinals(rows);
        EXPECT_EQ(rows.result(3), c.line);
        EXPECT_EQ(rows.working(3), c.working);
        // The row above has no course, so a working there would mean it was stored under the wrong
        // row.
        EXPECT_EQ(rows.working(2), u""_s);
    }
}

// Runs both evaluations on the same rows, since the second has to remove what the first left
// behind.
TEST(Evaluations, AWorkingDoesNotOutliveItsLine)
{
    FakeRows rows;
    rows.setRow(1, u"A"_s, u"45"_s, u"80"_s);
    rows.setRow(2, u"B"_s, u"45"_s, u""_s);
    Evaluations::evaluateMidterms(rows);
    // ASSERT ends the test here if row 2 never had a working; the check for an empty one below
    // would then prove nothing.
    ASSERT_FALSE(rows.working(2).isEmpty());

    // Row 2 has no final: the midterm-final evaluation writes no line there, so no working.
    Evaluations::evaluateMidtermFinals(rows);
    EXPECT_EQ(rows.result(2), u""_s);
    EXPECT_EQ(rows.working(2), u""_s);
    // Row 1 has a final, so its working is replaced by the one for the new line: 45 gives 18, 80
    // gives 48, together 66.
    EXPECT_TRUE(rows.working(1).contains(u"Dönem notu: 18 + 48 = 66"_s)) << rows.working(1).toStdString();
}
