// The system file: Base64 lines, then the text lines inside, the ask-password flag and the
// stored password. A stored hash is checked against its cost before the verifier sees it,
// so no file can make the program hash with gigabytes of memory (libFuzzer's memory limit
// stops the run if one could). A file that was read is written back and must read alike.
#include "FuzzDrive.h"
#include "settings/PasswordHash.h"
#include "state/ProgramState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Qt::Literals::StringLiterals;
    FuzzDrive::root();
    FuzzDrive::layDown(SystemList::FilePath, data, size);
    ProgramState systemState;
    SystemList &system = systemState.system;
    SystemList::ReadResult result;
    try {
        result = systemState.readSystem();
    } catch (const FileOpenError &) {
        FuzzDrive::check(size > size_t(TextFile::MaxFileBytes), "a readable system file was refused");
        return 0;
    }
    FuzzDrive::check(result != SystemList::ReadResult::Missing, "a system file was not seen");
    if (result != SystemList::ReadResult::Read)
        return 0;
    FuzzDrive::check(system.lines().count() >= SystemList::MinimumLines, "a short system file was taken");
    (void)system.asksPassword();
    const QString stored = system.lines().at(SystemList::PasswordLine);
    if (PasswordHash::isHashed(stored) && !PasswordHash::costWithinLimits(stored))
        FuzzDrive::check(!system.CheckPassword(u"parola"_s), "a refused hash matched");
    else if (!PasswordHash::isHashed(stored))
        FuzzDrive::check(system.CheckPassword(stored), "the plain password did not match itself");
    // Hashing a plain password costs a tenth of a second; the write-back is checked with
    // the password line emptied.
    system.lines().set(SystemList::PasswordLine, QString());
    systemState.writeSystem();
    ProgramState onceState;
    SystemList &once = onceState.system;
    FuzzDrive::check(onceState.readSystem() == SystemList::ReadResult::Read, "a written system file is unreadable");
    onceState.writeSystem();
    ProgramState twiceState;
    SystemList &twice = twiceState.system;
    FuzzDrive::check(twiceState.readSystem() == SystemList::ReadResult::Read, "a written system file is unreadable");
    FuzzDrive::check(once.lines() == twice.lines(), "a system file read back differs");
    return 0;
}
