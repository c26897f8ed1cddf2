#pragma once

#include <QString>
#include <cstdint>

// The result lines that the two evaluations write beside each course row.
namespace Evaluation {

// Midterm evaluation: the final still needed for the pass mark. A need below the lowest
// final that counts is met by that final: "Finalden 50 almanız yeterli".
QString neededFinalLine(std::int64_t needed);

// Midterm-final evaluation.
QString lowFinalLine();                         // a final below 50 does not count
QString passedLine(std::int64_t termGrade);     // passed, with the term grade
QString makeUpLine(std::int64_t neededMakeUp);  // failed, with the make-up grade needed

} // namespace Evaluation
