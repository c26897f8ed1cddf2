#include "grading/WorkingLines.h"

#include "grading/Numbers.h"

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
    const long double exact = static_cast<long double>(rounded) * weight / 100.0L;
    line += whole(rounded) + u" × %"_s + whole(weight) + u" = "_s + shown(exact);
    if (exact != static_cast<long double>(share))
        line += u" → "_s + whole(share);
    return line;
}

} // namespace WorkingLines
