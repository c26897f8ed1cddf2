#pragma once

#include <cstdint>

// The exam regulation: the midterm counts 40 %, the final 60 %, each share is rounded to a
// whole number before they are added, a course passes with 50, a final below 50 does not
// count. Pure functions of numbers; reading fields and writing results is the callers' part.
namespace Regulation {

constexpr std::int64_t MidtermWeight = 40; // per 100
constexpr std::int64_t FinalWeight = 60;   // per 100
constexpr std::int64_t PassMark = 50;
constexpr std::int64_t MinimumFinal = 50;
constexpr std::int64_t GradeCeiling = 100;

// K = Round(Round(V) × 40 / 100)
std::int64_t WeightedMidterm(long double midterm);

// A = Round(Round(F) × 60 / 100)
std::int64_t WeightedFinal(long double finalGrade);

// WeightedMidterm(V) + WeightedFinal(F)
std::int64_t TermGrade(long double midterm, long double finalGrade);

// Round((T − K) × 100 / 60) + 1: the grade still needed in the final (or make-up) to reach
// the target T. The 1 is always added, also when the division comes out whole.
std::int64_t NeededGrade(std::int64_t midtermShare, std::int64_t target);

} // namespace Regulation

// The established names, for callers that use them unqualified.
using Regulation::MinimumFinal;
using Regulation::NeededGrade;
using Regulation::PassMark;
using Regulation::TermGrade;
using Regulation::WeightedFinal;
using Regulation::WeightedMidterm;
