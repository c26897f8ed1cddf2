/*
 * The tests follow a grade forwards, from midterm and final through their rounded shares to the
 * term grade, and backwards, from a midterm share to the final needed for a target. Each step
 * works on whole numbers, so the order of rounding decides the results at the edges.
 */
#include "grading/Regulation.h"

#include <gtest/gtest.h>

// The worked table of the regulation: midterm V, its share K, the final needed for 50,
// a final F, its share A, the term grade and whether it passes.
TEST(Regulation, WorkedTable)
{
    // The needed column equals (50 - k) / 0,6 rounded, plus one: for k = 4 that is 76,67, then 77,
    // then 78. A final just under it can therefore still pass, as midterm 48 shows: 52 gives 19 +
    // 31 = 50 although 53 is listed.
    const struct { int v, k, needed, f, a, term; bool passed; } rows[] = {
        {0, 0, 84, 100, 60, 60, true},  {10, 4, 78, 80, 48, 52, true},
        {30, 12, 64, 60, 36, 48, false}, {35, 14, 61, 50, 30, 44, false},
        {40, 16, 58, 55, 33, 49, false}, {45, 18, 54, 50, 30, 48, false},
        {48, 19, 53, 52, 31, 50, true},  {49, 20, 51, 50, 30, 50, true},
        {50, 20, 51, 50, 30, 50, true},  {52, 21, 49, 50, 30, 51, true},
        {60, 24, 44, 50, 30, 54, true},  {100, 40, 18, 50, 30, 70, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.v);
        EXPECT_EQ(WeightedMidterm(r.v), r.k);
        EXPECT_EQ(NeededGrade(r.k, PassMark), r.needed);
        EXPECT_EQ(WeightedFinal(r.f), r.a);
        EXPECT_EQ(TermGrade(r.v, r.f), r.term);
        EXPECT_EQ(TermGrade(r.v, r.f) >= PassMark, r.passed);
    }
}

TEST(Regulation, EdgeValues)
{
    EXPECT_EQ(WeightedMidterm(49), 20);
    EXPECT_EQ(WeightedMidterm(51), 20);
    EXPECT_EQ(WeightedMidterm(48), 19);
    EXPECT_EQ(WeightedFinal(51), 31);
    EXPECT_EQ(WeightedFinal(52), 31);
    EXPECT_EQ(WeightedFinal(100), 60);
    EXPECT_EQ(NeededGrade(40, 100), 101);
    EXPECT_EQ(TermGrade(48, 50), 49);
    // Fractional midterms are rounded, halves to even, before weighting.
    EXPECT_EQ(WeightedMidterm(62.5L), WeightedMidterm(62));
    EXPECT_EQ(WeightedMidterm(63.5L), WeightedMidterm(64));
    // Rounding first matters here: 3,7 becomes 4 and 40 % of it is 1,6, so 2, whereas 40 % of 3,7
    // would be 1,48, so 1.
    EXPECT_EQ(WeightedMidterm(3.7L), 2);
    EXPECT_EQ(NeededGrade(WeightedMidterm(3.7L), PassMark), 81);
}

TEST(Regulation, NeededFinalOverTheWholeMidtermRange)
{
    std::int64_t highest = 0;
    // -1 marks "not found yet", so only the first midterm whose needed final drops below
    // MinimumFinal is kept. Midterm 51 has share 20 and needs 51; midterm 52 has share 21 and
    // needs 49.
    int lowestEnough = -1;
    for (int v = 0; v <= 100; ++v) {
        const auto needed = NeededGrade(WeightedMidterm(v), PassMark);
        highest = std::max(highest, needed);
        if (needed < MinimumFinal && lowestEnough < 0)
            lowestEnough = v;
    }
    EXPECT_EQ(highest, 84);
    EXPECT_EQ(lowestEnough, 52);
}
