#include "pools/PoolCommands.h"

#include "base/Errors.h"
#include "base/Notifier.h"
#include "base/TextFile.h"

using namespace Qt::Literals::StringLiterals;

namespace PoolCommands {

void storeShownSemester(ProgramState &state, const ShownRows &rows)
{
    state.sheet.store(rows, rows.shownSemester());
}

void fillShownSemester(const ProgramState &state, ShownRows &rows)
{
    state.sheet.fill(rows, rows.shownSemester());
}

void showSemester(ProgramState &state, ShownRows &rows, Semester semester, bool storeLeaving,
                  Notifier &notifier)
{
    // A switch the student makes keeps what was typed: the semester being left goes into
    // the sheet (in memory only) before the other one is shown.
    if (storeLeaving) {
        const Semester leaving = semester == Semester::First ? Semester::Second : Semester::First;
        try {
            state.sheet.store(rows, leaving);
        } catch (const NotakarError &error) {
            notifier.error(error);
        }
    }
    // The switch goes on even if the settings file cannot be written: the rows must show
    // the semester that is selected, or a later save would put them on the wrong lines.
    try {
        state.settings.setShownSemester(semester);
        state.writeSettings();
    } catch (const FileNotReadError &) {
        // Told at start: the settings file that could not be read is not written this run.
    } catch (const NotakarError &error) {
        notifier.error(error);
    }
    clearResults(rows);
    state.sheet.fill(rows, semester);
}

void selectSemesterByProgram(ProgramState &state, ShownRows &rows, Semester semester,
                             Notifier &notifier)
{
    if (rows.shownSemester() == semester)
        return; // the selection does not change: nothing runs
    rows.markSemester(semester);
    showSemester(state, rows, semester, false, notifier);
}

void saveToWorkingPool(ProgramState &state, ShownRows &rows, Notifier &notifier,
                       const QString &settledMessage)
{
    // A pool that could not be read whole is refused before anything is stored, with the
    // message that names it and shows the way out.
    const QString target = state.newPoolPending() ? state.currentPoolPath : state.settings.poolPath();
    if (state.couldNotRead(target))
        throw PoolNotReadError(target);
    storeShownSemester(state, rows);
    if (!state.newPoolPending()) {
        state.writePool(state.sheet, state.settings.poolPath());
        notifier.message(settledMessage);
        return;
    }
    state.writePool(state.sheet, state.currentPoolPath);
    // The new pool is saved only once the settings on disk name it: until then the next
    // start opens the old pool, and a new pool of the same name would be written over this
    // one. A settings write that fails leaves the pool pending, so the next save tries again.
    const QString previousPool = state.settings.poolPath();
    state.settings.setPoolPath(state.currentPoolPath);
    try {
        state.writeSettings();
    } catch (const NotakarError &error) {
        state.settings.setPoolPath(previousPool);
        throw PoolNotNamedError(state.currentPoolPath, error);
    }
    notifier.message(u"Değişiklikler Oluşturulan Ders Havuzuna Kaydedildi"_s);
}

void saveAs(ProgramState &state, ShownRows &rows, Notifier &notifier, const SaveAsChoice &choice)
{
    // A label refused as a file name stops everything before anything is written.
    if (choice.makeSetup)
        checkSetupLabel(choice.label);
    // What the window shows goes into the sheet first, so the copy holds it.
    storeShownSemester(state, rows);
    const CourseSheet copy = state.sheet;
    const QString folder = state.settings.workingFolder();
    const QString path = poolPath(folder, choice.name);
    state.writePool(copy, path);
    if (choice.usePool) {
        state.settings.setPoolPath(path);
        state.writeSettings();
        state.workingFolderMirror = state.settings.workingFolder();
        if (!state.usePool(path))
            throw PoolInUseError(path);
        state.readPool(path);
        fillShownSemester(state, rows);
    }
    if (choice.makeSetup)
        copy.makeSetupFile(choice.label, folder);
    notifier.message(u"İşlemleriniz Tamamlandı!"_s);
}

void reloadPool(ProgramState &state, ShownRows &rows, Notifier &notifier,
                bool emptyWhenPendingFileMissing)
{
    if (state.newPoolPending()) {
        if (TextFile::exists(state.currentPoolPath)) {
            state.readPool(state.currentPoolPath);
            fillShownSemester(state, rows);
            return;
        }
        notifier.message(u"Yeni oluşturulan ders havuzunun kaydı alınmamış!"_s);
        if (emptyWhenPendingFileMissing)
            emptyRows(rows);
        return;
    }
    const QString pool = state.settings.poolPath();
    if (!TextFile::exists(pool)) {
        notifier.message(u"Ders Havuzu Oluşturulmamış!"_s);
        return;
    }
    if (state.poolHeldElsewhere(pool))
        throw PoolInUseError(pool);
    state.readPool(pool);
    state.usePool(pool);
    fillShownSemester(state, rows);
}

void clearCalculations(ProgramState &state, ShownRows &rows)
{
    clearResults(rows);
    const QString pool = state.settings.poolPath();
    if (!TextFile::exists(pool))
        return;
    state.readPool(pool);
    fillShownSemester(state, rows);
}

void startNewPool(ProgramState &state, ShownRows &rows, const QString &name)
{
    // The new pool is pending: named, emptied in the rows and the sheet, written at its
    // first save. The settings do not change yet.
    const QString path = poolPath(state.workingFolderMirror, name);
    if (!state.usePool(path))
        throw PoolInUseError(path);
    emptyRows(rows);
    state.sheet.clearForNewPool();
}

void copyFirstSemesterNames(ProgramState &state, ShownRows &rows)
{
    // Names typed since the last save are copied too: with semester I on show, its rows go
    // into the sheet first (in memory only), as a switch of semester does.
    if (rows.shownSemester() == Semester::First)
        storeShownSemester(state, rows);
    state.sheet.copyFirstSemesterNames();
    for (int row = 1; row <= RowCount; ++row)
        rows.setText(Column::Name, row, state.sheet.lines().at(sheetLine(Semester::Second, Column::Name, row)));
}

bool semesterCommandsOffered(const ProgramState &state)
{
    // Offered only while semester II holds no courses in the sheet (the rows do not count).
    const int firstName = sheetLine(Semester::Second, Column::Name, 1);
    return state.sheet.lines().count() > firstName && state.sheet.lines().at(firstName).isEmpty();
}

} // namespace PoolCommands
