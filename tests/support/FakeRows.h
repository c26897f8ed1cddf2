#pragma once

// The main window's rows as a core command sees them, without a window, and a notifier
// that records what would have been shown.

#include "base/CourseRows.h"
#include "base/Notifier.h"

#include <QStringList>

#include <array>

class FakeRows : public ShownRows
{
public:
    QString text(Column column, int row) const override { return m_fields[int(column)][row - 1]; }
    void setText(Column column, int row, const QString &text) override { m_fields[int(column)][row - 1] = text; }
    Semester shownSemester() const override { return m_semester; }
    void markSemester(Semester semester) override { m_semester = semester; }
    QString result(int row) const override { return m_results[row - 1]; }
    void setResult(int row, const QString &text) override { m_results[row - 1] = text; }
    QString passThrough(Scratch, const QString &text) override { return text; }

    // The 40 fields in the sheet's order: names, midterms, finals, credits.
    QStringList fields() const
    {
        QStringList texts;
        for (const Column column : Columns)
            for (int row = 1; row <= RowCount; ++row)
                texts.append(text(column, row));
        return texts;
    }
    QStringList results() const { return QStringList(m_results.begin(), m_results.end()); }
    void fillAll(const QString &text)
    {
        for (auto &column : m_fields)
            column.fill(text);
        m_results.fill(text);
    }

private:
    std::array<std::array<QString, RowCount>, 4> m_fields;
    std::array<QString, RowCount> m_results;
    Semester m_semester = Semester::First;
};

class RecordingNotifier : public Notifier
{
public:
    void message(const QString &text) override { shown.append(u"message: " + text); }
    void error(const QString &text) override { shown.append(u"error: " + text); }
    bool askYesNo(const QString &text) override
    {
        shown.append(u"question: " + text);
        return true;
    }
    QStringList take() { return std::exchange(shown, {}); }

    QStringList shown;
};
