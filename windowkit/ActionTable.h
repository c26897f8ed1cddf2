#pragma once

#include <QIcon>
#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QStringView>

#include <array>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

// What the student sees of a command, declared once as constant data: the established
// name of the item or button that offers it (its objectName), its text, its keys and its
// picture. A window's table of commands holds one per command; the builders below make
// the Qt objects that offer it. A menu or submenu is declared the same way.
struct ActionEntry
{
    QStringView name;                  // the objectName of the item or button
    QStringView text;                  // a menu item's text (a menu's with the & before the letter that opens it
                                       // with Alt); a tool button's hint unless it has one
    std::array<QKeyCombination, 2> keys = {Qt::Key_unknown, Qt::Key_unknown}; // the first is shown
    QIcon (*picture)() = nullptr;      // drawn in a menu when the menu first opens
    QStringView hint = {};             // a tool button's hint where it is not the text

    QList<QKeySequence> shortcuts() const;
};

// Where a tool button stands on its panel: its established name, its place, and with
// showsText the command's text beneath the picture.
struct ToolPlace
{
    QStringView button;
    QRect at = {};
    bool showsText = false;
};

// The builders: each makes one place that offers the entry and runs handler (which may
// be empty) when it is chosen.
namespace ActionTable {

// A menu of the bar, or a submenu; the handler runs as it opens.
QMenu *addMenu(QMenuBar *bar, const ActionEntry &entry, const std::function<void()> &handler);
QMenu *addSubmenu(QMenu *menu, const ActionEntry &entry, const std::function<void()> &handler);
QAction *addItem(QMenu *menu, const ActionEntry &entry, const std::function<void()> &handler);
// An item in no menu: its keys belong to the window and work while no menu shows it.
QAction *addHiddenItem(QWidget *window, QMenu *menu, const ActionEntry &entry,
                       const std::function<void()> &handler);
QToolButton *addToolButton(QWidget *panel, const ToolPlace &place, const ActionEntry &entry,
                           const std::function<void()> &handler);
// A button with its own caption that runs the command and shows its picture.
void offer(QAbstractButton *button, const ActionEntry &entry, const std::function<void()> &handler);

} // namespace ActionTable
