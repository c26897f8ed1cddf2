#include "windowkit/DialogPlacement.h"

#include "windowkit/WindowKit.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QTimer>

namespace {

// Marks a dialog this placement moved, so that its next showing is placed anew.
constexpr char PlacedHere[] = "notakarPlacedHere";
// Marks a dialog while it is being shown: a message box takes its final size only in its
// own show handling, after this placement saw the showing, and is placed again then.
constexpr char BeingShown[] = "notakarBeingShown";

// The frame around a shown window's client area; none for a window never shown.
QMargins frameOf(const QWidget *window)
{
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Moves the dialog to its place: its client area centred over its parent window's, within
// the screen together with its frame.
void place(QDialog *dialog)
{
    QWidget *parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (parent && !parent->isVisible())
        parent = nullptr;
    const QScreen *screen = parent ? parent->screen() : dialog->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();

    QRect client(QPoint(), dialog->size());
    client.moveCenter(parent ? parent->geometry().center() : available.center());

    // Its own frame once it has been shown; before that, the frame of the window it belongs
    // to, which the same window manager draws alike; none for a window without a frame.
    const QMargins ownFrame = frameOf(dialog);
    const bool frameless = dialog->windowFlags().testFlag(Qt::FramelessWindowHint);
    const QMargins frame = !ownFrame.isNull() || !parent || frameless ? ownFrame : frameOf(parent);
    QRect outer = client.marginsAdded(frame);
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    client = outer.marginsRemoved(frame);

    // move() takes the frame's corner, which for a window never shown is its client's.
    dialog->move(client.topLeft() - QPoint(ownFrame.left(), ownFrame.top()));
}

} // namespace

DialogPlacement::DialogPlacement(QObject *parent) : QObject(parent)
{
}

bool DialogPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow())
            WindowKit::fitToScreen(dialog); // its size first: where it goes depends on it
        if (dialog && dialog->isWindow() && !dialog->testAttribute(Qt::WA_Moved)) {
            place(dialog); // marks the dialog moved, so Qt's own placement stands aside
            dialog->setProperty(PlacedHere, true);
            dialog->setProperty(BeingShown, true);
            QTimer::singleShot(0, dialog, [dialog] { dialog->setProperty(BeingShown, QVariant()); });
        }
    } else if (event->type() == QEvent::Resize && watched->property(BeingShown).toBool()) {
        place(static_cast<QDialog *>(watched));
    } else if (event->type() == QEvent::Hide && watched->property(PlacedHere).toBool()) {
        // As with Qt's own placement, the next showing is centred again.
        auto *dialog = static_cast<QWidget *>(watched);
        dialog->setAttribute(Qt::WA_Moved, false);
        dialog->setProperty(PlacedHere, QVariant());
    }
    return QObject::eventFilter(watched, event);
}
