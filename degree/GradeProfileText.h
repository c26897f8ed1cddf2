#pragma once

#include "degree/GradeProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// A letter profile as lines of text, one rule a line, a key and its values apart by one
// space; the form of the ready profiles and of the profile in the degree file
// (degree/DegreeList.h):
//
//   bant <letter> <lowest term grade> <coefficient> <geçer|koşullu|kalır> [<letter once passed>]
//   harf <letter> <geçer|kalır|etkisiz> <coefficient, or "-" for none: left out of the averages>
//   final-altı <the failing band given for a final below the minimum>
//   koşul <GANO|DNO> <threshold> [<first semester>-[<last semester>]]
//   onur <threshold> <name to the end of the line>
//   onur-engel <letter> ...
//   onur-yük <credits> [<unit>]
//
// Numbers have the decimal comma. An unknown key is refused, never skipped: a skipped line
// would be a rule misread.
namespace GradeProfileText {

// The first line of a ready profile, with the version of its form.
inline const QString Mark = QStringLiteral("HARF-PROFİLİ");
constexpr int Version = 2;

// The profile's rules (its name aside), in the order the reader takes them.
QStringList linesOf(const GradeProfile &profile);
// The rules of linesOf as a profile named name; throws ConversionError naming the line at
// fault or the profile's problem().
GradeProfile profileOf(const QString &name, const QStringList &lines);

// The version a mark line states ("HARF-PROFİLİ 2" is 2), or 0 for a line that is none.
int versionOf(const QString &line);
// Throws ConversionError with the message for a profile a later program wrote.
[[noreturn]] void refuseNewer();

// A ready profile's text: "#" comments and blank lines, the mark line, "ad <name>", then
// the rules. Throws ConversionError.
GradeProfile readyProfileOf(const QString &text);

// The texts of degree/profiles/*.txt, built into the program, by file name.
QStringList readyProfileTexts();
// The profiles the program brings: one a university, by name, "Genel" first.
QList<GradeProfile> readyProfiles();

} // namespace GradeProfileText
