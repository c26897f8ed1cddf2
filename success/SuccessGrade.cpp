/*
 * Computes credit-weighted averages for one semester or the whole year, working on the texts of a
 * SuccessSheet. A computation goes through fixed steps: course averages, weighted values, the two
 * sums, their quotient, then names and credits loaded again and the left-out rows marked. Each
 * step reads the texts the step before it left in the sheet, so the order matters and the numbers
 * agree with what is shown. The year-end computation runs these steps for both semesters and
 * divides the combined sums. Grades and credits are loaded and corrected through setField, which
 * runs the field's rule.
 */
#include "success/SuccessGrade.h"

#include "base/Notifier.h"
#include "grading/FieldRules.h"
#include "grading/Numbers.h"
#include "grading/Regulation.h"
#include "pools/CourseSheet.h"
#include "success/SuccessTranscript.h"
#include "success/SuccessWorking.h"

using namespace Qt::Literals::StringLiterals;

namespace SuccessGrade {

namespace {

// Steps E to G find a row without a result by comparing its average with this text, so a missing
// average has to be written exactly this way.
const QString Zero = u"0"_s;

// The reference points into the row itself, so what setField assigns lands in the sheet at once.
QString &fieldOf(SuccessRow &row, Column column)
{
    switch (column) {
    case Column::Name: return row.name;
    case Column::Midterm: return row.midterm;
    case Column::Final: return row.finalGrade;
    case Column::Credit: return row.credit;
    }
    return row.name;
}

// Puts a text into a row field the way a field takes it: no change for the same text,
// else the text and then the field's rule, whose corrections run the rule again.
bool setField(SuccessSheet &sheet, Column column, int number, const QString &text,
              Notifier &notifier, FieldRules::Source source = FieldRules::Source::Set)
{
    QString &field = fieldOf(sheet.row(number), column);
    // The rule does not run for an unchanged text, so loading the same rows twice gives no second
    // message.
    if (field == text)
        return false;
    // Stored before the rule runs: when the rule throws, the new text stays in the field unless
    // the caller restores the sheet, as compute does.
    field = text;
    if (column == Column::Name)
        return false;
    bool selectAll = false;
    // Runs until the rule offers no new text. An emptied credit, for instance, is replaced by "0"
    // with selectAll set; the rule then looks at "0", leaves it, and true is returned.
    for (;;) {
        const FieldCorrection correction = column == Column::Credit
                                               ? FieldRules::creditRule(field, source)
                                               : FieldRules::gradeRule(field, source);
        if (!correction.message.isEmpty())
            notifier.message(correction.message);
        if (!correction.replacement || *correction.replacement == field)
            return selectAll;
        field = *correction.replacement;
        selectAll = correction.selectAll;
    }
}

void load(SuccessSheet &sheet, const CourseSheet &courseSheet, Semester semester,
          std::initializer_list<Column> columns, Notifier &notifier)
{
    // One column is filled down to the last row before the next begins, so messages come in that
    // order and a load that throws leaves the earlier columns filled.
    for (const Column column : columns) {
        for (int number = 1; number <= RowCount; ++number)
            setField(sheet, column, number,
                     courseSheet.lines().at(sheetLine(semester, column, number)), notifier);
    }
}

void loadAll(SuccessSheet &sheet, const CourseSheet &courseSheet, Semester semester,
             Notifier &notifier)
{
    load(sheet, courseSheet, semester,
         {Column::Name, Column::Midterm, Column::Final, Column::Credit}, notifier);
}

void clearTotals(SuccessSheet &sheet)
{
    sheet.totalsWorking.clear();
    sheet.weightedSum.clear();
    sheet.totalCredit.clear();
    sheet.result.clear();
    sheet.nearestWhole.clear();
}

void clearColumns(SuccessSheet &sheet)
{
    for (QString &working : sheet.rowWorkings)
        working.clear();
    for (SuccessRow &row : sheet.rows) {
        row.average.clear();
        row.weighted.clear();
    }
}

void allSkyBlue(SuccessSheet &sheet)
{
    for (SuccessRow &row : sheet.rows)
        row.excluded = false;
}

void hideYearEnd(SuccessSheet &sheet)
{
    // The six year-end results keep their texts; the flag and the working are all that go.
    sheet.yearEndShown = false;
    sheet.yearEndWorking.clear();
}

// The success grade needs something to divide by: with no positive total credit there is
// none, as with no weighted sum.
bool divisible(long double weightedSum, long double totalCredit)
{
    return weightedSum > 0 && totalCredit > 0;
}

// Step A: each row's course average, through the hidden share holders.
void courseAverages(SuccessSheet &sheet, Notifier &notifier)
{
    for (int number = 1; number <= RowCount; ++number) {
        SuccessRow &row = sheet.row(number);
        QString &working = sheet.rowWorkings.at(number - 1);
        if (row.name.isEmpty()) {
            setField(sheet, Column::Midterm, number, Zero, notifier);
            setField(sheet, Column::Final, number, Zero, notifier);
            row.average = Zero;
            row.weighted = Zero;
            working = SuccessWorking::courseAverage(row, false, false);
            continue;
        }
        // Noted before the zeros go in, since afterwards an empty grade and a typed 0 look the
        // same and the working is told which it was.
        const bool midtermEmpty = row.midterm.isEmpty();
        const bool finalEmpty = row.finalGrade.isEmpty();
        if (midtermEmpty)
            setField(sheet, Column::Midterm, number, Zero, notifier);
        if (finalEmpty)
            setField(sheet, Column::Final, number, Zero, notifier);
        // The final is rounded before the comparison, so one that rounds up to the minimum gets
        // through. Below it the midterm does not matter: the credit becomes 0, which takes the
        // course out of both sums.
        if (Numbers::Round(Numbers::ToFloat(row.finalGrade)) < Regulation::MinimumFinal) {
            setField(sheet, Column::Credit, number, Zero, notifier);
            row.average = Zero;
            working = SuccessWorking::courseAverage(row, midtermEmpty, finalEmpty);
            continue;
        }
        const std::int64_t midtermShare = Regulation::WeightedMidterm(Numbers::ToFloat(row.midterm));
        const std::int64_t finalShare = Regulation::WeightedFinal(Numbers::ToFloat(row.finalGrade));
        // Overwritten by each row that gets this far, so after the loop they hold the shares of
        // the last such row.
        sheet.midtermShare = Numbers::FromInteger(midtermShare);
        sheet.finalShare = Numbers::FromInteger(finalShare);
        // Both shares are whole numbers already, so the term grade needs no rounding of its own.
        const std::int64_t term = midtermShare + finalShare;
        if (term >= Regulation::PassMark) {
            row.average = Numbers::FromInteger(term);
        } else {
            // With its credit at 0 a failed course adds nothing to the weighted sum or to the
            // divisor. Step E loads the real credit again.
            setField(sheet, Column::Credit, number, Zero, notifier);
            row.average = Zero;
        }
        working = SuccessWorking::courseAverage(row, midtermEmpty, finalEmpty);
    }
}

// Step B: credit times average.
void weightedValues(SuccessSheet &sheet)
{
    for (int number = 1; number <= RowCount; ++number) {
        SuccessRow &row = sheet.row(number);
        // A credit of 3 with an average of 70 gives 210; a failed course gives 0.
        row.weighted = Numbers::FromFloat(Numbers::ToFloat(row.credit)
                                          * static_cast<long double>(Numbers::ToInteger(row.average)));
        QString &working = sheet.rowWorkings.at(number - 1);
        // Step A has just assigned this row's working afresh, so the second part is added once
        // however often "Hesapla" is pressed.
        if (!working.isEmpty())
            working += u'\n';
        working += SuccessWorking::weightedValue(row);
    }
}

// Step C: the two sums, each addend read from its field.
void totals(SuccessSheet &sheet)
{
    // Credits 3 and 2 with averages 70 and 80 give 210 + 160 = 370 here and 5 as the total credit.
    long double weighted = 0;
    for (const SuccessRow &row : sheet.rows)
        weighted += Numbers::ToFloat(row.weighted);
    sheet.weightedSum = Numbers::FromFloat(weighted);
    long double credits = 0;
    for (const SuccessRow &row : sheet.rows)
        credits += Numbers::ToFloat(row.credit);
    sheet.totalCredit = Numbers::FromFloat(credits);
}

// Step D: the success grade from the shown sums, its nearest whole value from its text.
void successGrade(SuccessSheet &sheet)
{
    // Read back from the shown texts, so that dividing the two boxes by hand gives the same
    // result: 370 / 5 = 74.
    const long double weighted = Numbers::ToFloat(sheet.weightedSum);
    const long double credits = Numbers::ToFloat(sheet.totalCredit);
    if (divisible(weighted, credits)) {
        sheet.result = Numbers::FromFloat(weighted / credits);
        sheet.nearestWhole = Numbers::FromInteger(Numbers::Round(Numbers::ToFloat(sheet.result)));
    } else {
        sheet.result = Zero;
        sheet.nearestWhole = Zero;
    }
    // Made last, because it is given the whole sheet and the results have to be in it.
    sheet.totalsWorking = SuccessWorking::totals(sheet);
}

void stepsAtoD(SuccessSheet &sheet, Notifier &notifier)
{
    courseAverages(sheet, notifier);
    weightedValues(sheet);
    totals(sheet);
    successGrade(sheet);
}

// Steps E to G: names and credits from the sheet again, the rows left out marked red, and
// either "Transkript" enabled or, with no result, the rows shown again without results.
void stepsEtoG(SuccessSheet &sheet, const CourseSheet &courseSheet, Notifier &notifier)
{
    const Semester semester = semesterOf(sheet.mode);
    // Step A set the credits of failed courses to 0, and this brings them back for the marking
    // below. A name or credit the student changed gives way to the sheet's here, after it has
    // counted; the grades stay as typed.
    load(sheet, courseSheet, semester, {Column::Name, Column::Credit}, notifier);

    // An average of "0" with a credit above 0 marks the row red. A row with neither an average nor
    // a credit keeps the mark it had, so unused lines do not turn red.
    for (SuccessRow &row : sheet.rows) {
        if (row.average != Zero)
            row.excluded = false;
        else if (Numbers::ToFloat(row.credit) > 0)
            row.excluded = true;
    }

    if (Numbers::ToFloat(sheet.nearestWhole) != 0) {
        sheet.transcriptEnabled = true;
        return;
    }
    sheet.transcriptEnabled = false;
    // With nothing to show, the marks just set are taken off again and the grades return to those
    // of the course sheet.
    allSkyBlue(sheet);
    clearTotals(sheet);
    loadAll(sheet, courseSheet, semester, notifier);
    clearColumns(sheet);
}

void computeSemester(SuccessSheet &sheet, const CourseSheet &courseSheet, Notifier &notifier)
{
    hideYearEnd(sheet);
    stepsAtoD(sheet, notifier);
    stepsEtoG(sheet, courseSheet, notifier);
}

void computeYearEnd(SuccessSheet &sheet, const CourseSheet &courseSheet, QStringList &printText,
                    Notifier &notifier)
{
    // The print text is replaced by this computation's transcript, emptied right before
    // the first line goes in.
    bool written = false;
    // The last call below comes even when neither semester has a result, so an earlier print text
    // does not survive a finished year-end computation.
    auto write = [&](const QStringList &lines) {
        if (!written) {
            printText.clear();
            written = true;
        }
        printText.append(lines);
    };

    struct Half
    {
        SuccessMode mode;
        // Member pointers let one loop keep each semester's sums in that semester's own boxes.
        QString SuccessSheet::*weightedSum;
        QString SuccessSheet::*totalCredit;
    };
    const Half halves[] = {
        {SuccessMode::First, &SuccessSheet::firstWeightedSum, &SuccessSheet::firstTotalCredit},
        {SuccessMode::Second, &SuccessSheet::secondWeightedSum, &SuccessSheet::secondTotalCredit},
    };
    for (const Half &half : halves) {
        // The mode is year-end on entry, then semester I, so both calls are real switches that
        // load the rows afresh from the course sheet.
        selectMode(sheet, courseSheet, half.mode, notifier);
        stepsAtoD(sheet, notifier);
        // The sums and the transcript block are taken before steps E to G, which load the credits
        // again and empty the totals when there is no result.
        sheet.*half.weightedSum = sheet.weightedSum;
        sheet.*half.totalCredit = sheet.totalCredit;
        if (Numbers::ToFloat(sheet.nearestWhole) > 0)
            write(SuccessTranscript::block(sheet) << SuccessTranscript::separator());
        stepsEtoG(sheet, courseSheet, notifier);
    }

    // The sums are combined, not the two averages: 370 over 5 credits (74) and 900 over 10 (90)
    // give 1270 / 15 = 84.67, shown as 85, where the mean of the averages would be 82.
    const long double weighted =
        Numbers::ToFloat(sheet.firstWeightedSum) + Numbers::ToFloat(sheet.secondWeightedSum);
    const long double credits =
        Numbers::ToFloat(sheet.firstTotalCredit) + Numbers::ToFloat(sheet.secondTotalCredit);
    if (divisible(weighted, credits)) {
        sheet.yearEndResult = Numbers::FromFloat(weighted / credits);
        sheet.yearEndNearestWhole =
            Numbers::FromInteger(Numbers::Round(Numbers::ToFloat(sheet.yearEndResult)));
    } else {
        sheet.yearEndResult = Zero;
        sheet.yearEndNearestWhole = Zero;
    }
    sheet.yearEndWorking = SuccessWorking::yearEnd(sheet);

    // This switch empties the averages and disables "Transkript", so the two flags are set after
    // it.
    selectMode(sheet, courseSheet, SuccessMode::First, notifier);
    sheet.yearEndShown = true;
    sheet.transcriptEnabled = true;
    write({u"Yıl Sonu Ortalaması :"_s + sheet.yearEndNearestWhole, SuccessTranscript::separator(),
           QString::fromUtf16(SuccessTranscript::Signature)});
}

} // namespace

Semester semesterOf(SuccessMode mode)
{
    return mode == SuccessMode::First ? Semester::First : Semester::Second;
}

void open(SuccessSheet &sheet, CourseSheet &courseSheet, const CourseFields &shown,
          Semester shownSemester, Notifier &notifier)
{
    // Comes first, because the loads below read the rows from the course sheet.
    courseSheet.store(shown, shownSemester);
    selectMode(sheet, courseSheet,
               shownSemester == Semester::First ? SuccessMode::First : SuccessMode::Second,
               notifier);
    // Needed when the mode has not changed, as selectMode then loads nothing. After a real switch
    // the texts are the same already and setField passes over them.
    loadAll(sheet, courseSheet, shownSemester, notifier);
}

void selectMode(SuccessSheet &sheet, const CourseSheet &courseSheet, SuccessMode mode,
                Notifier &notifier)
{
    // Choosing the mode in use again keeps the student's changes to the rows.
    if (sheet.mode == mode)
        return;
    sheet.mode = mode;
    sheet.transcriptEnabled = false;
    clearTotals(sheet);
    clearColumns(sheet);
    if (mode == SuccessMode::YearEnd) {
        allSkyBlue(sheet);
        sheet.firstWeightedSum.clear();
        sheet.secondWeightedSum.clear();
        sheet.yearEndResult.clear();
        sheet.firstTotalCredit.clear();
        sheet.secondTotalCredit.clear();
        sheet.yearEndNearestWhole.clear();
        sheet.yearEndWorking.clear();
        return;
    }
    loadAll(sheet, courseSheet, semesterOf(mode), notifier);
    allSkyBlue(sheet);
}

void compute(SuccessSheet &sheet, const CourseSheet &courseSheet, QStringList &printText,
             Notifier &notifier)
{
    // A computation stopped by an error leaves everything as it was before it: a year-end
    // computation stopped in semester II would otherwise show its names beside semester I's
    // grades, with rows marked red.
    const SuccessSheet sheetBefore = sheet;
    const QStringList printBefore = printText;
    try {
        if (sheet.mode == SuccessMode::YearEnd)
            computeYearEnd(sheet, courseSheet, printText, notifier);
        else
            computeSemester(sheet, courseSheet, notifier);
    } catch (...) {
        // Messages already given are not taken back; the error goes on to the caller once both are
        // restored.
        sheet = sheetBefore;
        printText = printBefore;
        throw;
    }
}

bool edit(SuccessSheet &sheet, Column column, int row, const QString &text, Notifier &notifier)
{
    // Typed is passed here alone; loads and computations use Set, so the rules can tell a
    // half-typed text from a finished one.
    return setField(sheet, column, row, text, notifier, FieldRules::Source::Typed);
}

void clear(SuccessSheet &sheet, const CourseSheet &courseSheet, Notifier &notifier)
{
    hideYearEnd(sheet);
    sheet.transcriptEnabled = false;
    allSkyBlue(sheet);
    clearTotals(sheet);
    loadAll(sheet, courseSheet, semesterOf(sheet.mode), notifier);
    clearColumns(sheet);
}

void close(SuccessSheet &sheet)
{
    hideYearEnd(sheet);
    sheet.transcriptEnabled = false;
    clearTotals(sheet);
    clearColumns(sheet);
    // Emptied directly and not through setField, so no field rule runs and no message appears
    // while the window closes.
    for (SuccessRow &row : sheet.rows) {
        row.name.clear();
        row.midterm.clear();
        row.finalGrade.clear();
        row.average.clear();
        row.weighted.clear();
    }
    allSkyBlue(sheet);
}

} // namespace SuccessGrade
