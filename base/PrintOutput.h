#pragma once

#include <QStringList>

// The print window as the windows that write into it see it: one text of plain lines that
// the last composer replaced whole, and the modal showing of it. The main window creates
// the print window and hands it over as this, so no other window needs its header.
class PrintOutput
{
public:
    virtual ~PrintOutput() = default;
    virtual QStringList lines() const = 0;
    // Replaces the whole text; the font chosen for it stays. Each line whose index is in
    // keptWithNext (a heading) is printed on the page of the line after it.
    virtual void setLines(const QStringList &lines, const QList<qsizetype> &keptWithNext = {}) = 0;
    // Shows the text modally; returns when the window is closed.
    virtual void showModal() = 0;
};
