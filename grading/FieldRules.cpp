#include "grading/FieldRules.h"

#include "grading/Numbers.h"
#include "grading/Regulation.h"

using namespace Qt::Literals::StringLiterals;

namespace FieldRules {

namespace {

constexpr std::int64_t CreditCeiling = 40;

} // namespace

FieldCorrection gradeRule(const QString &text)
{
    if (text.isEmpty())
        return {};
    if (Numbers::Round(Numbers::ToFloat(text)) > Regulation::GradeCeiling)
        return {QString::fromUtf16(GradeTooLarge), QString(), false};
    return {};
}

FieldCorrection creditRule(const QString &text)
{
    if (text.isEmpty())
        return {QString(), u"0"_s, true};
    if (Numbers::Round(Numbers::ToFloat(text)) > CreditCeiling)
        return {QString::fromUtf16(CreditTooLarge), u"0"_s, false};
    return {};
}

} // namespace FieldRules
