/*
 * Holds in memory what a window and its message boxes would show, so commands can run without
 * either. A test fills the public members, runs a command through the overrides, then reads the
 * members back.
 */
#pragma once

#include "base/CourseRows.h"
#include "base/Notifier.h"

#include <QString>
#include <QStringList>

// The main window's rows as plain texts: 40 fields, ten result lines, the shown semester.
class FakeShownRows : public ShownRows
{
public:
    // Indexed by the row number itself, so row 10 needs slot 10; the column's integer value must
    // lie in 0 to 3.
    QString texts[4][RowCount + 1];
    QString results[RowCount + 1];
    Semester semester = Semester::First;

    void setRow(int row, const QString &name, const QString &midterm, const QString &finalGrade,
                const QString &credit)
    {
        texts[int(Column::Name)][row] = name;
        texts[int(Column::Midterm)][row] = midterm;
        texts[int(Column::Final)][row] = finalGrade;
        texts[int(Column::Credit)][row] = credit;
    }

    QString text(Column column, int row) const override { return texts[int(column)][row]; }
    void setText(Column column, int row, const QString &text) override
    {
        texts[int(column)][row] = text;
    }
    Semester shownSemester() const override { return semester; }
    // Changes the mark alone: texts and results keep their values.
    void markSemester(Semester shown) override { semester = shown; }
    QString result(int row) const override { return results[row]; }
    void setResult(int row, const QString &text) override { results[row] = text; }
    QString passThrough(Scratch, const QString &text) override { return text; }
};

// Keeps every message and error a command would have shown, in order.
class RecordingNotifier : public Notifier
{
public:
    QStringList messages;
    QStringList errors;

    void message(const QString &text) override { messages.append(text); }
    void error(const QString &text) override { errors.append(text); }
    // Every question is answered yes and lands among the messages, with nothing to tell it from a
    // plain one.
    bool askYesNo(const QString &text) override
    {
        messages.append(text);
        return true;
    }
};
