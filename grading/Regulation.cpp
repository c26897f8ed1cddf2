/*
 * Turns exam grades into weighted whole-number shares and, in reverse, a target into the final it
 * needs, throwing when an overflow check on the integer steps fails.
 */
#include "grading/Regulation.h"

#include "grading/Numbers.h"
#include "base/Errors.h"

namespace Regulation {

namespace {

// Round(Round(grade) × weight / 100), the division in extended precision.
std::int64_t weightedShare(long double grade, std::int64_t weight)
{
    // Rounding before weighting can change the share: 61.4 at 40 goes 61, 24.4, 24, while the
    // unrounded grade would give 24.56 and so 25.
    const std::int64_t whole = Numbers::Round(grade);
    std::int64_t product = 0;
    if (__builtin_mul_overflow(whole, weight, &product))
        throw InvalidOperationError();
    return Numbers::Round(static_cast<long double>(product) / 100.0L);
}

} // namespace

std::int64_t WeightedMidterm(long double midterm)
{
    return weightedShare(midterm, MidtermWeight);
}

std::int64_t WeightedFinal(long double finalGrade)
{
    return weightedShare(finalGrade, FinalWeight);
}

std::int64_t TermGrade(long double midterm, long double finalGrade)
{
    return WeightedMidterm(midterm) + WeightedFinal(finalGrade);
}

std::int64_t NeededGrade(std::int64_t midtermShare, std::int64_t target)
{
    std::int64_t gap = 0;
    std::int64_t difference = 0;
    // The product is computed only if the subtraction fitted, so a wrapped gap is not multiplied.
    // Target 70 with share 25: 4500 / 60 = 75, plus 1 is 76.
    if (__builtin_sub_overflow(target, midtermShare, &gap) || __builtin_mul_overflow(gap, 100, &difference))
        throw InvalidOperationError();
    return Numbers::Round(static_cast<long double>(difference) / 60.0L) + 1;
}

} // namespace Regulation
