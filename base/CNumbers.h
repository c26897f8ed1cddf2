#pragma once

#include <string>
#include <system_error>

// Numbers as text with a decimal point, whatever the C library's locale. On Linux these
// are std::from_chars and std::to_chars; MinGW's C++ library does long double through the
// C library's strtod and printf, which lose the digits of a long double and follow the
// locale (a Turkish one writes a comma), so on Windows the C library's strtold and snprintf
// are given and give text without a decimal point of theirs (see CNumbers.cpp).
namespace CNumbers {

// Reads the whole text (digits, one optional point, an optional exponent) as from_chars
// does: errc() and the value, result_out_of_range for a value too large or too small for
// long double, invalid_argument for anything else.
std::errc read(const std::string &text, long double &value);

// The value as d.ddddddddddddddde±x (15 significant digits), rounded to nearest.
std::string scientific15(long double value);

} // namespace CNumbers
