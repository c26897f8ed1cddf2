#pragma once

#include "base/CourseRows.h"
#include "base/LineList.h"

#include <QString>

// The settings file "C:/Notakar.dll": a plain text line list that carries the working
// folder, the pool in use and the semester last shown from one run to the next. Lines
// from 3 on are not used and are written back as they were read.
class SettingsList
{
public:
    static inline const QString FilePath = QStringLiteral("C:/Notakar.dll");

    static constexpr int WorkingFolderLine = 0;
    static constexpr int PoolPathLine = 1;
    static constexpr int SemesterLine = 2; // "1" for semester I, anything else semester II
    static constexpr int DefaultLineCount = 57;

    // The defaults: "C:/Belgelerim", "C:/Belgelerim/Özel.ntk", "1", then empty lines.
    SettingsList();

    LineList &lines() { return m_lines; }
    const LineList &lines() const { return m_lines; }

    // The lines by meaning. Reading a line the list lacks throws ListIndexError; setting
    // one follows LineList::set.
    const QString &workingFolder() const { return m_lines.at(WorkingFolderLine); }
    const QString &poolPath() const { return m_lines.at(PoolPathLine); }
    Semester shownSemester() const
    {
        return m_lines.at(SemesterLine) == QStringLiteral("1") ? Semester::First : Semester::Second;
    }
    void setWorkingFolder(const QString &folder) { m_lines.set(WorkingFolderLine, folder); }
    void setPoolPath(const QString &path) { m_lines.set(PoolPathLine, path); }
    void setShownSemester(Semester semester)
    {
        m_lines.set(SemesterLine, semester == Semester::First ? QStringLiteral("1") : QStringLiteral("2"));
    }

    // A file shorter than the three lines the program reads gets the defaults of its
    // missing lines (and empty lines up to the usual 57), so that saving keeps working and
    // the next closing writes the full file. Returns the first missing line the program
    // reads, or -1 when none was missing.
    int completeWithDefaults();

private:
    // The file is read and written only by the program state, which refuses to write over
    // a file it could not read (pools/PoolState.h).
    friend struct PoolState;

    // When the file exists the list becomes exactly its lines, however many; otherwise the
    // list is kept as it stands and written as the file. Throws FileOpenError or
    // FileCreateError.
    void ReadSettings();
    // Writes every line of the list; throws FileCreateError.
    void WriteSettings() const;

    LineList m_lines;
};
