// The program itself under a file size limit (ulimit -f, `prlimit --fsize`, a quota): a
// write past the limit would end it with SIGXFSZ, without a word, in the middle of a save.

#include "settings/SettingsList.h"
#include "support/RunningProgram.h"
#include "support/TempDriveC.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Waits until the file holds the text, after the text `after` when one is given, or half a
// minute passes.
bool waitForText(const QString &hostPath, const QByteArray &text, const QByteArray &after = {})
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        QFile file(hostPath);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const qsizetype start = after.isEmpty() ? 0 : bytes.indexOf(after);
        if (start >= 0 && bytes.indexOf(text, start) >= 0)
            return true;
        QThread::msleep(20);
    }
    return false;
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
    const QString log = drive.hostPath(u"C:/"_s) + u"/../calls.log"_s;
    RunningProgram program([&] {
        ::setenv("LD_PRELOAD", NOTAKAR_FAILING_CALLS, 1);
        ::setenv("NOTAKAR_CALL_LOG", QFile::encodeName(log).constData(), 1);
        // The soft limit only: the failing-calls library lifts it to write its log.
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    // The save's unnamed file made, and its first write tried.
    ASSERT_TRUE(waitForText(log, "\nwrite\n", "tmpfile ")) << "the settings were never saved";
    QThread::msleep(500);
    const std::optional<int> status = program.ended();
    EXPECT_FALSE(status) << "ended: " << (status && WIFSIGNALED(*status) ? strsignal(WTERMSIG(*status)) : "exit");
    EXPECT_FALSE(QFileInfo::exists(DriveC::toHost(SettingsList::FilePath)));
    const QStringList left = QDir(DriveC::root()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(left, QStringList{u"Notakar.lock"_s});
}
