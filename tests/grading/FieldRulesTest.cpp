/*
 * These tables pin how the field rules treat a text, comparing the FieldCorrection that comes
 * back: a message, a replacement text and a flag. A number is rounded before it meets its limit,
 * halves going to the even neighbour. A text that is no number throws ConversionError when no
 * source is named, while Source::Typed turns the same text into an empty correction. settledText
 * is checked for the text a column is left with afterwards.
 */
#include "grading/FieldRules.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(FieldRules, GradeRule)
{
    const QString tooLarge = QString::fromUtf16(FieldRules::GradeTooLarge);
    // Empty braces expect a default FieldCorrection, meaning the text stays as it is and nothing
    // is told.
    const struct { QString text; FieldCorrection expected; } cases[] = {
        {u""_s, {}},
        {u"100"_s, {}},
        {u"100,5"_s, {}}, // rounds to 100, halves to even
        {u"0"_s, {}},
        {u"101"_s, {tooLarge, QString(), false}},
        {u"100,6"_s, {tooLarge, QString(), false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FieldRules::gradeRule(c.text), c.expected);
    }
    EXPECT_THROW(FieldRules::gradeRule(u"1a"_s), ConversionError);
}

TEST(FieldRules, CreditRule)
{
    const QString tooLarge = QString::fromUtf16(FieldRules::CreditTooLarge);
    // 40,5 rounds to 40 and passes, while 40,6 rounds to 41 and is refused with "0" as
    // replacement. Rounding serves the comparison only: 0,5 and 2,5 stay as written. Empty text
    // also becomes "0", but without a message and with the flag set.
    const struct { QString text; FieldCorrection expected; } cases[] = {
        {u""_s, {QString(), u"0"_s, true}},
        {u"40"_s, {}},
        {u"40,5"_s, {}},
        {u"0,5"_s, {}},
        {u"2,5"_s, {}},
        {u"40,6"_s, {tooLarge, u"0"_s, false}},
        {u"41"_s, {tooLarge, u"0"_s, false}},
        {u"45"_s, {tooLarge, u"0"_s, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FieldRules::creditRule(c.text), c.expected);
    }
    for (const QString &bad : {u","_s, u"2,,5"_s}) {
        // The catch is needed to compare the message, and ADD_FAILURE keeps a call that does not
        // throw from passing unnoticed.
        try {
            FieldRules::creditRule(bad);
            ADD_FAILURE() << "no error for " << bad.toStdString();
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.text(), u"'%1' is not a valid floating point value"_s.arg(bad));
        }
    }
}

// A text the student is still typing may not be a number yet: its rule neither corrects it
// nor throws (the value's user reports it); a number typed is held to its range as one set.
TEST(FieldRules, TypedTextThatIsNoNumberYetWaits)
{
    using FieldRules::Source;
    const QString gradeTooLarge = QString::fromUtf16(FieldRules::GradeTooLarge);
    const QString creditTooLarge = QString::fromUtf16(FieldRules::CreditTooLarge);
    // "62," already reads as 62, so the grade accepts it while the credit, limited to 40, is
    // refused before a digit follows the comma.
    const struct { QString text; FieldCorrection grade, credit; } cases[] = {
        {u","_s, {}, {}},
        {u"62,"_s, {}, {creditTooLarge, u"0"_s, false}},
        {u"6a"_s, {}, {}},
        {u"-"_s, {}, {}},
        {u"1,,"_s, {}, {}},
        {u"101"_s, {gradeTooLarge, QString(), false}, {creditTooLarge, u"0"_s, false}},
        {u""_s, {}, {QString(), u"0"_s, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FieldRules::gradeRule(c.text, Source::Typed), c.grade);
        EXPECT_EQ(FieldRules::creditRule(c.text, Source::Typed), c.credit);
    }
}

// What a field holds once its rule has run, for telling typing that a refill would drop.
TEST(FieldRules, SettledText)
{
    // The column picks the rule: a refused credit settles to "0", a refused midterm to empty, and
    // a name is left alone even when it reads 101. An accepted number keeps its spelling, so 0100
    // is not shortened to 100.
    const struct { Column column; QString text, settled; } cases[] = {
        {Column::Credit, u""_s, u"0"_s},
        {Column::Credit, u"41"_s, u"0"_s},
        {Column::Credit, u"2,5"_s, u"2,5"_s},
        {Column::Credit, u","_s, u","_s},
        {Column::Midterm, u"101"_s, u""_s},
        {Column::Final, u"0100"_s, u"0100"_s},
        {Column::Final, u"x"_s, u"x"_s},
        {Column::Name, u""_s, u""_s},
        {Column::Name, u"101"_s, u"101"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FieldRules::settledText(c.column, c.text), c.settled);
    }
}
