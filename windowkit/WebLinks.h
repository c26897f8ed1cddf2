#pragma once

#include <QString>

class Notifier;

// Web links of the information and password windows, and files handed to the program the
// desktop opens them with.
namespace WebLinks {

// Hands the address to the desktop's browser. When no browser takes it, a message says so
// and names the address, so that the student can type it in; false then.
bool open(Notifier &notifier, const QString &address);
// Hands a file (a host path) to the program the desktop opens its kind with; when there is
// none, a message says so and names the file; false then.
bool openFile(Notifier &notifier, const QString &path);

} // namespace WebLinks
