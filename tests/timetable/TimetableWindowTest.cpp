#include "timetable/TimetableWindow.h"

#include "state/ProgramState.h"
#include "windowkit/WindowKit.h"

#include "base/TextFile.h"
#include "support/TempDriveC.h"
#include "support/WindowDriver.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

namespace {

} // namespace

class TimetableWindowTest : public ::testing::Test
{
protected:
    QLineEdit *cell(int n) { return child<QLineEdit>(&window, u"Edit%1"_s.arg(n)); }
    QPushButton *button(const QString &name) { return child<QPushButton>(&window, name); }

    // "Ders Programı" without the modal loop: the window is shown when the opening allows.
    bool open()
    {
        const bool ready = window.prepare();
        if (ready)
            showWindow(&window);
        return ready;
    }

    // Members are built in this order and destroyed in reverse: the drive is there before anything
    // can use the file, and the state outlives the window that keeps a reference to it.
    TempDriveC drive;
    RecordedMessages recorded;
    ProgramState state;
    TimetableWindow window{state, nullptr};
};

TEST_F(TimetableWindowTest, FirstOpeningShowsTheDefaultsAndWritesNothingUntilSaved)
{
    EXPECT_EQ(window.size(), QSize(560, 289));
    ASSERT_TRUE(open());
    EXPECT_FALSE(TimetableList::fileExists());
    for (int n = 1; n <= 40; ++n)
        EXPECT_EQ(cell(n)->text(), u"--"_s) << n;
    EXPECT_EQ(cell(41)->text(), u"09:00-09:45"_s);
    EXPECT_EQ(cell(48)->text(), u"15:25-16:10"_s);
    EXPECT_TRUE(cell(41)->hasFocus()) << "the first cell in reading order, not \"Kaydet\"";

    // Leaving without saving leaves no file of empty lines behind.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(TimetableList::fileExists());
    ASSERT_TRUE(open());
    EXPECT_EQ(cell(41)->text(), u"09:00-09:45"_s);
}

TEST_F(TimetableWindowTest, SavedWednesdayThirdPeriodComesBackAfterCancelledEdits)
{
    ASSERT_TRUE(open());
    typeOver(cell(19), u"Fizik II"_s);
    button(u"BitBtn1"_s)->click();
    EXPECT_EQ(takeShownBoxes(), QStringList{u"message: Kayıt İşlemi Tamamlandı!!"_s});
    EXPECT_TRUE(window.isVisible()); // the window stays open after saving
    const QStringList lines = TextFile::read(TimetableList::FilePath);
    ASSERT_EQ(lines.size(), 65);
    EXPECT_EQ(lines[26], u"Fizik II"_s);
    EXPECT_EQ(lines[0], u"09:00-09:45"_s);

    typeOver(cell(19), u"Kimya"_s);
    typeOver(cell(41), u"08:00"_s);
    button(u"BitBtn2"_s)->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(TextFile::read(TimetableList::FilePath), lines); // nothing written

    // This is the same window object, still holding the cancelled texts; opening reads the file
    // again and overwrites them.
    ASSERT_TRUE(open());
    EXPECT_EQ(cell(19)->text(), u"Fizik II"_s);
    EXPECT_EQ(cell(41)->text(), u"09:00-09:45"_s);
}

TEST_F(TimetableWindowTest, TypingStopsAtTenCharactersButFileTextsStayWhole)
{
    QStringList lines(100);
    for (int i = 0; i < 100; ++i)
        lines[i] = u"satır %1"_s.arg(i);
    lines[8] = u"Bilgisayar Programlama"_s;
    TextFile::write(TimetableList::FilePath, lines);
    ASSERT_TRUE(open());
    EXPECT_EQ(cell(1)->text(), u"Bilgisayar Programlama"_s);

    const auto note = [this] { return window.findChild<QLabel *>(WindowKit::NoteName); };
    typeOver(cell(3), u"Fizik"_s);
    EXPECT_FALSE(note() && note()->isVisible()) << "no note while the cell has room";
    typeOver(cell(2), u"Diferansiyel"_s);
    EXPECT_EQ(cell(2)->text(), u"Diferansiy"_s);
    // The cut is said beneath the cell (and to a screen reader, as every note is).
    ASSERT_TRUE(note() && note()->isVisible());
    EXPECT_EQ(note()->text(), u"Bir hücreye en çok 10 karakter yazılır."_s);
    EXPECT_GE(note()->y(), cell(2)->y() + cell(2)->height() - 1);
    cell(1)->setFocus();
    cell(1)->end(false);
    type(cell(1), u"X"_s);
    EXPECT_EQ(cell(1)->text(), u"Bilgisayar Programlama"_s);
    QTest::keyClick(cell(1), Qt::Key_Backspace);
    EXPECT_EQ(cell(1)->text(), u"Bilgisayar Programlam"_s);

    button(u"BitBtn1"_s)->click();
    lines[8] = u"Bilgisayar Programlam"_s;
    lines[9] = u"Diferansiy"_s;
    lines[10] = u"Fizik"_s;
    EXPECT_EQ(TextFile::read(TimetableList::FilePath), lines); // lines 48 to 99 kept
}

// A day's cell is read with its day, its period and the period's clock time as the file
// gives it; the arrow keys walk the grid, Left and Right only at a text's edge.
TEST_F(TimetableWindowTest, CellsSayTheirTimeAndTheArrowsWalkTheGrid)
{
    QStringList lines(65);
    lines[1] = u"10:00-10:45"_s;
    TextFile::write(TimetableList::FilePath, lines);
    ASSERT_TRUE(open());
    EXPECT_EQ(cell(10)->accessibleName(), u"Salı 2. ders saati, 10:00-10:45"_s);
    EXPECT_EQ(cell(1)->accessibleName(), u"Pazartesi 1. ders saati"_s) << "a period without a time";

    cell(41)->setFocus();
    const struct
    {
        Qt::Key key;
        int to; // the cell with the focus after the key
    } walk[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 2}, {Qt::Key_Right, 10}, {Qt::Key_Up, 9},
                {Qt::Key_Up, 9}, {Qt::Key_Left, 1}, {Qt::Key_Left, 41}, {Qt::Key_Left, 41}};
    for (const auto &step : walk) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), cell(step.to)) << step.to;
    }
    // Inside a text the arrows move the caret.
    cell(1)->setText(u"Fizik"_s);
    cell(1)->setFocus();
    cell(1)->setCursorPosition(2);
    QTest::keyClick(cell(1), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), cell(1));
    EXPECT_EQ(cell(1)->cursorPosition(), 1);
}

TEST_F(TimetableWindowTest, ShortFileShowsTheListErrorAndNoWindow)
{
    TextFile::write(TimetableList::FilePath, QStringList(30, u"x"_s));
    EXPECT_FALSE(open());
    EXPECT_EQ(takeShownBoxes(), QStringList{u"error: List index out of bounds (30)"_s});
    EXPECT_FALSE(window.isVisible());
}
