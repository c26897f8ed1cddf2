#include "degree/DegreeState.h"

#include "base/Errors.h"
#include "base/TextFile.h"

DegreeSettings DegreeState::readDegree()
{
    if (!DegreeList::fileExists()) {
        noteRead(DegreeList::FilePath, true);
        degree = DegreeList();
        return {};
    }
    guardRead(DegreeList::FilePath, [&] { degree.read(); });
    // A file of no bytes holds nothing to lose (a save cut off before its first byte, a
    // copy that failed): it is the empty record, and the first change writes it whole.
    if (degree.lines().count() == 0 && TextFile::readBytes(DegreeList::FilePath).isEmpty()) {
        degree = DegreeList();
        return {};
    }
    try {
        return degree.settings();
    } catch (const NotakarError &) {
        noteRead(DegreeList::FilePath, false);
        throw;
    }
}

void DegreeState::writeDegree(const DegreeSettings &settings)
{
    refuseUnread(DegreeList::FilePath);
    DegreeList next = degree;
    next.setSettings(settings);
    next.write();
    degree = next;
}
