#include "base/FileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QSet>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The lock files this process holds, so that a lock file naming this process's number is
// told apart from one left by an earlier process that had the same number.
QMutex heldMutex;
QSet<QString> heldHere;

QString key(const QString &hostPath) { return QFileInfo(hostPath).absoluteFilePath(); }

// Qt takes a lock file whose process number is running a program of the same name for a
// live lock. A killed copy's number comes back soon, on Windows and the more so under Wine,
// whose numbers start again from the same few after a restart: the next copy would find
// its own number in the file and be shut out for good. A file naming this process that
// this process does not hold is such a leftover.
bool leftByAnEarlierNumberOfOurs(QLockFile &lock, const QString &hostPath)
{
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application) || pid != QCoreApplication::applicationPid())
        return false;
    QMutexLocker locker(&heldMutex);
    return !heldHere.contains(key(hostPath));
}

} // namespace

// Where there is no flock: Qt's lock file, which holds the owner's process number. Held for
// the whole run, however long: only a copy that no longer runs gives it up. Qt removes the
// file when the lock is given up, whatever OnRelease says (a disk without room for a new
// file is not a case on the disks Windows runs on).
FileLock::FileLock(const QString &hostPath, OnRelease onRelease)
    : m_onRelease(onRelease), m_lock(std::make_unique<QLockFile>(hostPath)), m_path(key(hostPath))
{
    m_lock->setStaleLockTime(0);
    bool locked = m_lock->tryLock(0);
    if (!locked && m_lock->error() == QLockFile::LockFailedError
        && leftByAnEarlierNumberOfOurs(*m_lock, hostPath)) {
        m_lock->removeStaleLockFile();
        locked = m_lock->tryLock(0);
    }
    if (locked) {
        m_state = State::Held;
#ifdef Q_OS_WIN
        // A pool's lock file lies beside the pool, in the student's folder: out of sight there.
        SetFileAttributesW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(m_path).utf16()),
                           FILE_ATTRIBUTE_HIDDEN);
#endif
        QMutexLocker locker(&heldMutex);
        heldHere.insert(m_path);
    } else if (m_lock->error() == QLockFile::LockFailedError) {
        m_state = State::HeldElsewhere;
    } else if (m_lock->error() == QLockFile::PermissionError) {
        m_fault = FileFault::AccessDenied;
    }
}

FileLock::~FileLock()
{
    if (m_state != State::Held)
        return;
    m_lock->unlock();
    QMutexLocker locker(&heldMutex);
    heldHere.remove(m_path);
}
