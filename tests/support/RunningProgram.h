#pragma once

// The program itself started as a student starts it (offscreen, its output dropped) on the
// drive C of the test, for the tests that need the real process. The test program is built
// with NOTAKAR_PROGRAM, the path of the program.

#include "app/StartupShutdown.h"
#include "base/DriveC.h"
#include "base/TextFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

// The program, killed when the object goes, as a power cut or the task manager would end
// it. The child runs beforeStart (a limit, the environment) just before the program.
class RunningProgram
{
public:
    explicit RunningProgram(const std::function<void()> &beforeStart = {})
    {
        m_pid = fork();
        if (m_pid == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            const int nowhere = ::open("/dev/null", O_WRONLY);
            ::dup2(nowhere, STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
            if (beforeStart)
                beforeStart();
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
    // How the program ended (its wait status), or nothing while it runs.
    std::optional<int> ended()
    {
        if (m_pid <= 0)
            return m_status;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid)
            return std::nullopt;
        m_pid = -1;
        m_status = status;
        return status;
    }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// Waits until the process holds the lock file at hostPath: its number is in the file. False
// when it ends first or takes more than half a minute (a start on a busy machine).
inline bool holdsLock(pid_t pid, const QString &hostPath)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
        QFile lock(hostPath);
        if (lock.open(QIODevice::ReadOnly) && lock.readLine().trimmed() == QByteArray::number(pid))
            return true;
        if (::kill(pid, 0) != 0)
            return false;
        QThread::msleep(20);
    }
    return false;
}

// Waits until the process holds drive C.
inline bool holdsDriveC(pid_t pid) { return holdsLock(pid, DriveC::toHost(StartupShutdown::LockPath)); }

// Waits until the process holds the pool at hostPool: its number is in the lock file beside it.
inline bool holdsPool(pid_t pid, const QString &hostPool)
{
    const QFileInfo pool(hostPool);
    return holdsLock(pid, pool.absolutePath() + u'/' + TextFile::lockFileName(pool.fileName()));
}
