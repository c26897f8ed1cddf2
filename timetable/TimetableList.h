#pragma once

#include "base/LineList.h"

#include <QString>
#include <QStringView>

#include <array>

// The weekly timetable, kept in the plain text file "C:/Dersprog.dll": the clock times of
// the eight periods on lines 0 to 7, then the five weekdays (Monday first) with eight
// period cells each on lines 8 to 47. Lines from 48 on are not used and are written back
// as they were read.
class TimetableList
{
public:
    static inline const QString FilePath = QStringLiteral("C:/Dersprog.dll");

    static constexpr int InitialLines = 65;
    static constexpr int DayCount = 5;    // 0 = Monday ... 4 = Friday
    static constexpr int PeriodCount = 8; // 0 ... 7
    // Lines 0 to 47 are read into the window; a file with fewer meets ListIndexError at the
    // first missing line.
    static constexpr int UsedLines = PeriodCount + DayCount * PeriodCount;

    static constexpr int clockTimeLine(int period) { return period; }
    static constexpr int cellLine(int day, int period)
    {
        return PeriodCount + PeriodCount * day + period;
    }

    TimetableList() : m_lines(InitialLines) {}

    LineList &lines() { return m_lines; }
    const LineList &lines() const { return m_lines; }

    // These throw ListIndexError for a line the list does not have.
    const QString &clockTime(int period) const { return m_lines.at(clockTimeLine(period)); }
    const QString &cell(int day, int period) const { return m_lines.at(cellLine(day, period)); }
    // These follow LineList::set (ListInsertError past the end).
    void setClockTime(int period, const QString &text) { m_lines.set(clockTimeLine(period), text); }
    void setCell(int day, int period, const QString &text) { m_lines.set(cellLine(day, period), text); }

    static bool fileExists();

private:
    // The file is read and written only by the program state, which refuses to write over
    // a file it could not read (timetable/TimetableState.h).
    friend struct TimetableState;

    // Replaces the list with exactly the file's lines; throws FileOpenError.
    void read();
    // Writes every line of the list; throws FileCreateError.
    void write() const;

    LineList m_lines;
};

// What the window's cells show before any timetable file has been read.
inline constexpr std::array<QStringView, TimetableList::PeriodCount> DefaultClockTimes = {
    u"09:00-09:45", u"09:55-10:40", u"10:50-11:35", u"11:45-12:30",
    u"12:40-13:25", u"13:35-14:20", u"14:30-15:15", u"15:25-16:10",
};
inline constexpr QStringView DefaultCellText = u"--";
