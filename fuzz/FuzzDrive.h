#pragma once

// What every fuzz target shares: a drive C of its own in a temporary folder (in memory when
// /dev/shm exists, so that the syncs of every save cost nothing), the input laid down as
// one of the program's files, and a stop that libFuzzer reports as a finding.

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzDrive {

using namespace Qt::Literals::StringLiterals;

// Made once per process; NOTAKAR_DRIVE_C points into it.
inline const QString &root()
{
    static QTemporaryDir *dir = [] {
        const QString base = QFileInfo(u"/dev/shm"_s).isWritable() ? u"/dev/shm"_s : QDir::tempPath();
        auto *made = new QTemporaryDir(base + u"/notakar-fuzz-XXXXXX"_s);
        if (!made->isValid())
            std::abort();
        qputenv("NOTAKAR_DRIVE_C", made->path().toUtf8());
        return made;
    }();
    static const QString path = dir->path();
    return path;
}

[[noreturn]] inline void finding(const char *what)
{
    std::fprintf(stderr, "FINDING: %s\n", what);
    std::abort();
}

inline void check(bool condition, const char *what)
{
    if (!condition)
        finding(what);
}

// Empties drive C, then lays the input down as the file at the program path.
inline void layDown(const QString &programPath, const uint8_t *data, size_t size)
{
    QDir(root()).removeRecursively();
    QDir().mkpath(root() + u"/Belgelerim"_s);
    const QString host = DriveC::toHost(programPath);
    QDir().mkpath(QFileInfo(host).path());
    QFile file(host);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
}

// Every file under drive C, as paths relative to it.
inline QStringList files()
{
    QStringList found;
    QDirIterator it(root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(root()).relativeFilePath(it.next()));
    return found;
}

} // namespace FuzzDrive
