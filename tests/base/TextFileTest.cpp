#include "base/Errors.h"
#include "base/TextFile.h"
#include "support/TempDriveC.h"

#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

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
