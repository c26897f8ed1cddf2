#pragma once

#include <QString>

class QWidget;

// Web links of the information and password windows.
namespace WebLinks {

// Hands the address to the desktop's browser. When no browser takes it, a message over
// `parent` says so and names the address, so that the student can type it in; false then.
bool open(QWidget *parent, const QString &address);

} // namespace WebLinks
