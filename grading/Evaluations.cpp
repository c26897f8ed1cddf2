/*
 * Turns the grades typed in the course rows into a result line and a written-out working for each
 * row that takes part. Both evaluations empty the old results, walk the rows in order and skip
 * those without a name or the deciding grade. Regulation supplies the shares and the needed grade,
 * Evaluation the result text, and the helpers here the working. The working is built from the same
 * values as the result, so the two agree.
 */
#include "grading/Evaluations.h"

#include "base/CourseRows.h"
#include "grading/Evaluation.h"
#include "grading/Numbers.h"
#include "grading/Regulation.h"
#include "grading/WorkingLines.h"

using namespace Qt::Literals::StringLiterals;

namespace Evaluations {

namespace {

// A share is noted in the window's hidden field for it and computed with as it is.
std::int64_t noted(ShownRows &rows, ShownRows::Share field, std::int64_t share)
{
    rows.noteShare(field, Numbers::FromInteger(share));
    return share;
}

using WorkingLines::shareLine;
using WorkingLines::shown;
using WorkingLines::whole;

// "Geçmek için: 18 + Final × %60 ≥ 50" and "Gereken final: (50 − 18) × 100 / 60 = 53,33… → 53,
// 1 eklenir → 54": the grade still needed, always with its added 1.
QString neededLines(const QString &exam, std::int64_t share, std::int64_t needed)
{
    const std::int64_t pass = Regulation::PassMark;
    // The quotient is kept unrounded so that the working can show its fraction. The 60 here and in
    // the text below is a literal and must change together with Regulation::FinalWeight.
    const long double exact = static_cast<long double>(pass - share) * 100.0L / 60.0L;
    QString lines = u"Geçmek için: "_s + whole(share) + u" + "_s + exam + u" × %"_s
        + whole(Regulation::FinalWeight) + u" ≥ "_s + whole(pass) + u'\n';
    lines += u"Gereken "_s + exam.toLower() + u": ("_s + whole(pass) + u" − "_s + whole(share)
        + u") × 100 / 60 = "_s + shown(exact);
    // The cut-down value is shown only when it differs: share 18 with needed 54 gives 53,33… → 53,
    // while share 20 with needed 51 divides evenly to 50 and goes straight to the added 1.
    if (exact != static_cast<long double>(needed - 1))
        lines += u" → "_s + whole(needed - 1);
    lines += u", 1 eklenir → "_s + whole(needed);
    return lines;
}

} // namespace

int evaluateMidterms(ShownRows &rows)
{
    clearResults(rows);
    int evaluated = 0;
    for (int row = 1; row <= RowCount; ++row) {
        if (rows.text(Column::Name, row).isEmpty() || rows.text(Column::Midterm, row).isEmpty())
            continue;
        ++evaluated;
        // A text that is no number throws here, so earlier rows keep their new results and later
        // ones stay emptied.
        const long double midterm = Numbers::ToFloat(rows.text(Column::Midterm, row));
        const std::int64_t share = noted(rows, ShownRows::Share::Midterm, Regulation::WeightedMidterm(midterm));
        const std::int64_t needed = Regulation::NeededGrade(share, Regulation::PassMark);
        rows.setResult(row, Evaluation::neededFinalLine(needed));

        QString working = shareLine(u"Vize"_s, midterm, Regulation::MidtermWeight, share) + u'\n'
            + neededLines(u"Final"_s, share, needed);
        // The result line gets the computed need itself; only the working explains the floor. With
        // share 30 and needed 34, this line is added.
        if (needed < Regulation::MinimumFinal)
            working += u"\n50 nin altındaki final sayılmaz: 50 yeterli"_s;
        rows.setResultWorking(row, working);
    }
    return evaluated;
}

int evaluateMidtermFinals(ShownRows &rows)
{
    clearResults(rows);
    int evaluated = 0;
    for (int row = 1; row <= RowCount; ++row) {
        if (rows.text(Column::Name, row).isEmpty() || rows.text(Column::Final, row).isEmpty())
            continue;
        ++evaluated;
        QString working;
        if (rows.text(Column::Midterm, row).isEmpty()) {
            // Written before any grade is converted, so the 10 stays in the row even when the
            // final is too low or is not a number.
            rows.setText(Column::Midterm, row, u"10"_s);
            working = u"Vize girilmemiş: 10 sayılır\n"_s;
        }
        const long double finalGrade = Numbers::ToFloat(rows.text(Column::Final, row));
        const std::int64_t roundedFinal = Numbers::Round(finalGrade);
        // The rounded final decides only this limit; the share further down is taken from the
        // unrounded grade. A row that stops here has no shares noted, and its midterm is never
        // converted.
        if (roundedFinal < Regulation::MinimumFinal) {
            rows.setResult(row, Evaluation::lowFinalLine());
            if (static_cast<long double>(roundedFinal) != finalGrade)
                working += u"Final: "_s + shown(finalGrade) + u" → "_s + whole(roundedFinal) + u'\n';
            working += u"Final "_s + whole(roundedFinal) + u" < 50: 50 nin altındaki final sayılmaz"_s;
            rows.setResultWorking(row, working);
            continue;
        }
        const long double midterm = Numbers::ToFloat(rows.text(Column::Midterm, row));
        const std::int64_t share = noted(rows, ShownRows::Share::Midterm, Regulation::WeightedMidterm(midterm));
        const std::int64_t finalShare = noted(rows, ShownRows::Share::Final, Regulation::WeightedFinal(finalGrade));
        const std::int64_t term = share + finalShare;
        working += shareLine(u"Vize"_s, midterm, Regulation::MidtermWeight, share) + u'\n'
            + shareLine(u"Final"_s, finalGrade, Regulation::FinalWeight, finalShare) + u'\n'
            + u"Dönem notu: "_s + whole(share) + u" + "_s + whole(finalShare) + u" = "_s + whole(term);
        if (term >= Regulation::PassMark) {
            rows.setResult(row, Evaluation::passedLine(term));
            working += u" ≥ 50: başarılı"_s;
        } else {
            // The need rests on the midterm share alone, as the make-up takes the place of the
            // final. Shares 18 and 30 give 48, so the row fails and the need is worked out from
            // 18.
            const std::int64_t needed = Regulation::NeededGrade(share, Regulation::PassMark);
            rows.setResult(row, Evaluation::makeUpLine(needed));
            working += u" < 50: bütünleme\n"_s + neededLines(u"Bütünleme"_s, share, needed);
        }
        rows.setResultWorking(row, working);
    }
    return evaluated;
}

} // namespace Evaluations
