#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QAbstractButton;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

// A command of a window, declared once: what the student sees of it and what it does. The
// menus and buttons that offer it refer to it by its name. A menu or submenu is declared
// the same way: its handler runs as it opens.
struct ActionEntry
{
    QString name;                  // the established name of the item or button that offers it
    QString text;                  // a menu item's text; a tool button's hint unless it has one
    QList<QKeySequence> keys = {}; // its shortcuts, the first one shown in its menu
    QIcon (*picture)() = nullptr;  // drawn in a menu when the menu first opens
    std::function<void()> handler = {};
    QString hint = {};             // a tool button's hint where it is not the text
};

// A place in a menu, in the order shown: an item or submenu by its entry's name, a
// separator without a name. A hidden item is in no menu: its keys work while no menu
// shows it.
struct MenuEntry
{
    QString name;
    QList<MenuEntry> items = {}; // a submenu's items
    bool hidden = false;
};

// A tool button offering a command: the command's picture, its hint, and with showsText
// its text beneath the picture.
struct ToolPlace
{
    QString command;
    QString button; // the button's established name
    QRect at;
    bool showsText = false;
};

// The commands of one window. Menus and buttons are built from the entries they name; a
// name the table lacks is a fault of the window's layout and throws std::logic_error.
class ActionTable
{
public:
    explicit ActionTable(QList<ActionEntry> entries) : m_entries(std::move(entries)) {}

    const QList<ActionEntry> &entries() const { return m_entries; }
    const ActionEntry &entry(const QString &name) const;

    // One menu of the bar per entry; the items' actions are named as their entries.
    void buildMenuBar(QMenuBar *bar, const QList<MenuEntry> &menus) const;
    void buildMenu(QMenu *menu, const QList<MenuEntry> &items) const;
    QToolButton *buildToolButton(QWidget *panel, const ToolPlace &place) const;
    // A button with its own caption that runs the command and shows its picture.
    void offer(QAbstractButton *button, const QString &name) const;

private:
    void buildItems(QMenu *menu, const QList<MenuEntry> &items, QWidget *window) const;
    void buildSubmenu(QMenu *menu, const MenuEntry &place, QWidget *window) const;

    QList<ActionEntry> m_entries;
};
