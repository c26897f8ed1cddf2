/*
 * Turns declared menu and button layouts into Qt widgets, looking up each named command in the
 * table's entries. A menu bar's places go to buildSubmenu, which fills each menu through
 * buildItems; that calls buildSubmenu again for a place with items of its own, so menus nest as
 * deep as they are declared. The window handed down this path carries the shortcuts of hidden
 * items. Tool buttons get their picture and handler through offer, as do buttons made elsewhere.
 */
#include "base/ActionTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <stdexcept>

namespace {

// The picture is drawn when the menu that shows the item first opens: a start draws
// only what the student sees.
void giveIcon(QMenu *menu, QAction *action, QIcon (*picture)())
{
    // The action is the connection's context, so an action deleted before the menu opens takes its
    // pending picture with it.
    if (picture)
        QObject::connect(menu, &QMenu::aboutToShow, action, [action, picture] { action->setIcon(picture()); },
                         Qt::SingleShotConnection);
}

} // namespace

const ActionEntry &ActionTable::entry(const QString &name) const
{
    for (const ActionEntry &entry : m_entries) {
        // The first match wins, so a second entry of the same name is never reached. The reference
        // points into m_entries and lasts no longer than the table.
        if (entry.name == name)
            return entry;
    }
    throw std::logic_error("no command named " + name.toStdString());
}

void ActionTable::buildSubmenu(QMenu *menu, const MenuEntry &place, QWidget *window) const
{
    const ActionEntry &command = entry(place.name);
    menu->setObjectName(command.name);
    menu->menuAction()->setObjectName(command.name);
    // Connected before the items are built: Qt runs slots in the order of connection, so the
    // handler runs before this menu's item pictures are drawn.
    if (command.handler)
        QObject::connect(menu, &QMenu::aboutToShow, menu, command.handler);
    buildItems(menu, place.items, window);
}

void ActionTable::buildItems(QMenu *menu, const QList<MenuEntry> &items, QWidget *window) const
{
    for (const MenuEntry &place : items) {
        if (place.name.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        const ActionEntry &command = entry(place.name);
        if (!place.items.isEmpty()) {
            QMenu *submenu = menu->addMenu(command.text);
            buildSubmenu(submenu, place, window);
            giveIcon(menu, submenu->menuAction(), command.picture);
            continue;
        }
        QAction *action = nullptr;
        // A shortcut works only through a widget that holds its action, here the window. buildMenu
        // passes no window, so there a hidden item is shown like the others.
        if (place.hidden && window) {
            action = new QAction(command.text, menu);
            window->addAction(action);
        } else {
            action = menu->addAction(command.text);
        }
        action->setObjectName(command.name);
        action->setShortcuts(command.keys);
        if (command.handler)
            QObject::connect(action, &QAction::triggered, menu, command.handler);
        giveIcon(menu, action, command.picture);
    }
}

void ActionTable::buildMenuBar(QMenuBar *bar, const QList<MenuEntry> &menus) const
{
    for (const MenuEntry &place : menus)
        buildSubmenu(bar->addMenu(entry(place.name).text), place, bar->window());
}

void ActionTable::buildMenu(QMenu *menu, const QList<MenuEntry> &items) const
{
    buildItems(menu, items, nullptr);
}

QToolButton *ActionTable::buildToolButton(QWidget *panel, const ToolPlace &place) const
{
    const ActionEntry &command = entry(place.command);
    auto *button = new QToolButton(panel);
    button->setObjectName(place.button);
    button->setToolTip(command.hint.isEmpty() ? command.text : command.hint);
    button->setStatusTip(button->toolTip());
    button->setIconSize(QSize(20, 20)); // the size the tool pictures are drawn for
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(place.at);
    if (place.showsText) {
        button->setText(command.text);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    offer(button, place.command);
    return button;
}

void ActionTable::offer(QAbstractButton *button, const QString &name) const
{
    const ActionEntry &command = entry(name);
    // Unlike a menu item's, a button's picture is drawn at once.
    if (command.picture)
        button->setIcon(command.picture());
    if (command.handler)
        QObject::connect(button, &QAbstractButton::clicked, button, command.handler);
}
