#include "windowkit/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

FocusReturn::FocusReturn(QObject *parent) : QObject(parent)
{
}

bool FocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        QWidget *focus = QApplication::focusWidget();
        if (dialog && dialog->isWindow() && dialog->isModal() && focus && !dialog->isAncestorOf(focus))
            m_open.append({dialog, focus});
    } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
        m_open.removeIf([](const Opened &opened) { return !opened.window; }); // gone unseen
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            if (m_open.at(i).window != watched)
                continue;
            const QPointer<QWidget> focus = m_open.takeAt(i).focusBefore;
            if (focus && focus->isVisible() && focus->isEnabled()) {
                focus->window()->activateWindow();
                focus->setFocus(Qt::ActiveWindowFocusReason);
            }
            break;
        }
        // The window forgets where its focus was: shown again, it opens on its first stop
        // (or where it puts the focus itself), not on the button it was closed with.
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
            if (QWidget *left = dialog->focusWidget(); left && left != QApplication::focusWidget())
                left->clearFocus();
        }
    }
    return QObject::eventFilter(watched, event);
}
