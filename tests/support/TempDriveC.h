#pragma once

#include "base/TextFile.h"
#include "base/DriveC.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QString>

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
    void put(const QString &programPath, const QByteArray &bytes) const
    {
        TextFile::writeBytes(programPath, bytes);
    }

private:
    QTemporaryDir m_dir;
};
