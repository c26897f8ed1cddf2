#pragma once

#include <QString>
#include <cstdint>

// The pieces the workings of results are written with, so that every window explains its
// numbers in the same words: decimal comma, "×" and "÷", "→" for a rounding.
namespace WorkingLines {

// A whole number plainly.
QString whole(std::int64_t value);

// A value of a working: whole numbers plainly, others with the decimal comma and at most two
// decimals, an ellipsis standing for the digits left out ("53,33…").
QString shown(long double value);

// "Vize payı: 62,5 → 62; 62 × %40 = 24,8 → 25": the grade rounded, weighted, and rounded
// again to the share that counts.
QString shareLine(const QString &label, long double grade, std::int64_t weight, std::int64_t share);

// A working as a voice should read it: the symbols in words ("×" "çarpı", "≥" "büyük veya
// eşit", "<" "küçük", "→" "ise", ...), the numbers and the rest as they are. A Turkish voice
// reads "×" and "≥" as nothing, drops "<" and reads "→" as "sağ ok"; the screen keeps
// the symbols.
QString spoken(const QString &working);

} // namespace WorkingLines
