#include "success/DegreeCommands.h"

#include "base/TextFile.h"
#include "grading/GradeProfileText.h"
#include "pools/ProgramState.h"
#include "support/DegreePools.h"
#include "support/FakeNotifier.h"
#include "support/TempDriveC.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString FirstYear = u"C:/Belgelerim\\Birinci Yıl.ntk"_s;
const QString SecondYear = u"C:/Belgelerim\\İkinci Yıl.ntk"_s;

} // namespace

// The first year as an earlier pool on the disk, the second as the pool in use.
class DegreeCommandsTest : public ::testing::Test
{
protected:
    TempDriveC drive;
    ProgramState state;
    FakeNotifier notifier;

    DegreeCommandsTest()
    {
        DriveC::createStartFolders();
        state.writePool(DegreePools::firstYear(), FirstYear);
        state.writePool(DegreePools::secondYear(), SecondYear);
        state.currentPoolPath = SecondYear;
    }

    DegreeBook opened() { return DegreeCommands::open(state, DegreePools::secondYear(), notifier); }

    // The book's courses with their letters, "Kurs:HARF".
    static QStringList letters(const DegreeBook &book)
    {
        QStringList texts;
        for (const DegreeRow &row : DegreeCommands::tableRows(book))
            if (row.course >= 0)
                texts << row.cells[1] + u':' + row.cells[4];
        return texts;
    }
};

TEST_F(DegreeCommandsTest, TheRecordGrowsByEarlierPoolsAndTypedLetters)
{
    DegreeBook book = opened();
    EXPECT_TRUE(notifier.shown.isEmpty());
    ASSERT_EQ(book.semesters.size(), 2); // the pool in use, always
    EXPECT_EQ(book.semesters[0].label, u"İkinci Yıl I.Dönem"_s);
    EXPECT_EQ(DegreeCommands::gano(book), u"2,58"_s); // 62 / 24
    EXPECT_FALSE(DegreeList::fileExists());           // nothing written by looking

    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    ASSERT_EQ(book.semesters.size(), 4);
    EXPECT_EQ(book.semesters[0].label, u"Birinci Yıl I.Dönem"_s);
    // Matematik I: FF in the first year, CC in the second; 122 / 48.
    EXPECT_EQ(DegreeCommands::gano(book), u"2,54"_s);
    EXPECT_EQ(DegreeCommands::hundredPoint(book), u"65,93"_s);
    const QList<DegreeRow> rows = DegreeCommands::tableRows(book);
    EXPECT_EQ(rows[0].cells,
              (QStringList{u"Birinci Yıl I.Dönem"_s, u"DNO 1,61"_s, u"14,00"_s, {}, {}, u"1,61"_s, {}}));
    EXPECT_EQ(rows[1].cells, (QStringList{u"Birinci Yıl I.Dönem"_s, u"Matematik I"_s, u"5"_s, u"43"_s, u"FF"_s,
                                          u"0,00"_s, {}}));
    EXPECT_FALSE(rows[1].latest);

    // İstatistik's make-up result typed over its DD: 126 / 48 = 2,625, half up.
    const qsizetype istatistik = 1;
    EXPECT_TRUE(DegreeCommands::typeLetter(state, book, 3, istatistik, u"cc"_s, notifier));
    EXPECT_EQ(DegreeCommands::gano(book), u"2,63"_s);
    EXPECT_EQ(DegreeCommands::goalText(book, u"3"_s, u"30"_s), u"3,60"_s);
    EXPECT_EQ(DegreeCommands::goalText(book, u"3,90"_s, u"10"_s), u"Bu dönem ulaşılamaz: en çok 2,86"_s);
    EXPECT_EQ(DegreeCommands::goalText(book, u"2,00"_s, u"10"_s), u"Hedefe zaten ulaşıldı"_s);
    EXPECT_EQ(DegreeCommands::goalText(book, u"4,5"_s, u"10"_s), u"Hedef GANO 0,01 ile 4,00 arasında olmalı"_s);
    EXPECT_EQ(DegreeCommands::goalText(book, u"3"_s, u"0"_s), u"Planlanan kredi sıfırdan büyük olmalı"_s);

    // All of it is on the disk, and a new opening shows the same.
    DegreeBook again = opened();
    EXPECT_EQ(again.settings, book.settings);
    EXPECT_EQ(letters(again), letters(book));
    EXPECT_EQ(state.degree.settings().courseNotes,
              (QList<CourseNote>{{SecondYear, Semester::Second, u"İstatistik"_s, u"CC"_s, {}}}));

    // A code joins the second year's "Sayısal Analiz" to the first year's "Programlama" (as if
    // it had been renamed): its BB counts, Programlama's AA (16 over 4) no longer: 110 / 44.
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 1, 2, u"BIL101"_s, notifier));
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 3, 0, u" bil101 "_s, notifier));
    EXPECT_EQ(DegreeCommands::gano(book), u"2,50"_s);
    EXPECT_EQ(opened().settings.courseNotes.size(), 3);
    EXPECT_FALSE(DegreeCommands::giveCode(state, book, 3, 0, QString(21, u'X'), notifier));
    EXPECT_EQ(notifier.messageTexts(), QStringList{u"Ders kodu Türkçe ya da Latin harfleri ve rakamlarla en çok 20 karakter olmalı (ör. MAT101)."_s});
    notifier.take();
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 1, 2, QString(), notifier));
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 3, 0, QString(), notifier));
    EXPECT_EQ(DegreeCommands::gano(book), u"2,63"_s);

    // Emptying the letter brings back the computed one; removing the pool takes its semesters.
    EXPECT_TRUE(DegreeCommands::typeLetter(state, book, 3, istatistik, QString(), notifier));
    EXPECT_EQ(DegreeCommands::gano(book), u"2,54"_s);
    DegreeCommands::removePool(state, book, 0);
    EXPECT_EQ(book.semesters.size(), 2);
    EXPECT_EQ(opened().settings.earlierPools, QStringList());
    EXPECT_TRUE(notifier.shown.isEmpty());

    // An earlier year that becomes the pool in use is not listed twice.
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    state.currentPoolPath = FirstYear;
    book = DegreeCommands::open(state, DegreePools::firstYear(), notifier);
    EXPECT_EQ(book.semesters.size(), 2);
    EXPECT_EQ(DegreeCommands::gano(book), u"2,07"_s); // 60 / 29
}

TEST_F(DegreeCommandsTest, WhatCannotBeTakenIsToldAndNothingChanges)
{
    DegreeBook book = opened();
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    const QByteArray kept = drive.bytes(DegreeList::FilePath);
    const DegreeSettings settings = book.settings;

    EXPECT_FALSE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    EXPECT_FALSE(DegreeCommands::addPool(state, book, SecondYear, notifier));
    EXPECT_FALSE(DegreeCommands::typeLetter(state, book, 0, 0, u"A+"_s, notifier));
    GradeProfile rising = GradeProfile::general();
    rising.bands[1].lowerBound = 95;
    EXPECT_FALSE(DegreeCommands::setProfile(state, book, rising, notifier));
    EXPECT_THROW(DegreeCommands::addPool(state, book, u"C:/Belgelerim\\yok.ntk"_s, notifier), FileOpenError);
    // A folder name the degree file could not hold, and a line break.
    const QString cyrillic = u"C:/Курс/Год.ntk"_s;
    EXPECT_FALSE(DegreeCommands::addPool(state, book, cyrillic, notifier));
    EXPECT_FALSE(DegreeCommands::addPool(state, book, u"C:/a\nb.ntk"_s, notifier));
    EXPECT_EQ(notifier.messageTexts(),
              (QStringList{u"Bu ders havuzu zaten eklendi."_s,
                           u"Bu, kullanılan ders havuzu; dönemleri zaten listede."_s,
                           u"\"A+\" bu profilde bir harf notu değil. Kullanılabilenler: AA, BA, BB, CB, CC, DC, "
                           u"DD, FF ya da \"muaf\"; hesaplanan harfe dönmek için alanı boşaltın."_s,
                           u"Alt sınırlar yukarıdan aşağı azalmalı: BA (95), AA (90) sınırından küçük olmalı. "
                           u"Profil kaydedilmedi."_s,
                           u"\"C:/Курс/Год.ntk\" yolundaki bazı harfler Notakar'ın dosyasına yazılamaz. Lütfen "
                           u"adında yalnız Türkçe ve Latin harfleri bulunan bir klasördeki ders havuzunu seçin."_s,
                           u"\"C:/a\nb.ntk\" yolundaki bazı harfler Notakar'ın dosyasına yazılamaz. Lütfen "
                           u"adında yalnız Türkçe ve Latin harfleri bulunan bir klasördeki ders havuzunu seçin."_s}));
    EXPECT_EQ(book.settings, settings);
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), kept);
}

// The file's bytes: the profile, the goal, the pools and the typed letters, line by line.
TEST_F(DegreeCommandsTest, TheFileHoldsItsLinesInOrder)
{
    DegreeBook book = opened();
    DegreeCommands::addPool(state, book, FirstYear, notifier);
    DegreeCommands::typeLetter(state, book, 3, 1, u"muaf"_s, notifier);
    DegreeCommands::keepGoal(state, book, u"3,00"_s, u"30"_s);
    QStringList lines = {u"Genel"_s, u"2,00"_s, u"DC DD"_s, u"3,00"_s, u"3,50"_s, u"3,00"_s, u"30"_s, u"8"_s,
                         u"AA 90 4,00"_s, u"BA 85 3,50"_s, u"BB 80 3,00"_s, u"CB 75 2,50"_s, u"CC 70 2,00"_s,
                         u"DC 60 1,50"_s, u"DD 50 1,00"_s, u"FF 0 0,00"_s, u"1"_s, FirstYear, u"1"_s,
                         SecondYear, u"2"_s, u"İstatistik"_s, u"muaf"_s, QString()};
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), TextFile::joinLines(lines));
    // Lines a later version put after the blocks stay.
    TextFile::write(DegreeList::FilePath, lines + QStringList{u"sonra"_s});
    book = opened();
    DegreeCommands::keepGoal(state, book, u"3,20"_s, u"30"_s);
    lines[5] = u"3,20"_s;
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), TextFile::joinLines(lines + QStringList{u"sonra"_s}));
}

// A profile the first layout cannot hold (Ankara's F1 fails with 1,50, its F2 for a low
// final, NA-like letters without a band, named honours) is written in the second layout:
// the mark on line 1, where the version before reads a number and so refuses the file
// instead of reading F1 as a pass. The file reads back the same profile; typed letters of
// the profile are taken, one it lacks is refused with its letters.
TEST_F(DegreeCommandsTest, AProfileTheFirstLayoutCannotHoldIsMarked)
{
    DegreeBook book = opened();
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    GradeProfile ankara;
    for (const GradeProfile &ready : GradeProfileText::readyProfiles())
        if (ready.name == u"Ankara Üniversitesi"_s)
            ankara = ready;
    ASSERT_TRUE(DegreeCommands::setProfile(state, book, ankara, notifier));
    DegreeCommands::keepGoal(state, book, u"3,00"_s, u"30"_s);
    const QStringList rules = GradeProfileText::linesOf(ankara);
    QStringList lines = {u"Ankara Üniversitesi"_s, u"HARF-PROFİLİ 2"_s, QString::number(rules.size())};
    lines << rules << u"3,00"_s << u"30"_s << u"1"_s << FirstYear << u"0"_s;
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), TextFile::joinLines(lines));
    EXPECT_FALSE(Hundredths::parse(lines[1])); // the version before: "not a valid floating point value"
    EXPECT_EQ(opened().settings.profile, ankara);

    EXPECT_TRUE(DegreeCommands::typeLetter(state, book, 0, 0, u"F4"_s, notifier));
    EXPECT_TRUE(DegreeCommands::typeLetter(state, book, 0, 1, u"a+"_s, notifier));
    EXPECT_FALSE(DegreeCommands::typeLetter(state, book, 0, 2, u"AA"_s, notifier));
    EXPECT_EQ(notifier.messageTexts(),
              QStringList{u"\"AA\" bu profilde bir harf notu değil. Kullanılabilenler: A, B1, B2, B3, C1, C2, C3, "
                          u"F1, F2, A+, F3, F4 ya da \"muaf\"; hesaplanan harfe dönmek için alanı boşaltın."_s});
    EXPECT_EQ(book.semesters[0].courses[0].typedLetter, u"F4"_s);
    EXPECT_EQ(book.semesters[0].courses[1].typedLetter, u"A+"_s);
    EXPECT_EQ(opened().settings, book.settings);

    // Back to "Genel": the first layout again, byte for byte as before.
    ASSERT_TRUE(DegreeCommands::setProfile(state, book, GradeProfile::general(), notifier));
    EXPECT_TRUE(drive.bytes(DegreeList::FilePath)
                    .startsWith("Genel\r\n2,00\r\nDC DD\r\n3,00\r\n3,50\r\n3,00\r\n30\r\n8\r\nAA 90 4,00\r\n"));
}

// A file whose lines hold no settings is told, the defaults are shown, and it is never
// written over in that run.
TEST_F(DegreeCommandsTest, ADamagedFileIsKeptAsItIs)
{
    const QList<QByteArray> damaged = {
        "Genel\r\n2,00\r\n",                                              // cut short
        "Genel\r\n2,00\r\nDC DD\r\n3,00\r\n3,50\r\n\r\n\r\n-1\r\n",          // a count below 0
        "Genel\r\n2,00\r\nDC DD\r\n3,00\r\n3,50\r\n\r\n\r\n99999\r\n",       // far too many
        "Genel\r\n2,00\r\nDC DD\r\n3,00\r\n3,50\r\n\r\n\r\n1\r\nAA 90\r\n",  // a band without coefficient
        "Genel\r\n2,00\r\nDC DD\r\n3,00\r\n3,50\r\n\r\n\r\n1\r\nAA 10 4,00\r\n0\r\n0\r\n", // last bound not 0
        "Genel\r\nx\r\n",                                                 // no number
        "Genel\r\nHARF-PROF\xddL\xdd 3\r\n0\r\n\r\n\r\n0\r\n0\r\n",          // a later layout
        "Genel\r\nHARF-PROF\xddL\xdd 2\r\n1\r\nbant AA 0 4,00 ge\xe7" "er\r\n\r\n\r\n0\r\n0\r\n", // the last band passes
        "Genel\r\nHARF-PROF\xddL\xdd 2\r\n1\r\nonur-derece 3,00\r\n\r\n\r\n0\r\n0\r\n", // an unknown rule
    };
    for (const QByteArray &bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        drive.put(DegreeList::FilePath, bytes);
        DegreeBook book = opened();
        ASSERT_EQ(notifier.take().size(), 1);
        EXPECT_EQ(book.settings, DegreeSettings());
        EXPECT_THROW(DegreeCommands::addPool(state, book, FirstYear, notifier), FileNotReadError);
        EXPECT_EQ(drive.bytes(DegreeList::FilePath), bytes);
    }
}

// A save that fails (the file may not grow, as on a full disk) says so and leaves the old
// file whole; the book keeps what it showed.
TEST_F(DegreeCommandsTest, AFailingSaveLeavesTheOldFileWhole)
{
    DegreeBook book = opened();
    DegreeCommands::addPool(state, book, FirstYear, notifier);
    const QByteArray old = drive.bytes(DegreeList::FilePath);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        const DegreeSettings before = book.settings;
        int outcome = 1;
        try {
            DegreeCommands::keepGoal(state, book, u"3,00"_s, QString(200, u'9'));
        } catch (const FileCreateError &error) {
            outcome = error.text() == u"Cannot create file C:/Agno.dll"_s && book.settings == before ? 0 : 2;
        }
        _exit(outcome);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), old);
}

TEST_F(DegreeCommandsTest, TranscriptAndSpreadsheet)
{
    DegreeBook book = opened();
    DegreeCommands::addPool(state, book, FirstYear, notifier);
    const QStringList transcript = DegreeCommands::transcript(book);
    EXPECT_EQ(transcript.front(), u"Genel Not Ortalaması - Harf Transkripti"_s);
    EXPECT_TRUE(transcript.contains(u"Matematik I *: 5 kredi, not 43, FF (0,00)"_s));
    EXPECT_TRUE(transcript.contains(u"DNO 2,62"_s));
    EXPECT_TRUE(transcript.contains(u"GANO: 2,54 (100'lük karşılığı: 65,93)"_s));
    EXPECT_EQ(transcript.back(), u"Notakar v2.0"_s);

    const QByteArray csv = DegreeCommands::csv(book);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF" "Dönem;Ders;Kredi;Not;Harf;Katsayı;Kod\r\n"));
    EXPECT_TRUE(csv.contains("\r\nBirinci Yıl I.Dönem;Fizik I;4;76;CB;2,50;\r\n"));
    EXPECT_TRUE(csv.endsWith("\r\nTüm dönemler;GANO 2,54;48,00;;;2,54;\r\n"));

    // A name a spreadsheet would run as a formula, or with the separator, stays text.
    CourseSheet odd = DegreePools::pool({{u"=SUM(A1)"_s, u"90"_s, u"90"_s, u"2"_s},
                                         {u"Fizik; Lab \"B\""_s, u"90"_s, u"90"_s, u"2"_s}}, {});
    book = DegreeCommands::open(state, odd, notifier);
    const QByteArray oddCsv = DegreeCommands::csv(book);
    EXPECT_TRUE(oddCsv.contains(";'=SUM(A1);2;90;AA;4,00;\r\n"));
    EXPECT_TRUE(oddCsv.contains(";\"Fizik; Lab \"\"B\"\"\";2;90;AA;4,00;\r\n"));
}

// The profile editor's texts: a text that is no number, or a profile with a fault, is told
// and nothing is saved; a sound one is saved and counts at once.
TEST_F(DegreeCommandsTest, TheProfileFromTheEditorsTexts)
{
    DegreeBook book = opened();
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    const QByteArray kept = drive.bytes(DegreeList::FilePath);
    const DegreeCommands::ProfileTexts general = DegreeCommands::textsOf(GradeProfile::general());
    EXPECT_EQ(general.bands.front(), (QStringList{u"AA"_s, u"90"_s, u"4,00"_s, u"geçer"_s}));
    EXPECT_EQ(general.bands[5], (QStringList{u"DC"_s, u"60"_s, u"1,50"_s, u"koşullu"_s}));
    EXPECT_EQ(general.rules, (QStringList{u"koşul GANO 2,00"_s, u"onur 3,00 Onur"_s, u"onur 3,50 Yüksek Onur"_s}));

    const struct
    {
        std::function<void(DegreeCommands::ProfileTexts &)> change;
        QString message;
    } faults[] = {
        {[](auto &t) { t.bands[0][2] = u"4,5"_s; }, u"AA için katsayı 0,00 ile 4,00 arasında olmalı."_s},
        {[](auto &t) { t.bands[0][2] = u"dört"_s; },
         u"Harf profilinin \"bant AA 90 dört geçer\" satırı okunamadı: \"dört\" bir sayı değil (ör. 2,00)."_s},
        {[](auto &t) { t.bands[1][1] = u"85,5"_s; },
         u"Harf profilinin \"bant BA 85,5 3,50 geçer\" satırı okunamadı: \"85,5\" 0 ile 100 arasında bir tam "
         u"sayı değil."_s},
        {[](auto &t) { t.bands[1][3] = u"geçmez"_s; },
         u"Harf profilinin \"bant BA 85 3,50 geçmez\" satırı okunamadı: \"geçmez\" yerine geçer, koşullu, kalır "
         u"ya da etkisiz olmalı."_s},
        {[](auto &t) { t.rules << u"onr 3,00"_s; },
         u"Harf profilinin \"onr 3,00\" satırı okunamadı: bilinmeyen kural."_s},
        {[](auto &t) { t.rules << u"onur-engel FD Ω"_s; },
         u"Profilin harfleri ve onur adları Türkçe ya da Latin harfleriyle yazılmalı."_s},
        {[](auto &t) { t.bands[2][1] = u"88"_s; },
         u"Alt sınırlar yukarıdan aşağı azalmalı: BB (88), BA (85) sınırından küçük olmalı."_s},
        {[](auto &t) { t.rules[1] = u"onur 3.0 Onur"_s; },
         u"Harf profilinin \"onur 3.0 Onur\" satırı okunamadı: \"3.0\" bir sayı değil (ör. 2,00)."_s},
        {[](auto &t) { t.name = u"  "_s; }, u"Profilin bir adı olmalı."_s},
    };
    for (const auto &f : faults) {
        DegreeCommands::ProfileTexts texts = general;
        f.change(texts);
        EXPECT_FALSE(DegreeCommands::setProfile(state, book, texts, notifier));
        EXPECT_EQ(notifier.messageTexts(), QStringList{f.message + u" Profil kaydedilmedi."_s});
        notifier.take();
    }
    EXPECT_EQ(book.settings.profile, GradeProfile::general());
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), kept);

    // Another university: BA left out, FD 0,50 added under DD, its empty line skipped.
    DegreeCommands::ProfileTexts own = general;
    own.name = u"Üniversite"_s;
    own.bands.removeAt(1);
    own.bands.insert(6, {u"fd"_s, u"40"_s, u"0,5"_s});
    own.bands[7][1] = u"0"_s;
    own.bands.append({u""_s, u""_s, u""_s});
    own.bands[5][1] = u"45"_s; // DD from 45
    ASSERT_TRUE(DegreeCommands::setProfile(state, book, own, notifier));
    EXPECT_EQ(book.settings.profile.bands.size(), 8);
    EXPECT_EQ(book.settings.profile.bands[6], (GradeBand{u"FD"_s, 40, 50}));
    EXPECT_EQ(opened().settings.profile, book.settings.profile);
    // Olasılık (85, BA before) is BB now: 122 − 2 = 120 over 48.
    EXPECT_EQ(DegreeCommands::gano(book), u"2,50"_s);
}
