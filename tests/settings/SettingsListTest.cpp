/*
 * Checks how the settings list is kept on disk, going through ProgramState, which does the reading
 * and writing while the list only holds the lines. Each test sets up its own temporary drive C
 * before the state reads, then compares raw bytes, so line ends and the one-byte Turkish letters
 * count too. The cases cover a missing file, existing files of other lengths and a path where no
 * file can be created.
 */
#include "settings/SettingsList.h"

#include "base/Errors.h"
#include "state/ProgramState.h"
#include "support/TempDriveC.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string bytesOf(const TempDriveC &drive)
{
    return drive.bytes(SettingsList::FilePath).toStdString();
}

} // namespace

TEST(SettingsFile, FirstReadWithoutFileWritesTheDefaultList)
{
    TempDriveC drive;
    ProgramState settingsState;
    SettingsList &settings = settingsState.settings;
    settingsState.readSettings();

    QByteArray expected = "C:/Belgelerim\r\nC:/Belgelerim/\xd6zel.ntk\r\n1\r\n";
    // Three filled lines and 54 empty ones make the 57 lines counted after the second read.
    for (int i = 0; i < 54; ++i)
        expected += "\r\n";
    EXPECT_EQ(bytesOf(drive), expected.toStdString());

    // A change is written whole and read back on the next start.
    settings.lines().set(SettingsList::SemesterLine, u"2"_s);
    settingsState.writeSettings();
    // A fresh state has nothing in memory from the first, so the "2" it shows can only have come
    // from the file.
    ProgramState nextRunState;
    SettingsList &nextRun = nextRunState.settings;
    nextRunState.readSettings();
    EXPECT_EQ(nextRun.lines().count(), 57);
    EXPECT_EQ(nextRun.lines().at(SettingsList::PoolPathLine), u"C:/Belgelerim/Özel.ntk"_s);
    EXPECT_EQ(nextRun.lines().at(SettingsList::SemesterLine), u"2"_s);
}

TEST(SettingsFile, ExistingFileIsReadAsItIsAndWrittenBackWithItsLineCount)
{
    struct Case
    {
        QByteArray file;
        QStringList lines;
        QByteArray written;
    };
    QByteArray longFile;
    QStringList longLines;
    // 59 empty lines and then "son": longer than the 57-line default, with text at the very end,
    // so a cut or dropped tail would show.
    for (int i = 0; i < 60; ++i) {
        longLines.append(i == 59 ? u"son"_s : QString());
        longFile += longLines.last().toLatin1() + "\r\n";
    }
    const Case cases[] = {
        // Mixed line ends and no break after the last line.
        {"D:\\Ders\nD:\\Ders\\Fizik \xddleri.ntk\r2",
         {u"D:\\Ders"_s, u"D:\\Ders\\Fizik İleri.ntk"_s, u"2"_s},
         "D:\\Ders\r\nD:\\Ders\\Fizik \xddleri.ntk\r\n2\r\n"},
        {longFile, longLines, longFile},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.size());
        TempDriveC drive;
        drive.put(SettingsList::FilePath, c.file);

        ProgramState settingsState;
        SettingsList &settings = settingsState.settings;
        settingsState.readSettings();
        EXPECT_EQ(settings.lines().lines(), c.lines);
        // Compared before writeSettings, since the first case's bytes do change on writing: its
        // bare \n and \r become \r\n, and the last line gains one.
        EXPECT_EQ(bytesOf(drive), c.file.toStdString()) << "reading must not rewrite the file";

        settingsState.writeSettings();
        EXPECT_EQ(bytesOf(drive), c.written.toStdString());
    }
}

TEST(SettingsFile, FileThatCannotBeCreatedIsReportedByItsDriveCPath)
{
    TempDriveC drive;
    // A folder in the way of the file.
    ASSERT_TRUE(QDir().mkpath(drive.hostPath(SettingsList::FilePath)));

    ProgramState settingsState;
    try {
        settingsState.readSettings();
        // FAIL leaves the test at once; without it, a read that threw nothing would skip the
        // handler unnoticed.
        FAIL() << "no error";
    } catch (const FileCreateError &error) {
        EXPECT_EQ(error.text(), u"Cannot create file C:/Notakar.dll"_s);
    }
    EXPECT_THROW(settingsState.writeSettings(), FileCreateError);
}
