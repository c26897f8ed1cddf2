#pragma once

#include <QString>

// The 48 cells of the timetable window as the timetable commands see them: cells 1 to 40
// are the weekdays (Monday periods 1 to 8 first), cells 41 to 48 the clock times of
// periods 1 to 8.
class TimetableCells
{
public:
    static constexpr int CellCount = 48;
    static constexpr int FirstClockCell = 41;

    virtual ~TimetableCells() = default;
    virtual QString cellText(int cell) const = 0;
    virtual void setCellText(int cell, const QString &text) = 0;
};
