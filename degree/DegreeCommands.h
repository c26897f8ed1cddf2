#pragma once

#include "degree/Degree.h"
#include "degree/DegreeList.h"
#include "pools/CourseSheet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Notifier;
struct DegreeState;

// Everything the degree window shows, as plain data: its kept settings and the semesters
// of the record's pools in their order, the pool in use in its own place (the last two
// semesters while the record does not hold it yet), the typed letters applied.
struct DegreeBook
{
    DegreeSettings settings;
    QList<Degree::SemesterRecord> semesters;
    QString currentPool;     // the pool in use
    CourseSheet current;     // its lines, with the rows the main window shows
    QStringList unreadPools; // pools of the record that could not be read whole this time
};

// The commands of the degree window. Each that changes the settings writes the degree
// file through the state, whole, and keeps the book unchanged when that fails.
namespace DegreeCommands {

// The name a pool is shown by: its file's name without ".ntk".
QString poolName(const QString &path);
// "2025-2026" for 2025.
QString yearText(int startYear);
// The place of the pool at path among pools (samePool), or -1.
qsizetype indexOfPool(const QList<DegreePool> &pools, const QString &path);
// The settings written through the state, the pool in use among their pools, and taken into
// the book only once they are on the disk; throws as DegreeState::writeDegree, the book
// unchanged.
void save(DegreeState &state, DegreeBook &book, DegreeSettings next);
// Whether a typed semester stands after a semester of the pools (or, for extra courses, in
// it).
bool follows(const TypedSemester &typed, const Degree::SemesterRecord &semester);

// The window opening: the settings from the degree file (the defaults when there is none;
// a file that could not be read is told and the defaults shown, and it is not written
// over), every earlier pool read, and the pool in use as it stands (its rows as the main
// window shows them).
DegreeBook open(DegreeState &state, const CourseSheet &current, Notifier &notifier);
// The semesters again from the pools and the pool in use, after a change of the settings.
void reload(const DegreeState &state, DegreeBook &book);

// Whether two paths name one pool file, however they are written (the program's
// "C:/Belgelerim\Y2.ntk" and the host path a file dialog gives, a link to it).
bool samePool(const QString &a, const QString &b);

// An earlier year's pool file. Its academic year is the one its file name holds ("2023"),
// if any; it stands before the pool in use, or where that year puts it among the pools.
// The pool in use, one already there, or one that cannot be read whole (cut short, a NUL
// inside, another kind of file) is told and not added. A pool taken out before comes back
// with its notes and year. Returns true when it was added.
bool addPool(DegreeState &state, DegreeBook &book, const QString &path,
             Notifier &notifier);
// Whether a semester is one of a pool of the record other than the pool in use: one that
// can be taken out or pointed to again.
bool isEarlierPool(const DegreeBook &book, qsizetype semester);
// What taking out the pool of a semester takes (its semesters and courses) and keeps (the
// typed letters and codes, which come back with the pool).
QString removeQuestion(const DegreeBook &book, qsizetype semester);
// Takes the pool of a semester out after asking removeQuestion; the pool in use cannot be.
// Returns true when it was taken out.
bool removePool(DegreeState &state, DegreeBook &book, qsizetype semester, Notifier &notifier);
// The academic year of a semester's pool, as typed in "Dönem": "2025-2026", "2025"
// (a term's name after it is ignored), or empty for none. The pool moves to its year's
// place among the record's pools. Another text is told. Returns true when taken.
bool setYear(DegreeState &state, DegreeBook &book, qsizetype semester, const QString &text,
             Notifier &notifier);
// The academic year of a semester's pool as setYear takes it ("2025-2026"), or empty.
QString yearOf(const DegreeBook &book, qsizetype semester);
// A semester's pool one place earlier (-1) or later (+1) in the record, unless the years
// of the two pools say otherwise (told). Returns true when it moved.
bool movePool(DegreeState &state, DegreeBook &book, qsizetype semester, int step, Notifier &notifier);
// A semester's pool found again at a new path (moved, renamed), its notes and year kept.
// Checked as addPool. Returns true when taken.
bool relocatePool(DegreeState &state, DegreeBook &book, qsizetype semester, const QString &path,
                  Notifier &notifier);

// A letter typed over the computed one of a course ("muaf", a letter of the profile, or
// empty for the computed one). Another text is told and nothing changes. Returns true when
// the letter was taken.
bool typeLetter(DegreeState &state, DegreeBook &book, qsizetype semester, qsizetype course,
                const QString &letter, Notifier &notifier);

// A code for a course ("MAT101"): attempts with the same code count as one course whatever
// their names; empty takes the code away. A code over 20 characters is told and nothing
// changes. Returns true when it was taken.
bool giveCode(DegreeState &state, DegreeBook &book, qsizetype semester, qsizetype course,
              const QString &code, Notifier &notifier);

// The table as a spreadsheet file at path (a host path the save dialog gave), replaced
// whole by the program's save; throws FileCreateError.
void exportCsv(const DegreeBook &book, const QString &path);

// The goal fields kept as typed (saved when they changed).
void keepGoal(DegreeState &state, DegreeBook &book, const QString &target, const QString &plannedCredits);

} // namespace DegreeCommands
