#include "success/SuccessFixture.h"

#include "base/Errors.h"
#include "grading/FieldRules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The rules hold their messages as UTF-16 text, converted here once to compare with the notifier's
// QStrings.
const QString GradeTooLarge = QString::fromUtf16(FieldRules::GradeTooLarge);
const QString CreditTooLarge = QString::fromUtf16(FieldRules::CreditTooLarge);

} // namespace

using SuccessGradeTest = SuccessFixture;

// Row 1 gives 24 + 42 = 66, times 4 credits 264. Row 3 gives 19 (18,8 rounded) + 33 = 52, times 2
// credits 104. Row 2's final of 45 fails it, so its 3 credits stay out: 368 / 6 = 61,33.
TEST_F(SuccessGradeTest, WorkedSemesterExample)
{
    putWorkedExample(Semester::First);
    openOn(Semester::First);
    compute();

    const struct { QString credit, midterm, finalGrade, average, weighted; bool red; } rows[] = {
        {u"4"_s, u"60"_s, u"70"_s, u"66"_s, u"264"_s, false},
        {u"3"_s, u"30"_s, u"45"_s, u"0"_s, u"0"_s, true}, // credit back from the sheet
        {u"2"_s, u"47"_s, u"55"_s, u"52"_s, u"104"_s, false},
    };
    for (int row = 1; row <= RowCount; ++row) {
        SCOPED_TRACE(row);
        const SuccessRow &shown = sheet.row(row);
        if (row <= 3) {
            const auto &e = rows[row - 1];
            EXPECT_EQ(shown.credit, e.credit);
            EXPECT_EQ(shown.midterm, e.midterm);
            EXPECT_EQ(shown.finalGrade, e.finalGrade);
            EXPECT_EQ(shown.average, e.average);
            EXPECT_EQ(shown.weighted, e.weighted);
            EXPECT_EQ(shown.excluded, e.red);
        } else {
            // An empty row with credit 0 gets "0" for its missing grades but is not marked red,
            // unlike a course that failed.
            EXPECT_EQ(shown, (SuccessRow{u"0"_s, {}, u"0"_s, u"0"_s, u"0"_s, u"0"_s, false}));
        }
    }
    EXPECT_EQ(sheet.weightedSum, u"368"_s);
    EXPECT_EQ(sheet.totalCredit, u"6"_s);
    EXPECT_EQ(sheet.result, u"61,3333333333333"_s);
    EXPECT_EQ(sheet.nearestWhole, u"61"_s);
    EXPECT_TRUE(sheet.transcriptEnabled);
    EXPECT_FALSE(sheet.yearEndShown);
    EXPECT_EQ(sheet.midtermShare, u"19"_s); // the last passed row's shares
    EXPECT_EQ(sheet.finalShare, u"33"_s);
    // A semester computation leaves the print text alone; the year-end one replaces it.
    EXPECT_EQ(printText, QStringList{u"an older report"_s});
    EXPECT_TRUE(notifier.messageTexts().isEmpty());
}

// 60 × 2,5 = 150 and 70 × 3 = 210, so the result is 360 / 5,5. Numbers are written with a decimal
// comma and without trailing zeros: 150, not 150,0.
TEST_F(SuccessGradeTest, HalfCreditsInTheGeneralFormat)
{
    putHalfCreditExample(Semester::Second);
    openOn(Semester::Second);
    compute();
    EXPECT_EQ(sheet.row(1).weighted, u"150"_s);
    EXPECT_EQ(sheet.row(2).weighted, u"210"_s);
    EXPECT_EQ(sheet.weightedSum, u"360"_s);
    EXPECT_EQ(sheet.totalCredit, u"5,5"_s);
    EXPECT_EQ(sheet.result, u"65,4545454545455"_s);
    EXPECT_EQ(sheet.nearestWhole, u"65"_s);
}

// Which rows pass, and what a row without a name or without grades counts.
TEST_F(SuccessGradeTest, RowsThatDoNotPass)
{
    // Row 1 would sum to 40 + 29 = 69, so it is the limit on the final alone that fails it. Row 2
    // is the reverse: its final of 60 is enough, but the sum of 44 is not.
    putRow(Semester::First, 1, u"A"_s, u"100"_s, u"49"_s, u"2"_s); // final below 50
    putRow(Semester::First, 2, u"B"_s, u"20"_s, u"60"_s, u"2"_s);  // 8 + 36 = 44
    putRow(Semester::First, 3, u"C"_s, u"45"_s, u"50"_s, u"2"_s);  // 18 + 30 = 48
    putRow(Semester::First, 4, u"D"_s, u"50"_s, u"50"_s, u"2"_s);  // 20 + 30 = 50
    putRow(Semester::First, 5, u"E"_s, u""_s, u""_s, u"2"_s);      // no grades
    putRow(Semester::First, 6, u""_s, u"80"_s, u"80"_s, u"3"_s);   // no name
    openOn(Semester::First);
    compute();

    // A row without a name loses its grades: the 80 and 80 of row 6 become "0" and it is marked
    // red, although the same grades would pass with a name.
    const struct { QString midterm, finalGrade, average, weighted; bool red; } expected[] = {
        {u"100"_s, u"49"_s, u"0"_s, u"0"_s, true},
        {u"20"_s, u"60"_s, u"0"_s, u"0"_s, true},
        {u"45"_s, u"50"_s, u"0"_s, u"0"_s, true},
        {u"50"_s, u"50"_s, u"50"_s, u"100"_s, false},
        {u"0"_s, u"0"_s, u"0"_s, u"0"_s, true},
        {u"0"_s, u"0"_s, u"0"_s, u"0"_s, true},
    };
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        const auto &e = expected[row - 1];
        EXPECT_EQ(sheet.row(row).midterm, e.midterm);
        EXPECT_EQ(sheet.row(row).finalGrade, e.finalGrade);
        EXPECT_EQ(sheet.row(row).average, e.average);
        EXPECT_EQ(sheet.row(row).weighted, e.weighted);
        EXPECT_EQ(sheet.row(row).excluded, e.red);
        // A failed row's credit is set to 0 while the sums are made and comes back from the course
        // sheet afterwards, so the window shows the original credit again.
        EXPECT_EQ(sheet.row(row).credit,
                  courseSheet.lines().at(sheetLine(Semester::First, Column::Credit, row)));
    }
    // The nameless row's credit counts; the others that failed do not.
    EXPECT_EQ(sheet.weightedSum, u"100"_s);
    // 2 credits from row 4 and 3 from row 6, so 100 / 5 = 20. Without the nameless credit the
    // result would be 50.
    EXPECT_EQ(sheet.totalCredit, u"5"_s);
    EXPECT_EQ(sheet.result, u"20"_s);
    EXPECT_EQ(sheet.nearestWhole, u"20"_s);
}

// The first case averages 50 and 75, the second 63 (24 + 39) and 64 (24 + 40). Both are needed:
// rounding halves up would turn 62,5 into 63, and cutting would turn 63,5 into 63.
TEST_F(SuccessGradeTest, NearestWholeValueOfAHalfGoesToTheEvenNeighbour)
{
    const struct { QString midterm1, final1, midterm2, final2, credit, result, nearest; } cases[] = {
        {u"50"_s, u"50"_s, u"75"_s, u"75"_s, u"2"_s, u"62,5"_s, u"62"_s}, // 250 / 4
        {u"60"_s, u"65"_s, u"60"_s, u"67"_s, u"1"_s, u"63,5"_s, u"64"_s}, // 127 / 2
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result.toStdString());
        putRow(Semester::First, 1, u"A"_s, c.midterm1, c.final1, c.credit);
        putRow(Semester::First, 2, u"B"_s, c.midterm2, c.final2, c.credit);
        openOn(Semester::First);
        compute();
        EXPECT_EQ(sheet.result, c.result);
        EXPECT_EQ(sheet.nearestWhole, c.nearest);
    }
}

// The typed grade stays, but the typed name and credit are replaced once the sums are made. That
// order is why the weighted value 82 × 5 = 410 and the total 5 + 2 = 7 do not match the credit of
// 4 then on show.
TEST_F(SuccessGradeTest, TypedRowsAreComputedThenNamesAndCreditsComeBackFromTheSheet)
{
    putWorkedExample(Semester::First);
    openOn(Semester::First);
    SuccessGrade::edit(sheet, Column::Name, 1, u"Yeni ad"_s, notifier);
    SuccessGrade::edit(sheet, Column::Midterm, 1, u"100"_s, notifier);
    SuccessGrade::edit(sheet, Column::Credit, 1, u"5"_s, notifier);
    compute();
    EXPECT_EQ(sheet.row(1).name, u"Matematik"_s);
    EXPECT_EQ(sheet.row(1).credit, u"4"_s);
    EXPECT_EQ(sheet.row(1).midterm, u"100"_s);
    EXPECT_EQ(sheet.row(1).average, u"82"_s);  // 40 + 42
    EXPECT_EQ(sheet.row(1).weighted, u"410"_s); // with the typed credit
    EXPECT_EQ(sheet.totalCredit, u"7"_s);
    // The course sheet itself is only read.
    EXPECT_EQ(courseSheet.lines().at(10), u"60"_s);
}

TEST_F(SuccessGradeTest, NoPassedCourseInSemesterModeShowsTheSheetRowsAgain)
{
    // 54 passes even without a midterm. This first computation turns the empty midterm into "0"
    // and enables the transcript, so the second one has something to undo.
    putRow(Semester::First, 1, u"Fizik"_s, u""_s, u"90"_s, u"3"_s); // 0 + 54
    openOn(Semester::First);
    compute();
    ASSERT_TRUE(sheet.transcriptEnabled);

    // A final of 40 is below 50 and leaves no passed course, so compute() empties the results and
    // loads the rows again, dropping what was typed.
    SuccessGrade::edit(sheet, Column::Final, 1, u"40"_s, notifier);
    compute();
    EXPECT_FALSE(sheet.transcriptEnabled);
    expectNoResults();
    expectRowsFromSheet(Semester::First); // the typed final and the midterm set to "0" are gone
    EXPECT_EQ(sheet.row(1).midterm, u""_s);
    EXPECT_EQ(printText, QStringList{u"an older report"_s});
}

// A weighted sum with no positive total credit (a negative credit from a pool file) has
// nothing to divide by: no success grade, as with no passed course.
TEST_F(SuccessGradeTest, NoPositiveTotalCreditGivesNoSuccessGrade)
{
    // Row 1 gives 66 × 5 = 330. The nameless row only adds its credit, so the totals are 5 − 5 = 0
    // and 5 − 10 = −5; a check for zero alone would let the second one divide.
    for (const QString &credit : {u"-5"_s, u"-10"_s}) {
        SCOPED_TRACE(credit.toStdString());
        putRow(Semester::First, 1, u"A"_s, u"60"_s, u"70"_s, u"5"_s);
        putRow(Semester::First, 2, u""_s, u""_s, u""_s, credit);
        openOn(Semester::First);
        compute();
        EXPECT_FALSE(sheet.transcriptEnabled);
        expectNoResults();

        // Year-end mode meets the same total but reports "0" as its result, and still shows the
        // weighted sum of 330.
        SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
        compute();
        EXPECT_EQ(sheet.firstWeightedSum, u"330"_s);
        EXPECT_EQ(sheet.yearEndResult, u"0"_s);
        EXPECT_EQ(sheet.yearEndNearestWhole, u"0"_s);
    }
}

// Both semesters are read from the course sheet, so rows typed into the window do not count. The
// year's result weighs by credits, (368 + 360) / (6 + 5,5) = 63,30; the plain mean of the two
// semester results would be 63,39.
TEST_F(SuccessGradeTest, YearEndOverBothSemesters)
{
    putWorkedExample(Semester::First);
    putHalfCreditExample(Semester::Second);
    openOn(Semester::First);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    SuccessGrade::edit(sheet, Column::Midterm, 1, u"100"_s, notifier); // dropped by the load
    compute();

    EXPECT_EQ(sheet.firstWeightedSum, u"368"_s);
    EXPECT_EQ(sheet.firstTotalCredit, u"6"_s);
    EXPECT_EQ(sheet.secondWeightedSum, u"360"_s);
    EXPECT_EQ(sheet.secondTotalCredit, u"5,5"_s);
    // Fifteen significant digits would end in ...0870, and the trailing zero is dropped, which
    // leaves one digit fewer than in 65,4545454545455.
    EXPECT_EQ(sheet.yearEndResult, u"63,304347826087"_s); // 728 / 11,5
    EXPECT_EQ(sheet.yearEndNearestWhole, u"63"_s);
    EXPECT_TRUE(sheet.yearEndShown);
    EXPECT_TRUE(sheet.transcriptEnabled);
    EXPECT_EQ(sheet.mode, SuccessMode::First);
    expectRowsFromSheet(Semester::First);
    expectNoResults();

    const QString separator = SuccessTranscript::separator();
    const QString gap(20, u' ');
    // Each semester block takes 28 lines and a separator, and the year's part three lines. In a
    // block, row 1 is at offset 2, row 2 at 4, the total credit at 22 and the average at 25, so
    // semester II's first course is at 29 + 2 = 31.
    ASSERT_EQ(printText.size(), 28 + 1 + 28 + 1 + 3);
    EXPECT_EQ(printText.at(0), QString::fromUtf16(SuccessTranscript::Header));
    // The block is written before the refresh: the course that failed shows credit 0.
    EXPECT_EQ(printText.at(4), u"0"_s + gap + u"0"_s + gap + u"Fizik"_s);
    EXPECT_EQ(printText.at(22), u"Toplam Kredi :6"_s);
    EXPECT_EQ(printText.at(25), u"I.Dönem Ortalaması :61"_s);
    EXPECT_EQ(printText.at(28), separator);
    EXPECT_EQ(printText.at(29), QString::fromUtf16(SuccessTranscript::Header));
    // The credit is filled up to 21 characters, 3 + 18 here and 1 + 20 for the "0" above, while
    // the average is followed by 20 blanks whatever its width.
    EXPECT_EQ(printText.at(31), u"2,5"_s + QString(18, u' ') + u"60"_s + gap + u"Tarih"_s);
    EXPECT_EQ(printText.at(51), u"Toplam Kredi :5,5"_s);
    EXPECT_EQ(printText.at(54), u"II.Dönem Ortalaması :65"_s);
    EXPECT_EQ(printText.at(57), separator);
    EXPECT_EQ(printText.mid(58),
              (QStringList{u"Yıl Sonu Ortalaması :63"_s, separator, u"Notakar v2.0"_s}));
}

TEST_F(SuccessGradeTest, YearEndWithOnlySemesterTwoPassedStartsWithItsBlock)
{
    putRow(Semester::First, 1, u"Fizik"_s, u"30"_s, u"45"_s, u"4"_s);
    putHalfCreditExample(Semester::Second);
    openOn(Semester::First);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    compute();

    EXPECT_EQ(sheet.firstWeightedSum, u"0"_s);
    EXPECT_EQ(sheet.firstTotalCredit, u"0"_s);
    EXPECT_EQ(sheet.yearEndResult, u"65,4545454545455"_s);
    EXPECT_EQ(sheet.yearEndNearestWhole, u"65"_s);
    ASSERT_EQ(printText.size(), 28 + 1 + 3);
    EXPECT_EQ(printText.at(0), QString::fromUtf16(SuccessTranscript::Header));
    EXPECT_EQ(printText.at(25), u"II.Dönem Ortalaması :65"_s);
    EXPECT_EQ(printText.at(29), u"Yıl Sonu Ortalaması :65"_s);
    EXPECT_FALSE(printText.contains(u"I.Dönem Ortalaması :0"_s));
}

// Unlike semester mode, year-end mode with no passed course still gives a result of "0", enables
// the transcript and replaces the older report.
TEST_F(SuccessGradeTest, YearEndWithNothingPassedWritesOnlyTheYearLines)
{
    putRow(Semester::First, 1, u"Fizik"_s, u"30"_s, u"45"_s, u"4"_s);
    openOn(Semester::First);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    compute();
    EXPECT_EQ(sheet.yearEndResult, u"0"_s);
    EXPECT_EQ(sheet.yearEndNearestWhole, u"0"_s);
    EXPECT_TRUE(sheet.transcriptEnabled);
    EXPECT_TRUE(sheet.yearEndShown);
    EXPECT_EQ(printText, (QStringList{u"Yıl Sonu Ortalaması :0"_s, SuccessTranscript::separator(),
                                      u"Notakar v2.0"_s}));
}

// Opening stores what the main window shows, so the window computes the grades the student sees.
TEST_F(SuccessGradeTest, OpeningStoresTheMainWindowsSemesterAndShowsIt)
{
    putWorkedExample(Semester::First);
    sheet.weightedSum = u"1"_s; // left from an earlier computation in semester I mode
    FakeRows mainWindow;
    mainWindow.setShown(Semester::Second);
    mainWindow.setRow(1, u"Tarih"_s, u"55"_s, u"65"_s, u"2,5"_s);
    for (int row = 2; row <= RowCount; ++row)
        mainWindow.setRow(row, {}, {}, {}, u"0"_s);

    SuccessGrade::open(sheet, courseSheet, mainWindow, mainWindow.shownSemester(), notifier);
    EXPECT_EQ(courseSheet.lines().at(40), u"Tarih"_s);
    EXPECT_EQ(courseSheet.lines().at(50), u"55"_s);
    EXPECT_EQ(courseSheet.lines().at(60), u"65"_s);
    EXPECT_EQ(courseSheet.lines().at(70), u"2,5"_s);
    EXPECT_EQ(courseSheet.lines().at(0), u"Matematik"_s);
    EXPECT_EQ(sheet.mode, SuccessMode::Second);
    EXPECT_TRUE(sheet.weightedSum.isEmpty()); // the mode switch ran
    expectRowsFromSheet(Semester::Second);
}

TEST_F(SuccessGradeTest, ClosingEmptiesAllButCreditsAndTheNextOpeningStartsClean)
{
    putWorkedExample(Semester::First);
    openOn(Semester::First);
    // A year-end computation shows the yearly boxes and enables the transcript, so close() has
    // both to reset.
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    compute();
    ASSERT_TRUE(sheet.yearEndShown);

    SuccessGrade::close(sheet);
    EXPECT_FALSE(sheet.yearEndShown);
    EXPECT_FALSE(sheet.transcriptEnabled);
    expectNoResults();
    for (const SuccessRow &row : sheet.rows) {
        EXPECT_TRUE(row.name.isEmpty());
        EXPECT_TRUE(row.midterm.isEmpty());
        EXPECT_TRUE(row.finalGrade.isEmpty());
    }
    // The credits stay behind after closing; the next opening loads over them.
    EXPECT_EQ(sheet.row(1).credit, u"4"_s);

    openOn(Semester::First);
    EXPECT_FALSE(sheet.yearEndShown);
    expectRowsFromSheet(Semester::First);
    expectNoResults();
}

TEST_F(SuccessGradeTest, SwitchingToYearEndKeepsTheRowsAndEmptiesEveryResult)
{
    putWorkedExample(Semester::First);
    openOn(Semester::First);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    compute();
    SuccessGrade::edit(sheet, Column::Name, 1, u"Yeni ad"_s, notifier);
    compute(); // back in semester I mode: a semester computation hides the boxes
    EXPECT_FALSE(sheet.yearEndShown);
    EXPECT_TRUE(sheet.row(2).excluded);

    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    EXPECT_EQ(sheet.mode, SuccessMode::YearEnd);
    EXPECT_FALSE(sheet.transcriptEnabled);
    expectNoResults();
    // The computation just before had already brought Matematik back in place of the typed name.
    EXPECT_EQ(sheet.row(1).name, u"Matematik"_s);
    EXPECT_EQ(sheet.row(1).midterm, u"60"_s);
    for (const QString *box : {&sheet.firstWeightedSum, &sheet.secondWeightedSum, &sheet.yearEndResult,
                               &sheet.firstTotalCredit, &sheet.secondTotalCredit, &sheet.yearEndNearestWhole})
        EXPECT_TRUE(box->isEmpty());

    // Selecting the selected mode changes nothing.
    SuccessGrade::edit(sheet, Column::Name, 1, u"Yeni ad"_s, notifier);
    // A reload would bring Matematik back, so the typed name still being there shows that the call
    // did nothing.
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    EXPECT_EQ(sheet.row(1).name, u"Yeni ad"_s);
}

// In year-end mode clear() loads semester II. The year-end computation then sets the mode to
// semester I, so the second clear() loads semester I. The transcript already written is kept.
TEST_F(SuccessGradeTest, ClearShowsTheSheetRowsOfTheMode)
{
    putWorkedExample(Semester::First);
    putHalfCreditExample(Semester::Second);
    openOn(Semester::First);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    SuccessGrade::clear(sheet, courseSheet, notifier); // year-end mode: semester II
    expectRowsFromSheet(Semester::Second);
    EXPECT_EQ(sheet.mode, SuccessMode::YearEnd);

    compute();
    const QStringList transcript = printText;
    SuccessGrade::edit(sheet, Column::Final, 1, u"90"_s, notifier);
    SuccessGrade::clear(sheet, courseSheet, notifier);
    EXPECT_FALSE(sheet.yearEndShown);
    EXPECT_FALSE(sheet.transcriptEnabled);
    EXPECT_EQ(sheet.mode, SuccessMode::First);
    expectRowsFromSheet(Semester::First);
    expectNoResults();
    EXPECT_EQ(printText, transcript);
}

// A refused text is replaced, a credit by "0" and a grade by an empty text, with a message and,
// for the credit checked here, a false return. An empty credit also becomes "0" but is accepted
// without a message.
TEST_F(SuccessGradeTest, FieldRulesRunOnTypingAndOnEveryLoad)
{
    putWorkedExample(Semester::First);
    openOn(Semester::First);
    EXPECT_FALSE(SuccessGrade::edit(sheet, Column::Credit, 1, u"45"_s, notifier));
    EXPECT_EQ(sheet.row(1).credit, u"0"_s);
    EXPECT_TRUE(SuccessGrade::edit(sheet, Column::Credit, 1, u""_s, notifier));
    EXPECT_EQ(sheet.row(1).credit, u"0"_s);
    SuccessGrade::edit(sheet, Column::Midterm, 1, u"101"_s, notifier);
    EXPECT_EQ(sheet.row(1).midterm, u""_s);
    EXPECT_EQ(notifier.messageTexts(), (QStringList{CreditTooLarge, GradeTooLarge}));

    // A pool file may hold what the fields refuse: the rules correct it as it is loaded,
    // in load order (grades before credits).
    notifier.shown.clear();
    putRow(Semester::First, 1, u"A"_s, u"60"_s, u"70"_s, u"45"_s);
    putRow(Semester::First, 2, u"B"_s, u"150"_s, u"70"_s, u""_s);
    SuccessGrade::clear(sheet, courseSheet, notifier);
    // Loading goes column by column, so row 2's midterm of 150 is reported before row 1's credit
    // of 45.
    EXPECT_EQ(notifier.messageTexts(), (QStringList{GradeTooLarge, CreditTooLarge}));
    EXPECT_EQ(sheet.row(1).credit, u"0"_s);
    EXPECT_EQ(sheet.row(2).midterm, u""_s);
    EXPECT_EQ(sheet.row(2).credit, u"0"_s);
}

TEST_F(SuccessGradeTest, BadSheetTextsEndTheCommand)
{
    putRow(Semester::First, 1, u"A"_s, u"60"_s, u"70"_s, u"4"_s);
    putRow(Semester::First, 2, u"B"_s, u"60"_s, u"70"_s, u","_s);
    try {
        // The window was not opened before, so its rows are still empty. The course sheet holds
        // "0" as row 3's credit, so an empty one in the window shows that the load stopped at row
        // 2.
        SuccessGrade::clear(sheet, courseSheet, notifier);
        ADD_FAILURE() << "no conversion error";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.text(), u"',' is not a valid floating point value"_s);
    }
    EXPECT_EQ(sheet.row(1).credit, u"4"_s);
    EXPECT_EQ(sheet.row(2).credit, u","_s); // the field keeps the text
    EXPECT_EQ(sheet.row(3).credit, u""_s);  // not loaded any more

    courseSheet.lines().assign(QStringList(60));
    EXPECT_THROW(SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::Second, notifier),
                 ListIndexError);
}

// A computation stopped by a text that is no number leaves the window and the print text as
// they were before "Hesapla" (a year-end one stopped in semester II used to show semester
// II's names beside semester I's grades, with rows marked red).
TEST_F(SuccessGradeTest, AComputationStoppedByAnErrorLeavesEverythingAsBefore)
{
    const struct
    {
        const char *what;
        SuccessMode mode;
        Column column;
        Semester semester;
        QString bad;
        bool typed; // typed into the window rather than read from the sheet
    } cases[] = {
        {"year-end, semester II midterm", SuccessMode::YearEnd, Column::Midterm, Semester::Second, u"abc"_s, false},
        {"year-end, semester II credit", SuccessMode::YearEnd, Column::Credit, Semester::Second, u","_s, false},
        {"year-end, semester I final", SuccessMode::YearEnd, Column::Final, Semester::First, u"x"_s, false},
        {"semester I, a typed credit", SuccessMode::First, Column::Credit, Semester::First, u","_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds the course sheet and the window anew; a bad text left by the case
        // before would stop the first compute().
        courseSheet.lines().assign(QStringList(100));
        courseSheet.creditCheck();
        putWorkedExample(Semester::First);
        putWorkedExample(Semester::Second);
        sheet = SuccessSheet();
        printText = QStringList{u"an older report"_s};
        openOn(Semester::First);
        compute(); // a semester result on show, with a red row
        ASSERT_EQ(sheet.nearestWhole, u"61"_s);
        if (c.typed) {
            // Typed, it may be a number still being typed: "Hesapla" reports it.
            EXPECT_NO_THROW(SuccessGrade::edit(sheet, c.column, 4, c.bad, notifier));
        } else {
            // The bad text goes in after the semester result is on show, because that computation
            // must succeed. Selecting year-end mode does not report it, so the error comes from
            // compute().
            courseSheet.lines().set(sheetLine(c.semester, c.column, 4), c.bad);
            courseSheet.lines().set(sheetLine(c.semester, Column::Name, 4), u"Tarih"_s);
            SuccessGrade::selectMode(sheet, courseSheet, c.mode, notifier);
        }
        // Copied after the mode switch, so that the comparison covers compute() alone. In the
        // typed case the copy still holds the result 61 and the red row.
        const SuccessSheet before = sheet;
        try {
            compute();
            ADD_FAILURE() << "no conversion error";
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.text(), u"'%1' is not a valid floating point value"_s.arg(c.bad));
        }
        EXPECT_TRUE(sheet == before);
        // Comparing row by row as well makes a failure name the row that changed.
        for (int row = 1; row <= RowCount; ++row) {
            EXPECT_EQ(sheet.row(row), before.row(row)) << "row " << row;
        }
        EXPECT_EQ(sheet.mode, c.mode);
        EXPECT_FALSE(sheet.yearEndShown);
        EXPECT_EQ(printText, QStringList{u"an older report"_s});
    }
}
