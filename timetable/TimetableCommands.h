#pragma once

#include <QString>

class Notifier;
class TimetableCells;
struct TimetableState;

// What the timetable window does with its file: opening fills the cells from it, "Kaydet"
// writes the cells into it.
namespace TimetableCommands {

inline constexpr int MaxTypedLength = 10;

// The line of the timetable file that cell 1 to 48 stands for: cell k of the weekdays is
// line k + 7, clock-time cell 41 + p is line p.
int lineOfCell(int cell);

// Opening: without a timetable file the cells stay as they stand and nothing is written
// (the file is made by the first save). With one, the state's list is replaced by the file and
// every cell is filled from its line, the weekdays first. Throws FileOpenError, and
// ListIndexError at the first line a short file lacks; the cells filled before it keep
// their new texts. True when the window may be shown.
bool open(TimetableState &state, TimetableCells &cells);

// "Kaydet": lines 0 to 47 take the cells' texts, the list is written whole through the state
// and the success message shown. Throws FileCreateError before the message, and
// FileNotReadError for a file that could not be read; the old file stays whole.
void save(TimetableState &state, const TimetableCells &cells, Notifier &notifier);

// What a cell keeps of the student's edit that turned `before` into `after`: control
// characters and characters the file cannot hold are dropped; an edit that would leave
// more than ten characters keeps only as much of what was typed as fits (a cell already
// longer, filled from the file, may only get shorter).
QString typedText(const QString &before, const QString &after);

// The text a cell shows for a line of the file: the line without control characters.
QString shownText(const QString &line);

} // namespace TimetableCommands
