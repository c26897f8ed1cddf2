#include "base/DriveC.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace DriveC {

namespace {

const QString WorkingFolderName = u"Belgelerim"_s;

bool overridden()
{
    return !qEnvironmentVariableIsEmpty("NOTAKAR_DRIVE_C");
}

// The part of a drive-C path inside the working folder ("" for the folder itself, else
// starting with "/"), or a null string for a path outside it.
QString insideWorkingFolder(const QString &rest)
{
    const qsizetype length = WorkingFolderName.size() + 1;
    if (!rest.startsWith(u'/' + WorkingFolderName, Qt::CaseInsensitive))
        return {};
    if (rest.size() == length)
        return u""_s;
    if (rest.at(length) == u'/')
        return rest.mid(length);
    return {};
}

// Documents/Notakar: where the working folder lies unless an older installation's pools
// are still in the hidden drive-C folder.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u"/Notakar"_s;
}

} // namespace

QString root()
{
    if (overridden())
        return QDir::cleanPath(qEnvironmentVariable("NOTAKAR_DRIVE_C"));
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + u"/notakar/drive_c"_s;
}

QString oldWorkingFolderHost()
{
    return root() + u'/' + WorkingFolderName;
}

namespace {

// True when an older installation's hidden working folder holds something; an empty one
// (left behind, or made by hand) holds no pool to keep in reach.
bool oldWorkingFolderHoldsFiles()
{
    const QDir old(oldWorkingFolderHost());
    return old.exists() && !old.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

QString workingFolderHost()
{
    if (overridden())
        return oldWorkingFolderHost();
    // Pools an older installation kept that could not be moved stay where they are; an empty
    // hidden folder does not hide the pools in the documents folder.
    if (oldWorkingFolderHoldsFiles() || (QFileInfo(oldWorkingFolderHost()).isDir() && !QFileInfo::exists(documentsFolder())))
        return oldWorkingFolderHost();
    return documentsFolder();
}

QString toHost(const QString &programPath)
{
    QString path = programPath;
    path.replace(u'\\', u'/');
    const bool onDriveC = path.size() >= 2 && path.at(0).toUpper() == u'C' && path.at(1) == u':';
    if (!onDriveC)
        return path;
    QString rest = path.mid(2);
    if (!rest.startsWith(u'/'))
        rest.prepend(u'/');
    const QString inWorkingFolder = insideWorkingFolder(rest);
    if (!inWorkingFolder.isNull())
        return workingFolderHost() + inWorkingFolder;
#ifdef Q_OS_WIN
    // On Windows drive C is also the real disk: a path into one of its folders that the
    // program's drive C lacks ("C:/Users/ali/Desktop/notlar.pdf", as a file dialog gives it)
    // is a path of the host.
    const qsizetype slash = rest.indexOf(u'/', 1);
    if (slash > 0 && !QFileInfo::exists(root() + rest.left(slash))
        && QFileInfo::exists(u"C:"_s + rest.left(slash)))
        return path;
#endif
    return root() + rest;
}

QString defaultWorkingFolder()
{
    return u"C:/"_s + WorkingFolderName;
}

bool createStartFolders()
{
    QDir dir;
    // The pools of an older installation move to the documents folder in one rename, which
    // either moves all or nothing. Where it cannot (the folder is taken there, another disk),
    // the working folder stays where it was: no pool is ever out of the program's reach. An
    // empty hidden folder beside a documents folder that has one is taken away.
    if (!overridden() && QFileInfo(oldWorkingFolderHost()).isDir()) {
        if (!QFileInfo::exists(documentsFolder())) {
            dir.mkpath(QFileInfo(documentsFolder()).absolutePath());
            dir.rename(oldWorkingFolderHost(), documentsFolder());
        } else if (!oldWorkingFolderHoldsFiles()) {
            dir.rmdir(oldWorkingFolderHost());
        }
    }
    return dir.mkpath(toHost(u"C:/"_s)) && dir.mkpath(toHost(defaultWorkingFolder()));
}

QString fileIdentity(const QString &path)
{
    const QFileInfo file(toHost(path));
    const QString canonical = file.canonicalFilePath();
    const QString identity = canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
#ifdef Q_OS_WIN
    return identity.toLower();
#else
    return identity;
#endif
}

bool sameHostPath(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace DriveC
