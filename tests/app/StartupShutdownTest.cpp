// The program's first and last steps on its files, on fake rows in a temporary drive C.

#include "app/StartupShutdown.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "pools/PoolCommands.h"
#include "pools/SettingsCommands.h"
#include "state/ProgramState.h"
#include "support/ChildPipe.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"
#include "support/FileBytes.h"
#include "support/TempDriveC.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString ClosingQuestion = u"question: Yapmış olduğunuz son değişiklikler kaydedilsin mi?"_s;

// Both semesters filled, the credits of semester II left empty for the credit check.
QStringList samplePool(int lineCount = 100)
{
    QStringList lines(lineCount);
    for (int row = 1; row <= RowCount; ++row) {
        lines[sheetLine(Semester::First, Column::Name, row)] = u"Ders %1"_s.arg(row);
        lines[sheetLine(Semester::First, Column::Midterm, row)] = QString::number(40 + row);
        lines[sheetLine(Semester::First, Column::Credit, row)] = QString::number(row);
        if (lineCount >= 80) {
            lines[sheetLine(Semester::Second, Column::Name, row)] = u"Şube %1"_s.arg(row);
            lines[sheetLine(Semester::Second, Column::Final, row)] = QString::number(80 + row);
        }
    }
    return lines;
}

// A system file of 32 empty lines: their CR LFs in Base64, in lines of 60 characters.
QByteArray newSystemFileBytes()
{
    const QByteArray base64 = QByteArray("\r\n").repeated(32).toBase64();
    return base64.left(60) + "\r\n" + base64.mid(60) + "\r\n";
}

} // namespace

class StartupShutdownTest : public ::testing::Test
{
protected:
    TempDriveC drive;
    ProgramState state;
    FakeRows rows;
    FakeNotifier notifier;
};

// --- start-up -----------------------------------------------------------------------------

TEST_F(StartupShutdownTest, FirstStartWritesTheDefaultSettingsAndMakesTheWorkingFolder)
{
    StartupShutdown::startUp(state, rows, notifier);

    EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(DefaultPool))));
    EXPECT_TRUE(QFileInfo(drive.hostPath(u"C:/Belgelerim"_s)).isDir());
    EXPECT_FALSE(TextFile::exists(SystemPath));
    EXPECT_FALSE(TextFile::exists(DefaultPool));
    EXPECT_EQ(state.currentPoolPath, DefaultPool);
    EXPECT_EQ(state.workingFolderMirror, u"C:/Belgelerim"_s);
    EXPECT_FALSE(state.newPoolPending());
    QStringList sheet(100);
    for (int line = 30; line < 40; ++line)
        sheet[line] = sheet[line + 40] = u"0"_s;
    EXPECT_EQ(state.sheet.lines().lines(), sheet);
    EXPECT_EQ(rows.fields(), QStringList(40)) << "no pool, nothing filled";
    EXPECT_EQ(rows.shownSemester(), Semester::First);
    EXPECT_TRUE(notifier.take().isEmpty());
}

TEST_F(StartupShutdownTest, SettingsNamingAPoolOnSemesterIIShowIt)
{
    const QString pool = u"C:/Ders Klasörüm\\Bölüm.ntk"_s;
    QStringList settings = settingsLines(pool, u"2"_s);
    settings[0] = u"C:/Ders Klasörüm"_s;
    settings[40] = u"başka bir satır"_s;
    drive.put(SettingsPath, FileBytes::of(settings));
    QDir().mkpath(drive.hostPath(u"C:/Ders Klasörüm"_s));
    drive.put(pool, FileBytes::of(samplePool()));

    StartupShutdown::startUp(state, rows, notifier);

    EXPECT_EQ(rows.marked, QList<Semester>{Semester::Second});
    QStringList expected = samplePool();
    EXPECT_EQ(rows.fields(), expected.mid(40, 40)) << "shown before the credit check";
    for (int line = 70; line < 80; ++line)
        expected[line] = u"0"_s;
    EXPECT_EQ(state.sheet.lines().lines(), expected);
    EXPECT_EQ(state.currentPoolPath, pool);
    EXPECT_EQ(state.workingFolderMirror, u"C:/Ders Klasörüm"_s);
    EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settings)));
    EXPECT_TRUE(FileBytes::same(drive.bytes(pool), FileBytes::of(samplePool()))) << "the pool is only read";
    EXPECT_TRUE(notifier.take().isEmpty());
}

// Saves killed midway leave hidden temporary files of the program's own naming beside the
// pool and the files on drive C: the start removes those, and only those.
TEST_F(StartupShutdownTest, TheStartRemovesTemporaryFilesOfKilledSavesOnly)
{
    const QString pool = u"C:/Ders Klasörüm\\Bölüm.ntk"_s;
    QStringList settings = settingsLines(pool);
    settings[0] = u"C:/Ders Klasörüm"_s;
    drive.put(SettingsPath, FileBytes::of(settings));
    QDir().mkpath(drive.hostPath(u"C:/Ders Klasörüm"_s));
    drive.put(pool, FileBytes::of(samplePool()));
    const QStringList stale = {u"C:/Ders Klasörüm/.Bölüm.ntk.notakar-gecici-a1B2c3d4E5f6"_s,
                               u"C:/.Notakar.dll.notakar-gecici-XyZ789XyZ789"_s,
                               u"C:/.netlogsystm.dll.notakar-gecici-000000000000"_s,
                               u"C:/.Dersprog.dll.notakar-gecici-q1w2e3r4t5y6"_s};
    // A student's own copies are kept whatever they are called, one named as the program's
    // temporary files once were among them.
    const QStringList kept = {u"C:/Ders Klasörüm/Bölüm.ntk.a1B2c3"_s,
                              u"C:/Ders Klasörüm/.Başka.ntk.notakar-gecici-a1B2c3d4E5f6"_s,
                              u"C:/.Notakar.dll.notakar-gecici-toolong123456"_s,
                              u"C:/Ders Klasörüm/.Bölüm.ntk.notakar-gecici-a1B2c3d4E5f6.yedek"_s,
                              u"C:/Ders Klasörüm/.Bölüm.ntk.notakar-yedek1"_s};
    for (const QString &file : stale + kept)
        drive.put(file, "x");

    StartupShutdown::startUp(state, rows, notifier);

    for (const QString &file : stale)
        EXPECT_FALSE(QFileInfo::exists(drive.hostPath(file))) << file.toStdString();
    for (const QString &file : kept)
        EXPECT_TRUE(QFileInfo::exists(drive.hostPath(file))) << file.toStdString();
    EXPECT_EQ(state.sheet.lines().lines().mid(0, 10), samplePool().mid(0, 10));
}

// Killed saves of other pools and of setup files leave hidden copies of the grades in the
// working folder: the start and every save into the folder clear those old enough that no
// save of another copy can still be writing them; a fresh one may be one and stays.
TEST_F(StartupShutdownTest, OldTemporaryFilesOfOtherPoolsAndSetupFilesAreCleared)
{
    drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
    QDir().mkpath(drive.hostPath(u"C:/Belgelerim"_s));
    drive.put(DefaultPool, FileBytes::of(samplePool()));
    const auto layDown = [&](const QStringList &files, bool old) {
        for (const QString &file : files) {
            drive.put(file, "notlar");
            if (old) {
                QFile written(drive.hostPath(file));
                ASSERT_TRUE(written.open(QIODevice::ReadWrite));
                written.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
            }
        }
    };
    const QStringList stale = {u"C:/Belgelerim/.Başka.ntk.notakar-gecici-a1B2c3d4E5f6"_s,
                               u"C:/Belgelerim/.Fizik -I- 1.Dönem.klm.notakar-gecici-XyZ789XyZ789"_s};
    const QStringList fresh = {u"C:/Belgelerim/.Yazılan.ntk.notakar-gecici-q1w2e3r4t5y6"_s};
    const QStringList others = {u"C:/Belgelerim/.Başka.ntk.notakar-gecici-a1B2c3d4E5f6.yedek"_s,
                                u"C:/Belgelerim/.Notlar.txt.notakar-gecici-a1B2c3d4E5f6"_s,
                                u"C:/Belgelerim/.Başka.ntk.notakar-yedek"_s};
    layDown(stale, true);
    layDown(fresh, false);
    layDown(others, true);

    StartupShutdown::startUp(state, rows, notifier);
    for (const QString &file : stale)
        EXPECT_FALSE(QFileInfo::exists(drive.hostPath(file))) << file.toStdString();
    for (const QString &file : fresh + others)
        EXPECT_TRUE(QFileInfo::exists(drive.hostPath(file))) << file.toStdString();

    // A save into the folder clears those left since.
    layDown(stale, true);
    PoolCommands::saveAs(state, rows, notifier, {u"Kopya"_s, false, false, {}});
    for (const QString &file : stale)
        EXPECT_FALSE(QFileInfo::exists(drive.hostPath(file))) << file.toStdString();
    for (const QString &file : fresh + others)
        EXPECT_TRUE(QFileInfo::exists(drive.hostPath(file))) << file.toStdString();
}

TEST_F(StartupShutdownTest, ADamagedSystemFileIsPutAsideWithAMessage)
{
    const QByteArray damaged = "Bu bir Base64 metni de\xf0il!\r\nVFQ=\r\n";
    drive.put(SystemPath, damaged);

    StartupShutdown::startUp(state, rows, notifier);

    const QStringList shown = notifier.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(u"message: Sistem dosyası (C:/netlogsystm.dll) okunamadı. Dosya \"C:/netlogsystm.dll.bozuk-"_s))
        << shown[0].toStdString();
    EXPECT_FALSE(TextFile::exists(SystemPath));
    const QStringList aside = QDir(drive.hostPath(u"C:"_s)).entryList({u"netlogsystm.dll.bozuk-*"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(shown[0].contains(u"C:/"_s + aside[0]));
    EXPECT_EQ(drive.bytes(u"C:/"_s + aside[0]), damaged);
    EXPECT_FALSE(state.couldNotRead(SystemPath));
    EXPECT_FALSE(state.system.asksPassword());
    EXPECT_TRUE(TextFile::exists(SettingsPath)) << "the start went on";
}

TEST_F(StartupShutdownTest, AFileErrorEndsTheStartUpThere)
{
    // A pool too short for semester II, which the settings ask for.
    drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool, u"2"_s)));
    QDir().mkpath(drive.hostPath(u"C:/Belgelerim"_s));
    drive.put(DefaultPool, FileBytes::of(samplePool(45)));

    EXPECT_THROW(StartupShutdown::startUp(state, rows, notifier), ListIndexError);
    EXPECT_EQ(state.sheet.lines().lines(), samplePool(45)) << "the credit check did not run";

    // A settings file that cannot be read.
    ProgramState other;
    ASSERT_TRUE(QFile::remove(drive.hostPath(SettingsPath)));
    ASSERT_TRUE(QDir().mkpath(drive.hostPath(SettingsPath)));
    EXPECT_THROW(StartupShutdown::startUp(other, rows, notifier), FileCreateError)
        << "a folder in the settings file's place";
}

// --- closing ------------------------------------------------------------------------------

TEST_F(StartupShutdownTest, ClosingWithYesWritesPoolSettingsAndSystemFile)
{
    StartupShutdown::startUp(state, rows, notifier);
    QFile::remove(drive.hostPath(SettingsPath));
    rows.setShown(Semester::Second);
    rows.setRow(2, u"İkinci"_s, u"33"_s, u""_s, u"4"_s);
    notifier.answer = true;

    EXPECT_TRUE(StartupShutdown::closeDown(state, rows, notifier));

    EXPECT_EQ(notifier.take(), QStringList{ClosingQuestion});
    QStringList pool(100);
    for (int line = 30; line < 40; ++line)
        pool[line] = u"0"_s;
    pool[41] = u"İkinci"_s;
    pool[51] = u"33"_s;
    pool[71] = u"4"_s;
    EXPECT_TRUE(FileBytes::same(drive.bytes(DefaultPool), FileBytes::of(pool)));
    EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(DefaultPool))));
    EXPECT_TRUE(FileBytes::same(drive.bytes(SystemPath), newSystemFileBytes()));
}

TEST_F(StartupShutdownTest, ClosingWithYesNamesAPendingPoolInTheSettings)
{
    StartupShutdown::startUp(state, rows, notifier);
    const QString pending = u"C:/Belgelerim\\Yeni.ntk"_s;
    state.currentPoolPath = pending;

    EXPECT_TRUE(StartupShutdown::closeDown(state, rows, notifier));

    EXPECT_TRUE(TextFile::exists(pending));
    EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(pending))));
}

TEST_F(StartupShutdownTest, ClosingWithNoWritesOnlySettingsAndSystemFile)
{
    StartupShutdown::startUp(state, rows, notifier);
    QFile::remove(drive.hostPath(SettingsPath));
    rows.setRow(1, u"Yazılan"_s, u"1"_s, u"2"_s, u"3"_s);
    notifier.answer = false;

    EXPECT_TRUE(StartupShutdown::closeDown(state, rows, notifier));

    EXPECT_EQ(notifier.take(), QStringList{ClosingQuestion});
    EXPECT_FALSE(TextFile::exists(DefaultPool));
    EXPECT_TRUE(FileBytes::same(drive.bytes(SettingsPath), FileBytes::of(settingsLines(DefaultPool))));
    EXPECT_TRUE(FileBytes::same(drive.bytes(SystemPath), newSystemFileBytes()));
}

TEST_F(StartupShutdownTest, ClosingLeftUnansweredWritesNothingAndKeepsTheProgramOpen)
{
    QDir().mkpath(drive.hostPath(u"C:/Belgelerim"_s));
    drive.put(DefaultPool, FileBytes::of(samplePool()));
    StartupShutdown::startUp(state, rows, notifier);
    notifier.take();
    const QByteArray settings = drive.bytes(SettingsPath);
    const QStringList sheet = state.sheet.lines().lines();
    rows.setRow(1, u"Yazılan"_s, u"1"_s, u"2"_s, u"3"_s);
    const QStringList typed = rows.fields();
    notifier.cancel = true;

    EXPECT_FALSE(StartupShutdown::closeDown(state, rows, notifier));

    EXPECT_EQ(notifier.take(), QStringList{ClosingQuestion});
    EXPECT_TRUE(FileBytes::same(drive.bytes(DefaultPool), FileBytes::of(samplePool())));
    EXPECT_EQ(drive.bytes(SettingsPath), settings);
    EXPECT_FALSE(TextFile::exists(SystemPath));
    EXPECT_EQ(state.sheet.lines().lines(), sheet) << "the typing is not stored either";
    EXPECT_EQ(rows.fields(), typed);
}

TEST_F(StartupShutdownTest, APoolThatCannotBeWrittenKeepsTheProgramOpen)
{
    StartupShutdown::startUp(state, rows, notifier);
    const QByteArray settings = drive.bytes(SettingsPath);
    state.currentPoolPath = u"C:/Belgelerim\\Kilitli.ntk"_s;
    QDir().mkpath(drive.hostPath(state.currentPoolPath));
    notifier.answer = true;

    EXPECT_FALSE(StartupShutdown::closeDown(state, rows, notifier));

    EXPECT_EQ(notifier.take(),
              (QStringList{ClosingQuestion, u"error: Cannot create file C:/Belgelerim\\Kilitli.ntk"_s}));
    EXPECT_EQ(state.settings.poolPath(), DefaultPool) << "the settings do not name an unwritten pool";
    EXPECT_EQ(drive.bytes(SettingsPath), settings);
    EXPECT_FALSE(TextFile::exists(SystemPath));
}

// A system file that exists but cannot be opened (no read permission) is left as it is:
// a Turkish message, the settings and the pool still read, and the file never rewritten,
// so the student's password setting survives. Runs in a child process without the rights
// of root (who could open the file anyway).
TEST_F(StartupShutdownTest, ASystemFileThatCannotBeOpenedIsLeftAloneAndTheStartGoesOn)
{
    const QByteArray system = newSystemFileBytes();
    drive.put(SystemPath, system);
    drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
    QDir().mkpath(drive.hostPath(u"C:/Belgelerim"_s));
    drive.put(DefaultPool, FileBytes::of(samplePool()));
    const QByteArray systemHost = QFile::encodeName(drive.hostPath(SystemPath));
    ASSERT_EQ(::chmod(QFile::encodeName(DriveC::root()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(drive.hostPath(u"C:/Belgelerim"_s)).constData(), 0777), 0);
    ASSERT_EQ(::chmod(systemHost.constData(), 0), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        int code = 0;
        try {
            StartupShutdown::startUp(state, rows, notifier);
            const QStringList shown = notifier.take();
            if (shown != QStringList{u"message: Sistem dosyası (C:/netlogsystm.dll) açılamadı. Dosyaya "
                                     "dokunulmayacak; program şifre sorulmadan açılıyor."_s})
                code = 11;
            else if (rows.text(Column::Name, 1) != u"Ders 1"_s)
                code = 12; // the settings and the pool were not read
            else if (!state.couldNotRead(SystemPath))
                code = 13;
            notifier.answer = false;
            StartupShutdown::closeDown(state, rows, notifier);
        } catch (...) {
            code = 14;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(::chmod(systemHost.constData(), 0600), 0);
    EXPECT_EQ(drive.bytes(SystemPath), system) << "the system file is not rewritten";
}

// A pool that is there but cannot be read at start (here: far larger than any pool) is
// never written over by the empty sheet, neither by a save nor by the closing write; once
// it can be read again, saving works as before.
TEST_F(StartupShutdownTest, APoolThatCouldNotBeReadIsNeverWrittenOver)
{
    drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
    QDir().mkpath(drive.hostPath(u"C:/Belgelerim"_s));
    const QByteArray huge = FileBytes::of(samplePool()) + QByteArray(2 * 1024 * 1024, 'x');
    drive.put(DefaultPool, huge);

    EXPECT_THROW(StartupShutdown::startUp(state, rows, notifier), NotakarError);
    notifier.take();
    const QString refused = u"error: \"C:/Belgelerim/Özel.ntk\" ders havuzu okunamadığı için üzerine "
                            "yazılmadı; içindeki notlar korunuyor. Çalışmanızı \"Farklı Kaydet\" ile başka bir "
                            "adla kaydedebilirsiniz."_s;

    rows.setRow(1, u"Yeni"_s, u"50"_s, u"60"_s, u"3"_s);
    try {
        PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);
        ADD_FAILURE() << "the save went through";
    } catch (const PoolNotReadError &error) {
        EXPECT_EQ(u"error: "_s + error.text(), refused);
    }
    notifier.answer = true;
    EXPECT_FALSE(StartupShutdown::closeDown(state, rows, notifier)) << "the program stays open";
    EXPECT_EQ(notifier.take(), (QStringList{ClosingQuestion, refused}));
    QFile onDisk(drive.hostPath(DefaultPool));
    ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
    const QByteArray after = onDisk.readAll();
    EXPECT_EQ(after.size(), huge.size());
    EXPECT_TRUE(after == huge) << "the pool is untouched";

    // Read again once it is a pool: the guard is lifted.
    drive.put(DefaultPool, FileBytes::of(samplePool()));
    PoolCommands::reloadPool(state, rows, notifier);
    rows.setText(Column::Midterm, 1, u"99"_s);
    PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);
    EXPECT_EQ(notifier.take(), QStringList{u"message: Değişiklikler Kaydedildi"_s});
    EXPECT_EQ(TextFile::read(DefaultPool).at(10), u"99"_s);
}

// A pool read only in part (a NUL inside, as a crash can leave on some file systems, a
// UTF-16 file, a file cut short) is shown as far as it goes and never written over: a save
// would put the lines read over the lines lost.
TEST_F(StartupShutdownTest, APoolReadOnlyInPartIsNeverWrittenOver)
{
    const QByteArray whole = FileBytes::of(samplePool());
    QByteArray nulInLine5 = whole;
    nulInLine5.insert(whole.indexOf("\r\n", whole.indexOf("Ders 5")), '\0');
    QByteArray nulAfterTheSemesters = whole;
    nulAfterTheSemesters.insert(nulAfterTheSemesters.size() - 10, '\0');
    const QString text = QString::fromLatin1(FileBytes::of(samplePool()));
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const struct { const char *name; QByteArray bytes; } cases[] = {
        {"a NUL in line 5", nulInLine5},
        {"a NUL after the semesters", nulAfterTheSemesters},
        {"UTF-16", utf16},
        {"cut after 40 lines", FileBytes::of(samplePool().mid(0, 40))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempDriveC caseDrive;
        ProgramState caseState;
        FakeRows caseRows;
        FakeNotifier caseNotifier;
        QDir().mkpath(caseDrive.hostPath(u"C:/Belgelerim"_s));
        caseDrive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
        caseDrive.put(DefaultPool, c.bytes);

        try {
            StartupShutdown::startUp(caseState, caseRows, caseNotifier);
        } catch (const ListIndexError &) {
            // a pool too short for its rows says so at the start, as ever
        }
        EXPECT_TRUE(caseState.couldNotRead(DefaultPool));

        caseRows.setText(Column::Midterm, 1, u"99"_s);
        try {
            PoolCommands::saveToWorkingPool(caseState, caseRows, caseNotifier, u"Değişiklikler Kaydedildi"_s);
            ADD_FAILURE() << "the save went through";
        } catch (const PoolNotReadError &error) {
            EXPECT_EQ(error.text(), u"\"C:/Belgelerim/Özel.ntk\" ders havuzu okunamadığı için üzerine yazılmadı; "
                                    "içindeki notlar korunuyor. Çalışmanızı \"Farklı Kaydet\" ile başka bir adla "
                                    "kaydedebilirsiniz."_s);
        }
        caseNotifier.answer = true;
        EXPECT_FALSE(StartupShutdown::closeDown(caseState, caseRows, caseNotifier));
        EXPECT_EQ(caseDrive.bytes(DefaultPool), c.bytes) << "the pool is untouched";

        // "Farklı Kaydet", which the message offers, keeps what the window shows in a whole
        // pool of its own, the lines the original lacks empty there; the original stays as
        // it is, and so do the lines read of it.
        QStringList shown; // in the order of the semester's lines: names, midterms, finals, credits
        for (const Column column : Columns)
            for (int row = 1; row <= RowCount; ++row)
                shown.append(caseRows.text(column, row));
        const LineList read = caseState.sheet.lines();
        const QString copy = u"C:/Belgelerim\\Kopya.ntk"_s;
        PoolCommands::saveAs(caseState, caseRows, caseNotifier, {u"Kopya"_s, false, false, {}});
        const QStringList written = TextFile::read(copy);
        ASSERT_GE(written.size(), CourseSheet::SemesterLines);
        EXPECT_EQ(written.at(10), u"99"_s);
        for (qsizetype line = 0; line < 40; ++line)
            EXPECT_EQ(written.at(line), shown.at(line)) << "line " << line;
        EXPECT_EQ(caseDrive.bytes(DefaultPool), c.bytes) << "the pool is untouched";
        EXPECT_EQ(caseState.sheet.lines().count(), read.count()) << "the sheet is not padded";

        // A new pool started from it is a whole pool, saved as any other.
        PoolCommands::startNewPool(caseState, caseRows, caseNotifier, u"Yeni"_s);
        caseRows.setText(Column::Midterm, 2, u"77"_s);
        PoolCommands::saveToWorkingPool(caseState, caseRows, caseNotifier, u"Değişiklikler Kaydedildi"_s);
        EXPECT_EQ(TextFile::read(u"C:/Belgelerim\\Yeni.ntk"_s).value(11), u"77"_s);
    }
}

// --- files that could not be read -----------------------------------------------------------

namespace {

// Which file cannot be read, and when the program first reads it.
enum class Unread { SettingsAtStart, PoolAtStart, PoolByApply };
// How it cannot be read.
enum class Form { NoReadPermission, OverOneMiB };
// What the student does next.
enum class Action { CloseYes, CloseNo, Save };

const QString OtherPool = u"C:/Belgelerim/Diğer.ntk"_s;

// A file's bytes, however large.
QByteArray wholeFile(const QString &path)
{
    QFile file(DriveC::toHost(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString refusedPool(const QString &path)
{
    return u"error: \"%1\" ders havuzu okunamadığı için üzerine yazılmadı; içindeki notlar korunuyor. "
           "Çalışmanızı \"Farklı Kaydet\" ile başka bir adla kaydedebilirsiniz."_s.arg(path);
}

// Runs part of a test in a child process with the rights of a student: as root (CI), whom a
// missing read permission does not stop, drive C is given to nobody and the child becomes
// nobody. The child sends back what it showed, one entry a line; nothing else comes back.
struct StudentRun
{
    int exitCode = -1;
    QStringList shown;
};

StudentRun runAsStudent(const std::function<QStringList()> &body)
{
    if (geteuid() == 0) {
        QDirIterator it(DriveC::root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        const auto give = [](const QString &path) { return ::lchown(QFile::encodeName(path).constData(), 65534, 65534); };
        EXPECT_EQ(give(DriveC::root()), 0);
        while (it.hasNext())
            EXPECT_EQ(give(it.next()), 0);
    }
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        ::close(channel[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        const QByteArray shown = body().join(u'\n').toUtf8();
        const bool sent = ::write(channel[1], shown.constData(), size_t(shown.size())) == shown.size();
        _exit(sent ? 0 : 11);
    }
    ::close(channel[1]);
    const QByteArray received = readUntilClosed(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return {};
    return {WEXITSTATUS(status), QString::fromUtf8(received).split(u'\n', Qt::SkipEmptyParts)};
}

} // namespace

// A file that is there but cannot be read (no read permission, or far larger than any
// the program writes) is never written over in that run, whether it is the settings file
// or the pool at start or the pool chosen with "Uygula", and whatever the student does
// next: closing with "Evet" or "Hayır", or saving. Its bytes stay, a message names it,
// and "Evet" writes the pool the program uses, never a pool with no name.
TEST(ReadFailuresThenWrites, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
    for (const Unread unread : {Unread::SettingsAtStart, Unread::PoolAtStart, Unread::PoolByApply}) {
        for (const Form form : {Form::NoReadPermission, Form::OverOneMiB}) {
            for (const Action action : {Action::CloseYes, Action::CloseNo, Action::Save}) {
                SCOPED_TRACE(testing::Message() << "file " << int(unread) << ", form " << int(form) << ", action "
                                                << int(action));
                TempDriveC drive;
                ASSERT_TRUE(DriveC::createStartFolders());
                QStringList settings = settingsLines(DefaultPool);
                settings[3] = u"ayarların kendi satırı"_s; // told apart from the defaults
                drive.put(SettingsPath, FileBytes::of(settings));
                drive.put(SystemPath, newSystemFileBytes());
                drive.put(DefaultPool, FileBytes::of(samplePool()));
                drive.put(OtherPool, FileBytes::of(samplePool()));
                const QString path = unread == Unread::SettingsAtStart ? SettingsPath
                                     : unread == Unread::PoolAtStart   ? DefaultPool
                                                                       : OtherPool;
                const QString host = drive.hostPath(path);
                if (form == Form::OverOneMiB)
                    drive.put(path, drive.bytes(path) + QByteArray(TextFile::MaxFileBytes, 'x'));
                const QByteArray before = wholeFile(path);
                if (form == Form::NoReadPermission) {
                    ASSERT_EQ(::chmod(QFile::encodeName(host).constData(), 0200), 0);
                }
                const QByteArray poolBefore = wholeFile(DefaultPool);

                const StudentRun run = runAsStudent([&] {
                    ProgramState state;
                    FakeRows rows;
                    FakeNotifier notifier;
                    // As a window runs a command: an error ends it with its box.
                    const auto run = [&](const std::function<void()> &command) {
                        try {
                            command();
                        } catch (const NotakarError &error) {
                            notifier.error(error.text());
                        }
                    };
                    run([&] { StartupShutdown::startUp(state, rows, notifier); });
                    if (unread == Unread::PoolByApply)
                        run([&] { SettingsCommands::apply(state, rows, notifier, {u"C:/Belgelerim"_s, OtherPool, false}); });
                    rows.setText(Column::Midterm, 1, u"85"_s);
                    switch (action) {
                    case Action::CloseYes:
                    case Action::CloseNo:
                        notifier.answer = action == Action::CloseYes;
                        if (!StartupShutdown::closeDown(state, rows, notifier))
                            notifier.shown.append(u"<the program stays open>"_s);
                        break;
                    case Action::Save:
                        run([&] { PoolCommands::saveToWorkingPool(state, rows, notifier, u"Kaydedildi"_s); });
                        break;
                    }
                    return notifier.shown;
                });
                ASSERT_EQ(run.exitCode, 0);
                ASSERT_EQ(::chmod(QFile::encodeName(host).constData(), 0600), 0);
                EXPECT_TRUE(wholeFile(path) == before) << "the file that could not be read changed";
                const QString shown = run.shown.join(u" | "_s);
                EXPECT_TRUE(shown.contains(path)) << "no message names it: " << shown.toStdString();
                EXPECT_FALSE(shown.contains(u"Cannot create file"_s)) << shown.toStdString();
                const bool writesPool = action != Action::CloseNo;
                // A pool "Uygula" could not read does not become the pool in use: the rows stay
                // the pool they show, and a save writes them there.
                const bool poolInUseWhole = unread != Unread::PoolAtStart;
                if (poolInUseWhole && writesPool) {
                    EXPECT_EQ(TextFile::read(DefaultPool).value(10), u"85"_s) << "the pool in use is written";
                } else {
                    EXPECT_TRUE(wholeFile(DefaultPool) == poolBefore);
                }
                if (unread == Unread::PoolAtStart && writesPool) {
                    EXPECT_TRUE(run.shown.contains(refusedPool(path))) << shown.toStdString();
                }
            }
        }
    }
}
