#include "base/TextFile.h"

#include "base/CodePage.h"
#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/FileSave.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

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
    FileSave::openForReading(file, path);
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

} // namespace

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

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // What is written must be what the program can read back: a file the reader would refuse
    // is not written, whatever list it holds, and the old one stays.
    if (bytes.size() > MaxFileBytes)
        throw FileTooLargeToSaveError(path);
    FileSave::replace(path, DriveC::toHost(path), bytes);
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
