#pragma once

#include "base/CourseRows.h"

#include <QList>
#include <QString>

#include <span>

class QAbstractItemView;
class QAction;
class QAccessibleEvent;
class QLabel;
class QLineEdit;
class QWidget;

// What a screen reader reads of a window, and how it learns that a command's results came.
// Every window names its controls once, from one table and the rule below.
namespace ScreenReader {

// A control's name as a screen reader says it, by the control's established name. The
// window's own established name names the window.
struct Name
{
    QString control;
    QString name;
};

// The names of the ten rows' fields of each column (base/CourseRows.h's CourseFieldNames, and
// the columns a window adds beside them).
QList<Name> rowNames(std::span<const RowFieldNames> columns);

// Names the window and every control of it: first those of the table, then by the rule the
// rest that have no name yet: the window by its caption, a button or box by its caption
// without the & marker, a tool button by its hint (its caption when it has none), a field
// by the caption that is its buddy (without a closing colon), and a tabbed page by its
// tab's title. A control's hint, where it is not its name, is its description. A name in
// the table that the window lacks throws std::logic_error.
void nameControls(QWidget *window, const QList<Name> &table = {});

// While it lives no accessibility event leaves the program. A command that rewrites dozens
// of fields at once (three events each) floods the screen reader, and Orca drops every
// notification that comes during a flood, the result's announcement with it; the fields are
// read as they are when the student reaches them.
class QuietWhileRewriting
{
public:
    QuietWhileRewriting();
    ~QuietWhileRewriting();
    QuietWhileRewriting(const QuietWhileRewriting &) = delete;
    QuietWhileRewriting &operator=(const QuietWhileRewriting &) = delete;

private:
    void (*m_previous)(QAccessibleEvent *);
};

// Speaks a command's result once, wherever the focus is: the window's notice (an object
// that is never drawn, with the role of a notification) takes the text as its name and
// tells that it shows, which Orca speaks at once. Nothing is sent for an empty text or
// while no assistive technology listens.
void announce(QWidget *window, const QString &text);

// Speaks "<name>: <text>" of each field that shows something, in one announcement.
void announceFields(QWidget *window, const QList<QLineEdit *> &fields);

// Speaks the lines a command wrote into the list, each by its accessible name (the course
// and its result), however many lines the command writes: once, when the command's event is
// done. The keyboard focus and the selection stay where they are.
void announceLines(QAbstractItemView *list);

// A label that works as a button (or, with an address, as a link) is read as one: its role,
// its press action and, for a link, the address as its description.
void actAsButton(QLabel *label, const QString &address = {});

// A note shown beneath a field for a moment (WindowKit::showNote) is read as a tooltip: the
// window's notice says it, once.
void readAsNote(QLabel *note);

// A menu item is read with its key ("Vize Değerlendir, Alt+V"), as a screen reader reads
// the items of other programs: Qt hands the key over in a form that Orca takes for a path
// of keys and leaves unsaid. The item's name stays its text.
void sayKeyWithItem(QAction *item);

// Only the list with the focus has a focused line: while the focus is elsewhere the list
// keeps no current line (a screen reader would hear two focused objects); it comes back
// when the focus does, and is said then.
void currentLineOnlyWithFocus(QAbstractItemView *list);

} // namespace ScreenReader
