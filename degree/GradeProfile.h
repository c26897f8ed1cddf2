#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Two-decimal numbers kept exactly, as whole hundredths: coefficients, averages,
// thresholds and credits. 2,035 is 203,5 hundredths, never the binary 2,03499... that would
// round the wrong way.
namespace Hundredths {

// "2,04", "0,50", "-0,10": always two decimals, the decimal comma.
QString text(std::int64_t hundredths);
// A typed number with at most two decimals after a comma ("3", "3,5", "3,50"): a number as
// Numbers::scan reads any, without a sign, an exponent or blanks, with a digit before the
// comma and one after it; nothing for anything else (a point, three decimals).
std::optional<std::int64_t> parse(const QString &text);
// a / b rounded half up (b > 0, a >= 0).
std::int64_t divideHalfUp(std::int64_t a, std::int64_t b);

} // namespace Hundredths

// What a letter does to a course: passes, passes only while a conditional rule holds, fails
// (whatever its coefficient: Ankara's F1 fails with 1,50), or neither (pending, withdrawn).
enum class LetterKind { Pass, Conditional, Fail, Neutral };

// One letter of the regulation: the lowest term grade that earns it, its coefficient and
// what it does; a conditional letter may be written as another once passed (DD as DB).
struct GradeBand
{
    QString letter;
    int lowerBound = 0;           // a whole term grade, 0 to 100
    std::int64_t coefficient = 0; // hundredths, 0 to 400
    LetterKind kind = LetterKind::Pass;
    QString whenPassed = {};      // empty: the letter stays as it is

    bool operator==(const GradeBand &) const = default;
};

// A letter no term grade earns, typed over a course: NA (fails, counts 0,00), P (passes,
// left out of the averages), A+ (passes with 4,00), I (neither, left out).
struct MarkLetter
{
    QString letter;
    LetterKind kind = LetterKind::Pass;       // Pass, Fail or Neutral
    std::optional<std::int64_t> coefficient;  // nothing: left out of the averages

    bool operator==(const MarkLetter &) const = default;
};

// When a conditional letter passes: the cumulative average (GANO) or the average of the
// semester the letter was earned in (DNO) reaches the threshold. The rule holds for the
// semesters firstSemester to lastSemester (1 the first of the record; 0: no last).
struct ConditionalRule
{
    enum class Basis { Gano, Dno } basis = Basis::Gano;
    std::int64_t threshold = 0; // hundredths
    int firstSemester = 1;
    int lastSemester = 0;

    bool operator==(const ConditionalRule &) const = default;
    bool covers(int semester) const
    {
        return semester >= firstSemester && (lastSemester == 0 || semester <= lastSemester);
    }
};

// A level of the semester's honours: from this DNO on.
struct HonoursLevel
{
    std::int64_t threshold = 0;
    QString name;

    bool operator==(const HonoursLevel &) const = default;
};

// A university's letter regulation. The bands stand highest first; the last one fails.
struct GradeProfile
{
    QString name;
    QList<GradeBand> bands;
    QList<MarkLetter> marks;            // the letters without a band, beside "muaf"
    QString lowFinalLetter;             // a failing band; empty: the last band
    QList<ConditionalRule> conditionalRules; // a conditional letter passes when one holds
    QList<HonoursLevel> honours;        // at most two, rising
    QStringList honoursBlockers;        // letters that withhold honours, beside the failing ones
    std::int64_t honoursLoad = 0;       // credits (hundredths) the semester needs; 0: none
    QString honoursLoadUnit;            // "AKTS", "kredi": a label only

    bool operator==(const GradeProfile &) const = default;

    // "Genel": AA 90 … DD 50, FF below; conditional DC and DD under 2,00; honours 3,00 and 3,50.
    static GradeProfile general();

    // What is wrong with the profile, in Turkish, or nothing: a letter that is empty, over 4
    // characters, not a letter followed by letters, digits, "+" or "-", or twice there;
    // bounds not strictly falling or outside 0-100, the last not 0; coefficients outside
    // 0,00-4,00 or rising; the last band not failing; a conditional band with no rule; a
    // low-final letter that is no failing band; thresholds outside 0,00-4,00; honours not
    // rising or unnamed.
    QString problem() const;

    // The letter a term grade earns, by the highest band whose bound it reaches.
    QString letterFor(int termGrade) const;
    // The letter of a final below the minimum, whatever the term grade.
    const QString &failingLetter() const;
    // The band of a letter (case as typed is ignored), or nothing.
    const GradeBand *band(const QString &letter) const;
    // The letter without a band ("muaf" not among them), or nothing.
    const MarkLetter *mark(const QString &letter) const;
    // What a letter does: a band's kind, a mark's, Pass for "muaf"; nothing for a letter
    // the profile does not hold.
    std::optional<LetterKind> kindOf(const QString &letter) const;
    // Every letter a student may type: the bands', the marks' and "muaf".
    QStringList typableLetters() const;
};

// A letter as stored: "−" (which code page 1254 cannot hold) as "-", capitals.
QString normalLetter(const QString &letter);
