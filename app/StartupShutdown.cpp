#include "app/StartupShutdown.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/Notifier.h"
#include "base/TextFile.h"
#include "pools/PoolCommands.h"
#include "settings/SettingsList.h"
#include "settings/SystemList.h"
#include "timetable/TimetableList.h"

#include <QDateTime>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace StartupShutdown {

namespace {

void readSystemFile(ProgramState &state, Notifier &notifier)
{
    SystemList::ReadResult result;
    try {
        result = state.system.ReadSystem();
    } catch (const FileTooLargeError &error) {
        // Far too large to be the system file: left untouched, like one that cannot be opened.
        state.systemFileWritable = false;
        notifier.message(error.text() + u" Dosyaya dokunulmayacak; program şifre sorulmadan açılıyor."_s);
        return;
    } catch (const FileOpenError &) {
        // There but not to be opened (no read permission): left untouched and never
        // rewritten, so the student's password setting survives; the start goes on.
        state.systemFileWritable = false;
        notifier.message(u"Sistem dosyası (%1) açılamadı. Dosyaya dokunulmayacak; program şifre "
                         "sorulmadan açılıyor."_s
                             .arg(SystemList::FilePath));
        return;
    }
    if (result != SystemList::ReadResult::Unreadable)
        return;
    // A damaged system file is kept aside under a new name, never overwritten, and the
    // program starts without the password question.
    const QString hostPath = DriveC::toHost(SystemList::FilePath);
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = SystemList::FilePath + u".bozuk-"_s + stamp;
    for (int n = 2; QFile::exists(DriveC::toHost(aside)); ++n)
        aside = SystemList::FilePath + u".bozuk-"_s + stamp + u'-' + QString::number(n);
    if (QFile::rename(hostPath, DriveC::toHost(aside))) {
        notifier.message(u"Sistem dosyası (%1) okunamadı. Dosya \"%2\" adıyla saklandı; "
                         "program şifre sorulmadan açılıyor. Şifre korumasını "
                         "Ayarlar/Seçenekler bölümünden yeniden kurabilirsiniz."_s
                             .arg(SystemList::FilePath, aside));
    } else {
        state.systemFileWritable = false;
        notifier.message(u"Sistem dosyası (%1) okunamadı ve yeniden adlandırılamadı. "
                         "Dosyaya dokunulmayacak; program şifre sorulmadan açılıyor."_s
                             .arg(SystemList::FilePath));
    }
}

} // namespace

void startUp(ProgramState &state, ShownRows &rows, Notifier &notifier)
{
    DriveC::createStartFolders();
    readSystemFile(state, notifier);
    state.settings.ReadSettings();
    // A settings file cut short is reported, then completed, so the pool it names still
    // loads and every later save works.
    if (const int missing = state.settings.completeWithDefaults(); missing >= 0)
        notifier.error(ListIndexError(missing));
    state.workingFolderMirror = state.settings.workingFolder();
    state.currentPoolPath = state.settings.poolPath();
    const QString pool = state.settings.poolPath();
    // A save cut short by a power cut or a killed program may have left its temporary file
    // beside the program's files; the files themselves are whole, the old or the new.
    for (const QString &file : {SettingsList::FilePath, SystemList::FilePath, TimetableList::FilePath, pool})
        TextFile::removeStaleTemporaryFiles(file);
    if (TextFile::exists(pool)) {
        try {
            state.sheet.read(pool);
        } catch (const NotakarError &) {
            state.unreadPool = pool; // never written over with an empty sheet
            throw;
        }
        try {
            if (state.settings.shownSemester() != Semester::First)
                PoolCommands::selectSemesterByProgram(state, rows, Semester::Second, notifier);
            PoolCommands::fillShownSemester(state, rows);
        } catch (const NotakarError &) {
            // The rows must hold what was read before anything can store them over the
            // sheet: a save or the closing write would otherwise empty the pool on disk.
            try {
                PoolCommands::fillShownSemester(state, rows);
            } catch (const NotakarError &) {
                // A short pool fills what it has; the error below is the one to show.
            }
            throw;
        }
    }
    state.sheet.creditCheck();
}

bool closeDown(ProgramState &state, ShownRows &rows, Notifier &notifier)
{
    if (notifier.askYesNo(u"Yapmış olduğunuz son değişiklikler kaydedilsin mi?"_s)) {
        try {
            PoolCommands::storeShownSemester(state, rows);
            PoolCommands::writePool(state, state.sheet, state.currentPoolPath);
            // The settings name the pool only once it has been written.
            if (state.settings.poolPath() != state.currentPoolPath)
                state.settings.setPoolPath(state.currentPoolPath);
        } catch (const NotakarError &error) {
            notifier.error(error);
            return false;
        }
    }
    try {
        state.settings.WriteSettings();
    } catch (const NotakarError &error) {
        notifier.error(error);
    }
    if (state.systemFileWritable) {
        try {
            state.system.WriteSystem();
        } catch (const NotakarError &error) {
            notifier.error(error);
        }
    }
    return true;
}

} // namespace StartupShutdown
