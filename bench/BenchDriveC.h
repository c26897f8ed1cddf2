#pragma once

#include "base/DriveC.h"
#include "base/LineList.h"
#include "state/ProgramState.h"

#include <QTemporaryDir>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

// A drive C of its own, in a temporary folder, as a student's machine holds it after some
// use: the settings file naming a pool of ten courses in each semester, with grades.
class BenchDriveC
{
public:
    BenchDriveC()
    {
        ::setenv("NOTAKAR_DRIVE_C", m_dir.path().toLocal8Bit().constData(), 1);
        DriveC::createStartFolders();
        m_state.writeSettings();
        m_state.writePool(fullSheet(), poolPath());
    }

    QString poolPath() const { return m_state.settings.poolPath(); }

    // Twenty courses with credits and both grades.
    static CourseSheet fullSheet()
    {
        CourseSheet sheet;
        QStringList lines(CourseSheet::InitialLines);
        for (int semester = 0; semester < 2; ++semester) {
            for (int row = 0; row < 10; ++row) {
                const int base = 40 * semester + row;
                lines[base] = u"Ders %1-%2"_s.arg(semester + 1).arg(row + 1);
                lines[base + 10] = QString::number(30 + 7 * row);
                lines[base + 20] = QString::number(45 + 5 * row);
                lines[base + 30] = QString::number(2 + row % 4);
            }
        }
        sheet.lines().assign(lines);
        return sheet;
    }

private:
    QTemporaryDir m_dir;
    ProgramState m_state;
};
