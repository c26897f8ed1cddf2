#include "base/TextFile.h"

#include "base/Errors.h"
#include "base/DriveC.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>

#ifdef Q_OS_WIN
#include "base/WindowsSave.h"
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace Cp1254 {

namespace {

// The bytes the code page leaves undefined (81, 8D, 8E, 8F, 90, 9D, 9E) have no letter.
// Each is read as a private-use character of its own, U+EF00 plus the byte (the U+EF80 to
// U+EFFF range some editors keep such bytes in), which a field keeps like a letter and the
// save writes back as the same byte: a line read and written keeps every byte.
constexpr char16_t UndefinedByteBase = 0xEF00;
constexpr char16_t U(int byte) { return char16_t(UndefinedByteBase + byte); }

// Code page 1254 is Latin-1 but for the 32 bytes from 0x80 to 0x9F and six Turkish letters.
// The table is the program's own so that every build reads and writes the same bytes,
// whether or not its Qt carries a codec for the code page (a Windows Qt without ICU has none).
constexpr char16_t HighRow[32] = {
    0x20AC, U(0x81), 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, U(0x8D), U(0x8E), U(0x8F),
    U(0x90), 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, U(0x9D), U(0x9E), 0x0178,
};

// The character of every byte.
const std::array<char16_t, 256> &characterOfByte()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> result{};
        for (int byte = 0; byte < 256; ++byte)
            result[size_t(byte)] = char16_t(byte);
        for (int byte = 0x80; byte <= 0x9F; ++byte)
            result[size_t(byte)] = HighRow[byte - 0x80];
        const struct { int byte; char16_t letter; } turkish[] = {
            {0xD0, u'Ğ'}, {0xDD, u'İ'}, {0xDE, u'Ş'}, {0xF0, u'ğ'}, {0xFD, u'ı'}, {0xFE, u'ş'},
        };
        for (const auto &entry : turkish)
            result[size_t(entry.byte)] = entry.letter;
        return result;
    }();
    return table;
}

// The byte of every character the code page holds.
const QHash<char16_t, char> &byteOfCharacter()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> result;
        for (int byte = 0; byte < 256; ++byte)
            result.insert(characterOfByte()[size_t(byte)], char(byte));
        return result;
    }();
    return table;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    const auto &table = characterOfByte();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[uchar(byte)]);
    return text;
}

QByteArray encode(const QString &text)
{
    const auto &table = byteOfCharacter();
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A pair of surrogates is one character the code page cannot hold: one "?".
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const auto found = table.constFind(ch.unicode());
        result.append(found == table.constEnd() ? '?' : *found);
    }
    return result;
}

bool canHold(const QString &text)
{
    const auto &table = byteOfCharacter();
    for (const QChar ch : text) {
        if (!table.contains(ch.unicode()))
            return false;
    }
    return true;
}

} // namespace Cp1254

namespace TextFile {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const qsizetype end = text.indexOf(QChar(u'\0')) >= 0 ? text.indexOf(QChar(u'\0')) : text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const QChar ch = text.at(i);
        if (ch == u'\r' || ch == u'\n') {
            lines.append(text.mid(start, i - start));
            if (ch == u'\r' && i + 1 < end && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < end)
        lines.append(text.mid(start, end - start));
    return lines;
}

QByteArray joinLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        // A break inside a line would shift every later line of the file: it is written as
        // a blank, so the line stays one line.
        QString oneLine = line;
        oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
        bytes += Cp1254::encode(oneLine);
        bytes += "\r\n";
    }
    return bytes;
}

bool isSingleLine(const QString &text)
{
    for (const QChar ch : text) {
        const auto category = ch.category();
        if (ch.unicode() < 0x20 || category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

bool exists(const QString &path)
{
    return QFileInfo(DriveC::toHost(path)).isFile();
}

QByteArray readBytes(const QString &path)
{
    QFile file(DriveC::toHost(path));
#ifdef Q_OS_UNIX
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
#else
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(path);
#endif
    // The size is checked before reading, and the read stops one byte past the limit, so a
    // file that grows meanwhile is refused as well.
    if (file.size() > MaxFileBytes)
        throw FileTooLargeError(path);
    QByteArray bytes = file.read(MaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw FileOpenError(path);
    if (bytes.size() > MaxFileBytes)
        throw FileTooLargeError(path);
    return bytes;
}

QStringList read(const QString &path)
{
    QByteArray bytes = readBytes(path);
    // A NUL ends the text; cut there before decoding.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return splitLines(Cp1254::decode(bytes));
}

namespace {

// The longest file name the file systems take, in bytes.
constexpr qsizetype MaxNameBytes = 255;
// What the program's own names beside a file add to the stem: "." before it, and after it
// ".notakar-gecici-" and twelve letters (a temporary file) or ".notakar-kilit" (a lock).
constexpr qsizetype OwnNameBytes = 1 + 16 + 12;
const QString TemporaryMark = u".notakar-gecici-"_s;
const QString LockMark = u".notakar-kilit"_s;

// The part of the file's name that the program's own names beside it carry: the whole
// name, or for a long name its beginning, a hash of the whole name and its extension, so
// that two long names with one beginning keep names of their own and a pool's temporary
// files still end in ".ntk".
QString ownStem(const QString &fileName)
{
    if (QFile::encodeName(fileName).size() <= MaxNameBytes - OwnNameBytes)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot > 0 && fileName.size() - dot <= 5 ? fileName.mid(dot) : QString();
    const QString tail = u'~'
                         + QString::fromLatin1(
                             QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha256).toHex().left(8))
                         + extension;
    QString stem = fileName.left(fileName.size() - extension.size());
    while (!stem.isEmpty() && QFile::encodeName(stem + tail).size() > MaxNameBytes - OwnNameBytes) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem + tail;
}

// A name for the new file beside the old one until it takes the old one's place: hidden,
// and marked as the program's own so that one left by a killed save can be told apart
// from any file of the student's and removed at the next start (see
// removeStaleTemporaryFiles).
QString temporaryPath(const QString &folder, const QString &fileName)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 12; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return folder + u"/."_s + ownStem(fileName) + TemporaryMark + suffix;
}

} // namespace

#ifdef Q_OS_UNIX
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
    return QFile::encodeName(temporaryPath(folder, fileName));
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
#endif

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // What is written must be what the program can read back: a file the reader would refuse
    // is not written, whatever list it holds, and the old one stays.
    if (bytes.size() > MaxFileBytes)
        throw FileTooLargeToSaveError(path);
    const QString host = DriveC::toHost(path);
    FileFault fault = FileFault::Unknown;
#ifdef Q_OS_UNIX
    switch (replaceFile(fileToReplace(path, host), bytes, fault)) {
    case Replacement::Done:
        return;
    case Replacement::Failed:
        throw FileCreateError(path, fault);
    case Replacement::FolderNotSynced:
        throw FolderNotSyncedError(path);
    }
#else
    const QFileInfo info(host);
    if (!WindowsSave::replaceFile(host, temporaryPath(info.absolutePath(), info.fileName()), bytes, fault))
        throw FileCreateError(path, fault);
#endif
}

QString lockFileName(const QString &fileName)
{
    return u'.' + ownStem(fileName) + LockMark;
}

int removeStaleTemporaryFiles(const QString &path)
{
    // Only the names a save of this file makes: "." + its name (for a long one, its
    // beginning and the hash of the whole) + ".notakar-gecici-" + twelve letters or digits.
    const QFileInfo file(DriveC::toHost(path));
    const QRegularExpression ours(u"^\\."_s + QRegularExpression::escape(ownStem(file.fileName()))
                                  + u"\\.notakar-gecici-[A-Za-z0-9]{12}$"_s);
    const QDir dir = file.absoluteDir();
    int removed = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (ours.match(name).hasMatch() && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

int removeOldTemporaryFilesOfPools(const QString &folder)
{
    static const QRegularExpression ours(u"^\\..+\\.(ntk|klm)\\.notakar-gecici-[A-Za-z0-9]{12}$"_s);
    // A save writes its temporary file and renames it within moments; ten minutes leave room
    // for the slowest disk.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-600);
    const QDir dir(DriveC::toHost(folder));
    int removed = 0;
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (ours.match(file.fileName()).hasMatch() && file.lastModified().toUTC() < old
            && QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}

void write(const QString &path, const QStringList &lines)
{
    writeBytes(path, joinLines(lines));
}

} // namespace TextFile
