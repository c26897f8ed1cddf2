#include "degree/DegreeCommands.h"
#include "degree/TypedSemesterCommands.h"

#include "base/TextFile.h"
#include "degree/DegreeReport.h"
#include "degree/GradeProfileText.h"
#include "degree/ProfileCommands.h"
#include "state/ProgramState.h"
#include "support/DegreePools.h"
#include "support/FakeNotifier.h"
#include "support/TempDriveC.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString PoolOne = u"C:/Belgelerim\\Birinci Yıl.ntk"_s;
const QString PoolTwo = u"C:/Belgelerim\\İkinci Yıl.ntk"_s;

// "Genel" with a letter that passes and stays out of the averages.
GradeProfile generalWithPassLetter()
{
    GradeProfile profile = GradeProfile::general();
    profile.marks.append({u"P"_s, LetterKind::Pass, std::nullopt});
    return profile;
}

GradeProfile readyProfileNamed(const QString &name)
{
    for (const GradeProfile &ready : GradeProfileText::readyProfiles())
        if (ready.name == name)
            return ready;
    return {};
}

} // namespace

// The first year as the pool in use: Matematik I failed (FF, 5 credits), GANO 60 / 29.
class TypedSemestersTest : public ::testing::Test
{
protected:
    TempDriveC drive;
    ProgramState state;
    FakeNotifier notifier;
    DegreeBook book;

    TypedSemestersTest()
    {
        DriveC::createStartFolders();
        state.writePool(DegreePools::firstYear(), PoolOne);
        state.writePool(DegreePools::secondYear(), PoolTwo);
        state.currentPoolPath = PoolOne;
        book = opened();
    }

    DegreeBook opened() { return DegreeCommands::open(state, DegreePools::firstYear(), notifier); }

    // A semester of the kind after the place (an index of typedPlaces), its courses as
    // name, credit, letter and term grade.
    TypedSemester typed(TypedSemester::Kind kind, qsizetype place, const QList<TypedCourse> &courses)
    {
        const TypedSemesterCommands::TypedPlace at = TypedSemesterCommands::typedPlaces(book).at(place);
        TypedSemester semester{kind, {}, at.afterPool, at.afterHalf, courses};
        semester.name = TypedSemesterCommands::typedSemesterName(book, semester);
        return semester;
    }

    // Each semester as "label | its line's DNO and honours | its course count".
    QStringList semesters() const
    {
        QStringList texts;
        for (const DegreeRow &row : DegreeReport::tableRows(book))
            if (row.course < 0)
                texts << u"%1 | %2 | %3"_s.arg(row.cells[0], row.cells[1])
                             .arg(book.semesters.at(row.semester).courses.size());
        return texts;
    }

    // The courses an attempt after them replaces, "semester / course".
    QStringList replaced() const
    {
        QStringList texts;
        for (const DegreeRow &row : DegreeReport::tableRows(book))
            if (row.course >= 0 && !row.latest)
                texts << row.cells[0] + u" / "_s + row.cells[1];
        return texts;
    }
};

// Semesters typed in the window count like the pools' own, in their place: a summer retake
// replaces an earlier FF (its credits once), a summer course before a pool's retake is
// replaced by it, a transferred letter counts, "P" and "muaf" stay out of the averages, a
// summer school earns no honours, and a pool's semester takes courses beyond its ten rows
// into its own DNO.
TEST_F(TypedSemestersTest, TypedSemestersCountInTheirPlace)
{
    using Kind = TypedSemester::Kind;
    const QString first = u"Birinci Yıl I.Dönem"_s, second = u"Birinci Yıl II.Dönem"_s;
    const QList<TypedCourse> sevenCourses = {
        {u"Seçmeli 1"_s, {}, u"2"_s, u"AA"_s, {}}, {u"Seçmeli 2"_s, {}, u"2"_s, {}, u"95"_s},
        {u"Seçmeli 3"_s, {}, u"2"_s, u"AA"_s, {}}, {u"Seçmeli 4"_s, {}, u"2"_s, u"AA"_s, {}},
        {u"Seçmeli 5"_s, {}, u"2"_s, u"AA"_s, {}}, {u"Seçmeli 6"_s, {}, u"2"_s, u"AA"_s, {}},
        {u"Seçmeli 7"_s, {}, u"2"_s, u"AA"_s, {}}};
    const struct
    {
        const char *what;
        Kind kind;
        qsizetype place; // 0 before every semester, 1 after the first, 2 after the second
        QList<TypedCourse> courses;
        QString gano;
        QStringList semesters;
        QStringList replaced;
    } cases[] = {
        {"a summer retake of an earlier FF, by its term grade (75: CB)", Kind::Summer, 2,
         {{u"Matematik I"_s, {}, u"5"_s, {}, u"75"_s}}, u"2,50"_s, // (60 + 12,5) / 29
         {first + u" | DNO 1,61 | 4"_s, second + u" | DNO 2,50 | 4"_s, u"Yaz Okulu | DNO 2,50 | 1"_s},
         {first + u" / Matematik I"_s}},
        {"a summer retake that fails again counts, lower or not", Kind::Summer, 2,
         {{u"Fizik I"_s, {}, u"4"_s, u"FF"_s, {}}}, u"1,72"_s, // (60 − 10) / 29
         {first + u" | DNO 1,61 | 4"_s, second + u" | DNO 2,50 | 4"_s, u"Yaz Okulu | DNO 0,00 | 1"_s},
         {first + u" / Fizik I"_s}},
        {"a summer course before the pool's attempt is replaced by it", Kind::Summer, 1,
         {{u"Matematik II"_s, {}, u"5"_s, u"AA"_s, {}}}, u"2,07"_s, // 60 / 29, the DC counts
         {first + u" | DNO 1,61 | 4"_s, u"Yaz Okulu | DNO 4,00 | 1"_s, second + u" | DNO 2,50 | 4"_s},
         {u"Yaz Okulu / Matematik II"_s}},
        {"a course transferred with its letter, before every semester", Kind::Transfer, 0,
         {{u"Bilgisayara Giriş"_s, u"BIL100"_s, u"3"_s, u"ba"_s, {}}}, u"2,20"_s, // 70,5 / 32
         {u"Muafiyet/İntibak | DNO 3,50 | 1"_s, first + u" | DNO 1,61 | 4"_s, second + u" | DNO 2,50 | 4"_s},
         {}},
        {"a transferred exemption replaces the FF and counts nowhere", Kind::Transfer, 2,
         {{u"Matematik I"_s, {}, u"5"_s, u"MUAF"_s, {}}}, u"2,50"_s, // 60 / 24
         {first + u" | DNO 1,61 | 4"_s, second + u" | DNO 2,50 | 4"_s, u"Muafiyet/İntibak | DNO — | 1"_s},
         {first + u" / Matematik I"_s}},
        {"P passes outside the averages; a summer school earns no honours", Kind::Summer, 2,
         {{u"Staj"_s, {}, u"2"_s, u"p"_s, {}}, {u"Seminer"_s, {}, u"2"_s, {}, u"96"_s}}, u"2,19"_s, // 68 / 31
         {first + u" | DNO 1,61 | 4"_s, second + u" | DNO 2,50 | 4"_s, u"Yaz Okulu | DNO 4,00 | 2"_s},
         {}},
        {"eleven courses in one semester, its DNO over all of them", Kind::Extra, 1, sevenCourses,
         u"2,70"_s, // (60 + 56) / 43; the semester 78,5 / 28
         {first + u" | DNO 2,80 | 11"_s, second + u" | DNO 2,50 | 4"_s}, {}},
    };
    ASSERT_TRUE(ProfileCommands::setProfile(state, book, generalWithPassLetter(), notifier));
    ASSERT_EQ(DegreeReport::gano(book), u"2,07"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TypedSemesterCommands::saveTypedSemester(state, book, -1, typed(c.kind, c.place, c.courses), notifier));
        EXPECT_EQ(notifier.take(), QStringList());
        EXPECT_EQ(DegreeReport::gano(book), c.gano);
        EXPECT_EQ(semesters(), c.semesters);
        EXPECT_EQ(replaced(), c.replaced);
        // As the next opening reads it from the file.
        const DegreeBook again = opened();
        EXPECT_EQ(again.settings, book.settings);
        EXPECT_EQ(DegreeReport::gano(again), c.gano);
        notifier.answer = true;
        ASSERT_TRUE(TypedSemesterCommands::removeTypedSemester(state, book, 0, notifier));
        EXPECT_EQ(notifier.dropping.size(), 1);
        notifier.take();
        notifier.dropping.clear();
        EXPECT_EQ(DegreeReport::gano(book), u"2,07"_s);
    }
}

// A summer school counts as the semester it follows for a rule's range: after the first
// year's two semesters, "1-2" still covers it and the second year's first semester is the
// third.
TEST_F(TypedSemestersTest, ASummerSchoolTakesTheNumberOfTheSemesterBefore)
{
    GradeProfile profile = GradeProfile::general();
    profile.conditionalRules = {{ConditionalRule::Basis::Dno, 300, 1, 2}};
    ASSERT_TRUE(ProfileCommands::setProfile(state, book, profile, notifier));
    ASSERT_TRUE(TypedSemesterCommands::saveTypedSemester(
        state, book, -1, typed(TypedSemester::Kind::Summer, 2, {{u"Tarih II"_s, {}, u"2"_s, u"DC"_s, {}}}), notifier));
    ASSERT_EQ(book.semesters.size(), 3);
    EXPECT_EQ(book.semesters[2].number, 2);
    // Its DC is judged by the summer's DNO (1,50) under the rule of semesters 1-2.
    const QStringList remarks = DegreeReport::remarks(book);
    ASSERT_FALSE(remarks.isEmpty());
    EXPECT_TRUE(remarks[0].contains(u"Yaz Okulu: DNO 1,50, koşullu geçme eşiği 3,00 altında: Tarih II (DC)"_s))
        << remarks[0].toStdString();
}

// What cannot be a course is told and nothing is saved; a letter is written as the profile
// writes it, a point in a credit is its comma.
TEST_F(TypedSemestersTest, WhatCannotBeTypedIsTold)
{
    using Kind = TypedSemester::Kind;
    const struct
    {
        Kind kind;
        qsizetype place;
        QList<TypedCourse> courses;
        QString name; // "-" for the name the place gives
        QString message;
    } refused[] = {
        {Kind::Summer, 2, {}, u"-"_s, u"En az bir dersin adını ve kredisini yazın. Dönem kaydedilmedi."_s},
        {Kind::Summer, 2, {{u"Fizik"_s, {}, {}, u"AA"_s, {}}}, u"-"_s,
         u"1. ders (Fizik): kredi \"\" 0 ile 1000 arasında bir sayı olmalı (ör. 3 ya da 2,5). Dönem kaydedilmedi."_s},
        {Kind::Summer, 2, {{u"Fizik"_s, {}, u"üç"_s, u"AA"_s, {}}}, u"-"_s,
         u"1. ders (Fizik): kredi \"üç\" 0 ile 1000 arasında bir sayı olmalı (ör. 3 ya da 2,5). Dönem kaydedilmedi."_s},
        {Kind::Summer, 2, {{u"Fizik"_s, {}, u"3"_s, {}, u"72,5"_s}}, u"-"_s,
         u"1. ders (Fizik): not \"72,5\" 0 ile 100 arasında bir tam sayı olmalı. Dönem kaydedilmedi."_s},
        {Kind::Summer, 2, {{u"Fizik"_s, {}, u"3"_s, {}, u"101"_s}}, u"-"_s,
         u"1. ders (Fizik): not \"101\" 0 ile 100 arasında bir tam sayı olmalı. Dönem kaydedilmedi."_s},
        {Kind::Summer, 2, {{u"Fizik"_s, {}, u"3"_s, u"A1"_s, {}}}, u"-"_s,
         u"1. ders (Fizik): \"A1\" bu profilde bir harf notu değil. Kullanılabilenler: AA, BA, BB, CB, CC, DC, "
         u"DD, FF, muaf. Dönem kaydedilmedi."_s},
        {Kind::Summer, 2, {{{}, {}, u"3"_s, u"AA"_s, {}}}, u"-"_s, u"1. ders: adı yazılmamış. Dönem kaydedilmedi."_s},
        {Kind::Summer, 2, {{u"Fizik"_s, {}, u"3"_s, u"AA"_s, {}}}, u" "_s,
         u"Dönemin bir adı olmalı (ör. 2024-2025 Yaz Okulu). Dönem kaydedilmedi."_s},
        {Kind::Extra, 0, {{u"Fizik"_s, {}, u"3"_s, u"AA"_s, {}}}, u"-"_s,
         u"Ek dersler bir havuzun dönemine eklenir: \"Yeri\" olarak o dönemi seçin. Dönem kaydedilmedi."_s},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.message.toStdString());
        TypedSemester semester = typed(r.kind, r.place, r.courses);
        if (r.name != u"-"_s)
            semester.name = r.name;
        EXPECT_FALSE(TypedSemesterCommands::saveTypedSemester(state, book, -1, semester, notifier));
        EXPECT_EQ(notifier.messageTexts(), QStringList{r.message});
        notifier.take();
        EXPECT_FALSE(DegreeList::fileExists());
    }
    // Blank lines of the table are dropped, the rest kept as the file can hold them.
    ASSERT_TRUE(TypedSemesterCommands::saveTypedSemester(
        state, book, -1,
        typed(Kind::Summer, 2, {{u" Fizik  I "_s, u" fiz101 "_s, u"2.5"_s, u"ba"_s, {}}, {u" "_s, {}, {}, {}, {}}}),
        notifier));
    EXPECT_EQ(book.settings.typedSemesters[0].courses,
              (QList<TypedCourse>{{u"Fizik I"_s, u"fiz101"_s, u"2,5"_s, u"BA"_s, {}}}));
    // The table's letter and code of a typed course go into the typed course.
    ASSERT_EQ(book.semesters.size(), 3);
    EXPECT_TRUE(DegreeCommands::typeLetter(state, book, 2, 0, u"aa"_s, notifier));
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 2, 0, u"FIZ102"_s, notifier));
    EXPECT_EQ(opened().settings.typedSemesters[0].courses,
              (QList<TypedCourse>{{u"Fizik I"_s, u"FIZ102"_s, u"2,5"_s, u"AA"_s, {}}}));
    EXPECT_TRUE(opened().settings.pools.at(0).notes.isEmpty());
    // Its line takes no year and does not move as a pool.
    EXPECT_FALSE(DegreeCommands::setYear(state, book, 2, u"2024"_s, notifier));
    EXPECT_FALSE(DegreeCommands::movePool(state, book, 2, -1, notifier));
    EXPECT_EQ(notifier.messageTexts().size(), 1);
    EXPECT_EQ(opened().settings.pools.at(0).startYear, 0);
}

// The file in format 4 holds a kept profile and the typed semesters after the pools; the
// version before, which reads format 3, refuses it. While it holds neither, the file is
// format 3 as before, and a file of format 3 reads as it did.
TEST_F(TypedSemestersTest, TheFileKeepsTypedSemestersInFormatFour)
{
    ASSERT_TRUE(DegreeCommands::setYear(state, book, 0, u"2024-2025"_s, notifier));
    const QByteArray formatThree = drive.bytes(DegreeList::FilePath);
    ASSERT_TRUE(formatThree.contains("\r\nBi\xE7im 3\r\n"));
    ASSERT_TRUE(TypedSemesterCommands::saveTypedSemester(
        state, book, -1,
        typed(TypedSemester::Kind::Summer, 2, {{u"Matematik I"_s, u"MAT101"_s, u"5"_s, {}, u"75"_s}}), notifier));
    ASSERT_TRUE(TypedSemesterCommands::saveTypedSemester(
        state, book, -1, typed(TypedSemester::Kind::Extra, 1, {{u"Seçmeli"_s, {}, u"2"_s, u"muaf"_s, {}}}), notifier));
    EXPECT_EQ(book.settings.typedSemesters[0].name, u"2024-2025 Yaz Okulu"_s);
    const QStringList rules = GradeProfileText::linesOf(GradeProfile::general());
    QStringList lines = {u"Genel"_s, u"Biçim 4"_s, QString::number(rules.size())};
    lines << rules << QString() << QString() << u"1"_s << PoolOne << u"2024"_s << u"0"_s << u"0"_s // pools
          << u"0"_s                                                                                  // kept profiles
          << u"2"_s << u"yaz"_s << u"2024-2025 Yaz Okulu"_s << PoolOne << u"2"_s << u"1"_s << u"Matematik I"_s
          << u"MAT101"_s << u"5"_s << QString() << u"75"_s << u"ek"_s << QString() << PoolOne << u"1"_s << u"1"_s
          << u"Seçmeli"_s << QString() << u"2"_s << u"muaf"_s << QString();
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), TextFile::joinLines(lines));
    EXPECT_EQ(opened().settings, book.settings);

    // A file of format 3 reads as it did, with nothing typed.
    const QByteArray formatFour = drive.bytes(DegreeList::FilePath);
    drive.put(DegreeList::FilePath, formatThree);
    const DegreeBook three = opened();
    EXPECT_TRUE(three.settings.typedSemesters.isEmpty());
    EXPECT_EQ(three.settings.pools.at(0).startYear, 2024);
    EXPECT_EQ(notifier.take(), QStringList());

    // Taking the typed semesters out again writes format 3.
    drive.put(DegreeList::FilePath, formatFour);
    book = opened();
    notifier.answer = true;
    ASSERT_TRUE(TypedSemesterCommands::removeTypedSemester(state, book, 1, notifier));
    ASSERT_TRUE(TypedSemesterCommands::removeTypedSemester(state, book, 0, notifier));
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), formatThree);
    // "Hayır" (and Enter) keeps a semester.
    ASSERT_TRUE(TypedSemesterCommands::saveTypedSemester(
        state, book, -1, typed(TypedSemester::Kind::Summer, 2, {{u"Fizik"_s, {}, u"3"_s, u"AA"_s, {}}}), notifier));
    notifier.answer = false;
    EXPECT_FALSE(TypedSemesterCommands::removeTypedSemester(state, book, 0, notifier));
    EXPECT_EQ(opened().settings.typedSemesters.size(), 1);
}

// Taking a pool out keeps a summer school after it, after the semester before it; its extra
// courses wait with it and come back when it is added again; a pool found at a new place
// takes its typed semesters along.
TEST_F(TypedSemestersTest, TypedSemestersFollowTheirPool)
{
    ASSERT_TRUE(DegreeCommands::addPool(state, book, PoolTwo, notifier));
    // The second year stands before the pool in use: put it after by years.
    ASSERT_TRUE(DegreeCommands::setYear(state, book, 0, u"2025"_s, notifier));
    ASSERT_TRUE(DegreeCommands::setYear(state, book, 2, u"2024"_s, notifier));
    ASSERT_EQ(book.semesters[2].label, u"2025-2026 Güz (İkinci Yıl)"_s);
    ASSERT_TRUE(TypedSemesterCommands::saveTypedSemester(
        state, book, -1, typed(TypedSemester::Kind::Summer, 4, {{u"Fizik"_s, {}, u"3"_s, u"AA"_s, {}}}), notifier));
    ASSERT_TRUE(TypedSemesterCommands::saveTypedSemester(
        state, book, -1, typed(TypedSemester::Kind::Extra, 3, {{u"Seçmeli"_s, {}, u"2"_s, u"AA"_s, {}}}), notifier));
    ASSERT_EQ(book.semesters.size(), 5);
    EXPECT_EQ(book.semesters[4].label, u"2025-2026 Yaz Okulu"_s);
    EXPECT_EQ(book.semesters[2].courses.size(), 4);

    notifier.answer = true;
    ASSERT_TRUE(DegreeCommands::removePool(state, book, 2, notifier));
    ASSERT_EQ(book.semesters.size(), 3);
    EXPECT_EQ(book.semesters[2].label, u"2025-2026 Yaz Okulu"_s); // after the first year's spring
    EXPECT_EQ(book.settings.typedSemesters[0].afterPool, PoolOne);
    ASSERT_TRUE(DegreeCommands::addPool(state, book, PoolTwo, notifier));
    ASSERT_EQ(book.semesters.size(), 5);
    EXPECT_EQ(book.semesters[2].label, u"2025-2026 Yaz Okulu"_s);
    EXPECT_EQ(book.semesters[3].courses.size(), 4); // its extra course back

    // Moved on the disk and pointed to again.
    const QString moved = u"C:/Belgelerim\\Taşınan.ntk"_s;
    state.writePool(DegreePools::secondYear(), moved);
    ASSERT_TRUE(DegreeCommands::relocatePool(state, book, 3, moved, notifier));
    EXPECT_EQ(book.semesters[3].courses.size(), 4);
    EXPECT_EQ(book.settings.typedSemesters[1].afterPool, moved);
}

// The student's own profile stays beside the ready ones: choosing a ready one keeps it (in
// the file, format 4), choosing it again takes it back in use.
TEST_F(TypedSemestersTest, TheOwnProfileIsKeptBesideTheReadyOnes)
{
    EXPECT_FALSE(ProfileCommands::ownProfile(book));
    GradeProfile own = generalWithPassLetter();
    own.name = u"Bölümüm"_s;
    ASSERT_TRUE(ProfileCommands::setProfile(state, book, own, notifier));
    EXPECT_EQ(ProfileCommands::ownProfile(book), own);
    EXPECT_TRUE(drive.bytes(DegreeList::FilePath).contains("\r\nBi\xE7im 3\r\n")); // in use: the profile itself

    const GradeProfile ankara = readyProfileNamed(u"Ankara Üniversitesi"_s);
    ASSERT_TRUE(ProfileCommands::setProfile(state, book, ankara, notifier));
    DegreeBook again = opened();
    EXPECT_EQ(again.settings.profile, ankara);
    EXPECT_EQ(ProfileCommands::ownProfile(again), own);
    EXPECT_TRUE(drive.bytes(DegreeList::FilePath).contains("\r\nBi\xE7im 4\r\n"));
    // Another ready one keeps it too.
    ASSERT_TRUE(ProfileCommands::setProfile(state, again, GradeProfile::general(), notifier));
    EXPECT_EQ(ProfileCommands::ownProfile(opened()), own);

    ASSERT_TRUE(ProfileCommands::setProfile(state, again, own, notifier));
    EXPECT_EQ(opened().settings.profile, own);
    EXPECT_TRUE(opened().settings.ownProfiles.isEmpty());
    EXPECT_TRUE(drive.bytes(DegreeList::FilePath).contains("\r\nBi\xE7im 3\r\n"));
}
