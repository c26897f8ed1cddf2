#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Gives the keyboard focus back when a modal window (a dialog or a message) closes: to the
// control that had it when the window opened, with that control's window active again, so
// that the next key the student presses (a menu shortcut too) works there at once. Left to
// the window system, the focus went to whichever window it chose, sometimes to none.
// A dialog that closes forgets which of its controls had the focus, so that it opens on its
// first stop again (or on the one it chooses itself), never on the button it was left with.
// Installed on the application.
class FocusReturn : public QObject
{
public:
    explicit FocusReturn(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Opened
    {
        QPointer<QWidget> window;
        QPointer<QWidget> focusBefore;
    };
    QList<Opened> m_open; // the modal windows on the screen, the last opened last
};
