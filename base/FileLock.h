#pragma once

#include "base/Errors.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class QLockFile;

// A lock that one running copy of the program holds on a file for as long as the object
// lives. On Linux and other POSIX systems it is the kernel's lock on the open file (flock):
// the system gives it up when the process ends, however it ends, so a copy that was killed
// leaves no lock behind and no process number is ever guessed at, and the file's contents
// do not matter (a full disk cannot keep a lock). Two locks on one file exclude each other
// within one process too. The file is made when it is missing; its first line names the
// holder's process number, for whoever looks. A killed copy leaves the file, which does no
// harm.
class FileLock
{
public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another copy (or another FileLock) holds it
        CannotLock     // the file cannot be made or opened, or the system refuses the lock
    };
    // What becomes of the lock file when the lock is given up: removed, or kept for the next
    // copy, so that a disk that has no room for a new file (no free inodes) still takes it.
    enum class OnRelease { RemoveFile, KeepFile };

    // Tries once, without waiting.
    explicit FileLock(const QString &hostPath, OnRelease onRelease = OnRelease::RemoveFile);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    // Why the lock could not be taken (CannotLock), as the system said it.
    FileFault fault() const { return m_fault; }

private:
    State m_state = State::CannotLock;
    FileFault m_fault = FileFault::Unknown;
    OnRelease m_onRelease;
#ifdef Q_OS_UNIX
    int m_handle = -1;
    QByteArray m_name;
#else
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
#endif
};
