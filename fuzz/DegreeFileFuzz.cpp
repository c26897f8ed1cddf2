// The degree window's file: read as the window reads it, in any format it knows (kept
// profiles and typed semesters included). Damaged lines
// are refused and the file is then never written over; settings that were read are written
// in the newest format and read back, which must give the same settings and the same lines
// again.
#include "FuzzDrive.h"
#include "state/ProgramState.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDrive::root();
    FuzzDrive::layDown(DegreeList::FilePath, data, size);
    ProgramState state;
    DegreeSettings settings;
    try {
        settings = state.readDegree();
    } catch (const FileOpenError &) {
        FuzzDrive::check(size > size_t(TextFile::MaxFileBytes), "a readable degree file was refused");
        return 0;
    } catch (const NotakarError &) {
        // Lines that hold no settings: the file stays as it is.
        try {
            state.writeDegree(DegreeSettings());
            FuzzDrive::finding("a damaged degree file was written over");
        } catch (const FileNotReadError &) {
        }
        QFile file(DriveC::toHost(DegreeList::FilePath));
        FuzzDrive::check(file.open(QIODevice::ReadOnly)
                             && file.readAll() == QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)),
                         "a damaged degree file changed");
        return 0;
    }
    FuzzDrive::check(settings.profile.problem().isEmpty(), "a profile with a fault was read");
    state.writeDegree(settings);
    // Written anew, whatever was read: its mark where the first version reads a number, so
    // that it refuses the file instead of misreading it; format 4 for what format 3 cannot
    // hold (which the version before refuses), else format 3, which it reads.
    const bool formatFour = !settings.ownProfiles.isEmpty() || !settings.typedSemesters.isEmpty();
    FuzzDrive::check(state.degree.lines().lines().value(1)
                         == (formatFour ? DegreeList::FormatMark : DegreeList::FormatThreeMark),
                     "a degree file written without its format mark");
    for (const GradeProfile &own : settings.ownProfiles)
        FuzzDrive::check(own.problem().isEmpty(), "a kept profile with a fault was read");
    ProgramState once;
    FuzzDrive::check(once.readDegree() == settings, "degree settings read back differ");
    const QStringList lines = once.degree.lines().lines();
    once.writeDegree(settings);
    ProgramState twice;
    twice.readDegree();
    FuzzDrive::check(twice.degree.lines().lines() == lines, "a degree file read back differs");
    return 0;
}
