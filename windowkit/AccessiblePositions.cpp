#include "windowkit/AccessiblePositions.h"

#include <cmath>

namespace AccessiblePositions {

QPoint ScreenScale::toScreen(QPoint independent) const
{
    const QPoint offset = independent - origin;
    return origin + QPoint(int(std::lround(offset.x() * factor)), int(std::lround(offset.y() * factor)));
}

QRect ScreenScale::toScreen(const QRect &independent) const
{
    // Both corners are mapped, so that a control next to another ends where that one starts.
    const QPoint topLeft = toScreen(independent.topLeft());
    const QPoint end = toScreen(independent.topLeft() + QPoint(independent.width(), independent.height()));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

QPoint ScreenScale::fromScreen(QPoint screen) const
{
    // The pixel's middle decides, as the rounded edges of toScreen do.
    const QPoint offset = screen - origin;
    return origin + QPoint(int(std::floor((offset.x() + 0.5) / factor)),
                           int(std::floor((offset.y() + 0.5) / factor)));
}

} // namespace AccessiblePositions
