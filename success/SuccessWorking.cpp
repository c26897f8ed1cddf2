/*
 * Puts a finished computation into words, stage by stage: a course's average, its weighted value,
 * a semester's totals and the year-end figures. The functions change nothing in the sheet. The
 * average is worked out again from the grades through Regulation, while the later stages quote
 * result texts already in the row or sheet, so those must be filled in first. The totals and the
 * year-end text share divisionLine for their last line.
 */
#include "success/SuccessWorking.h"

#include "grading/Numbers.h"
#include "grading/Regulation.h"
#include "grading/WorkingLines.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;
using WorkingLines::shareLine;
using WorkingLines::shown;
using WorkingLines::whole;

namespace SuccessWorking {

namespace {

const QString LeftOut = u"Ortalama 0: kredisi 0 sayılır, ders başarı notuna katılmaz"_s;

// "Toplam kredi: 4 + 2 = 6", or "Toplam kredi: 4" with one addend.
QString sumLine(const QString &label, const QStringList &addends, const QString &sum)
{
    // With one addend or none, an equation such as 4 = 4 would tell nothing, so the sum stands
    // alone.
    if (addends.size() < 2)
        return label + u": "_s + sum;
    return label + u": "_s + addends.join(u" + "_s) + u" = "_s + sum;
}

// "368 ÷ 6 = 61,3333333333333 → 61"; with nothing to divide, why the result is 0.
QString divisionLine(const QString &label, const QString &weightedSum, const QString &totalCredit,
                     const QString &result, const QString &nearestWhole)
{
    // Both must be above 0 before a quotient is quoted; otherwise result and nearestWhole are
    // ignored and the line ends in 0.
    if (!(Numbers::ToFloat(weightedSum) > 0 && Numbers::ToFloat(totalCredit) > 0))
        return label + u": bölünecek ağırlıklı toplam ya da kredi yok → 0"_s;
    QString line = label + u": "_s + weightedSum + u" ÷ "_s + totalCredit + u" = "_s + result;
    // The texts are compared, so a result of 66 with a nearest whole of 66 gets no arrow.
    if (result != nearestWhole)
        line += u" → "_s + nearestWhole;
    return line;
}

} // namespace

QString courseAverage(const SuccessRow &row, bool midtermEmpty, bool finalEmpty)
{
    if (row.name.isEmpty())
        return u"Ders adı yok: ortalama 0"_s;
    QStringList lines;
    if (midtermEmpty)
        lines.append(u"Vize girilmemiş: 0 sayılır"_s);
    if (finalEmpty)
        lines.append(u"Final girilmemiş: 0 sayılır"_s);
    const long double finalGrade = Numbers::ToFloat(row.finalGrade);
    // The limit is tested on the rounded final: with a limit of 50, 49,6 counts as 50 and goes on,
    // while 49,4 becomes 49 and ends the text before the midterm is read.
    const std::int64_t roundedFinal = Numbers::Round(finalGrade);
    if (roundedFinal < Regulation::MinimumFinal) {
        if (static_cast<long double>(roundedFinal) != finalGrade)
            lines.append(u"Final: "_s + shown(finalGrade) + u" → "_s + whole(roundedFinal));
        lines.append(u"Final "_s + whole(roundedFinal) + u" < "_s + whole(Regulation::MinimumFinal)
                     + u": 50 nin altındaki final sayılmaz"_s);
        lines.append(LeftOut);
        return lines.join(u'\n');
    }
    const long double midterm = Numbers::ToFloat(row.midterm);
    // The final's share is taken from the unrounded grade. Each share is a whole number before the
    // addition: midterm 60 and final 70 give 24 + 42 = 66.
    const std::int64_t midtermShare = Regulation::WeightedMidterm(midterm);
    const std::int64_t finalShare = Regulation::WeightedFinal(finalGrade);
    const std::int64_t term = midtermShare + finalShare;
    lines.append(shareLine(u"Vize"_s, midterm, Regulation::MidtermWeight, midtermShare));
    lines.append(shareLine(u"Final"_s, finalGrade, Regulation::FinalWeight, finalShare));
    QString sum = u"Ortalama: "_s + whole(midtermShare) + u" + "_s + whole(finalShare) + u" = "_s
        + whole(term);
    if (term >= Regulation::PassMark) {
        lines.append(sum + u" ≥ "_s + whole(Regulation::PassMark) + u": geçti"_s);
    } else {
        lines.append(sum + u" < "_s + whole(Regulation::PassMark) + u": kaldı"_s);
        lines.append(LeftOut);
    }
    return lines.join(u'\n');
}

QString weightedValue(const SuccessRow &row)
{
    return u"Ağırlıklı değer: kredi × ortalama = "_s + row.credit + u" × "_s + row.average
        + u" = "_s + row.weighted;
}

QString totals(const SuccessSheet &sheet)
{
    QStringList weighted;
    QStringList credits;
    for (const SuccessRow &row : sheet.rows) {
        // Zero values add nothing to a sum, so each list drops its own: weighted values 264, 104
        // and 0 leave "264 + 104".
        if (Numbers::ToFloat(row.weighted) != 0)
            weighted.append(row.weighted);
        if (Numbers::ToFloat(row.credit) != 0)
            credits.append(row.credit);
    }
    return sumLine(u"Ağırlıklı ortalama toplamı"_s, weighted, sheet.weightedSum) + u'\n'
        + sumLine(u"Toplam kredi"_s, credits, sheet.totalCredit) + u'\n'
        + divisionLine(u"Sonuç"_s, sheet.weightedSum, sheet.totalCredit, sheet.result,
                       sheet.nearestWhole);
}

QString yearEnd(const SuccessSheet &sheet)
{
    // The sheet has no field for the combined sums, so they are added here and turned back into
    // text for divisionLine: 368 + 264 over 6 + 4 reads 632 ÷ 10 = 63,2 → 63.
    const QString weighted = Numbers::FromFloat(Numbers::ToFloat(sheet.firstWeightedSum)
                                                + Numbers::ToFloat(sheet.secondWeightedSum));
    const QString credits = Numbers::FromFloat(Numbers::ToFloat(sheet.firstTotalCredit)
                                               + Numbers::ToFloat(sheet.secondTotalCredit));
    return u"Ağırlıklı ortalama toplamı: "_s + sheet.firstWeightedSum + u" (I. dönem) + "_s
        + sheet.secondWeightedSum + u" (II. dönem) = "_s + weighted + u'\n'
        + u"Toplam kredi: "_s + sheet.firstTotalCredit + u" (I. dönem) + "_s
        + sheet.secondTotalCredit + u" (II. dönem) = "_s + credits + u'\n'
        + divisionLine(u"Yıl sonu ortalaması"_s, weighted, credits, sheet.yearEndResult,
                       sheet.yearEndNearestWhole);
}

} // namespace SuccessWorking
