#pragma once

#include "base/FileLock.h"
#include "pools/CourseSheet.h"
#include "pools/TimetableList.h"
#include "pools/DegreeList.h"
#include "settings/SettingsList.h"
#include "settings/SystemList.h"

#include <QString>
#include <QStringList>

#include <memory>

// What the windows share for the whole run: the course sheet, the settings, system and
// timetable lists, and the pool in use. The program creates one and hands it to every
// window.
//
// The state alone reads and writes the program's files: the lists' own readers and writers
// are private to it, so a command that tries to write a list past it does not compile. It
// keeps one rule for every file: a file that is there but could not be read (no read
// permission, far too large, or a damaged system file that could not be put aside) is
// never written over in that run, because what the program holds in its place is not its
// content. Its writers refuse such a file until a read of it through the state succeeds.
struct ProgramState
{
    CourseSheet sheet;
    SettingsList settings;
    SystemList system;
    TimetableList timetable;
    DegreeList degree; // the degree window's record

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
    // The timetable file into the timetable list (exactly its lines).
    void readTimetable();
    // An earlier year's pool file, for reading only: the sheet in use does not change.
    // Throws as readPool; whole, when given, tells whether all of the file could be read
    // (CourseSheet::read).
    CourseSheet readEarlierPool(const QString &path, bool *whole = nullptr) const;
    // The degree window's file into its list and its settings; the default settings when
    // there is no file. A file whose lines hold no settings (ListIndexError,
    // ConversionError) counts as one that could not be read and throws.
    DegreeSettings readDegree();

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
    void writeTimetable() const;
    // The settings as the degree window's file, whole; FileNotReadError for a file that
    // could not be read.
    void writeDegree(const DegreeSettings &settings);

    // True while the file at path is there and is one that could not be read.
    bool couldNotRead(const QString &path) const;

private:
    // Runs a read of the file at path and notes how it went: a failure of a file that is
    // there marks it, a success lifts the mark.
    template <typename Read>
    void guardRead(const QString &path, Read &&read);
    void noteRead(const QString &path, bool read);

    QStringList m_unread; // host paths of the files that could not be read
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
