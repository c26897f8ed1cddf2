#include "degree/Degree.h"
#include "base/Errors.h"
#include "degree/GradeProfile.h"
#include "grading/Numbers.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace Degree;

namespace {

const GradeProfile General = GradeProfile::general();

Course typed(const QString &name, const QString &credit, const QString &letter)
{
    return {name, credit, {}, {}, letter, {}};
}

SemesterRecord semester(QList<Course> courses)
{
    return {u"Dönem"_s, u"C:/havuz.ntk"_s, ::Semester::First, std::move(courses)};
}

// The semester with a code given to one of its courses.
SemesterRecord coded(SemesterRecord record, const QString &course, const QString &code)
{
    for (Course &c : record.courses)
        if (c.name == course)
            c.code = code;
    return record;
}

// A profile with coefficients whose averages end exactly on a half hundredth.
GradeProfile halves()
{
    GradeProfile p = GradeProfile::general();
    p.name = u"Yarım"_s;
    p.bands = {{u"AA"_s, 90, 400},
               {u"AB"_s, 85, 207},
               {u"AC"_s, 80, 205},
               {u"CC"_s, 70, 200},
               {u"FF"_s, 0, 0, LetterKind::Fail}};
    return p;
}

} // namespace

// The letter of a course from its term grade (rounded 40 % and 60 % shares): a final below
// 50 is FF whatever the sum, else the highest band the grade reaches.
TEST(Degree, LetterOfACourseFromItsGrades)
{
    const struct
    {
        QString midterm, finalGrade, term, letter;
    } cases[] = {
        {u"90"_s, u"90"_s, u"90"_s, u"AA"_s},  {u"85"_s, u"85"_s, u"85"_s, u"BA"_s},
        {u"84"_s, u"85"_s, u"85"_s, u"BA"_s},  {u"80"_s, u"80"_s, u"80"_s, u"BB"_s},
        {u"75"_s, u"75"_s, u"75"_s, u"CB"_s},  {u"70"_s, u"70"_s, u"70"_s, u"CC"_s},
        {u"100"_s, u"55"_s, u"73"_s, u"CC"_s}, {u"60"_s, u"60"_s, u"60"_s, u"DC"_s},
        {u"50"_s, u"50"_s, u"50"_s, u"DD"_s},  {u"48"_s, u"50"_s, u"49"_s, u"FF"_s},
        {u"100"_s, u"49"_s, u"69"_s, u"FF"_s}, // the final below 50 voids the sum
        {u""_s, u"90"_s, u"54"_s, u"DD"_s},    // no midterm counts as 0
        {u"62,5"_s, u"90"_s, u"79"_s, u"CB"_s}, // 62,5 counts as 62: 25 + 54
        {u"90"_s, u""_s, u""_s, u""_s},         // no final yet: no letter
        {u"abc"_s, u"90"_s, u""_s, u""_s},      // no number: no letter
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.midterm + u" / "_s + c.finalGrade).toStdString());
        const Course course{u"Ders"_s, u"3"_s, c.midterm, c.finalGrade, {}, {}};
        const auto term = termGradeOf(course);
        EXPECT_EQ(term ? QString::number(*term) : QString(), c.term);
        EXPECT_EQ(computedLetter(General, course), c.letter);
    }
    // A typed letter wins, written as the profile writes it; "muaf" counts nowhere.
    Course course{u"Ders"_s, u"3"_s, u"90"_s, u"90"_s, u"cc"_s, {}};
    EXPECT_EQ(letterOf(General, course), u"CC"_s);
    EXPECT_EQ(coefficientOf(General, course), 200);
    course.typedLetter = u"MUAF"_s;
    EXPECT_EQ(letterOf(General, course), Exempt);
    EXPECT_EQ(coefficientOf(General, course), std::nullopt);
}

// DNO: Σ coefficient × credit / Σ credit, half up to two decimals in exact hundredths.
TEST(Degree, SemesterAverageRoundsHalfUpExactly)
{
    const struct
    {
        GradeProfile profile;
        QList<Course> courses;
        QString average;
    } cases[] = {
        // BA 4, CC 5, FF 2, DC 3: 28,5 / 14 = 2,0357
        {General,
         {typed(u"A"_s, u"4"_s, u"BA"_s), typed(u"B"_s, u"5"_s, u"CC"_s), typed(u"C"_s, u"2"_s, u"FF"_s),
          typed(u"D"_s, u"3"_s, u"DC"_s)},
         u"2,04"_s},
        // 4,07 / 2 = 2,035 exactly: half up gives 2,04 (binary rounding would give 2,03).
        {halves(), {typed(u"A"_s, u"1"_s, u"AB"_s), typed(u"B"_s, u"1"_s, u"CC"_s)}, u"2,04"_s},
        {halves(), {typed(u"A"_s, u"1"_s, u"AC"_s), typed(u"B"_s, u"1"_s, u"CC"_s)}, u"2,03"_s},
        // Credits with a decimal comma.
        {General, {typed(u"A"_s, u"2,5"_s, u"AA"_s), typed(u"B"_s, u"2,5"_s, u"BB"_s)}, u"3,50"_s},
        // "muaf" and a course without a letter count in no average.
        {General,
         {typed(u"A"_s, u"3"_s, u"AA"_s), typed(u"B"_s, u"5"_s, u"muaf"_s), {u"C"_s, u"4"_s, u"50"_s, {}, {}, {}}},
         u"4,00"_s},
        // No course, only exempt ones, or no credits: no division, "—".
        {General, {}, u"—"_s},
        {General, {typed(u"A"_s, u"3"_s, u"muaf"_s)}, u"—"_s},
        {General, {typed(u"A"_s, u"0"_s, u"AA"_s)}, u"—"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.average.toStdString());
        EXPECT_EQ(semesterAverage(c.profile, semester(c.courses)).text(), c.average);
    }
}

// GANO: a course taken again counts only with its latest attempt, its credits once.
TEST(Degree, CumulativeAverageCountsTheLatestAttemptOnce)
{
    // 57 quality points over 30 credits, Fizik 5 credits FF among them.
    const SemesterRecord first = semester({typed(u"Fizik"_s, u"5"_s, u"FF"_s), typed(u"Kimya"_s, u"5"_s, u"BB"_s),
                                           typed(u"Matematik"_s, u"6"_s, u"CC"_s), typed(u"Tarih"_s, u"4"_s, u"BA"_s),
                                           typed(u"Biyoloji"_s, u"8"_s, u"DD"_s), typed(u"Spor"_s, u"2"_s, u"AA"_s)});
    const struct
    {
        const char *what;
        QList<SemesterRecord> semesters;
        QString gano;
    } cases[] = {
        {"the record alone", {first}, u"1,90"_s},
        {"the FF retaken as AA replaces it: 77 / 30, not 77 / 35",
         {first, semester({typed(u" fizik "_s, u"5"_s, u"AA"_s)})}, u"2,57"_s},
        {"a pass retaken lower counts the later one",
         {first, semester({typed(u"Spor"_s, u"2"_s, u"DD"_s)})}, u"1,70"_s},
        {"an attempt not graded yet leaves the earlier one standing",
         {first, semester({{u"Fizik"_s, u"5"_s, u"40"_s, {}, {}, {}}})}, u"1,90"_s},
        // An exemption after an FF replaces it: the course counts in no average, 57 / 25.
        {"an exempt attempt replaces the earlier one", {first, semester({typed(u"Fizik"_s, u"5"_s, u"muaf"_s)})},
         u"2,28"_s},
        {"a graded attempt after the exemption counts again",
         {first, semester({typed(u"Fizik"_s, u"5"_s, u"muaf"_s)}), semester({typed(u"Fizik"_s, u"5"_s, u"AA"_s)})},
         u"2,57"_s},
        // Credit 0 is a retake whose credit is not filled in yet: Kimya's BB stands.
        {"a retake at credit 0 leaves the earlier one standing",
         {first, semester({typed(u"Kimya"_s, u"0"_s, u"FF"_s)})}, u"1,90"_s},
        // A credit that is no credit counts nowhere, and its attempt replaces nothing.
        {"a retake with a credit that is no number", {first, semester({typed(u"Kimya"_s, u"2.5"_s, u"FF"_s)})},
         u"1,90"_s},
        // Two "Seçmeli" of one term are two courses: 4 + 1 over 2.
        {"the same name twice in one term",
         {semester({typed(u"Seçmeli"_s, u"1"_s, u"AA"_s), typed(u"Seçmeli"_s, u"1"_s, u"DD"_s)})}, u"2,50"_s},
        // ... and a later one of that name is the retake of the last of them: AA and BB.
        {"the retake of a name twice in one term",
         {semester({typed(u"Seçmeli"_s, u"1"_s, u"AA"_s), typed(u"Seçmeli"_s, u"1"_s, u"DD"_s)}),
          semester({typed(u"Seçmeli"_s, u"1"_s, u"BB"_s)})},
         u"3,50"_s},
        // Different codes are different courses whatever the name: AA and DD both count.
        {"one name under two codes",
         {semester({{u"Teknik Seçmeli"_s, u"3"_s, {}, {}, u"AA"_s, u"BIL401"_s}}),
          semester({{u"Teknik Seçmeli"_s, u"3"_s, {}, {}, u"DD"_s, u"BIL402"_s}})},
         u"2,50"_s},
        // A name without a code after them is the retake of the latest: BIL402's DD becomes CC.
        {"one name under two codes, then without",
         {semester({{u"Teknik Seçmeli"_s, u"3"_s, {}, {}, u"AA"_s, u"BIL401"_s}}),
          semester({{u"Teknik Seçmeli"_s, u"3"_s, {}, {}, u"DD"_s, u"BIL402"_s}}),
          semester({typed(u"Teknik Seçmeli"_s, u"3"_s, u"CC"_s)})},
         u"3,00"_s},
        // A code joins a renamed course, and its old name then joins an uncoded first attempt.
        {"a code, then the old name under that code",
         {semester({typed(u"Matematik I"_s, u"5"_s, u"FF"_s)}),
          semester({{u"Calculus"_s, u"5"_s, {}, {}, u"DD"_s, u"MAT101"_s}}),
          semester({{u"Matematik I"_s, u"5"_s, {}, {}, u"BB"_s, u"MAT101"_s}})},
         u"3,00"_s},
        {"the same name with Turkish capitals", {semester({typed(u"İŞLETME"_s, u"3"_s, u"FF"_s)}),
                                                 semester({typed(u"işletme"_s, u"3"_s, u"BB"_s)})},
         u"3,00"_s},
        {"empty semesters", {semester({}), semester({})}, u"—"_s},
        // A code joins attempts under other names: Fizik's FF is replaced by "Physics".
        {"the same code under another name",
         {coded(first, u"Fizik"_s, u"FIZ101"_s), semester({{u"Physics"_s, u"5"_s, {}, {}, u"AA"_s, u"fiz101"_s}})},
         u"2,57"_s},
        // A chain: Fizik and Physics by code, Physics and its retake by name.
        {"a chain of code and name",
         {coded(first, u"Fizik"_s, u"FIZ101"_s), semester({{u"Physics"_s, u"5"_s, {}, {}, u"BB"_s, u"FIZ101"_s}}),
          semester({typed(u"Physics"_s, u"5"_s, u"AA"_s)})},
         u"2,57"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cumulativeAverage(General, c.semesters).text(), c.gano);
    }
    const QList<SemesterRecord> retaken = {first, semester({typed(u"Fizik"_s, u"5"_s, u"AA"_s)})};
    EXPECT_EQ(cumulativeAverage(General, retaken).credits, 3000);
    EXPECT_FALSE(isLatestAttempt(General, retaken, 0, 0));
    EXPECT_TRUE(isLatestAttempt(General, retaken, 1, 0));
    EXPECT_TRUE(isLatestAttempt(General, retaken, 0, 1));
    EXPECT_EQ(cumulativeAverage(General, retaken, 1).text(), u"1,90"_s); // after the first semester
}

// R = (T·(C₀+C₁) − Q₀) / C₁, rounded up so that it reaches the target.
TEST(Degree, WhatAGoalNeeds)
{
    const Average sixtyAt280{168'0000, 6000};
    const struct
    {
        Average sofar;
        std::int64_t target, planned;
        QString result;
    } cases[] = {
        // The target is met as the GANO is shown, from 2,995 on for 3,00: R = (2,995 · 90 − 168) / 30.
        {sixtyAt280, 300, 3000, u"3,39"_s},                              // 3,385 up
        {sixtyAt280, 350, 3000, u"Bu dönem ulaşılamaz: en çok 3,20"_s}, // R = 4,885
        {sixtyAt280, 280, 3000, u"2,79"_s},
        {sixtyAt280, 285, 700, u"3,24"_s},                               // 3,2396… up
        {sixtyAt280, 300, 700, u"Bu dönem ulaşılamaz: en çok 2,93"_s}, // 2,9253… half up
        {sixtyAt280, 200, 3000, u"0,39"_s}, // all FF would bring it to 1,87
        {sixtyAt280, 180, 3000, u"Hedefe zaten ulaşıldı"_s},            // R below 0
        {{220'0000, 10000}, 200, 1000, u"Hedefe zaten ulaşıldı"_s},      // R below 0
        {{}, 300, 3000, u"3,00"_s},                                      // no record yet: 2,995 up
        {{}, 400, 3000, u"4,00"_s},
        // 199 credits at 2,99, one more credit: 3,99 there shows the GANO as 3,00 (2,995), so
        // the target is within reach, not named as the highest reachable while out of it.
        {{299 * 19900, 19900}, 300, 100, u"3,99"_s},
        // At 1,996 the GANO shows 2,00 and no conditional remark is made: 10 more credits
        // need only 1,99 to keep it there, not the 2,04 the exact average would ask.
        {{1996000, 10000}, 200, 1000, u"1,99"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result.toStdString());
        EXPECT_EQ(goalFor(c.sofar, c.target, c.planned).text(), c.result);
    }
}

// Y = 100 − (4 − x) · 70 / 3, cut, not rounded, to two decimals.
TEST(Degree, HundredPointEquivalentIsCut)
{
    const std::pair<std::int64_t, QString> cases[] = {
        {300, u"76,66"_s}, {229, u"60,10"_s}, {200, u"53,33"_s}, {400, u"100,00"_s}, {0, u"6,66"_s}, {257, u"66,63"_s},
    };
    for (const auto &[average, equivalent] : cases)
        EXPECT_EQ(Hundredths::text(hundredPointEquivalent(average)), equivalent) << average;
}

TEST(Degree, HonoursByTheSemesterAverageWithoutAnFF)
{
    const struct
    {
        QList<Course> courses;
        QString honours;
    } cases[] = {
        {{typed(u"A"_s, u"2"_s, u"BB"_s)}, u"Onur"_s},                                       // 3,00
        {{typed(u"A"_s, u"1"_s, u"BA"_s), typed(u"B"_s, u"1"_s, u"BB"_s)}, u"Onur"_s},        // 3,25
        {{typed(u"A"_s, u"1"_s, u"BA"_s)}, u"Yüksek Onur"_s},                                 // 3,50
        {{typed(u"A"_s, u"1"_s, u"AA"_s), typed(u"B"_s, u"100"_s, u"BB"_s)}, u"Onur"_s},      // 3,0099 → 3,01
        {{typed(u"A"_s, u"1"_s, u"BB"_s), typed(u"B"_s, u"100"_s, u"CB"_s)}, QString()},      // 2,50
        {{typed(u"A"_s, u"10"_s, u"AA"_s), typed(u"B"_s, u"1"_s, u"FF"_s)}, QString()},       // 3,64 with an FF
        {{}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(semesterAverage(General, semester(c.courses)).text().toStdString());
        EXPECT_EQ(honoursOf(General, semester(c.courses)), c.honours);
    }
}

// Below a GANO of 2,00 the conditional letters are not passed; the remark names them and
// the smallest raise of quality points that brings the shown GANO to 2,00.
TEST(Degree, ConditionalPassRemark)
{
    // 4 + 8 + 0 = 12 over 10 credits: 1,20; 19,95 / 10 = 1,995 shows as 2,00, so 7,95 more.
    const QList<SemesterRecord> below = {semester({typed(u"Fizik"_s, u"4"_s, u"DD"_s),
                                                   typed(u"Kimya"_s, u"4"_s, u"CC"_s),
                                                   typed(u"Tarih"_s, u"2"_s, u"FF"_s)})};
    EXPECT_EQ(conditionalRemark(General, below),
              u"GANO 1,20, koşullu geçme eşiği 2,00 altında: Fizik (DD) geçilmiş sayılmaz. GANO'nun 2,00 "
              u"olması için en az 7,95 kalite puanı (kredi × katsayı) daha gerekir."_s);
    EXPECT_EQ(raiseNeeded(cumulativeAverage(General, below), 200), 79500);

    const QList<SemesterRecord> reached = {semester({typed(u"Fizik"_s, u"4"_s, u"DD"_s),
                                                     typed(u"Kimya"_s, u"4"_s, u"AA"_s)})};
    EXPECT_EQ(conditionalRemark(General, reached), QString());
    const QList<SemesterRecord> noConditional = {semester({typed(u"Tarih"_s, u"2"_s, u"FF"_s)})};
    EXPECT_EQ(conditionalRemark(General, noConditional), QString());
    // The courses named in the order of the Turkish alphabet: İ after H, Ş after S.
    const QList<SemesterRecord> several = {semester({typed(u"Tarih"_s, u"2"_s, u"DD"_s),
                                                    typed(u"Şehir Planlama"_s, u"2"_s, u"DC"_s),
                                                    typed(u"İngilizce II"_s, u"2"_s, u"DD"_s),
                                                    typed(u"Sosyoloji"_s, u"2"_s, u"DD"_s)})};
    EXPECT_TRUE(conditionalRemark(General, several)
                    .contains(u": İngilizce II (DD), Sosyoloji (DD), Şehir Planlama (DC), Tarih (DD) geçilmiş"_s))
        << conditionalRemark(General, several).toStdString();
    // A DD retaken as CC is no longer conditional.
    const QList<SemesterRecord> retaken = {below.front(), semester({typed(u"Fizik"_s, u"4"_s, u"CC"_s)})};
    EXPECT_EQ(conditionalRemark(General, retaken), QString()); // 16 / 10 = 1,60, but nothing conditional
}

TEST(Degree, ProfileChecks)
{
    const auto with = [](auto change) {
        GradeProfile profile = GradeProfile::general();
        change(profile);
        return profile.problem();
    };
    EXPECT_EQ(General.problem(), QString());
    EXPECT_EQ(with([](GradeProfile &p) { p.bands.removeAt(1); }), QString()); // BA left out
    EXPECT_EQ(with([](GradeProfile &p) { p.bands.insert(7, {u"FD"_s, 40, 50}); }), QString());
    // Digits, "+" and "-" in a letter, a failing band above the last, a conditional one renamed.
    EXPECT_EQ(with([](GradeProfile &p) {
                  p.bands[0].letter = u"BA+"_s, p.bands[1].letter = u"B1"_s, p.bands[2].letter = u"A-"_s;
                  p.bands[6].kind = LetterKind::Fail, p.bands[5].whenPassed = u"DB"_s;
              }),
              QString());
    const struct
    {
        std::function<void(GradeProfile &)> change;
        QString problem;
    } faults[] = {
        {[](GradeProfile &p) { p.bands[1].lowerBound = 95; },
         u"Alt sınırlar yukarıdan aşağı azalmalı: BA (95), AA (90) sınırından küçük olmalı."_s},
        {[](GradeProfile &p) { p.bands[0].coefficient = 450; }, u"AA için katsayı 0,00 ile 4,00 arasında olmalı."_s},
        {[](GradeProfile &p) { p.bands[2].coefficient = 380; },
         u"Katsayılar yukarıdan aşağı artmamalı: BB katsayısı BA katsayısından büyük."_s},
        {[](GradeProfile &p) { p.bands[7].lowerBound = 10; }, u"En alttaki harf notunun (FF) alt sınırı 0 olmalı."_s},
        {[](GradeProfile &p) { p.bands[3].letter = u"aa"_s; }, u"aa harf notu iki kez yazılmış."_s},
        {[](GradeProfile &p) { p.bands[3].letter = u"C B"_s; },
         u"Harf notu \"C B\" geçersiz: en çok 4 karakter olmalı; harfle başlar, harf, rakam, \"+\" ve \"-\" "
         u"içerebilir (ör. AA, BA+, B1, A-)."_s},
        {[](GradeProfile &p) { p.bands[3].letter = u"+B"_s; },
         u"Harf notu \"+B\" geçersiz: en çok 4 karakter olmalı; harfle başlar, harf, rakam, \"+\" ve \"-\" "
         u"içerebilir (ör. AA, BA+, B1, A-)."_s},
        {[](GradeProfile &p) { p.bands[3].letter = u"BA+++"_s; },
         u"Harf notu \"BA+++\" geçersiz: en çok 4 karakter olmalı; harfle başlar, harf, rakam, \"+\" ve \"-\" "
         u"içerebilir (ör. AA, BA+, B1, A-)."_s},
        {[](GradeProfile &p) { p.bands[3].letter = u"BB+1"_s + u"0"_s; },
         u"Harf notu \"BB+10\" geçersiz: en çok 4 karakter olmalı; harfle başlar, harf, rakam, \"+\" ve \"-\" "
         u"içerebilir (ör. AA, BA+, B1, A-)."_s},
        {[](GradeProfile &p) { p.bands[3].letter = u"12"_s; },
         u"Harf notu \"12\" geçersiz: en çok 4 karakter olmalı; harfle başlar, harf, rakam, \"+\" ve \"-\" "
         u"içerebilir (ör. AA, BA+, B1, A-)."_s},
        {[](GradeProfile &p) { p.marks.append({u"BA"_s, LetterKind::Fail, 0}); }, u"BA harf notu iki kez yazılmış."_s},
        {[](GradeProfile &p) { p.marks.append({u"MUAF"_s, LetterKind::Pass, {}}); },
         u"\"muaf\" her profilde vardır; ayrıca yazılamaz."_s},
        {[](GradeProfile &p) { p.bands[7].kind = LetterKind::Pass; }, u"En alttaki harf notu (FF) kalır olmalı."_s},
        {[](GradeProfile &p) { p.lowFinalLetter = u"DD"_s; },
         u"Final barajının altındaki harf (DD) profilde kalır bir harf notu olmalı."_s},
        {[](GradeProfile &p) { p.bands[5].whenPassed = u"BB"_s; }, u"DC geçince BB yazılıyor, ama BB profilde başka bir harf."_s},
        {[](GradeProfile &p) { p.conditionalRules.clear(); }, u"Koşullu harfler var ama koşullu geçme kuralı yok."_s},
        {[](GradeProfile &p) { p.conditionalRules[0].lastSemester = 0, p.conditionalRules[0].firstSemester = 0; },
         u"Koşullu geçme kuralının dönemleri 1 ile 99 arasında, baştan sona olmalı."_s},
        {[](GradeProfile &p) { p.honours[0].threshold = 360; }, u"Onur eşiği Yüksek Onur eşiğinden büyük olamaz."_s},
        {[](GradeProfile &p) { p.honours[1].name = u"Yüksek\nOnur"_s; },
         u"Her onur derecesinin tek satırlık, en çok 40 karakterlik bir adı olmalı."_s},
        {[](GradeProfile &p) { p.conditionalRules[0].threshold = 401; }, u"Eşik değerleri 0,00 ile 4,00 arasında olmalı."_s},
        {[](GradeProfile &p) { p.marks.append({u"NA"_s, LetterKind::Fail, 401}); },
         u"NA için katsayı 0,00 ile 4,00 arasında olmalı."_s},
        {[](GradeProfile &p) { p.bands.clear(); }, u"Profilde en az bir harf notu olmalı."_s},
    };
    for (const auto &f : faults)
        EXPECT_EQ(with(f.change), f.problem);
}

TEST(Degree, HundredthsTexts)
{
    const std::pair<QString, std::optional<std::int64_t>> cases[] = {
        {u"3"_s, 300},  {u"3,5"_s, 350},         {u"3,50"_s, 350},        {u"0,05"_s, 5},
        {u"4,00"_s, 400}, {u"3,505"_s, std::nullopt}, {u"3.5"_s, std::nullopt}, {u","_s, std::nullopt},
        {u"3,"_s, std::nullopt}, {u"-1"_s, std::nullopt}, {u""_s, std::nullopt}, {u" 3"_s, std::nullopt},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(Hundredths::parse(text), value) << text.toStdString();
    EXPECT_EQ(Hundredths::text(204), u"2,04"_s);
    EXPECT_EQ(Hundredths::text(5), u"0,05"_s);
    EXPECT_EQ(Hundredths::text(-10), u"-0,10"_s);
}

// The two readers of numbers, the general one and that of two-decimal values (the letter
// profiles, the degree's goal), read one text alike wherever both take it, and the exact one
// refuses only what it has no room for.
// The suite runs it under the Turkish and the C locale.
TEST(Degree, BothNumberReadersAgree)
{
    const struct
    {
        const char16_t *text;
        std::optional<std::int64_t> hundredths; // what Hundredths::parse gives
        bool aNumber;                           // whether Numbers::ToFloat reads it
    } texts[] = {
        {u"3", 300, true}, {u"3,5", 350, true}, {u"3,50", 350, true}, {u"0,05", 5, true},
        {u"40,25", 4025, true}, {u"007,1", 710, true}, {u"999999999,99", 99999999999, true},
        // What only the general reader takes: a sign, an exponent, blanks, a lone comma's
        // side, three decimals, ten whole digits.
        {u"-1", std::nullopt, true}, {u"+1", std::nullopt, true}, {u"1E2", std::nullopt, true},
        {u" 3", std::nullopt, true}, {u"3 ", std::nullopt, true}, {u"3,", std::nullopt, true},
        {u",5", std::nullopt, true}, {u"3,505", std::nullopt, true}, {u"1234567890", std::nullopt, true},
        // What neither takes.
        {u"3.5", std::nullopt, false}, {u",", std::nullopt, false}, {u"", std::nullopt, false},
        {u"1,2,3", std::nullopt, false}, {u"3 5", std::nullopt, false}, {u"1E", std::nullopt, false},
        {u"abc", std::nullopt, false}, {u"\u0663", std::nullopt, false}, {u"--1", std::nullopt, false},
    };
    for (const auto &c : texts) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE("\"" + text.toStdString() + "\"");
        EXPECT_EQ(Hundredths::parse(text), c.hundredths);
        if (!c.aNumber) {
            EXPECT_THROW(Numbers::ToFloat(text), ConversionError);
            continue;
        }
        const long double value = Numbers::ToFloat(text);
        if (c.hundredths) {
            EXPECT_EQ(Numbers::Round(value * 100), *c.hundredths);
        }
    }
}

// A course with a credit or a grade that is no number of its range counts in no average,
// shows no letter, and says why.
TEST(Degree, ARowLeftOutSaysWhy)
{
    const struct
    {
        Course course;
        QString reason;
    } cases[] = {
        {{u"Fizik"_s, u"2.5"_s, u"80"_s, u"80"_s, {}, {}}, u"kredisi \"2.5\" 0 ile 1000 arasında bir sayı değil"_s},
        {{u"Fizik"_s, u"1001"_s, u"80"_s, u"80"_s, {}, {}}, u"kredisi \"1001\" 0 ile 1000 arasında bir sayı değil"_s},
        {{u"Fizik"_s, u"-3"_s, u"80"_s, u"80"_s, {}, {}}, u"kredisi \"-3\" 0 ile 1000 arasında bir sayı değil"_s},
        // Even with a letter typed over it: a credit is needed to count.
        {{u"Fizik"_s, u"üç"_s, {}, {}, u"BB"_s, {}}, u"kredisi \"üç\" 0 ile 1000 arasında bir sayı değil"_s},
        {{u"Fizik"_s, u"3"_s, u"105"_s, u"80"_s, {}, {}}, u"vize notu \"105\" 0 ile 100 arasında bir sayı değil"_s},
        {{u"Fizik"_s, u"3"_s, u"80"_s, u"abc"_s, {}, {}}, u"final notu \"abc\" 0 ile 100 arasında bir sayı değil"_s},
        // A typed letter stands over grades that are no numbers; sound rows say nothing.
        {{u"Fizik"_s, u"3"_s, u"80"_s, u"abc"_s, u"BB"_s, {}}, QString()},
        {{u"Fizik"_s, u"3"_s, u"80"_s, u""_s, {}, {}}, QString()},
        {{u"Fizik"_s, u""_s, u"80"_s, u"80"_s, {}, {}}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.course.credit.toStdString() + " " + c.course.midterm.toStdString());
        EXPECT_EQ(leftOutReason(c.course), c.reason);
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(letterOf(General, c.course), QString());
            EXPECT_EQ(coefficientOf(General, c.course), std::nullopt);
        }
    }
}
