#include "base/DriveC.h"
#include "base/Errors.h"
#include "base/TextFile.h"
#include "support/TempDriveC.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// How the program's text files are read and written and where drive C lies, the same on
// every platform. How a save that fails keeps the old file is tested per platform:
// TextFileTest.cpp (POSIX) and WindowsSaveTest.cpp.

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

// Every byte reads as a character of its own and is written back as the same byte. The
// seven the code page leaves undefined (UTF-8 "Ş" is C5 9E) read as characters a field
// keeps like letters, not as control characters it drops; a control character typed in
// their place is not one the code page holds.
TEST(TextFile, EveryByteReadsAndWritesBackAsItself)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = Cp1254::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Cp1254::encode(text), all);
    EXPECT_TRUE(Cp1254::canHold(text));
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
    for (const char byte : "\x81\x8d\x8e\x8f\x90\x9d\x9e"_ba) {
        SCOPED_TRACE(QByteArray(1, byte).toHex().toStdString());
        const QString read = Cp1254::decode(QByteArray(1, byte));
        EXPECT_TRUE(TextFile::isSingleLine(read));
        const QChar control{char16_t(uchar(byte))};
        EXPECT_FALSE(Cp1254::canHold(QString(control)));
        EXPECT_EQ(Cp1254::encode(QString(control)), "?"_ba);
    }
    EXPECT_EQ(Cp1254::encode(Cp1254::decode("Ba\xc5\x9flang\xc4\xb1\xc3\xa7"_ba)), "Ba\xc5\x9flang\xc4\xb1\xc3\xa7"_ba);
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
