#pragma once

#include <QString>

class ShownRows;

// The two evaluations of the main window's rows. Each empties the result lines, then
// writes one line per row that takes part, in row order; a text that is not a number
// throws ConversionError and ends the evaluation there. Course names are never changed.
// Beside each line goes its working (ShownRows::setResultWorking): the shares with their
// rounding, their sum, the pass mark of 50 and the needed grade with its added 1, numbers
// with the decimal comma.
namespace Evaluations {

// "Vize Değerlendir": rows with a name and a midterm get the final they still need. Returns
// how many rows took part; with none, the window says NoMidtermRows.
int evaluateMidterms(ShownRows &rows);

// "Vize-Final Değerlendir": rows with a name and a final get passed / make-up lines; a
// missing midterm counts as 10 and is written into the row. Returns how many rows took
// part; with none, the window says NoFinalRows.
int evaluateMidtermFinals(ShownRows &rows);

inline const QString NoMidtermRows =
    QStringLiteral("Değerlendirilecek ders yok: vize notu yazılmış bir ders bulunamadı.");
inline const QString NoFinalRows =
    QStringLiteral("Değerlendirilecek ders yok: final notu yazılmış bir ders bulunamadı.");

} // namespace Evaluations
