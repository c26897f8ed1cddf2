#include "base/FileSave.h"

#include "base/Errors.h"
#include "base/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the written bytes of the file on the disk before the rename makes them the file.
bool syncFile(int handle)
{
    int result;
    do {
#ifdef Q_OS_LINUX
        result = ::fdatasync(handle);
#else
        result = ::fsync(handle);
#endif
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Puts the folder's entry for the renamed file on the disk, so that a power cut cannot
// bring back the old name. It runs after the rename, when the new file is already in
// place: a folder that cannot be opened (write but no read permission) leaves nothing to
// be done, and a file system that cannot sync folders says EINVAL. A sync that fails is
// reported.
bool syncFolder(const QString &folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return true;
    int result;
    do {
        result = ::fsync(handle);
    } while (result != 0 && errno == EINTR);
    const bool synced = result == 0 || errno == EINVAL;
    ::close(handle);
    return synced;
}

QByteArray temporaryName(const QString &folder, const QString &fileName)
{
    return QFile::encodeName(TextFile::temporaryPath(folder, fileName));
}

bool writeAll(int handle, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(handle, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The new file keeps the old one's permissions where the file system keeps permissions at
// all: FAT, exFAT and some network shares refuse the copy (EPERM, ENOSYS, EOPNOTSUPP) and
// give every file the same ones, which is no reason to refuse the save.
bool copyPermissions(int handle, const struct stat *old)
{
    if (!old || ::fchmod(handle, old->st_mode & 07777) == 0)
        return true;
    return errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP;
}

// The new file, written and on the disk under a temporary name beside the old one, still
// open; or nothing at all when a step failed.
struct NewFile
{
    int handle = -1;
    QByteArray name;
};

enum class Outcome { Written, Failed, Unsupported };

// The bytes go into a file without a name first, which gets its temporary name only once
// they are on the disk: a save killed before that leaves nothing behind. Unsupported when
// the file system has no such files, or when they cannot be named because /proc, through
// which they are named, is missing (some containers and sandboxes).
Outcome writeUnnamed(const QString &folder, const QString &fileName, const QByteArray &bytes,
                     const struct stat *old, NewFile &file)
{
#ifdef O_TMPFILE
    const int handle = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (handle < 0)
        return Outcome::Unsupported;
    if (!copyPermissions(handle, old) || !writeAll(handle, bytes) || !syncFile(handle)) {
        const int error = errno;
        ::close(handle);
        errno = error;
        return Outcome::Failed;
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryName(folder, fileName);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            file = {handle, name};
            return Outcome::Written;
        }
        if (errno != EEXIST)
            break;
    }
    ::close(handle);
    return Outcome::Unsupported;
#else
    Q_UNUSED(folder); Q_UNUSED(fileName); Q_UNUSED(bytes); Q_UNUSED(old); Q_UNUSED(file);
    return Outcome::Unsupported;
#endif
}

// The bytes into an ordinary hidden file under the temporary name.
Outcome writeNamed(const QString &folder, const QString &fileName, const QByteArray &bytes,
                   const struct stat *old, NewFile &file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = temporaryName(folder, fileName);
        const int handle = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (handle < 0 && errno == EEXIST)
            continue;
        if (handle < 0)
            return Outcome::Failed;
        if (!copyPermissions(handle, old) || !writeAll(handle, bytes) || !syncFile(handle)) {
            const int error = errno;
            ::close(handle);
            ::unlink(name.constData());
            errno = error;
            return Outcome::Failed;
        }
        file = {handle, name};
        return Outcome::Written;
    }
    return Outcome::Failed;
}

enum class Replacement { Done, Failed, FolderNotSynced };

// Every step of a save whose failure must leave the old file, in order: the new bytes
// into a new file beside the old one, on the disk, under the temporary name, closed,
// renamed over the old file; then the folder synced. Each step is checked, close()
// included: an error it reports means the bytes may not be what was written. A folder
// sync that fails comes after the rename, when the new file is already in place. A step
// that fails says why in fault.
Replacement replaceFile(const QString &target, const QByteArray &bytes, FileFault &fault)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    struct stat old {};
    const bool hadOld = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    // A file its owner made read-only is not replaced behind the owner's back.
    if (hadOld && S_ISREG(old.st_mode) && !(old.st_mode & S_IWUSR)) {
        fault = FileFault::ReadOnly;
        return Replacement::Failed;
    }

    NewFile file;
    Outcome outcome = writeUnnamed(folder, info.fileName(), bytes, hadOld ? &old : nullptr, file);
    if (outcome == Outcome::Unsupported)
        outcome = writeNamed(folder, info.fileName(), bytes, hadOld ? &old : nullptr, file);
    if (outcome != Outcome::Written) {
        fault = faultOfErrno(errno);
        return Replacement::Failed;
    }
    const int closed = ::close(file.handle);
    if (closed != 0 || ::rename(file.name.constData(), QFile::encodeName(target).constData()) != 0) {
        fault = faultOfErrno(errno);
        ::unlink(file.name.constData());
        return Replacement::Failed;
    }
    return syncFolder(folder) ? Replacement::Done : Replacement::FolderNotSynced;
}

// The file a save of the host path replaces: the path itself when a file or nothing stands
// there, the target of a symbolic link to a file (a student may keep the file elsewhere and
// link it here: the target is replaced and the link stays). Nothing else is ever replaced:
// a device, a pipe, a socket or a folder, itself or as the target of a link, or a link
// whose target is missing, would otherwise turn into a file, and run as root a link to a
// device under /dev would replace the device.
QString fileToReplace(const QString &path, const QString &host)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(host).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return host; // a file, nothing yet, or a folder that cannot be looked into (the save says so)
    if (S_ISLNK(info.st_mode)) {
        const QString target = QFileInfo(host).canonicalFilePath();
        if (!target.isEmpty() && ::stat(QFile::encodeName(target).constData(), &info) == 0 && S_ISREG(info.st_mode))
            return target;
    }
    throw SpecialFileCreateError(path);
}

} // namespace

namespace FileSave {

void failWritesPastTheSizeLimit()
{
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    Q_UNUSED(ignored);
}

void openForReading(QFile &file, const QString &path)
{
    // Only a file is read. A pipe would keep the open waiting for a writer for good, so it
    // is opened without waiting; it, a device, a socket or a folder is then refused.
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        throw FileOpenError(path);
    struct stat info {};
    const bool known = ::fstat(handle, &info) == 0;
    if (!known || !S_ISREG(info.st_mode) || !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        if (known && !S_ISREG(info.st_mode))
            throw SpecialFileOpenError(path);
        throw FileOpenError(path);
    }
}

void replace(const QString &path, const QString &host, const QByteArray &bytes)
{
    failWritesPastTheSizeLimit();
    FileFault fault = FileFault::Unknown;
    switch (replaceFile(fileToReplace(path, host), bytes, fault)) {
    case Replacement::Done:
        return;
    case Replacement::Failed:
        throw FileCreateError(path, fault);
    case Replacement::FolderNotSynced:
        throw FolderNotSyncedError(path);
    }
}

} // namespace FileSave
