// The lock of a pool, with the program itself running as a process of its own: one lock
// for one file whatever path, environment or folder leads to it, a pool that cannot be
// locked refused with the reason, and a drive C with no free file entries starting as one
// full by bytes does.

#include "app/StartupShutdown.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/FileLock.h"
#include "pools/PoolCommands.h"
#include "state/ProgramState.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"
#include "support/FileBytes.h"
#include "support/RunningProgram.h"
#include "support/TempDriveC.h"
#include "support/TmpfsMount.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A pool whose first midterm is 85.
QStringList poolWith85()
{
    QStringList pool(100);
    pool[0] = u"Fizik"_s;
    pool[10] = u"85"_s;
    pool[30] = u"4"_s;
    return pool;
}

// A folder bound over another one (mount --bind), unmounted with the object; nothing where
// binding is not permitted.
class BindMount
{
public:
    BindMount(const QString &from, const QString &to) : m_to(to)
    {
        QProcess mount;
        mount.start(u"mount"_s, {u"--bind"_s, from, to});
        m_mounted = mount.waitForFinished(20000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~BindMount()
    {
        if (!m_mounted)
            return;
        QProcess umount;
        umount.start(u"umount"_s, {u"-l"_s, m_to});
        umount.waitForFinished(20000);
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_to;
    bool m_mounted = false;
};

// The environment variable set for the object's life, as it was afterwards.
class EnvironmentSet
{
public:
    EnvironmentSet(const char *name, const std::optional<QByteArray> &value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_old = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvironmentSet()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    std::optional<QByteArray> m_old;
};

} // namespace

// The program runs on drive A with the shared pool in use, started without
// XDG_RUNTIME_DIR. A copy on drive B reaches the same pool another way: through a symbolic
// link (the README's way to keep a pool on another disk), through a bind mount of its
// folder, or started with XDG_RUNTIME_DIR naming a folder that is missing or read-only, as
// a copy from another terminal or `su` may be. Each way it finds the pool held: its start
// says so, its save and its closing "Evet" are refused, and the pool keeps what the program
// has.
TEST(PoolLock, OnePoolIsOneLockWhateverPathOrEnvironmentLeadsToIt)
{
    QTemporaryDir shared;
    const QString folder = shared.filePath(u"Ortak"_s);
    const QString pool = folder + u"/Havuz.ntk"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile poolFile(pool);
    ASSERT_TRUE(poolFile.open(QIODevice::WriteOnly));
    poolFile.write(FileBytes::of(poolWith85()));
    poolFile.close();
    const QByteArray poolBytes = FileBytes::of(poolWith85());
    const QString link = shared.filePath(u"Havuzum.ntk"_s);
    ASSERT_TRUE(QFile::link(pool, link));
    const QString bound = shared.filePath(u"Bagli"_s);
    ASSERT_TRUE(QDir().mkpath(bound));
    const BindMount bind(folder, bound);
    const QString readOnly = shared.filePath(u"salt-okunur"_s);
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));

    const TempDriveC driveA;
    ASSERT_TRUE(DriveC::createStartFolders());
    driveA.put(SettingsPath, FileBytes::of(settingsLines(pool)));
    RunningProgram program([] { ::unsetenv("XDG_RUNTIME_DIR"); });
    ASSERT_TRUE(holdsPool(program.pid(), pool)) << "the program did not take its pool";

    struct Way
    {
        const char *what;
        QString path;
        std::optional<QByteArray> runtime; // XDG_RUNTIME_DIR of the second copy
    };
    const QByteArray missing = QFile::encodeName(shared.filePath(u"yok"_s));
    const Way ways[] = {
        {"a symbolic link to the pool", link, std::nullopt},
        {"XDG_RUNTIME_DIR naming a missing folder", pool, missing},
        {"XDG_RUNTIME_DIR naming a read-only folder", pool, QFile::encodeName(readOnly)},
        {"a bind mount of its folder", bound + u"/Havuz.ntk"_s, std::nullopt},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        if (QString::fromUtf8(way.what).contains(u"bind"_s) && !bind.mounted()) {
            std::cout << "[ skipped  ] " << way.what << ": mount --bind is not permitted here" << std::endl;
            continue;
        }
        const EnvironmentSet runtime("XDG_RUNTIME_DIR", way.runtime);
        TempDriveC driveB;
        ASSERT_TRUE(DriveC::createStartFolders());
        driveB.put(SettingsPath, FileBytes::of(settingsLines(way.path)));
        ProgramState second;
        FakeRows rows;
        FakeNotifier notifier;
        StartupShutdown::startUp(second, rows, notifier);
        EXPECT_EQ(notifier.take(), QStringList{u"error: "_s + PoolInUseError(way.path).text()});
        rows.setText(Column::Midterm, 1, u"40"_s);
        EXPECT_THROW(PoolCommands::saveToWorkingPool(second, rows, notifier, u"Değişiklikler Kaydedildi"_s),
                     PoolInUseError);
        notifier.answer = true;
        EXPECT_FALSE(StartupShutdown::closeDown(second, rows, notifier)) << "the copy stays open";
        QFile now(pool);
        ASSERT_TRUE(now.open(QIODevice::ReadOnly));
        EXPECT_EQ(now.readAll(), poolBytes);
    }
}

// A pool whose folder cannot take its lock (no free file entries, read-only) is not
// written: the save says why, as the system said it, and the pool stays as it was. It is
// still shown.
TEST(PoolLock, APoolThatCannotBeLockedIsNotWrittenAndTheReasonIsSaid)
{
    struct Case
    {
        const char *what;
        bool readOnly;
        QString reason;
    };
    const Case cases[] = {
        {"no free file entries", false, faultText(FileFault::DiskFull)},
        {"a read-only disk", true, faultText(FileFault::ReadOnly)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TmpfsMount disk(64);
        if (!disk.mounted())
            GTEST_SKIP() << disk.why().toStdString();
        const QString pool = disk.path() + u"/Havuz.ntk"_s;
        QFile file(pool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FileBytes::of(poolWith85()));
        file.close();
        if (c.readOnly) {
            QProcess remount;
            remount.start(u"mount"_s, {u"-o"_s, u"remount,ro"_s, disk.path()});
            ASSERT_TRUE(remount.waitForFinished(20000) && remount.exitCode() == 0);
        } else {
            disk.fillEntries();
        }
        TempDriveC drive;
        ASSERT_TRUE(DriveC::createStartFolders());
        drive.put(SettingsPath, FileBytes::of(settingsLines(pool)));
        ProgramState state;
        FakeRows rows;
        FakeNotifier notifier;
        StartupShutdown::startUp(state, rows, notifier);
        EXPECT_EQ(rows.text(Column::Midterm, 1), u"85"_s) << "the pool is shown";
        rows.setText(Column::Midterm, 1, u"40"_s);
        try {
            PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);
            ADD_FAILURE() << "saved without its lock";
        } catch (const NotakarError &error) {
            EXPECT_TRUE(QString(error.text() + error.advice()).contains(c.reason))
                << error.text().toStdString() << " / " << error.advice().toStdString();
        }
        EXPECT_EQ(notifier.messageTexts(), QStringList()) << "never told saved";
        EXPECT_EQ(TextFile::read(pool).value(10), u"85"_s);
    }
}

// A drive C with no free file entries left (inodes) starts, as one full by bytes does: the
// drive's lock file is kept from one run to the next, so taking the lock needs no new file.
TEST(PoolLock, ADriveCWithNoFreeFileEntriesStartsAsAFullOneDoes)
{
    TmpfsMount disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const EnvironmentSet drive("NOTAKAR_DRIVE_C", QFile::encodeName(disk.path() + u"/C"_s));
    ASSERT_TRUE(DriveC::createStartFolders());
    TextFile::write(SettingsPath, settingsLines(DefaultPool));
    TextFile::write(DefaultPool, poolWith85());
    {
        FakeNotifier first;
        const auto lock = StartupShutdown::lockDriveC(first);
        ASSERT_NE(lock, nullptr);
    }
    ASSERT_GT(disk.fillEntries(), 0);
    FakeNotifier notifier;
    const auto lock = StartupShutdown::lockDriveC(notifier);
    EXPECT_NE(lock, nullptr);
    EXPECT_EQ(notifier.take(), QStringList());
    ProgramState state;
    FakeRows rows;
    StartupShutdown::startUp(state, rows, notifier);
    EXPECT_EQ(rows.text(Column::Midterm, 1), u"85"_s);
}

// A documents folder that cannot take a file (here a read-only disk mounted there) is said
// at the first start, once, with where the pools can go instead; the next start says
// nothing more (a save says the cause itself).
TEST(PoolLock, AReadOnlyWorkingFolderIsSaidOnceAtTheFirstStart)
{
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    const QString folder = DriveC::toHost(u"C:/Belgelerim"_s);
    QProcess mount;
    mount.start(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"ro,size=1m"_s, u"tmpfs"_s, folder});
    if (!mount.waitForFinished(20000) || mount.exitCode() != 0)
        GTEST_SKIP() << "a tmpfs cannot be mounted here (root and mount needed)";
    struct Unmount
    {
        QString at;
        ~Unmount()
        {
            QProcess umount;
            umount.start(u"umount"_s, {u"-l"_s, at});
            umount.waitForFinished(20000);
        }
    } unmount{folder};
    const QString told = u"message: "_s + StartupShutdown::ReadOnlyWorkingFolderText.arg(
                             placeOnThisComputer(u"C:/Belgelerim"_s), QDir::toNativeSeparators(DriveC::root()));
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first start" : "the next start");
        ProgramState state;
        FakeRows rows;
        FakeNotifier notifier;
        StartupShutdown::startUp(state, rows, notifier);
        EXPECT_EQ(notifier.take(), first ? QStringList{told} : QStringList());
    }
}

// A lock file beside the pool that another user made and keeps to himself cannot be taken:
// the pool is not written (another copy could not be kept out), and the message says why.
// The copy runs as another user ("nobody") in a child process, since root opens any file.
TEST(PoolLock, ALockFileOfAnotherUserIsNeverTakenAndThePoolIsNotWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to run the copy as another user";
    QTemporaryDir shared;
    ASSERT_TRUE(QFile::setPermissions(shared.path(), QFile::Permissions(0x7777)));
    const QString pool = shared.filePath(u"Havuz.ntk"_s);
    const QString lock = shared.filePath(TextFile::lockFileName(u"Havuz.ntk"_s));
    for (const QString &file : {pool, lock}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(file == pool ? FileBytes::of(poolWith85()) : QByteArray("1\n"));
    }
    ASSERT_TRUE(QFile::setPermissions(pool, QFile::Permissions(0x6666)));
    ASSERT_TRUE(QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner)); // root's own
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        QByteArray told = "saved";
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) {
            told = "could not become nobody";
        } else {
            ProgramState state;
            try {
                state.readPool(pool);
                state.writePool(state.sheet, pool);
            } catch (const PoolNotLockedError &error) {
                told = error.text().toUtf8();
            } catch (const NotakarError &error) {
                told = "other: " + error.text().toUtf8();
            }
        }
        (void)!::write(channel[1], told.constData(), size_t(told.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray told;
    char buffer[512];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, got);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(QString::fromUtf8(told), PoolNotLockedError(pool, FileFault::AccessDenied).text());
    EXPECT_EQ(TextFile::read(pool).value(10), u"85"_s);
}
