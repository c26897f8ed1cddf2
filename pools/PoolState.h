#pragma once

#include "base/FileLock.h"
#include "base/ReadGuard.h"
#include "pools/CourseSheet.h"
#include "settings/SettingsList.h"
#include "settings/SystemList.h"

#include <QString>
#include <QStringList>

#include <memory>

// The part of the program state the pools and the settings commands work on: the course
// sheet, the settings and system lists, and the pool in use (ProgramState holds it with the
// degree's and the timetable's parts).
//
// The state alone reads and writes these files: the lists' own readers and writers are
// private to it, so a command that tries to write a list past it does not compile. Its
// writers refuse a file that is there but could not be read (ReadGuard) until a read of it
// through the state succeeds.
struct PoolState : virtual ReadGuard
{
    CourseSheet sheet;
    SettingsList settings;
    SystemList system;

    // The pool the rows belong to and the working folder the settings named when it was
    // chosen. A new pool is pending while the pool in use differs from the settings' pool.
    QString currentPoolPath;
    QString workingFolderMirror;

    // The pool in use is locked while it is in use (a hidden lock file beside the pool,
    // TextFile::lockFileName, one for the file whatever path reaches it), so that two copies
    // of the program on two drive Cs whose settings name the same pool cannot write over
    // each other's saves. usePool makes path the pool in use and takes its lock, giving up
    // the one held before; when another copy holds that lock it returns false and changes
    // nothing. Where the lock cannot be made (a read-only or full folder), the pool is shown
    // all the same, and every write of it is refused with the reason (PoolNotLockedError).
    bool usePool(const QString &path);
    // True when another copy holds the lock of the pool at path.
    bool poolHeldElsewhere(const QString &path) const { return !poolLock(path); }

    // Throws ListIndexError when the settings have no pool line.
    bool newPoolPending() const { return currentPoolPath != settings.poolPath(); }

    // The readers throw as the lists' own do (FileOpenError, FileTooLargeError, and
    // FileCreateError for default settings that cannot be written).
    // The pool file into the sheet, which changes only when the file could be opened. A
    // pool read only in part (CourseSheet::read) leaves what was read in the sheet and
    // counts as not read: writePool refuses it. So does, with PoolInUseError, a pool read
    // while another copy held it, until it is read again once that copy let it go.
    void readPool(const QString &path);
    // The settings file into the settings list, or the default settings written when there
    // is none (SettingsList::ReadSettings).
    void readSettings();
    // The system file into the system list (SystemList::ReadSystem). A file the list
    // refuses as damaged counts as one that could not be read.
    SystemList::ReadResult readSystem();
    // An earlier year's pool file, for reading only: the sheet in use does not change.
    // Throws as readPool; whole, when given, tells whether all of the file could be read
    // (CourseSheet::read).
    CourseSheet readEarlierPool(const QString &path, bool *whole = nullptr) const;

    // The pool's lines as the pool file at path; throws PoolNotReadError for a pool that
    // could not be read, PoolInUseError for one whose lock another copy holds,
    // PoolNotLockedError for one whose lock cannot be taken (a pool that is not in use is
    // locked for the write only; the pool in use keeps the lock taken),
    // else as CourseSheet::write. A successful
    // write also clears the folder's stale temporary files of killed saves.
    void writePool(const CourseSheet &pool, const QString &path) const;
    // Throw FileNotReadError for a file that could not be read, else as the lists' writers.
    void writeSettings() const;
    void writeSystem();

private:
    // The lock of the pool in use and its lock file. Mutable: a write of the pool in use
    // takes its lock when another copy let it go since, and keeps it.
    mutable std::shared_ptr<FileLock> m_poolLock;
    mutable QString m_lockedPool;
    // Host paths of the pools last read while another copy held them: what was read may be
    // older than what that copy saved since, so they are not written until read again.
    QStringList m_readWhileHeld;
    // The lock of the pool at path: the one held, or a new one; null when another copy
    // holds it.
    std::shared_ptr<FileLock> poolLock(const QString &path) const;
};
