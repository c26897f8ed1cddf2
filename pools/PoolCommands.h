#pragma once

#include "base/CourseRows.h"
#include "pools/PoolState.h"

class Notifier;

// The main window's commands on the pool in use. Each works on the program state and the
// shown rows, throws the typed errors of base/Errors.h (the caller shows them and the
// command ends there) and reports its messages through the notifier.
namespace PoolCommands {

// The sheet's store and fill steps for the semester on show.
void storeShownSemester(PoolState &state, const ShownRows &rows);
void fillShownSemester(const PoolState &state, ShownRows &rows);

// Shows a semester: the one being left goes into the sheet first when the student made
// the switch (storeLeaving), settings line 2 is written, the results are emptied and the
// rows filled. A failing store or settings write is reported and the switch goes on (a
// settings file that could not be read at start, which the student was told of then, is
// left alone without a word); a failing fill throws.
void showSemester(PoolState &state, ShownRows &rows, Semester semester, bool storeLeaving,
                  Notifier &notifier);
// The same when the program picks the semester (start-up, settings): nothing is stored and
// nothing runs when the semester is already shown.
void selectSemesterByProgram(PoolState &state, ShownRows &rows, Semester semester,
                             Notifier &notifier);

// "Çalışılan Ders Havuzuna" (menu) and the save tool button: the shown semester into the
// sheet, the sheet into the pool in use. A pending new pool is written and becomes the
// settings' pool; it is said to be saved only once the settings file names it. When the
// settings cannot be written the pool stays pending and PoolNotNamedError says so.
void saveToWorkingPool(PoolState &state, ShownRows &rows, Notifier &notifier,
                       const QString &settledMessage);

// Asked before a command writes a pool over a file of the same name ("Farklı Kaydet",
// "Yeni Ders Havuzu", the settings' "Yükle"); %1 where the pool is on this computer.
inline const QString OverwriteQuestion = QStringLiteral(
    "\"%1\" ders havuzu zaten var. Üzerine yazılsın mı? İçindeki dersler ve notlar silinecek.");
// Asked the same way before "Farklı Kaydet" writes a setup file over one of that name.
inline const QString SetupOverwriteQuestion = QStringLiteral(
    "\"%1\" kurulum dosyası zaten var. Üzerine yazılsın mı? İçindeki dersler silinecek.");
// True when no file stands at path, or the student answers "Evet" to the question (%1 the
// file's place on this computer); "Hayır" is the default.
bool overwriteAgreed(Notifier &notifier, const QString &path, const QString &question = OverwriteQuestion);

// "Farklı Kaydet": the sheet under a new name in the working folder; on request it becomes
// the pool in use and a setup file of its courses is made. A name that cannot be a file's
// is refused (checkPoolName); over an existing pool or setup file the student is asked
// first, and "Hayır" writes nothing and changes no setting.
struct SaveAsChoice
{
    QString name;
    bool usePool = true;
    bool makeSetup = false;
    QString label;
};
void saveAs(PoolState &state, ShownRows &rows, Notifier &notifier, const SaveAsChoice &choice);

// What a command that takes the rows back to a pool did, so that the window can tell a
// screen reader where nothing else shows it (Told: a message said it already).
enum class Cleared { ResultsOnly, BackToTheSave, NothingDropped, Told };

// "Verileri Yükle": back to the last saved state of the pool in use, a pending new pool's
// file while it has one. The results stay. Says what it did, as the clearings do (below);
// ReloadedText is told when the rows came back.
Cleared reloadPool(PoolState &state, ShownRows &rows, Notifier &notifier);
inline const QString ReloadedText = QStringLiteral("Dersler son kaydedildikleri hâliyle yüklendi.");

// The two clearing commands empty the results and take the rows back to a pool file. Where
// that would drop something not saved (a field of the shown semester that the file does
// not hold, or a line typed in the other semester before a switch), they ask DropQuestion
// first; "Hayır" (or Esc) keeps everything as it was, results included. With nothing to
// drop they ask nothing.
inline const QString DropQuestion = QStringLiteral(
    "Kaydedilmemiş değişiklikleriniz silinecek; dersler son kaydedildikleri hâliyle geri "
    "gelecek. Devam edilsin mi?");
// "Hesaplamaları Temizle": the settings' pool read again if it exists.
Cleared clearCalculations(PoolState &state, ShownRows &rows, Notifier &notifier);
// What a screen reader is told of each (nothing for Told).
QString clearedText(Cleared cleared);
// The tool panel's "Temizle": the pool in use read again as "Verileri Yükle" does; a new
// pool without a file empties the rows (names and grades empty, credits "0").
Cleared clearAndReload(PoolState &state, ShownRows &rows, Notifier &notifier);

// "Yeni Ders Havuzu": a pending new pool in the working folder, rows and sheet emptied. A
// name that cannot be a file's is refused (checkPoolName); where a pool of that name is
// there, the student is asked first, and "Hayır" changes nothing (false).
bool startNewPool(PoolState &state, ShownRows &rows, Notifier &notifier, const QString &name);

// "I.Dönem Derslerini II.Döneme de Aktar": semester I's names onto semester II's.
void copyFirstSemesterNames(PoolState &state, ShownRows &rows);
// Whether that command is offered: semester II holds no course in the sheet.
bool semesterCommandsOffered(const PoolState &state);

} // namespace PoolCommands
