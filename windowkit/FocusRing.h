#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QStyle;
class QWidget;

// A ring around whichever control has the keyboard focus, in every window, drawn just
// outside the control. The platform's style shows the focus on some controls only, and not
// at all on the flat course fields, the flat buttons or the tool buttons. Made once, with
// the application.
class FocusRing : public QObject
{
public:
    explicit FocusRing(QObject *parent);

    // The ring's width in pixels, outside the control: a dark line next to it, a light one
    // around that.
    static constexpr int Width = 2;

private:
    void follow(QWidget *focus);

    QStyle *m_style;
    QPointer<QFocusFrame> m_ring; // goes with the window it was in; made again when needed
};
