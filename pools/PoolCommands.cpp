#include "pools/PoolCommands.h"

#include "base/Errors.h"
#include "base/Notifier.h"
#include "base/TextFile.h"
#include "grading/FieldRules.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace PoolCommands {

namespace {

// The 40 texts a semester's rows would show, without a window.
class RowTexts : public CourseFields
{
public:
    QString text(Column column, int row) const override { return m_texts[int(column)][row - 1]; }
    void setText(Column column, int row, const QString &text) override { m_texts[int(column)][row - 1] = text; }

private:
    std::array<std::array<QString, RowCount>, 4> m_texts;
};

// Whether two sets of rows differ in what their fields hold once the change rules have
// run (an empty credit line shows "0" either way).
bool differ(const CourseFields &shown, const CourseFields &coming)
{
    for (const Column column : Columns) {
        for (int row = 1; row <= RowCount; ++row) {
            if (FieldRules::settledText(column, shown.text(column, row))
                != FieldRules::settledText(column, coming.text(column, row)))
                return true;
        }
    }
    return false;
}

// Whether putting `coming` in place of the sheet `before` and the rows drops something not
// saved: a field of the shown semester that the refill changes, or a line of the other
// semester (typed there before a switch) that the new sheet does not keep. A sheet too short
// to fill the rows counts as dropping them.
bool dropsUnsaved(const ShownRows &rows, const CourseSheet &before, const CourseSheet &coming)
{
    const Semester shown = rows.shownSemester();
    const Semester other = shown == Semester::First ? Semester::Second : Semester::First;
    RowTexts comingShown, keptOther, comingOther;
    try {
        coming.fill(comingShown, shown);
        coming.fill(comingOther, other);
        before.fill(keptOther, other);
    } catch (const ListIndexError &) {
        return true;
    }
    return differ(rows, comingShown) || differ(keptOther, comingOther);
}

// Asked before "Temizle" and "Hesaplamaları Temizle" drop what was not saved; Enter and Esc
// keep it.
bool dropAgreed(Notifier &notifier)
{
    return notifier.askBeforeDropping(DropQuestion) == Answer::Yes;
}

// "Verileri Yükle" reads the pool back as it is told; the clearing commands also empty the
// results, and ask before they drop what was not saved.
enum class Reverting { Load, Clear };

// The pool at path into the sheet and the shown rows. Clearing, the results are emptied
// too, unless the student keeps the typing the refill would drop: then nothing changes,
// results included. False when kept.
bool refill(PoolState &state, ShownRows &rows, Notifier &notifier, const QString &path, Reverting how)
{
    const CourseSheet before = state.sheet;
    try {
        state.readPool(path);
    } catch (const NotakarError &) {
        if (how == Reverting::Clear)
            clearResults(rows); // a file that cannot be read leaves the rows as they are
        throw;
    }
    if (how == Reverting::Clear) {
        if (dropsUnsaved(rows, before, state.sheet) && !dropAgreed(notifier)) {
            state.sheet = before;
            return false;
        }
        clearResults(rows);
    }
    fillShownSemester(state, rows);
    return true;
}

// "Verileri Yükle" and "Temizle": back to the pool in use, which is a new pool's file while
// one is pending. A new pool without a file is told of; clearing then empties the rows (the
// sheet stays as it is).
Cleared revertToPoolInUse(PoolState &state, ShownRows &rows, Notifier &notifier, Reverting how)
{
    if (state.newPoolPending()) {
        if (TextFile::exists(state.currentPoolPath))
            return refill(state, rows, notifier, state.currentPoolPath, how) ? Cleared::BackToTheSave
                                                                              : Cleared::NothingDropped;
        RowTexts emptied;
        emptyRows(emptied);
        const bool drops = differ(rows, emptied);
        notifier.message(u"Yeni oluşturulan ders havuzunun kaydı alınmamış!"_s);
        if (how == Reverting::Load || (drops && !dropAgreed(notifier)))
            return Cleared::Told;
        clearResults(rows);
        emptyRows(rows);
        return Cleared::Told;
    }
    const QString pool = state.settings.poolPath();
    if (!TextFile::exists(pool)) {
        if (how == Reverting::Clear)
            clearResults(rows);
        notifier.message(u"Ders Havuzu Oluşturulmamış!"_s);
        return Cleared::Told;
    }
    // A pool another copy holds is not taken back: its saves would go over ours.
    if (state.poolHeldElsewhere(pool))
        throw PoolInUseError(pool);
    if (!refill(state, rows, notifier, pool, how))
        return Cleared::NothingDropped;
    state.usePool(pool);
    rows.showPoolInUse();
    return Cleared::BackToTheSave;
}

} // namespace

void storeShownSemester(PoolState &state, const ShownRows &rows)
{
    state.sheet.store(rows, rows.shownSemester());
}

void fillShownSemester(const PoolState &state, ShownRows &rows)
{
    state.sheet.fill(rows, rows.shownSemester());
}

void showSemester(PoolState &state, ShownRows &rows, Semester semester, bool storeLeaving,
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

void selectSemesterByProgram(PoolState &state, ShownRows &rows, Semester semester,
                             Notifier &notifier)
{
    if (rows.shownSemester() == semester)
        return; // the selection does not change: nothing runs
    rows.markSemester(semester);
    showSemester(state, rows, semester, false, notifier);
}

void saveToWorkingPool(PoolState &state, ShownRows &rows, Notifier &notifier,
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
    rows.showPoolInUse(); // no longer a new pool
    notifier.message(u"Değişiklikler Oluşturulan Ders Havuzuna Kaydedildi"_s);
}

bool overwriteAgreed(Notifier &notifier, const QString &path, const QString &question)
{
    // Enter answers "Hayır": a hurried key keeps the file that is there.
    return !TextFile::exists(path)
        || notifier.askBeforeDropping(question.arg(placeOnThisComputer(path))) == Answer::Yes;
}

void saveAs(PoolState &state, ShownRows &rows, Notifier &notifier, const SaveAsChoice &choice)
{
    // A name or label refused as a file name stops everything before anything is written.
    checkPoolName(choice.name);
    if (choice.makeSetup)
        checkSetupLabel(choice.label);
    const QString folder = state.settings.workingFolder();
    const QString path = poolPath(folder, choice.name);
    if (state.poolHeldElsewhere(path))
        throw PoolInUseError(path);
    // A pool of that name may hold a year of grades, a setup file of that label the courses
    // a class shares: both are asked before anything is written, so "Hayır" to either
    // writes nothing and changes nothing.
    if (!overwriteAgreed(notifier, path))
        return;
    if (choice.makeSetup && !overwriteAgreed(notifier, setupPath(folder, choice.label), SetupOverwriteQuestion))
        return;
    // What the window shows goes into the sheet first, so the copy holds it. A sheet read
    // in part cannot take it and keeps its lines as read (it is never written back); the
    // copy is a new file, completed with empty lines, so it holds what the window shows.
    const bool whole = state.sheet.holds(rows.shownSemester());
    if (whole)
        storeShownSemester(state, rows);
    CourseSheet copy = state.sheet;
    copy.completeSemesters();
    if (!whole)
        copy.store(rows, rows.shownSemester());
    state.writePool(copy, path);
    if (choice.usePool) {
        state.settings.setPoolPath(path);
        state.writeSettings();
        state.workingFolderMirror = state.settings.workingFolder();
        if (!state.usePool(path))
            throw PoolInUseError(path);
        rows.showPoolInUse();
        state.readPool(path);
        fillShownSemester(state, rows);
    }
    if (choice.makeSetup)
        copy.makeSetupFile(choice.label, folder);
    notifier.message(u"İşlemleriniz Tamamlandı!"_s);
}

Cleared clearCalculations(PoolState &state, ShownRows &rows, Notifier &notifier)
{
    const QString pool = state.settings.poolPath();
    if (!TextFile::exists(pool)) {
        clearResults(rows); // nothing to reload: the rows keep what they hold
        return Cleared::ResultsOnly;
    }
    return refill(state, rows, notifier, pool, Reverting::Clear) ? Cleared::BackToTheSave : Cleared::NothingDropped;
}

QString clearedText(Cleared cleared)
{
    switch (cleared) {
    case Cleared::ResultsOnly: return u"Sonuçlar temizlendi."_s;
    case Cleared::BackToTheSave: return u"Sonuçlar temizlendi; dersler son kaydedildikleri hâliyle gösteriliyor."_s;
    case Cleared::NothingDropped: return u"Hiçbir şey silinmedi."_s;
    case Cleared::Told: return {};
    }
    return {};
}

Cleared reloadPool(PoolState &state, ShownRows &rows, Notifier &notifier)
{
    return revertToPoolInUse(state, rows, notifier, Reverting::Load);
}

Cleared clearAndReload(PoolState &state, ShownRows &rows, Notifier &notifier)
{
    return revertToPoolInUse(state, rows, notifier, Reverting::Clear);
}

bool startNewPool(PoolState &state, ShownRows &rows, Notifier &notifier, const QString &name)
{
    // The new pool is pending: named, emptied in the rows and the sheet, written at its
    // first save. The settings do not change yet. Its first save replaces a file of that
    // name, so the student is asked now, while "Hayır" still changes nothing.
    checkPoolName(name);
    const QString path = poolPath(state.workingFolderMirror, name);
    if (state.poolHeldElsewhere(path))
        throw PoolInUseError(path);
    if (!overwriteAgreed(notifier, path))
        return false;
    if (!state.usePool(path))
        throw PoolInUseError(path);
    rows.showPoolInUse();
    emptyRows(rows);
    state.sheet.clearForNewPool();
    return true;
}

void copyFirstSemesterNames(PoolState &state, ShownRows &rows)
{
    // Names typed since the last save are copied too: with semester I on show, its rows go
    // into the sheet first (in memory only), as a switch of semester does.
    if (rows.shownSemester() == Semester::First)
        storeShownSemester(state, rows);
    state.sheet.copyFirstSemesterNames();
    for (int row = 1; row <= RowCount; ++row)
        rows.setText(Column::Name, row, state.sheet.lines().at(sheetLine(Semester::Second, Column::Name, row)));
}

bool semesterCommandsOffered(const PoolState &state)
{
    // Offered only while semester II holds no courses in the sheet (the rows do not count).
    const int firstName = sheetLine(Semester::Second, Column::Name, 1);
    return state.sheet.lines().count() > firstName && state.sheet.lines().at(firstName).isEmpty();
}

} // namespace PoolCommands
