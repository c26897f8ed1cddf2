#include "base/Errors.h"
#include "base/TextFile.h"
#include "settings/SettingsList.h"
#include "settings/SystemList.h"
#include "state/ProgramState.h"
#include "support/CallLog.h"
#include "support/TempDriveC.h"
#include "timetable/TimetableList.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

// A file larger than any the program writes is refused before it is read, with a message
// naming it. A file at the limit is still read. (A device that never ends is no file at
// all: see ReadingWhatIsNotAFileIsRefusedWithoutWaiting.)
TEST(TextFile, FilesFarLargerThanTheProgramsOwnAreRefusedUnread)
{
    TempDriveC drive;
    drive.put(u"C:/limit.ntk"_s, QByteArray(TextFile::MaxFileBytes, 'a'));
    EXPECT_EQ(TextFile::read(u"C:/limit.ntk"_s).size(), 1);

    drive.put(u"C:/big.ntk"_s, QByteArray(TextFile::MaxFileBytes + 1, '\n'));
    try {
        TextFile::read(u"C:/big.ntk"_s);
        ADD_FAILURE() << "read a file over the limit";
    } catch (const FileTooLargeError &error) {
        EXPECT_EQ(error.text(), u"C:/big.ntk dosyası çok büyük (1 MB'tan büyük); bu bir Notakar "
                                "dosyası olamaz, okunmadı."_s);
    }
}

// What a save writes is what the reader takes: a file of the reader's limit is written and
// read back; one byte more is not written at all, the old file and the folder as they were.
TEST(TextFile, ASaveNeverWritesAFileTheReaderWouldRefuse)
{
    TempDriveC drive;
    const QString path = u"C:/limit.ntk"_s;
    drive.put(path, "eski\r\n");
    TextFile::writeBytes(path, QByteArray(TextFile::MaxFileBytes, 'a'));
    EXPECT_EQ(TextFile::read(path).value(0).size(), TextFile::MaxFileBytes);

    TextFile::writeBytes(path, "eski\r\n");
    const QStringList before = QDir(drive.hostPath(u"C:"_s)).entryList(QDir::AllEntries | QDir::Hidden);
    try {
        TextFile::write(path, {QString(TextFile::MaxFileBytes - 1, u'a')}); // with CR LF, one byte over
        ADD_FAILURE() << "a file the reader refuses was written";
    } catch (const FileTooLargeToSaveError &error) {
        EXPECT_TRUE(error.text().contains(u"kaydedilmedi"_s)) << error.text().toStdString();
    }
    EXPECT_EQ(drive.bytes(path), "eski\r\n");
    EXPECT_EQ(QDir(drive.hostPath(u"C:"_s)).entryList(QDir::AllEntries | QDir::Hidden), before);
}

// A write that fails half-way (here: the file size limit of the process is hit) reports
// the error and leaves the previous file whole.
TEST(TextFile, FailingWriteLeavesTheOldFileUntouched)
{
    TempDriveC drive;
    const QByteArray old = "eski\r\nhavuz\r\n";
    drive.put(u"C:/pool.ntk"_s, old);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    bool failed = false;
    try {
        TextFile::write(u"C:/pool.ntk"_s, QStringList(20000, u"yeni satır"_s));
    } catch (const FileCreateError &error) {
        failed = true;
        EXPECT_EQ(error.text(), u"Cannot create file C:/pool.ntk"_s);
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(failed);
    EXPECT_EQ(drive.bytes(u"C:/pool.ntk"_s), old);
}

namespace {

// What a save did in a child process whose files could not grow past a limit.
enum class SaveOutcome { ReportedFailure = 0, ReportedSuccess = 1, OtherError = 2, WrongMessage = 3,
                         NoLimit = 4 };

// Runs the save in a forked child whose files may not grow past limit bytes, with SIGXFSZ
// ignored, so that a write past the limit fails (EFBIG) as it does on a full disk. The
// child only runs the save and leaves with _exit, the outcome as its exit code.
int saveWithFileSizeLimit(const std::function<void()> &save, const QString &expectedMessage,
                          rlim_t limit)
{
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        if (getrlimit(RLIMIT_FSIZE, &small) != 0)
            _exit(int(SaveOutcome::NoLimit));
        small.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            _exit(int(SaveOutcome::NoLimit));
        SaveOutcome outcome = SaveOutcome::ReportedSuccess;
        try {
            save();
        } catch (const FileCreateError &error) {
            outcome = error.text() == expectedMessage ? SaveOutcome::ReportedFailure
                                                      : SaveOutcome::WrongMessage;
        } catch (...) {
            outcome = SaveOutcome::OtherError;
        }
        _exit(int(outcome));
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Every way the program writes a file, each given the lines to write.
struct Saver
{
    const char *name;
    QString path; // as the program names it in its message
    std::function<void(const QStringList &lines)> save;
};

const QString PoolFile = u"C:/Belgelerim\\Özel.ntk"_s;
const QString SetupFile = u"C:/Belgelerim\\Ders Kurulumu.klm"_s;

std::vector<Saver> savers()
{
    return {
        {"pool", PoolFile, [](const QStringList &lines) {
             ProgramState state;
             state.sheet.lines().assign(lines);
             state.writePool(state.sheet, PoolFile);
         }},
        {"setup", SetupFile, [](const QStringList &lines) {
             CourseSheet sheet;
             sheet.lines().assign(lines);
             sheet.makeSetupFile(u"Ders Kurulumu"_s, u"C:/Belgelerim"_s);
         }},
        {"settings", SettingsList::FilePath, [](const QStringList &lines) {
             ProgramState state;
             state.settings.lines().assign(lines);
             state.writeSettings();
         }},
        {"system", SystemList::FilePath, [](const QStringList &lines) {
             ProgramState state;
             state.system.lines().assign(lines);
             state.writeSystem();
         }},
        {"timetable", TimetableList::FilePath, [](const QStringList &lines) {
             ProgramState state;
             state.timetable.lines().assign(lines);
             state.writeTimetable();
         }},
    };
}

QStringList contentLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(u"Çizim Tekniği %1 ğüşıöç 85,5"_s.arg(i));
    lines[SystemList::PasswordLine].clear(); // an empty password: nothing to hash
    return lines;
}

QStringList folderListing(const QString &hostFolder)
{
    return QDir(hostFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// A save whose writes fail (full disk, quota, I/O error) says so and leaves the old file
// byte for byte, whether the new content is smaller than Qt's 16 KiB write buffer or larger.
TEST(TextFile, EverySaveThatCannotWriteReportsItAndKeepsTheOldFile)
{
    constexpr qsizetype WriteBuffer = 16384;
    const struct { const char *name; int lines; bool overBuffer; } sizes[] = {
        {"small", 100, false},
        {"large", 3000, true},
    };
    QByteArray old;
    for (int i = 0; i < 40; ++i)
        old += "eski satir " + QByteArray::number(i) + "\r\n";

    for (const Saver &saver : savers()) {
        for (const auto &size : sizes) {
            SCOPED_TRACE(std::string(saver.name) + ", " + size.name);
            TempDriveC drive;
            ASSERT_TRUE(DriveC::createStartFolders());
            const QString host = drive.hostPath(saver.path);
            const QStringList lines = contentLines(size.lines);

            // Without a limit the save works; its size sets the limit below.
            saver.save(lines);
            const QByteArray saved = drive.bytes(saver.path);
            ASSERT_EQ(saved.size() > WriteBuffer, size.overBuffer) << saved.size();

            drive.put(saver.path, old);
            const QStringList before = folderListing(QFileInfo(host).path());
            EXPECT_EQ(saveWithFileSizeLimit([&] { saver.save(lines); },
                                            u"Cannot create file "_s + saver.path,
                                            rlim_t(saved.size() / 2)),
                      int(SaveOutcome::ReportedFailure));
            EXPECT_EQ(drive.bytes(saver.path).toStdString(), old.toStdString());
            EXPECT_EQ(folderListing(QFileInfo(host).path()).join(u" | "_s).toStdString(),
                      before.join(u" | "_s).toStdString()); // no temporary file left
        }
    }
}

namespace {

// A drive C with the five files at their old content, and each saver's new lines.
struct FiveFiles
{
    QByteArray old;
    QStringList lines;
    QByteArray saved; // what a save that works writes

    static QByteArray oldContent()
    {
        QByteArray old;
        for (int i = 0; i < 30; ++i)
            old += "eski satir " + QByteArray::number(i) + "\r\n";
        return old;
    }
};

// What the child did, read from its exit code, with the files checked afterwards.
::testing::AssertionResult failedAndKeptOld(int outcome, const QByteArray &now, const QByteArray &old,
                                            const QStringList &listingBefore, const QString &hostFolder)
{
    if (outcome != int(SaveOutcome::ReportedFailure))
        return ::testing::AssertionFailure() << "outcome " << outcome;
    if (now != old)
        return ::testing::AssertionFailure() << "the old file changed: " << now.size() << " bytes";
    if (folderListing(hostFolder) != listingBefore)
        return ::testing::AssertionFailure()
               << "left behind: " << folderListing(hostFolder).join(u" | "_s).toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

// A full disk at every byte: the child's files may grow to k bytes, for every k from 0 to the
// size of the new file. Each save below that size reports "Cannot create file" and leaves
// the old file whole; at the full size it works.
TEST(TextFile, ADiskFullAtEveryByteOfASaveKeepsTheOldFile)
{
    const QByteArray old = FiveFiles::oldContent();
    int saves = 0;
    for (const Saver &saver : savers()) {
        SCOPED_TRACE(saver.name);
        TempDriveC drive;
        ASSERT_TRUE(DriveC::createStartFolders());
        const QString host = drive.hostPath(saver.path);
        const QStringList lines = contentLines(saver.path == PoolFile || saver.path == SetupFile ? 101 : 40);
        saver.save(lines);
        const QByteArray saved = drive.bytes(saver.path);
        drive.put(saver.path, old);
        const QStringList before = folderListing(QFileInfo(host).path());
        for (qsizetype k = 0; k <= saved.size(); ++k) {
            const int outcome = saveWithFileSizeLimit([&] { saver.save(lines); },
                                                      u"Cannot create file "_s + saver.path, rlim_t(k));
            ++saves;
            if (k < saved.size()) {
                ASSERT_TRUE(failedAndKeptOld(outcome, drive.bytes(saver.path), old, before,
                                             QFileInfo(host).path())) << "limit " << k;
            } else {
                ASSERT_EQ(outcome, int(SaveOutcome::ReportedSuccess));
                ASSERT_EQ(drive.bytes(saver.path), saved);
            }
        }
    }
    std::cout << "[ disk full ] " << saves << " saves under a file size limit\n";
}

namespace {

// The preloaded library that fails calls (tests/support/FailingCallsShim.c) is there.
bool failingCallsLoaded()
{
    return qEnvironmentVariable("LD_PRELOAD").contains(u"failing_calls"_s);
}

} // namespace

// A write, a data sync, the closing or the renaming of the new file that fails (an I/O
// error, a full disk) reports "Cannot create file" for every one of the five files and
// leaves the old file whole, with no temporary file left.
TEST(TextFile, EveryFailingStepOfASaveIsReportedAndKeepsTheOldFile)
{
    if (!failingCallsLoaded())
        GTEST_SKIP() << "run through ctest, which preloads the failing-calls library";
    const QByteArray old = FiveFiles::oldContent();
    int saves = 0;
    for (const Saver &saver : savers()) {
        for (const char *call : {"write", "fdatasync", "close", "rename"}) {
            SCOPED_TRACE(std::string(saver.name) + ", failing " + call);
            TempDriveC drive;
            ASSERT_TRUE(DriveC::createStartFolders());
            const QString host = drive.hostPath(saver.path);
            drive.put(saver.path, old);
            const QStringList before = folderListing(QFileInfo(host).path());
            qputenv("NOTAKAR_FAIL", call);
            const int outcome = saveWithFileSizeLimit([&] { saver.save(contentLines(101)); },
                                                      u"Cannot create file "_s + saver.path, RLIM_INFINITY);
            qunsetenv("NOTAKAR_FAIL");
            ++saves;
            EXPECT_TRUE(failedAndKeptOld(outcome, drive.bytes(saver.path), old, before, QFileInfo(host).path()));
        }
    }
    std::cout << "[ failing calls ] " << saves << " saves\n";
}

// After the rename the folder is synced, so a power cut cannot bring the old name back:
// the calls of a save come in the order write, data sync, rename to the file's name, sync of
// its folder. A folder sync that fails is reported.
TEST(TextFile, TheFolderIsSyncedAfterTheRename)
{
    if (!failingCallsLoaded())
        GTEST_SKIP() << "run through ctest, which preloads the failing-calls library";
    for (const Saver &saver : savers()) {
        SCOPED_TRACE(saver.name);
        TempDriveC drive;
        ASSERT_TRUE(DriveC::createStartFolders());
        const QString host = drive.hostPath(saver.path);
        const QString folder = QFileInfo(QFileInfo(host).path()).canonicalFilePath();
        const CallLog callLog;
        const QString log = callLog.path();
        qputenv("NOTAKAR_CALL_LOG", QFile::encodeName(log));
        saver.save(contentLines(101));
        qunsetenv("NOTAKAR_CALL_LOG");
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList calls = QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QFile::remove(log);
        calls.removeDuplicates(); // one "write" for all writes
        const qsizetype write = calls.indexOf(u"write"_s);
        const qsizetype sync = calls.indexOf(u"fdatasync"_s);
        const qsizetype rename = calls.indexOf(u"rename "_s + folder + u'/' + QFileInfo(host).fileName());
        const qsizetype folderSync = calls.lastIndexOf(u"fsyncdir "_s + folder);
        EXPECT_TRUE(write >= 0 && sync > write && rename > sync && folderSync > rename)
            << calls.join(u" | "_s).toStdString();

        // A folder sync that fails comes after the rename: the new file is in place, and the
        // message says so rather than that the file could not be made.
        const QByteArray saved = drive.bytes(saver.path);
        drive.put(saver.path, FiveFiles::oldContent());
        qputenv("NOTAKAR_FAIL", "fsyncdir");
        EXPECT_EQ(saveWithFileSizeLimit([&] { saver.save(contentLines(101)); },
                                        FolderNotSyncedError(saver.path).text(), RLIM_INFINITY),
                  int(SaveOutcome::ReportedFailure));
        qunsetenv("NOTAKAR_FAIL");
        EXPECT_TRUE(drive.bytes(saver.path) == saved);
    }
    EXPECT_EQ(FolderNotSyncedError(PoolFile).text(),
              u"C:/Belgelerim\\Özel.ntk dosyası kaydedildi, ancak klasörü diske yazılamadı: bir elektrik "
              "kesintisinde dosyanın eski hali geri gelebilir."_s);
}

// A save killed (SIGKILL) at 200 random moments, spread over the five files: after each
// kill the file is byte for byte the old or the new version, never a mix or a part; a
// temporary file left by the kill is the program's own hidden one, which the clean-up of the
// next start removes, leaving the folder as it was.
TEST(TextFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    constexpr int Kills = 200;
    const std::vector<Saver> all = savers();
    QRandomGenerator random(1254);
    int oldKept = 0, newWritten = 0, temporaryLeft = 0;
    // Large new content (about 700 kB), so that a save takes long enough to be hit.
    const QStringList lines = contentLines(20000);
    std::vector<QByteArray> newBytes;
    // How long a whole save takes in a child, from the fork to its end: the kills fall
    // anywhere in one and a half times that, so some hit the save and some come after it,
    // however fast the machine or slow the build.
    std::vector<qint64> saveMicroseconds;
    for (const Saver &saver : all) {
        TempDriveC drive;
        ASSERT_TRUE(DriveC::createStartFolders());
        QElapsedTimer clock;
        clock.start();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            saver.save(lines);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        saveMicroseconds.push_back(clock.nsecsElapsed() / 1000);
        newBytes.push_back(drive.bytes(saver.path));
    }
    for (int round = 0; round < Kills; ++round) {
        const Saver &saver = all[size_t(round) % all.size()];
        const QByteArray &saved = newBytes[size_t(round) % all.size()];
        const qint64 window = saveMicroseconds[size_t(round) % all.size()] * 3 / 2 + 1000;
        SCOPED_TRACE(std::string(saver.name) + ", kill " + std::to_string(round));
        TempDriveC drive;
        ASSERT_TRUE(DriveC::createStartFolders());
        const QString host = drive.hostPath(saver.path);
        const QByteArray old = FiveFiles::oldContent();
        drive.put(saver.path, old);
        const QStringList before = folderListing(QFileInfo(host).path());

        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            try {
                saver.save(lines);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        ::usleep(useconds_t(random.bounded(window)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));

        const QByteArray now = drive.bytes(saver.path);
        if (now == old) {
            ++oldKept;
        } else {
            ASSERT_TRUE(now == saved) << "neither old nor new: " << now.size() << " bytes";
            ++newWritten;
        }
        QStringList after = folderListing(QFileInfo(host).path());
        // A pool's save killed while it held the pool's lock leaves the lock file, which
        // locks nothing once its holder is gone and is no copy of anything.
        const QString lock = TextFile::lockFileName(QFileInfo(host).fileName());
        after.removeAll(lock);
        if (after != before) {
            ++temporaryLeft;
            for (const QString &name : after) {
                if (!before.contains(name)) {
                    EXPECT_TRUE(name.startsWith(u'.') && name.contains(u".notakar-"_s)) << name.toStdString();
                }
            }
        }
        TextFile::removeStaleTemporaryFiles(saver.path);
        after = folderListing(QFileInfo(host).path());
        after.removeAll(lock);
        EXPECT_EQ(after, before);
        EXPECT_EQ(drive.bytes(saver.path), now) << "the clean-up touched the file itself";
    }
    std::cout << "[ killed saves ] " << Kills << ": old kept " << oldKept << ", new written "
              << newWritten << ", temporary file left " << temporaryLeft << "\n";
    EXPECT_GT(oldKept, 0);
    EXPECT_GT(newWritten, 0);
}

namespace {

// The permission bits of a host file.
mode_t modeOf(const QString &hostPath)
{
    struct stat info {};
    return ::stat(QFile::encodeName(hostPath).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

// The calls a save made, as the failing-calls library wrote them down.
QStringList callsOf(const std::function<void()> &save, const QString &log)
{
    QFile::remove(log);
    qputenv("NOTAKAR_CALL_LOG", QFile::encodeName(log));
    save();
    qunsetenv("NOTAKAR_CALL_LOG");
    QFile file(log);
    const QStringList calls = file.open(QIODevice::ReadOnly)
                                  ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                  : QStringList();
    QFile::remove(log);
    return calls;
}

} // namespace

// Where the file system keeps no permissions (FAT, exFAT, some network shares: fchmod
// fails), has no unnamed files (open with O_TMPFILE fails), or the system has no /proc
// (naming the unnamed file fails), and where the folder cannot be opened for its sync after
// the rename (write but no read permission), a save works. The route it then takes checks
// every step as well: each case ends with the new file in place or with the failure
// reported and the old file whole, and no temporary file left.
TEST(TextFile, SavesWorkWithoutPermissionsUnnamedFilesOrProcAndStillCheckEveryStep)
{
    if (!failingCallsLoaded())
        GTEST_SKIP() << "run through ctest, which preloads the failing-calls library";
    const struct { const char *fail; bool saved; } cases[] = {
        {"", true},
        {"fchmod:EPERM", true},
        {"fchmod:ENOSYS", true},
        {"fchmod:EOPNOTSUPP", true},
        {"fchmod:EIO", false},
        {"tmpfile", true},
        {"tmpfile,fchmod:EPERM", true},
        {"linkat", true},
        {"opendir", true},
        {"tmpfile,opendir", true},
        {"tmpfile,write", false},
        {"tmpfile,fdatasync", false},
        {"tmpfile,close", false},
        {"tmpfile,rename", false},
        {"linkat,close", false},
        {"linkat,rename", false},
    };
    const QStringList lines = contentLines(101);
    const auto save = [&] {
        ProgramState state;
        state.sheet.lines().assign(lines);
        state.writePool(state.sheet, PoolFile);
    };
    QByteArray saved;
    {
        TempDriveC drive;
        ASSERT_TRUE(DriveC::createStartFolders());
        save();
        saved = drive.bytes(PoolFile);
    }
    const QByteArray old = FiveFiles::oldContent();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fail);
        TempDriveC drive;
        ASSERT_TRUE(DriveC::createStartFolders());
        const QString host = drive.hostPath(PoolFile);
        drive.put(PoolFile, old);
        ASSERT_EQ(::chmod(QFile::encodeName(host).constData(), 0640), 0);
        const QStringList before = folderListing(QFileInfo(host).path());
        qputenv("NOTAKAR_FAIL", c.fail);
        const int outcome = saveWithFileSizeLimit(save, u"Cannot create file "_s + PoolFile, RLIM_INFINITY);
        qunsetenv("NOTAKAR_FAIL");
        if (c.saved) {
            EXPECT_EQ(outcome, int(SaveOutcome::ReportedSuccess));
            EXPECT_TRUE(drive.bytes(PoolFile) == saved);
            EXPECT_EQ(folderListing(QFileInfo(host).path()), before);
            if (!QByteArray(c.fail).contains("fchmod")) {
                EXPECT_EQ(modeOf(host), mode_t(0640)) << "the old file's permissions are kept";
            }
        } else {
            EXPECT_TRUE(failedAndKeptOld(outcome, drive.bytes(PoolFile), old, before, QFileInfo(host).path()));
        }
    }
}

// A file its owner made read-only is not replaced, whoever saves: "Cannot create file" and
// the file stays as it was. Once the owner may write it again, it is saved.
TEST(TextFile, AFileMadeReadOnlyIsNotReplaced)
{
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    const QByteArray old = FiveFiles::oldContent();
    drive.put(PoolFile, old);
    const QByteArray host = QFile::encodeName(drive.hostPath(PoolFile));
    for (const mode_t readOnly : {mode_t(0444), mode_t(0400), mode_t(0044)}) {
        SCOPED_TRACE(readOnly);
        ASSERT_EQ(::chmod(host.constData(), readOnly), 0);
        try {
            TextFile::write(PoolFile, {u"yeni"_s});
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const FileCreateError &error) {
            EXPECT_EQ(error.text(), u"Cannot create file "_s + PoolFile);
        }
        EXPECT_EQ(drive.bytes(PoolFile), old);
        EXPECT_EQ(modeOf(QFile::decodeName(host)), readOnly);
    }
    ASSERT_EQ(::chmod(host.constData(), 0644), 0);
    TextFile::write(PoolFile, {u"yeni"_s});
    EXPECT_EQ(drive.bytes(PoolFile), "yeni\r\n"_ba);
}

// File names up to the longest a file system takes (255 bytes; a Turkish letter takes two)
// save over an old file, and the temporary name such a save uses is one that the clean-up at
// the next start recognises as the file's own.
TEST(TextFile, FilesWithTheLongestNamesSaveAndTheirLeftoversAreFound)
{
    struct Case { const char *name; QString fileName; };
    const Case cases[] = {
        {"237 bytes", QString(233, u'a') + u".ntk"_s},
        {"251 bytes", QString(247, u'b') + u".ntk"_s},
        {"255 bytes", QString(251, u'c') + u".ntk"_s},
        {"255 bytes, Turkish letters", u"x"_s + QString(125, u'ğ') + u".ntk"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(QFile::encodeName(c.fileName).size(), 255);
        TempDriveC drive;
        ASSERT_TRUE(DriveC::createStartFolders());
        const QString path = u"C:/Belgelerim\\"_s + c.fileName;
        drive.put(path, "eski\r\n");
        const QString folder = QFileInfo(drive.hostPath(path)).path();
        const QStringList before = folderListing(folder);
        const CallLog log;
        const QStringList calls = callsOf([&] { TextFile::write(path, {u"yeni"_s}); }, log.path());
        EXPECT_EQ(drive.bytes(path), "yeni\r\n"_ba);
        EXPECT_EQ(folderListing(folder), before);
        if (!failingCallsLoaded())
            continue;
        // The name the save used for its new file, left behind as a killed save leaves it.
        const qsizetype link = calls.indexOf(QRegularExpression(u"link .*"_s));
        ASSERT_GE(link, 0) << calls.join(u" | "_s).toStdString();
        const QString temporary = calls.at(link).mid(5);
        ASSERT_EQ(QFileInfo(temporary).path(), QFileInfo(folder).canonicalFilePath());
        QFile leftover(temporary);
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        EXPECT_EQ(TextFile::removeStaleTemporaryFiles(path), 1);
        EXPECT_EQ(folderListing(folder), before);
    }
}

// The clean-up takes only the temporary files of the file's own saves. Two pools whose long
// names begin alike keep temporary names of their own, so the start of one never takes the
// other's fresh temporary file (its copy may be saving it at that moment); and a student's
// own file, whatever it is called, is never one of them.
TEST(TextFile, TheCleanUpTakesOnlyTheTemporaryFilesOfTheFilesOwnSaves)
{
    if (!failingCallsLoaded())
        GTEST_SKIP() << "needs the failing-calls library preloaded, which logs the temporary name";
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    const QString common(240, u'k');
    const QString first = u"C:/Belgelerim\\"_s + common + u"A.ntk"_s;
    const QString second = u"C:/Belgelerim\\"_s + common + u"B.ntk"_s;
    const QString folder = drive.hostPath(u"C:/Belgelerim"_s);
    // The second pool's save, left behind as a save killed before its rename leaves it.
    const QStringList calls = callsOf([&] { TextFile::write(second, {u"yeni"_s}); },
                                      drive.hostPath(u"C:/"_s) + u"/../calls.log"_s);
    const qsizetype link = calls.indexOf(QRegularExpression(u"link .*"_s));
    ASSERT_GE(link, 0) << calls.join(u" | "_s).toStdString();
    const QString temporary = calls.at(link).mid(5);
    QFile leftover(temporary);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    // Students' files named as the program's temporary files were named once, and like them.
    const QStringList students = {u".Özel.ntk.notakar-yedek1"_s, u".Özel.ntk.notakar-gecici-kopya"_s,
                                  u"Özel.ntk.notakar-gecici-a1B2c3d4E5f6"_s};
    for (const QString &name : students)
        drive.put(u"C:/Belgelerim/"_s + name, "notlar");

    EXPECT_EQ(TextFile::removeStaleTemporaryFiles(first), 0);
    EXPECT_EQ(TextFile::removeStaleTemporaryFiles(DefaultPool), 0);
    EXPECT_EQ(TextFile::removeOldTemporaryFilesOfPools(u"C:/Belgelerim"_s), 0) << "a fresh one may be saving";
    EXPECT_TRUE(QFileInfo::exists(temporary));
    for (const QString &name : students)
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + name)) << name.toStdString();
    // Its own pool's start takes it, and so does the age rule of the folder's pools.
    EXPECT_EQ(TextFile::removeStaleTemporaryFiles(second), 1);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    leftover.close();
    EXPECT_EQ(TextFile::removeOldTemporaryFilesOfPools(u"C:/Belgelerim"_s), 1);
}

namespace {

// What stands where a file of the program should be, made at the host path: false when it
// cannot be made here (a device node needs root, as CI runs).
struct NotAFile
{
    const char *name;
    std::function<bool(const QByteArray &host)> make;
};

bool makeDevice(const QByteArray &host)
{
    // The numbers of /dev/null, made inside the test's own drive C.
    return ::geteuid() == 0 && ::mknod(host.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

std::vector<NotAFile> notFiles()
{
    const auto linkTo = [](const std::function<bool(const QByteArray &)> &make) {
        return [make](const QByteArray &host) {
            const QByteArray target = host + ".hedef";
            return make(target) && ::symlink(target.constData(), host.constData()) == 0;
        };
    };
    const auto pipe = [](const QByteArray &host) { return ::mkfifo(host.constData(), 0600) == 0; };
    const auto folder = [](const QByteArray &host) { return ::mkdir(host.constData(), 0700) == 0; };
    return {
        {"pipe", pipe},
        {"folder", folder},
        {"device", makeDevice},
        {"link to a pipe", linkTo(pipe)},
        {"link to a folder", linkTo(folder)},
        {"link to a device", linkTo(makeDevice)},
        {"link to nothing", [](const QByteArray &host) { return ::symlink("yok.ntk", host.constData()) == 0; }},
    };
}

// What stands at a host path: its kind and, for a link, where it points.
std::string standing(const QByteArray &host)
{
    struct stat info {};
    if (::lstat(host.constData(), &info) != 0)
        return "nothing";
    char target[4096] = {};
    if (S_ISLNK(info.st_mode) && ::readlink(host.constData(), target, sizeof target - 1) < 0)
        return "unreadable link";
    return std::to_string(info.st_mode & S_IFMT) + " " + target;
}

} // namespace

// A device, a pipe or a folder where one of the five files should be, itself or as the
// target of a link, or a link to nothing: no save replaces it (run as root, a save would
// otherwise turn a device into a file). It says "Cannot create file …" with its own line
// beneath, and what stands there stays as it was, with nothing left beside it.
TEST(TextFile, ASaveReplacesNothingButAFile)
{
    for (const Saver &saver : savers()) {
        for (const NotAFile &notFile : notFiles()) {
            SCOPED_TRACE(std::string(saver.name) + ", " + notFile.name);
            TempDriveC drive;
            ASSERT_TRUE(DriveC::createStartFolders());
            const QByteArray host = QFile::encodeName(drive.hostPath(saver.path));
            if (!notFile.make(host))
                continue;
            const std::string before = standing(host);
            const QStringList listing = folderListing(QFileInfo(QFile::decodeName(host)).path());
            try {
                saver.save(contentLines(101));
                ADD_FAILURE() << "saved over it";
            } catch (const FileCreateError &error) {
                EXPECT_NE(dynamic_cast<const SpecialFileCreateError *>(&error), nullptr) << "another error";
                EXPECT_EQ(error.text(), u"Cannot create file "_s + saver.path);
                EXPECT_NE(error.advice(), FileCreateError(saver.path).advice());
            }
            EXPECT_EQ(standing(host), before);
            EXPECT_EQ(folderListing(QFileInfo(QFile::decodeName(host)).path()), listing);
        }
    }
}

// A link to a file is written through, as before: the file it points to gets the new
// bytes and the link stays (a student may keep a pool elsewhere and link it here).
TEST(TextFile, ASaveThroughALinkToAFileReplacesItsTarget)
{
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    drive.put(u"C:/Belgelerim\\Asıl.ntk"_s, "eski\r\n");
    const QByteArray link = QFile::encodeName(drive.hostPath(PoolFile));
    ASSERT_EQ(::symlink("Asıl.ntk", link.constData()), 0);
    TextFile::write(PoolFile, {u"yeni"_s});
    EXPECT_EQ(drive.bytes(u"C:/Belgelerim\\Asıl.ntk"_s), "yeni\r\n"_ba);
    EXPECT_EQ(standing(link), std::to_string(S_IFLNK) + " Asıl.ntk");
}

// Reading what is not a file is refused with "Cannot open file …" and a line of its own,
// at once: a pipe would otherwise keep the program waiting for a writer for good, and a
// device such as /dev/zero never ends. Each read runs in a child that an alarm ends if it
// waits.
TEST(TextFile, ReadingWhatIsNotAFileIsRefusedWithoutWaiting)
{
    std::vector<NotAFile> cases = notFiles();
    cases.pop_back(); // a link to nothing reads as a missing file: "Cannot open file …" too
    cases.push_back({"link to /dev/zero", [](const QByteArray &host) { return ::symlink("/dev/zero", host.constData()) == 0; }});
    for (const NotAFile &notFile : cases) {
        SCOPED_TRACE(notFile.name);
        TempDriveC drive;
        const QString path = u"C:/havuz.ntk"_s;
        if (!notFile.make(QFile::encodeName(drive.hostPath(path))))
            continue;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::alarm(10);
            try {
                TextFile::read(path);
            } catch (const SpecialFileOpenError &error) {
                _exit(error.text() == u"Cannot open file "_s + path ? 0 : 2);
            } catch (...) {
                _exit(3);
            }
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
    }
}
