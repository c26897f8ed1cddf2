/*
 * Turns nested MenuEntry data into Qt menus by mutual recursion: buildSubmenu names a menu and
 * passes its entries to buildEntries, which calls buildSubmenu for each nested one. The bar's
 * build also passes its window down, which hidden entries need.
 */
#include "base/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace MenuTable {

namespace {

void buildEntries(QMenu *menu, const QList<MenuEntry> &entries, QWidget *window);

QMenu *buildSubmenu(QMenu *menu, const MenuEntry &entry, QWidget *window)
{
    menu->setObjectName(entry.name);
    menu->menuAction()->setObjectName(entry.name);
    if (entry.aboutToShow)
        QObject::connect(menu, &QMenu::aboutToShow, menu, entry.aboutToShow);
    buildEntries(menu, entry.submenu, window);
    return menu;
}

// The picture is drawn when the menu that shows the item first opens: a start draws
// only what the student sees.
void giveIcon(QMenu *menu, QAction *action, QIcon (*icon)())
{
    // With the action as context, deleting it drops the pending connection.
    if (icon)
        QObject::connect(menu, &QMenu::aboutToShow, action, [action, icon] { action->setIcon(icon()); },
                         Qt::SingleShotConnection);
}

void buildEntries(QMenu *menu, const QList<MenuEntry> &entries, QWidget *window)
{
    for (const MenuEntry &entry : entries) {
        if (entry.name.isEmpty()) {
            menu->addSeparator();
        } else if (!entry.submenu.isEmpty()) {
            QMenu *submenu = buildSubmenu(menu->addMenu(entry.text), entry, window);
            giveIcon(menu, submenu->menuAction(), entry.icon);
        } else {
            QAction *action = nullptr;
            // Without a window, as in build(QMenu *), a hidden entry becomes an ordinary visible
            // item.
            if (entry.hidden && window) {
                action = new QAction(entry.text, menu);
                window->addAction(action);
            } else {
                action = menu->addAction(entry.text);
            }
            action->setObjectName(entry.name);
            QList<QKeySequence> keys = QList<QKeySequence>{entry.shortcut} + entry.moreShortcuts;
            // An entry without a shortcut contributes an empty sequence, dropped here: an empty
            // shortcut with F5 in moreShortcuts leaves just F5.
            keys.removeAll(QKeySequence());
            action->setShortcuts(keys);
            if (entry.handler)
                QObject::connect(action, &QAction::triggered, menu, entry.handler);
            giveIcon(menu, action, entry.icon);
        }
    }
}

} // namespace

void build(QMenu *menu, const QList<MenuEntry> &entries)
{
    buildEntries(menu, entries, nullptr);
}

void build(QMenuBar *bar, const QList<MenuEntry> &menus)
{
    // window() is read now, so the bar must already sit in its window; a parentless bar would
    // return itself.
    for (const MenuEntry &entry : menus)
        buildSubmenu(bar->addMenu(entry.text), entry, bar->window());
}

} // namespace MenuTable
