#include "pools/ProgramState.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/TextFile.h"

#include <QFileInfo>

namespace {

// One name for a file however the program spells its path: forward or back slashes, or a
// link to it (a save writes through a link to its target).
QString hostKey(const QString &path)
{
    const QFileInfo file(DriveC::toHost(path));
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

} // namespace

void ProgramState::noteRead(const QString &path, bool read)
{
    const QString key = hostKey(path);
    m_unread.removeAll(key);
    // A file that is not there holds nothing to lose; one that is there is kept.
    if (!read && TextFile::exists(path))
        m_unread.append(key);
}

template <typename Read>
void ProgramState::guardRead(const QString &path, Read &&read)
{
    try {
        read();
    } catch (const FileOpenError &) {
        noteRead(path, false);
        throw;
    }
    noteRead(path, true);
}

void ProgramState::readPool(const QString &path)
{
    guardRead(path, [&] { sheet.read(path); });
}

void ProgramState::readSettings()
{
    guardRead(SettingsList::FilePath, [&] { settings.ReadSettings(); });
}

SystemList::ReadResult ProgramState::readSystem()
{
    SystemList::ReadResult result = SystemList::ReadResult::Missing;
    guardRead(SystemList::FilePath, [&] { result = system.ReadSystem(); });
    if (result == SystemList::ReadResult::Unreadable)
        noteRead(SystemList::FilePath, false);
    return result;
}

void ProgramState::readTimetable()
{
    guardRead(TimetableList::FilePath, [&] { timetable.read(); });
}

bool ProgramState::couldNotRead(const QString &path) const
{
    return !m_unread.isEmpty() && TextFile::exists(path) && m_unread.contains(hostKey(path));
}

void ProgramState::writePool(const CourseSheet &pool, const QString &path) const
{
    if (couldNotRead(path))
        throw PoolNotReadError(path);
    pool.write(path);
}

void ProgramState::writeSettings() const
{
    if (couldNotRead(SettingsList::FilePath))
        throw FileNotReadError(SettingsList::FilePath);
    settings.WriteSettings();
}

void ProgramState::writeSystem()
{
    if (couldNotRead(SystemList::FilePath))
        throw FileNotReadError(SystemList::FilePath);
    system.WriteSystem();
}

void ProgramState::writeTimetable() const
{
    if (couldNotRead(TimetableList::FilePath))
        throw FileNotReadError(TimetableList::FilePath);
    timetable.write();
}

DegreeSettings ProgramState::readDegree()
{
    if (!DegreeList::fileExists()) {
        noteRead(DegreeList::FilePath, true);
        degree = DegreeList();
        return {};
    }
    guardRead(DegreeList::FilePath, [&] { degree.read(); });
    try {
        return degree.settings();
    } catch (const NotakarError &) {
        noteRead(DegreeList::FilePath, false);
        throw;
    }
}

void ProgramState::writeDegree(const DegreeSettings &settings)
{
    if (couldNotRead(DegreeList::FilePath))
        throw FileNotReadError(DegreeList::FilePath);
    DegreeList next = degree;
    next.setSettings(settings);
    next.write();
    degree = next;
}

CourseSheet ProgramState::readEarlierPool(const QString &path) const
{
    CourseSheet pool;
    pool.read(path);
    return pool;
}
