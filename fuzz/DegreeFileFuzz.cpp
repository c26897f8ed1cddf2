// The degree window's file: read as the window reads it, in any format it knows. Damaged lines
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
    // Written in the newest format, whatever was read: its mark where an earlier version
    // reads a number, so that the earlier version refuses the file instead of misreading it.
    FuzzDrive::check(state.degree.lines().lines().value(1) == DegreeList::FormatMark,
                     "a degree file written without its format mark");
    ProgramState once;
    FuzzDrive::check(once.readDegree() == settings, "degree settings read back differ");
    const QStringList lines = once.degree.lines().lines();
    once.writeDegree(settings);
    ProgramState twice;
    twice.readDegree();
    FuzzDrive::check(twice.degree.lines().lines() == lines, "a degree file read back differs");
    return 0;
}
