#pragma once

#include "base/ReadGuard.h"
#include "timetable/TimetableList.h"

// The part of the program state the timetable commands work on. The list's own reader and
// writer are private to it.
struct TimetableState : virtual ReadGuard
{
    TimetableList timetable;

    // The timetable file into the timetable list (exactly its lines).
    void readTimetable();
    // FileNotReadError for a file that could not be read, else as the list's writer.
    void writeTimetable() const;
};
