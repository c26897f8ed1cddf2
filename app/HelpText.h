#pragma once

#include <QStringList>

// The help panel's text: thirty lines that scroll upwards in a loop.
namespace HelpText {

const QStringList &lines();

// One step of the scrolling: the first line goes to the end.
QStringList scrolled(QStringList lines);

} // namespace HelpText
