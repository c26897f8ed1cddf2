#include "timetable/TimetableCommands.h"

#include "base/Errors.h"
#include "base/Notifier.h"
#include "state/ProgramState.h"
#include "support/TempDriveC.h"
#include "timetable/TimetableCells.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Cells : TimetableCells
{
    QStringList texts = QStringList(CellCount, u"--"_s);
    QString cellText(int cell) const override { return texts.at(cell - 1); }
    void setCellText(int cell, const QString &text) override { texts[cell - 1] = text; }
};

struct Messages : Notifier
{
    QStringList shown;
    void message(const QString &text) override { shown.append(text); }
    void error(const QString &text) override { shown.append(u"error: "_s + text); }
    bool askYesNo(const QString &) override { return false; }
};

} // namespace

TEST(TimetableCommands, CellsMapToTheirLines)
{
    struct Case
    {
        int cell;
        int line;
    };
    // Monday period 1, Monday period 8, Tuesday period 1, Wednesday period 3, Friday period 8,
    // then the first and last clock times.
    const Case cases[] = {{1, 8}, {8, 15}, {9, 16}, {19, 26}, {40, 47}, {41, 0}, {48, 7}};
    for (const Case &c : cases)
        EXPECT_EQ(TimetableCommands::lineOfCell(c.cell), c.line) << "cell " << c.cell;
}

TEST(TimetableCommands, OpeningWithoutAFileKeepsTheCellsAndWritesNothing)
{
    TempDriveC drive;
    ProgramState state;
    Cells cells;
    cells.texts[18] = u"Fizik"_s;
    EXPECT_TRUE(TimetableCommands::open(state, cells));
    EXPECT_EQ(cells.texts[18], u"Fizik"_s);
    EXPECT_FALSE(TimetableList::fileExists());

    // The first save makes the file: 65 lines, the cells on theirs.
    Messages messages;
    TimetableCommands::save(state, cells, messages);
    EXPECT_EQ(messages.shown, QStringList{u"Kayıt İşlemi Tamamlandı!!"_s});
    const QStringList lines = TextFile::read(TimetableList::FilePath);
    ASSERT_EQ(lines.size(), 65);
    EXPECT_EQ(lines[26], u"Fizik"_s);
    EXPECT_EQ(lines[0], u"--"_s);
    EXPECT_EQ(lines[48], QString());
}

TEST(TimetableCommands, OpeningFillsEveryCellAndSaveWritesThemBack)
{
    TempDriveC drive;
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines.append(u"satır %1"_s.arg(i));
    lines[26] = u"Çok uzun bir ders adı"_s;
    lines[30] = u"sekme\tile"_s;
    TextFile::write(TimetableList::FilePath, lines);

    ProgramState state;
    Cells cells;
    ASSERT_TRUE(TimetableCommands::open(state, cells));
    EXPECT_EQ(cells.texts[0], u"satır 8"_s);
    EXPECT_EQ(cells.texts[18], u"Çok uzun bir ders adı"_s); // longer than typing allows
    EXPECT_EQ(cells.texts[22], u"sekmeile"_s);              // no control character in a cell
    EXPECT_EQ(cells.texts[40], u"satır 0"_s);
    EXPECT_EQ(cells.texts[47], u"satır 7"_s);

    cells.texts[0] = u"Matematik"_s;
    Messages messages;
    TimetableCommands::save(state, cells, messages);
    lines[8] = u"Matematik"_s; // the tab of line 30, not edited, stays
    EXPECT_EQ(TextFile::read(TimetableList::FilePath), lines); // lines 48 to 99 unchanged
}

TEST(TimetableCommands, ShortFileStopsTheOpeningAtItsFirstMissingLine)
{
    TempDriveC drive;
    TextFile::write(TimetableList::FilePath, QStringList(20, u"x"_s));
    ProgramState state;
    Cells cells;
    EXPECT_THROW(TimetableCommands::open(state, cells), ListIndexError);
    EXPECT_EQ(cells.texts[11], u"x"_s);  // line 19
    EXPECT_EQ(cells.texts[12], u"--"_s); // line 20 is missing
}

TEST(TimetableCommands, FailedSaveShowsNoSuccessMessage)
{
    TempDriveC drive;
    ProgramState state;
    Cells cells;
    ASSERT_TRUE(TimetableCommands::open(state, cells));
    // Drive C turns out to be a plain file: nothing can be created in it.
    drive.put(u"C:/engel"_s, "x");
    qputenv("NOTAKAR_DRIVE_C", drive.hostPath(u"C:/engel"_s).toUtf8());
    Messages messages;
    try {
        TimetableCommands::save(state, cells, messages);
        ADD_FAILURE() << "no error";
    } catch (const FileCreateError &error) {
        EXPECT_EQ(error.text(), u"Cannot create file C:/Dersprog.dll"_s);
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(TimetableCommands, TypingLimitAndCharacterFilter)
{
    struct Case
    {
        QString before, after, kept;
    };
    const Case cases[] = {
        {u"Fizik"_s, u"Fizik I"_s, u"Fizik I"_s},
        {u"0123456789"_s, u"01234567890"_s, u"0123456789"_s},          // full: a key adds nothing
        {u"01234"_s, u"01234abcdefghij"_s, u"01234abcde"_s},            // a paste is cut to fit
        {u"ab"_s, u"a\tb\nc"_s, u"abc"_s},                              // no control characters
        {u"ab"_s, u"a\u4e2db"_s, u"ab"_s},                              // nothing the file cannot hold
        {u"Çok uzun bir ders adı"_s, u"Çok uzun bir ders ad"_s, u"Çok uzun bir ders ad"_s}, // shorter
        {u"Çok uzun bir ders adı"_s, u"Çok uzun bir ders adıx"_s, u"Çok uzun bir ders adı"_s},
        {u"Çok uzun bir ders adı"_s, u"Çok uzun bir ders adX"_s, u"Çok uzun bir ders adı"_s},
        {u"ışık"_s, u"ışıklı ğüşöç"_s, u"ışıklı ğüş"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TimetableCommands::typedText(c.before, c.after), c.kept) << c.after.toStdString();
}

// A timetable file that is there but could not be read (here far larger than any the
// program writes) is never written over in that run: "Kaydet" says so and keeps it.
TEST(TimetableCommands, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
    TempDriveC drive;
    const QByteArray huge(TextFile::MaxFileBytes + 1, 'x');
    drive.put(TimetableList::FilePath, huge);
    ProgramState state;
    Cells cells;
    EXPECT_THROW(TimetableCommands::open(state, cells), FileTooLargeError);
    Messages messages;
    EXPECT_THROW(TimetableCommands::save(state, cells, messages), FileNotReadError);
    EXPECT_TRUE(messages.shown.isEmpty());
    {
        // Closed before the file is replaced: Windows replaces no file that is open.
        QFile onDisk(drive.hostPath(TimetableList::FilePath));
        ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
        EXPECT_TRUE(onDisk.readAll() == huge);
    }

    // Once it can be read, it is written again.
    drive.put(TimetableList::FilePath, TextFile::joinLines(QStringList(65)));
    ASSERT_TRUE(TimetableCommands::open(state, cells));
    TimetableCommands::save(state, cells, messages);
    EXPECT_EQ(messages.shown, QStringList{u"Kayıt İşlemi Tamamlandı!!"_s});
}
