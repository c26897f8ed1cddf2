#include "base/TextFile.h"

#include "base/Errors.h"
#include "base/DriveC.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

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
        bytes += Cp1254::encode(line);
        bytes += "\r\n";
    }
    return bytes;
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

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(DriveC::toHost(path));
    if (!file.open(QIODevice::WriteOnly))
        throw FileCreateError(path);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw FileCreateError(path);
    }
    if (!file.commit())
        throw FileCreateError(path);
}

void write(const QString &path, const QStringList &lines)
{
    writeBytes(path, joinLines(lines));
}

} // namespace TextFile
