// Two copies on one drive C where the first is the program itself, started as a process of
// its own through Qt (so on Windows as well, under Wine, where the drive-C lock is Qt's lock
// file): the second copy's start is refused and writes nothing, and once the first is killed
// the lock it left holds no one out.

#include "app/StartupShutdown.h"
#include "base/Errors.h"
#include "base/FileLock.h"
#include "state/ProgramState.h"

#include "support/FakeNotifier.h"
#include "support/FileBytes.h"
#include "support/TempDriveC.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Every file on the drive C and its bytes.
QMap<QString, QByteArray> driveFiles(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files[it.filePath()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
    }
    return files;
}

TEST(TwoCopiesOfTheProgram, ASecondCopyIsRefusedWhileTheFirstRunsAndAKilledOneLetsGo)
{
    TempDriveC drive;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(NOTAKAR_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(program.waitForStarted(20000));
    // The program has its lock once it has written its settings.
    QElapsedTimer waited;
    waited.start();
    while (!TextFile::exists(SettingsPath) && waited.elapsed() < 30000)
        QThread::msleep(50);
    ASSERT_TRUE(TextFile::exists(SettingsPath)) << "the program did not start";
    ASSERT_EQ(program.state(), QProcess::Running);

    const QString root = DriveC::root();
    const auto before = driveFiles(root);
    {
        FakeNotifier second;
        EXPECT_EQ(StartupShutdown::lockDriveC(second), nullptr);
        EXPECT_EQ(second.shown, QStringList{QStringLiteral("message: ") + StartupShutdown::AlreadyRunningText});
    }
    EXPECT_EQ(driveFiles(root), before);

    program.kill();
    ASSERT_TRUE(program.waitForFinished(20000));
    FakeNotifier next;
    EXPECT_NE(StartupShutdown::lockDriveC(next), nullptr);
    EXPECT_TRUE(next.shown.isEmpty()) << next.shown.join(u'\n').toStdString();
}

// On a disk that ignores letter case (Windows; Wine on any disk) the pool the program uses
// is the same pool under another spelling, and its lock is the same lock: a copy naming
// "HAVUZ.ntk" finds "Havuz.ntk" held and does not write it. Skipped on a disk that keeps
// letter case apart, where the two names are two files.
TEST(TwoCopiesOfTheProgram, APoolUnderAnotherLetterCaseIsTheSameLock)
{
    QTemporaryDir shared;
    const QString pool = shared.filePath(QStringLiteral("Havuz.ntk"));
    const QString otherCase = shared.filePath(QStringLiteral("HAVUZ.ntk"));
    QStringList lines(100);
    lines[10] = QStringLiteral("85");
    {
        QFile file(pool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileBytes::of(lines));
    }
    if (!QFileInfo::exists(otherCase))
        GTEST_SKIP() << "this disk keeps letter case apart";
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    drive.put(SettingsPath, FileBytes::of(settingsLines(pool)));
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(NOTAKAR_PROGRAM), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    ASSERT_TRUE(program.waitForStarted(20000));
    // The program holds its pool once the pool's lock file names it.
    const QString lock = shared.filePath(TextFile::lockFileName(QStringLiteral("Havuz.ntk")));
    QElapsedTimer waited;
    waited.start();
    const auto holds = [&] {
        QFile file(lock);
        return file.open(QIODevice::ReadOnly) && file.readLine().trimmed() == QByteArray::number(program.processId());
    };
    while (!holds() && waited.elapsed() < 30000 && program.state() == QProcess::Running)
        QThread::msleep(50);
    ASSERT_TRUE(holds()) << "the program did not take its pool";

    ProgramState second;
    EXPECT_TRUE(second.poolHeldElsewhere(otherCase));
    CourseSheet sheet;
    EXPECT_THROW(second.writePool(sheet, otherCase), PoolInUseError);
    QFile now(pool);
    ASSERT_TRUE(now.open(QIODevice::ReadOnly));
    EXPECT_EQ(now.readAll(), FileBytes::of(lines));
    program.kill();
    program.waitForFinished(20000);
}

} // namespace
