#pragma once

#include "base/CourseRows.h"
#include "degree/GradeProfile.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class CourseSheet;

// The whole degree under a letter regulation: each course's letter, the average of each
// semester (DNO) and the cumulative one over every semester (GANO), what a target needs,
// the conditional passes and the honours. Pure computations over plain data, all in whole
// hundredths (and ten-thousandths for quality points) so that no binary rounding creeps in.
namespace Degree {

inline const QString Exempt = QStringLiteral("muaf"); // counts in no average
inline const QString NoAverage = QStringLiteral("—");

struct Course
{
    QString name;
    QString credit;     // the credit text as the pool holds it
    QString midterm;
    QString finalGrade;
    QString typedLetter; // empty: the letter is computed from the grades
    QString code;        // the same code makes attempts under other names one course
    int row = 0;         // the course's row in its semester of the pool (1 to RowCount)
    QString termGrade = {}; // a term grade typed in the degree window; empty: from the grades
    // A course typed in the degree window: its semester among the record's typed ones and
    // its place in it; -1 for a pool's row.
    qsizetype typedSemester = -1;
    qsizetype typedCourse = -1;

    bool operator==(const Course &) const = default;
};

struct SemesterRecord
{
    QString label;    // "2025-2026 Güz (Birinci Yıl)", or "Birinci Yıl I.Dönem" without a year
    QString poolPath; // which pool it comes from, and which of its semesters
    ::Semester half = ::Semester::First;
    QList<Course> courses;
    qsizetype pool = -1; // the pool's place in the record; -1 for a pool in use not in it
    qsizetype typed = -1; // a semester no pool holds: its place among the typed ones
    // The semester's number for a conditional rule's range (1 the first); 0: its place in
    // the list. A summer school counts as the semester it follows.
    int number = 0;
    bool earnsHonours = true; // a summer school or transferred courses earn none
};

// The semesters of one pool: its named rows, in row order.
SemesterRecord semesterOf(const CourseSheet &pool, ::Semester half, const QString &poolPath,
                    const QString &label);

// A credit text in hundredths: "2,5" is 250, an empty text 0; nothing for a text that is no
// number (a point is none: the pool's own fields write the comma), is negative or is over 1000.
std::optional<std::int64_t> creditOf(const QString &text);
// Why a course counts in no average although it has rows filled: a credit or a grade that
// is no number of its range; empty when nothing is wrong. A course with a letter typed over
// its grades is only left out for its credit.
QString leftOutReason(const Course &course);

// The term grade of the regulation (rounded 40 % and 60 % shares); nothing while the final
// is not given or a grade is no number. An empty midterm counts as 0. A typed term grade
// is taken as it is (a whole number from 0 to 100).
std::optional<std::int64_t> termGradeOf(const Course &course);
// The letter computed from the grades: the failing letter when the final is below the
// minimum, else the band the term grade reaches; empty while there is no term grade. A
// typed term grade has no final: its band alone.
QString computedLetter(const GradeProfile &profile, const Course &course);
// The typed letter when there is one (written as the profile writes it), else the computed;
// empty for a course whose credit is no credit (it counts nowhere, whatever its letter).
QString letterOf(const GradeProfile &profile, const Course &course);
// The coefficient that counts: nothing for no letter, "muaf", a letter without a band that
// stays out of the averages (P) or a letter not in the profile.
std::optional<std::int64_t> coefficientOf(const GradeProfile &profile, const Course &course);

// Σ coefficient × credit (ten-thousandths) over Σ credit (hundredths).
struct Average
{
    std::int64_t quality = 0;
    std::int64_t credits = 0;

    // Rounded half up to hundredths; nothing over no credits.
    std::optional<std::int64_t> value() const;
    // "2,04", or "—" over no credits.
    QString text() const;
};

// A semester's DNO: every course of it with a letter that counts.
Average semesterAverage(const GradeProfile &profile, const SemesterRecord &semester);

// A name or code without regard to case (Turkish capitals, ı and i alike) or blanks around
// and inside it.
QString courseKey(const QString &name);

// The GANO over the semesters in order: a course taken again counts only with its latest
// attempt, its credits once. Two attempts are the same course when they have the same code,
// or the same name unless they are of one semester or have different codes (so a chain
// links them all). An attempt with no letter that counts (not graded yet) or at credit 0
// (not filled in yet) leaves an earlier one standing; "muaf" replaces it: the course then
// counts in no average. upTo limits it to the first semesters.
Average cumulativeAverage(const GradeProfile &profile, const QList<SemesterRecord> &semesters,
                          qsizetype upTo = -1);

// Whether a course's latest attempt is this one (semester index, course index).
bool isLatestAttempt(const GradeProfile &profile, const QList<SemesterRecord> &semesters,
                     qsizetype semester, qsizetype course);

// The name of the highest honours level the semester's DNO reaches ("Onur", "Yüksek Onur"),
// or nothing: nothing either when a course of it has a failing letter or one of the
// profile's blockers, or when the credits of its passed courses fall short of the
// profile's load.
QString honoursOf(const GradeProfile &profile, const SemesterRecord &semester);

// The conditional-pass remark: empty while every latest attempt with a conditional letter
// passes by a rule that covers its semester (the GANO, or the DNO of its semester, reaches
// the rule's threshold); otherwise, per rule, which courses are not passed and the smallest
// raise of quality points that lifts the average (as shown, rounded) to the threshold.
QString conditionalRemark(const GradeProfile &profile, const QList<SemesterRecord> &semesters);
// The letter the course shows: a conditional letter that has passed as the profile writes
// it then (Trakya's DD as DB), else letterOf.
QString writtenLetter(const GradeProfile &profile, const QList<SemesterRecord> &semesters, qsizetype semester,
                      qsizetype course);

// The quality points (ten-thousandths) that the rounded average over these credits needs
// at least to reach the target: 0 when it does already.
std::int64_t raiseNeeded(const Average &average, std::int64_t target);

// What a target needs over the planned credits. The target is met as the GANO is shown and
// as the conditional remark reads it: rounded half up to hundredths (1,995 is 2,00).
struct Goal
{
    enum class Kind { Needed, OutOfReach, Reached } kind = Kind::Needed;
    std::int64_t value = 0; // the average needed (rounded up), or the highest reachable GANO
    QString text() const;   // what the result field shows
};
Goal goalFor(const Average &sofar, std::int64_t target, std::int64_t plannedCredits);

// The 100-point equivalent of a 4-point average: 100 − (4 − x) · 70 / 3, cut (not rounded)
// to hundredths.
std::int64_t hundredPointEquivalent(std::int64_t average);

} // namespace Degree
