#include "base/TextFile.h"

#include "base/Errors.h"
#include "base/DriveC.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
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
    return file.readAll();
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

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The bytes go to a temporary file beside the old one, which replaces it only when every
    // step worked. The file is unbuffered so that a failing write shows at once: with
    // QSaveFile's buffer a small file is written only at commit(), whose flush failure
    // would go unseen and put an empty or cut file in place of the old one.
    const QString host = DriveC::toHost(path);
    QSaveFile file(host);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileCreateError(path);
    bool written = file.write(bytes) == bytes.size() && file.flush()
                   && file.error() == QFileDevice::NoError;
#ifdef Q_OS_UNIX
    written = written && syncFile(file.handle());
#endif
    if (!written) {
        file.cancelWriting(); // the temporary file goes with the object
        throw FileCreateError(path);
    }
    if (!file.commit())
        throw FileCreateError(path);
#ifdef Q_OS_UNIX
    // QSaveFile writes through a symbolic link to its target; the target's folder holds
    // the new name.
    const QString target = QFileInfo(host).canonicalFilePath();
    if (!syncFolder(target.isEmpty() ? QFileInfo(host).absolutePath() : QFileInfo(target).path()))
        throw FileCreateError(path);
#endif
}

void write(const QString &path, const QStringList &lines)
{
    writeBytes(path, joinLines(lines));
}

} // namespace TextFile
