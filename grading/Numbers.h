#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Numbers as the program reads and writes them: decimal comma, no thousands separator.
namespace Numbers {

// Nearest integer, a value exactly halfway going to the even neighbour (62,5 gives 62,
// 63,5 gives 64). Throws InvalidOperationError outside the 64-bit range.
std::int64_t Round(long double value);

// A number as it is written, cut into its parts: an optional sign, digits with at most one
// decimal comma (at least one digit in all), and an optional exponent, "E" or "e" with an
// optional sign and digits. The one rule of what a number's text is: ToFloat reads what it
// gives, and Hundredths::parse (grading/GradeProfile.h) the part of it that is two decimals.
struct WrittenNumber
{
    QChar sign;               // u'+', u'-', or null when none is written
    QStringView whole;        // the digits before the comma, maybe none
    bool comma = false;
    QStringView fraction;     // the digits after it, maybe none
    bool exponent = false;    // an "E" is written
    bool negativeExponent = false;
    QStringView exponentDigits;
};

// The whole text as a number's parts (no blanks around), or nothing where it is none.
std::optional<WrittenNumber> scan(QStringView text);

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
