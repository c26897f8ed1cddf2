#pragma once

#include "base/TextFile.h"
#include "base/DriveC.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

// Where the program keeps its files on drive C.
inline const QString SettingsPath = QStringLiteral("C:/Notakar.dll");
inline const QString SystemPath = QStringLiteral("C:/netlogsystm.dll");
inline const QString DefaultPool = QStringLiteral("C:/Belgelerim/Özel.ntk");

// The settings file of 57 lines with the given first three lines.
inline QStringList settingsLines(const QString &pool, const QString &semester = QStringLiteral("1"),
                                 const QString &folder = QStringLiteral("C:/Belgelerim"))
{
    QStringList lines(57);
    lines[0] = folder;
    lines[1] = pool;
    lines[2] = semester;
    return lines;
}

// A fresh, empty drive C for one test: NOTAKAR_DRIVE_C points into a temporary folder
// that is removed with the object.
class TempDriveC
{
public:
    TempDriveC()
    {
        qputenv("NOTAKAR_DRIVE_C", m_dir.path().toUtf8());
    }
    ~TempDriveC() { qunsetenv("NOTAKAR_DRIVE_C"); }

    QString hostPath(const QString &programPath) const { return DriveC::toHost(programPath); }
    QByteArray bytes(const QString &programPath) const { return TextFile::readBytes(programPath); }
    // Through the program's save; a file larger than the program ever writes, which its
    // save refuses, is laid down as someone else's program would leave it.
    void put(const QString &programPath, const QByteArray &bytes) const
    {
        if (bytes.size() <= TextFile::MaxFileBytes) {
            TextFile::writeBytes(programPath, bytes);
            return;
        }
        QFile file(DriveC::toHost(programPath));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("could not lay down %s", qPrintable(programPath));
    }

private:
    QTemporaryDir m_dir;
};
