#pragma once

#include "base/CourseRows.h"
#include "base/LineList.h"

#include <QString>

// A pool file path: folder, one backslash, the name, ".ntk". Folder and name are used
// exactly as given.
QString poolPath(const QString &folder, const QString &name);
// A setup file path: folder, one backslash, the label, ".klm".
QString setupPath(const QString &folder, const QString &label);

// A setup label becomes a file name and comes from another student's file: one that would
// leave the folder, is empty or is no valid file name on Windows or Linux is refused with
// InvalidNameError, whose message quotes at most the label's first 40 characters. Turkish
// letters and blanks inside a label are fine.
void checkSetupLabel(const QString &label);
// A pool name the student types ("Yeni Ders Havuzu", "Farklı Kaydet") becomes a file name by
// the same rules: "2023/2024" is refused with InvalidNameError, which names the characters
// a name cannot hold, before anything is written or changed.
void checkPoolName(const QString &name);

// The in-memory image of one pool file: semester I on lines 0 to 39, semester II on lines
// 40 to 79 (names, midterms, finals, credits, ten lines each); lines from 80 on are kept
// as they are. 100 empty lines until a file is read, then exactly the file's lines.
class CourseSheet
{
public:
    static constexpr int InitialLines = 100;
    static constexpr int SemesterLines = 80; // the lines of both semesters
    static constexpr int LabelLine = 100;

    CourseSheet() : m_lines(InitialLines) {}

    LineList &lines() { return m_lines; }
    const LineList &lines() const { return m_lines; }

    // The 40 fields into the semester's lines; other lines untouched. A sheet that lacks
    // any of them throws ListInsertError and is not changed.
    void store(const CourseFields &fields, Semester semester);
    // Whether the sheet has the semester's lines (a pool read in part may not).
    bool holds(Semester semester) const;
    // Empty lines up to the end of both semesters. Only for a sheet that becomes a new
    // file: the lines a pool read in part lacks were lost, not empty, and stay in its file.
    void completeSemesters();
    // The 40 fields from the semester's lines, names first, credits last.
    void fill(CourseFields &fields, Semester semester) const;
    // Every empty credit line (30-39, then 70-79) becomes "0".
    void creditCheck();

    // Writes the sheet's names and credits without grades, labelled on line 100, as
    // folder\label.klm. Returns that path. The sheet itself is not changed.
    QString makeSetupFile(const QString &label, const QString &folder) const;

    struct InstalledPool
    {
        QString label;
        QString path;
    };
    // The pool a setup file installs: its label, the path folder\label.ntk and the lines
    // with line 100 emptied. Nothing is written.
    struct SetupPool;
    static SetupPool readSetupFile(const QString &setupFile, const QString &folder);

    // A new empty pool: names and grades empty, credits "0", lines from 80 on kept (a sheet
    // read in part gets both semesters).
    void clearForNewPool();
    // Semester I's course names onto semester II's name lines.
    void copyFirstSemesterNames();

private:
    // Pool files are read and written only by the program state, which refuses to write
    // over a pool it could not read (pools/PoolState.h).
    friend struct PoolState;

    // Reads a pool file; the sheet changes only when the file could be opened, and then
    // holds exactly the lines that could be read. False when that is only part of the file:
    // a NUL inside (the text ends there; a UTF-16 file has one in every character) or fewer
    // lines than both semesters take.
    bool read(const QString &path);
    // Writes every line of the sheet, however many.
    void write(const QString &path) const;

    LineList m_lines;
};

struct CourseSheet::SetupPool
{
    InstalledPool names;
    CourseSheet pool;
};
