// Two copies of the program started on one drive C (a double click too many, a second
// session), each a real process: the program itself, and copies that run its start and
// closing steps on fake rows.

#include "app/StartupShutdown.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "pools/PoolCommands.h"
#include "pools/SettingsCommands.h"
#include "state/ProgramState.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"
#include "support/FileBytes.h"
#include "support/RunningProgram.h"
#include "support/TempDriveC.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSysInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString AlreadyRunning = u"message: Notakar zaten açık. Aynı anda yalnızca bir Notakar çalışabilir."_s;

// A copy in a process of its own, running the steps it is given, with a channel of single
// bytes each way between it and the test.
class Copy
{
public:
    explicit Copy(const std::function<int(Copy &)> &steps)
    {
        int down[2], up[2];
        if (::pipe(down) != 0 || ::pipe(up) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            m_in = down[0];
            m_out = up[1];
            _exit(steps(*this));
        }
        ::close(down[0]);
        ::close(up[1]);
        m_out = down[1];
        m_in = up[0];
    }
    ~Copy()
    {
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
        ::close(m_in);
        ::close(m_out);
    }

    void send(char byte) { (void)!::write(m_out, &byte, 1); }
    // The next byte from the other side; 0 once it has ended.
    char receive()
    {
        char byte = 0;
        return ::read(m_in, &byte, 1) == 1 ? byte : 0;
    }
    // The exit code of the copy once it has ended.
    int wait()
    {
        int status = 0;
        if (waitpid(m_pid, &status, 0) != m_pid)
            return -1;
        m_ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_ended = false;
};

// A copy's start as the program's own: the lock on drive C first. The exit code says
// whether it was refused with the message and nothing else (10), refused otherwise (11),
// or owns drive C (0).
int startsOrIsRefused()
{
    FakeNotifier notifier;
    const auto lock = StartupShutdown::lockDriveC(notifier);
    if (lock)
        return 0;
    return notifier.take() == QStringList{AlreadyRunning} ? 10 : 11;
}

// Every file under drive C with its bytes.
QMap<QString, QByteArray> driveContents()
{
    QMap<QString, QByteArray> files;
    QDirIterator it(DriveC::root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// A pool whose first midterm is 40, and the settings naming it.
void layDownPool(const TempDriveC &drive)
{
    ASSERT_TRUE(DriveC::createStartFolders());
    QStringList pool(100);
    pool[0] = u"Fizik"_s;
    pool[10] = u"40"_s;
    pool[30] = u"4"_s;
    drive.put(SettingsPath, FileBytes::of(settingsLines(DefaultPool)));
    drive.put(DefaultPool, FileBytes::of(pool));
}

} // namespace

// The program owns drive C while it runs: a second copy is told that Notakar is already
// open and ends without writing anything. A copy that was killed leaves its lock behind,
// which does not block the next start.
TEST(TwoCopies, TheRunningProgramOwnsDriveCAndASecondCopyWritesNothing)
{
    TempDriveC drive;
    layDownPool(drive);
    RunningProgram program;
    ASSERT_TRUE(holdsDriveC(program.pid()));
    // Its start done (the pool read is its last step): what it holds is all on the disk
    // before the second copy comes.
    ASSERT_TRUE(holdsPool(program.pid(), DriveC::toHost(DefaultPool)));

    const QMap<QString, QByteArray> before = driveContents();
    Copy second([](Copy &) { return startsOrIsRefused(); });
    EXPECT_EQ(second.wait(), 10);
    EXPECT_EQ(driveContents().keys(), before.keys());
    EXPECT_EQ(driveContents(), before);

    program.kill();
    EXPECT_TRUE(QFileInfo::exists(DriveC::toHost(StartupShutdown::LockPath))) << "the killed program's lock stays";
    RunningProgram next;
    EXPECT_TRUE(holdsDriveC(next.pid()));
}

// What two copies did to each other: copy A types midterm 85, saves, sets the password
// "gizli" and closes; copy B, started alongside, closes after it with "Evet" and would write
// its stale pool (midterm 40), settings and system file over A's. Copy B is refused at its
// start, so everything A saved stays; once A has ended, the next copy owns drive C.
TEST(TwoCopies, ASecondCopyCannotUndoWhatTheFirstSaved)
{
    TempDriveC drive;
    layDownPool(drive);
    Copy first([](Copy &self) {
        FakeNotifier notifier;
        ProgramState state;
        FakeRows rows;
        const auto lock = StartupShutdown::lockDriveC(notifier);
        if (!lock)
            return 1;
        try {
            StartupShutdown::startUp(state, rows, notifier);
            self.send('s');
            if (self.receive() != 'g')
                return 2;
            rows.setText(Column::Midterm, 1, u"85"_s);
            PoolCommands::saveToWorkingPool(state, rows, notifier, u"Değişiklikler Kaydedildi"_s);
            state.system.SetPassword(u"gizli"_s);
            state.system.setAsksPassword(true);
            notifier.answer = true;
            return StartupShutdown::closeDown(state, rows, notifier) ? 0 : 3;
        } catch (const NotakarError &) {
            return 4;
        }
    });
    ASSERT_EQ(first.receive(), 's');
    Copy second([](Copy &self) {
        FakeNotifier notifier;
        ProgramState state;
        FakeRows rows;
        const auto lock = StartupShutdown::lockDriveC(notifier);
        if (!lock)
            return notifier.take() == QStringList{AlreadyRunning} ? 10 : 11;
        StartupShutdown::startUp(state, rows, notifier);
        self.send('s');
        if (self.receive() != 'c')
            return 2;
        notifier.answer = true;
        StartupShutdown::closeDown(state, rows, notifier);
        return 0;
    });
    const bool secondRuns = second.receive() == 's';

    first.send('g');
    EXPECT_EQ(first.wait(), 0);
    if (secondRuns)
        second.send('c');
    EXPECT_EQ(second.wait(), 10) << "the second copy was not refused at its start";

    EXPECT_EQ(TextFile::read(DefaultPool).value(10), u"85"_s);
    ProgramState saved;
    const SystemList &system = saved.system;
    ASSERT_EQ(saved.readSystem(), SystemList::ReadResult::Read);
    EXPECT_TRUE(system.asksPassword());
    EXPECT_TRUE(system.CheckPassword(u"gizli"_s));
    Copy next([](Copy &) { return startsOrIsRefused(); });
    EXPECT_EQ(next.wait(), 0);
}

// A drive C that cannot take the lock (read-only, or no room even for an empty file; here a
// file stands where its folder should be, which no permission of root's gets past): the
// copy does not run unlocked, and the student is told why.
TEST(TwoCopies, ADriveCThatCannotTakeTheLockIsRefusedWithItsReason)
{
    TempDriveC drive;
    drive.put(u"C:/engel"_s, "x");
    const QString blocked = drive.hostPath(u"C:/engel"_s) + u"/C"_s;
    qputenv("NOTAKAR_DRIVE_C", blocked.toUtf8());
    FakeNotifier notifier;
    EXPECT_EQ(StartupShutdown::lockDriveC(notifier), nullptr);
    EXPECT_EQ(notifier.take(), QStringList{u"message: "_s + StartupShutdown::CannotLockText.arg(blocked + u"/Notakar.lock"_s)});
}

// A lock left by a copy that no longer runs is no lock, whatever the file holds: the number
// of a process that now belongs to another program (here a "sleep" named in the lock as
// its holder, as a copy on another drive C would be), or anything else. Nothing needs
// writing to take it over, so a full drive C takes it too.
TEST(TwoCopies, ALockLeftByAKilledCopyIsTakenOverWhateverItNames)
{
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    const pid_t other = fork();
    if (other == 0) {
        ::execlp("sleep", "sleep", "30", static_cast<char *>(nullptr));
        _exit(127);
    }
    ASSERT_GT(other, 0);
    // Once the child runs as "sleep" (before its exec it is a copy of this test).
    const QString comm = u"/proc/%1/comm"_s.arg(other);
    QElapsedTimer clock;
    clock.start();
    auto runsAsSleep = [&] {
        QFile name(comm);
        return name.open(QIODevice::ReadOnly) && name.readAll() == "sleep\n";
    };
    while (!runsAsSleep() && clock.elapsed() < 30000)
        QThread::msleep(10);
    ASSERT_TRUE(runsAsSleep()) << "the child never ran as sleep";
    const QByteArray leftBehind[] = {
        QByteArray::number(other) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n",
        QByteArray::number(::getpid()) + "\n\n" + QSysInfo::machineHostName().toUtf8() + "\n",
        "",
        "bozuk\0içerik",
    };
    for (const QByteArray &bytes : leftBehind) {
        SCOPED_TRACE(bytes.toStdString());
        drive.put(StartupShutdown::LockPath, bytes);
        FakeNotifier notifier;
        const auto lock = StartupShutdown::lockDriveC(notifier);
        EXPECT_NE(lock, nullptr);
        EXPECT_TRUE(notifier.take().isEmpty());
    }
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

// Two drive Cs whose settings name the same pool: the copy that has it in use holds it, and
// the other one's saves, its "Evet" at closing and its choosing that pool are refused with
// the message, so neither writes over what the other saved. Once the first copy lets the
// pool go, the second one saves.
TEST(TwoCopies, TwoDriveCsOnOnePoolDoNotWriteOverEachOther)
{
    TempDriveC shared;
    const QString pool = shared.hostPath(u"C:/Ortak/Havuz.ntk"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pool).path()));
    shared.put(pool, FileBytes::of(QStringList(100)));
    const QString inUse = u"message: \"%1\" ders havuzu başka bir Notakar tarafından kullanılıyor; o "
                          "program kapanana kadar bu havuza kayıt yapılamaz."_s.arg(pool);
    const auto startOn = [&](TempDriveC &drive, ProgramState &state, FakeRows &rows, FakeNotifier &notifier) {
        drive.put(SettingsPath, FileBytes::of(settingsLines(pool)));
        ASSERT_TRUE(DriveC::createStartFolders());
        StartupShutdown::startUp(state, rows, notifier);
    };
    ProgramState first;
    FakeRows firstRows, secondRows;
    FakeNotifier firstNotifier, secondNotifier;
    {
        TempDriveC driveA;
        startOn(driveA, first, firstRows, firstNotifier);
        EXPECT_TRUE(firstNotifier.take().isEmpty());
        firstRows.setText(Column::Midterm, 1, u"85"_s);
        PoolCommands::saveToWorkingPool(first, firstRows, firstNotifier, u"Değişiklikler Kaydedildi"_s);
    }
    TempDriveC driveB;
    ProgramState second;
    startOn(driveB, second, secondRows, secondNotifier);
    QStringList told = secondNotifier.take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].replace(u"error: "_s, u"message: "_s), inUse);
    secondRows.setText(Column::Midterm, 1, u"40"_s);
    EXPECT_THROW(PoolCommands::saveToWorkingPool(second, secondRows, secondNotifier, u"Kaydedildi"_s), PoolInUseError);
    secondNotifier.answer = true;
    EXPECT_FALSE(StartupShutdown::closeDown(second, secondRows, secondNotifier)) << "the program stays open";
    EXPECT_EQ(TextFile::read(pool).value(10), u"85"_s);

    // A third way in: "Yeni Ders Havuzu" of that name in that folder is refused too.
    second.workingFolderMirror = QFileInfo(pool).path();
    EXPECT_THROW(PoolCommands::startNewPool(second, secondRows, secondNotifier, u"Havuz"_s), PoolInUseError);

    // The first copy moves on to a new pool and lets this one go. What the second one read
    // at its start may be older than what the first saved since: it saves once it has read
    // the pool again ("Verileri Yükle").
    PoolCommands::startNewPool(first, firstRows, firstNotifier, u"Başka"_s);
    EXPECT_THROW(PoolCommands::saveToWorkingPool(second, secondRows, secondNotifier, u"Kaydedildi"_s), PoolInUseError);
    EXPECT_EQ(TextFile::read(pool).value(10), u"85"_s);
    PoolCommands::reloadPool(second, secondRows, secondNotifier);
    EXPECT_EQ(secondRows.text(Column::Midterm, 1), u"85"_s);
    secondRows.setText(Column::Midterm, 1, u"40"_s);
    PoolCommands::saveToWorkingPool(second, secondRows, secondNotifier, u"Değişiklikler Kaydedildi"_s);
    EXPECT_EQ(TextFile::read(pool).value(10), u"40"_s);
    // Now the first copy is the one refused ("Farklı Kaydet" under that pool's name).
    first.settings.setWorkingFolder(QFileInfo(pool).path());
    EXPECT_THROW(PoolCommands::saveAs(first, firstRows, firstNotifier, {u"Havuz"_s, false, false, {}}),
                 PoolInUseError);
    // "Uygula" with that pool (once the first copy's settings name its new one), and a setup
    // file installed as that pool.
    first.settings.setPoolPath(first.currentPoolPath);
    EXPECT_THROW(SettingsCommands::apply(first, firstRows, firstNotifier, {QFileInfo(pool).path(), pool, false}),
                 PoolInUseError);
    QStringList setup(100);
    setup.append(u"Havuz"_s);
    TextFile::write(u"C:/Havuz.klm"_s, setup);
    firstNotifier.answer = true;
    EXPECT_THROW(SettingsCommands::installSetupFile(first, u"C:/Havuz.klm"_s, QFileInfo(pool).path(), firstNotifier),
                 PoolInUseError);
    EXPECT_EQ(TextFile::read(pool).value(10), u"40"_s);
}
