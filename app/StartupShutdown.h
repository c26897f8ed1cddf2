#pragma once

#include <QString>

#include <memory>

class Notifier;
class FileLock;
class ShownRows;
struct ProgramState;

// The program's first and last steps on its files.
namespace StartupShutdown {

// The lock by which one copy of the program owns drive C for its whole run: two copies
// would each write their stale pool, settings and system file over what the other saved.
// Null, once the student is told why, when another copy holds it, or when drive C cannot
// take the lock at all (read-only, or no room for even an empty file): a copy without the
// lock could not keep another one from writing over its saves, so it does not run. A copy
// that was killed holds no lock (see FileLock). Released when the lock is destroyed.
std::unique_ptr<FileLock> lockDriveC(Notifier &notifier);
inline const QString LockPath = QStringLiteral("C:/Notakar.lock");
inline const QString AlreadyRunningText =
    QStringLiteral("Notakar zaten açık. Aynı anda yalnızca bir Notakar çalışabilir.");
// %1: the lock file's place on this computer.
inline const QString CannotLockText = QStringLiteral(
    "Notakar açılamıyor: C sürücüsü olarak kullanılan klasöre kilit dosyası (%1) yazılamadı. Klasör "
    "salt okunur olabilir ya da disk dolu olabilir. Kilit olmadan başka bir Notakar aynı dosyaların "
    "üzerine yazabileceği için program açılmıyor. Klasörün yazılabilir olduğundan ve diskte yer "
    "bulunduğundan emin olup programı yeniden açın.");

// Said at the first start when the working folder cannot take a file: %1 the folder on this
// computer, %2 the program's own folder, where the student can always save.
inline const QString ReadOnlyWorkingFolderText = QStringLiteral(
    "Ders havuzlarınızın kaydedileceği klasör (%1) yazılamıyor: klasör salt okunur ya da "
    "yazma izniniz yok. Bu klasöre hiçbir ders havuzu kaydedilemez. \"Ayarlar/Seçenekler\" "
    "penceresinde \"...\" ile yazılabilir bir klasör seçip \"Uygula\"ya basın; örneğin "
    "programın ayar dosyasını tuttuğu %2 klasörünü seçebilirsiniz.");

// Start-up: the system file (a damaged one is put aside with a message), the settings
// file (one that cannot be read is reported and left alone, and the program starts on the
// default settings), the pool it names with the semester last shown, and the credit
// check. An error throws and ends the start-up steps there; the program goes on.
void startUp(ProgramState &state, ShownRows &rows, Notifier &notifier);

// Closing: asks whether to keep the last changes and writes the pool on Yes, then writes
// the settings and the system file (one that could not be read at start is left as it
// is). False when the question was left unanswered (Esc, the close button: nothing is
// written) or the pool could not be written: the program then stays open, so nothing typed
// is lost.
bool closeDown(ProgramState &state, ShownRows &rows, Notifier &notifier);

} // namespace StartupShutdown
