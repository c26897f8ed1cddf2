#pragma once

#include <QObject>

// Places every dialog of the program, message boxes included, as it shows: centred over the
// window it belongs to, or on the screen when that window is not shown (a message during
// start-up, a dialog without a parent). The window manager tells a window's frame only
// once the window is on the screen, so at a dialog's first showing the position is taken
// for the dialog's client area: the program places that area itself, rather than leaving
// the dialog one title bar above the centre. A message box, which sizes itself to its text
// only as it shows, is placed again at that size. A dialog the program moved itself keeps
// its place. Installed on the application.
class DialogPlacement : public QObject
{
public:
    explicit DialogPlacement(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
