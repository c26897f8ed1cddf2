/*
 * Checks how the timetable's lines travel between memory and its file on drive C, and which line
 * holds each cell and clock time. The tests that touch the file first make a fresh temporary
 * drive, then read or write through a ProgramState, whose timetable member holds the lines in
 * between. Results are compared with the raw bytes on disk or with the list in memory.
 */
#include "timetable/TimetableList.h"

#include "base/Errors.h"
#include "state/ProgramState.h"
#include "support/TempDriveC.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TimetableFile, NewListIsWrittenAsSixtyFiveEmptyLines)
{
    TempDriveC drive;
    EXPECT_FALSE(TimetableList::fileExists());
    ProgramState timetableState;
    timetableState.writeTimetable();
    EXPECT_TRUE(TimetableList::fileExists());
    // The 65 zero bytes are only placeholders: each becomes a CR LF pair, so 130 bytes are
    // expected and the last line is ended too.
    EXPECT_EQ(drive.bytes(TimetableList::FilePath), QByteArray(65, '\0').replace('\0', "\r\n"));
}

TEST(TimetableFile, CellsAndClockTimesSitOnTheirLines)
{
    struct Case
    {
        int day;
        int period;
        int line;
    };
    // A cell's line is 8 + 8 * day + period, both counted from 0: day 2, period 2 gives 8 + 16 + 2
    // = 26.
    const Case cells[] = {{0, 0, 8}, {0, 7, 15}, {1, 0, 16}, {2, 2, 26}, {4, 7, 47}};
    for (const Case &c : cells)
        EXPECT_EQ(TimetableList::cellLine(c.day, c.period), c.line) << c.day << "," << c.period;
    EXPECT_EQ(TimetableList::clockTimeLine(0), 0);
    EXPECT_EQ(TimetableList::clockTimeLine(7), 7);
    EXPECT_EQ(TimetableList::UsedLines, 48);
}

TEST(TimetableFile, LongFileKeepsItsUnusedLinesThroughReadAndWrite)
{
    TempDriveC drive;
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines.append(u"satır %1"_s.arg(i));
    TextFile::write(TimetableList::FilePath, lines);

    ProgramState timetableState;
    TimetableList &timetable = timetableState.timetable;
    timetableState.readTimetable();
    EXPECT_EQ(timetable.lines().lines(), lines);

    // Wednesday, third period, and the first clock time; a cell may be longer than a user
    // can type.
    timetable.setCell(2, 2, u"Diferansiyel Denklemler"_s);
    timetable.setClockTime(0, u"08:30-09:15"_s);
    timetableState.writeTimetable();

    lines[26] = u"Diferansiyel Denklemler"_s;
    lines[0] = u"08:30-09:15"_s;
    EXPECT_EQ(drive.bytes(TimetableList::FilePath), TextFile::joinLines(lines));
}

TEST(TimetableFile, ShortFileFailsAtTheFirstMissingLine)
{
    TempDriveC drive;
    TextFile::write(TimetableList::FilePath, QStringList(30, u"x"_s));
    ProgramState timetableState;
    TimetableList &timetable = timetableState.timetable;
    // Reading a short file succeeds; the error comes only when a missing line is asked for.
    timetableState.readTimetable();
    ASSERT_EQ(timetable.lines().count(), 30);

    // The window fills the day cells first, in order; lines 8 to 29 are there.
    int cellsRead = 0;
    try {
        for (int day = 0; day < TimetableList::DayCount; ++day) {
            for (int period = 0; period < TimetableList::PeriodCount; ++period) {
                timetable.cell(day, period);
                // Reached only when cell() did not throw, so the failing cell is not counted.
                ++cellsRead;
            }
        }
        FAIL() << "no error";
    } catch (const ListIndexError &error) {
        EXPECT_EQ(error.text(), u"List index out of bounds (30)"_s);
    }
    EXPECT_EQ(cellsRead, 22);
}

TEST(TimetableFile, MissingFileCannotBeRead)
{
    TempDriveC drive;
    ProgramState timetableState;
    TimetableList &timetable = timetableState.timetable;
    try {
        timetableState.readTimetable();
        FAIL() << "no error";
    } catch (const FileOpenError &error) {
        EXPECT_EQ(error.text(), u"Cannot open file C:/Dersprog.dll"_s);
    }
    // The failed read leaves the new list's 65 empty lines in place.
    EXPECT_EQ(timetable.lines().lines(), QStringList(65));
}
