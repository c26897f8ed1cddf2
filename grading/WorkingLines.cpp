/*
 * Writes out the steps of a calculation as text and turns such text into words for a voice. The
 * share line is put together from the two number formatters, and an arrow appears only where
 * rounding changed a value. The spoken form works on any finished text, symbol by symbol, and
 * needs to know nothing about how it was made.
 */
#include "grading/WorkingLines.h"

#include "grading/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace WorkingLines {

QString whole(std::int64_t value)
{
    return Numbers::FromInteger(value);
}

QString shown(long double value)
{
    QString text = Numbers::FromFloat(value);
    const qsizetype comma = text.indexOf(u',');
    // Cuts without rounding: 66,6667 becomes 66,66…. A text with an exponent is left whole, since
    // cutting it would drop the exponent and change the value.
    if (comma >= 0 && !text.contains(u'E') && text.size() - comma - 1 > 2) {
        text.truncate(comma + 3);
        text += u'…';
    }
    return text;
}

QString shareLine(const QString &label, long double grade, std::int64_t weight, std::int64_t share)
{
    const std::int64_t rounded = Numbers::Round(grade);
    QString line = label + u" payı: "_s;
    if (static_cast<long double>(rounded) != grade)
        line += shown(grade) + u" → "_s + whole(rounded) + u"; "_s;
    // Computed in floating point to show the value before rounding. The share itself comes from
    // the caller, so the line ends in the number actually used. A grade of 50 at 40 gives exactly
    // 20 and no arrow.
    const long double exact = static_cast<long double>(rounded) * weight / 100.0L;
    line += whole(rounded) + u" × %"_s + whole(weight) + u" = "_s + shown(exact);
    if (exact != static_cast<long double>(share))
        line += u" → "_s + whole(share);
    return line;
}

QString spoken(const QString &working)
{
    struct Word
    {
        char16_t symbol;
        const char16_t *word;
    };
    static constexpr Word Words[] = {
        {u'×', u"çarpı"},        {u'÷', u"bölü"},  {u'/', u"bölü"},  {u'−', u"eksi"},
        {u'≥', u"büyük veya eşit"}, {u'≤', u"küçük veya eşit"}, {u'>', u"büyük"}, {u'<', u"küçük"},
        {u'=', u"eşittir"},      {u'→', u"ise"},   {u'…', u"küsurat"},
    };
    QString said;
    for (const QChar c : working) {
        const auto word = std::find_if(std::begin(Words), std::end(Words), [c](const Word &w) { return c == w.symbol; });
        // The added spaces keep a word from sticking to its neighbours: "53,33…" becomes "53,33
        // küsurat".
        if (word == std::end(Words))
            said += c;
        else
            said += u' ' + QString::fromUtf16(word->word) + u' ';
    }
    // One space between words, the lines kept.
    QStringList lines = said.split(u'\n');
    // Done line by line because simplified() treats a line break as white space too and would join
    // the whole working into one line.
    for (QString &line : lines)
        line = line.simplified();
    return lines.join(u'\n');
}

} // namespace WorkingLines
