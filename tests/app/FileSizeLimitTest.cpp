// The program itself under a file size limit (ulimit -f, `prlimit --fsize`, a quota): a
// write past the limit would end it with SIGXFSZ, without a word, in the middle of a save.

#include "settings/SettingsList.h"
#include "support/CallLog.h"
#include "support/RunningProgram.h"
#include "support/TempDriveC.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Waits until the file holds the text, after the text `after` when one is given, or the
// patience (half a minute; 0 looks once) runs out.
bool waitForText(const QString &hostPath, const QByteArray &text, const QByteArray &after = {}, int patience = 30000)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QFile file(hostPath);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const qsizetype start = after.isEmpty() ? 0 : bytes.indexOf(after);
        if (start >= 0 && bytes.indexOf(text, start) >= 0)
            return true;
        if (clock.elapsed() >= patience)
            return false;
        QThread::msleep(20);
    }
}

} // namespace

// A first start on a new drive C writes the default settings. Under a limit that leaves
// room for the lock but not for the whole settings, that write fails: the program goes on (with
// its error box up) and leaves no settings file cut short and no temporary file. The calls
// the program makes are written down by the failing-calls library, so the test knows when
// the write was tried.
TEST(FileSizeLimit, TheProgramOutlivesASaveThatTheLimitStops)
{
    qint64 lockBytes = 0, settingsBytes = 0;
    {
        TempDriveC drive;
        RunningProgram program;
        ASSERT_TRUE(holdsDriveC(program.pid()));
        ASSERT_TRUE(waitForText(DriveC::toHost(SettingsList::FilePath), "\r\n"));
        lockBytes = QFileInfo(DriveC::toHost(StartupShutdown::LockPath)).size();
        settingsBytes = QFileInfo(DriveC::toHost(SettingsList::FilePath)).size();
    }
    // One byte short of the settings: room for the lock whatever the digits of the next
    // process number.
    const rlim_t limit = rlim_t(settingsBytes - 1);
    if (rlim_t(lockBytes + 8) >= limit)
        GTEST_SKIP() << "the lock (" << lockBytes << " bytes) leaves no limit below the settings";

    TempDriveC drive;
    const CallLog calls;
    const QString log = calls.path();
    RunningProgram program([&] {
        ::setenv("LD_PRELOAD", NOTAKAR_FAILING_CALLS, 1);
        ::setenv("NOTAKAR_CALL_LOG", QFile::encodeName(log).constData(), 1);
        // The soft limit only: the failing-calls library lifts it to write its log.
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    // The save's unnamed file made and written to; a write past the limit would end the
    // program there, so it either ends or closes that file after the failed write.
    ASSERT_TRUE(waitForText(log, "\nwrite\n", "tmpfile ")) << "the settings were never saved";
    std::optional<int> status;
    QElapsedTimer clock;
    clock.start();
    while (!(status = program.ended()) && !waitForText(log, "\nclose\n", "tmpfile ", 0) && clock.elapsed() < 30000)
        QThread::msleep(20);
    if (!status)
        status = program.ended();
    EXPECT_FALSE(status) << "ended: " << (status && WIFSIGNALED(*status) ? strsignal(WTERMSIG(*status)) : "exit");
    EXPECT_FALSE(QFileInfo::exists(DriveC::toHost(SettingsList::FilePath)));
    const QStringList left = QDir(DriveC::root()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{u"Notakar.lock"_s});
}
