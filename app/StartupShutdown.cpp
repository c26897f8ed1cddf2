#include "app/StartupShutdown.h"

#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/FileLock.h"
#include "base/Notifier.h"
#include "base/TextFile.h"
#include "degree/DegreeList.h"
#include "pools/PoolCommands.h"
#include "settings/SettingsList.h"
#include "settings/SystemList.h"
#include "state/ProgramState.h"
#include "timetable/TimetableList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace StartupShutdown {

namespace {

void readSystemFile(ProgramState &state, Notifier &notifier)
{
    // A system file that is there but cannot be opened or decoded is never written over
    // while it stays where it is: the state refuses to (see ProgramState).
    SystemList::ReadResult result;
    try {
        result = state.readSystem();
    } catch (const FileTooLargeError &error) {
        // Far too large to be the system file: left untouched, like one that cannot be opened.
        notifier.message(error.text() + u" Dosyaya dokunulmayacak; program şifre sorulmadan açılıyor."_s);
        return;
    } catch (const FileOpenError &) {
        // There but not to be opened (no read permission): left untouched, so the student's
        // password setting survives; the start goes on.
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
        notifier.message(u"Sistem dosyası (%1) okunamadı ve yeniden adlandırılamadı. "
                         "Dosyaya dokunulmayacak; program şifre sorulmadan açılıyor."_s
                             .arg(SystemList::FilePath));
    }
}

// The pool the settings name, with the semester last shown, and the credit check.
void readPoolInUse(ProgramState &state, ShownRows &rows, Notifier &notifier)
{
    const QString pool = state.settings.poolPath();
    if (TextFile::exists(pool)) {
        // A pool that is there but cannot be read is never written over with the empty
        // sheet, nor one read only in part with what could be read: the state refuses to
        // write either until it has been read whole.
        state.readPool(pool);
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

// At the first start the student is told once when the working folder cannot take a pool
// (a read-only documents folder), and where the pools can go instead; later saves say
// the cause themselves.
void tellOfAWorkingFolderThatTakesNoPool(const QString &workingFolder, Notifier &notifier)
{
    const QFileInfo folder(DriveC::toHost(workingFolder));
    if (folder.isDir() && folder.isWritable())
        return;
    notifier.message(ReadOnlyWorkingFolderText.arg(placeOnThisComputer(workingFolder),
                                                   QDir::toNativeSeparators(DriveC::root())));
}

} // namespace

std::unique_ptr<FileLock> lockDriveC(Notifier &notifier)
{
    DriveC::createStartFolders();
    // The lock file stays when the copy ends, so that a drive C with no room for a new file
    // (no free inodes) still starts, as one full by bytes does.
    auto lock = std::make_unique<FileLock>(DriveC::toHost(LockPath), FileLock::OnRelease::KeepFile);
    switch (lock->state()) {
    case FileLock::State::Held:
        return lock;
    case FileLock::State::HeldElsewhere:
        notifier.message(AlreadyRunningText);
        return nullptr;
    case FileLock::State::CannotLock:
        break;
    }
    notifier.message(CannotLockText.arg(DriveC::toHost(LockPath)));
    return nullptr;
}

void startUp(ProgramState &state, ShownRows &rows, Notifier &notifier)
{
    DriveC::createStartFolders();
    readSystemFile(state, notifier);
    // Settings that cannot be read are left as they are for the whole run, and the program
    // starts on the default ones; default settings that cannot be written at a first start
    // are reported once the pool is read. Either way the program knows the pool it uses, so
    // the closing "Evet" has a pool to write.
    std::optional<FileCreateError> settingsNotWritten;
    const bool firstStart = !TextFile::exists(SettingsList::FilePath);
    try {
        state.readSettings();
    } catch (const FileOpenError &error) {
        notifier.error(error.text() + u" Ayar dosyasına dokunulmayacak; program varsayılan ayarlarla açılıyor."_s,
                       error.advice());
    } catch (const FileCreateError &error) {
        settingsNotWritten = error;
    }
    // A settings file cut short is reported, then completed, so the pool it names still
    // loads and every later save works.
    if (const int missing = state.settings.completeWithDefaults(); missing >= 0)
        notifier.error(ListIndexError(missing));
    state.workingFolderMirror = state.settings.workingFolder();
    if (firstStart)
        tellOfAWorkingFolderThatTakesNoPool(state.workingFolderMirror, notifier);
    // The pool in use is locked for the run; one that another copy holds is shown all the
    // same, and never written while that copy runs.
    const bool poolLocked = state.usePool(state.settings.poolPath());
    if (!poolLocked) {
        state.currentPoolPath = state.settings.poolPath();
        notifier.error(PoolInUseError(state.currentPoolPath));
    }
    // A save cut short by a power cut or a killed program may have left its temporary file
    // beside the program's files; the files themselves are whole, the old or the new.
    // Those of the pool in use only when this copy holds it: another copy may be saving it.
    for (const QString &file : {SettingsList::FilePath, SystemList::FilePath, TimetableList::FilePath,
                                DegreeList::FilePath})
        TextFile::removeStaleTemporaryFiles(file);
    if (poolLocked)
        TextFile::removeStaleTemporaryFiles(state.currentPoolPath);
    // Killed saves of other pools and of setup files, in the working folder and the pool's.
    const QString poolFolder = QFileInfo(DriveC::toHost(state.currentPoolPath)).absolutePath();
    for (const QString &folder : {state.workingFolderMirror, poolFolder})
        TextFile::removeOldTemporaryFilesOfPools(folder);
    try {
        readPoolInUse(state, rows, notifier);
    } catch (const NotakarError &error) {
        if (!settingsNotWritten)
            throw;
        notifier.error(error);
    }
    if (settingsNotWritten)
        throw *settingsNotWritten;
}

bool closeDown(ProgramState &state, ShownRows &rows, Notifier &notifier)
{
    // Esc or the box's close button: the student did not mean to close, and nothing changes.
    const Answer answer = notifier.askYesNoOrCancel(u"Yapmış olduğunuz son değişiklikler kaydedilsin mi?"_s);
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes) {
        try {
            if (state.couldNotRead(state.currentPoolPath))
                throw PoolNotReadError(state.currentPoolPath);
            PoolCommands::storeShownSemester(state, rows);
            state.writePool(state.sheet, state.currentPoolPath);
            // The settings name the pool only once it has been written.
            if (state.settings.poolPath() != state.currentPoolPath)
                state.settings.setPoolPath(state.currentPoolPath);
        } catch (const NotakarError &error) {
            notifier.error(error);
            return false;
        }
    }
    const std::function<void()> writes[] = {[&] { state.writeSettings(); }, [&] { state.writeSystem(); }};
    for (const auto &write : writes) {
        try {
            write();
        } catch (const FileNotReadError &) {
            // A file that could not be read at start, as the student was told then, stays as it is.
        } catch (const NotakarError &error) {
            notifier.error(error);
        }
    }
    return true;
}

} // namespace StartupShutdown
