#pragma once

#include <QPoint>
#include <QRect>

// Where a screen reader or a magnifier is told a control is: in the screen's own pixels,
// at every scale. Qt's windows are laid out in device-independent pixels (at 200 % one of
// them is two of the screen's); Qt's Windows bridge converts its positions, its Linux
// AT-SPI bridge (Qt 6.4) hands them over as they are, so a magnifier would follow a place
// half as far from the screen's corner as the control.
namespace AccessiblePositions {

// From the moment Qt's AT-SPI bridge comes up, the positions it is asked for (a control's
// extents, a character's, the control or character at a point) are answered in the screen's
// pixels (on X11), and the questions about a text's pieces and attribute runs are answered
// by AccessibleText, a password field's text as bullets; every other question goes to the
// bridge as before. Called once, by the application object, before any window is made.
// Nothing to do where there is no AT-SPI bus.
void standInForTheBridge();

// A screen's scale: its top-left corner, where Qt's device-independent geometry of the
// screen starts at the same point as the screen's own, and its factor.
struct ScreenScale
{
    QPoint origin;
    double factor = 1;

    QPoint toScreen(QPoint independent) const;
    QRect toScreen(const QRect &independent) const;
    // The device-independent pixel the screen pixel's middle lies in.
    QPoint fromScreen(QPoint screen) const;
};

} // namespace AccessiblePositions
