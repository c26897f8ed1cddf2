#pragma once

#include "degree/DegreeState.h"
#include "timetable/TimetableState.h"

// What the windows share for the whole run: the course sheet, the settings and system
// lists, the pool in use, the degree's record and the timetable. The program creates one
// and hands it to every window; a window and its commands see only their subsystem's part
// (PoolState, DegreeState, TimetableState), and every part reads and writes its files
// through the one ReadGuard they share, so a file that could not be read is never written
// by any of them.
struct ProgramState final : DegreeState, TimetableState
{
};
