// The settings file read at every start: read, completed when short, its lines by meaning,
// then written and read back, which must give the same lines again.
#include "FuzzDrive.h"
#include "state/ProgramState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDrive::root();
    FuzzDrive::layDown(SettingsList::FilePath, data, size);
    ProgramState settingsState;
    SettingsList &settings = settingsState.settings;
    try {
        settingsState.readSettings();
    } catch (const FileOpenError &) {
        FuzzDrive::check(size > size_t(TextFile::MaxFileBytes), "a readable settings file was refused");
        return 0;
    }
    settings.completeWithDefaults();
    FuzzDrive::check(settings.lines().count() > SettingsList::SemesterLine, "completed settings are short");
    (void)settings.workingFolder();
    (void)settings.poolPath();
    (void)settings.shownSemester();
    settingsState.writeSettings();
    ProgramState onceState;
    SettingsList &once = onceState.settings;
    onceState.readSettings();
    onceState.writeSettings();
    ProgramState twiceState;
    SettingsList &twice = twiceState.settings;
    twiceState.readSettings();
    FuzzDrive::check(once.lines() == twice.lines(), "settings read back differ");
    return 0;
}
