#pragma once

#include "base/CourseRows.h"
#include "success/SuccessSheet.h"

#include <QString>
#include <QStringList>

class CourseSheet;
class Notifier;

// The commands of the success-grade window over its plain data. Each is what one handler
// of the window runs; the window then mirrors the sheet into its fields (with its own change
// rules held back, since the commands have run them already).
//
// Whenever a command puts a text into a credit or grade field, that field's rule runs as it
// would on typing (FieldRules): its message goes to the notifier and the corrected text
// stays; setting the text a field already holds changes nothing. A text that is no number
// throws ConversionError, and a sheet too short for a load throws ListIndexError: the
// command ends there, keeping what it did before. Nothing here writes to the course sheet
// except `open`, which stores the main window's rows into it first.
namespace SuccessGrade {

// The sheet's semester shown in a mode: semester II for the year-end mode.
Semester semesterOf(SuccessMode mode);

// Opening from the main window: stores the main window's shown semester into the course
// sheet (in memory only), selects that semester's mode (its switch runs when the mode
// changes) and fills the forty row fields from the sheet.
void open(SuccessSheet &sheet, CourseSheet &courseSheet, const CourseFields &shown,
          Semester shownSemester, Notifier &notifier);

// A mode's radio button becoming selected; selecting the selected mode does nothing.
// Semester I or II: totals emptied, "Transkript" disabled, averages and weighted values
// emptied, the semester's rows filled from the sheet, no row red; the year-end boxes stay.
// Year-end: "Transkript" disabled, no row red, totals, year-end boxes, averages and
// weighted values emptied; the rows stay as they are.
void selectMode(SuccessSheet &sheet, const CourseSheet &courseSheet, SuccessMode mode,
                Notifier &notifier);

// "Hesapla" for the selected mode. A semester computation works on the rows as they stand
// (with the student's changes) and hides the year-end boxes. A year-end computation reads
// both semesters from the course sheet, fills the year-end boxes, ends in semester I mode
// and replaces the print text with the year-end transcript. A computation that throws
// leaves the sheet and the print text as they were before it.
void compute(SuccessSheet &sheet, const CourseSheet &courseSheet, QStringList &printText,
             Notifier &notifier);

// Typing into a row field (row 1 to 10): takes the text and runs the field's rule (a text
// that is no number yet waits for "Hesapla", which reports it). Returns
// true when the field's text should then be selected whole (an emptied credit became "0").
bool edit(SuccessSheet &sheet, Column column, int row, const QString &text, Notifier &notifier);

// "Temizle": hides the year-end boxes, disables "Transkript", clears the totals, fills the
// rows again from the sheet (semester II in year-end mode) and empties averages and
// weighted values. The mode and the print text stay.
void clear(SuccessSheet &sheet, const CourseSheet &courseSheet, Notifier &notifier);

// The window closing: year-end boxes hidden, "Transkript" disabled, totals, names, grades,
// averages and weighted values emptied, no row red. Credits, the year-end boxes' texts and
// the mode stay until the next opening.
void close(SuccessSheet &sheet);

} // namespace SuccessGrade
