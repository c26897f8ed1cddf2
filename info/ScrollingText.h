#pragma once

#include <QStringList>

// The scrolling of the credits text and of the main window's help text: at every step the
// first line goes to the end, so the text rises by one line in an endless loop.
namespace ScrollingText {

// One step; fewer than two lines stay as they are.
QStringList scrolledUp(QStringList lines);

} // namespace ScrollingText
