// One case a university's rule: its letters, coefficients, pass or conditional pass and
// honours, each worked out by hand from the regulation's own table (grades on the
// program's 40 % / 60 % term grade). The ready profiles are the program's; the rows of
// universities with no ready profile build theirs from the rule in the profile's text form.
#include "degree/Degree.h"
#include "degree/GradeProfileText.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace Degree;

namespace UniversityCases {

// The letter field stays empty, so the profile has to find the letter from the two grades. With
// the 40/60 weights, 40 and 52 give 16 + 31,2 = 47,2, which falls in OSTİM's DD band of 45-49.
Course graded(const QString &name, const QString &credit, const QString &midterm, const QString &finalGrade)
{
    return {name, credit, midterm, finalGrade, {}, {}};
}

// The reverse of graded(): both grades stay empty and the letter is given, so the course tests how
// the profile reads a letter, including ones that no band of grades leads to, such as "F4", "NA"
// or "muaf".
Course typedOver(const QString &name, const QString &credit, const QString &letter)
{
    return {name, credit, {}, {}, letter, {}};
}

// The path and Semester::First are the same for each term, whatever its label, so the terms of a
// case differ only in label, courses and place in the list. The order of the list therefore has to
// be the order of study: repeats and the "1-2" and "3-" thresholds rest on it.
SemesterRecord term(const QString &label, QList<Course> courses)
{
    return {label, u"C:/havuz.ntk"_s, ::Semester::First, std::move(courses)};
}

// Looks the profile up by its exact name and returns it by value. It runs while the case table is
// being built, before the first comparison.
GradeProfile ready(const QString &name)
{
    for (const GradeProfile &profile : GradeProfileText::readyProfiles())
        if (profile.name == name)
            return profile;
    // ADD_FAILURE marks the test as failed but lets it go on, which a function that returns a
    // value needs, since the fatal FAIL() only works in a void one. A renamed profile is thus
    // reported by name here, and its cases then run on as "Genel".
    ADD_FAILURE() << "no ready profile " << name.toStdString();
    return GradeProfile::general();
}

// "Genel" with the rule's lines added, or its conditional and failing kinds changed.
GradeProfile generalWith(const QString &name, const QStringList &bandKinds, const QStringList &rules)
{
    // The profile is edited as text: its lines are written out, changed or dropped one by one,
    // extended with the new rules and parsed again. The cases therefore also go through both
    // directions of the text form.
    QStringList lines;
    for (const QString &line : GradeProfileText::linesOf(GradeProfile::general())) {
        QString kept = line;
        // The first word of an entry picks the band and the rest replaces whatever follows the
        // line's fourth word. "DD kalır" keeps "bant DD", the lower limit and the coefficient, and
        // puts "kalır" after them. The space added after the letter in the prefix keeps an entry
        // for "D" from matching the "DD" line.
        for (const QString &kind : bandKinds) // "DD kalır": that band's kind
            if (line.startsWith(u"bant "_s + kind.section(u' ', 0, 0) + u' '))
                kept = line.section(u' ', 0, 3) + u' ' + kind.section(u' ', 1);
        // A rule with a leading "-" drops the line equal to the rest of it. The comparison uses
        // the line after its kind was changed, so a removal has to quote the new kind. It must
        // match to the letter: a removal that matches no line is passed over without a message.
        if (!rules.contains(u"-"_s + kept))
            lines << kept;
    }
    // Added lines go to the end in the order given. That is why the AYBÜ case removes "bant FF 0
    // 0,00 kalır" and adds it again: the FD band from 40 then stands before FF, and the bands
    // still run from high to low.
    for (const QString &rule : rules)
        if (!rule.startsWith(u'-'))
            lines << rule;
    return GradeProfileText::profileOf(name, lines);
}

} // namespace UniversityCases

// Each case pairs a profile with a short transcript and the results expected from it. One loop
// runs the same five checks on all of them, so a new university needs only a new entry in the
// table.
TEST(UniversityProfiles, EachUniversitysRuleGivesItsOutcome)
{
    using namespace UniversityCases;
    // The entries are filled by position, so the order of these fields is the order of the values
    // in each case. A field added in the middle would shift the rest.
    const struct
    {
        const char *rule;
        GradeProfile profile;
        // At least one semester is needed, because the honours check takes the last one. Two or
        // more are used where a rule looks across terms, as with a threshold on one semester's DNO
        // or a repeated course.
        QList<SemesterRecord> semesters;
        // These are the letters as written out, not as typed: "cc+" is expected as "CC+", "C−"
        // with the long minus as "C-", and Trakya's DD as "DB" once the GNO reaches 2,50.
        QStringList letters;      // the written letter of every course, semester by semester
        // "" and "0,00" mean different things. THK's P has no coefficient and its 4 credits stay
        // out of the average, while Atılım's NA has 0,00 and its 6 credits pull the average down:
        // 66 points over 30 credits give 2,20.
        QStringList coefficients; // "" where none counts
        // The GANO is points over credits, rounded to hundredths with halves going up. İTÜ: 11,25
        // + 9 + 9 + 2,5 = 31,75 over 12 credits is 2,645…, so 2,65. Trakya's second case: 37,5 /
        // 12 = 3,125, so 3,13.
        QString gano, honours;    // the GANO, the last semester's honours
        // The missing points are counted up to the average that rounds to the threshold, not to
        // the threshold itself. KTO Karatay, semester II: 12 credits with 18 points give 1,50;
        // 2,00 is reached from 1,995, and 12 × 1,995 − 18 = 5,94. Only conditional letters are
        // named, so the FF of that semester is not, nor are the C- and D+ of semester I, whose DNO
        // is 9,7 / 4 = 2,425.
        QString remark;           // the conditional remark
    } cases[] = {
        {"İTÜ: transferred BA+ 3,75 … DD+ 1,25",
         generalWith(u"İTÜ"_s, {}, {u"harf BA+ geçer 3,75"_s, u"harf CC+ geçer 2,25"_s, u"harf DD+ geçer 1,25"_s}),
         {term(u"Aktarılan"_s, {typedOver(u"A"_s, u"3"_s, u"BA+"_s), typedOver(u"B"_s, u"3"_s, u"BB"_s),
                                 typedOver(u"C"_s, u"4"_s, u"cc+"_s), typedOver(u"D"_s, u"2"_s, u"DD+"_s)})},
         {u"BA+"_s, u"BB"_s, u"CC+"_s, u"DD+"_s},
         {u"3,75"_s, u"3,00"_s, u"2,25"_s, u"1,25"_s},
         u"2,65"_s, {}, {}},
        {"Ankara: B1-C3, F1 fails with 1,50 and counts, a final below 50 is F2, F4 typed",
         ready(u"Ankara Üniversitesi"_s),
         {term(u"I"_s, {graded(u"A"_s, u"5"_s, u"92"_s, u"92"_s), graded(u"B"_s, u"5"_s, u"87"_s, u"87"_s),
                        graded(u"C"_s, u"5"_s, u"71"_s, u"71"_s), graded(u"D"_s, u"5"_s, u"55"_s, u"55"_s),
                        graded(u"E"_s, u"5"_s, u"90"_s, u"45"_s), typedOver(u"F"_s, u"5"_s, u"F4"_s)})},
         {u"A"_s, u"B1"_s, u"C1"_s, u"F1"_s, u"F2"_s, u"F4"_s},
         {u"4,00"_s, u"3,50"_s, u"2,75"_s, u"1,50"_s, u"0,00"_s, u"0,00"_s},
         u"1,96"_s, {}, {}},
        {"Ankara: Üstün Başarı from 3,00 with the full 30 AKTS, A+ typed",
         ready(u"Ankara Üniversitesi"_s),
         {term(u"II"_s, {graded(u"A"_s, u"5"_s, u"95"_s, u"95"_s), graded(u"B"_s, u"5"_s, u"88"_s, u"88"_s),
                         graded(u"C"_s, u"5"_s, u"83"_s, u"83"_s), graded(u"D"_s, u"5"_s, u"78"_s, u"78"_s),
                         typedOver(u"E"_s, u"5"_s, u"A+"_s), graded(u"F"_s, u"5"_s, u"86"_s, u"86"_s)})},
         {u"A"_s, u"B1"_s, u"B2"_s, u"B3"_s, u"A+"_s, u"B1"_s},
         {u"4,00"_s, u"3,50"_s, u"3,25"_s, u"3,00"_s, u"4,00"_s, u"3,50"_s},
         u"3,54"_s, u"Üstün Başarı"_s, {}},
        {"Hacettepe: A1 … D 1,75 passes, F3 below 50 and for a low final, F2 typed",
         ready(u"Hacettepe Üniversitesi"_s),
         {term(u"I"_s, {graded(u"A"_s, u"3"_s, u"96"_s, u"96"_s), graded(u"B"_s, u"4"_s, u"72"_s, u"72"_s),
                        graded(u"C"_s, u"3"_s, u"52"_s, u"52"_s), graded(u"D"_s, u"2"_s, u"80"_s, u"45"_s),
                        typedOver(u"E"_s, u"2"_s, u"F2"_s)})},
         {u"A1"_s, u"B3"_s, u"D"_s, u"F3"_s, u"F2"_s},
         {u"4,00"_s, u"2,75"_s, u"1,75"_s, u"0,00"_s, u"0,00"_s},
         u"2,02"_s, {}, {}},
        {"KTO Karatay: C- and D+ pass on their own semester's DNO of 2,00",
         ready(u"KTO Karatay Üniversitesi"_s),
         {term(u"I"_s, {typedOver(u"A"_s, u"3"_s, u"A"_s), typedOver(u"B"_s, u"3"_s, u"B-"_s),
                        typedOver(u"C"_s, u"3"_s, u"C-"_s), typedOver(u"D"_s, u"3"_s, u"D+"_s)}),
          term(u"II"_s, {typedOver(u"E"_s, u"3"_s, u"B"_s), typedOver(u"F"_s, u"3"_s, u"C−"_s),
                         typedOver(u"G"_s, u"3"_s, u"D+"_s), typedOver(u"H"_s, u"3"_s, u"FF"_s)})},
         {u"A"_s, u"B-"_s, u"C-"_s, u"D+"_s, u"B"_s, u"C-"_s, u"D+"_s, u"FF"_s},
         {u"4,00"_s, u"2,70"_s, u"1,70"_s, u"1,30"_s, u"3,00"_s, u"1,70"_s, u"1,30"_s, u"0,00"_s},
         u"1,96"_s, {},
         u"II: DNO 1,50, koşullu geçme eşiği 2,00 altında: F (C-), G (D+) geçilmiş sayılmaz. DNO'nun 2,00 olması "
         u"için en az 5,94 kalite puanı (kredi × katsayı) daha gerekir."_s},
        {"Antalya Bilim: A−, B+ … with 3,70 / 3,30, A+ typed, D+ passes",
         ready(u"Antalya Bilim Üniversitesi"_s),
         {term(u"I"_s, {typedOver(u"A"_s, u"6"_s, u"a+"_s), typedOver(u"B"_s, u"6"_s, u"B−"_s),
                        typedOver(u"C"_s, u"6"_s, u"D+"_s), typedOver(u"D"_s, u"6"_s, u"F"_s),
                        typedOver(u"E"_s, u"6"_s, u"C-"_s), graded(u"F"_s, u"2"_s, u"85"_s, u"85"_s)})},
         {u"A+"_s, u"B-"_s, u"D+"_s, u"F"_s, u"C-"_s, u"A-"_s},
         {u"4,00"_s, u"2,70"_s, u"1,70"_s, u"0,00"_s, u"2,00"_s, u"3,70"_s},
         u"2,18"_s, {}, {}},
        {"Trakya: DD fails under a GNO of 2,50, FD fails with 1,00 counted, DZ counts 0",
         ready(u"Trakya Üniversitesi"_s),
         {term(u"I"_s, {typedOver(u"A"_s, u"4"_s, u"AA"_s), typedOver(u"B"_s, u"3"_s, u"CB"_s),
                        typedOver(u"C"_s, u"3"_s, u"DD"_s), graded(u"D"_s, u"2"_s, u"30"_s, u"50"_s),
                        typedOver(u"E"_s, u"3"_s, u"DZ"_s)})},
         {u"AA"_s, u"CB"_s, u"DD"_s, u"FD"_s, u"DZ"_s},
         {u"4,00"_s, u"2,50"_s, u"2,00"_s, u"1,00"_s, u"0,00"_s},
         u"2,10"_s, {},
         u"GANO 2,10, koşullu geçme eşiği 2,50 altında: C (DD) geçilmiş sayılmaz. GANO'nun 2,50 olması için en az "
         u"5,93 kalite puanı (kredi × katsayı) daha gerekir."_s},
        {"Trakya: DD passes at a GNO of 2,50 or more and is written DB",
         ready(u"Trakya Üniversitesi"_s),
         {term(u"I"_s, {typedOver(u"A"_s, u"4"_s, u"AA"_s), typedOver(u"B"_s, u"3"_s, u"BA"_s),
                        typedOver(u"C"_s, u"3"_s, u"DD"_s), typedOver(u"D"_s, u"2"_s, u"CB"_s)})},
         {u"AA"_s, u"BA"_s, u"DB"_s, u"CB"_s},
         {u"4,00"_s, u"3,50"_s, u"2,00"_s, u"2,50"_s},
         u"3,13"_s, {}, {}},
        {"Hitit: DC passes on its semester's DNO of 2,00, DD fails",
         generalWith(u"Hitit"_s, {u"DD kalır"_s}, {u"-koşul GANO 2,00"_s, u"koşul DNO 2,00"_s}),
         {term(u"I"_s, {typedOver(u"A"_s, u"3"_s, u"AA"_s), typedOver(u"B"_s, u"3"_s, u"CC"_s),
                        typedOver(u"C"_s, u"3"_s, u"DC"_s), typedOver(u"D"_s, u"2"_s, u"DD"_s)}),
          term(u"II"_s, {typedOver(u"E"_s, u"3"_s, u"BB"_s), typedOver(u"F"_s, u"3"_s, u"DC"_s),
                         typedOver(u"G"_s, u"3"_s, u"DD"_s), typedOver(u"H"_s, u"2"_s, u"FF"_s)})},
         {u"AA"_s, u"CC"_s, u"DC"_s, u"DD"_s, u"BB"_s, u"DC"_s, u"DD"_s, u"FF"_s},
         {u"4,00"_s, u"2,00"_s, u"1,50"_s, u"1,00"_s, u"3,00"_s, u"1,50"_s, u"1,00"_s, u"0,00"_s},
         u"1,86"_s, {},
         u"II: DNO 1,50, koşullu geçme eşiği 2,00 altında: F (DC) geçilmiş sayılmaz. DNO'nun 2,00 olması için en "
         u"az 5,45 kalite puanı (kredi × katsayı) daha gerekir."_s},
        {"AYBÜ: Onur from 3,00, withheld by an FD in the semester",
         generalWith(u"AYBÜ"_s, {}, {u"-bant FF 0 0,00 kalır"_s, u"bant FD 40 0,50 kalır"_s, u"bant FF 0 0,00 kalır"_s,
                                     u"harf DZ kalır 0,00"_s, u"onur-engel FD FF DZ"_s}),
         {term(u"I"_s, {typedOver(u"A"_s, u"5"_s, u"AA"_s), typedOver(u"B"_s, u"5"_s, u"BA"_s),
                        typedOver(u"C"_s, u"5"_s, u"BB"_s), typedOver(u"D"_s, u"5"_s, u"BA"_s),
                        typedOver(u"E"_s, u"5"_s, u"AA"_s), typedOver(u"F"_s, u"5"_s, u"FD"_s)})},
         {u"AA"_s, u"BA"_s, u"BB"_s, u"BA"_s, u"AA"_s, u"FD"_s},
         {u"4,00"_s, u"3,50"_s, u"3,00"_s, u"3,50"_s, u"4,00"_s, u"0,50"_s},
         u"3,08"_s, {}, {}},
        {"Atılım: NA counts as FF with 0,00; a final of 45 is FF, not NA",
         ready(u"Atılım Üniversitesi"_s),
         {term(u"I"_s, {graded(u"A"_s, u"6"_s, u"91"_s, u"91"_s), graded(u"B"_s, u"6"_s, u"86"_s, u"86"_s),
                        graded(u"C"_s, u"6"_s, u"77"_s, u"77"_s), graded(u"D"_s, u"6"_s, u"62"_s, u"62"_s),
                        typedOver(u"E"_s, u"6"_s, u"NA"_s), graded(u"F"_s, u"0"_s, u"100"_s, u"45"_s)})},
         {u"AA"_s, u"BA"_s, u"CB"_s, u"DD"_s, u"NA"_s, u"FF"_s},
         {u"4,00"_s, u"3,50"_s, u"2,50"_s, u"1,00"_s, u"0,00"_s, u"0,00"_s},
         u"2,20"_s, {}, {}},
        {"Atılım: Yüksek Onur from 3,50 with the normal load of 30",
         ready(u"Atılım Üniversitesi"_s),
         {term(u"I"_s, {graded(u"A"_s, u"6"_s, u"95"_s, u"95"_s), graded(u"B"_s, u"6"_s, u"88"_s, u"88"_s),
                        graded(u"C"_s, u"6"_s, u"85"_s, u"85"_s), graded(u"D"_s, u"6"_s, u"80"_s, u"80"_s),
                        graded(u"E"_s, u"6"_s, u"90"_s, u"90"_s)})},
         {u"AA"_s, u"BA"_s, u"BA"_s, u"BB"_s, u"AA"_s},
         {u"4,00"_s, u"3,50"_s, u"3,50"_s, u"3,00"_s, u"4,00"_s},
         u"3,60"_s, u"Yüksek Onur"_s, {}},
        {"OSTİM: CB from 70, DD 45-49, FD 0,50 fails and counts",
         ready(u"OSTİM Teknik Üniversitesi"_s),
         {term(u"I"_s, {graded(u"A"_s, u"6"_s, u"91"_s, u"91"_s), graded(u"B"_s, u"6"_s, u"72"_s, u"72"_s),
                        graded(u"C"_s, u"6"_s, u"40"_s, u"52"_s), graded(u"D"_s, u"6"_s, u"25"_s, u"50"_s)})},
         {u"AA"_s, u"CB"_s, u"DD"_s, u"FD"_s},
         {u"4,00"_s, u"2,50"_s, u"1,00"_s, u"0,50"_s},
         u"2,00"_s, {}, {}},
        {"THK: Şeref from 3,00 with 30 AKTS passed; P (in progress) left out",
         ready(u"Türk Hava Kurumu Üniversitesi"_s),
         {term(u"I"_s, {typedOver(u"A"_s, u"6"_s, u"AA"_s), typedOver(u"B"_s, u"6"_s, u"BA"_s),
                        typedOver(u"C"_s, u"6"_s, u"BB"_s), typedOver(u"D"_s, u"6"_s, u"BA"_s),
                        typedOver(u"E"_s, u"6"_s, u"BB"_s), typedOver(u"F"_s, u"4"_s, u"P"_s)})},
         {u"AA"_s, u"BA"_s, u"BB"_s, u"BA"_s, u"BB"_s, u"P"_s},
         {u"4,00"_s, u"3,50"_s, u"3,00"_s, u"3,50"_s, u"3,00"_s, u""_s},
         u"3,40"_s, u"Şeref"_s, {}},
        {"THK: no honours under 30 AKTS, whatever the DNO",
         ready(u"Türk Hava Kurumu Üniversitesi"_s),
         {term(u"I"_s, {typedOver(u"A"_s, u"6"_s, u"AA"_s), typedOver(u"B"_s, u"6"_s, u"BA"_s),
                        typedOver(u"C"_s, u"6"_s, u"AA"_s), typedOver(u"D"_s, u"6"_s, u"BA"_s)})},
         {u"AA"_s, u"BA"_s, u"AA"_s, u"BA"_s},
         {u"4,00"_s, u"3,50"_s, u"4,00"_s, u"3,50"_s},
         u"3,75"_s, {}, {}},
        {"A first-year threshold: DD passes at a GANO of 1,80 in semesters 1-2, needs 2,00 from the 3rd",
         generalWith(u"İlk yıl"_s, {}, {u"-koşul GANO 2,00"_s, u"koşul GANO 1,80 1-2"_s, u"koşul GANO 2,00 3-"_s}),
         {term(u"I"_s, {typedOver(u"A"_s, u"3"_s, u"DD"_s), typedOver(u"B"_s, u"3"_s, u"BB"_s)}),
          term(u"II"_s, {typedOver(u"C"_s, u"3"_s, u"CC"_s)}),
          term(u"III"_s, {typedOver(u"D"_s, u"3"_s, u"DD"_s), typedOver(u"E"_s, u"3"_s, u"CC"_s)})},
         {u"DD"_s, u"BB"_s, u"CC"_s, u"DD"_s, u"CC"_s},
         {u"1,00"_s, u"3,00"_s, u"2,00"_s, u"1,00"_s, u"2,00"_s},
         u"1,80"_s, {},
         u"GANO 1,80, koşullu geçme eşiği 2,00 altında: D (DD) geçilmiş sayılmaz. GANO'nun 2,00 olması için en az "
         u"2,93 kalite puanı (kredi × katsayı) daha gerekir."_s},
        {"İstanbul: the latest attempt counts even when lower; G and muaf stay out",
         generalWith(u"İstanbul"_s, {}, {u"harf G geçer -"_s}),
         {term(u"I"_s, {typedOver(u"Matematik"_s, u"4"_s, u"BB"_s), typedOver(u"Beden"_s, u"2"_s, u"G"_s)}),
          term(u"II"_s, {typedOver(u"Matematik"_s, u"4"_s, u"DD"_s), typedOver(u"Fizik"_s, u"3"_s, u"muaf"_s)})},
         {u"BB"_s, u"G"_s, u"DD"_s, u"muaf"_s},
         {u"3,00"_s, u""_s, u"1,00"_s, u""_s},
         u"1,00"_s, {},
         u"GANO 1,00, koşullu geçme eşiği 2,00 altında: Matematik (DD) geçilmiş sayılmaz. GANO'nun 2,00 olması "
         u"için en az 3,98 kalite puanı (kredi × katsayı) daha gerekir."_s},
    };
    // The checks are all EXPECT, so a wrong letter in one case hides neither its other results nor
    // the cases after it.
    for (const auto &c : cases) {
        // Adds the rule's text to each failure in this pass of the loop. Without it a failure
        // would show only the line of the check, which is the same for all cases.
        SCOPED_TRACE(c.rule);
        QStringList letters, coefficients;
        for (qsizetype s = 0; s < c.semesters.size(); ++s)
            for (qsizetype i = 0; i < c.semesters.at(s).courses.size(); ++i) {
                // The whole transcript goes in, not just the course, because a letter can depend
                // on an average: the same typed DD is written DD at Trakya's GNO of 2,10 and DB at
                // 3,13.
                letters << writtenLetter(c.profile, c.semesters, s, i);
                // Only the profile and the course go in, so a repeat has no effect here. In the
                // İstanbul case the earlier BB still shows 3,00, although the average counts just
                // the later DD: 4 points over 4 credits, 1,00.
                const auto coefficient = coefficientOf(c.profile, c.semesters.at(s).courses.at(i));
                // Tests whether there is a coefficient, not whether it is above zero, so a failing
                // letter that counts gives "0,00" and only a letter left out of the average gives
                // an empty text.
                coefficients << (coefficient ? Hundredths::text(*coefficient) : QString());
            }
        // Both lists are flat, semester after semester, and are compared whole, so a missing,
        // extra or swapped course fails as well.
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(coefficients, c.coefficients);
        EXPECT_EQ(cumulativeAverage(c.profile, c.semesters).text(), c.gano);
        // Honours belong to a single semester and are asked for the last one only. AYBÜ's 18,5 / 6
        // = 3,08 is above its 3,00 limit, yet the result is empty because of the FD. THK's 3,75
        // earns none with 24 AKTS.
        EXPECT_EQ(honoursOf(c.profile, c.semesters.constLast()), c.honours);
        // Compared as std::string so that a mismatch is printed as readable text. Cases with {}
        // expect an empty remark, that is, no conditional letter under its threshold.
        EXPECT_EQ(conditionalRemark(c.profile, c.semesters).toStdString(), c.remark.toStdString());
    }
}
