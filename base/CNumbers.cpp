#include "base/CNumbers.h"

#include <QtGlobal>

#include <charconv>

#ifdef Q_OS_WIN
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#endif

namespace CNumbers {

#ifdef Q_OS_WIN
// MinGW's from_chars and to_chars do long double through the C library's strtold and
// printf, which follow the locale: a Turkish one stops reading at a point and writes a
// comma (and from_chars loses the digits a long double has beyond a double). The C library
// is called here only on text in which the locale has no part: strtold gets the digits
// without a decimal point, the exponent moved to match; of what printf writes, the digits,
// the sign and the exponent are taken and its decimal point, whatever it is, is not.
std::errc read(const std::string &text, long double &value)
{
    std::string radixFree;
    long long exponent = 0;
    size_t i = 0;
    const auto isDigit = [&text](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    if (i < text.size() && text[i] == '-')
        radixFree += text[i++];
    int digits = 0;
    for (; isDigit(i); ++i, ++digits)
        radixFree += text[i];
    if (i < text.size() && text[i] == '.') {
        for (++i; isDigit(i); ++i, ++digits, --exponent)
            radixFree += text[i];
    }
    if (digits == 0)
        return std::errc::invalid_argument;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (!isDigit(i))
            return std::errc::invalid_argument;
        long long written = 0;
        for (; isDigit(i); ++i) // beyond 10^9 every value is out of range or zero alike
            written = std::min(written * 10 + (text[i] - '0'), 1'000'000'000LL);
        exponent += negative ? -written : written;
    }
    if (i != text.size())
        return std::errc::invalid_argument;
    radixFree += 'e' + std::to_string(exponent);

    char *end = nullptr;
    errno = 0;
    const long double result = std::strtold(radixFree.c_str(), &end);
    if (end != radixFree.c_str() + radixFree.size())
        return std::errc::invalid_argument;
    if (errno == ERANGE && (std::isinf(result) || result == 0))
        return std::errc::result_out_of_range;
    value = result;
    return std::errc();
}

std::string scientific15(long double value)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    const std::string printed(buffer, length > 0 ? size_t(length) : 0);
    // -d<decimal point>dddddddddddddde±x, rebuilt with a point.
    const auto isDigit = [&printed](size_t at) { return at < printed.size() && printed[at] >= '0' && printed[at] <= '9'; };
    std::string result;
    size_t i = 0;
    if (i < printed.size() && printed[i] == '-')
        result += printed[i++];
    if (isDigit(i))
        result += printed[i++];
    while (i < printed.size() && !isDigit(i) && printed[i] != 'e')
        ++i; // the locale's decimal point, one byte or more
    result += '.';
    for (; isDigit(i); ++i)
        result += printed[i];
    return result + printed.substr(i);
}
#else
std::errc read(const std::string &text, long double &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end != text.data() + text.size())
        return std::errc::invalid_argument;
    return error;
}

std::string scientific15(long double value)
{
    char buffer[64];
    const auto converted = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::scientific, 14);
    return std::string(buffer, converted.ptr);
}
#endif

} // namespace CNumbers
