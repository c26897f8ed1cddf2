#include "base/DriveC.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace DriveC {

QString root()
{
    const QString fromEnvironment = qEnvironmentVariable("NOTAKAR_DRIVE_C");
    if (!fromEnvironment.isEmpty())
        return QDir::cleanPath(fromEnvironment);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + u"/notakar/drive_c"_s;
}

QString toHost(const QString &programPath)
{
#ifdef Q_OS_WIN
    return programPath;
#else
    QString path = programPath;
    path.replace(u'\\', u'/');
    const bool onDriveC = path.size() >= 2 && path.at(0).toUpper() == u'C' && path.at(1) == u':';
    if (!onDriveC)
        return path;
    QString rest = path.mid(2);
    if (!rest.startsWith(u'/'))
        rest.prepend(u'/');
    return root() + rest;
#endif
}

QString defaultWorkingFolder()
{
    return u"C:/Belgelerim"_s;
}

bool createStartFolders()
{
    QDir dir;
    return dir.mkpath(toHost(u"C:/"_s)) && dir.mkpath(toHost(defaultWorkingFolder()));
}

} // namespace DriveC
