// Switching the shown semester with the two radio buttons.

#include "MainWindowFixture.h"

#include "base/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QRadioButton>

using namespace MainWindowTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

// Distinct texts on every line of both semesters: "I-Ad3", "II-Ad3", grades and credits
// that differ per row and per semester.
void fillSheet(CourseSheet &sheet)
{
    for (const Semester semester : {Semester::First, Semester::Second}) {
        const QString tag = semester == Semester::First ? u"I"_s : u"II"_s;
        // Row 3 gets midterm 3, final 53 and credit 3 in semester I, and 23, 73 and 23 in semester
        // II. The highest grade is 80, in row 10 of semester II, so the sheet as filled here holds
        // nothing over the limit of 100.
        const int offset = semester == Semester::First ? 0 : 20;
        for (int row = 1; row <= RowCount; ++row) {
            sheet.lines().set(sheetLine(semester, Column::Name, row), tag + u"-Ad"_s + QString::number(row));
            sheet.lines().set(sheetLine(semester, Column::Midterm, row), QString::number(offset + row));
            sheet.lines().set(sheetLine(semester, Column::Final, row), QString::number(offset + 50 + row));
            sheet.lines().set(sheetLine(semester, Column::Credit, row), QString::number(semester == Semester::First ? row : 20 + row));
        }
    }
}

// Two ways to reach the same switch: setChecked emits toggled but not clicked, while a mouse click
// emits both, so a handler tied to clicked alone would fail the second way.
enum class How { MouseClick, SetChecked };

void select(QRadioButton *button, How how)
{
    // The click lands 10 pixels from the left edge, at half height, because QRadioButton takes
    // clicks on its indicator and text; the centre of a wide button can miss both.
    if (how == How::MouseClick)
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(10, button->height() / 2));
    else
        button->setChecked(true);
}

} // namespace

class SemesterSwitchTest : public MainWindowTest
{
protected:
    QRadioButton *first() { return child<QRadioButton>(u"RadioButton1"_s); }
    QRadioButton *second() { return child<QRadioButton>(u"RadioButton2"_s); }
    QRadioButton *button(Semester semester) { return semester == Semester::First ? first() : second(); }

    // Reads the file on the drive rather than the settings in memory, so it proves the write. A
    // file of fewer than three lines gives an empty string, which fails the comparison instead of
    // stopping the run.
    QString settingsSemesterLine() { return TextFile::read(SettingsPath).value(2); }

    // The 40 fields against the sheet lines of a semester (an empty credit line shows "0").
    void expectFieldsShow(Semester semester)
    {
        // The expected texts come from the sheet as it stands at the call, not from what fillSheet
        // wrote, so lines that a switch has stored since then count as right.
        for (const Column column : Columns) {
            for (int row = 1; row <= RowCount; ++row) {
                QString expected = state.sheet.lines().at(sheetLine(semester, column, row));
                if (column == Column::Credit && expected.isEmpty())
                    expected = u"0"_s;
                EXPECT_EQ(field(column, row)->text(), expected)
                    << "column " << int(column) << " row " << row;
            }
        }
    }
};

TEST_F(SemesterSwitchTest, EachSwitchWritesTheSettingsEmptiesResultsAndFillsTheRows)
{
    // Each pass ends back on semester I, so choosing semester II in the next pass is again a real
    // change of the buttons.
    for (const How how : {How::MouseClick, How::SetChecked}) {
        SCOPED_TRACE(how == How::MouseClick ? "mouse click" : "setChecked");
        showWindow();
        fillSheet(state.sheet);
        fillResultLines(u"Finalden 51 almanız gerekli"_s);

        select(second(), how);
        EXPECT_EQ(form.shownSemester(), Semester::Second);
        // Stops the test here if no file was written, before its third line is read.
        ASSERT_TRUE(TextFile::exists(SettingsPath));
        EXPECT_EQ(settingsSemesterLine(), u"2"_s);
        EXPECT_EQ(state.settings.lines().at(SettingsList::SemesterLine), u"2"_s);
        // The list keeps its ten lines and each becomes an empty string; the lines are not
        // removed.
        EXPECT_EQ(resultLines(), QStringList(RowCount));
        expectFieldsShow(Semester::Second);

        fillResultLines(u"Finalden 50 almanız yeterli"_s);
        select(first(), how);
        EXPECT_EQ(form.shownSemester(), Semester::First);
        EXPECT_EQ(settingsSemesterLine(), u"1"_s);
        EXPECT_EQ(resultLines(), QStringList(RowCount));
        expectFieldsShow(Semester::First);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
    }
}

TEST_F(SemesterSwitchTest, ClickingTheSelectedSemesterDoesNothing)
{
    showWindow();
    fillSheet(state.sheet);
    // Bytes that are no full settings list, so even a rewrite with unchanged settings would show.
    const QByteArray settingsBefore = "eski\r\n";
    drive.put(SettingsPath, settingsBefore);
    fillResultLines(u"Finalden 84 almanız gerekli"_s);
    edit(u"Edit1"_s)->setText(u"Yazılan Ders"_s);

    // A click on a radio button that is already checked still emits clicked, but not toggled;
    // setChecked(true) on it emits neither.
    QTest::mouseClick(first(), Qt::LeftButton, Qt::NoModifier, QPoint(10, first()->height() / 2));
    first()->setChecked(true);

    EXPECT_TRUE(first()->isChecked());
    EXPECT_EQ(drive.bytes(SettingsPath), settingsBefore);
    EXPECT_EQ(resultLines(), QStringList(RowCount, u"Finalden 84 almanız gerekli"_s));
    EXPECT_EQ(edit(u"Edit1"_s)->text(), u"Yazılan Ders"_s);
    EXPECT_EQ(state.sheet.lines().at(0), u"I-Ad1"_s);
}

TEST_F(SemesterSwitchTest, GradeOver100OnTheSheetIsRefusedDuringTheFill)
{
    fillSheet(state.sheet);
    state.sheet.lines().set(sheetLine(Semester::Second, Column::Midterm, 2), u"150"_s);
    state.sheet.lines().set(sheetLine(Semester::Second, Column::Final, 9), u"101"_s);
    // A line of the semester not shown plays no part.
    state.sheet.lines().set(sheetLine(Semester::First, Column::Final, 4), u"150"_s);

    second()->setChecked(true);
    // One message for each refused field of semester II, the midterm 150 and the final 101, which
    // is just over the limit.
    EXPECT_EQ(takeShownBoxes(), QStringList(2, u"message: Değer 100 den büyük olamaz"_s));
    // A refused grade leaves its field empty and the fill goes on: rows 1 and 3 around the refused
    // midterm show 20 + 1 and 20 + 3, and row 10 after the refused final shows 20 + 50 + 10 = 80.
    EXPECT_EQ(edit(u"Edit12"_s)->text(), u""_s);
    EXPECT_EQ(edit(u"Edit29"_s)->text(), u""_s);
    EXPECT_EQ(edit(u"Edit11"_s)->text(), u"21"_s);
    EXPECT_EQ(edit(u"Edit13"_s)->text(), u"23"_s);
    EXPECT_EQ(edit(u"Edit30"_s)->text(), u"80"_s);
    EXPECT_EQ(edit(u"Edit2"_s)->text(), u"II-Ad2"_s);
}

TEST_F(SemesterSwitchTest, StudentSwitchKeepsWhatWasTypedWithoutWritingThePool)
{
    for (const Semester typedOn : {Semester::First, Semester::Second}) {
        SCOPED_TRACE(typedOn == Semester::First ? "typed on semester I" : "typed on semester II");
        const Semester other = typedOn == Semester::First ? Semester::Second : Semester::First;
        showWindow();
        fillSheet(state.sheet);
        // Show the fresh sheet lines of the semester to type on.
        selectSemesterByProgram(other);
        // Going away and back makes the program fill the fields from the new sheet. A switch by
        // the program stores no typing, so what the previous pass left in the fields does not
        // overwrite the fresh lines.
        selectSemesterByProgram(typedOn);
        expectFieldsShow(typedOn);

        typeOver(edit(u"Edit3"_s), u"Diferansiyel Denklemler"_s);
        typeOver(edit(u"Edit13"_s), u"65"_s);
        // A zero grade, a credit with a decimal comma and a cleared name are the texts most easily
        // changed on the way through the sheet; each must come back exactly as typed.
        typeOver(edit(u"Edit23"_s), u"0"_s);
        typeOver(edit(u"kr3"_s), u"4,5"_s);
        edit(u"Edit7"_s)->clear();

        select(button(other), How::MouseClick);
        EXPECT_NE(form.shownSemester(), typedOn);
        // Shows that the row was refilled in between, so the text found after switching back comes
        // from the sheet and is not a leftover in the field.
        EXPECT_NE(edit(u"Edit3"_s)->text(), u"Diferansiyel Denklemler"_s);
        select(button(typedOn), How::MouseClick);

        EXPECT_EQ(form.shownSemester(), typedOn);
        EXPECT_EQ(edit(u"Edit3"_s)->text(), u"Diferansiyel Denklemler"_s);
        EXPECT_EQ(edit(u"Edit13"_s)->text(), u"65"_s);
        EXPECT_EQ(edit(u"Edit23"_s)->text(), u"0"_s);
        EXPECT_EQ(edit(u"kr3"_s)->text(), u"4,5"_s);
        EXPECT_EQ(edit(u"Edit7"_s)->text(), u""_s);
        EXPECT_EQ(state.sheet.lines().at(sheetLine(typedOn, Column::Name, 3)), u"Diferansiyel Denklemler"_s);
        EXPECT_EQ(state.sheet.lines().at(sheetLine(typedOn, Column::Credit, 3)), u"4,5"_s);
        // Untouched rows still show the sheet's lines; nothing leaked into the other semester.
        EXPECT_EQ(edit(u"Edit4"_s)->text(), state.sheet.lines().at(sheetLine(typedOn, Column::Name, 4)));
        EXPECT_NE(state.sheet.lines().at(sheetLine(other, Column::Name, 3)), u"Diferansiyel Denklemler"_s);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
    }
    // Only the settings file was written: no pool file anywhere on drive C.
    QStringList written;
    const QDir root(DriveC::root());
    for (QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        written.append(root.relativeFilePath(it.next()));
    // The settings file is expected, since each switch writes the semester to it; the typed texts
    // stay in the sheet in memory.
    EXPECT_EQ(written, QStringList{u"Notakar.dll"_s});
    EXPECT_FALSE(TextFile::exists(state.settings.poolPath()));
}

TEST_F(SemesterSwitchTest, ProgramSwitchDropsWhatWasTyped)
{
    showWindow();
    fillSheet(state.sheet);
    // A copy taken before the typing, to compare the whole sheet with later: the dropped texts
    // must not turn up on a line of either semester.
    const CourseSheet before = state.sheet;
    typeOver(edit(u"Edit1"_s), u"Yeni Ders"_s);
    typeOver(edit(u"Edit11"_s), u"77"_s);

    selectSemesterByProgram(Semester::Second);
    EXPECT_EQ(form.shownSemester(), Semester::Second);
    EXPECT_TRUE(second()->isChecked());
    EXPECT_EQ(settingsSemesterLine(), u"2"_s);
    expectFieldsShow(Semester::Second);

    selectSemesterByProgram(Semester::First);
    // The field shows the sheet's line again, where a switch by the student would have brought
    // back the typed name.
    EXPECT_EQ(edit(u"Edit1"_s)->text(), u"I-Ad1"_s);
    EXPECT_EQ(edit(u"Edit11"_s)->text(), u"1"_s);
    EXPECT_EQ(state.sheet.lines(), before.lines());
    EXPECT_EQ(settingsSemesterLine(), u"1"_s);

    // The program's switch leaves the student's next switch storing as usual.
    typeOver(edit(u"Edit2"_s), u"Kalan"_s);
    select(second(), How::MouseClick);
    select(first(), How::MouseClick);
    EXPECT_EQ(edit(u"Edit2"_s)->text(), u"Kalan"_s);
}
