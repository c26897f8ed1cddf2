#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The system's part of reading and saving a file, one source for each system chosen by
// CMake (PosixSave.cpp, WindowsSave.cpp), with one promise: a save that fails leaves the
// old file whole, and one reported done is on the disk. TextFile is built on it; nothing
// else calls it. path is the file as the program knows it (for messages), host the file on
// the computer.
namespace FileSave {

// A file size limit (ulimit -f, prlimit, a quota) would end the program with SIGXFSZ in the
// middle of a write, without a word and with the grades typed lost. After this call a write
// past the limit fails (EFBIG) as on a full disk, and the save says so with the old file
// whole. The application calls it at start, for every file the program writes (a PDF too);
// replace calls it as well, for a program that saves without that start.
void failWritesPastTheSizeLimit();

// Opens the file at its host name for reading. Throws FileOpenError, or
// SpecialFileOpenError for a device, a pipe (without waiting for a writer), a socket or a
// folder.
void openForReading(QFile &file, const QString &path);

// Writes the bytes into a new hidden file beside the target (TextFile::temporaryPath), puts
// them on the disk, and moves it over the target; every step is checked, and a step that
// fails removes the new file and leaves the target as it was. A target made read-only is
// not replaced, a symbolic link to a file is written through, anything else than a file is
// never replaced. Throws
// FileCreateError with the cause, SpecialFileCreateError, or FolderNotSyncedError when only
// the folder's sync after the move failed.
void replace(const QString &path, const QString &host, const QByteArray &bytes);

} // namespace FileSave
