// Saves on Windows that cannot be done: each says so ("Cannot create file …") and leaves the
// old file whole, with no temporary file left. Run under Wine by scripts/windows.sh, which
// also runs the last case under a file size limit (prlimit --fsize) and on a full small
// tmpfs.

#include "base/Errors.h"
#include "base/TextFile.h"
#include "support/TempDriveC.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <windows.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Pool = u"C:/Belgelerim\\Özel.ntk"_s;
const QByteArray Old = "Fizik\r\n45\r\n";

QStringList entries(const QString &hostFolder)
{
    return QDir(hostFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A save of the pool that must fail: the error names the pool, the old bytes stay and the
// folder holds what it held.
void expectRefusedSave(const TempDriveC &drive, const QByteArray &bytes)
{
    const QString folder = QFileInfo(drive.hostPath(Pool)).path();
    const QStringList before = entries(folder);
    try {
        TextFile::writeBytes(Pool, bytes);
        ADD_FAILURE() << "the save was reported done";
    } catch (const FileCreateError &error) {
        EXPECT_EQ(error.text(), u"Cannot create file "_s + Pool);
    }
    EXPECT_EQ(drive.bytes(Pool), Old);
    EXPECT_EQ(entries(folder), before) << "no temporary file left";
}

} // namespace

TEST(WindowsSave, AReadOnlyFileIsNotReplaced)
{
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    drive.put(Pool, Old);
    const std::wstring host = QDir::toNativeSeparators(drive.hostPath(Pool)).toStdWString();
    ASSERT_TRUE(SetFileAttributesW(host.c_str(), FILE_ATTRIBUTE_READONLY));
    expectRefusedSave(drive, "yeni\r\n");
    ASSERT_TRUE(SetFileAttributesW(host.c_str(), FILE_ATTRIBUTE_NORMAL));
    drive.put(Pool, "yeni\r\n");
    EXPECT_EQ(drive.bytes(Pool), "yeni\r\n");
}

// Another program has the file open without letting it be replaced (as an editor or a
// virus scanner may): Windows refuses the move over it.
TEST(WindowsSave, AFileHeldOpenIsNotReplaced)
{
    TempDriveC drive;
    ASSERT_TRUE(DriveC::createStartFolders());
    drive.put(Pool, Old);
    const std::wstring host = QDir::toNativeSeparators(drive.hostPath(Pool)).toStdWString();
    const HANDLE held = CreateFileW(host.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    expectRefusedSave(drive, "yeni\r\n");
    CloseHandle(held);
    drive.put(Pool, "yeni\r\n");
    EXPECT_EQ(drive.bytes(Pool), "yeni\r\n");
}

// A save larger than the disk takes. NOTAKAR_TEST_SMALL_DRIVE names a drive C with room
// for the old file but not the new one (a full small disk, or any folder while the process
// may not write past a file size limit); scripts/windows.sh sets it up.
TEST(WindowsSave, ASaveTheDiskCannotHoldKeepsTheOldFile)
{
    const QString small = qEnvironmentVariable("NOTAKAR_TEST_SMALL_DRIVE");
    if (small.isEmpty())
        GTEST_SKIP() << "run by scripts/windows.sh on a full disk and under a file size limit";
    TempDriveC drive;
    qputenv("NOTAKAR_DRIVE_C", small.toUtf8());
    ASSERT_TRUE(DriveC::createStartFolders());
    drive.put(Pool, Old);
    expectRefusedSave(drive, QByteArray(512 * 1024, 'x'));
    QFile::remove(drive.hostPath(Pool));
}
