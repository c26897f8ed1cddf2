// The timetable file: read, every cell and clock time asked for, then written and read
// back, which must give the same lines again.
#include "FuzzDrive.h"
#include "state/ProgramState.h"

// Lays the input down as the timetable file and drives it through three program states. A failure
// to open is accepted only for input above TextFile::MaxFileBytes, and a ListIndexError only for a
// timetable shorter than UsedLines. Any other exception leaves the function uncaught and ends the
// run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDrive::root();
    FuzzDrive::layDown(TimetableList::FilePath, data, size);
    ProgramState timetableState;
    TimetableList &timetable = timetableState.timetable;
    try {
        timetableState.readTimetable();
    } catch (const FileOpenError &) {
        FuzzDrive::check(size > size_t(TextFile::MaxFileBytes), "a readable timetable was refused");
        return 0;
    }
    const bool full = timetable.lines().count() >= TimetableList::UsedLines;
    try {
        for (int period = 0; period < TimetableList::PeriodCount; ++period) {
            (void)timetable.clockTime(period);
            for (int day = 0; day < TimetableList::DayCount; ++day)
                (void)timetable.cell(day, period);
        }
    } catch (const ListIndexError &) {
        FuzzDrive::check(!full, "a full timetable was said to be short");
    }
    timetableState.writeTimetable();
    ProgramState onceState;
    TimetableList &once = onceState.timetable;
    onceState.readTimetable();
    onceState.writeTimetable();
    ProgramState twiceState;
    TimetableList &twice = twiceState.timetable;
    twiceState.readTimetable();
    // The first state's lines are not compared, since its write may change their form. The second
    // state starts from that written file, so another write and read must change nothing.
    FuzzDrive::check(once.lines() == twice.lines(), "a timetable read back differs");
    return 0;
}
