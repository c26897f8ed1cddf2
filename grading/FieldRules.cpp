#include "grading/FieldRules.h"

#include "base/Errors.h"
#include "grading/Numbers.h"
#include "grading/Regulation.h"

using namespace Qt::Literals::StringLiterals;

namespace FieldRules {

namespace {

constexpr std::int64_t CreditCeiling = 40;

// Whether the number in text rounds to more than the ceiling; a typed text that is no
// number (yet) is not over it.
bool over(const QString &text, std::int64_t ceiling, Source source)
{
    try {
        return Numbers::Round(Numbers::ToFloat(text)) > ceiling;
    } catch (const ConversionError &) {
        if (source == Source::Typed)
            return false;
        throw;
    }
}

} // namespace

FieldCorrection gradeRule(const QString &text, Source source)
{
    if (text.isEmpty())
        return {};
    if (over(text, Regulation::GradeCeiling, source))
        return {QString::fromUtf16(GradeTooLarge), QString(), false};
    return {};
}

FieldCorrection creditRule(const QString &text, Source source)
{
    if (text.isEmpty())
        return {QString(), u"0"_s, true};
    if (over(text, CreditCeiling, source))
        return {QString::fromUtf16(CreditTooLarge), u"0"_s, false};
    return {};
}

QString settledText(Column column, const QString &text)
{
    if (column == Column::Name)
        return text;
    QString held = text;
    // Each replacement is a new text for the rule; the rules' replacements settle at once.
    for (;;) {
        const FieldCorrection correction =
            column == Column::Credit ? creditRule(held, Source::Typed) : gradeRule(held, Source::Typed);
        if (!correction.replacement || *correction.replacement == held)
            return held;
        held = *correction.replacement;
    }
}

} // namespace FieldRules
