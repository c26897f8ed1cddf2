#include "windowkit/ActionTable.h"

#include "windowkit/LabelFit.h"
#include "windowkit/ScreenReader.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

QList<QKeySequence> ActionEntry::shortcuts() const
{
    QList<QKeySequence> sequences;
    for (const QKeyCombination key : keys) {
        if (key.key() != Qt::Key_unknown)
            sequences.append(QKeySequence(key));
    }
    return sequences;
}

namespace ActionTable {

namespace {

// The style cuts the middle out of a caption wider than its room (Windows' style, in
// Wine's wider fallback font, showed "Te…le"): a smaller font, down to 8 px, while the
// caption is wider than the button less its frame and the 3 px a side that the widest of
// the styles (Windows') keeps inside the frame.
void fitToolCaption(QToolButton *button)
{
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    fitFont(button, button->text(), button->width() - 2 * (frame + 3));
}

// The picture is drawn when the menu that shows the item first opens: a start draws
// only what the student sees.
void giveIcon(QMenu *menu, QAction *action, QIcon (*picture)())
{
    if (picture)
        QObject::connect(menu, &QMenu::aboutToShow, action, [action, picture] { action->setIcon(picture()); },
                         Qt::SingleShotConnection);
}

void nameMenu(QMenu *menu, const ActionEntry &entry, const std::function<void()> &handler)
{
    menu->setObjectName(entry.name.toString());
    menu->menuAction()->setObjectName(entry.name.toString());
    if (handler)
        QObject::connect(menu, &QMenu::aboutToShow, menu, handler);
}

void makeItem(QMenu *menu, QAction *action, const ActionEntry &entry, const std::function<void()> &handler)
{
    action->setObjectName(entry.name.toString());
    action->setShortcuts(entry.shortcuts());
    if (handler)
        QObject::connect(action, &QAction::triggered, menu, handler);
    giveIcon(menu, action, entry.picture);
}

} // namespace

QMenu *addMenu(QMenuBar *bar, const ActionEntry &entry, const std::function<void()> &handler)
{
    QMenu *menu = bar->addMenu(entry.text.toString());
    nameMenu(menu, entry, handler);
    return menu;
}

QMenu *addSubmenu(QMenu *menu, const ActionEntry &entry, const std::function<void()> &handler)
{
    QMenu *submenu = menu->addMenu(entry.text.toString());
    nameMenu(submenu, entry, handler);
    giveIcon(menu, submenu->menuAction(), entry.picture);
    return submenu;
}

QAction *addItem(QMenu *menu, const ActionEntry &entry, const std::function<void()> &handler)
{
    QAction *action = menu->addAction(entry.text.toString());
    makeItem(menu, action, entry, handler);
    ScreenReader::sayKeyWithItem(action);
    return action;
}

QAction *addHiddenItem(QWidget *window, QMenu *menu, const ActionEntry &entry,
                       const std::function<void()> &handler)
{
    auto *action = new QAction(entry.text.toString(), menu);
    window->addAction(action);
    makeItem(menu, action, entry, handler);
    return action;
}

QToolButton *addToolButton(QWidget *panel, const ToolPlace &place, const ActionEntry &entry,
                           const std::function<void()> &handler)
{
    auto *button = new QToolButton(panel);
    button->setObjectName(place.button.toString());
    button->setToolTip((entry.hint.isEmpty() ? entry.text : entry.hint).toString());
    button->setStatusTip(button->toolTip());
    button->setIconSize(QSize(20, 20)); // the size the tool pictures are drawn for
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(place.at);
    if (place.showsText) {
        button->setText(entry.text.toString());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        fitToolCaption(button);
    }
    offer(button, entry, handler);
    return button;
}

void offer(QAbstractButton *button, const ActionEntry &entry, const std::function<void()> &handler)
{
    if (entry.picture)
        button->setIcon(entry.picture());
    if (handler)
        QObject::connect(button, &QAbstractButton::clicked, button, handler);
}

} // namespace ActionTable
