#include "base/Errors.h"
#include "base/TextFile.h"
#include "pools/CourseSheet.h"
#include "settings/SettingsList.h"
#include "settings/SystemList.h"
#include "support/TempDriveC.h"
#include "timetable/TimetableList.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

TEST(TextFile, LineBreaksOfEveryKindReadAlike)
{
    TempDriveC drive;
    const QStringList expected{u"Fizik"_s, QString(), u"45"_s};
    const QByteArray forms[] = {
        "Fizik\r\n\r\n45\r\n", "Fizik\n\n45\n", "Fizik\r\r45\r", "Fizik\r\n\n45",
        "Fizik\r\n\r\n45\r\n\0ignored\r\n"_ba,
    };
    for (const QByteArray &bytes : forms) {
        drive.put(u"C:/pool.ntk"_s, bytes);
        EXPECT_EQ(TextFile::read(u"C:/pool.ntk"_s), expected) << bytes.toHex().constData();
    }
}

TEST(TextFile, EmptyFileIsNoLinesAndWritingEndsEveryLineWithCrLf)
{
    TempDriveC drive;
    drive.put(u"C:/empty.ntk"_s, QByteArray());
    EXPECT_TRUE(TextFile::read(u"C:/empty.ntk"_s).isEmpty());

    TextFile::write(u"C:/out.ntk"_s, {u"a"_s, QString(), u"b"_s});
    EXPECT_EQ(drive.bytes(u"C:/out.ntk"_s), "a\r\n\r\nb\r\n"_ba);
    TextFile::write(u"C:/none.ntk"_s, {});
    EXPECT_EQ(drive.bytes(u"C:/none.ntk"_s), QByteArray());
}

TEST(TextFile, TurkishLettersAreOneByteEachAndRoundTrip)
{
    TempDriveC drive;
    const QString name = u"çğıİöşü ÇĞÖŞÜ"_s;
    TextFile::write(u"C:/tr.ntk"_s, {name});
    EXPECT_EQ(drive.bytes(u"C:/tr.ntk"_s), "\xe7\xf0\xfd\xdd\xf6\xfe\xfc \xc7\xd0\xd6\xde\xdc\r\n"_ba);
    EXPECT_EQ(TextFile::read(u"C:/tr.ntk"_s), QStringList{name});
}

TEST(TextFile, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(Cp1254::encode(u"a€ж😀b"_s), "a\x80??b"_ba);
    EXPECT_TRUE(Cp1254::canHold(u"Matematik İ ş €"_s));
    EXPECT_FALSE(Cp1254::canHold(u"жизнь"_s));
    EXPECT_FALSE(Cp1254::canHold(u"😀"_s));
}

TEST(TextFile, ErrorsNameThePathAsTheProgramKnowsIt)
{
    TempDriveC drive;
    try {
        TextFile::read(u"C:/Belgelerim\\Yok.ntk"_s);
        ADD_FAILURE() << "a missing file was read";
    } catch (const FileOpenError &error) {
        EXPECT_EQ(error.text(), u"Cannot open file C:/Belgelerim\\Yok.ntk"_s);
    }
    try {
        TextFile::write(u"C:/Yok/Klasör\\Özel.ntk"_s, {u"x"_s});
        ADD_FAILURE() << "a file was made in a missing folder";
    } catch (const FileCreateError &error) {
        EXPECT_EQ(error.text(), u"Cannot create file C:/Yok/Klasör\\Özel.ntk"_s);
    }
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
             CourseSheet sheet;
             sheet.lines().assign(lines);
             sheet.write(PoolFile);
         }},
        {"setup", SetupFile, [](const QStringList &lines) {
             CourseSheet sheet;
             sheet.lines().assign(lines);
             sheet.makeSetupFile(u"Ders Kurulumu"_s, u"C:/Belgelerim"_s);
         }},
        {"settings", SettingsList::FilePath, [](const QStringList &lines) {
             SettingsList settings;
             settings.lines().assign(lines);
             settings.WriteSettings();
         }},
        {"system", SystemList::FilePath, [](const QStringList &lines) {
             SystemList system;
             system.lines().assign(lines);
             system.WriteSystem();
         }},
        {"timetable", TimetableList::FilePath, [](const QStringList &lines) {
             TimetableList timetable;
             timetable.lines().assign(lines);
             timetable.write();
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

TEST(DriveC, MapsDriveCPathsIntoItsFolder)
{
    TempDriveC drive;
    const QString root = DriveC::root();
    EXPECT_EQ(DriveC::toHost(u"C:/Notakar.dll"_s), root + u"/Notakar.dll"_s);
    EXPECT_EQ(DriveC::toHost(u"c:\\Belgelerim\\Özel.ntk"_s), root + u"/Belgelerim/Özel.ntk"_s);
    EXPECT_EQ(DriveC::toHost(u"C:/Belgelerim\\Özel.ntk"_s), root + u"/Belgelerim/Özel.ntk"_s);
    EXPECT_EQ(DriveC::toHost(u"/home/ogrenci\\Özel.ntk"_s), u"/home/ogrenci/Özel.ntk"_s);

    EXPECT_TRUE(DriveC::createStartFolders());
    EXPECT_TRUE(QFileInfo(root + u"/Belgelerim"_s).isDir());
    TextFile::write(u"C:/Belgelerim\\Özel.ntk"_s, {u"ilk"_s});
    EXPECT_TRUE(TextFile::exists(u"C:/Belgelerim/Özel.ntk"_s));
}
