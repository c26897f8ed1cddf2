#pragma once

#include <QStringList>

// A list of text lines indexed from 0, the in-memory image of one of the program's files.
// Reading at or past the end is an error; writing one past the end appends a line, any
// further is an error. Every file the program keeps is one of these.
class LineList
{
public:
    LineList() = default;
    explicit LineList(qsizetype emptyLines) : m_lines(emptyLines) {}
    explicit LineList(QStringList lines) : m_lines(std::move(lines)) {}

    qsizetype count() const { return m_lines.size(); }
    const QString &at(qsizetype index) const;   // throws ListIndexError
    void set(qsizetype index, const QString &text); // throws ListInsertError

    const QStringList &lines() const { return m_lines; }
    void assign(QStringList lines) { m_lines = std::move(lines); }

    bool operator==(const LineList &other) const = default;

private:
    QStringList m_lines;
};
