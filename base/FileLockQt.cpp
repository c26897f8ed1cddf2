#include "base/FileLock.h"

#include <QDir>
#include <QLockFile>

// Where there is no flock: Qt's lock file, which holds the owner's process number. Held for
// the whole run, however long: only a copy that no longer runs gives it up.
FileLock::FileLock(const QString &hostPath) : m_lock(std::make_unique<QLockFile>(hostPath))
{
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        m_state = State::Held;
    else if (m_lock->error() == QLockFile::LockFailedError)
        m_state = State::HeldElsewhere;
}

FileLock::~FileLock() = default;

QString FileLock::sharedFolder()
{
    return QDir::tempPath();
}
