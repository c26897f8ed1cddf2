#pragma once

#include "base/Errors.h"

#include <QByteArray>
#include <QString>

// The steps of a save on Windows, beside the POSIX ones in TextFile.cpp, with the same
// promise: a save that fails leaves the old file whole, and one reported done is on the disk.
namespace WindowsSave {

// Writes the bytes into a new hidden file under the temporary name beside the target,
// puts them on the disk (FlushFileBuffers), closes it and moves it over the target
// (MoveFileExW, replacing the old file and returning only once the move is on the disk).
// Each step is checked; a step that fails removes the new file and returns false, leaving
// the target as it was, with the cause in fault. A target made read-only is not replaced.
// Only built for Windows.
bool replaceFile(const QString &target, const QString &temporary, const QByteArray &bytes, FileFault &fault);

} // namespace WindowsSave
