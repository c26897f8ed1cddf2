#pragma once

#include "base/CourseRows.h"

#include <QList>

class CommandRunner;
class QFrame;
class QLineEdit;
class QWidget;

// The main window's ten course rows: three groups (courses with credits, midterms,
// finals) of sky-blue flat fields, and the cover panel that hides them while the start-up
// password is asked. The fields are made on the given parent; their rules speak through the
// window's runner.
class CourseRowsPanel
{
public:
    CourseRowsPanel(QWidget *parent, CommandRunner &commands);

    QLineEdit *field(Column column, int row) const { return m_fields[int(column)][row - 1]; }
    QFrame *cover() const { return m_cover; }
    // The fields as the student fills a course in: row by row, each row's credit, name,
    // midterm and final.
    QList<QWidget *> readingOrder() const;

private:
    QLineEdit *m_fields[4][RowCount] = {};
    QFrame *m_cover = nullptr; // Panel2
};
