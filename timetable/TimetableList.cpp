/*
 * Carries the timetable list to and from disk whole.
 */
#include "timetable/TimetableList.h"

#include "base/TextFile.h"

bool TimetableList::fileExists()
{
    return TextFile::exists(FilePath);
}

void TimetableList::read()
{
    // A throwing read leaves m_lines untouched.
    m_lines.assign(TextFile::read(FilePath));
}

void TimetableList::write() const
{
    TextFile::write(FilePath, m_lines.lines());
}
