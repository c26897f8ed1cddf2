#include "grading/Numbers.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(Numbers, RoundGoesHalfwayToTheEvenNeighbour)
{
    const struct { long double value; std::int64_t rounded; } cases[] = {
        {40.5L, 40}, {41.5L, 42}, {62.5L, 62}, {63.5L, 64}, {49.5L, 50}, {48.5L, 48},
        {0.5L, 0}, {1.5L, 2}, {-2.5L, -2}, {3.7L, 4}, {3.2L, 3}, {100.4999L, 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::Round(c.value), c.rounded) << double(c.value);
}

TEST(Numbers, RoundOutsideTheIntegerRangeIsAnError)
{
    EXPECT_THROW(Numbers::Round(1e30L), InvalidOperationError);
    EXPECT_THROW(Numbers::Round(-1e30L), InvalidOperationError);
}

TEST(Numbers, ReadsTheDecimalComma)
{
    const struct { const char16_t *text; long double value; } cases[] = {
        {u"2,5", 2.5L}, {u"40", 40.0L}, {u"0100", 100.0L}, {u" 3,7 ", 3.7L},
        {u"-1", -1.0L}, {u",5", 0.5L}, {u"5,", 5.0L}, {u"1E3", 1000.0L}, {u"1,5e-1", 0.15L},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::ToFloat(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Numbers, TextThatIsNoNumberGivesTheConversionMessage)
{
    for (const QString &text : {u","_s, u"1,2,3"_s, u"2.5"_s, u""_s, u"abc"_s, u"1E"_s, u"--1"_s}) {
        try {
            Numbers::ToFloat(text);
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.text(), u"'%1' is not a valid floating point value"_s.arg(text));
        }
    }
    try {
        Numbers::ToInteger(u"2,5"_s);
        ADD_FAILURE() << "accepted 2,5 as an integer";
    } catch (const ConversionError &error) {
        EXPECT_EQ(error.text(), u"'2,5' is not a valid integer value"_s);
    }
    EXPECT_EQ(Numbers::ToInteger(u"21"_s), 21);
}

TEST(Numbers, GeneralFormat)
{
    const struct { long double value; const char16_t *text; } cases[] = {
        {368.0L / 6.0L, u"61,3333333333333"},
        {360.0L / 5.5L, u"65,4545454545455"},
        {137.5L, u"137,5"},
        {264.0L, u"264"},
        {0.0L, u"0"},
        {-2.25L, u"-2,25"},
        {0.0001L, u"0,0001"},
        {100.0L / 3.0L, u"33,3333333333333"},
        {1e20L, u"1E20"},
        {2.0L / 3.0L, u"0,666666666666667"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::FromFloat(c.value), QString::fromUtf16(c.text)) << double(c.value);
    EXPECT_EQ(Numbers::FromInteger(-84), u"-84"_s);
}
