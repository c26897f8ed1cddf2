#pragma once

#include <QList>
#include <QString>

class QAbstractItemView;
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

// A column of course rows: its field in row n is named <prefix><offset + n> and is read as
// "n. <words>" ("3. ders vize notu").
struct RowColumn
{
    QString prefix;
    int offset;
    QString words;
};

// The main window's four columns, in the words of its column captions; the success-grade
// window has them too.
extern const QList<RowColumn> CourseColumns;

// The names of the ten rows' fields in those columns.
QList<Name> rowNames(const QList<RowColumn> &columns);

// Names the window and every control of it: first those of the table, then by the rule the
// rest that have no name yet: the window by its caption, a button or box by its caption
// without the & marker, a tool button by its hint (its caption when it has none), a field
// by the caption that is its buddy (without a closing colon), and a tabbed page by its
// tab's title. A control's hint, where it is not its name, is its description. A name in
// the table that the window lacks throws std::logic_error.
void nameControls(QWidget *window, const QList<Name> &table = {});

// Tells a screen reader that a command wrote new lines into the list: each line that reads
// something says its new name. However many lines the command writes, they are told once,
// when the command's event is done. The keyboard focus and the selection stay where they are.
void announceNewLines(QAbstractItemView *list);

} // namespace ScreenReader
