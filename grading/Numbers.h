#pragma once

#include <QString>
#include <cstdint>

// Numbers as the program reads and writes them: decimal comma, no thousands separator.
namespace Numbers {

// Nearest integer, a value exactly halfway going to the even neighbour (62,5 gives 62,
// 63,5 gives 64). Throws InvalidOperationError outside the 64-bit range.
std::int64_t Round(long double value);

// Reads a number with the decimal comma ("2,5", " 40 ", "1E3"); throws ConversionError
// "'%s' is not a valid floating point value".
long double ToFloat(const QString &text);

// Reads a whole number; throws ConversionError "'%s' is not a valid integer value".
std::int64_t ToInteger(const QString &text);

// A whole number in plain decimal.
QString FromInteger(std::int64_t value);

// The general format: the shortest text with at most 15 significant digits, decimal
// comma, no thousands separator, no trailing zeros (368 / 6 gives "61,3333333333333").
QString FromFloat(long double value);

} // namespace Numbers
