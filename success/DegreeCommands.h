#pragma once

#include "pools/CourseSheet.h"
#include "pools/DegreeList.h"
#include "success/Degree.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Notifier;
struct ProgramState;

// Everything the degree window shows, as plain data: its kept settings and the semesters
// of the earlier pools and of the pool in use, oldest first, the typed letters applied.
struct DegreeBook
{
    DegreeSettings settings;
    QList<Degree::SemesterRecord> semesters;
    QString currentPool;     // the pool in use, always the last two semesters
    CourseSheet current;     // its lines, with the rows the main window shows
    QStringList unreadPools; // earlier pools that could not be read this time
};

// One line of the course table: "Dönem", "Ders", "Kredi", "Not", "Harf", "Katsayı", "Kod".
struct DegreeRow
{
    qsizetype semester = 0; // index into the book's semesters
    qsizetype course = -1;  // -1 for the semester's own line (its DNO and honours)
    QStringList cells;
    bool latest = true;     // false for an attempt a later one replaces
};

// The commands of the degree window. Each that changes the settings writes the degree
// file through the state, whole, and keeps the book unchanged when that fails.
namespace DegreeCommands {

// The window opening: the settings from the degree file (the defaults when there is none;
// a file that could not be read is told and the defaults shown, and it is not written
// over), every earlier pool read, and the pool in use as it stands (its rows as the main
// window shows them).
DegreeBook open(ProgramState &state, const CourseSheet &current, Notifier &notifier);
// The semesters again from the pools and the pool in use, after a change of the settings.
void reload(const ProgramState &state, DegreeBook &book);

// An earlier year's pool file, after the ones there. The pool in use, one already there,
// or one that cannot be read is told and not added. Returns true when it was added.
bool addPool(ProgramState &state, DegreeBook &book, const QString &path,
             Notifier &notifier);
// Takes an earlier pool out again; the letters typed over its courses go with it.
void removePool(ProgramState &state, DegreeBook &book, qsizetype index);

// A letter typed over the computed one of a course ("muaf", a letter of the profile, or
// empty for the computed one). Another text is told and nothing changes. Returns true when
// the letter was taken.
bool typeLetter(ProgramState &state, DegreeBook &book, qsizetype semester, qsizetype course,
                const QString &letter, Notifier &notifier);

// A code for a course ("MAT101"): attempts with the same code count as one course whatever
// their names; empty takes the code away. A code over 20 characters is told and nothing
// changes. Returns true when it was taken.
bool giveCode(ProgramState &state, DegreeBook &book, qsizetype semester, qsizetype course,
              const QString &code, Notifier &notifier);

// A new profile: checked first; a profile with a fault is told and nothing is saved.
// Returns true when it was taken.
bool setProfile(ProgramState &state, DegreeBook &book, const GradeProfile &profile, Notifier &notifier);

// The profile as the editor shows it: each band as its letter, bound, coefficient and kind
// texts ("geçer", "koşullu DB", "kalır"), and every other rule as a line of the profile's
// text form (grading/GradeProfileText.h: "harf NA kalır 0,00", "koşul GANO 2,00", ...).
struct ProfileTexts
{
    QString name;
    QList<QStringList> bands;
    QStringList rules;
};
ProfileTexts textsOf(const GradeProfile &profile);
// The editor's texts as a new profile: an empty kind is "geçer"; a text that is no number,
// a rule that cannot be read or a profile with a fault is told and nothing is saved.
// Returns true when it was taken.
bool setProfile(ProgramState &state, DegreeBook &book, const ProfileTexts &texts, Notifier &notifier);

// The table as a spreadsheet file at path (a host path the save dialog gave), replaced
// whole by the program's save; throws FileCreateError.
void exportCsv(const DegreeBook &book, const QString &path);

// The goal fields kept as typed (saved when they changed).
void keepGoal(ProgramState &state, DegreeBook &book, const QString &target, const QString &plannedCredits);

// What the result field of the goal shows for the fields as typed: the average needed,
// out of reach, already reached, or what is wrong with a field.
QString goalText(const DegreeBook &book, const QString &target, const QString &plannedCredits);

// The table: every semester's courses under a line of its own with its DNO.
QList<DegreeRow> tableRows(const DegreeBook &book);
// The GANO ("2,57" or "—"), the 100-point equivalent and the remarks.
QString gano(const DegreeBook &book);
QString hundredPoint(const DegreeBook &book);
QStringList remarks(const DegreeBook &book);

// For the chart: each semester's DNO and the GANO after it, in hundredths (nothing for an
// empty semester or none so far).
struct ChartPoint
{
    QString label;
    std::optional<std::int64_t> semesterAverage;
    std::optional<std::int64_t> cumulative;
};
QList<ChartPoint> chartPoints(const DegreeBook &book);

// The letter transcript of every semester, for the print window.
QStringList transcript(const DegreeBook &book);
// The table as a spreadsheet file: UTF-8 with a byte-order mark, ";" between cells, the
// decimal comma, CR LF after every line.
QByteArray csv(const DegreeBook &book);

} // namespace DegreeCommands
