#include "pools/ProgramState.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/TextFile.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// One name for a file however the program spells its path: forward or back slashes, or a
// link to it (a save writes through a link to its target).
QString hostKey(const QString &path)
{
    const QFileInfo file(DriveC::toHost(path));
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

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

bool sameLock(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace

std::shared_ptr<FileLock> ProgramState::poolLock(const QString &path) const
{
    const QString lockPath = poolLockPath(path);
    if (m_poolLock && sameLock(lockPath, m_lockedPool))
        return m_poolLock;
    auto lock = std::make_shared<FileLock>(lockPath);
    if (lock->state() == FileLock::State::HeldElsewhere)
        return nullptr;
    return lock;
}

bool ProgramState::usePool(const QString &path)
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

void ProgramState::noteRead(const QString &path, bool read)
{
    const QString key = hostKey(path);
    m_unread.removeAll(key);
    // A file that is not there holds nothing to lose; one that is there is kept.
    if (!read && TextFile::exists(path))
        m_unread.append(key);
}

template <typename Read>
void ProgramState::guardRead(const QString &path, Read &&read)
{
    try {
        read();
    } catch (const FileOpenError &) {
        noteRead(path, false);
        throw;
    }
    noteRead(path, true);
}

void ProgramState::readPool(const QString &path)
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

void ProgramState::readSettings()
{
    guardRead(SettingsList::FilePath, [&] { settings.ReadSettings(); });
}

SystemList::ReadResult ProgramState::readSystem()
{
    SystemList::ReadResult result = SystemList::ReadResult::Missing;
    guardRead(SystemList::FilePath, [&] { result = system.ReadSystem(); });
    if (result == SystemList::ReadResult::Unreadable)
        noteRead(SystemList::FilePath, false);
    return result;
}

void ProgramState::readTimetable()
{
    guardRead(TimetableList::FilePath, [&] { timetable.read(); });
}

bool ProgramState::couldNotRead(const QString &path) const
{
    return !m_unread.isEmpty() && TextFile::exists(path) && m_unread.contains(hostKey(path));
}

void ProgramState::writePool(const CourseSheet &pool, const QString &path) const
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
    if (lock != m_poolLock && sameLock(poolLockPath(path), poolLockPath(currentPoolPath))) {
        m_poolLock = lock;
        m_lockedPool = poolLockPath(path);
    }
    pool.write(path);
    // Killed saves of the folder's other pools and setup files leave hidden copies behind.
    TextFile::removeOldTemporaryFilesOfPools(QFileInfo(DriveC::toHost(path)).absolutePath());
}

void ProgramState::writeSettings() const
{
    if (couldNotRead(SettingsList::FilePath))
        throw FileNotReadError(SettingsList::FilePath);
    settings.WriteSettings();
}

void ProgramState::writeSystem()
{
    if (couldNotRead(SystemList::FilePath))
        throw FileNotReadError(SystemList::FilePath);
    system.WriteSystem();
}

void ProgramState::writeTimetable() const
{
    if (couldNotRead(TimetableList::FilePath))
        throw FileNotReadError(TimetableList::FilePath);
    timetable.write();
}

DegreeSettings ProgramState::readDegree()
{
    if (!DegreeList::fileExists()) {
        noteRead(DegreeList::FilePath, true);
        degree = DegreeList();
        return {};
    }
    guardRead(DegreeList::FilePath, [&] { degree.read(); });
    // A file of no bytes holds nothing to lose (a save cut off before its first byte, a
    // copy that failed): it is the empty record, and the first change writes it whole.
    if (degree.lines().count() == 0 && TextFile::readBytes(DegreeList::FilePath).isEmpty()) {
        degree = DegreeList();
        return {};
    }
    try {
        return degree.settings();
    } catch (const NotakarError &) {
        noteRead(DegreeList::FilePath, false);
        throw;
    }
}

void ProgramState::writeDegree(const DegreeSettings &settings)
{
    if (couldNotRead(DegreeList::FilePath))
        throw FileNotReadError(DegreeList::FilePath);
    DegreeList next = degree;
    next.setSettings(settings);
    next.write();
    degree = next;
}

CourseSheet ProgramState::readEarlierPool(const QString &path, bool *whole) const
{
    CourseSheet pool;
    const bool all = pool.read(path);
    if (whole)
        *whole = all;
    return pool;
}
