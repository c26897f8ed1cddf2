// The input rules and key filters of the main window's 40 course fields.

#include "MainWindowFixture.h"
#include "grading/NumericFields.h"
#include "grading/TargetAverageWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/SaveAsDialog.h"
#include "pools/SettingsDialog.h"
#include "settings/PasswordDialog.h"
#include "success/SuccessGradeWindow.h"
#include "windowkit/WindowKit.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>

using namespace MainWindowTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString CreditTooLarge = u"message: Değer 40 tan büyük olamaz"_s;
const QString GradeTooLarge = u"message: Değer 100 den büyük olamaz"_s;

enum class Entry { Typed, ByCode };

struct RuleCase
{
    QString field;
    QString text;
    Entry entry;
    QString expectedText;
    QStringList expectedBoxes;
};

} // namespace

TEST_F(MainWindowTest, CreditAndGradeRulesKeepValuesInRangeAndResetTheOthers)
{
    const RuleCase cases[] = {
        // Credits: Round(x) up to 40 stays (40,5 rounds to the even 40); above it is refused.
        {u"kr1"_s, u"40"_s, Entry::Typed, u"40"_s, {}},
        {u"kr1"_s, u"40,5"_s, Entry::Typed, u"40,5"_s, {}},
        {u"kr4"_s, u"2,5"_s, Entry::Typed, u"2,5"_s, {}},
        {u"kr10"_s, u"40,6"_s, Entry::Typed, u"0"_s, {CreditTooLarge}},
        {u"kr10"_s, u"41"_s, Entry::Typed, u"0"_s, {CreditTooLarge}},
        {u"kr5"_s, u"41,5"_s, Entry::ByCode, u"0"_s, {CreditTooLarge}},
        {u"kr5"_s, u"40,5"_s, Entry::ByCode, u"40,5"_s, {}},
        // Grades: up to 100 stays, also with a leading zero; above it empties the field.
        {u"Edit11"_s, u"100"_s, Entry::Typed, u"100"_s, {}},
        {u"Edit11"_s, u"0100"_s, Entry::Typed, u"0100"_s, {}},
        {u"Edit30"_s, u"0"_s, Entry::Typed, u"0"_s, {}},
        {u"Edit20"_s, u"101"_s, Entry::Typed, u""_s, {GradeTooLarge}},
        {u"Edit21"_s, u"101"_s, Entry::Typed, u""_s, {GradeTooLarge}},
        {u"Edit25"_s, u"1000"_s, Entry::Typed, u""_s, {GradeTooLarge}},
        {u"Edit15"_s, u"1000"_s, Entry::ByCode, u""_s, {GradeTooLarge}},
    };
    for (const RuleCase &c : cases) {
        SCOPED_TRACE(QString(c.field + u" <- "_s + c.text).toStdString());
        QLineEdit *field = edit(c.field);
        field->setText(c.field.startsWith(u"kr"_s) ? u"0"_s : QString());
        takeShownBoxes();
        if (c.entry == Entry::Typed)
            typeOver(field, c.text);
        else
            field->setText(c.text);
        EXPECT_EQ(field->text(), c.expectedText);
        EXPECT_EQ(takeShownBoxes(), c.expectedBoxes);
        EXPECT_EQ(MessageBoxes::takeBeeps(), 0);
    }
}

TEST_F(MainWindowTest, EmptiedCreditFieldShowsASelectedZeroThatTheNextDigitReplaces)
{
    QLineEdit *credit = edit(u"kr3"_s);
    typeOver(credit, u"7"_s);
    ASSERT_EQ(credit->text(), u"7"_s);

    QTest::keyClick(credit, Qt::Key_Backspace);
    EXPECT_EQ(credit->text(), u"0"_s);
    EXPECT_EQ(credit->selectedText(), u"0"_s);
    EXPECT_TRUE(credit->hasFocus());

    type(credit, u"5"_s);
    EXPECT_EQ(credit->text(), u"5"_s);

    // The last of two characters deleted the same way.
    typeOver(credit, u"12"_s);
    QTest::keyClick(credit, Qt::Key_Backspace);
    EXPECT_EQ(credit->text(), u"1"_s);
    QTest::keyClick(credit, Qt::Key_Backspace);
    EXPECT_EQ(credit->text(), u"0"_s);
    EXPECT_EQ(credit->selectedText(), u"0"_s);
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// A credit holding only its starting "0" is entered with the "0" selected, by mouse as by
// keyboard, in the main window and in the success-grade window: the digit typed replaces
// it (a click on the left half used to put the cursor before the "0": 4 became 40).
TEST_F(MainWindowTest, StartingZeroOfACreditIsReplacedByTheDigitTyped)
{
    enum class Way { ClickLeftHalf, ClickRightHalf, ClickAgain, Tab, Backtab, Program };
    const struct
    {
        Way way;
        QString typed, expected;
        const char *what;
    } cases[] = {
        {Way::ClickLeftHalf, u"4"_s, u"4"_s, "click on the left half"},
        {Way::ClickRightHalf, u"3"_s, u"3"_s, "click on the right half"},
        {Way::ClickAgain, u"4"_s, u"4"_s, "a second click in the field"},
        {Way::Tab, u"2"_s, u"2"_s, "Tab from the row before"},
        {Way::Backtab, u"5"_s, u"5"_s, "Shift+Tab from the course name"},
        {Way::Program, u"6"_s, u"6"_s, "the focus put there by the program"},
    };
    // Enters row 2's credit field the given way and types; the field's text afterwards.
    auto enterAndType = [this](QWidget *window, Way way, const QString &typed) {
        QLineEdit *credit = WindowDriver::field(window, Column::Credit, 2);
        QLineEdit *other = WindowDriver::field(window, Column::Name, 1);
        WindowDriver::showWindow(window);
        // A dialog opened with exec() is shown before it is active, and a click gives focus
        // only in the active window; on a busy machine the activation comes later.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the window never became active";
        credit->setText(u"0"_s);
        other->setFocus();
        const QPoint left(2, credit->height() / 2), right(credit->width() - 2, credit->height() / 2);
        switch (way) {
        case Way::ClickLeftHalf: QTest::mouseClick(credit, Qt::LeftButton, {}, left); break;
        case Way::ClickRightHalf: QTest::mouseClick(credit, Qt::LeftButton, {}, right); break;
        case Way::ClickAgain:
            QTest::mouseClick(credit, Qt::LeftButton, {}, right);
            QTest::mouseClick(credit, Qt::LeftButton, {}, left);
            break;
        case Way::Tab: // from the row's last field that Tab reaches
            (window == &form ? WindowDriver::field(window, Column::Final, 1)
                             : WindowDriver::child<QLineEdit>(window, u"Edit41"_s))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        case Way::Backtab:
            WindowDriver::field(window, Column::Name, 2)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Way::Program: credit->setFocus(); break;
        }
        EXPECT_TRUE(credit->hasFocus());
        for (const QChar ch : typed)
            QTest::sendKeyEvent(QTest::Click, credit, Qt::Key(ch.unicode()), QString(ch), Qt::NoModifier);
        return credit->text();
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(enterAndType(&form, c.way, c.typed), c.expected) << "main window";
    }
    SuccessGradeWindow &success = form.windows().successGradeWindow();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString shown;
        const auto opened = onModal(u"TForm10"_s, [&](QDialog *) { shown = enterAndType(&success, c.way, c.typed); });
        success.openFromMain();
        ASSERT_TRUE(opened->shown);
        EXPECT_EQ(shown, c.expected) << "success-grade window";
    }
    EXPECT_TRUE(takeShownBoxes().isEmpty());
    EXPECT_EQ(MessageBoxes::takeBeeps(), 0);
}

TEST_F(MainWindowTest, CreditEmptiedWhileTheWindowIsDisabledBecomesZero)
{
    showWindow();
    form.setEnabled(false);
    QLineEdit *credit = edit(u"kr10"_s);
    credit->setText(u"12"_s);
    credit->clear();
    EXPECT_EQ(credit->text(), u"0"_s);
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// A lone comma is a credit still being typed: no error box takes the next key. The same
// text set by the program (a pool's line) gets the conversion error at once.
TEST_F(MainWindowTest, ACreditStillBeingTypedShowsNoErrorUntilTheProgramSetsIt)
{
    QLineEdit *credit = edit(u"kr2"_s);
    credit->setText(u"0"_s);
    takeShownBoxes();
    typeOver(credit, u","_s);
    EXPECT_EQ(credit->text(), u","_s);
    EXPECT_TRUE(takeShownBoxes().isEmpty());
    type(credit, u"5"_s);
    EXPECT_EQ(credit->text(), u",5"_s);

    credit->setText(u","_s);
    EXPECT_EQ(credit->text(), u","_s);
    EXPECT_EQ(takeShownBoxes(), QStringList{u"error: ',' is not a valid floating point value"_s});
}

TEST_F(MainWindowTest, NumericFieldsRefuseEveryOtherCharacterWithABeep)
{
    // A point or comma is a credit's decimal comma (DecimalKeysAreACommaOrANote), never part
    // of a grade.
    const QString creditFields[] = {u"kr1"_s, u"kr10"_s};
    const QString gradeFields[] = {u"Edit11"_s, u"Edit20"_s, u"Edit21"_s, u"Edit30"_s};
    const QString refusedEverywhere[] = {u"a"_s, u"Z"_s, u"-"_s, u" "_s, u"ş"_s, u"+"_s};

    auto expectRefused = [&](const QString &name, const QString &key) {
        SCOPED_TRACE(QString(name + u" <- "_s + key).toStdString());
        QLineEdit *field = edit(name);
        field->setText(u"12"_s);
        field->setCursorPosition(1);
        MessageBoxes::takeBeeps();
        type(field, key);
        EXPECT_EQ(field->text(), u"12"_s);
        EXPECT_EQ(MessageBoxes::takeBeeps(), 1);
    };
    for (const QString &name : creditFields)
        for (const QString &key : refusedEverywhere)
            expectRefused(name, key);
    for (const QString &name : gradeFields) {
        for (const QString &key : refusedEverywhere)
            expectRefused(name, key);
        expectRefused(name, u","_s);
        expectRefused(name, u"."_s);
    }
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// Every kind of number field takes a typed point, from the main keys or the keypad, the way
// its numbers allow: a credit and the target-average inputs as the decimal comma (once, in a
// credit), a grade not at all, with the note beneath the field that grades are whole numbers.
TEST_F(MainWindowTest, DecimalKeysAreACommaOrANote)
{
    enum class Key { Point, Comma, KeypadPoint, KeypadComma };
    QWidget *success = &form.windows().successGradeWindow();
    QWidget *target = &form.windows().targetAverageWindow();
    const struct
    {
        QWidget *window; // none for the main window
        QString field, before;
        Key key;
        QString after;
        bool refused; // a beep, and for a grade the note
    } cases[] = {
        {nullptr, u"kr4"_s, u"2"_s, Key::Point, u"2,"_s, false},
        {nullptr, u"kr4"_s, u"2"_s, Key::KeypadPoint, u"2,"_s, false},
        {nullptr, u"kr4"_s, u"2"_s, Key::KeypadComma, u"2,"_s, false},
        {nullptr, u"kr4"_s, u"2,5"_s, Key::Point, u"2,5"_s, true}, // one comma only
        {nullptr, u"kr4"_s, u"1,25"_s, Key::Comma, u"1,25"_s, true},
        {nullptr, u"kr5"_s, u"0012"_s, Key::Point, u"0012"_s, false}, // four characters at most: dropped
        {nullptr, u"Edit11"_s, u"6"_s, Key::Point, u"6"_s, true},
        {nullptr, u"Edit21"_s, u"72"_s, Key::Comma, u"72"_s, true},
        {nullptr, u"Edit30"_s, u"6"_s, Key::KeypadPoint, u"6"_s, true},
        {success, u"kr3"_s, u"3"_s, Key::Point, u"3,"_s, false},
        {success, u"Edit13"_s, u"6"_s, Key::Point, u"6"_s, true},
        {success, u"Edit23"_s, u"6"_s, Key::KeypadComma, u"6"_s, true},
        {target, u"Edit11"_s, u"62"_s, Key::Point, u"62,"_s, false},
        {target, u"Edit1"_s, u"72"_s, Key::KeypadPoint, u"72,"_s, false},
        {target, u"Edit1"_s, u"72"_s, Key::Comma, u"72,"_s, false},
    };
    for (const auto &c : cases) {
        QWidget *window = c.window ? c.window : &form;
        SCOPED_TRACE(QString(window->objectName() + u" "_s + c.field + u" "_s + c.before).toStdString()
                     + " key " + std::to_string(int(c.key)));
        QLineEdit *field = WindowDriver::child<QLineEdit>(window, c.field);
        field->setText(c.before);
        WindowDriver::showWindow(window);
        field->setFocus();
        field->end(false);
        takeShownBoxes();
        MessageBoxes::takeBeeps();
        if (auto *note = window->findChild<QLabel *>(WindowKit::NoteName))
            note->hide();
        const bool keypad = c.key == Key::KeypadPoint || c.key == Key::KeypadComma;
        const bool point = c.key == Key::Point || c.key == Key::KeypadPoint;
        QTest::sendKeyEvent(QTest::Click, field, point ? Qt::Key_Period : Qt::Key_Comma,
                            point ? u"."_s : u","_s, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(field->text(), c.after);
        EXPECT_EQ(MessageBoxes::takeBeeps(), c.refused ? 1 : 0);
        EXPECT_TRUE(takeShownBoxes().isEmpty()) << "no box while the number is being typed";
        const auto *note = window->findChild<QLabel *>(WindowKit::NoteName);
        const bool grade = !c.field.startsWith(u"kr"_s) && window != target;
        EXPECT_EQ(note && note->isVisible(), c.refused && grade);
        if (c.refused && grade) {
            EXPECT_EQ(note->text(), NumericFields::WholeGradesNote);
            // The note stays while the student types on, beneath the field; the decimals
            // typed after the point are left out ("72,5" stays 72, never 725), until a key
            // that is no digit.
            type(field, u"5"_s);
            EXPECT_TRUE(note->isVisible());
            EXPECT_GE(note->y(), field->mapTo(window, QPoint(0, 0)).y() + field->height() - 1);
            EXPECT_EQ(field->text(), c.after);
            QTest::keyClick(field, Qt::Key_Backspace);
            type(field, u"8"_s);
            EXPECT_EQ(field->text(), c.after.chopped(1) + u"8"_s);
            EXPECT_TRUE(takeShownBoxes().isEmpty());
        }
        if (c.window)
            c.window->hide();
    }
}

TEST_F(MainWindowTest, NumericFieldsTakeAtMostFourCharacters)
{
    const struct { QString field; QString typed; QString kept; } cases[] = {
        {u"Edit11"_s, u"00000"_s, u"0000"_s},
        {u"Edit27"_s, u"00991"_s, u"0099"_s},
        {u"kr6"_s, u"0,001"_s, u"0,00"_s},
        {u"kr7"_s, u"1,255"_s, u"1,25"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        typeOver(edit(c.field), c.typed);
        EXPECT_EQ(edit(c.field)->text(), c.kept);
    }
}

TEST_F(MainWindowTest, ClipboardKeysAndContextMenuDoNothingInNumericFields)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; const char *what; } keys[] = {
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
    };
    for (const QString &name : {u"kr2"_s, u"Edit12"_s, u"Edit22"_s}) {
        QLineEdit *field = edit(name);
        for (const auto &k : keys) {
            SCOPED_TRACE(name.toStdString() + " " + k.what);
            clipboard->setText(u"55"_s);
            field->setText(u"1"_s);
            showWindow();
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, k.key, k.modifiers);
            EXPECT_EQ(field->text(), u"1"_s);
            EXPECT_EQ(clipboard->text(), u"55"_s);
        }
    }
    for (int row = 1; row <= RowCount; ++row) {
        for (const QString &name : {creditField(row), midtermField(row), finalField(row)})
            EXPECT_EQ(edit(name)->contextMenuPolicy(), Qt::PreventContextMenu) << name.toStdString();
        EXPECT_NE(edit(nameField(row))->contextMenuPolicy(), Qt::PreventContextMenu);
    }
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

TEST_F(MainWindowTest, CourseNamesTakeTurkishTextButNothingOutsideTheCodePage)
{
    QLineEdit *name = edit(u"Edit1"_s);
    type(name, u"Çağdaş Fizik İ"_s);
    EXPECT_EQ(name->text(), u"Çağdaş Fizik İ"_s);
    EXPECT_EQ(MessageBoxes::takeBeeps(), 0);
    type(name, u"ж"_s);
    EXPECT_EQ(name->text(), u"Çağdaş Fizik İ"_s);
    EXPECT_EQ(MessageBoxes::takeBeeps(), 1);
    type(name, u"ıöüÖÜĞŞ€"_s);
    EXPECT_EQ(name->text(), u"Çağdaş Fizik İıöüÖÜĞŞ€"_s);

    // Names keep the standard editing keys: pasting works; a character the code page
    // cannot hold is left out of the paste with a beep.
    QLineEdit *other = edit(u"Edit10"_s);
    QGuiApplication::clipboard()->setText(u"Genel Kimya"_s);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->text(), u"Genel Kimya"_s);
    EXPECT_EQ(MessageBoxes::takeBeeps(), 0);
    QGuiApplication::clipboard()->setText(u" жи II"_s);
    QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->text(), u"Genel Kimya  II"_s);
    EXPECT_EQ(MessageBoxes::takeBeeps(), 1);

    ASSERT_NE(other->validator(), nullptr);
    for (const auto &[text, kept] : {std::pair{u"Fizik ж"_s, u"Fizik "_s}, std::pair{u"日本"_s, QString()},
                                     std::pair{u"Türk Dili ve Edebiyatı"_s, u"Türk Dili ve Edebiyatı"_s}}) {
        QString input = text;
        int position = 0;
        EXPECT_EQ(other->validator()->validate(input, position), QValidator::Acceptable) << text.toStdString();
        EXPECT_EQ(input, kept);
    }
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

TEST_F(MainWindowTest, NumericFieldsTakeNoTextFromAnInputMethod)
{
    // A composed character (a dead key, a compose sequence) arrives as an input-method
    // commit, not as a key press. A field that takes input-method text at all must not take
    // a letter that way either; one that declines it is sent no commits by the platform.
    for (const QString &name : {u"kr1"_s, u"Edit11"_s, u"Edit21"_s}) {
        SCOPED_TRACE(name.toStdString());
        QLineEdit *field = edit(name);
        field->setText(u"12"_s);
        showWindow();
        field->setFocus();
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(field, &query);
        if (!query.value(Qt::ImEnabled).toBool())
            continue;
        QInputMethodEvent commit;
        commit.setCommitString(u"â"_s);
        QApplication::sendEvent(field, &commit);
        EXPECT_EQ(field->text(), u"12"_s);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
    }
}

// A name is one line of the pool file, however the text arrives: pasted or from an input
// method. Its lines are joined by a space; a control character is left out with a beep.
TEST_F(MainWindowTest, CourseNamesNeverTakeALineBreakOrControlCharacter)
{
    QLineEdit *name = edit(u"Edit3"_s);
    showWindow();
    const struct
    {
        QString pasted, kept;
        int beeps;
    } cases[] = {
        {u"Fizik I\nKimya I"_s, u"Fizik I Kimya I"_s, 0},
        {u"Fizik I\r\nKimya I\r\n"_s, u"Fizik I Kimya I"_s, 0},
        {u"A\u2028B"_s, u"A B"_s, 0},
        {u"Sekme\tli"_s, u"Sekme li"_s, 0},
        {u"Zil\u0007li"_s, u"Zilli"_s, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        name->setText(u"Eski"_s);
        QGuiApplication::clipboard()->setText(c.pasted);
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(name->text(), c.kept);
        EXPECT_EQ(MessageBoxes::takeBeeps(), c.beeps);

        name->setText(u"Eski"_s);
        name->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(c.pasted);
        QApplication::sendEvent(name, &commit);
        EXPECT_EQ(name->text(), c.kept);
        EXPECT_EQ(MessageBoxes::takeBeeps(), c.beeps);
    }
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// Every one-line text field takes a paste the same way: its lines joined by a space within
// the field's room, the characters it cannot hold left out with a beep; never nothing at
// all without a sign. Names that reach a file keep to code page 1254; the success-grade
// window's names and the passwords take any character.
TEST_F(MainWindowTest, APasteOfSeveralLinesOrForeignCharactersArrivesAsOneLine)
{
    PasswordDialog password(state.system);
    const QString pasted = u"Fizik\r\nKimya→Ω\n"_s;
    const QString cp1254 = u"Fizik Kimya"_s, any = u"Fizik Kimya→Ω"_s;
    const struct
    {
        QDialog *dialog; // none for the main window
        QString field, kept;
        int beeps;
    } cases[] = {
        {nullptr, u"Edit1"_s, cp1254, 1},
        {&form.windows().successGradeWindow(), u"Edit2"_s, any, 0},
        {&form.windows().newPoolDialog(), u"LabeledEdit1"_s, cp1254, 1},
        {&form.windows().saveAsDialog(), u"LabeledEdit1"_s, cp1254, 1},
        {&form.windows().saveAsDialog(), u"LabeledEdit2"_s, cp1254, 1},
        {&form.windows().settingsDialog(), u"LabeledEdit3"_s, any, 0},
        {&form.windows().settingsDialog(), u"LabeledEdit2"_s, any, 0},
        {&password, u"Edit32"_s, any, 0},
    };
    form.windows().settingsDialog().showPasswordChange();
    WindowDriver::child<QTabWidget>(&form.windows().settingsDialog(), u"TabbedNotebook1"_s)->setCurrentIndex(2);
    WindowDriver::child<QAbstractButton>(&form.windows().saveAsDialog(), u"CheckBox2"_s)->click(); // the label field
    for (const auto &c : cases) {
        QWidget *window = c.dialog ? static_cast<QWidget *>(c.dialog) : &form;
        SCOPED_TRACE(QString(window->objectName() + u" "_s + c.field).toStdString());
        WindowDriver::showWindow(window);
        QLineEdit *field = WindowDriver::child<QLineEdit>(window, c.field);
        ASSERT_TRUE(field->isVisible() && field->isEnabled());
        field->clear();
        field->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(MessageBoxes::takeBeeps(), c.beeps);
        if (c.dialog)
            c.dialog->hide();
    }

    // The password window's entry takes 21 characters: the paste is cut to them first.
    password.show();
    QLineEdit *entry = WindowDriver::child<QLineEdit>(&password, u"Edit32"_s);
    entry->clear();
    QGuiApplication::clipboard()->setText(u"birinci satır\nikinci satır uzun"_s);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(entry->text(), u"birinci satır ikinci "_s);
    password.leave();
    EXPECT_TRUE(takeShownBoxes().isEmpty());
}

// The four-character limit is for typing: text the program fills in from a pool is shown
// whole and stored back whole.
TEST_F(MainWindowTest, FilledTextLongerThanTheTypingLimitIsKeptWhole)
{
    state.sheet.lines().set(sheetLine(Semester::First, Column::Midterm, 1), u"50,51"_s);
    state.sheet.lines().set(sheetLine(Semester::First, Column::Final, 2), u"abcdef"_s);
    state.sheet.lines().set(sheetLine(Semester::First, Column::Credit, 3), u"2,555"_s);
    selectSemesterByProgram(Semester::Second);
    selectSemesterByProgram(Semester::First);
    EXPECT_EQ(field(Column::Midterm, 1)->text(), u"50,51"_s);
    EXPECT_EQ(field(Column::Final, 2)->text(), u"abcdef"_s);
    EXPECT_EQ(field(Column::Credit, 3)->text(), u"2,555"_s);

    PoolCommands::storeShownSemester(state, form);
    EXPECT_EQ(state.sheet.lines().at(sheetLine(Semester::First, Column::Midterm, 1)), u"50,51"_s);
    EXPECT_EQ(state.sheet.lines().at(sheetLine(Semester::First, Column::Final, 2)), u"abcdef"_s);
    EXPECT_EQ(state.sheet.lines().at(sheetLine(Semester::First, Column::Credit, 3)), u"2,555"_s);

    // Typing still stops at four characters.
    typeOver(field(Column::Midterm, 4), u"00123"_s);
    EXPECT_EQ(field(Column::Midterm, 4)->text(), u"0012"_s);
}

// A long course name shows its beginning once it is filled in, or typed and left.
TEST_F(MainWindowTest, LongNamesShowTheirBeginning)
{
    const QString longName = u"Bilgisayar Mühendisliğine Giriş ve Algoritmalar"_s;
    form.setText(Column::Name, 2, longName);
    EXPECT_EQ(field(Column::Name, 2)->cursorPosition(), 0);

    QLineEdit *typed = field(Column::Name, 3);
    type(typed, longName);
    EXPECT_EQ(typed->cursorPosition(), longName.size());
    field(Column::Name, 4)->setFocus(); // the student leaves the field
    EXPECT_EQ(typed->cursorPosition(), 0);
}

// A right click on an empty results line opens the menu but selects nothing; on a line
// with a result it selects that line. A line longer than the list is cut with "…" at the
// list's edge (its tooltip shows it whole).
TEST_F(MainWindowTest, RightClickOnAnEmptyResultLineSelectsNothing)
{
    showWindow();
    auto *list = child<QListWidget>(u"ListBox2"_s);
    const QString longLine = u"Finalden not olarak 50 nin altında işlem yapılamaz! Finalden not olarak"_s;
    form.setResult(1, longLine);
    form.setResult(3, u"Finalden 54 almanız gerekli"_s);
    EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
    EXPECT_GT(list->fontMetrics().horizontalAdvance(longLine), list->viewport()->width());
    EXPECT_LE(list->visualItemRect(list->item(0)).right(), list->viewport()->rect().right());
    EXPECT_EQ(list->item(0)->toolTip(), longLine);

    auto *menu = list->findChild<QMenu *>(u"PopupMenu1"_s);
    // The press, then the menu request the platform sends after it.
    auto rightClick = [&](int row) {
        const QPoint at = list->visualItemRect(list->item(row - 1)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &request);
        const bool opened = menu->isVisible();
        menu->hide();
        return opened;
    };
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    ASSERT_EQ(list->selectedItems(), QList<QListWidgetItem *>{list->item(2)});
    for (const int empty : {2, 5, 10}) {
        SCOPED_TRACE(empty);
        EXPECT_TRUE(rightClick(empty));
        EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem *>{list->item(2)});
        EXPECT_EQ(list->currentRow(), 2);
    }
    EXPECT_TRUE(rightClick(1));
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem *>{list->item(0)});
}

// The tool panel's buttons and "Çıkış" show the program's own pictures, drawn at start,
// in colour when enabled and greyed while the window is disabled.
TEST_F(MainWindowTest, ToolButtonsShowTheirPicturesEnabledAndGreyed)
{
    QList<QAbstractButton *> buttons = {child<QAbstractButton>(u"BitBtn1"_s)};
    for (const MainCommandEntry &entry : MainActions::entries()) {
        if (!entry.tool.button.isEmpty())
            buttons.append(toolButton(entry.id));
    }
    ASSERT_EQ(buttons.size(), 5);
    for (const QAbstractButton *button : std::as_const(buttons)) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QIcon icon = button->icon();
        const QImage normal = icon.pixmap(QSize(20, 20)).toImage();
        const QImage greyed = icon.pixmap(QSize(20, 20), QIcon::Disabled).toImage();
        ASSERT_EQ(normal.size(), QSize(20, 20));
        int drawn = 0, coloured = 0, greyedColoured = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QColor pixel = normal.pixelColor(x, y);
                drawn += pixel.alpha() > 0;
                coloured += pixel.alpha() > 0 && pixel.hsvSaturation() > 60;
                const QColor grey = greyed.pixelColor(x, y);
                greyedColoured += grey.alpha() > 0 && grey.hsvSaturation() > 60;
            }
        }
        EXPECT_GT(drawn, 40) << "a picture, not an empty square";
        EXPECT_GT(coloured, 5);
        EXPECT_EQ(greyedColoured, 0);
    }
}

// The help panel stands still while a dialog is open and for a while after a key, so that a
// screen reader is not told of its text while the student works.
TEST_F(MainWindowTest, HelpTextStandsStillBehindADialogAndAfterAKey)
{
    auto *help = child<QPlainTextEdit>(u"Memo1"_s);
    auto *timer = child<QTimer>(u"Timer1"_s);
    const QString stored = help->toPlainText();
    auto tick = [timer] { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); };

    QDialog dialog(&form);
    QTimer::singleShot(0, &dialog, [&] {
        tick();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(help->toPlainText(), stored);

    QTest::keyClick(field(Column::Name, 1), Qt::Key_A);
    tick();
    EXPECT_EQ(help->toPlainText(), stored);
}
