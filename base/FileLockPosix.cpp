#include "base/FileLock.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// True when the open file is still the one the name stands for: a holder that gave the
// lock up removed the file, and a lock on the removed file would exclude no one.
bool stillNamed(int handle, const QByteArray &name)
{
    struct stat held {}, named {};
    return ::fstat(handle, &held) == 0 && ::stat(name.constData(), &named) == 0
           && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

FileLock::FileLock(const QString &hostPath, OnRelease onRelease)
    : m_onRelease(onRelease), m_name(QFile::encodeName(hostPath))
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        bool writable = true;
        int handle = ::open(m_name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // A lock file on a drive that has since become read-only still takes the lock:
        // flock needs no write access.
        if (handle < 0 && (errno == EROFS || errno == EACCES)) {
            const int refused = errno;
            handle = ::open(m_name.constData(), O_RDONLY | O_CLOEXEC);
            writable = false;
            if (handle < 0 && errno == ENOENT)
                errno = refused; // no file to lock, and none can be made
        }
        if (handle < 0) {
            m_fault = faultOfErrno(errno);
            return;
        }
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            m_state = errno == EWOULDBLOCK ? State::HeldElsewhere : State::CannotLock;
            m_fault = faultOfErrno(errno);
            ::close(handle);
            return;
        }
        if (!stillNamed(handle, m_name)) {
            ::close(handle);
            continue;
        }
        m_handle = handle;
        m_state = State::Held;
        // The holder's process number on the first line, for whoever looks; the lock does
        // not depend on it, and a full disk that cannot take it changes nothing.
        if (writable && ::ftruncate(handle, 0) == 0) {
            const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n';
            const ssize_t written = ::pwrite(handle, holder.constData(), size_t(holder.size()), 0);
            Q_UNUSED(written);
        }
        return;
    }
}

FileLock::~FileLock()
{
    if (m_handle < 0)
        return;
    // Removed while still held, so that no one can take the lock on the file on its way out.
    if (m_onRelease == OnRelease::RemoveFile)
        ::unlink(m_name.constData());
    ::close(m_handle);
}
