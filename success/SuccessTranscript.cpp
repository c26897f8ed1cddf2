/*
 * Builds the lines of a semester transcript from a filled sheet and decides whether the print
 * window may open. The entry point is compose, which checks the sheet, has block stack the course
 * lines between separators, and adds the signature itself. The sheet is only read, so its totals
 * must be computed beforehand.
 */
#include "success/SuccessTranscript.h"

#include "base/Notifier.h"
#include "grading/Numbers.h"

using namespace Qt::Literals::StringLiterals;

namespace SuccessTranscript {

namespace {

constexpr int SeparatorLength = 71;
constexpr int Gap = 20;
// The gap after a three-character credit, for rows 1 to 10.
constexpr int ShortCreditGap[RowCount] = {18, 17, 14, 18, 17, 14, 18, 17, 14, 14};

} // namespace

QString separator()
{
    return QString(SeparatorLength, u'-');
}

QString courseLine(const SuccessRow &row, int number)
{
    // Only a three-character credit such as 2,5 reads the table, so number must then be 1 to 10:
    // in row 3 it gets 14 blanks, where a credit of 4 gets 20.
    const int gap = row.credit.size() == 3 ? ShortCreditGap[number - 1] : Gap;
    return row.credit + QString(gap, u' ') + row.average + QString(Gap, u' ') + row.name;
}

QStringList block(const SuccessSheet &sheet)
{
    QStringList lines;
    lines.append(QString::fromUtf16(Header));
    lines.append(separator());
    for (int number = 1; number <= RowCount; ++number) {
        lines.append(courseLine(sheet.row(number), number));
        lines.append(separator());
    }
    lines.append(u"Toplam Kredi :"_s + sheet.totalCredit);
    lines.append(u"Ağırlıklı Ortalama Toplamı :"_s + sheet.weightedSum);
    lines.append(separator());
    lines.append((sheet.mode == SuccessMode::First ? u"I.Dönem Ortalaması :"_s
                                                   : u"II.Dönem Ortalaması :"_s)
                 + sheet.nearestWhole);
    lines.append(separator());
    lines.append(QString::fromUtf16(ClosingRemark));
    return lines;
}

bool compose(const SuccessSheet &sheet, QStringList &printText, Notifier &notifier)
{
    if (sheet.yearEndShown)
        return true;
    // The empty test comes first so that ToFloat is not given an empty text. A refusal leaves
    // printText as it was.
    if (sheet.nearestWhole.isEmpty() || !(Numbers::ToFloat(sheet.nearestWhole) > 0)) {
        notifier.message(QString::fromUtf16(NeedsResult));
        return false;
    }
    printText = block(sheet);
    printText.append(QString::fromUtf16(Signature));
    return true;
}

} // namespace SuccessTranscript
