#pragma once

#include <QString>

#include <memory>

class Notifier;
class QLockFile;
class ShownRows;
struct ProgramState;

// The program's first and last steps on its files.
namespace StartupShutdown {

// The lock by which one copy of the program owns drive C for its whole run: two copies
// would each write their stale pool, settings and system file over what the other saved.
// Null, once the student is told that Notakar is already open, when another copy that is
// still running holds it; a lock left by a copy that was killed is taken over. Released
// when the lock is destroyed.
std::unique_ptr<QLockFile> lockDriveC(Notifier &notifier);
inline const QString LockPath = QStringLiteral("C:/Notakar.lock");
inline const QString AlreadyRunningText =
    QStringLiteral("Notakar zaten açık. Aynı anda yalnızca bir Notakar çalışabilir.");

// Start-up: the system file (a damaged one is put aside with a message), the settings
// file (one that cannot be read is reported and left alone, and the program starts on the
// default settings), the pool it names with the semester last shown, and the credit
// check. An error throws and ends the start-up steps there; the program goes on.
void startUp(ProgramState &state, ShownRows &rows, Notifier &notifier);

// Closing: asks whether to keep the last changes and writes the pool on Yes, then writes
// the settings and the system file (one that could not be read at start is left as it
// is). False when the question was left unanswered (Esc, the close button: nothing is
// written) or the pool could not be written: the program then stays open, so nothing typed
// is lost.
bool closeDown(ProgramState &state, ShownRows &rows, Notifier &notifier);

} // namespace StartupShutdown
