#pragma once

class Notifier;
class ShownRows;
struct ProgramState;

// The program's first and last steps on its files.
namespace StartupShutdown {

// Start-up: the system file (a damaged one is put aside with a message), the settings
// file, the pool it names with the semester last shown, and the credit check. An error
// throws and ends the start-up steps there; the program goes on.
void startUp(ProgramState &state, ShownRows &rows, Notifier &notifier);

// Closing: asks whether to keep the last changes and writes the pool on Yes, then writes
// the settings and the system file. False when the pool could not be written: the program
// then stays open, so nothing typed is lost.
bool closeDown(ProgramState &state, ShownRows &rows, Notifier &notifier);

} // namespace StartupShutdown
