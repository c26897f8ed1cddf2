#pragma once

#include "degree/DegreeCommands.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One line of the course table: "Dönem", "Ders", "Kredi", "Not", "Harf", "Katsayı", "Kod".
struct DegreeRow
{
    qsizetype semester = 0; // index into the book's semesters
    qsizetype course = -1;  // -1 for the semester's own line (its DNO and honours)
    QStringList cells;
    bool latest = true;     // false for an attempt a later one replaces
};

// What the degree window, its chart, the print window and a spreadsheet show of the book:
// plain data and texts, computed from the book alone and changing nothing.
namespace DegreeReport {

// For the chart: each semester's DNO and the GANO after it, in hundredths (nothing for an
// empty semester or none so far).
struct ChartPoint
{
    QString label;
    std::optional<std::int64_t> semesterAverage;
    std::optional<std::int64_t> cumulative;
};
QList<ChartPoint> chartPoints(const DegreeBook &book);

// What the result field of the goal shows for the fields as typed: the average needed,
// out of reach, already reached, or what is wrong with a field. A point is taken as the
// decimal comma, as in every number field of the program.
QString goalText(const DegreeBook &book, const QString &target, const QString &plannedCredits);
// How the goal's result comes about, for the remarks: the points so far, the rounding rule
// and what the planned credits need; empty while the fields give no result.
QString goalWorking(const DegreeBook &book, const QString &target, const QString &plannedCredits);

// The table: every semester's courses under a line of its own with its DNO.
QList<DegreeRow> tableRows(const DegreeBook &book);
// The GANO ("2,57" or "—"), the 100-point equivalent and the remarks (honours, conditional
// passes, letters not in the profile, courses left out of the averages and why, pools
// without a year or not read).
QString gano(const DegreeBook &book);
QString hundredPoint(const DegreeBook &book);
QStringList remarks(const DegreeBook &book);


// The letter transcript of every semester, for the print window: each semester's courses,
// its DNO and credits, the GANO and the credits in it, the remarks, this version. headings,
// when given, receives the index of each semester's heading line, which the print window
// keeps on the page of the course after it.
QStringList transcript(const DegreeBook &book, QList<qsizetype> *headings = nullptr);
// The table as a spreadsheet file: UTF-8 with a byte-order mark, ";" between cells, the
// decimal comma, CR LF after every line. Each course line says whether it counts in the
// GANO ("Sayılır": "Evet" or "Hayır"); each semester's totals (its credits and DNO, the
// credits and GANO so far) follow its courses on a line of their own, in columns of their
// own, and the whole degree's close the file.
QByteArray csv(const DegreeBook &book);

} // namespace DegreeReport
