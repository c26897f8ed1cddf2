// The credit and grade rules: what a field does with each text it may be given.

#include "grading/InputRules.h"

#include "base/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using InputRules::Action;

// Running both rules over one text shows where they part: empty text resets a credit but leaves a
// grade empty, and 41 is too large only for a credit.
TEST(InputRules, CreditsAndGrades)
{
    // 100,5 rounds to 100 and passes as a grade, but 100,51 is past the half and rounds to 101.
    // The exponent form 1E3 counts as 1000, and -3 is kept by both rules.
    const struct { const char16_t *text; Action credit, grade; } cases[] = {
        {u"", Action::ResetToZero, Action::Keep},
        {u"0", Action::Keep, Action::Keep},
        {u"40", Action::Keep, Action::Keep},
        {u"40,5", Action::Keep, Action::Keep},       // rounds to 40, the even neighbour
        {u"40,6", Action::RefuseCredit, Action::Keep},
        {u"41", Action::RefuseCredit, Action::Keep},
        {u"-3", Action::Keep, Action::Keep},
        {u"100", Action::RefuseCredit, Action::Keep},
        {u"100,5", Action::RefuseCredit, Action::Keep}, // 100
        {u"100,51", Action::RefuseCredit, Action::RefuseGrade},
        {u"101", Action::RefuseCredit, Action::RefuseGrade},
        {u"1E3", Action::RefuseCredit, Action::RefuseGrade},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(InputRules::creditChanged(text), c.credit);
        EXPECT_EQ(InputRules::gradeChanged(text), c.grade);
    }
}

TEST(InputRules, TextThatIsNoNumberThrows)
{
    // 40.5 belongs here because the decimal sign is the comma, whatever the size of the number.
    // Empty text is absent since it yields an action instead of throwing.
    for (const QString &text : {u"abc"_s, u"4x"_s, u"40.5"_s, u","_s}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(InputRules::creditChanged(text), ConversionError);
        EXPECT_THROW(InputRules::gradeChanged(text), ConversionError);
    }
}

TEST(InputRules, Messages)
{
    EXPECT_EQ(InputRules::message(Action::RefuseCredit), u"Değer 40 tan büyük olamaz"_s);
    EXPECT_EQ(InputRules::message(Action::RefuseGrade), u"Değer 100 den büyük olamaz"_s);
    // Keep and ResetToZero have nothing to tell the user, so their message is empty.
    EXPECT_EQ(InputRules::message(Action::Keep), QString());
    EXPECT_EQ(InputRules::message(Action::ResetToZero), QString());
}
