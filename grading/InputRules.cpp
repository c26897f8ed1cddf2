/*
 * Decides from a field's new text alone what the field must do; showing the message and changing
 * the text are left to the caller.
 */
#include "grading/InputRules.h"

#include "grading/Numbers.h"

using namespace Qt::Literals::StringLiterals;

namespace InputRules {

Action creditChanged(const QString &text)
{
    if (text.isEmpty())
        return Action::ResetToZero;
    // The limit applies after rounding, halves to even: 40,5 becomes 40 and stays, 40,6 becomes 41
    // and is refused.
    return Numbers::Round(Numbers::ToFloat(text)) > 40 ? Action::RefuseCredit : Action::Keep;
}

Action gradeChanged(const QString &text)
{
    if (text.isEmpty())
        return Action::Keep;
    return Numbers::Round(Numbers::ToFloat(text)) > 100 ? Action::RefuseGrade : Action::Keep;
}

QString message(Action action)
{
    switch (action) {
    case Action::RefuseCredit: return u"Değer 40 tan büyük olamaz"_s;
    case Action::RefuseGrade: return u"Değer 100 den büyük olamaz"_s;
    case Action::Keep:
    case Action::ResetToZero: break;
    }
    return {};
}

} // namespace InputRules
