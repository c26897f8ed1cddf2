#pragma once

#include "degree/DegreeCommands.h"

#include <QList>
#include <QString>

class Notifier;
struct DegreeState;

// The commands of semesters no pool holds, typed in the degree window (TypedSemester in
// degree/DegreeList.h): a summer school, courses transferred from another school, courses
// of a pool's semester beyond the ten a pool holds.
namespace TypedSemesterCommands {

// What the student calls a kind: "Yaz Okulu", "Muafiyet/İntibak", "Dönemin ek dersleri".
QString kindName(TypedSemester::Kind kind);
// Where a typed semester may stand: before every semester (first), or after (for extra
// courses: in) each semester of the pools, in the book's order, with its label.
struct TypedPlace
{
    QString afterPool;
    ::Semester afterHalf = ::Semester::First;
    QString label;
};
QList<TypedPlace> typedPlaces(const DegreeBook &book);
// The index in typedPlaces of a typed semester's place, or -1 when its pool is not in the book.
qsizetype placeOf(const DegreeBook &book, const TypedSemester &typed);
// The typed semester of a line of the table (its index among the settings' typed semesters):
// a typed semester's line or course, a course added to a pool's semester, or a pool's
// semester line with added courses; -1 for none.
qsizetype typedSemesterOf(const DegreeBook &book, qsizetype semester, qsizetype course);
// A new summer school after the chosen semester's pool semester (or the last one), named
// by its year.
TypedSemester newTypedSemester(const DegreeBook &book, qsizetype semester);
// "2024-2025 Yaz Okulu" for a summer school after a semester of 2024-2025, "Muafiyet/İntibak"
// where its place has no year; empty for extra courses.
QString typedSemesterName(const DegreeBook &book, const TypedSemester &typed);
// A typed semester saved, new (index -1) or in place of the one at index. Empty lines of
// its table are dropped; every course needs a name and a credit (a point is taken as the
// comma), a term grade is a whole number from 0 to 100, a letter one of the profile's or
// "muaf" (kept as the profile writes it); extra courses need a pool's semester to join.
// Anything else is told and nothing is saved. Returns true when saved.
bool saveTypedSemester(DegreeState &state, DegreeBook &book, qsizetype index, const TypedSemester &semester,
                       Notifier &notifier);
// The typed semester at index taken out of the record after asking (Enter keeps it).
// Returns true when it was.
bool removeTypedSemester(DegreeState &state, DegreeBook &book, qsizetype index, Notifier &notifier);

} // namespace TypedSemesterCommands
