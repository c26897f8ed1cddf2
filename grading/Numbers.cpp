#include "grading/Numbers.h"

#include "base/CNumbers.h"
#include "base/Errors.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace Numbers {

std::int64_t Round(long double value)
{
    // 2^63 is exact in long double; anything at or beyond it (or NaN) has no 64-bit result.
    constexpr long double limit = 9223372036854775808.0L;
    if (!(value > -limit - 1.0L && value < limit))
        throw InvalidOperationError();
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double rounded = std::nearbyintl(value);
    std::fesetround(mode);
    if (!(rounded >= -limit && rounded < limit))
        throw InvalidOperationError();
    return static_cast<std::int64_t>(rounded);
}

std::optional<WrittenNumber> scan(QStringView text)
{
    WrittenNumber written;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digitsFrom = [&] {
        const qsizetype first = i;
        while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9')
            ++i;
        return text.sliced(first, i - first);
    };
    const auto signAt = [&] { return i < n && (text.at(i) == u'+' || text.at(i) == u'-'); };
    if (signAt())
        written.sign = text.at(i++);
    written.whole = digitsFrom();
    if (i < n && text.at(i) == u',') {
        written.comma = true;
        ++i;
        written.fraction = digitsFrom();
    }
    if (written.whole.isEmpty() && written.fraction.isEmpty())
        return std::nullopt;
    if (i < n && (text.at(i) == u'E' || text.at(i) == u'e')) {
        written.exponent = true;
        ++i;
        if (signAt())
            written.negativeExponent = text.at(i++) == u'-';
        written.exponentDigits = digitsFrom();
        if (written.exponentDigits.isEmpty())
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return written;
}

namespace {

// Reads the parts scan gives, with blanks around; the conversion itself is CNumbers::read,
// which ignores the C library's locale.
bool parseFloat(const QString &text, long double &result)
{
    const std::optional<WrittenNumber> written = scan(QStringView(text).trimmed());
    if (!written)
        return false;
    const bool negative = written->sign == u'-';
    // The same number as CNumbers reads it: decimal point, no plus sign.
    std::string plain = negative ? "-" : "";
    // The power of ten of the first digit that is not zero: it tells a number too small
    // for long double (read as zero) from one too large (refused).
    long long order = 0;
    bool significant = false;
    for (const QChar digit : written->whole) {
        plain += char(digit.unicode());
        if (significant)
            ++order;
        else
            significant = digit != u'0';
    }
    if (written->comma) {
        plain += '.';
        for (const QChar digit : written->fraction) {
            plain += char(digit.unicode());
            if (!significant) {
                --order;
                significant = digit != u'0';
            }
        }
    }
    if (written->exponent) {
        plain += written->negativeExponent ? "e-" : "e";
        long long exponent = 0;
        for (const QChar digit : written->exponentDigits) {
            plain += char(digit.unicode());
            exponent = std::min(exponent * 10 + (digit.unicode() - u'0'), 1'000'000'000LL);
        }
        order += written->negativeExponent ? -exponent : exponent;
    }
    long double value = 0;
    const std::errc error = CNumbers::read(plain, value);
    if (error == std::errc::result_out_of_range && order < 0) {
        result = negative ? -0.0L : 0.0L;
        return true;
    }
    if (error != std::errc() || !std::isfinite(value))
        return false;
    result = value;
    return true;
}

} // namespace

long double ToFloat(const QString &text)
{
    long double value = 0;
    if (!parseFloat(text, value))
        throw ConversionError::notFloat(text);
    return value;
}

std::int64_t ToInteger(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        throw ConversionError::notInteger(text);
    return value;
}

QString FromInteger(std::int64_t value)
{
    return QString::number(qlonglong(value));
}

QString FromFloat(long double value)
{
    if (value == 0)
        return u"0"_s;
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value > 0 ? u"INF"_s : u"-INF"_s;

    // 15 significant digits: d.dddddddddddddde±x, rounded to nearest as printf does, but
    // with the decimal point whatever the C library's locale.
    const std::string text = CNumbers::scientific15(value);
    const QString scientific = QString::fromLatin1(text.data(), qsizetype(text.size()));
    const bool negative = scientific.startsWith(u'-');
    const qsizetype ePos = scientific.indexOf(u'e');
    QString digits = scientific.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    digits.remove(u'.');
    const int exponent = scientific.mid(ePos + 1).toInt(); // value = d.ddd × 10^exponent
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString result;
    // Fixed notation for 10^-5 < |value| < 10^15, scientific outside.
    if (exponent >= 15 || exponent < -5) {
        result = digits.left(1);
        if (digits.size() > 1)
            result += u',' + digits.mid(1);
        result += u'E' + QString::number(exponent);
    } else if (exponent >= 0) {
        if (digits.size() <= exponent + 1)
            result = digits + QString(exponent + 1 - digits.size(), u'0');
        else
            result = digits.left(exponent + 1) + u',' + digits.mid(exponent + 1);
    } else {
        result = u"0,"_s + QString(-exponent - 1, u'0') + digits;
    }
    return negative ? u'-' + result : result;
}

} // namespace Numbers
