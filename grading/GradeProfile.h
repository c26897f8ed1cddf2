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
// A typed number with at most two decimals after a comma ("3", "3,5", "3,50"); nothing for
// anything else (a point, a sign, three decimals, blanks inside).
std::optional<std::int64_t> parse(const QString &text);
// a / b rounded half up (b > 0, a >= 0).
std::int64_t divideHalfUp(std::int64_t a, std::int64_t b);

} // namespace Hundredths

// One letter of the regulation: the lowest term grade that earns it and its coefficient.
struct GradeBand
{
    QString letter;
    int lowerBound = 0;           // a whole term grade, 0 to 100
    std::int64_t coefficient = 0; // hundredths, 0 to 400

    bool operator==(const GradeBand &) const = default;
};

// A university's letter regulation. The bands stand highest first; the last one is the
// failing letter, also given whatever the sum when the final is below the minimum.
struct GradeProfile
{
    QString name;
    QList<GradeBand> bands;
    std::int64_t conditionalThreshold = 0; // hundredths of the cumulative average
    QStringList conditionalLetters;        // passed only while the average reaches it
    std::int64_t honoursThreshold = 0;     // "Onur" from this semester average on
    std::int64_t highHonoursThreshold = 0; // "Yüksek Onur" from this one on

    bool operator==(const GradeProfile &) const = default;

    // "Genel": AA 90 … DD 50, FF below; conditional DC and DD under 2,00; honours 3,00 and 3,50.
    static GradeProfile general();

    // What is wrong with the profile, in Turkish, or nothing: a letter that is empty, over 4
    // characters, not a letter followed by letters, digits, "+" or "-", or twice there;
    // bounds not strictly falling or outside 0-100, the last not 0; coefficients outside
    // 0,00-4,00 or rising; a conditional letter that is no band; thresholds outside
    // 0,00-4,00 or honours above high honours.
    QString problem() const;

    // The letter a term grade earns, by the highest band whose bound it reaches.
    QString letterFor(int termGrade) const;
    const QString &failingLetter() const { return bands.constLast().letter; }
    // The band of a letter (case as typed is ignored), or nothing.
    const GradeBand *band(const QString &letter) const;
};
