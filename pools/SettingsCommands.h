#pragma once

#include "base/CourseRows.h"
#include "pools/CourseSheet.h"
#include "pools/ProgramState.h"

#include <optional>

class Notifier;

// The settings dialog's commands on the pool in use: applying the chosen folder and pool,
// and installing another student's setup file as a pool. They throw the typed errors of
// base/Errors.h (the caller shows them and the command ends there) and report their
// messages through the notifier.
namespace SettingsCommands {

struct Choice
{
    QString workingFolder;
    QString poolPath;
    bool askPassword = false;
};

// "Uygula": the folder and pool into the settings (written at once), the main window's
// pool mirrors set, the pool read afresh (unsaved edits are dropped), semester I shown
// with settings line 2 "1" and empty results, the credit check, and the ask-password flag.
// A failing settings write or pool read ends it there; what was done before stays done.
void apply(ProgramState &state, ShownRows &rows, Notifier &notifier, const Choice &choice);

// "Yükle": writes the setup file as folder\label.ntk and says so. A missing setup file is
// reported and nothing happens (no value). A refused label, a short file or a folder that
// cannot take the pool throws, and nothing is written.
std::optional<CourseSheet::InstalledPool> installSetupFile(const QString &setupFile,
                                                           const QString &folder,
                                                           Notifier &notifier);

} // namespace SettingsCommands
