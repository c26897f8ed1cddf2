#include "degree/DegreeCommands.h"

#include "base/Errors.h"
#include "base/TextFile.h"
#include "degree/DegreeReport.h"
#include "degree/GradeProfileText.h"
#include "degree/ProfileCommands.h"
#include "state/ProgramState.h"
#include "support/DegreePools.h"
#include "support/FakeNotifier.h"
#include "support/TempDriveC.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// Texts as texts in the failures' reports.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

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

    static qsizetype noteCount(const DegreeSettings &settings)
    {
        qsizetype count = 0;
        for (const DegreePool &pool : settings.pools)
            count += pool.notes.size();
        return count;
    }

    // The book's courses with their letters, "Kurs:HARF".
    static QStringList letters(const DegreeBook &book)
    {
        QStringList texts;
        for (const DegreeRow &row : DegreeReport::tableRows(book))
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
    EXPECT_EQ(DegreeReport::gano(book), u"2,58"_s); // 62 / 24
    EXPECT_FALSE(DegreeList::fileExists());           // nothing written by looking

    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    ASSERT_EQ(book.semesters.size(), 4);
    EXPECT_EQ(book.semesters[0].label, u"Birinci Yıl I.Dönem"_s);
    // Matematik I: FF in the first year, CC in the second; 122 / 48.
    EXPECT_EQ(DegreeReport::gano(book), u"2,54"_s);
    EXPECT_EQ(DegreeReport::hundredPoint(book), u"65,93"_s);
    const QList<DegreeRow> rows = DegreeReport::tableRows(book);
    EXPECT_EQ(rows[0].cells,
              (QStringList{u"Birinci Yıl I.Dönem"_s, u"DNO 1,61"_s, u"14,00"_s, {}, {}, u"1,61"_s, {}}));
    EXPECT_EQ(rows[1].cells, (QStringList{u"Birinci Yıl I.Dönem"_s, u"Matematik I"_s, u"5"_s, u"43"_s, u"FF"_s,
                                          u"0,00"_s, {}}));
    EXPECT_FALSE(rows[1].latest);

    // İstatistik's make-up result typed over its DD: 126 / 48 = 2,625, half up.
    const qsizetype istatistik = 1;
    EXPECT_TRUE(DegreeCommands::typeLetter(state, book, 3, istatistik, u"cc"_s, notifier));
    EXPECT_EQ(DegreeReport::gano(book), u"2,63"_s);
    EXPECT_EQ(DegreeReport::goalText(book, u"3"_s, u"30"_s), u"3,59"_s); // 2,995 · 78 − 126 over 30
    EXPECT_EQ(DegreeReport::goalText(book, u"3,90"_s, u"10"_s), u"Bu dönem ulaşılamaz: en çok 2,86"_s);
    EXPECT_EQ(DegreeReport::goalText(book, u"2,00"_s, u"10"_s), u"Hedefe zaten ulaşıldı"_s);
    EXPECT_EQ(DegreeReport::goalText(book, u"4,5"_s, u"10"_s), u"Hedef GANO 0,01 ile 4,00 arasında olmalı"_s);
    EXPECT_EQ(DegreeReport::goalText(book, u"3"_s, u"0"_s), u"Planlanan kredi sıfırdan büyük olmalı"_s);

    // All of it is on the disk, and a new opening shows the same.
    DegreeBook again = opened();
    EXPECT_EQ(again.settings, book.settings);
    EXPECT_EQ(letters(again), letters(book));
    // The pool in use is part of the record from its first change on, after the first year.
    EXPECT_EQ(state.degree.settings().pools,
              (QList<DegreePool>{{FirstYear, 0, {}},
                                 {SecondYear, 0, {{Semester::Second, 2, u"İstatistik"_s, u"CC"_s, {}}}}}));

    // A code joins the second year's "Sayısal Analiz" to the first year's "Programlama" (as if
    // it had been renamed): its BB counts, Programlama's AA (16 over 4) no longer: 110 / 44.
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 1, 2, u"BIL101"_s, notifier));
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 3, 0, u" bil101 "_s, notifier));
    EXPECT_EQ(DegreeReport::gano(book), u"2,50"_s);
    EXPECT_EQ(noteCount(opened().settings), 3);
    EXPECT_FALSE(DegreeCommands::giveCode(state, book, 3, 0, QString(21, u'X'), notifier));
    EXPECT_EQ(notifier.messageTexts(), QStringList{u"Ders kodu Türkçe ya da Latin harfleri ve rakamlarla en çok 20 karakter olmalı (ör. MAT101)."_s});
    notifier.take();
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 1, 2, QString(), notifier));
    EXPECT_TRUE(DegreeCommands::giveCode(state, book, 3, 0, QString(), notifier));
    EXPECT_EQ(DegreeReport::gano(book), u"2,63"_s);

    // Emptying the letter brings back the computed one; removing the pool takes its semesters.
    EXPECT_TRUE(DegreeCommands::typeLetter(state, book, 3, istatistik, QString(), notifier));
    EXPECT_EQ(DegreeReport::gano(book), u"2,54"_s);
    EXPECT_TRUE(DegreeCommands::removePool(state, book, 0, notifier));
    EXPECT_EQ(notifier.take().size(), 1); // asked first
    EXPECT_EQ(book.semesters.size(), 2);
    EXPECT_EQ(opened().settings.pools, (QList<DegreePool>{{SecondYear, 0, {}}}));
    EXPECT_TRUE(notifier.shown.isEmpty());

    // An earlier year that becomes the pool in use is listed once, in its own place, and
    // the year that was in use stays in the record.
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    state.currentPoolPath = FirstYear;
    book = DegreeCommands::open(state, DegreePools::firstYear(), notifier);
    ASSERT_EQ(book.semesters.size(), 4);
    EXPECT_EQ(book.semesters[0].label, u"Birinci Yıl I.Dönem"_s);
    EXPECT_EQ(book.semesters[3].label, u"İkinci Yıl II.Dönem"_s);
    EXPECT_EQ(DegreeReport::gano(book), u"2,54"_s);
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
    EXPECT_FALSE(ProfileCommands::setProfile(state, book, rising, notifier));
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
    DegreeCommands::setYear(state, book, 0, u"2024-2025"_s, notifier);
    DegreeCommands::keepGoal(state, book, u"3,00"_s, u"30"_s);
    QStringList lines = {u"Genel"_s, u"Biçim 3"_s, u"11"_s,
                         u"bant AA 90 4,00 geçer"_s, u"bant BA 85 3,50 geçer"_s, u"bant BB 80 3,00 geçer"_s,
                         u"bant CB 75 2,50 geçer"_s, u"bant CC 70 2,00 geçer"_s, u"bant DC 60 1,50 koşullu"_s,
                         u"bant DD 50 1,00 koşullu"_s, u"bant FF 0 0,00 kalır"_s, u"koşul GANO 2,00"_s,
                         u"onur 3,00 Onur"_s, u"onur 3,50 Yüksek Onur"_s, u"3,00"_s, u"30"_s,
                         u"2"_s, FirstYear, u"2024"_s, u"0"_s,
                         SecondYear, QString(), u"1"_s, u"2"_s, u"2"_s, u"İstatistik"_s, u"muaf"_s, QString(),
                         u"0"_s};
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), TextFile::joinLines(lines));
    // Lines a later version put after the blocks stay.
    TextFile::write(DegreeList::FilePath, lines + QStringList{u"sonra"_s});
    book = opened();
    DegreeCommands::keepGoal(state, book, u"3,20"_s, u"30"_s);
    lines[14] = u"3,20"_s;
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), TextFile::joinLines(lines + QStringList{u"sonra"_s}));
}

// The files of earlier versions, with a profile of the student's own: format 1 (no mark)
// and format 2 ("Biçim 2") held it as five lines and the bands. Both read as the same rules
// (letters in capitals, the last band fails, the conditional letters are a GANO rule, the
// honours named "Onur" and "Yüksek Onur") and are written anew in format 3.
TEST_F(DegreeCommandsTest, EarlierFormatsReadAsRules)
{
    GradeProfile own;
    own.name = u"Üniversite"_s;
    own.bands = {{u"AA"_s, 90, 400}, {u"BA+"_s, 80, 350}, {u"DD"_s, 50, 100, LetterKind::Conditional},
                 {u"FF"_s, 0, 0, LetterKind::Fail}};
    own.conditionalRules = {{ConditionalRule::Basis::Gano, 180}};
    own.honours = {{320, u"Onur"_s}, {360, u"Yüksek Onur"_s}};
    const QByteArray profile = "1,80\r\ndd\r\n3,20\r\n3,60\r\n3,00\r\n30\r\n4\r\nAA 90 4,00\r\nba+ 80 3,50\r\n"
                               "DD 50 1,00\r\nFF 0 0,00\r\n";
    const QByteArray name = Cp1254::encode(own.name) + "\r\n";
    const QByteArray files[] = {name + profile + "0\r\n0\r\n", name + "Bi\xE7im 2\r\n" + profile + "0\r\n0\r\n"};
    for (const QByteArray &bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        drive.put(DegreeList::FilePath, bytes);
        DegreeBook book = opened();
        EXPECT_TRUE(notifier.take().isEmpty());
        EXPECT_EQ(book.settings.profile, own);
        EXPECT_EQ(book.settings.target, u"3,00"_s);
        DegreeCommands::keepGoal(state, book, u"3,10"_s, u"30"_s);
        EXPECT_TRUE(drive.bytes(DegreeList::FilePath).startsWith(QByteArray(name + "Bi\xE7im 3\r\n7\r\nbant AA 90 4,00 ge")));
        EXPECT_EQ(opened().settings, book.settings);
    }
}

// A profile the old profile lines could not hold (Ankara's F1 fails with 1,50, its F2 for a
// low final, NA-like letters without a band, named honours) is written as its rules, and
// the file reads back the same profile; typed letters of the profile are taken, one it
// lacks is refused with its letters.
TEST_F(DegreeCommandsTest, AProfileIsWrittenAsItsRules)
{
    DegreeBook book = opened();
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    GradeProfile ankara;
    for (const GradeProfile &ready : GradeProfileText::readyProfiles())
        if (ready.name == u"Ankara Üniversitesi"_s)
            ankara = ready;
    ASSERT_TRUE(ProfileCommands::setProfile(state, book, ankara, notifier));
    DegreeCommands::keepGoal(state, book, u"3,00"_s, u"30"_s);
    const QStringList rules = GradeProfileText::linesOf(ankara);
    QStringList lines = {u"Ankara Üniversitesi"_s, u"Biçim 3"_s, QString::number(rules.size())};
    lines << rules << u"3,00"_s << u"30"_s << u"2"_s << FirstYear << QString() << u"0"_s << SecondYear << QString()
          << u"0"_s << u"0"_s;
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
        // A later format, which this one cannot read: never written over.
        "Genel\r\nBi\xE7im 4\r\n1\r\nbant AA 0 4,00 kal\xfdr\r\n\r\n\r\n0\r\n0\r\n",
        // Format 2 with a year that is no number, a row beyond the table's.
        "Genel\r\nBi\xE7im 2\r\n2,00\r\n\r\n3,00\r\n3,50\r\n\r\n\r\n1\r\nAA 0 4,00\r\n1\r\nC:/a.ntk\r\n20x5\r\n0\r\n0\r\n",
        "Genel\r\nBi\xE7im 2\r\n2,00\r\n\r\n3,00\r\n3,50\r\n\r\n\r\n1\r\nAA 0 4,00\r\n1\r\nC:/a.ntk\r\n\r\n1\r\n"
        "1\r\n11\r\nFizik\r\nAA\r\n\r\n0\r\n",
        "Genel\r\nBi\xE7im 3\r\n1\r\nbant AA 0 4,00 ge\xe7" "er\r\n\r\n\r\n0\r\n0\r\n", // the last band passes
        "Genel\r\nBi\xE7im 3\r\n1\r\nonur-derece 3,00\r\n\r\n\r\n0\r\n0\r\n", // an unknown rule
        "Genel\r\nBi\xE7im 3\r\n2\r\nbant FF 0 0,00 kal\xfdr\r\n", // more rules than lines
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
    QList<qsizetype> headings;
    const QStringList transcript = DegreeReport::transcript(book, &headings);
    EXPECT_EQ(transcript.front(), u"Genel Not Ortalaması - Harf Transkripti"_s);
    EXPECT_TRUE(transcript.contains(u"Matematik I *: 5 kredi, not 43, FF (0,00)"_s));
    EXPECT_TRUE(transcript.contains(u"DNO 2,62"_s));
    // Each semester's credits and those of the GANO so far; Matematik I's 5 credits once.
    EXPECT_TRUE(transcript.contains(u"Dönem kredisi: 14, GANO'ya sayılan toplam kredi: 14"_s));
    EXPECT_TRUE(transcript.contains(u"Dönem kredisi: 13, GANO'ya sayılan toplam kredi: 37"_s));
    EXPECT_TRUE(transcript.contains(u"GANO: 2,54 (100'lük karşılığı: 65,93)"_s));
    EXPECT_TRUE(transcript.contains(u"Toplam kredi: 48"_s));
    EXPECT_EQ(transcript.back(), u"Notakar v"_s + QStringLiteral(NOTAKAR_TEST_PROJECT_VERSION));
    // The headings the print window keeps with their first course: every semester's label.
    QStringList headed;
    for (const qsizetype at : headings)
        headed << transcript.at(at) + u" / "_s + transcript.at(at + 1);
    EXPECT_EQ(headed, (QStringList{u"Birinci Yıl I.Dönem / Matematik I *: 5 kredi, not 43, FF (0,00)"_s,
                                   u"Birinci Yıl II.Dönem / Matematik II: 5 kredi, not 61, DC (1,50)"_s,
                                   u"İkinci Yıl I.Dönem / Matematik I: 5 kredi, not 73, CC (2,00)"_s,
                                   u"İkinci Yıl II.Dönem / Sayısal Analiz: 4 kredi, not 80, BB (3,00)"_s}));

    const QByteArray csv = DegreeReport::csv(book);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF" "Dönem;Ders;Kredi;Not;Harf;Katsayı;Kod;Sayılır;Dönem kredisi;DNO;"
                               "Toplam kredi;GANO\r\n"));
    EXPECT_TRUE(csv.contains("\r\nBirinci Yıl I.Dönem;Matematik I;5;43;FF;0,00;;Hayır;;;;\r\n"));
    EXPECT_TRUE(csv.contains("\r\nBirinci Yıl I.Dönem;Fizik I;4;76;CB;2,50;;Evet;;;;\r\n"));
    EXPECT_TRUE(csv.contains("\r\nBirinci Yıl I.Dönem;Dönem toplamı;;;;;;;14;1,61;14;1,61\r\n"));
    EXPECT_TRUE(csv.endsWith("\r\nTüm dönemler;Genel toplam;;;;;;;;;48;2,54\r\n"));

    // A name a spreadsheet would run as a formula, or with the separator, stays text.
    CourseSheet odd = DegreePools::pool({{u"=SUM(A1)"_s, u"90"_s, u"90"_s, u"2"_s},
                                         {u"Fizik; Lab \"B\""_s, u"90"_s, u"90"_s, u"2"_s}}, {});
    book = DegreeCommands::open(state, odd, notifier);
    const QByteArray oddCsv = DegreeReport::csv(book);
    EXPECT_TRUE(oddCsv.contains(";'=SUM(A1);2;90;AA;4,00;;Evet;;;;\r\n"));
    EXPECT_TRUE(oddCsv.contains(";\"Fizik; Lab \"\"B\"\"\";2;90;AA;4,00;;Evet;;;;\r\n"));
}

// The file read back as a spreadsheet reads it (the byte-order mark, ";" between cells, the
// decimal comma): the lines marked "Sayılır" sum to the GANO and the credits the window
// shows, with retakes, a course joined by its code, "muaf", a course not graded yet and a
// half credit typed with blanks; each semester's courses sum to its DNO.
TEST_F(DegreeCommandsTest, TheCountedLinesOfTheSpreadsheetSumToTheGano)
{
    const CourseSheet third = DegreePools::pool({{u"Matematik I"_s, u"80"_s, u"85"_s, u" 5 "_s}, // a third attempt
                                                 {u"Staj"_s, u"80"_s, u"80"_s, u"2,5"_s},
                                                 {u"Seminer"_s, u"70"_s, u""_s, u"2"_s},      // no final yet
                                                 {u"Kimya Lab"_s, u"60"_s, u"70"_s, u"1"_s}},
                                                {{u"Tarih"_s, u"70"_s, u"70"_s, u"2"_s}}); // retaken
    state.writePool(third, u"C:/Belgelerim\\Üçüncü Yıl.ntk"_s);
    state.currentPoolPath = u"C:/Belgelerim\\Üçüncü Yıl.ntk"_s;
    DegreeBook book = DegreeCommands::open(state, third, notifier);
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    ASSERT_TRUE(DegreeCommands::addPool(state, book, SecondYear, notifier));
    ASSERT_EQ(book.semesters.size(), 6);
    ASSERT_EQ(book.semesters[3].label, u"İkinci Yıl II.Dönem"_s);
    ASSERT_TRUE(DegreeCommands::typeLetter(state, book, 3, 2, u"muaf"_s, notifier));   // Algoritmalar
    ASSERT_TRUE(DegreeCommands::giveCode(state, book, 0, 2, u"KIM101"_s, notifier));  // Kimya ...
    ASSERT_TRUE(DegreeCommands::giveCode(state, book, 4, 3, u"KIM101"_s, notifier));  // ... retaken as Kimya Lab

    QByteArray bytes = DegreeReport::csv(book);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(lines.takeLast(), QString());
    const QStringList header = lines.takeFirst().split(u';');
    const qsizetype credit = header.indexOf(u"Kredi"_s), coefficient = header.indexOf(u"Katsayı"_s),
                    counts = header.indexOf(u"Sayılır"_s), semesterCredits = header.indexOf(u"Dönem kredisi"_s),
                    dno = header.indexOf(u"DNO"_s), totalCredits = header.indexOf(u"Toplam kredi"_s),
                    ganoColumn = header.indexOf(u"GANO"_s);
    ASSERT_GE(std::min({credit, coefficient, counts, semesterCredits, dno, totalCredits, ganoColumn}), 0)
        << header.join(u" | "_s).toStdString();
    const auto number = [](const QString &cell) {
        bool ok = false;
        const double value = QString(cell).replace(u',', u'.').toDouble(&ok);
        EXPECT_TRUE(ok) << "a number: \"" << cell.toStdString() << '"';
        return value;
    };
    const auto hundredths = [](double value) { return QString::number(value, 'f', 2).replace(u'.', u','); };

    double quality = 0, credits = 0, semesterQuality = 0, semesterSum = 0;
    int counted = 0, totals = 0;
    QStringList last;
    for (const QString &line : lines) {
        const QStringList cells = line.split(u';');
        ASSERT_EQ(cells.size(), header.size()) << line.toStdString();
        last = cells;
        if (cells[counts].isEmpty()) { // a total: its own columns, none of the courses'
            for (const qsizetype column : {credit, coefficient})
                EXPECT_EQ(cells[column], QString()) << line.toStdString();
            if (cells[0] == u"Tüm dönemler"_s)
                continue;
            ++totals;
            EXPECT_EQ(hundredths(semesterSum), hundredths(number(cells[semesterCredits]))) << line.toStdString();
            EXPECT_EQ(cells[dno], semesterSum > 0 ? hundredths(semesterQuality / semesterSum + 1e-9) : u"—"_s)
                << line.toStdString();
            semesterQuality = semesterSum = 0;
            continue;
        }
        ASSERT_TRUE(cells[counts] == u"Evet"_s || cells[counts] == u"Hayır"_s) << line.toStdString();
        for (const qsizetype column : {semesterCredits, dno, totalCredits, ganoColumn})
            EXPECT_EQ(cells[column], QString()) << line.toStdString();
        if (!cells[coefficient].isEmpty()) {
            semesterQuality += number(cells[credit]) * number(cells[coefficient]);
            semesterSum += number(cells[credit]);
        }
        if (cells[counts] == u"Evet"_s) {
            ++counted;
            quality += number(cells[credit]) * number(cells[coefficient]);
            credits += number(cells[credit]);
        }
    }
    EXPECT_EQ(totals, 6);
    EXPECT_EQ(counted, 13); // of 19: two attempts of Matematik I, the first Tarih and Kimya, muaf, Seminer
    EXPECT_EQ(hundredths(quality / credits + 1e-9), DegreeReport::gano(book));
    EXPECT_EQ(last[ganoColumn], DegreeReport::gano(book));
    EXPECT_EQ(hundredths(credits), hundredths(number(last[totalCredits])));
    EXPECT_EQ(hundredths(credits),
              hundredths(Degree::cumulativeAverage(book.settings.profile, book.semesters).credits / 100.0));
}

// The profile editor's texts: a text that is no number, or a profile with a fault, is told
// and nothing is saved; a sound one is saved and counts at once.
TEST_F(DegreeCommandsTest, TheProfileFromTheEditorsTexts)
{
    DegreeBook book = opened();
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    const QByteArray kept = drive.bytes(DegreeList::FilePath);
    const ProfileCommands::ProfileTexts general = ProfileCommands::textsOf(GradeProfile::general());
    EXPECT_EQ(general.bands.front(), (QStringList{u"AA"_s, u"90"_s, u"4,00"_s, u"geçer"_s}));
    EXPECT_EQ(general.bands[5], (QStringList{u"DC"_s, u"60"_s, u"1,50"_s, u"koşullu"_s}));
    EXPECT_EQ(general.rules, (QStringList{u"koşul GANO 2,00"_s, u"onur 3,00 Onur"_s, u"onur 3,50 Yüksek Onur"_s}));

    const struct
    {
        std::function<void(ProfileCommands::ProfileTexts &)> change;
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
        ProfileCommands::ProfileTexts texts = general;
        f.change(texts);
        EXPECT_FALSE(ProfileCommands::setProfile(state, book, texts, notifier));
        EXPECT_EQ(notifier.messageTexts(), QStringList{f.message + u" Profil kaydedilmedi."_s});
        notifier.take();
    }
    EXPECT_EQ(book.settings.profile, GradeProfile::general());
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), kept);

    // Another university: BA left out, FD 0,50 added under DD, its empty line skipped.
    ProfileCommands::ProfileTexts own = general;
    own.name = u"Üniversite"_s;
    own.bands.removeAt(1);
    own.bands.insert(6, {u"fd"_s, u"40"_s, u"0,5"_s});
    own.bands[7][1] = u"0"_s;
    own.bands.append({u""_s, u""_s, u""_s});
    own.bands[5][1] = u"45"_s; // DD from 45
    ASSERT_TRUE(ProfileCommands::setProfile(state, book, own, notifier));
    EXPECT_EQ(book.settings.profile.bands.size(), 8);
    EXPECT_EQ(book.settings.profile.bands[6], (GradeBand{u"FD"_s, 40, 50}));
    EXPECT_EQ(opened().settings.profile, book.settings.profile);
    // Olasılık (85, BA before) is BB now: 122 − 2 = 120 over 48.
    EXPECT_EQ(DegreeReport::gano(book), u"2,50"_s);

    // Letters with signs and digits, a word processor's minus sign written as the file's.
    ProfileCommands::ProfileTexts signs = general;
    signs.bands[0][0] = u"a−"_s;
    signs.bands[1][0] = u"BA+"_s;
    signs.bands[2][0] = u"B1"_s;
    ASSERT_TRUE(ProfileCommands::setProfile(state, book, signs, notifier));
    EXPECT_EQ(opened().settings.profile.bands[0].letter, u"A-"_s);
    EXPECT_EQ(book.settings.profile.bands[1].letter, u"BA+"_s);
    EXPECT_TRUE(DegreeCommands::typeLetter(state, book, 0, 1, u"b1"_s, notifier));
}

namespace {

const QString Year2024 = u"C:/Belgelerim\\2024-2025.ntk"_s;
const QString Year2025 = u"C:/Belgelerim\\2025-2026.ntk"_s;
const QString ThirdYear = u"C:/Belgelerim\\Üçüncü Yıl.ntk"_s;

QStringList labels(const DegreeBook &book)
{
    QStringList texts;
    for (const Degree::SemesterRecord &semester : book.semesters)
        texts << semester.label;
    return texts;
}

} // namespace

// The semesters stand in the order of their academic years whatever the order of adding,
// the pool in use in its own place; the student sees the order and can change it.
TEST_F(DegreeCommandsTest, SemestersStandInTheOrderOfTheirYears)
{
    state.writePool(DegreePools::firstYear(), Year2024);
    state.writePool(DegreePools::secondYear(), Year2025);
    state.writePool(DegreePools::pool({{u"Sayısal Tasarım"_s, u"80"_s, u"80"_s, u"3"_s}}, {}), ThirdYear);
    state.currentPoolPath = ThirdYear;
    const CourseSheet third = DegreePools::pool({{u"Sayısal Tasarım"_s, u"80"_s, u"80"_s, u"3"_s}}, {});
    DegreeBook book = DegreeCommands::open(state, third, notifier);

    // The second year first, then the first: the years in the names put them in order, and
    // the first year's FF in Matematik I is replaced by the second year's CC.
    ASSERT_TRUE(DegreeCommands::addPool(state, book, Year2025, notifier));
    ASSERT_TRUE(DegreeCommands::addPool(state, book, Year2024, notifier));
    const QStringList ordered = {u"2024-2025 Güz"_s,   u"2024-2025 Bahar"_s, u"2025-2026 Güz"_s,
                                 u"2025-2026 Bahar"_s, u"Üçüncü Yıl I.Dönem"_s, u"Üçüncü Yıl II.Dönem"_s};
    EXPECT_EQ(labels(book), ordered);
    EXPECT_EQ(DegreeReport::gano(book), u"2,57"_s); // 122 + 9 over 51
    EXPECT_FALSE(book.semesters[0].courses.isEmpty());
    EXPECT_FALSE(DegreeReport::tableRows(book)[1].latest); // the FF, replaced

    // Taken out and added back, the first year comes back first.
    ASSERT_TRUE(DegreeCommands::removePool(state, book, 0, notifier));
    ASSERT_TRUE(DegreeCommands::addPool(state, book, Year2024, notifier));
    EXPECT_EQ(labels(book), ordered);
    EXPECT_EQ(DegreeReport::gano(book), u"2,57"_s);

    // The pool in use has no year yet: it is said, and typing one gives it its place.
    EXPECT_TRUE(DegreeReport::remarks(book).contains(
        u"\"Üçüncü Yıl\" havuzunun akademik yılı yazılmamış: dönemlerin sırası yıllarla kesinleşir. Yılı "
        u"\"Dönem\" sütununa 2025-2026 gibi yazın."_s));
    ASSERT_TRUE(DegreeCommands::setYear(state, book, 4, u"2023-2024 Bahar"_s, notifier));
    EXPECT_EQ(labels(book).first(), u"2023-2024 Güz (Üçüncü Yıl)"_s);
    ASSERT_TRUE(DegreeCommands::setYear(state, book, 1, u" 2026 "_s, notifier));
    EXPECT_EQ(labels(book).last(), u"2026-2027 Bahar (Üçüncü Yıl)"_s);
    EXPECT_EQ(DegreeReport::gano(book), u"2,57"_s);
    notifier.take();

    // A year that is none is told and changes nothing.
    const DegreeSettings kept = book.settings;
    for (const QString &text : {u"2025-2027"_s, u"25"_s, u"ikibin"_s, u"1900"_s})
        EXPECT_FALSE(DegreeCommands::setYear(state, book, 0, text, notifier)) << text.toStdString();
    EXPECT_EQ(notifier.messageTexts().value(2),
              u"\"ikibin\" bir akademik yıl değil. Yılı 2025-2026 ya da yalnız başladığı yılla 2025 diye yazın; "
              u"yılı silmek için alanı boşaltın."_s);
    EXPECT_EQ(book.settings, kept);
    notifier.take();

    // With the first year in use, it stands in its own place and the others stay.
    state.currentPoolPath = Year2024;
    book = DegreeCommands::open(state, DegreePools::firstYear(), notifier);
    EXPECT_EQ(labels(book), (QStringList{u"2024-2025 Güz"_s, u"2024-2025 Bahar"_s, u"2025-2026 Güz"_s,
                                         u"2025-2026 Bahar"_s, u"2026-2027 Güz (Üçüncü Yıl)"_s,
                                         u"2026-2027 Bahar (Üçüncü Yıl)"_s}));
    EXPECT_EQ(DegreeReport::gano(book), u"2,57"_s);

    // The order by hand: the years forbid the second before the first; a pool without a
    // year moves freely.
    EXPECT_FALSE(DegreeCommands::movePool(state, book, 2, -1, notifier));
    EXPECT_EQ(notifier.messageTexts(),
              QStringList{u"2024-2025 yılındaki \"2024-2025\", 2025-2026 yılındaki \"2025-2026\" havuzundan önce "
                          u"gelir: sırayı yıllar belirler. Sırayı değiştirmek için \"Dönem\" sütunundaki yılı "
                          u"düzeltin."_s});
    ASSERT_TRUE(DegreeCommands::setYear(state, book, 4, QString(), notifier));
    ASSERT_TRUE(DegreeCommands::movePool(state, book, 4, -1, notifier));
    EXPECT_EQ(labels(book)[2], u"Üçüncü Yıl I.Dönem"_s);
    EXPECT_EQ(opened().settings.pools.size(), 3);
}

// One pool is one pool however its path is written: the letters typed while it was in use
// follow it when it is added by its host path, and when it is found again after a move.
TEST_F(DegreeCommandsTest, OnePoolHoweverItsPathIsWritten)
{
    DegreeBook book = opened();
    ASSERT_TRUE(DegreeCommands::typeLetter(state, book, 1, 1, u"CC"_s, notifier)); // İstatistik
    EXPECT_EQ(DegreeReport::gano(book), u"2,75"_s);

    // A year later, another pool in use: the second year is in the record, its letter too,
    // and adding it again by the file dialog's path is no second copy.
    state.writePool(DegreePools::pool({{u"Sayısal Tasarım"_s, u"80"_s, u"80"_s, u"3"_s}}, {}), ThirdYear);
    state.currentPoolPath = ThirdYear;
    const CourseSheet third = DegreePools::pool({{u"Sayısal Tasarım"_s, u"80"_s, u"80"_s, u"3"_s}}, {});
    book = DegreeCommands::open(state, third, notifier);
    EXPECT_EQ(DegreeReport::gano(book), u"2,78"_s); // 66 + 9 over 27
    EXPECT_FALSE(DegreeCommands::addPool(state, book, drive.hostPath(SecondYear), notifier));
    EXPECT_EQ(notifier.messageTexts(), QStringList{u"Bu ders havuzu zaten eklendi."_s});
    notifier.take();

    // A record of the earlier version named it twice: by its host path as an earlier pool,
    // by the program's path for the letter typed while it was in use. One pool now.
    const QByteArray general = "Genel\r\n2,00\r\nDC DD\r\n3,00\r\n3,50\r\n\r\n\r\n8\r\nAA 90 4,00\r\nBA 85 3,50\r\n"
                               "BB 80 3,00\r\nCB 75 2,50\r\nCC 70 2,00\r\nDC 60 1,50\r\nDD 50 1,00\r\nFF 0 0,00\r\n";
    drive.put(DegreeList::FilePath, general + "1\r\n" + Cp1254::encode(drive.hostPath(SecondYear)) + "\r\n1\r\n"
                                        + Cp1254::encode(SecondYear) + "\r\n2\r\n" + Cp1254::encode(u"İstatistik"_s)
                                        + "\r\nCC\r\n\r\n");
    book = DegreeCommands::open(state, third, notifier);
    EXPECT_TRUE(notifier.shown.isEmpty());
    EXPECT_EQ(book.settings.pools.size(), 1);
    EXPECT_EQ(DegreeReport::gano(book), u"2,78"_s);

    // Moved: not read, said; pointed to again, its letter is back.
    ASSERT_TRUE(DegreeCommands::typeLetter(state, book, 0, 0, u"AA"_s, notifier)); // Matematik I
    const QString moved = u"C:/Belgelerim\\Arşiv 2.ntk"_s;
    ASSERT_TRUE(QFile::rename(drive.hostPath(SecondYear), drive.hostPath(moved)));
    book = DegreeCommands::open(state, third, notifier);
    EXPECT_EQ(notifier.take().size(), 1);
    EXPECT_TRUE(book.semesters[0].courses.isEmpty());
    EXPECT_FALSE(DegreeCommands::relocatePool(state, book, 2, moved, notifier)); // the pool in use
    notifier.take();
    ASSERT_TRUE(DegreeCommands::relocatePool(state, book, 0, moved, notifier));
    EXPECT_EQ(book.settings.pools.size(), 2);
    EXPECT_EQ(book.semesters[0].courses[0].typedLetter, u"AA"_s);
    EXPECT_EQ(book.semesters[1].courses[1].typedLetter, u"CC"_s);
    EXPECT_TRUE(book.unreadPools.isEmpty());
    EXPECT_EQ(opened().settings.pools.first().path, moved);
}

// "Havuz Ekle..." refuses a pool it could read only in part, as the main window does, and
// adds nothing.
TEST_F(DegreeCommandsTest, APoolReadInPartIsNotAdded)
{
    const QByteArray whole = TextFile::joinLines(DegreePools::firstYear().lines().lines());
    QByteArray nulInside = whole;
    nulInside.insert(whole.indexOf("\r\n") + 2, '\0'); // before the second course
    const QString text = QString::fromLatin1(whole);
    QByteArray random(4000, '\0');
    quint32 seed = 35;
    for (char &byte : random) {
        seed = seed * 1664525u + 1013904223u;
        byte = char(seed >> 24);
    }
    const struct
    {
        const char *what;
        QByteArray bytes;
    } damaged[] = {
        {"cut after 25 lines", TextFile::joinLines(DegreePools::firstYear().lines().lines().mid(0, 25))},
        {"UTF-16", QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)},
        {"a NUL before the second course", nulInside},
        {"random bytes", random},
        {"a text file renamed", "Alışveriş listesi\r\nSüt\r\nEkmek\r\n"},
        {"empty", QByteArray()},
    };
    DegreeBook book = opened();
    const QString path = u"C:/Belgelerim\\Bozuk.ntk"_s;
    for (const auto &d : damaged) {
        SCOPED_TRACE(d.what);
        drive.put(path, d.bytes);
        EXPECT_FALSE(DegreeCommands::addPool(state, book, path, notifier));
        EXPECT_EQ(notifier.messageTexts(),
                  QStringList{u"\"C:/Belgelerim\\Bozuk.ntk\" ders havuzu okunamadı: dosya yarıda kesilmiş, bozuk ya da "
                              u"bir Notakar ders havuzu değil. Havuz eklenmedi; dosyaya dokunulmadı."_s});
        notifier.take();
        EXPECT_EQ(book.semesters.size(), 2);
        EXPECT_FALSE(DegreeList::fileExists());
        EXPECT_EQ(drive.bytes(path), d.bytes);
    }
    // A pool of the record damaged since shows no courses and is said.
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    drive.put(FirstYear, nulInside);
    book = opened();
    EXPECT_EQ(notifier.messageTexts(),
              QStringList{u"Şu ders havuzları okunamadı, dersleri gösterilmiyor:\n"_s + FirstYear
                          + u"\nTaşınan ya da adı değişen bir havuzu, bir dönemini seçip \"Yeni Yerini Göster...\" "
                            u"ile yeniden gösterin; harfleri ve yılı korunur."_s});
    EXPECT_TRUE(book.semesters[0].courses.isEmpty());
    EXPECT_EQ(DegreeReport::gano(book), u"2,58"_s);
}

// "Havuzu Çıkar" asks first and says what goes; the letters and codes typed on the pool
// stay in the record, and adding the pool back brings them.
TEST_F(DegreeCommandsTest, TakingAPoolOutAsksAndKeepsItsLetters)
{
    DegreeBook book = opened();
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    ASSERT_TRUE(DegreeCommands::typeLetter(state, book, 0, 0, u"DD"_s, notifier)); // Matematik I
    ASSERT_TRUE(DegreeCommands::typeLetter(state, book, 1, 3, u"CC"_s, notifier)); // Tarih
    ASSERT_TRUE(DegreeCommands::giveCode(state, book, 1, 2, u"BIL101"_s, notifier));
    const QString before = DegreeReport::gano(book);
    const QByteArray file = drive.bytes(DegreeList::FilePath);

    notifier.answer = false;
    EXPECT_FALSE(DegreeCommands::removePool(state, book, 2, notifier)); // the pool in use
    EXPECT_FALSE(DegreeCommands::removePool(state, book, 1, notifier));
    EXPECT_EQ(notifier.take(),
              (QStringList{u"message: Çıkarmak için listeden önceki bir yılın dersini ya da dönemini seçin; kullanılan "
                           u"ders havuzu her zaman listededir."_s,
                           u"question: \""_s + QDir::toNativeSeparators(drive.hostPath(FirstYear))
                               + u"\" ders havuzu kayıttan çıkarılsın mı? İki dönemi ve 8 dersi listeden ve "
                                 u"ortalamalardan çıkar; havuz dosyasına dokunulmaz. Elle yazılan 2 harf notu ve 1 "
                                 u"ders kodu kayıtta saklanır: havuzu yeniden eklediğinizde geri gelir."_s}));
    EXPECT_EQ(drive.bytes(DegreeList::FilePath), file);

    notifier.answer = true;
    ASSERT_TRUE(DegreeCommands::removePool(state, book, 1, notifier));
    EXPECT_EQ(book.semesters.size(), 2);
    EXPECT_EQ(opened().settings.removedPools.size(), 1);
    ASSERT_TRUE(DegreeCommands::addPool(state, book, drive.hostPath(FirstYear), notifier));
    EXPECT_EQ(DegreeReport::gano(book), before);
    EXPECT_EQ(book.semesters[1].courses[3].typedLetter, u"CC"_s);
    EXPECT_TRUE(book.settings.removedPools.isEmpty());
}

// A pool taken out keeps its year too: added back, it stands where it stood.
TEST_F(DegreeCommandsTest, APoolTakenOutKeepsItsYear)
{
    DegreeBook book = opened();
    ASSERT_TRUE(DegreeCommands::setYear(state, book, 0, u"2025-2026"_s, notifier));
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    ASSERT_TRUE(DegreeCommands::setYear(state, book, 0, u"2024-2025"_s, notifier));
    ASSERT_TRUE(DegreeCommands::removePool(state, book, 0, notifier));
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    EXPECT_EQ(labels(book), (QStringList{u"2024-2025 Güz (Birinci Yıl)"_s, u"2024-2025 Bahar (Birinci Yıl)"_s,
                                         u"2025-2026 Güz (İkinci Yıl)"_s, u"2025-2026 Bahar (İkinci Yıl)"_s}));
}

// A letter belongs to its row: two "Seçmeli" of one term keep their own. A letter of the
// earlier version's record, kept for the name, is split over the rows at the first change.
TEST_F(DegreeCommandsTest, ALetterBelongsToItsRow)
{
    const CourseSheet twice = DegreePools::pool({{u"Seçmeli"_s, u"90"_s, u"90"_s, u"2"_s},
                                                 {u"Seçmeli"_s, u"60"_s, u"60"_s, u"2"_s}},
                                                {});
    DegreeBook book = DegreeCommands::open(state, twice, notifier);
    EXPECT_EQ(letters(book), (QStringList{u"Seçmeli:AA"_s, u"Seçmeli:DC"_s}));
    EXPECT_EQ(DegreeReport::gano(book), u"2,75"_s); // both count
    ASSERT_TRUE(DegreeCommands::typeLetter(state, book, 0, 1, u"BB"_s, notifier));
    EXPECT_EQ(letters(book), (QStringList{u"Seçmeli:AA"_s, u"Seçmeli:BB"_s}));
    EXPECT_EQ(DegreeReport::gano(book), u"3,50"_s);

    const QByteArray general = "Genel\r\n2,00\r\nDC DD\r\n3,00\r\n3,50\r\n\r\n\r\n8\r\nAA 90 4,00\r\nBA 85 3,50\r\n"
                               "BB 80 3,00\r\nCB 75 2,50\r\nCC 70 2,00\r\nDC 60 1,50\r\nDD 50 1,00\r\nFF 0 0,00\r\n";
    drive.put(DegreeList::FilePath, general + "0\r\n1\r\n" + Cp1254::encode(SecondYear) + "\r\n1\r\n"
                                        + Cp1254::encode(u"Seçmeli"_s) + "\r\nCC\r\n\r\n");
    book = DegreeCommands::open(state, twice, notifier);
    EXPECT_EQ(letters(book), (QStringList{u"Seçmeli:CC"_s, u"Seçmeli:CC"_s}));
    ASSERT_TRUE(DegreeCommands::typeLetter(state, book, 0, 0, QString(), notifier));
    EXPECT_EQ(letters(book), (QStringList{u"Seçmeli:AA"_s, u"Seçmeli:CC"_s}));
}

// A course left out of the averages shows no letter, and a remark names it and why.
TEST_F(DegreeCommandsTest, ACourseLeftOutIsNamed)
{
    const CourseSheet odd = DegreePools::pool({{u"Fizik"_s, u"80"_s, u"80"_s, u"2.5"_s},
                                               {u"Kimya"_s, u"105"_s, u"80"_s, u"3"_s},
                                               {u"Tarih"_s, u"80"_s, u"80"_s, u"2"_s}},
                                              {});
    const DegreeBook book = DegreeCommands::open(state, odd, notifier);
    const QList<DegreeRow> rows = DegreeReport::tableRows(book);
    EXPECT_EQ(rows[1].cells.mid(4, 2), (QStringList{QString(), QString()}));
    EXPECT_EQ(rows[2].cells.mid(4, 2), (QStringList{QString(), QString()}));
    EXPECT_EQ(DegreeReport::gano(book), u"3,00"_s); // Tarih alone
    const QStringList remarks = DegreeReport::remarks(book);
    EXPECT_TRUE(remarks.contains(u"İkinci Yıl I.Dönem, Fizik: kredisi \"2.5\" 0 ile 1000 arasında bir sayı değil; "
                                 u"ortalamalara katılmıyor."_s))
        << remarks.join(u'\n').toStdString();
    EXPECT_TRUE(remarks.contains(u"İkinci Yıl I.Dönem, Kimya: vize notu \"105\" 0 ile 100 arasında bir sayı değil; "
                                 u"ortalamalara katılmıyor."_s));
}

// The goal's fields take a point as the comma; each message says what is wrong; the
// working says the rounding rule the result follows.
TEST_F(DegreeCommandsTest, TheGoalsFieldsAndWorking)
{
    DegreeBook book = opened(); // 62 over 24
    const struct
    {
        QString target, credits, result;
    } cases[] = {
        {u"3.1"_s, u"17.5"_s, u"3,80"_s}, // 3,095 · 41,5 − 62 over 17,5 = 3,7967… up
        {u"3,1"_s, u"17,5"_s, u"3,80"_s},
        {u"abc"_s, u"10"_s, u"Hedef GANO \"abc\" bir sayı değil (ör. 3,00)"_s},
        {u"3,505"_s, u"10"_s, u"Hedef GANO en çok iki ondalıkla yazılır (ör. 3,50)"_s},
        {u"4,5"_s, u"10"_s, u"Hedef GANO 0,01 ile 4,00 arasında olmalı"_s},
        {u"0"_s, u"10"_s, u"Hedef GANO 0,01 ile 4,00 arasında olmalı"_s},
        {u"3"_s, u"1001"_s, u"Planlanan kredi en çok 1000 olabilir"_s},
        {u"3"_s, u"99999999999"_s, u"Planlanan kredi en çok 1000 olabilir"_s},
        {u"3"_s, u"on"_s, u"Planlanan kredi \"on\" bir sayı değil (ör. 30)"_s},
        {u"3"_s, u"0"_s, u"Planlanan kredi sıfırdan büyük olmalı"_s},
        {u"3"_s, u"-3"_s, u"Planlanan kredi sıfırdan büyük olmalı"_s},
        {u"3"_s, u""_s, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DegreeReport::goalText(book, c.target, c.credits), c.result)
            << c.target.toStdString() << " / " << c.credits.toStdString();
    EXPECT_EQ(DegreeReport::goalWorking(book, u"3"_s, u"30"_s),
              u"Hedef hesabı: şimdiye kadar 24,00 kredide 62,00 kalite puanı (kredi × katsayı). GANO iki ondalığa "
              u"yarım yukarı yuvarlanır (2,995 ve üstü 3,00 görünür; koşullu geçme eşiği de böyle okunur): 54,00 "
              u"kredinin tümünde en az 161,73 puan gerekir, planlanan 30,00 kredide 161,73 − 62,00 puan."_s);
    EXPECT_EQ(DegreeReport::goalWorking(book, u"abc"_s, u"30"_s), QString());
}

// A record of no bytes is the empty record; a profile name longer than a line of the file
// may hold is refused, and so is any save the reader would refuse, the old file whole.
TEST_F(DegreeCommandsTest, AnEmptyFileAndAnOversizedSave)
{
    drive.put(DegreeList::FilePath, QByteArray());
    DegreeBook book = opened();
    EXPECT_TRUE(notifier.shown.isEmpty());
    ASSERT_TRUE(DegreeCommands::addPool(state, book, FirstYear, notifier));
    EXPECT_EQ(opened().settings.pools.size(), 2);

    // A profile name of 1 MiB, or two goals of 600 000 characters.
    const QByteArray kept = drive.bytes(DegreeList::FilePath);
    const DegreeSettings before = book.settings;
    ProfileCommands::ProfileTexts texts = ProfileCommands::textsOf(book.settings.profile);
    texts.name = QString(TextFile::MaxFileBytes, u'A');
    const std::function<void()> saves[] = {
        [&] { ProfileCommands::setProfile(state, book, texts, notifier); },
        [&] { DegreeCommands::keepGoal(state, book, QString(600000, u'3'), QString(600000, u'9')); },
    };
    for (const auto &save : saves) {
        try {
            save();
            ADD_FAILURE() << "a record the reader refuses was written";
        } catch (const FileTooLargeToSaveError &) {
        }
        EXPECT_EQ(drive.bytes(DegreeList::FilePath), kept);
        EXPECT_EQ(book.settings, before);
    }
    EXPECT_EQ(opened().settings, before);
}
