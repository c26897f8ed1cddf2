#pragma once

#include <QString>

class Notifier;

// Web links of the information and password windows.
namespace WebLinks {

// Hands the address to the desktop's browser. When no browser takes it, a message says so
// and names the address, so that the student can type it in; false then.
bool open(Notifier &notifier, const QString &address);

} // namespace WebLinks
