#include "pools/SettingsCommands.h"

#include "base/Errors.h"
#include "base/Notifier.h"
#include "base/TextFile.h"
#include "pools/PoolCommands.h"

using namespace Qt::Literals::StringLiterals;

namespace SettingsCommands {

void apply(PoolState &state, ShownRows &rows, Notifier &notifier, const Choice &choice)
{
    // The settings file is in code page 1254: a path it cannot hold would be written with
    // "?" in its place and the pool lost at the next start.
    for (const QString &path : {choice.workingFolder, choice.poolPath}) {
        if (!Cp1254::canHold(path))
            throw InvalidNameError(u"\"%1\" yolundaki bazı harfler ayar dosyasına yazılamaz. Lütfen "
                                   "adında yalnız Türkçe ve Latin harfleri bulunan bir klasör ya da "
                                   "dosya seçin."_s.arg(path.left(40)));
    }
    // The pool the student works on was kept: reading it again would drop what was typed
    // since the last save.
    const bool samePool = choice.poolPath == state.currentPoolPath || choice.poolPath == state.settings.poolPath();
    // A pool another copy of the program holds is not taken: its saves would go over ours.
    if (!samePool && state.poolHeldElsewhere(choice.poolPath))
        throw PoolInUseError(choice.poolPath);
    // Another pool is read before anything names it: one that cannot be read leaves the
    // settings and the pool in use naming the pool whose lines are shown, so that a later
    // "Uygula" of the same pool reads it.
    const CourseSheet shownSheet = state.sheet;
    const SettingsList shownSettings = state.settings;
    if (!samePool)
        state.readPool(choice.poolPath);
    state.settings.setWorkingFolder(choice.workingFolder);
    state.settings.setPoolPath(choice.poolPath);
    try {
        state.writeSettings();
    } catch (const NotakarError &) {
        state.sheet = shownSheet;
        state.settings = shownSettings;
        throw;
    }
    state.workingFolderMirror = state.settings.workingFolder();
    if (samePool) {
        notifier.message(u"Ayarlarınız Kaydedildi!"_s);
        state.system.setAsksPassword(choice.askPassword);
        return;
    }

    // The chosen pool is the pool in use now; a new pool that was pending is given up.
    if (!state.usePool(state.settings.poolPath()))
        throw PoolInUseError(state.settings.poolPath());
    rows.showPoolInUse();

    for (const Column column : {Column::Name, Column::Midterm, Column::Final}) {
        for (int row = 1; row <= RowCount; ++row)
            rows.setText(column, row, state.sheet.lines().at(sheetLine(Semester::First, column, row)));
    }
    notifier.message(u"Ayarlarınız Kaydedildi!"_s);

    // Through semester II and back, so that the window ends on semester I whatever it
    // showed: every switch writes settings line 2, empties the results and fills the rows.
    for (const Semester semester : {Semester::First, Semester::Second, Semester::First})
        PoolCommands::selectSemesterByProgram(state, rows, semester, notifier);

    state.sheet.creditCheck();
    state.system.setAsksPassword(choice.askPassword);
}

std::optional<CourseSheet::InstalledPool> installSetupFile(const PoolState &state,
                                                           const QString &setupFile,
                                                           const QString &folder,
                                                           Notifier &notifier)
{
    if (!TextFile::exists(setupFile)) {
        notifier.message(u"Seçtiğiniz Dosya Bulunamıyor...."_s);
        return std::nullopt;
    }
    const CourseSheet::SetupPool setup = CourseSheet::readSetupFile(setupFile, folder);
    // A pool of that name may be the student's own, grades and all.
    if (!PoolCommands::overwriteAgreed(notifier, setup.names.path))
        return std::nullopt;
    state.writePool(setup.pool, setup.names.path);
    notifier.message(u"Ders Havuzunuz "_s + setup.names.label + u" şeklinde kaydedildi"_s);
    return setup.names;
}

} // namespace SettingsCommands
