#pragma once

#include "base/CourseRows.h"
#include "base/LineList.h"
#include "degree/GradeProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the student noted on one course of one semester of a pool: a letter typed over the
// computed one (or "muaf"), and a code that makes it the same course as another attempt
// under another name. Either may be empty. The note belongs to one row of the semester: two
// courses of one name in one term keep letters of their own. A note of an older record
// has no row (0) and stands for every row of its name that has no note of its own.
struct CourseNote
{
    Semester half = Semester::First;
    int row = 0; // 1 to RowCount; 0 for every row of the name
    QString course;
    QString letter;
    QString code;

    bool operator==(const CourseNote &) const = default;
};

// One pool of the record: where its file is, the academic year its first semester began
// (2025 for "2025-2026": semester I is its autumn term, II its spring term; 0 while not
// given) and the notes on its courses.
struct DegreePool
{
    QString path;
    int startYear = 0;
    QList<CourseNote> notes;

    bool operator==(const DegreePool &) const = default;
};

// A course typed in the degree window: one no pool holds. Its letter, when given, stands
// over its term grade; the term grade gives the profile's letter. Texts as typed.
struct TypedCourse
{
    QString name;
    QString code;
    QString credit;
    QString letter;    // a letter of the profile, "muaf", or empty
    QString termGrade; // a whole term grade, 0 to 100, or empty

    bool operator==(const TypedCourse &) const = default;
};

// Courses typed in the degree window, kept by the semester they follow or join: a summer
// school, courses transferred from another school (counted as a semester of their own), or
// a pool's semester's courses beyond the ten rows the pool holds (counted in that semester).
struct TypedSemester
{
    enum class Kind { Summer, Transfer, Extra };
    Kind kind = Kind::Summer;
    QString name;      // "2024-2025 Yaz Okulu"; empty for Extra
    // The pool's semester it comes after (Extra: joins); an empty path: before every
    // semester (never for Extra).
    QString afterPool;
    Semester afterHalf = Semester::First;
    QList<TypedCourse> courses;

    bool operator==(const TypedSemester &) const = default;
};

// What the degree window keeps between runs.
struct DegreeSettings
{
    GradeProfile profile = GradeProfile::general();
    // The pools of the record in the order of their semesters, oldest first. The pool in
    // use is one of them once the record has been saved with it.
    QList<DegreePool> pools;
    // Pools taken out of the record with notes or a year: adding one back brings them.
    QList<DegreePool> removedPools;
    QString target;           // the goal fields as typed
    QString plannedCredits;
    // The student's own profile, kept while a ready one is in use (at most one); a profile
    // of the student's own in use is the profile itself.
    QList<GradeProfile> ownProfiles;
    // The semesters no pool holds, each in its place by the semester it follows.
    QList<TypedSemester> typedSemesters;

    bool operator==(const DegreeSettings &) const = default;
};

// The degree window's file "C:/Agno.dll", a plain text line list like the program's other
// files on drive C. Its lines, in order:
//
//   0  the profile's name
//   1  "Biçim 4" (FormatMark), or "Biçim 3" while there is neither a kept profile nor a
//      typed semester, so that the version before reads the file
//   2  the number of profile rules R, then R lines of the profile's text form
//      (degree/GradeProfileText.h: "bant AA 90 4,00 geçer", "koşul GANO 2,00", ...)
//   then the target GANO as typed, the planned credits as typed, the number of pools M,
//   then M pools, then the number of removed pools, then as many pools. A pool is its path,
//   its start year ("2025", or empty), the number of its notes K, then K × 5 lines:
//   semester ("1" or "2"), row ("1" to "10"), course, letter, code.
//   Format 4 goes on with the number of kept profiles P, then P times: the name, the number
//   of rules R, R rules; then the number of typed semesters T, then T times: the kind
//   ("yaz", "intibak", "ek"), the name, the path of the pool it follows or joins (empty:
//   before every semester), that pool's semester ("1" or "2"), the number of courses C,
//   then C × 5 lines: name, code, credit, letter, term grade.
//
// Lines after the last block are kept as they were read. Files of earlier versions are
// read and written anew. Formats 1 and 2 hold the profile as five lines: the
// conditional-pass GANO, the conditional letters (blank between), the honours DNO, the
// high-honours DNO, then the goal fields, the number of letters N and N lines "letter
// bound coefficient" ("AA 90 4,00"), highest first. Format 2 has "Biçim 2" on line 1 and
// the pools as above; format 1 has the conditional-pass GANO on line 1, the earlier pools
// as plain paths and the notes after them with their pool's path and no row. An earlier
// version reads the mark as its conditional-pass GANO, refuses the file as damaged and
// never writes over it; the version before reads format 3 and refuses format 4 with its
// message. A file of a later format ("Biçim 5") is refused here with a message, never
// read as far as it goes.
class DegreeList
{
public:
    static inline const QString FilePath = QStringLiteral("C:/Agno.dll");
    static constexpr int Format = 4;
    static inline const QString FormatMark = QStringLiteral("Biçim 4");
    // The mark of a file that holds nothing format 3 lacks.
    static inline const QString FormatThreeMark = QStringLiteral("Biçim 3");
    // The kinds' words in the file.
    static QString kindWord(TypedSemester::Kind kind);
    // Why a profile's letters or honours names cannot be written: the code page lacks them.
    static inline const QString UnwritableProfile =
        QStringLiteral("Profilin harfleri ve onur adları Türkçe ya da Latin harfleriyle yazılmalı.");

    // Far more than any record holds; a count above it is damage, not data.
    static constexpr int MaxEntries = 1000;

    LineList &lines() { return m_lines; }
    const LineList &lines() const { return m_lines; }

    // The settings the lines hold. A missing line throws ListIndexError, a count or number
    // that is not one, or a profile that does not hold together, ConversionError.
    DegreeSettings settings() const;
    // The lines of the settings, keeping whatever followed the last block.
    void setSettings(const DegreeSettings &settings);

    // Whether anything stands at the file's path: a file, or what cannot be one (a folder,
    // a link to nothing), which the reader then refuses with its message.
    static bool fileExists();

private:
    // The file is read and written only by the program state, which refuses to write over
    // a file it could not read (degree/DegreeState.h).
    friend struct DegreeState;

    // Replaces the list with exactly the file's lines; throws FileOpenError.
    void read();
    // Writes every line; throws FileCreateError.
    void write() const;

    LineList m_lines;
};
