#pragma once

#include <QString>

// The program names its files by Windows paths on drive C ("C:/Notakar.dll",
// "C:/Belgelerim\Özel.ntk") and keeps them in that form in every file, list and message.
// This layer maps such a path to the host, the same way on every platform: "C:" stands for
// one folder of the user's own (NOTAKAR_DRIVE_C, else the per-user data folder; a standard
// Windows user may not create files in the real C:\), "\" separates folders like "/", and
// other paths are used as they are. On Windows, where "C:" is the real disk as well, a path
// into a folder of the real C: that the program's drive C does not have is the host's own.
//
// The working folder "C:/Belgelerim", where the student's pools are, lies where a student
// looks for documents: the folder "Notakar" in the user's documents folder (on a Turkish
// Windows, "Belgeler"), unless NOTAKAR_DRIVE_C is set, when it is the folder Belgelerim
// there, as Wine would have it. Installations before this kept it hidden in the drive-C
// folder; createStartFolders moves it to its new place, and where it cannot, the working
// folder stays at the old place.
namespace DriveC {

// The host folder that stands for drive C.
QString root();

// The host folder that stands for "C:/Belgelerim".
QString workingFolderHost();

// The host path of a path as the program knows it.
QString toHost(const QString &programPath);

// The program's default working folder, "C:/Belgelerim".
QString defaultWorkingFolder();

// Creates the drive-C folder and the default working folder when they are missing, so
// that the first save of a new student succeeds, after moving the working folder of an
// older installation out of the hidden drive-C folder. Returns false if either folder
// could not be made.
bool createStartFolders();

// The working folder of installations that kept it inside the drive-C folder.
QString oldWorkingFolderHost();

// One text for one file however the program spells its path: forward or back slashes, a
// link to it (followed to the real file), and on Windows, whose file names ignore letter
// case, any case. A file that is not there gets its clean absolute path.
QString fileIdentity(const QString &path);
// True when two host paths name one place (letter case ignored on Windows).
bool sameHostPath(const QString &a, const QString &b);

} // namespace DriveC
