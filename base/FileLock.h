#pragma once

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
// within one process too. The file is made when it is missing and removed when the lock is
// given up (a killed copy leaves it, which does no harm); its first line names the
// holder's process number, for whoever looks.
class FileLock
{
public:
    enum class State {
        Held,          // this object holds the lock
        HeldElsewhere, // another copy (or another FileLock) holds it
        CannotLock     // the file cannot be made or opened, or the system refuses the lock
    };

    // Tries once, without waiting.
    explicit FileLock(const QString &hostPath);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }

    // A folder for the locks that copies of the program on different drive Cs share, private
    // to the user: $XDG_RUNTIME_DIR, else a folder of the user's own in the temporary folder
    // (made when missing; refused, as empty, when it is not a folder of the user's that no
    // one else may write).
    static QString sharedFolder();

private:
    State m_state = State::CannotLock;
#ifdef Q_OS_UNIX
    int m_handle = -1;
    QByteArray m_name;
#else
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
#endif
};
