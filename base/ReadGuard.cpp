#include "base/ReadGuard.h"

#include "base/DriveC.h"
#include "base/TextFile.h"

QString ReadGuard::hostKey(const QString &path)
{
    return DriveC::fileIdentity(path);
}

void ReadGuard::noteRead(const QString &path, bool read)
{
    const QString key = hostKey(path);
    m_unread.removeAll(key);
    // A file that is not there holds nothing to lose; one that is there is kept.
    if (!read && TextFile::exists(path))
        m_unread.append(key);
}

bool ReadGuard::couldNotRead(const QString &path) const
{
    return !m_unread.isEmpty() && TextFile::exists(path) && m_unread.contains(hostKey(path));
}

void ReadGuard::refuseUnread(const QString &path) const
{
    if (couldNotRead(path))
        throw FileNotReadError(path);
}
