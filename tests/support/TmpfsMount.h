#pragma once

// A small tmpfs mounted for one test, with as few file entries (inodes) as it asks for, so
// that a disk with no room for a new file is a real one; unmounted with the object. Mounting
// needs root (and a system that lets it): where it is not permitted, mounted() is false and
// the test says why it skips.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TmpfsMount
{
public:
    explicit TmpfsMount(int inodes, const QString &size = QStringLiteral("4m"))
    {
        if (!m_dir.isValid())
            return;
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=%1,nr_inodes=%2").arg(size).arg(inodes),
                                              QStringLiteral("tmpfs"), m_dir.path()});
        m_mounted = mount.waitForFinished(20000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        if (!m_mounted)
            m_why = QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
    }
    ~TmpfsMount()
    {
        if (!m_mounted)
            return;
        QProcess umount;
        umount.start(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
        umount.waitForFinished(20000);
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return QStringLiteral("a tmpfs cannot be mounted here (root and mount needed): ") + m_why; }
    QString path() const { return m_dir.path(); }

    // Takes every free file entry with empty files; their number.
    int fillEntries() const
    {
        int made = 0;
        while (made < 100000) {
            QFile file(QDir(path()).filePath(QStringLiteral("dolu-%1").arg(made)));
            if (!file.open(QIODevice::WriteOnly))
                break;
            ++made;
        }
        return made;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
