#pragma once

#include "base/CourseRows.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The main window's rows without a window: 40 texts, the shown semester, ten result lines
// and the two hidden scratch fields. Core commands run on it as they run on the window.
class FakeRows : public ShownRows
{
public:
    QString text(Column column, int row) const override { return m_texts[int(column)][row - 1]; }
    void setText(Column column, int row, const QString &text) override
    {
        m_texts[int(column)][row - 1] = text;
    }

    Semester shownSemester() const override { return m_shown; }
    void markSemester(Semester semester) override
    {
        m_shown = semester;
        marked.append(semester);
    }

    QString result(int row) const override { return m_results[row - 1]; }
    void setResult(int row, const QString &text) override
    {
        m_results[row - 1] = text;
        m_workings[row - 1].clear();
    }
    void setResultWorking(int row, const QString &working) override { m_workings[row - 1] = working; }

    void showPoolInUse() override { ++poolShown; }

    void noteShare(Share share, const QString &text) override
    {
        m_shares[share == Share::Midterm ? 0 : 1] = text;
        noted.append({share, text});
    }

    // Test side ------------------------------------------------------------------------------

    int poolShown = 0; // how often the window was told to show the pool in use

    // Shows a semester the way the window's radio buttons do before any command runs.
    void setShown(Semester semester) { m_shown = semester; }

    void setRow(int row, const QString &name, const QString &midterm, const QString &final,
                const QString &credit = QString())
    {
        setText(Column::Name, row, name);
        setText(Column::Midterm, row, midterm);
        setText(Column::Final, row, final);
        setText(Column::Credit, row, credit);
    }

    // The ten texts of a column, rows 1 to 10.
    QStringList column(Column column) const
    {
        return QStringList(m_texts[int(column)].begin(), m_texts[int(column)].end());
    }
    // The 40 texts in sheet order: names, midterms, finals, credits.
    QStringList fields() const
    {
        QStringList all;
        for (const Column c : Columns)
            all += column(c);
        return all;
    }
    // Sets the 40 texts from sheet order.
    void setFields(const QStringList &forty)
    {
        for (const Column c : Columns)
            for (int row = 1; row <= RowCount; ++row)
                setText(c, row, forty.at(10 * int(c) + row - 1));
    }

    // Every field and result line set to one text, as if the student had typed everywhere.
    void fillAll(const QString &text)
    {
        for (auto &column : m_texts)
            column.fill(text);
        m_results.fill(text);
    }

    QStringList results() const { return QStringList(m_results.begin(), m_results.end()); }
    // How result line n was reached, as the evaluation explained it.
    QString working(int row) const { return m_workings[row - 1]; }
    void fillResults(const QString &text) { m_results.fill(text); }

    // What "kirk" and "atmis" hold.
    QString share(Share share) const { return m_shares[share == Share::Midterm ? 0 : 1]; }
    // Every share noted, in order.
    QList<std::pair<Share, QString>> noted;
    // Every markSemester call, in order.
    QList<Semester> marked;

private:
    std::array<std::array<QString, RowCount>, 4> m_texts;
    std::array<QString, RowCount> m_results;
    std::array<QString, RowCount> m_workings;
    std::array<QString, 2> m_shares;
    Semester m_shown = Semester::First;
};
