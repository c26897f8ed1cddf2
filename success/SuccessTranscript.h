#pragma once

#include "success/SuccessSheet.h"

#include <QString>
#include <QStringList>

class Notifier;

// The transcript of the success-grade window: plain lines for the print window's text.
namespace SuccessTranscript {

// "Kredi", 10 blanks, "Ortalama", 10 blanks, "Dersin Adı": 43 characters.
inline constexpr char16_t Header[] = u"Kredi          Ortalama          Dersin Adı";
inline constexpr char16_t ClosingRemark[] =
    u"** Dönem ortalamalarında başarılı derslerin ortalamaları alınmıştır!";
inline constexpr char16_t Signature[] = u"Notakar v2.0";
inline constexpr char16_t NeedsResult[] =
    u"Transkript alabilmek için \"Sonuç\"un sıfırdan büyük olaması gereklidir!";

// 71 hyphens.
QString separator();

// Credit, a gap, average, 20 blanks, name. The gap is 20 blanks, except after a credit
// text of exactly three characters (such as 2,5), where it depends on the row (1 to 10).
QString courseLine(const SuccessRow &row, int number);

// One semester's block from the sheet's texts as they are now: header, separator, the ten
// course lines each followed by a separator, total credit, weighted sum, separator, the
// result line with the nearest whole value ("I.Dönem Ortalaması :" in semester I mode,
// else "II.Dönem Ortalaması :"), separator, closing remark.
QStringList block(const SuccessSheet &sheet);

// "Transkript". After a year-end computation the print text already holds its transcript
// and is left alone. Otherwise a nearest whole value that is empty or not above 0 gets the
// message NeedsResult; else the print text becomes the block and the signature.
// Returns true when the print window is to be shown. Throws ConversionError.
bool compose(const SuccessSheet &sheet, QStringList &printText, Notifier &notifier);

} // namespace SuccessTranscript
