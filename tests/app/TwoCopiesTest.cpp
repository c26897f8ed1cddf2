// Two copies of the program started on one drive C (a double click too many, a second
// session), each a real process: the program itself, and copies that run its start and
// closing steps on fake rows.

#include "app/StartupShutdown.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "pools/PoolCommands.h"
#include "pools/ProgramState.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"
#include "support/FileBytes.h"
#include "support/TempDriveC.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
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

// Waits until the process holds drive C: its number is in the lock. False when it ends
// first or takes more than half a minute (a start on a busy machine).
bool holdsDriveC(pid_t pid)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        qint64 holder = 0;
        QString host, application;
        if (QLockFile(DriveC::toHost(StartupShutdown::LockPath)).getLockInfo(&holder, &host, &application)
            && holder == pid)
            return true;
        if (::kill(pid, 0) != 0)
            return false;
        QThread::msleep(20);
    }
    return false;
}

// The program started as a student starts it (offscreen, its output dropped), killed when
// the object goes, as a power cut or the task manager would end it.
class RunningProgram
{
public:
    RunningProgram()
    {
        m_pid = fork();
        if (m_pid == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            const int nowhere = ::open("/dev/null", O_WRONLY);
            ::dup2(nowhere, STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
            ::execl(NOTAKAR_PROGRAM, NOTAKAR_PROGRAM, static_cast<char *>(nullptr));
            _exit(127);
        }
    }
    ~RunningProgram() { kill(); }
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    pid_t pid() const { return m_pid; }
    void kill()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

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

    const QMap<QString, QByteArray> before = driveContents();
    Copy second([](Copy &) { return startsOrIsRefused(); });
    EXPECT_EQ(second.wait(), 10);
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
