/*
 * Rotates the lines on its own copy, so callers must keep the returned list.
 */
#include "info/ScrollingText.h"

namespace ScrollingText {

QStringList scrolledUp(QStringList lines)
{
    if (lines.size() >= 2)
        lines.append(lines.takeFirst());
    return lines;
}

} // namespace ScrollingText
