#include "pools/PoolState.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/TextFile.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pool's lock file: beside the file itself, under a hidden name made from the pool's,
// so that every way to the pool leads to one lock: a symbolic link is followed to its
// target's folder, a bind mount or another spelling of the folder reaches the same folder,
// and on a disk that ignores letter case the lock's name matches as the pool's does. It
// needs no folder of its own, so no environment variable or other user can split or take
// it, and a pool that can be saved can take it (the save needs room for a new file too).
QString poolLockPath(const QString &path)
{
    QFileInfo pool(DriveC::toHost(path));
    // A link whose pool is not made yet leads to the place where it will be.
    for (int hop = 0; pool.isSymLink() && hop < 40; ++hop)
        pool = QFileInfo(pool.symLinkTarget());
    const QString folder = QFileInfo(pool.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? pool.absolutePath() : folder) + u'/' + TextFile::lockFileName(pool.fileName());
}

} // namespace

std::shared_ptr<FileLock> PoolState::poolLock(const QString &path) const
{
    const QString lockPath = poolLockPath(path);
    if (m_poolLock && DriveC::sameHostPath(lockPath, m_lockedPool))
        return m_poolLock;
    auto lock = std::make_shared<FileLock>(lockPath);
    if (lock->state() == FileLock::State::HeldElsewhere)
        return nullptr;
    return lock;
}

bool PoolState::usePool(const QString &path)
{
    const QString lockPath = poolLockPath(path);
    std::shared_ptr<FileLock> lock = poolLock(path);
    if (!lock)
        return false;
    currentPoolPath = path;
    m_poolLock = lock->held() ? lock : nullptr;
    m_lockedPool = lock->held() ? lockPath : QString();
    return true;
}

void PoolState::readPool(const QString &path)
{
    const bool heldElsewhere = poolHeldElsewhere(path);
    bool whole = true;
    guardRead(path, [&] { whole = sheet.read(path); });
    if (!whole)
        noteRead(path, false);
    m_readWhileHeld.removeAll(hostKey(path));
    if (heldElsewhere)
        m_readWhileHeld.append(hostKey(path));
}

void PoolState::readSettings()
{
    guardRead(SettingsList::FilePath, [&] { settings.ReadSettings(); });
}

SystemList::ReadResult PoolState::readSystem()
{
    SystemList::ReadResult result = SystemList::ReadResult::Missing;
    guardRead(SystemList::FilePath, [&] { result = system.ReadSystem(); });
    if (result == SystemList::ReadResult::Unreadable)
        noteRead(SystemList::FilePath, false);
    return result;
}

void PoolState::writePool(const CourseSheet &pool, const QString &path) const
{
    if (couldNotRead(path))
        throw PoolNotReadError(path);
    const std::shared_ptr<FileLock> lock = poolLock(path);
    if (!lock || (!m_readWhileHeld.isEmpty() && m_readWhileHeld.contains(hostKey(path))))
        throw PoolInUseError(path);
    // A pool that cannot be locked is not written: another copy could not be kept out. Where
    // the folder itself cannot take a file (missing, read-only, full), that is what is said:
    // the save could not be made either.
    if (!lock->held()) {
        const QFileInfo folder(QFileInfo(poolLockPath(path)).absolutePath());
        if (lock->fault() == FileFault::DiskFull || !folder.isDir() || !folder.isWritable())
            throw FileCreateError(path, lock->fault());
        throw PoolNotLockedError(path, lock->fault());
    }
    if (lock != m_poolLock && DriveC::sameHostPath(poolLockPath(path), poolLockPath(currentPoolPath))) {
        m_poolLock = lock;
        m_lockedPool = poolLockPath(path);
    }
    pool.write(path);
    // Killed saves of the folder's other pools and setup files leave hidden copies behind.
    TextFile::removeOldTemporaryFilesOfPools(QFileInfo(DriveC::toHost(path)).absolutePath());
}

void PoolState::writeSettings() const
{
    refuseUnread(SettingsList::FilePath);
    settings.WriteSettings();
}

void PoolState::writeSystem()
{
    refuseUnread(SystemList::FilePath);
    system.WriteSystem();
}

CourseSheet PoolState::readEarlierPool(const QString &path, bool *whole) const
{
    CourseSheet pool;
    const bool all = pool.read(path);
    if (whole)
        *whole = all;
    return pool;
}
