#pragma once

#include <QString>

// The program names its files by Windows paths on drive C ("C:/Notakar.dll",
// "C:/Belgelerim\Özel.ntk") and keeps them in that form in every file, list and message.
// This layer maps such a path to the host. On Windows a path is used as it is; elsewhere
// "C:" stands for one folder (NOTAKAR_DRIVE_C, else the per-user data folder), the way
// Wine maps drive C, and "\" separates folders like "/".
namespace DriveC {

// The host folder that stands for drive C.
QString root();

// The host path of a path as the program knows it.
QString toHost(const QString &programPath);

// The program's default working folder, "C:/Belgelerim".
QString defaultWorkingFolder();

// Creates the drive-C folder and the default working folder when they are missing, so
// that the first save of a new student succeeds. Returns false if either could not be made.
bool createStartFolders();

} // namespace DriveC
