/*
 * Words the whole-number grades it is given as Turkish result lines; the one choice made here is
 * between two wordings for a needed final.
 */
#include "grading/Evaluation.h"

#include "grading/Numbers.h"
#include "grading/Regulation.h"

using namespace Qt::Literals::StringLiterals;

namespace Evaluation {

QString neededFinalLine(std::int64_t needed)
{
    // A need of exactly the minimum takes the second wording, with the number written out.
    if (needed < Regulation::MinimumFinal)
        return u"Finalden 50 almanız yeterli"_s;
    return u"Finalden "_s + Numbers::FromInteger(needed) + u" almanız gerekli"_s;
}

QString lowFinalLine()
{
    return u"Finalden not olarak 50 nin altında işlem yapılamaz!"_s;
}

QString passedLine(std::int64_t termGrade)
{
    return u"Dönem Sonunda Başarılısınız! Notunuz:"_s + Numbers::FromInteger(termGrade);
}

QString makeUpLine(std::int64_t neededMakeUp)
{
    return u"Bütünlemeden "_s + Numbers::FromInteger(neededMakeUp) + u" almanız gerekli!"_s;
}

} // namespace Evaluation
