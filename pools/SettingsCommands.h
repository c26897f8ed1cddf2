#pragma once

#include "base/CourseRows.h"
#include "pools/CourseSheet.h"
#include "pools/PoolState.h"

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

// "Uygula": the folder and pool into the settings (written at once) and the ask-password
// flag. When another pool is chosen, it becomes the pool in use: the main window's pool
// mirrors set, the pool read afresh (unsaved edits are dropped), semester I shown with
// settings line 2 "1" and empty results, and the credit check. When the pool chosen is
// the one the rows show, or the one the settings name while a new pool is pending, the
// rows, the sheet, the results and the pending pool stay as they are, grades typed since
// the last save included. A failing settings write or pool read ends it there; what was
// done before stays done. A pool that is there but cannot be read is not written over
// afterwards (see PoolState).
void apply(PoolState &state, ShownRows &rows, Notifier &notifier, const Choice &choice);

// "Yükle": writes the setup file as folder\label.ntk and says so. When a pool file of that
// name is there already, the student is asked first, and "Hayır" writes nothing (no
// value). A missing setup file is reported and nothing happens (no value). A refused
// label, a short file or a folder that cannot take the pool throws, and nothing is written.
std::optional<CourseSheet::InstalledPool> installSetupFile(const PoolState &state,
                                                           const QString &setupFile,
                                                           const QString &folder,
                                                           Notifier &notifier);

} // namespace SettingsCommands
