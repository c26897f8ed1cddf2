#include "pools/SettingsCommands.h"

#include "base/Errors.h"
#include "base/TextFile.h"
#include "state/ProgramState.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"
#include "support/TempDriveC.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A pool of `count` lines: a name, grades and credits that tell every line apart.
QStringList poolLines(const QString &prefix, int count = 100)
{
    QStringList lines(count);
    for (int line = 0; line < qMin(count, 80); ++line)
        lines[line] = prefix + QString::number(line);
    return lines;
}

// Writes a file, making its folder first.
void put(const QString &path, const QStringList &lines)
{
    QDir().mkpath(QFileInfo(DriveC::toHost(path)).path());
    TextFile::write(path, lines);
}

// Every file under the drive-C folder.
QStringList driveFiles()
{
    QStringList files;
    QDirIterator it(DriveC::root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(DriveC::root()).relativeFilePath(it.next()));
    files.sort();
    return files;
}

const QString ReplaceQuestion =
    u"question: \"%1\" ders havuzu zaten var. Üzerine yazılsın mı? İçindeki dersler ve notlar silinecek."_s;

} // namespace

class SettingsCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DriveC::createStartFolders());
        state.readSettings(); // the default settings, written
        state.currentPoolPath = state.settings.poolPath();
        state.workingFolderMirror = state.settings.workingFolder();
        // The student shows semester II with typed edits and results on the window.
        rows.fillAll(u"yazılan"_s);
        rows.markSemester(Semester::Second);
        state.settings.setShownSemester(Semester::Second);
    }

    TempDriveC drive;
    ProgramState state;
    FakeRows rows;
    FakeNotifier notifier;
};

TEST_F(SettingsCommandsTest, ApplyReadsThePoolAndEndsOnSemesterOne)
{
    QStringList pool = poolLines(u"Yeni "_s);
    pool[33] = QString();  // empty credits become "0" in the sheet
    pool[75] = QString();
    put(u"C:/Dersler/Yeni.ntk"_s, pool);
    state.currentPoolPath = u"C:/Belgelerim\\Bekleyen.ntk"_s; // a new pool was pending

    SettingsCommands::apply(state, rows, notifier, {u"C:/Dersler"_s, u"C:/Dersler/Yeni.ntk"_s, true});

    const QStringList settings = TextFile::read(u"C:/Notakar.dll"_s);
    EXPECT_EQ(settings.mid(0, 3), (QStringList{u"C:/Dersler"_s, u"C:/Dersler/Yeni.ntk"_s, u"1"_s}));
    EXPECT_EQ(settings.size(), 57);
    EXPECT_EQ(state.workingFolderMirror, u"C:/Dersler"_s);
    EXPECT_EQ(state.currentPoolPath, u"C:/Dersler/Yeni.ntk"_s);
    EXPECT_FALSE(state.newPoolPending());

    EXPECT_EQ(rows.shownSemester(), Semester::First);
    EXPECT_EQ(rows.fields(), pool.mid(0, 40)); // the typed edits are gone
    EXPECT_EQ(rows.results(), QStringList(RowCount));
    EXPECT_EQ(notifier.take(), QStringList{u"message: Ayarlarınız Kaydedildi!"_s});

    QStringList checked = pool;
    checked[33] = checked[75] = u"0"_s;
    EXPECT_EQ(state.sheet.lines().lines(), checked);
    EXPECT_EQ(state.system.lines().at(5), u"T"_s);

    // Unticked, the flag is "F"; from semester I the window still ends on semester I.
    SettingsCommands::apply(state, rows, notifier, {u"C:/Dersler"_s, u"C:/Dersler/Yeni.ntk"_s, false});
    EXPECT_EQ(state.system.lines().at(5), u"F"_s);
    EXPECT_EQ(rows.shownSemester(), Semester::First);
    EXPECT_EQ(TextFile::read(u"C:/Notakar.dll"_s).at(2), u"1"_s);
}

// A pool "Uygula" cannot read changes nothing: the settings, the pool in use, the rows and
// the sheet stay those of the pool on show, so that "unchanged" keeps meaning the pool whose
// lines are shown, and a later "Uygula" of the same pool, once it is there, reads it.
TEST_F(SettingsCommandsTest, ApplyOfAPoolThatCannotBeReadChangesNothingAndALaterApplyReadsIt)
{
    const QStringList sheetBefore = state.sheet.lines().lines();
    const QStringList fieldsBefore = rows.fields();
    const QStringList settingsBefore = TextFile::read(u"C:/Notakar.dll"_s);
    const QString poolBefore = state.currentPoolPath;
    const SettingsCommands::Choice choice{u"C:/Dersler"_s, u"C:/Dersler/Yok.ntk"_s, true};
    try {
        SettingsCommands::apply(state, rows, notifier, choice);
        ADD_FAILURE() << "a missing pool was applied";
    } catch (const FileOpenError &error) {
        EXPECT_EQ(error.text(), u"Cannot open file C:/Dersler/Yok.ntk"_s);
    }
    EXPECT_EQ(TextFile::read(u"C:/Notakar.dll"_s), settingsBefore);
    EXPECT_EQ(state.settings.poolPath(), poolBefore);
    EXPECT_EQ(state.currentPoolPath, poolBefore);
    EXPECT_EQ(state.sheet.lines().lines(), sheetBefore);
    EXPECT_EQ(rows.fields(), fieldsBefore);
    EXPECT_EQ(rows.shownSemester(), Semester::Second);
    EXPECT_EQ(notifier.take(), QStringList());
    EXPECT_EQ(state.system.lines().at(5), QString());
    EXPECT_EQ(rows.poolShown, 0);

    put(choice.poolPath, poolLines(u"Y"_s));
    SettingsCommands::apply(state, rows, notifier, choice);
    EXPECT_EQ(state.currentPoolPath, choice.poolPath);
    EXPECT_EQ(TextFile::read(u"C:/Notakar.dll"_s).mid(0, 2), (QStringList{u"C:/Dersler"_s, choice.poolPath}));
    EXPECT_EQ(rows.text(Column::Name, 1), poolLines(u"Y"_s).at(0)) << "read, not taken as unchanged";
    EXPECT_EQ(rows.poolShown, 1) << "the window names the pool now in use";
}

TEST_F(SettingsCommandsTest, ApplyWithAShortPoolStopsAtItsFirstMissingLine)
{
    TextFile::write(u"C:/Belgelerim/Kısa.ntk"_s, poolLines(u"K"_s, 25));
    EXPECT_THROW(SettingsCommands::apply(state, rows, notifier,
                                         {u"C:/Belgelerim"_s, u"C:/Belgelerim/Kısa.ntk"_s, true}),
                 ListIndexError);
    EXPECT_EQ(notifier.take(), QStringList());
    EXPECT_EQ(state.system.lines().at(5), QString());
}

// "Uygula" with the pool the student works on (a password changed, the settings only looked
// at) writes the settings and keeps everything the window holds: the grades typed since the
// last save, the semester on show, the results, the sheet, and a new pool still pending.
TEST_F(SettingsCommandsTest, ApplyWithThePoolInUseKeepsTheRowsAndTheSheet)
{
    const QString pending = u"C:/Belgelerim\\Bekleyen.ntk"_s;
    const struct
    {
        const char *what;
        QString poolInUse; // empty: no new pool pending
        QString chosen;
    } cases[] = {
        {"the settled pool", QString(), DefaultPool},
        {"the settings' pool while a new one is pending", pending, DefaultPool},
        {"the pending pool itself", pending, pending},
    };
    put(DefaultPool, poolLines(u"Diskteki "_s));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        state.settings.setPoolPath(DefaultPool);
        state.currentPoolPath = c.poolInUse.isEmpty() ? DefaultPool : c.poolInUse;
        state.sheet.lines().assign(poolLines(u"Bellekteki "_s));
        const QStringList fields = rows.fields();
        const QStringList results = rows.results();

        SettingsCommands::apply(state, rows, notifier, {u"C:/Dersler"_s, c.chosen, true});

        EXPECT_EQ(notifier.take(), QStringList{u"message: Ayarlarınız Kaydedildi!"_s});
        EXPECT_EQ(TextFile::read(u"C:/Notakar.dll"_s).mid(0, 3), (QStringList{u"C:/Dersler"_s, c.chosen, u"2"_s}));
        EXPECT_EQ(state.workingFolderMirror, u"C:/Dersler"_s);
        EXPECT_EQ(state.currentPoolPath, c.poolInUse.isEmpty() ? DefaultPool : c.poolInUse);
        EXPECT_EQ(rows.fields(), fields) << "typed grades are kept";
        EXPECT_EQ(rows.results(), results);
        EXPECT_EQ(rows.shownSemester(), Semester::Second);
        EXPECT_EQ(state.sheet.lines().lines(), poolLines(u"Bellekteki "_s));
        EXPECT_EQ(state.system.lines().at(5), u"T"_s);
    }
}

TEST_F(SettingsCommandsTest, InstallWritesThePoolInTheFolderWithoutItsLabel)
{
    QStringList setup = poolLines(u"S"_s, 100);
    setup.append(u"Fizik -I- 1.Dönem"_s);
    put(u"C:/indirilen/fizik.klm"_s, setup);
    TextFile::write(u"C:/Belgelerim\\Fizik -I- 1.Dönem.ntk"_s, {u"eski"_s}); // replaced once "Evet" is answered

    const auto installed =
        SettingsCommands::installSetupFile(state, u"C:/indirilen/fizik.klm"_s, u"C:/Belgelerim"_s, notifier);

    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->label, u"Fizik -I- 1.Dönem"_s);
    EXPECT_EQ(installed->path, u"C:/Belgelerim\\Fizik -I- 1.Dönem.ntk"_s);
    QStringList pool = setup;
    pool[100] = QString();
    EXPECT_EQ(TextFile::read(installed->path), pool);
    EXPECT_EQ(notifier.take(), (QStringList{ReplaceQuestion.arg(placeOnThisComputer(installed->path)),
                                            u"message: Ders Havuzunuz Fizik -I- 1.Dönem şeklinde kaydedildi"_s}));
}

// A pool of the label's name may be the student's own: "Hayır" to the question writes
// nothing and installs nothing; with no such pool there is no question.
TEST_F(SettingsCommandsTest, InstallOverAnExistingPoolAsksAndHayirWritesNothing)
{
    QStringList setup = poolLines(u"S"_s, 100);
    setup.append(u"Özel"_s);
    put(u"C:/indirilen/özel.klm"_s, setup);
    const QString own = u"C:/Belgelerim\\Özel.ntk"_s;
    TextFile::write(own, poolLines(u"Notlarım "_s));
    const QByteArray before = drive.bytes(own);

    notifier.answer = false;
    EXPECT_FALSE(SettingsCommands::installSetupFile(state, u"C:/indirilen/özel.klm"_s, u"C:/Belgelerim"_s, notifier));
    EXPECT_EQ(notifier.take(), QStringList{ReplaceQuestion.arg(placeOnThisComputer(own))});
    EXPECT_EQ(notifier.dropping.size(), 1) << "Enter keeps the student's pool";
    EXPECT_EQ(drive.bytes(own), before);

    QFile::remove(drive.hostPath(own));
    EXPECT_TRUE(SettingsCommands::installSetupFile(state, u"C:/indirilen/özel.klm"_s, u"C:/Belgelerim"_s, notifier));
    EXPECT_EQ(notifier.take(), QStringList{u"message: Ders Havuzunuz Özel şeklinde kaydedildi"_s});
}

TEST_F(SettingsCommandsTest, InstallRefusalsWriteNothing)
{
    struct Case
    {
        const char *what;
        QString setupFile;
        QStringList setupLines; // empty: no file is laid down
        QString folder;
        QString shown;          // the message, or the start of the error's text
    };
    QStringList hostile = poolLines(u"S"_s);
    hostile.append(u"..\\..\\x"_s);
    QStringList empty = poolLines(u"S"_s);
    empty.append(QString());
    QStringList good = poolLines(u"S"_s);
    good.append(u"Fizik"_s);
    const Case cases[] = {
        {"missing setup file", u"C:/yok.klm"_s, {}, u"C:/Belgelerim"_s, u"message: Seçtiğiniz Dosya Bulunamıyor...."_s},
        {"label leaving the folder", u"C:/in.klm"_s, hostile, u"C:/Belgelerim/a/b"_s,
         u"\"..\\..\\x\" Sınıf-Dönem adı dosya adı olarak kullanılamaz!"_s},
        {"empty label", u"C:/in.klm"_s, empty, u"C:/Belgelerim"_s, u"Sınıf-Dönem adı boş!"_s},
        {"short file", u"C:/in.klm"_s, poolLines(u"S"_s, 100), u"C:/Belgelerim"_s, u"List index out of bounds (100)"_s},
        {"missing folder", u"C:/in.klm"_s, good, u"C:/Yok"_s, u"Cannot create file C:/Yok\\Fizik.ntk"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(DriveC::root()).removeRecursively();
        ASSERT_TRUE(DriveC::createStartFolders());
        QDir().mkpath(drive.hostPath(u"C:/Belgelerim/a/b"_s));
        if (!c.setupLines.isEmpty())
            TextFile::write(c.setupFile, c.setupLines);
        const QStringList before = driveFiles();
        try {
            const auto installed = SettingsCommands::installSetupFile(state, c.setupFile, c.folder, notifier);
            EXPECT_FALSE(installed);
            EXPECT_EQ(notifier.take(), QStringList{c.shown});
        } catch (const NotakarError &error) {
            EXPECT_TRUE(error.text().startsWith(c.shown)) << error.text().toStdString();
            EXPECT_EQ(notifier.take(), QStringList());
        }
        EXPECT_EQ(driveFiles(), before);
    }
}


// A chosen path the settings file cannot hold in code page 1254 is refused before
// anything changes, so the pool is never named with "?" in the settings.
TEST_F(SettingsCommandsTest, ApplyRefusesAPathTheSettingsFileCannotHold)
{
    const QByteArray settingsBefore = TextFile::readBytes(SettingsList::FilePath);
    const QStringList fieldsBefore = rows.fields();
    EXPECT_THROW(SettingsCommands::apply(state, rows, notifier,
                                         {u"C:/Belgelerim"_s, u"C:/Belgelerim/Ωmega.ntk"_s, false}),
                 InvalidNameError);
    EXPECT_EQ(TextFile::readBytes(SettingsList::FilePath), settingsBefore);
    EXPECT_EQ(rows.fields(), fieldsBefore);
    EXPECT_EQ(notifier.take(), QStringList());
}
