#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QMenu;
class QMenuBar;
class QAction;

// A menu declared as data: one entry per item, separator or submenu, in the order shown.
// Every item and submenu carries its established name as objectName.
struct MenuEntry
{
    QString name;               // empty for a separator
    QString text;
    QKeySequence shortcut = {};
    std::function<void()> handler = {};
    // The item's small picture, drawn when its menu first opens (menus of the bar itself
    // show their text only).
    QIcon (*icon)() = nullptr;
    QList<MenuEntry> submenu = {}; // a submenu when not empty
    std::function<void()> aboutToShow = {}; // runs when the submenu opens
    QList<QKeySequence> moreShortcuts = {};  // further keys for the same item
    // A hidden item is in no menu: its action belongs to the menu bar's window, so its
    // keys work while no menu shows it.
    bool hidden = false;
};

inline MenuEntry menuSeparator()
{
    return MenuEntry{};
}

namespace MenuTable {

// Adds the entries to the menu; submenus are built the same way.
void build(QMenu *menu, const QList<MenuEntry> &entries);
// Adds one menu per entry to the bar.
void build(QMenuBar *bar, const QList<MenuEntry> &menus);

} // namespace MenuTable
