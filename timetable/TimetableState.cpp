/*
 * Puts the read guard around timetable file access.
 */
#include "timetable/TimetableState.h"

void TimetableState::readTimetable()
{
    guardRead(TimetableList::FilePath, [&] { timetable.read(); });
}

void TimetableState::writeTimetable() const
{
    // Must come first: its throw prevents the overwrite.
    refuseUnread(TimetableList::FilePath);
    timetable.write();
}
