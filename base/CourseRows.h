#pragma once

#include <QString>

// Which semester the main window shows; its rows live from line 0 or line 40 of the sheet.
enum class Semester { First, Second };

// The four fields of a course row, in the order the sheet keeps them (and in which the
// rows are stored and filled): names, midterms, finals, credits.
enum class Column { Name = 0, Midterm = 1, Final = 2, Credit = 3 };

constexpr int RowCount = 10;
constexpr Column Columns[] = {Column::Name, Column::Midterm, Column::Final, Column::Credit};

// How the windows name a column's fields: the field of row n is named <prefix><offset + n>
// and a screen reader reads it "n. <words>" ("Edit13", "3. ders vize notu").
struct RowFieldNames
{
    const char16_t *prefix;
    int offset;
    const char16_t *words;

    QString name(int row) const { return QString::fromUtf16(prefix) + QString::number(offset + row); }
    QString spoken(int row) const
    {
        return QString::number(row) + QStringLiteral(". ") + QString::fromUtf16(words);
    }
};

// The four columns' fields, by Column: the main window's rows and the success-grade window's
// rows carry these names, and nothing else writes them.
inline constexpr RowFieldNames CourseFieldNames[] = {
    {u"Edit", 0, u"ders adı"},
    {u"Edit", 10, u"ders vize notu"},
    {u"Edit", 20, u"ders final notu"},
    {u"kr", 0, u"ders kredisi"},
};

// The established name of a field: "Edit1" the first name, "kr10" the tenth credit.
inline QString fieldName(Column column, int row)
{
    return CourseFieldNames[int(column)].name(row);
}

constexpr int baseLine(Semester semester)
{
    return semester == Semester::First ? 0 : 40;
}

// The sheet line of a field: row 1 to 10 of the given column of a semester.
constexpr int sheetLine(Semester semester, Column column, int row)
{
    return baseLine(semester) + 10 * int(column) + row - 1;
}

// The 40 texts of the shown semester. The main window gives its fields through this, so
// that storing and filling run the same code on the window and in tests.
class CourseFields
{
public:
    virtual ~CourseFields() = default;
    virtual QString text(Column column, int row) const = 0;     // row 1 to 10
    virtual void setText(Column column, int row, const QString &text) = 0;
};

// What a command may ask of the main window: its 40 fields, which semester it shows, the
// ten result lines beside the rows and the two hidden scratch fields through which the
// evaluations pass their intermediate numbers.
class ShownRows : public CourseFields
{
public:
    virtual Semester shownSemester() const = 0;
    // Marks the semester on the window's radio buttons; no switch runs.
    virtual void markSemester(Semester semester) = 0;

    virtual QString result(int row) const = 0; // row 1 to 10
    // Sets a result line; the working of the line before it is forgotten.
    virtual void setResult(int row, const QString &text) = 0;
    // How the result line of a row was reached, step by step, in Turkish; given right after
    // the line it explains. The window shows it when the line is hovered; rows that show no
    // workings may leave it out.
    virtual void setResultWorking(int /*row*/, const QString & /*working*/) {}

    // The pool the rows belong to, or whether it is saved, changed: the window shows it.
    virtual void showPoolInUse() {}

    // The hidden fields "kirk" (kırk, forty) and "atmis" (atmış, sixty) hold, as decimal
    // text, the midterm's 40 % share and the final's 60 % share of the row an evaluation
    // computed last. Nothing reads them back: the evaluation computes with the shares
    // themselves.
    enum class Share { Midterm, Final };
    virtual void noteShare(Share share, const QString &text) = 0;
};

// Empties the ten result lines.
inline void clearResults(ShownRows &rows)
{
    for (int row = 1; row <= RowCount; ++row)
        rows.setResult(row, QString());
}

// Empties names and grades of the rows and sets every credit to "0".
inline void emptyRows(CourseFields &rows)
{
    for (const Column column : Columns)
        for (int row = 1; row <= RowCount; ++row)
            rows.setText(column, row, column == Column::Credit ? QStringLiteral("0") : QString());
}
