// The model's side of each command (ModelSessionsModel.h).

#include "ModelSessionsModel.h"

#include "base/Errors.h"
#include "grading/Evaluations.h"
#include "pools/PoolCommands.h"
#include "pools/SettingsCommands.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace ModelSessions {

namespace {

const QString SystemFile = u"C:/netlogsystm.dll"_s;
const QString ClosingQuestion = u"Yapmış olduğunuz son değişiklikler kaydedilsin mi?"_s;
const QString TimetableFile = u"C:/Dersprog.dll"_s;

// The timetable file's line of cell 1 to 48: the weekdays' cells from line 8, then the
// clock times on lines 0 to 7.
int timetableLine(int cell)
{
    return cell > 40 ? cell - 41 : cell + 7;
}

// Files as the model writes them, independently of the program's own writer.
QByteArray bytesOf(const QStringList &lines)
{
    QStringEncoder encoder("windows-1254");
    QByteArray bytes;
    // The last line gets its line break too, so that linesOf can tell a trailing empty line from
    // the end of the file.
    for (const QString &line : lines) {
        bytes += QByteArray(encoder.encode(line));
        bytes += "\r\n";
    }
    return bytes;
}

QStringList linesOf(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1254");
    QStringList lines = QString(decoder.decode(bytes)).split(u"\r\n"_s);
    // The split leaves one empty piece after the final line break, and only that one goes:
    // "a\r\n\r\n" gives "a" and "", and an empty file gives no lines. A last line cut off before
    // its line break is kept.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The system file: its lines in Base64, cut into lines of 60 characters.
QByteArray systemBytesOf(const QStringList &lines)
{
    const QByteArray base64 = bytesOf(lines).toBase64();
    QByteArray bytes;
    // 32 empty lines are 64 bytes, which make 88 Base64 characters: one line of 60 and one of 28.
    for (qsizetype start = 0; start < base64.size(); start += 60)
        bytes += base64.mid(start, 60) + "\r\n";
    return bytes;
}

QStringList systemLinesOf(const QByteArray &bytes)
{
    return linesOf(QByteArray::fromBase64(QByteArray(bytes).replace("\r\n", "")));
}

// The sheet line of a field. Rows count from 1 and a semester takes 40 lines, ten for each column:
// row 10 of column 3 in the second semester is 40 + 30 + 9 = 79. With second false it is also the
// field's index in rows.
int lineOf(bool second, int column, int row)
{
    return (second ? 40 : 0) + 10 * column + row - 1;
}

} // namespace

// What the timetable window's cells show before a timetable file is read.
QStringList defaultCells()
{
    QStringList cells(40, u"--"_s);
    for (const char *time : {"09:00-09:45", "09:55-10:40", "10:50-11:35", "11:45-12:30", "12:40-13:25",
                             "13:35-14:20", "14:30-15:15", "15:25-16:10"})
        cells.append(QString::fromLatin1(time));
    return cells;
}

// One key for a file however the program spells its path.
QString fileKey(const QString &path)
{
    // The keys of disk, damaged and unread all have this form, so a path with backslashes must
    // pass through here before it is looked up.
    QString key = path;
    key.replace(u'\\', u'/');
    return key;
}

QString poolPathOf(const QString &name)
{
    return Folder + u'\\' + name + u".ntk"_s;
}

QStringList defaultSettings()
{
    QStringList lines(57);
    lines[0] = Folder;
    lines[1] = DefaultPool;
    lines[2] = u"1"_s;
    return lines;
}

// Sets the model to what a fresh program shows, from the disk alone: rows typed but not saved are
// lost, and so is a new pool whose name never reached the settings.
void Model::start(bool tenMinutesLater)
{
    if (tenMinutesLater)
        leftBehind.clear();
    sheet = QStringList(100);
    rows = QStringList(40);
    second = false;
    known = true;
    unread.clear();
    timetable = QStringList(65);
    cells = defaultCells();
    timetableShown = false;
    system = disk.contains(SystemFile) ? systemLinesOf(disk[SystemFile]) : QStringList(32);
    bool settingsNotWritten = false;
    if (disk.contains(SettingsFile)) {
        settings = linesOf(disk[SettingsFile]);
    } else {
        settings = defaultSettings();
        try {
            save(SettingsFile, bytesOf(settings));
        } catch (const ModelEnds &) {
            // Kept for the end, because the error has to come after those that reading the pool
            // may show.
            settingsNotWritten = true;
        }
    }
    current = settings[1];
    // Once the program has started, hidden copies of these four files are no longer accepted by
    // mayLeave. Those of other files stay in the list until a start more than ten minutes later.
    for (const QString &own : {SettingsFile, SystemFile, TimetableFile, fileKey(current)}) {
        leftBehind.removeIf([&](const QPair<QString, QString> &file) {
            return file.first + u'/' + file.second == own;
        });
    }
    try {
        // A pool read only in part still shows the semester the settings name, so that
        // nothing of it is stored on the wrong lines; it is never written over.
        if (damaged.contains(fileKey(current)) && settings[2] != u"1"_s) {
            known = false;
            showSemester(true, false);
        }
        // A damaged pool makes readPool show an error and throw, which skips the filling and the
        // credit check but not the start itself.
        if (disk.contains(fileKey(current))) {
            readPool(current);
            // The leaving semester is not stored: the rows are still blank here and would wipe the
            // first 40 lines of the sheet just read.
            if (settings[2] != u"1"_s)
                showSemester(true, false);
            fill();
        }
        creditCheck();
    } catch (const ModelEnds &) {
    }
    if (settingsNotWritten)
        error();
}

bool Model::applies(const Command &c) const
{
    switch (c.op) {
    case Op::NewPool:
    case Op::SaveAs:
    case Op::Evaluate:
    case Op::ClearAndReload:    // whether they ask depends on what the rows hold
    case Op::ClearCalculations:
        return known;
    case Op::CopyNames:
        return known && sheet.size() > 40 && sheet[40].isEmpty();
    case Op::Apply:
        // How far "Uygula" gets through a pool read only in part depends on where it was
        // cut (the semester walk writes the settings until a fill fails): not modelled.
        return disk.contains(fileKey(c.text)) && !damaged.contains(fileKey(c.text));
    case Op::Crash:
        // crash() looks for 30 whole lines, which a pool already cut short may not have.
        return disk.contains(fileKey(settings[1])) && !damaged.contains(fileKey(settings[1]));
    case Op::TimetableType:
    case Op::TimetableSave:
        return timetableShown;
    default:
        return true;
    }
}

// Writes the shown rows and the other semester to the current pool. While current differs from
// settings[1], a new pool is pending, and this save also makes it the pool in use.
void Model::saveToWorkingPool(bool toolButton)
{
    store();
    const bool pending = current != settings[1];
    // The pool goes first: if it cannot be written, the settings still name the previous one.
    guardedSave(pending ? current : settings[1], bytesOf(sheet));
    if (pending) {
        // Until the settings on disk name the new pool it stays pending.
        const QString previous = std::exchange(settings[1], current);
        try {
            save(SettingsFile, bytesOf(settings));
        } catch (const ModelEnds &) {
            settings[1] = previous;
            throw;
        }
        message(u"Değişiklikler Oluşturulan Ders Havuzuna Kaydedildi"_s);
        return;
    }
    message(toolButton ? u"Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"_s : u"Değişiklikler Kaydedildi"_s);
}

void Model::newPool(const QString &name)
{
    if (disk.contains(fileKey(poolPathOf(name))) && !question(PoolCommands::OverwriteQuestion.arg(placeOnThisComputer(poolPathOf(name)))))
        return;
    // Nothing is written to disk. Only current changes, and its difference from settings[1] marks
    // the pool as pending for saveToWorkingPool and reload.
    current = poolPathOf(name);
    for (int column = 0; column < 4; ++column) {
        for (int row = 1; row <= 10; ++row) {
            // An empty credit is "0", while the other columns are left blank. Both semesters are
            // emptied; sheet lines from 80 on keep their text.
            const QString empty = column == 3 ? u"0"_s : QString();
            rows[10 * column + row - 1] = empty;
            sheet[lineOf(false, column, row)] = empty;
            sheet[lineOf(true, column, row)] = empty;
        }
    }
}

void Model::saveAs(const Command &c)
{
    const QString path = poolPathOf(c.text);
    if (disk.contains(fileKey(path)) && !question(PoolCommands::OverwriteQuestion.arg(placeOnThisComputer(path))))
        return;
    const QString setupFile = Folder + u'\\' + c.label + u".klm"_s;
    // Both questions come before store(), so a refusal leaves sheet and disk untouched. They share
    // one answer, so this one is reached only with "yes" or when the pool's name was free.
    if (!c.label.isEmpty() && disk.contains(fileKey(setupFile))
        && !question(PoolCommands::SetupOverwriteQuestion.arg(placeOnThisComputer(setupFile))))
        return;
    store();
    // Taken before the pool is read back, so the setup file is made from the same lines as the
    // pool.
    const QStringList copy = sheet;
    guardedSave(path, bytesOf(copy));
    if (c.yes) {
        settings[1] = path;
        save(SettingsFile, bytesOf(settings));
        current = path;
        // Reading back gives sheet and rows the text as it came through the file's encoding.
        readPool(path);
        fill();
    }
    if (!c.label.isEmpty()) {
        QStringList setup = copy;
        for (const bool semester : {false, true}) {
            // Columns 1 and 2, the midterms and finals, are blanked; names and credits stay in the
            // setup file.
            for (const int grade : {1, 2}) {
                for (int row = 1; row <= 10; ++row)
                    setup[lineOf(semester, grade, row)] = QString();
            }
        }
        for (int line = 80; line <= 100; ++line)
            set(setup, line, QString());
        setup[100] = c.label;
        save(setupFile, bytesOf(setup));
    }
    message(u"İşlemleriniz Tamamlandı!"_s);
}

// With clearing, the rows are dropped after a question if that loses anything; without it they are
// refilled with no question.
void Model::reload(bool clearing)
{
    if (current != settings[1]) {
        // A pending pool can already have a file when its name was taken from an existing pool;
        // that file is then read.
        if (disk.contains(fileKey(current))) {
            refill(current, clearing);
            return;
        }
        QStringList emptied(40);
        for (int field = 30; field < 40; ++field)
            emptied[field] = u"0"_s;
        // The question is asked only if the shown rows hold something. Only rows is emptied below;
        // the sheet takes it over at the next store().
        const bool drops = differ(rows, emptied);
        message(u"Yeni oluşturulan ders havuzunun kaydı alınmamış!"_s);
        if (!clearing || (drops && !question(PoolCommands::DropQuestion)))
            return;
        rows = emptied;
        return;
    }
    const QString pool = settings[1];
    if (!disk.contains(fileKey(pool))) {
        message(u"Ders Havuzu Oluşturulmamış!"_s);
        return;
    }
    if (refill(pool, clearing))
        current = pool;
}

void Model::clearCalculations()
{
    // Reads the pool the settings name, even while another is pending, and leaves current alone.
    // Without that file nothing happens and nothing is shown.
    if (disk.contains(fileKey(settings[1])))
        refill(settings[1], true);
}

void Model::copyNames()
{
    // Names just typed in the first semester are only in rows until stored. With the second
    // semester shown, the sheet already has them from when the first was left.
    if (!second)
        store();
    for (int row = 1; row <= 10; ++row) {
        sheet[lineOf(true, 0, row)] = sheet[lineOf(false, 0, row)];
        // With the second semester shown this updates its names on screen; with the first shown it
        // writes back the same text.
        rows[row - 1] = sheet[lineOf(true, 0, row)];
    }
}

void Model::evaluate()
{
    // A row with a name and a final but no midterm counts the midterm as 10, in the row.
    for (int row = 1; row <= 10; ++row) {
        // For row 3 these are rows[2], rows[22] and rows[12]. Only the semester shown is changed,
        // and the sheet not until the next store().
        if (!rows[row - 1].isEmpty() && !rows[20 + row - 1].isEmpty() && rows[10 + row - 1].isEmpty())
            rows[10 + row - 1] = u"10"_s;
    }
}

void Model::apply(const Command &c)
{
    // The paths are compared as spelled, not by fileKey, so the same pool spelled otherwise is
    // read as another one.
    const bool samePool = c.text == current || c.text == settings[1];
    // Another pool is read before the settings name it; settings that cannot be written
    // leave everything as it was.
    const QStringList coming = samePool ? QStringList() : linesOf(disk[fileKey(c.text)]);
    const QStringList previous = settings;
    settings[0] = Folder;
    settings[1] = c.text;
    try {
        save(SettingsFile, bytesOf(settings));
    } catch (const ModelEnds &) {
        settings = previous;
        throw;
    }
    if (samePool) {
        message(u"Ayarlarınız Kaydedildi!"_s);
        // The password choice stays in memory until close() writes the system file; a restart
        // before that loses it.
        system[5] = c.yes ? u"T"_s : u"F"_s;
        return;
    }
    current = c.text;
    sheet = coming;
    unread.remove(fileKey(c.text));
    known = true;
    // Names, midterms and finals of the first semester; the credits, fields 30 to 39, follow in
    // the walk below.
    for (int field = 0; field < 30; ++field)
        rows[field] = sheet[field];
    message(u"Ayarlarınız Kaydedildi!"_s);
    // The walk ends on the first semester. Each change of semester writes the settings, two times
    // when the first was shown and three when the second was, which counts towards failSkip.
    // Storing would put old rows into the new sheet, so it is off.
    for (const bool semester : {false, true, false}) {
        if (second != semester)
            showSemester(semester, false);
    }
    creditCheck();
    system[5] = c.yes ? u"T"_s : u"F"_s;
}

void Model::install(const Command &c)
{
    const QString setupFile = Folder + u'\\' + c.text + u".klm"_s;
    if (!disk.contains(fileKey(setupFile))) {
        message(u"Seçtiğiniz Dosya Bulunamıyor...."_s);
        return;
    }
    QStringList pool = linesOf(disk[fileKey(setupFile)]);
    pool[100] = QString();
    const QString path = poolPathOf(c.text);
    if (disk.contains(fileKey(path))
        && !question(u"\"%1\" ders havuzu zaten var. Üzerine yazılsın mı? İçindeki dersler ve "
                     "notlar silinecek."_s.arg(placeOnThisComputer(path))))
        return;
    // These bytes do not come from the sheet, so an unknown sheet is no obstacle; a pool at this
    // path that could not be read still is. The pool shown and the settings stay as they are.
    guardedSave(path, bytesOf(pool), false);
    message(u"Ders Havuzunuz "_s + c.text + u" şeklinde kaydedildi"_s);
}

// Returns false when the pool could not be saved: the program then stays open, with settings and
// system file unwritten.
bool Model::close()
{
    if (question(ClosingQuestion)) {
        try {
            store();
            guardedSave(current, bytesOf(sheet));
            // Only after the save, so that the settings never come to name a pool that was not
            // written.
            settings[1] = current;
        } catch (const ModelEnds &) {
            return false;
        }
    }
    // Written after "no" as well. A failure in either file is shown but does not keep the program
    // open.
    saveReported(SettingsFile, bytesOf(settings));
    saveReported(SystemFile, systemBytesOf(system));
    return true;
}

void Model::crash(const Command &c, QByteArray &bytes)
{
    const QString key = fileKey(settings[1]);
    qsizetype end = 0;
    // Finds the byte after the 30th line. For 30 empty lines end is 60, so a damage of 125 falls
    // on byte 5.
    for (int line = 0; line < 30; ++line)
        end = bytes.indexOf("\r\n", end) + 2;
    const qsizetype at = c.damage % end;
    if (c.cut)
        bytes.truncate(at);
    else
        bytes[at] = '\0';
    disk[key] = bytes;
    damaged.insert(key);
}

void Model::openTimetable()
{
    timetableShown = true;
    if (!disk.contains(TimetableFile))
        return;
    timetable = linesOf(disk[TimetableFile]);
    for (int cell = 1; cell <= 48; ++cell)
        cells[cell - 1] = timetable[timetableLine(cell)];
}

void Model::saveTimetable()
{
    for (int cell = 1; cell <= 48; ++cell)
        timetable[timetableLine(cell)] = cells[cell - 1];
    save(TimetableFile, bytesOf(timetable));
    message(u"Kayıt İşlemi Tamamlandı!!"_s);
}

// Whether a file on the disk that the model does not hold may be there: a pool's lock file in any
// folder, or a hidden copy that a kill at the rename left behind.
bool Model::mayLeave(const QString &key) const
{
    static const QRegularExpression lock(u"^\\..+\\.ntk\\.notakar-kilit$"_s);
    if (lock.match(key.section(u'/', -1)).hasMatch())
        return true;
    for (const auto &[folder, name] : leftBehind) {
        static const QRegularExpression suffix(u"^\\.notakar-gecici-[A-Za-z0-9]{12}$"_s);
        // For A.ntk the name must be ".A.ntk.notakar-gecici-" and 12 letters or digits, in the
        // same folder.
        if (key.section(u'/', 0, -2) == folder && key.section(u'/', -1).startsWith(u'.' + name)
            && suffix.match(key.section(u'/', -1).mid(name.size() + 1)).hasMatch())
            return true;
    }
    return false;
}

void Model::set(QStringList &lines, int line, const QString &text)
{
    if (line == lines.size())
        lines.append(text);
    else
        lines[line] = text;
}

void Model::message(const QString &text)
{
    shown.append(u"message: "_s + text);
    // The text is recorded first, since the box was already showing when the kill came. Questions
    // do not trigger it.
    if (killAtBox)
        throw ModelKilled();
}

bool Model::question(const QString &text)
{
    shown.append(u"question: "_s + text);
    return answer;
}

// Every write to the model's disk by a save goes through here. It either puts the file in place,
// or shows an error and throws ModelEnds, or throws ModelKilled.
void Model::save(const QString &path, const QByteArray &bytes)
{
    // A file the next start could not read is never written, and the save says so.
    if (bytes.size() > 1024 * 1024) {
        error();
        throw ModelEnds();
    }
    const QString key = fileKey(path);
    const QByteArray call = failCall.split(':').first();
    // The fchmod call counts only when the file already exists, so saving a new file does not use
    // up failSkip.
    const bool makesCall = !failCall.isEmpty() && (call != "fchmod" || disk.contains(key));
    // With failSkip at 2 the first two saves that make the call go through and the third fails, as
    // do later ones while failCall stays set. A file of exactly sizeLimit bytes still fits.
    const bool fails = (makesCall && failSkip-- <= 0) || (sizeLimit >= 0 && bytes.size() > sizeLimit);
    if (fails && killAtCall) {
        // Killed at the call: before the new file has a name nothing is left; once it has
        // one and before the rename, a hidden copy; after the rename, the new file.
        if (call == "rename") {
            leftBehind.append({key.section(u'/', 0, -2), key.section(u'/', -1)});
        } else if (call == "fsyncdir") {
            disk[key] = bytes;
            damaged.remove(key);
        }
        throw ModelKilled();
    }
    // A failure of one of these three calls does not stop the save: it goes on to put the new file
    // in place below.
    if (fails && failCall != "tmpfile" && failCall != "linkat" && failCall != "fchmod") {
        // A folder sync that fails comes after the rename: the new file is in place.
        if (failCall == "fsyncdir") {
            disk[key] = bytes;
            damaged.remove(key);
        }
        error();
        throw ModelEnds();
    }
    disk[key] = bytes;
    damaged.remove(key);
}

void Model::guardedSave(const QString &path, const QByteArray &bytes, bool ofTheSheet)
{
    // damaged tells what is on the disk, unread that the program has tried to read it and failed.
    // Only the second blocks a save; a good read or a new start lifts it.
    if ((ofTheSheet && !known) || unread.contains(fileKey(path))) {
        error();
        throw ModelEnds();
    }
    save(path, bytes);
}

void Model::saveReported(const QString &path, const QByteArray &bytes)
{
    try {
        save(path, bytes);
    } catch (const ModelEnds &) {
    }
}

bool Model::differ(const QStringList &shown, const QStringList &coming)
{
    for (int field = 0; field < 40; ++field) {
        const auto settled = [&](const QString &text) {
            // An empty credit counts as "0", because creditCheck changes the sheet but not the
            // rows already shown; without this, clearing would ask about a loss that is none.
            return field >= 30 && text.isEmpty() ? u"0"_s : text;
        };
        if (settled(shown[field]) != settled(coming[field]))
            return true;
    }
    return false;
}

// Replaces sheet and rows with the file's lines; false only when the question was refused. The
// file must be on the disk.
bool Model::refill(const QString &path, bool clearing)
{
    const QString key = fileKey(path);
    // The mark in unread stays even if the question is refused, so the file is not written over
    // later, while known and the rows are unchanged.
    if (damaged.contains(key)) {
        // What it holds is too short to show: that drops the rows, so clearing asks.
        unread.insert(key);
        if (clearing && !question(PoolCommands::DropQuestion))
            return false;
        known = false;
        error();
        throw ModelEnds();
    }
    const QStringList coming = linesOf(disk[key]);
    unread.remove(key);
    if (clearing) {
        const int shownAt = second ? 40 : 0, otherAt = second ? 0 : 40;
        // The shown semester is compared from rows, as its latest edits may not be in the sheet
        // yet; the other one from the sheet.
        const bool drops = differ(rows, coming.mid(shownAt, 40))
                           || differ(sheet.mid(otherAt, 40), coming.mid(otherAt, 40));
        if (drops && !question(PoolCommands::DropQuestion))
            return false;
    }
    sheet = coming;
    known = true;
    fill();
    return true;
}

// Leaves the rows alone, so callers follow it with fill(). The file must be on the disk.
void Model::readPool(const QString &path)
{
    const QString key = fileKey(path);
    if (damaged.contains(key)) {
        unread.insert(key);
        known = false;
        error();
        throw ModelEnds();
    }
    sheet = linesOf(disk[key]);
    unread.remove(key);
    known = true;
}

void Model::store()
{
    // Rows shown beside an unreadable pool belong to no sheet and are not copied into one.
    if (!known)
        return;
    for (int field = 0; field < 40; ++field)
        sheet[(second ? 40 : 0) + field] = rows[field];
}

void Model::fill()
{
    if (!known)
        return;
    for (int field = 0; field < 40; ++field)
        rows[field] = sheet[(second ? 40 : 0) + field];
}

void Model::showSemester(bool toSecond, bool storeLeaving)
{
    // Has to come before second changes, since store() uses it to choose the half of the sheet.
    if (storeLeaving)
        store();
    second = toSecond;
    settings[2] = toSecond ? u"2"_s : u"1"_s;
    // A failed write is shown, but the semester changes all the same.
    saveReported(SettingsFile, bytesOf(settings));
    fill();
}

void Model::creditCheck()
{
    // Needs a sheet of at least 80 lines.
    for (const bool semester : {false, true}) {
        for (int row = 1; row <= 10; ++row) {
            QString &credit = sheet[lineOf(semester, 3, row)];
            if (credit.isEmpty())
                credit = u"0"_s;
        }
    }
}

void Model::error()
{
    // Only the fact of an error is recorded, not its text. Stopping the command is left to the
    // caller, which throws.
    shown.append(u"error:"_s);
}

void runModel(Model &model, const Command &c)
{
    switch (c.op) {
    case Op::Type:
        return model.type(c);
    case Op::Switch:
        return model.switchSemester();
    case Op::Save:
        return model.saveToWorkingPool(c.yes);
    case Op::NewPool:
        model.answer = c.yes;
        return model.newPool(c.text);
    case Op::SaveAs:
        // For this command yes means using the new pool, so the answer to the questions comes from
        // overwrite.
        model.answer = c.overwrite;
        return model.saveAs(c);
    case Op::Reload:
        return model.reload(false);
    case Op::ClearAndReload:
        model.answer = c.yes;
        return model.reload(true);
    case Op::ClearCalculations:
        model.answer = c.yes;
        return model.clearCalculations();
    case Op::CopyNames:
        return model.copyNames();
    case Op::Evaluate:
        return model.evaluate();
    case Op::Apply:
        return model.apply(c);
    case Op::Install:
        model.answer = c.yes;
        return model.install(c);
    case Op::Close:
        model.answer = c.yes;
        // close() stands first so that it runs in each case. If it returns false outside a child,
        // the program stays open with its state kept.
        if (model.close() || model.sizeLimit >= 0 || model.killAtCall) {
            // Closed, or the child that stayed open ends.
            model.failCall.clear();
            model.sizeLimit = -1;
            model.killAtCall = false;
            // The failure settings are cleared before this, because start() may itself write the
            // settings file.
            model.start();
        }
        return;
    case Op::Restart:
        return model.start();
    case Op::Crash:
        // Model::crash needs the pool file's bytes, which this function is not given.
        return;
    case Op::Later:
        return model.start(true);
    case Op::TimetableOpen:
        return model.openTimetable();
    case Op::TimetableType:
        model.cells[c.row - 1] = c.text;
        return;
    case Op::TimetableSave:
        return model.saveTimetable();
    case Op::OtherCopy:
        return; // refused: nothing on this drive C changes, nothing is shown here
    }
}

} // namespace ModelSessions
