#include "base/TextFile.h"

#include "base/Errors.h"
#include "base/DriveC.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace Cp1254 {

namespace {

const char *const codecName = "windows-1254";

// The byte of every character the code page holds, taken from the codec itself.
const QHash<char16_t, char> &byteOfCharacter()
{
    static const QHash<char16_t, char> table = [] {
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all.append(char(byte));
        const QString decoded = decode(all);
        QHash<char16_t, char> result;
        for (int byte = 0; byte < decoded.size() && byte < 256; ++byte) {
            const char16_t ch = decoded.at(byte).unicode();
            if (ch != QChar::ReplacementCharacter && !result.contains(ch))
                result.insert(ch, char(byte));
        }
        return result;
    }();
    return table;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder(codecName);
    Q_ASSERT(decoder.isValid());
    return decoder.decode(bytes);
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
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(path);
    // The size is checked before reading, and the read stops one byte past the limit, so a
    // file that grows meanwhile or a device without a size is refused as well.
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

#ifdef Q_OS_UNIX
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
// bring back the old name. A file system that cannot sync folders says EINVAL; nothing
// more can be done there.
bool syncFolder(const QString &folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    int result;
    do {
        result = ::fsync(handle);
    } while (result != 0 && errno == EINTR);
    const bool synced = result == 0 || errno == EINVAL;
    ::close(handle);
    return synced;
}
#endif

} // namespace

#ifdef Q_OS_UNIX
namespace {

// A name for the new file beside the old one until it takes the old one's place: hidden,
// and marked as the program's own so that one left by a killed save can be told apart
// and removed at the next start (see removeStaleTemporaryFiles).
QString temporaryName(const QString &folder, const QString &fileName)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    return folder + u"/."_s + fileName + u".notakar-"_s + suffix;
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

// Every step of a save whose failure must leave the old file, in order: the new bytes
// into a file without a name (or, where the file system has no such files, under the
// temporary name), on the disk, under the temporary name, closed, renamed over the old
// file; then the folder synced. Each step is checked, close() included: an error it
// reports means the bytes may not be what was written.
bool replaceFile(const QString &target, const QByteArray &bytes)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    const QByteArray folderName = QFile::encodeName(folder);
    // The new file keeps the old one's permissions.
    struct stat old {};
    const bool hadOld = ::stat(QFile::encodeName(target).constData(), &old) == 0;

    QByteArray tempName;
    bool named = false;
    int handle = -1;
#ifdef O_TMPFILE
    handle = ::open(folderName.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    if (handle < 0) {
        for (int attempt = 0; attempt < 100 && handle < 0; ++attempt) {
            tempName = QFile::encodeName(temporaryName(folder, info.fileName()));
            handle = ::open(tempName.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (handle < 0 && errno != EEXIST)
                return false;
        }
        if (handle < 0)
            return false;
        named = true;
    }
    const auto fail = [&] {
        if (handle >= 0)
            ::close(handle);
        if (named)
            ::unlink(tempName.constData());
        return false;
    };
    if (hadOld && ::fchmod(handle, old.st_mode & 07777) != 0)
        return fail();
    if (!writeAll(handle, bytes) || !syncFile(handle))
        return fail();
    if (!named) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
        for (int attempt = 0; attempt < 100 && !named; ++attempt) {
            tempName = QFile::encodeName(temporaryName(folder, info.fileName()));
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, tempName.constData(), AT_SYMLINK_FOLLOW) == 0)
                named = true;
            else if (errno != EEXIST)
                return fail();
        }
        if (!named)
            return fail();
    }
    const int closed = ::close(handle);
    handle = -1;
    if (closed != 0)
        return fail();
    if (::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0)
        return fail();
    return syncFolder(folder);
}

} // namespace
#endif

void writeBytes(const QString &path, const QByteArray &bytes)
{
    const QString host = DriveC::toHost(path);
#ifdef Q_OS_UNIX
    // A symbolic link is written through: its target is replaced, the link stays.
    const QString target = QFileInfo(host).canonicalFilePath();
    if (!replaceFile(target.isEmpty() ? host : target, bytes))
        throw FileCreateError(path);
#else
    // The bytes go to a temporary file beside the old one, which replaces it only when every
    // step worked. The file is unbuffered so that a failing write shows at once.
    QSaveFile file(host);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileCreateError(path);
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        throw FileCreateError(path);
    }
    if (!file.commit())
        throw FileCreateError(path);
#endif
}

int removeStaleTemporaryFiles(const QString &path)
{
    // Only the names a save of this file makes: "." + its name + ".notakar-" + six letters
    // or digits.
    const QFileInfo file(DriveC::toHost(path));
    const QRegularExpression ours(u"^\\."_s + QRegularExpression::escape(file.fileName())
                                  + u"\\.notakar-[A-Za-z0-9]{6}$"_s);
    const QDir dir = file.absoluteDir();
    int removed = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (ours.match(name).hasMatch() && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

void write(const QString &path, const QStringList &lines)
{
    writeBytes(path, joinLines(lines));
}

} // namespace TextFile
