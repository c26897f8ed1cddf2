#pragma once

// The model of the sessions (ModelSessions.h): after each command, what every file on drive C
// holds, byte for byte, what the program shows and what its rows and cells hold, written from
// what the student is promised. ModelSessions.cpp runs it beside the program.

#include "ModelSessions.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ModelSessions {

inline const QString Folder = QStringLiteral("C:/Belgelerim");
inline const QString DefaultPool = QStringLiteral("C:/Belgelerim/Özel.ntk");
inline const QString SettingsFile = QStringLiteral("C:/Notakar.dll");

// What the timetable window's cells show before a timetable file is read.
QStringList defaultCells();
// One key for a file however the program spells its path.
QString fileKey(const QString &path);
// The path of the pool of that name in the pools' folder, as the program writes it.
QString poolPathOf(const QString &name);
// The settings a first start writes.
QStringList defaultSettings();

// Ends a command of the model where the program's command ends: at a save that fails or a
// refused write (an error is shown), or where the program is killed.
struct ModelEnds
{
};
struct ModelKilled
{
};

// What the program should do, written from what the student is promised rather than from
// the code: a save confirmed only once every file it needs is on the disk, a failed save
// reported with the old file whole, a file that could not be read whole never written over
// in that run, and a start reading exactly what was saved.
class Model
{
public:
    // Drive C: every file there by its key, and the files a crash left damaged.
    QMap<QString, QByteArray> disk;
    QSet<QString> damaged;

    // The running program. `known` is false after a damaged pool was met: what the sheet and
    // the rows then hold is not a pool's content and is not predicted.
    QStringList sheet;
    QStringList rows; // the 40 fields in sheet order
    bool second = false;
    bool known = true;
    QStringList settings;
    QStringList system;
    QString current;
    QSet<QString> unread;
    QStringList timetable;
    QStringList cells;
    bool timetableShown = false;

    // What the command is expected to show: "message: ...", "question: ...", "error:".
    QStringList shown;
    bool answer = true;
    bool killAtBox = false;

    // The failure of the command: the call and how many of its calls go through first.
    QByteArray failCall;
    int failSkip = 0;
    int sizeLimit = -1;
    bool killAtCall = false;
    // Hidden temporary files a save killed after naming its new file left, by their folder
    // and the name of the file they stand for. The next start removes those of the program's
    // own files and of the pool in use; those of other pools and setup files go once they are
    // ten minutes old (another copy may be saving there), at a start or a pool's save.
    QList<QPair<QString, QString>> leftBehind;

    void start(bool tenMinutesLater = false);

    // Each command as the program should carry it out; false when the program does not
    // offer it in this state (the command is then left out of the session).
    bool applies(const Command &c) const;
    void type(const Command &c) { rows[10 * c.column + c.row - 1] = c.text; }

    void switchSemester() { showSemester(!second, true); }

    void saveToWorkingPool(bool toolButton);

    // "Yeni Ders Havuzu": over a pool of that name the student is asked first, and "Hayır"
    // changes nothing.
    void newPool(const QString &name);

    // "Farklı Kaydet": over a pool or a setup file of that name the student is asked first,
    // and "Hayır" writes nothing and changes nothing.
    void saveAs(const Command &c);

    // "Verileri Yükle" (clearing false) and "Temizle" (true): back to the pool in use, a
    // pending new pool's file if it has one. Clearing asks before it drops what was not saved.
    void reload(bool clearing);

    // "Hesaplamaları Temizle": the settings' pool read again, asking as "Temizle" does.
    void clearCalculations();
    void copyNames();
    void evaluate();
    void apply(const Command &c);
    void install(const Command &c);

    // True when the program ends; false when it stays open to keep what was typed.
    bool close();
    void crash(const Command &c, QByteArray &bytes);
    void openTimetable();
    void saveTimetable();
    void error();

    // True for the hidden copy a killed save left of a file, until the next start, and for a
    // pool's lock file: the running program keeps one beside the pool in use, and a killed
    // one leaves it; it holds no one's data.
    bool mayLeave(const QString &key) const;

private:
    static void set(QStringList &lines, int line, const QString &text);
    void message(const QString &text);
    bool question(const QString &text);

    // One save as the failing-calls shim lets it happen: the calls it makes count down the
    // skip, then fail. A failure is shown and ends the command.
    void save(const QString &path, const QByteArray &bytes);

    // A save of a pool: refused, with an error, for one that could not be read in this run.
    void guardedSave(const QString &path, const QByteArray &bytes, bool ofTheSheet = true);

    // A save whose failure is shown and the command goes on.
    void saveReported(const QString &path, const QByteArray &bytes);

    // Whether two sets of 40 fields differ as they show (an empty credit shows "0").
    static bool differ(const QStringList &shown, const QStringList &coming);

    // The pool at path into the sheet and the rows; clearing, not before the student agrees
    // to drop what the refill would change of the shown rows or of the other semester.
    // False when the student keeps it all.
    bool refill(const QString &path, bool clearing);
    void readPool(const QString &path);
    void store();
    void fill();
    void showSemester(bool toSecond, bool storeLeaving);
    void creditCheck();
};

// Runs the model's side of one command.
void runModel(Model &model, const Command &c);

} // namespace ModelSessions
