#pragma once

#include "base/CodePage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's text files: lines in code page 1254, CR LF after every line, read whole
// and written whole. Paths are given as the program knows them (the drive-C form used in
// messages) and mapped to the host by DriveC.
namespace TextFile {

// Splits text into lines: a line ends at CR, LF or CR LF; a NUL ends the text; a last line
// without a break is still a line; a break at the very end adds no empty line.
QStringList splitLines(const QString &text);

// Every line followed by CR LF, in code page 1254.
QByteArray joinLines(const QStringList &lines);

// True when the text holds no line break or other control character, so that it stays one
// line of a file.
bool isSingleLine(const QString &text);

bool exists(const QString &path);

// The largest file the program reads. Its own files are a few kilobytes at most (a pool is
// about a hundred short lines); anything larger is not one of them.
inline constexpr qsizetype MaxFileBytes = 1024 * 1024;

// The whole file; throws FileOpenError with the path, FileTooLargeError for a file of
// more than MaxFileBytes, which is never read into memory, SpecialFileOpenError for a
// device, a pipe (without waiting for a writer), a socket or a folder.
QByteArray readBytes(const QString &path);
QStringList read(const QString &path);

// Replaces the file atomically: a write, disk sync, close or rename that fails leaves the
// previous file whole; on success the new bytes and the file's name are on the disk (the
// folder is synced after the rename). A save killed midway leaves at most a hidden
// temporary file of its own, which removeStaleTemporaryFiles clears. A file without write
// permission for its owner (made read-only) is not replaced. File systems that keep no
// permissions (FAT, exFAT) and systems without /proc save all the same. A symbolic link to
// a file is written through (its target is replaced, the link stays); anything else than
// a file, itself or as a link's target, is never replaced.
// Bytes of more than MaxFileBytes, which the reader would refuse, are not written at all
// (FileTooLargeToSaveError): what a save writes can always be read back.
// Throws FileCreateError with the path and the cause the system gave: SpecialFileCreateError
// for what is not a file, and FolderNotSyncedError when only the folder sync after the
// rename failed (the new file is in place, but a power cut may bring the old one back).
void writeBytes(const QString &path, const QByteArray &bytes);
void write(const QString &path, const QStringList &lines);

// A fresh name for a save's temporary file beside the file: hidden, and marked as the
// program's own (".Özel.ntk.notakar-gecici-" and twelve letters or digits) so that one left
// by a killed save can be told apart from any file of the student's and removed at the
// next start (removeStaleTemporaryFiles).
QString temporaryPath(const QString &folder, const QString &fileName);

// The hidden name of the lock file beside a file (PoolState locks a pool there):
// ".Özel.ntk.notakar-kilit".
QString lockFileName(const QString &fileName);

// Removes the temporary files that saves of the file killed midway (a power cut, a killed
// program) left beside it; only names the program itself makes are touched
// (".Özel.ntk.notakar-gecici-" and twelve letters or digits), which no student's file
// carries. Returns how many.
int removeStaleTemporaryFiles(const QString &path);

// The same for every pool and setup file of a folder (the temporary files of ".ntk" and
// ".klm" files), which other copies of the program may be saving into as well: only those
// last written more than ten minutes ago go, which no save still running can own. Returns
// how many.
int removeOldTemporaryFilesOfPools(const QString &folder);

} // namespace TextFile
