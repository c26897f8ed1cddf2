// The settings file read at every start: read, completed when short, its lines by meaning,
// then written and read back, which must give the same lines again.
#include "FuzzDrive.h"
#include "settings/SettingsList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDrive::root();
    FuzzDrive::layDown(SettingsList::FilePath, data, size);
    SettingsList settings;
    try {
        settings.ReadSettings();
    } catch (const FileOpenError &) {
        FuzzDrive::check(size > size_t(TextFile::MaxFileBytes), "a readable settings file was refused");
        return 0;
    }
    settings.completeWithDefaults();
    FuzzDrive::check(settings.lines().count() > SettingsList::SemesterLine, "completed settings are short");
    (void)settings.workingFolder();
    (void)settings.poolPath();
    (void)settings.shownSemester();
    settings.WriteSettings();
    SettingsList once;
    once.ReadSettings();
    once.WriteSettings();
    SettingsList twice;
    twice.ReadSettings();
    FuzzDrive::check(once.lines() == twice.lines(), "settings read back differ");
    return 0;
}
