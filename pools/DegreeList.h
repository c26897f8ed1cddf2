#pragma once

#include "base/CourseRows.h"
#include "base/LineList.h"
#include "grading/GradeProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the student noted on one course of one semester of one pool: a letter typed over
// the computed one (or "muaf"), and a code that makes it the same course as another attempt
// under another name. Either may be empty.
struct CourseNote
{
    QString poolPath;
    Semester half = Semester::First;
    QString course;
    QString letter;
    QString code;

    bool operator==(const CourseNote &) const = default;
};

// What the degree window keeps between runs.
struct DegreeSettings
{
    GradeProfile profile = GradeProfile::general();
    QStringList earlierPools; // the pool files of earlier years, oldest first
    QList<CourseNote> courseNotes;
    QString target;           // the goal fields as typed
    QString plannedCredits;

    bool operator==(const DegreeSettings &) const = default;
};

// The degree window's file "C:/Agno.dll", a plain text line list like the program's other
// files on drive C. Its lines, in order:
//
//   0  the profile's name            5  the target GANO as typed
//   1  the conditional-pass GANO     6  the planned credits as typed
//   2  the conditional letters       7  the number of letters N, then N lines
//      (blank between)                  "letter bound coefficient" ("AA 90 4,00"), highest first
//   3  the honours DNO               then the number of earlier pools M, then M paths
//   4  the high-honours DNO          then the number of course notes K, then K × 5 lines:
//                                        pool path, semester ("1" or "2"), course, letter, code
//
// That first layout is written while it holds the profile whole (grading's "Genel" and any
// profile of its shape: letters only, one GANO rule, "Onur" and "Yüksek Onur"), so that the
// version before the profile text form reads the file as it always did. Any other profile
// is written in the second layout, whose line 1 is the mark the version before cannot read
// as a number (it then refuses the file and never writes over it):
//
//   0  the profile's name
//   1  "HARF-PROFİLİ 2"
//   2  the number of rules R, then R lines of the profile's text form (grading/GradeProfileText.h)
//   then the target GANO and the planned credits as typed, then the pools and the notes as above
//
// A later mark ("HARF-PROFİLİ 3") is refused with a message, never read as far as it goes.
//
// Lines after the last block are kept as they were read.
class DegreeList
{
public:
    static inline const QString FilePath = QStringLiteral("C:/Agno.dll");

    // Far more than any record holds; a count above it is damage, not data.
    static constexpr int MaxEntries = 1000;

    LineList &lines() { return m_lines; }
    const LineList &lines() const { return m_lines; }

    // The settings the lines hold. A missing line throws ListIndexError, a count or number
    // that is not one, or a profile that does not hold together, ConversionError.
    DegreeSettings settings() const;
    // The lines of the settings, keeping whatever followed the last block.
    void setSettings(const DegreeSettings &settings);

    static bool fileExists();

private:
    // The file is read and written only by the program state, which refuses to write over
    // a file it could not read (pools/ProgramState.h).
    friend struct ProgramState;

    // Replaces the list with exactly the file's lines; throws FileOpenError.
    void read();
    // Writes every line; throws FileCreateError.
    void write() const;

    LineList m_lines;
};
