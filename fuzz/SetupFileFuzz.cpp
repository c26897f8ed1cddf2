// A setup file from another student, installed into the chosen folder: whatever its label,
// nothing may be written anywhere but one file directly in that folder.
#include "FuzzDrive.h"
#include "state/ProgramState.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const QString Setup = u"C:/Gelen\\Kurulum.klm"_s;
const QString Chosen = u"C:/Belgelerim/Seçilen"_s;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzDrive::root();
    FuzzDrive::layDown(Setup, data, size);
    QDir().mkpath(DriveC::toHost(Chosen));
    const QStringList before = FuzzDrive::files();
    bool installed = false;
    CourseSheet::InstalledPool pool;
    try {
        const CourseSheet::SetupPool setup = CourseSheet::readSetupFile(Setup, Chosen);
        ProgramState state;
        state.writePool(setup.pool, setup.names.path);
        pool = setup.names;
        installed = true;
    } catch (const NotakarError &) {
    }
    QStringList after = FuzzDrive::files();
    if (!installed) {
        FuzzDrive::check(after == before, "a refused setup file left a file behind");
        return 0;
    }
    FuzzDrive::check(pool.path == Chosen + u'\\' + pool.label + u".ntk"_s, "the pool is named otherwise");
    for (const QString &file : before)
        after.removeOne(file);
    const QString chosenHost = QDir(FuzzDrive::root()).relativeFilePath(DriveC::toHost(Chosen));
    // An installed pool may replace a file that was there; at most one new file appears,
    // and it is the pool, directly in the chosen folder.
    FuzzDrive::check(after.size() <= 1, "more than one file was written");
    for (const QString &file : after)
        FuzzDrive::check(QFileInfo(file).path() == chosenHost, "a file was written outside the chosen folder");
    FuzzDrive::check(QFileInfo(DriveC::toHost(pool.path)).isFile(), "the installed pool is missing");
    FuzzDrive::check(QFileInfo(DriveC::toHost(pool.path)).dir().absolutePath()
                         == QDir(DriveC::toHost(Chosen)).absolutePath(),
                     "the installed pool is outside the chosen folder");
    return 0;
}
