#include "base/FileSave.h"

#include "base/Errors.h"
#include "base/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <QDir>

#include <windows.h>

#include <string>

namespace {

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

bool writeAll(HANDLE file, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = DWORD(qMin<qsizetype>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.constData() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// The cause of the last failed step, in the student's words.
FileFault lastFault()
{
    switch (GetLastError()) {
    case ERROR_WRITE_PROTECT:
        return FileFault::ReadOnly;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return FileFault::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileFault::DiskFull;
    case ERROR_ACCESS_DENIED:
        return FileFault::AccessDenied;
    case ERROR_PATH_NOT_FOUND:
        return FileFault::FolderMissing;
    default:
        return FileFault::Unknown;
    }
}

bool replaceFile(const QString &target, const QString &temporary, const QByteArray &bytes, FileFault &fault)
{
    const std::wstring targetPath = native(target);
    const std::wstring temporaryPath = native(temporary);
    // A file its owner made read-only is not replaced behind the owner's back.
    const DWORD attributes = GetFileAttributesW(targetPath.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        fault = FileFault::ReadOnly;
        return false;
    }

    // Hidden until it becomes the file, so that one left by a killed save stays out of sight
    // until the next start removes it.
    const HANDLE file = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        fault = lastFault();
        return false;
    }
    bool done = writeAll(file, bytes) && FlushFileBuffers(file);
    if (!done)
        fault = lastFault();
    done = CloseHandle(file) && done;
    done = done && SetFileAttributesW(temporaryPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (done && !MoveFileExW(temporaryPath.c_str(), targetPath.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fault = lastFault();
        done = false;
    }
    if (!done)
        DeleteFileW(temporaryPath.c_str());
    return done;
}

} // namespace

namespace FileSave {

// Windows has no such signal: a write past a quota fails by itself.
void failWritesPastTheSizeLimit() {}

void openForReading(QFile &file, const QString &path)
{
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(path);
}

void replace(const QString &path, const QString &host, const QByteArray &bytes)
{
    FileFault fault = FileFault::Unknown;
    const QFileInfo info(host);
    if (!replaceFile(host, TextFile::temporaryPath(info.absolutePath(), info.fileName()), bytes, fault))
        throw FileCreateError(path, fault);
}

} // namespace FileSave
