#pragma once

#include "success/SuccessSheet.h"

#include <QString>

// How the success-grade window reached each number it shows, in Turkish with the decimal
// comma, for the fields' tooltips. Each text is written by the computation step that makes
// the number, from the texts it used then (names and credits come back from the course
// sheet afterwards and may differ from what was counted).
namespace SuccessWorking {

// A row's course average once its fields are settled: the two shares and their sum, or
// why the course is left out. `midtermEmpty` and `finalEmpty` tell that an empty field
// was taken as 0.
QString courseAverage(const SuccessRow &row, bool midtermEmpty, bool finalEmpty);

// "Ağırlıklı değer: kredi × ortalama = 4 × 66 = 264".
QString weightedValue(const SuccessRow &row);

// The totals of a semester: the weighted values and the credits that were added, and the
// division "368 ÷ 6 = 61,3333333333333 → 61".
QString totals(const SuccessSheet &sheet);

// The year-end boxes: both semesters' sums added and divided.
QString yearEnd(const SuccessSheet &sheet);

} // namespace SuccessWorking
