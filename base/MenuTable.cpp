#include "base/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace MenuTable {

namespace {

QMenu *buildSubmenu(QMenu *menu, const MenuEntry &entry)
{
    menu->setObjectName(entry.name);
    menu->menuAction()->setObjectName(entry.name);
    if (entry.aboutToShow)
        QObject::connect(menu, &QMenu::aboutToShow, menu, entry.aboutToShow);
    build(menu, entry.submenu);
    return menu;
}

} // namespace

void build(QMenu *menu, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        if (entry.name.isEmpty()) {
            menu->addSeparator();
        } else if (!entry.submenu.isEmpty()) {
            buildSubmenu(menu->addMenu(entry.text), entry);
        } else {
            QAction *action = menu->addAction(entry.text);
            action->setObjectName(entry.name);
            action->setShortcut(entry.shortcut);
            if (entry.handler)
                QObject::connect(action, &QAction::triggered, menu, entry.handler);
        }
    }
}

void build(QMenuBar *bar, const QList<MenuEntry> &menus)
{
    for (const MenuEntry &entry : menus)
        buildSubmenu(bar->addMenu(entry.text), entry);
}

} // namespace MenuTable
