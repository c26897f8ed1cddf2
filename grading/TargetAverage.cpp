/*
 * Works out the needed final on a set of field texts, changing them in place and returning what is
 * to be told. Each result is written as soon as it is known, so an error thrown midway leaves the
 * earlier ones standing and ends up as text in the outcome.
 */
#include "grading/TargetAverage.h"

#include "base/Errors.h"
#include "grading/Numbers.h"
#include "grading/Regulation.h"

using namespace Qt::Literals::StringLiterals;

namespace TargetAverage {

Outcome calculate(TargetAverageFields &fields)
{
    Outcome outcome;
    try {
        // The rounded target is compared, so 49,6 counts as 50 and stays as typed.
        if (Numbers::Round(Numbers::ToFloat(fields.target)) < Regulation::PassMark) {
            outcome.messages.append(QString::fromUtf16(TargetTooLow));
            outcome.messagesBeforeFields = outcome.messages.size();
            fields.target = Numbers::FromInteger(Regulation::PassMark);
        }
        const std::int64_t share = Regulation::WeightedMidterm(Numbers::ToFloat(fields.midterm));
        fields.midtermShare = Numbers::FromInteger(share);

        // Read again because the text may just have been raised to 50. Midterm 20 and target 70:
        // share 8, 6200 / 60 rounds to 103, needed 104, shown as 100 with the message.
        const std::int64_t target = Numbers::Round(Numbers::ToFloat(fields.target));
        const std::int64_t needed = Regulation::NeededGrade(share, target);

        fields.computed = Numbers::FromInteger(needed);
        if (needed < Regulation::MinimumFinal) {
            fields.neededFinal = Numbers::FromInteger(Regulation::MinimumFinal);
        } else if (needed > Regulation::GradeCeiling) {
            fields.neededFinal = Numbers::FromInteger(Regulation::GradeCeiling);
            outcome.messages.append(QString::fromUtf16(FinalCapped));
        } else {
            fields.neededFinal = Numbers::FromInteger(needed);
        }
    } catch (const NotakarError &error) {
        outcome.error = error.text();
        outcome.errorAdvice = error.advice();
    }
    return outcome;
}

void clear(TargetAverageFields &fields)
{
    fields.target.clear();
    fields.midterm.clear();
    fields.computed.clear();
    fields.neededFinal.clear();
}

} // namespace TargetAverage
