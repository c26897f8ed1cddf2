// Two copies on one drive C where the first is the program itself, started as a process of
// its own through Qt (so on Windows as well, under Wine, where the drive-C lock is Qt's lock
// file): the second copy's start is refused and writes nothing, and once the first is killed
// the lock it left holds no one out.

#include "app/StartupShutdown.h"
#include "base/FileLock.h"

#include "support/FakeNotifier.h"
#include "support/TempDriveC.h"

#include <QDirIterator>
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

} // namespace
