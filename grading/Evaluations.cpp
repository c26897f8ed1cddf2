#include "grading/Evaluations.h"

#include "base/CourseRows.h"
#include "grading/Evaluation.h"
#include "grading/Numbers.h"
#include "grading/Regulation.h"

using namespace Qt::Literals::StringLiterals;

namespace Evaluations {

namespace {

// The shares pass through the window's hidden fields as text and are read back from there.
std::int64_t passThrough(ShownRows &rows, ShownRows::Scratch field, std::int64_t value)
{
    return Numbers::ToInteger(rows.passThrough(field, Numbers::FromInteger(value)));
}

} // namespace

void evaluateMidterms(ShownRows &rows)
{
    clearResults(rows);
    for (int row = 1; row <= RowCount; ++row) {
        if (rows.text(Column::Name, row).isEmpty() || rows.text(Column::Midterm, row).isEmpty())
            continue;
        const long double midterm = Numbers::ToFloat(rows.text(Column::Midterm, row));
        const std::int64_t share = passThrough(rows, ShownRows::Scratch::Midterm, Regulation::WeightedMidterm(midterm));
        rows.setResult(row, Evaluation::neededFinalLine(Regulation::NeededGrade(share, Regulation::PassMark)));
    }
}

void evaluateMidtermFinals(ShownRows &rows)
{
    clearResults(rows);
    for (int row = 1; row <= RowCount; ++row) {
        if (rows.text(Column::Name, row).isEmpty() || rows.text(Column::Final, row).isEmpty())
            continue;
        if (rows.text(Column::Midterm, row).isEmpty())
            rows.setText(Column::Midterm, row, u"10"_s);
        const long double finalGrade = Numbers::ToFloat(rows.text(Column::Final, row));
        if (Numbers::Round(finalGrade) < Regulation::MinimumFinal) {
            rows.setResult(row, Evaluation::lowFinalLine());
            continue;
        }
        const long double midterm = Numbers::ToFloat(rows.text(Column::Midterm, row));
        const std::int64_t share = passThrough(rows, ShownRows::Scratch::Midterm, Regulation::WeightedMidterm(midterm));
        const std::int64_t finalShare = passThrough(rows, ShownRows::Scratch::Final, Regulation::WeightedFinal(finalGrade));
        const std::int64_t term = share + finalShare;
        if (term >= Regulation::PassMark)
            rows.setResult(row, Evaluation::passedLine(term));
        else
            rows.setResult(row, Evaluation::makeUpLine(Regulation::NeededGrade(share, Regulation::PassMark)));
    }
}

} // namespace Evaluations
