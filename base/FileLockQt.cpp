#include "base/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QString key(const QString &hostPath) { return QFileInfo(hostPath).absoluteFilePath(); }

} // namespace

// Where there is no flock: Qt's lock file. Held for the whole run, however long: only a copy
// that no longer runs gives it up. Qt removes the file when the lock is given up, whatever
// OnRelease says (a disk without room for a new file is not a case on the disks Windows
// runs on).
//
// Whether a lock file that is there is held is not read from what it names: Qt takes one
// naming another computer or another Windows installation (a pool on a USB stick or in a
// synced folder, a killed copy of another Wine prefix) for a live lock for ever, and one
// naming a process number that has come back (Windows reuses numbers soon, Wine starts
// again from the same few) for a live lock of that process. The holder keeps the file open
// without leave to delete it, this process's own locks included, so a file that can be
// removed is held by no running copy: it is removed and the lock taken.
FileLock::FileLock(const QString &hostPath, OnRelease onRelease)
    : m_onRelease(onRelease), m_lock(std::make_unique<QLockFile>(hostPath)), m_path(key(hostPath))
{
    m_lock->setStaleLockTime(0);
    bool locked = m_lock->tryLock(0);
    if (!locked && m_lock->error() == QLockFile::LockFailedError && QFile::remove(hostPath))
        locked = m_lock->tryLock(0);
    if (locked) {
        m_state = State::Held;
#ifdef Q_OS_WIN
        // A pool's lock file lies beside the pool, in the student's folder: out of sight there.
        SetFileAttributesW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(m_path).utf16()),
                           FILE_ATTRIBUTE_HIDDEN);
#endif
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
}
