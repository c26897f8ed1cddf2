#include "grading/FieldRules.h"
#include "base/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(FieldRules, GradeRule)
{
    const QString tooLarge = QString::fromUtf16(FieldRules::GradeTooLarge);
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
        try {
            FieldRules::creditRule(bad);
            ADD_FAILURE() << "no error for " << bad.toStdString();
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.text(), u"'%1' is not a valid floating point value"_s.arg(bad));
        }
    }
}
