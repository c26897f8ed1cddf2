// The sessions' three parts: the commands drawn from a seed (generate), the program's side
// of each on the core with fake rows, cells and notifier (runProgram), here, and the model's
// side (Model, ModelSessionsModel.cpp), compared after every command (run).

#include "ModelSessions.h"
#include "ModelSessionsModel.h"

#include "app/StartupShutdown.h"
#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "grading/Evaluations.h"
#include "pools/PoolCommands.h"
#include "pools/SettingsCommands.h"
#include "state/ProgramState.h"
#include "support/ChildPipe.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"
#include "timetable/TimetableCells.h"
#include "timetable/TimetableCommands.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <array>
#include <memory>
#include <random>
#include <sstream>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace ModelSessions {

namespace {

// The names a session draws from: few, so that commands meet the same files again.
const QStringList PoolNames = {u"Özel"_s, u"Güz"_s, u"B"_s};
const QStringList SetupLabels = {u"Sınıf-1"_s, u"2A"_s};
const std::array<QStringList, 4> FieldTexts = {
    // Two of the long names make a pool larger than the reader takes, which is never saved.
    QStringList{QString(), u"Matematik"_s, u"Fizik I"_s, u"Şğüİıç Öö"_s, QString(600000, u'u')},
    QStringList{QString(), u"0"_s, u"45"_s, u"7,5"_s, u"100"_s},
    QStringList{QString(), u"30"_s, u"50"_s, u"62,5"_s, u"100"_s},
    QStringList{QString(), u"0"_s, u"3"_s, u"4"_s},
};
// Calls of a save that the shim fails, with the errors it gives: each either fails the save
// (the old file stays), lets it go on another way (tmpfile, linkat, fchmod's EPERM), or
// fails it after the rename (fsyncdir).
const QList<QByteArray> FailingCalls = {"write", "fdatasync", "close",  "rename",
                                        "fchmod:EIO", "fchmod", "tmpfile", "linkat", "fsyncdir"};

const char *const ColumnNames[] = {"name", "midterm", "final", "credit"};

const QStringList CellTexts = {QString(), u"Mat"_s, u"Fizik 101"_s, u"Türkçe"_s, u"08:30-9:15"_s};

std::string quoted(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

// The program's side: a notifier that can kill the program while its first box shows.
struct ProgramKilled
{
};

class KillingNotifier : public FakeNotifier
{
public:
    using FakeNotifier::error;
    void message(const QString &text) override
    {
        FakeNotifier::message(text);
        sendLast();
        if (killAtBox)
            throw ProgramKilled();
    }
    void error(const QString &text, const QString &line) override
    {
        FakeNotifier::error(text, line);
        sendLast();
    }
    bool askYesNo(const QString &text) override
    {
        const bool yes = FakeNotifier::askYesNo(text);
        sendLast();
        return yes;
    }
    Answer askYesNoOrCancel(const QString &text) override
    {
        const Answer answer = FakeNotifier::askYesNoOrCancel(text);
        sendLast();
        return answer;
    }
    bool killAtBox = false;
    // In a child process: where every entry goes at once, as it is shown, so that what was
    // shown before the child was killed comes back too.
    int stream = -1;

private:
    void sendLast() const
    {
        if (stream < 0)
            return;
        const QByteArray entry = shown.last().toUtf8() + '\n';
        qsizetype done = 0;
        while (done < entry.size()) {
            const ssize_t written = ::write(stream, entry.constData() + done, size_t(entry.size() - done));
            if (written <= 0)
                return;
            done += written;
        }
    }
};

// The timetable window's 48 cells, as its constructor fills them.
class FakeCells : public TimetableCells
{
public:
    QString cellText(int cell) const override { return texts[cell - 1]; }
    void setCellText(int cell, const QString &text) override { texts[cell - 1] = text; }
    QStringList texts = defaultCells();
};

// Drive C in memory where it can be: the saves sync every file, which a disk makes slow.
QString driveParent()
{
    const QString shm = u"/dev/shm"_s;
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}

// The program on a drive C of its own, as the student runs it.
class Program
{
public:
    Program() : m_drive(driveParent() + u"/notakar-model-XXXXXX"_s)
    {
        qputenv("NOTAKAR_DRIVE_C", m_drive.path().toUtf8());
    }
    ~Program() { qunsetenv("NOTAKAR_DRIVE_C"); }

    ProgramState &state() { return *m_state; }
    FakeRows rows;
    FakeCells cells;
    KillingNotifier notifier;

    // Runs one step as the window's command runner does: a typed error is shown and ends it.
    // A kill at a box goes on up to the session.
    void step(const std::function<void()> &command)
    {
        try {
            command();
        } catch (const NotakarError &error) {
            notifier.error(error);
        }
    }

    void start()
    {
        m_state = std::make_unique<ProgramState>();
        rows = FakeRows();
        cells = FakeCells();
        const bool kill = std::exchange(notifier.killAtBox, false);
        step([&] { StartupShutdown::startUp(*m_state, rows, notifier); });
        notifier.killAtBox = kill;
    }

    QString hostPath(const QString &key) const { return m_drive.path() + key.mid(2); }

    // Every hidden temporary file on drive C made eleven minutes older.
    void ageTemporaryFiles()
    {
        const QDateTime then = QDateTime::currentDateTimeUtc().addSecs(-660);
        QDirIterator it(m_drive.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.fileName().contains(u".notakar-gecici-"_s) && file.open(QIODevice::ReadWrite))
                file.setFileTime(then, QFileDevice::FileModificationTime);
        }
    }

    // Every file on drive C by its key.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> found;
        QDirIterator it(m_drive.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            found.insert(u"C:"_s + path.mid(m_drive.path().size()), file.readAll());
        }
        return found;
    }

private:
    QTemporaryDir m_drive;
    std::unique_ptr<ProgramState> m_state;
};

// The shim's failure for the length of one command.
class FailureArmed
{
public:
    explicit FailureArmed(const Command &c)
    {
        if (c.fail.isEmpty())
            return;
        qputenv("NOTAKAR_FAIL", c.fail);
        qputenv("NOTAKAR_FAIL_SKIP", QByteArray::number(c.skip));
    }
    ~FailureArmed()
    {
        qunsetenv("NOTAKAR_FAIL");
        qunsetenv("NOTAKAR_FAIL_SKIP");
    }
};

std::string shownList(const QStringList &entries)
{
    std::string text;
    for (const QString &entry : entries)
        text += "\n      " + entry.toStdString();
    return entries.isEmpty() ? std::string(" (nothing)") : text;
}

QStringList withoutErrors(const QStringList &entries)
{
    QStringList kept;
    for (const QString &entry : entries) {
        if (!entry.startsWith(u"error:"_s))
            kept.append(entry);
    }
    return kept;
}

// The entries match when they are the same, an error standing for any error. Where a
// damaged pool was met, what the program holds is not predicted, nor which of its steps
// fail on it: there every message and question must match, and an error the model expects
// must come, but others may come too.
bool sameShown(const QStringList &actual, const QStringList &expected, bool loose)
{
    if (loose)
        return withoutErrors(actual) == withoutErrors(expected)
               && (withoutErrors(expected).size() == expected.size() || withoutErrors(actual).size() < actual.size());
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const bool same = expected[i] == u"error:"_s ? actual[i].startsWith(u"error: "_s) : actual[i] == expected[i];
        if (!same)
            return false;
    }
    return true;
}

std::string firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> got = actual.split('\n');
    const QList<QByteArray> want = expected.split('\n');
    std::ostringstream out;
    out << actual.size() << " bytes (" << got.size() - 1 << " lines), expected " << expected.size() << " ("
        << want.size() - 1 << " lines)";
    for (qsizetype i = 0; i < qMax(got.size(), want.size()); ++i) {
        const QByteArray a = got.value(i, "<none>"), e = want.value(i, "<none>");
        if (a != e) {
            out << "; first difference on line " << i << ": \"" << a.toPercentEncoding(" ").toStdString()
                << "\", expected \"" << e.toPercentEncoding(" ").toStdString() << '"';
            break;
        }
    }
    return out.str();
}

// How the other copy reaches the pool in use: by its path, or with XDG_RUNTIME_DIR naming a
// missing or a read-only folder (a copy from a terminal or `su`), or through a symbolic link.
const char *const OtherCopyWays[] = {"its path", "XDG_RUNTIME_DIR missing", "XDG_RUNTIME_DIR read-only",
                                     "a symbolic link"};

// Another copy of the program on a drive C of its own, whose settings name the pool this
// one uses: it starts, types a grade, saves and closes with "Evet". This copy holds the
// pool, so every write of the other one is refused and the pool keeps what this copy
// saved; what the other copy did that it should not have comes back as a line of what
// this one showed, so that the session fails on it.
void runOtherCopy(Program &program, const Command &c)
{
    const QByteArray ownDrive = qgetenv("NOTAKAR_DRIVE_C");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    QTemporaryDir otherDrive(driveParent() + u"/notakar-other-XXXXXX"_s);
    const QString pool = program.hostPath(fileKey(program.state().currentPoolPath));
    QString named = pool;
    switch (c.row % 4) {
    case 1:
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(otherDrive.filePath(u"yok"_s)));
        break;
    case 2:
        QDir().mkpath(otherDrive.filePath(u"run"_s));
        QFile::setPermissions(otherDrive.filePath(u"run"_s), QFile::ReadOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(otherDrive.filePath(u"run"_s)));
        break;
    case 3:
        named = otherDrive.filePath(u"Bağlantı.ntk"_s);
        QFile::link(pool, named);
        break;
    }
    qputenv("NOTAKAR_DRIVE_C", QFile::encodeName(otherDrive.filePath(u"C"_s)));
    const QByteArray before = [&] {
        QFile file(pool);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }();
    QStringList wrong;
    {
        ProgramState other;
        FakeRows rows;
        FakeNotifier notifier;
        notifier.answer = true;
        DriveC::createStartFolders();
        QStringList settings = defaultSettings();
        settings[1] = named;
        TextFile::write(SettingsFile, settings);
        try {
            StartupShutdown::startUp(other, rows, notifier);
        } catch (const NotakarError &error) {
            notifier.error(error); // a damaged pool in use is reported at the start, as it is here
        }
        if (!notifier.shown.contains(u"error: "_s + PoolInUseError(named).text()))
            wrong.append(u"the other copy was not told the pool is in use: "_s + notifier.shown.join(u" | "_s));
        try {
            rows.setText(Column::Midterm, 1, u"12"_s);
            PoolCommands::saveToWorkingPool(other, rows, notifier, u"Değişiklikler Kaydedildi"_s);
            wrong.append(u"the other copy saved over the pool in use"_s);
        } catch (const PoolInUseError &) {
        } catch (const PoolNotReadError &) {
            // a pool read in part is refused before its lock is looked at
        } catch (const NotakarError &error) {
            wrong.append(u"the other copy's save failed otherwise: "_s + error.text());
        }
        notifier.shown.clear();
        if (StartupShutdown::closeDown(other, rows, notifier))
            wrong.append(u"the other copy closed with \"Evet\" and wrote its pool"_s);
    }
    qputenv("NOTAKAR_DRIVE_C", ownDrive);
    if (hadRuntime)
        qputenv("XDG_RUNTIME_DIR", runtime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    QFile file(pool);
    const QByteArray after = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    if (after != before)
        wrong.append(u"the pool in use changed under the other copy"_s);
    program.notifier.shown.append(wrong);
}

// Runs the program's side of one command; true when the program then starts again.
bool runProgram(Program &program, const Command &c)
{
    ProgramState &state = program.state();
    FakeRows &rows = program.rows;
    FakeNotifier &notifier = program.notifier;
    switch (c.op) {
    case Op::Type:
        rows.setText(Column(c.column), c.row, c.text);
        return false;
    case Op::Switch: {
        const Semester target = rows.shownSemester() == Semester::First ? Semester::Second : Semester::First;
        rows.setShown(target);
        program.step([&] { PoolCommands::showSemester(state, rows, target, true, notifier); });
        return false;
    }
    case Op::Save:
        program.step([&] {
            PoolCommands::saveToWorkingPool(state, rows, notifier,
                                            c.yes ? u"Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"_s
                                                  : u"Değişiklikler Kaydedildi"_s);
        });
        return false;
    case Op::NewPool:
        notifier.answer = c.yes;
        program.step([&] { PoolCommands::startNewPool(state, rows, notifier, c.text); });
        return false;
    case Op::SaveAs:
        notifier.answer = c.overwrite;
        program.step([&] {
            PoolCommands::saveAs(state, rows, notifier, {c.text, c.yes, !c.label.isEmpty(), c.label});
        });
        return false;
    case Op::Reload:
        program.step([&] { PoolCommands::reloadPool(state, rows, notifier); });
        return false;
    case Op::ClearAndReload:
        notifier.answer = c.yes;
        program.step([&] { PoolCommands::clearAndReload(state, rows, notifier); });
        return false;
    case Op::ClearCalculations:
        notifier.answer = c.yes;
        program.step([&] { PoolCommands::clearCalculations(state, rows, notifier); });
        return false;
    case Op::CopyNames:
        program.step([&] { PoolCommands::copyFirstSemesterNames(state, rows); });
        return false;
    case Op::Evaluate:
        program.step([&] { Evaluations::evaluateMidtermFinals(rows); });
        return false;
    case Op::Apply:
        program.step([&] { SettingsCommands::apply(state, rows, notifier, {Folder, c.text, c.yes}); });
        return false;
    case Op::Install:
        notifier.answer = c.yes;
        program.step([&] {
            SettingsCommands::installSetupFile(state, Folder + u'\\' + c.text + u".klm"_s, Folder, notifier);
        });
        return false;
    case Op::Close: {
        notifier.answer = c.yes;
        bool ends = false;
        program.step([&] { ends = StartupShutdown::closeDown(state, rows, notifier); });
        return ends;
    }
    case Op::Restart:
        program.start(); // the start itself under the command's failure
        return false;
    case Op::Crash:
        return true; // the damage is laid down by the session
    case Op::Later:
        program.ageTemporaryFiles();
        return true;
    case Op::TimetableOpen:
        program.step([&] { TimetableCommands::open(state, program.cells); });
        return false;
    case Op::TimetableType:
        program.cells.setCellText(c.row, c.text);
        return false;
    case Op::TimetableSave:
        program.step([&] { TimetableCommands::save(state, program.cells, notifier); });
        return false;
    case Op::OtherCopy:
        runOtherCopy(program, c);
        return false;
    }
    return false;
}

// Runs the program's side of one command in a child process: one whose files may not grow
// past the command's limit (as a full quota or a limit set on the running program would
// have it; the child ignores SIGXFSZ, so a write past the limit fails with EFBIG), or one
// killed at the command's failing call. What the child showed comes back through a pipe as
// it is shown. False when no child could be run.
bool runInChild(Program &program, const Command &c)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::close(channel[0]);
        program.notifier.stream = channel[1];
        if (c.sizeLimit >= 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit limit = {rlim_t(c.sizeLimit), rlim_t(c.sizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const FailureArmed failure(c);
        if (c.killAtCall)
            qputenv("NOTAKAR_FAIL_KILLS", "1");
        try {
            runProgram(program, c);
        } catch (const ProgramKilled &) {
        }
        ::_exit(0); // no destructors: drive C belongs to the parent
    }
    ::close(channel[1]);
    QByteArray shown = readUntilClosed(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    shown.chop(1);
    program.notifier.shown = shown.isEmpty() ? QStringList() : QString::fromUtf8(shown).split(u'\n');
    if (!WIFEXITED(status) && !(c.killAtCall && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
        program.notifier.shown.append(u"the child ended by signal %1"_s.arg(WTERMSIG(status)));
    return true;
}

} // namespace

std::string Command::describe() const
{
    std::string line;
    switch (op) {
    case Op::Type:
        line = std::string("type ") + ColumnNames[column] + ' ' + std::to_string(row) + ' ' + quoted(text);
        break;
    case Op::Switch:
        line = "switch semester";
        break;
    case Op::Save:
        line = yes ? "save (tool button)" : "save (menu)";
        break;
    case Op::NewPool:
        line = "new pool " + quoted(text) + (yes ? "" : ", answer Hayır if it is there");
        break;
    case Op::SaveAs:
        line = "save as " + quoted(text) + (yes ? ", use it" : ", keep the pool in use")
               + (label.isEmpty() ? std::string() : ", setup file " + quoted(label))
               + (overwrite ? "" : ", answer Hayır if it is there");
        break;
    case Op::Reload:
        line = "reload (\"Verileri Yükle\")";
        break;
    case Op::ClearAndReload:
        line = "clear (\"Temizle\")";
        break;
    case Op::ClearCalculations:
        line = "clear calculations";
        break;
    case Op::CopyNames:
        line = "copy semester I names to semester II";
        break;
    case Op::Evaluate:
        line = "evaluate midterms and finals";
        break;
    case Op::Apply:
        line = "settings: pool " + quoted(text) + (yes ? ", ask password" : "") + ", apply";
        break;
    case Op::Install:
        line = "install setup file " + quoted(text) + (yes ? ", answer Evet" : ", answer Hayır");
        break;
    case Op::Close:
        line = std::string("close, answer ") + (yes ? "Evet" : "Hayır") + ", start again";
        break;
    case Op::Restart:
        line = "kill, start again";
        break;
    case Op::Later:
        line = "kill, start again more than ten minutes later";
        break;
    case Op::TimetableOpen:
        line = "timetable: open";
        break;
    case Op::TimetableType:
        line = "timetable: cell " + std::to_string(row) + ' ' + quoted(text);
        break;
    case Op::TimetableSave:
        line = "timetable: save";
        break;
    case Op::OtherCopy:
        line = std::string("another copy on another drive C uses the pool in use (") + OtherCopyWays[row % 4]
               + "), types, saves and closes with Evet";
        break;
    case Op::Crash:
        line = std::string("crash leaves ") + (cut ? "the pool in use cut at byte " : "a NUL in the pool in use at byte ")
               + std::to_string(damage) + " (of its first 30 lines), start again";
        break;
    }
    if (sizeLimit >= 0)
        line += " [files may not grow past " + std::to_string(sizeLimit) + " bytes, then the program starts again]";
    if (!fail.isEmpty())
        line += " [" + (killAtCall ? "killed at " + fail.toStdString() : fail.toStdString() + " fails")
                + (skip ? " after " + std::to_string(skip) + " that pass" : "")
                + (killAtCall ? ", start again]" : "]");
    if (killAtBox)
        line += " [killed while the first box shows, start again]";
    return line;
}

Sequence generate(std::uint64_t seed, Hazards hazards)
{
    std::mt19937_64 random(seed);
    const auto below = [&](int n) { return int(random() % std::uint64_t(n)); };
    const auto pick = [&](const QStringList &list) { return list.at(below(int(list.size()))); };
    // How often a student gives each command, roughly.
    static const std::pair<Op, int> weights[] = {
        {Op::Type, 30},   {Op::Switch, 8},        {Op::Save, 12},           {Op::NewPool, 4},
        {Op::SaveAs, 5},  {Op::Reload, 3},        {Op::ClearAndReload, 2},  {Op::ClearCalculations, 2},
        {Op::CopyNames, 2}, {Op::Evaluate, 3},    {Op::Apply, 5},           {Op::Install, 3},
        {Op::Close, 5},   {Op::Restart, 4},       {Op::Later, 1},           {Op::Crash, 2},           {Op::TimetableOpen, 2},
        {Op::TimetableType, 4}, {Op::TimetableSave, 2}, {Op::OtherCopy, 2},
    };
    int total = 0;
    for (const auto &[op, weight] : weights)
        total += weight;
    Sequence sequence(std::size_t(5 + below(36)));
    for (Command &c : sequence) {
        do {
            int draw = below(total);
            for (const auto &[op, weight] : weights) {
                if ((draw -= weight) < 0) {
                    c.op = op;
                    break;
                }
            }
        } while (c.op == Op::Crash && !hazards.crashes);
        c.yes = below(3) != 0;
        switch (c.op) {
        case Op::Type:
            c.column = below(4);
            c.row = 1 + below(10);
            c.text = pick(FieldTexts[std::size_t(c.column)]);
            break;
        case Op::NewPool:
        case Op::SaveAs:
            c.text = pick(PoolNames);
            if (c.op == Op::SaveAs && below(3) == 0)
                c.label = pick(SetupLabels);
            if (c.op == Op::SaveAs)
                c.overwrite = below(3) != 0;
            break;
        case Op::Install:
            c.text = pick(SetupLabels);
            break;
        case Op::Apply:
            c.text = below(4) == 0 ? DefaultPool : poolPathOf(pick(PoolNames));
            break;
        case Op::TimetableType:
            c.row = 1 + below(48);
            c.text = pick(CellTexts);
            break;
        case Op::Crash:
            c.damage = below(4096);
            c.cut = below(2) == 0;
            break;
        case Op::OtherCopy:
            c.row = below(4);
            break;
        default:
            break;
        }
        const bool typing = c.op == Op::Type || c.op == Op::TimetableType || c.op == Op::OtherCopy;
        if (!typing && c.op != Op::Crash && c.op != Op::Later && below(6) == 0) {
            c.fail = FailingCalls.at(below(int(FailingCalls.size())));
            c.skip = c.fail == "close" ? 0 : below(3);
        }
        const bool starting = c.op == Op::Crash || c.op == Op::Restart || c.op == Op::Later || c.op == Op::OtherCopy;
        if (c.fail.isEmpty() && !typing && !starting && below(20) == 0)
            c.sizeLimit = below(400);
        // A kill at one of the calls of a save; not at close(), which the reads make too.
        if (hazards.midSaveKills && !typing && !starting && c.fail.isEmpty() && c.sizeLimit < 0
            && below(8) == 0) {
            static const QList<QByteArray> calls = {"write", "fdatasync", "rename", "fchmod",
                                                    "tmpfile", "linkat", "fsyncdir"};
            c.fail = calls.at(below(int(calls.size())));
            c.skip = below(3);
            c.killAtCall = true;
        }
        c.killAtBox = !typing && !starting && below(8) == 0;
    }
    return sequence;
}

std::optional<Mismatch> run(const Sequence &sequence)
{
    Program program;
    Model model;
    program.start();
    model.start();
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const Command &c = sequence[i];
        if (!model.applies(c))
            continue;
        program.notifier.shown.clear();
        model.shown.clear();
        const bool knownBefore = model.known;
        program.notifier.killAtBox = model.killAtBox = c.killAtBox;
        model.failCall = c.fail;
        model.failSkip = c.skip;
        model.sizeLimit = c.sizeLimit;
        model.killAtCall = c.killAtCall;

        if (c.op == Op::Crash) {
            QByteArray bytes = model.disk[fileKey(model.settings[1])];
            model.crash(c, bytes);
            QFile file(program.hostPath(fileKey(model.settings[1])));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
                return Mismatch{i, "test", "could not lay down the damaged pool"};
            file.close();
        }
        bool startsAgain = false;
        if (c.sizeLimit >= 0 || c.killAtCall) {
            if (!runInChild(program, c))
                return Mismatch{i, "test", "could not run the command in a child process"};
            startsAgain = true;
        } else {
            const FailureArmed failure(c);
            try {
                startsAgain = runProgram(program, c);
            } catch (const ProgramKilled &) {
                startsAgain = true;
            }
        }
        if (startsAgain) {
            program.notifier.killAtBox = false;
            program.start();
        }
        bool modelStartsAgain = c.op == Op::Crash;
        try {
            runModel(model, c);
        } catch (const ModelEnds &) {
        } catch (const ModelKilled &) {
            modelStartsAgain = true;
        }
        // The child ends with its command.
        if ((c.sizeLimit >= 0 || c.killAtCall) && c.op != Op::Close)
            modelStartsAgain = true;
        if (modelStartsAgain) {
            model.killAtBox = false;
            model.failCall.clear();
            model.sizeLimit = -1;
            model.killAtCall = false;
            model.start();
        }

        // Every file on drive C, byte for byte, and none besides.
        const QMap<QString, QByteArray> files = program.files();
        for (auto it = model.disk.cbegin(); it != model.disk.cend(); ++it) {
            if (!files.contains(it.key()))
                return Mismatch{i, "missing " + it.key().toStdString(), it.key().toStdString() + " is not on drive C"};
            if (files[it.key()] != it.value())
                return Mismatch{i, "bytes of " + it.key().toStdString(),
                                it.key().toStdString() + ": " + firstDifference(files[it.key()], it.value())};
        }
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!model.disk.contains(it.key()) && !model.mayLeave(it.key()))
                return Mismatch{i, "stray file", it.key().toStdString() + " is on drive C, and no command made it"};
            // Whatever the student was told of it, the next start reads every file there.
            if (it.value().size() > TextFile::MaxFileBytes)
                return Mismatch{i, "unreadable file", it.key().toStdString() + " is larger than the next start reads"};
        }
        // What the student was told.
        const QStringList shown = program.notifier.shown;
        const bool sameMessages = sameShown(shown, model.shown, !knownBefore || !model.known);
        if (!sameMessages)
            return Mismatch{i, "shown", "the program showed" + shownList(shown) + "\n    expected" + shownList(model.shown)};
        if (model.timetableShown && program.cells.texts != model.cells)
            return Mismatch{i, "cells", "the timetable's cells are not what the model says"};
        // What the rows show, wherever the model knows it.
        if (model.known) {
            const bool second = program.rows.shownSemester() == Semester::Second;
            if (second != model.second)
                return Mismatch{i, "semester", std::string("the program shows semester ") + (second ? "II" : "I")};
            const QStringList fields = program.rows.fields();
            for (int field = 0; field < 40; ++field) {
                if (fields[field] != model.rows[field])
                    return Mismatch{i, "rows",
                                    std::string(ColumnNames[field / 10]) + ' ' + std::to_string(field % 10 + 1)
                                        + " shows " + quoted(fields[field]) + ", expected " + quoted(model.rows[field])};
            }
        }
    }
    return std::nullopt;
}

Sequence shrink(Sequence sequence, const Mismatch &mismatch)
{
    // Only the commands up to the failing one matter.
    sequence.resize(mismatch.command + 1);
    const auto stillFails = [&](const Sequence &candidate) {
        const std::optional<Mismatch> again = run(candidate);
        return again && again->kind == mismatch.kind;
    };
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (std::size_t chunk = std::max<std::size_t>(sequence.size() / 2, 1); chunk >= 1; chunk /= 2) {
            for (std::size_t at = 0; at < sequence.size();) {
                Sequence candidate = sequence;
                candidate.erase(candidate.begin() + std::ptrdiff_t(at),
                                candidate.begin() + std::ptrdiff_t(std::min(at + chunk, candidate.size())));
                if (!candidate.empty() && stillFails(candidate)) {
                    sequence = candidate;
                    shorter = true;
                } else {
                    at += chunk;
                }
            }
            if (chunk == 1)
                break;
        }
    }
    return sequence;
}

std::string listing(const Sequence &sequence)
{
    std::string text;
    for (std::size_t i = 0; i < sequence.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + sequence[i].describe() + '\n';
    return text;
}

} // namespace ModelSessions
