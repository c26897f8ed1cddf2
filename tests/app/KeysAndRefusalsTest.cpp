// What a student who works by keyboard alone meets: the arrow keys across the course rows,
// the first stop of the windows, the menus' letters and the keys read with their items, the
// default button of a question that drops something, and what a refusal says.

#include "MainWindowFixture.h"

#include "grading/Evaluations.h"
#include "info/UsageHelpWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "success/SuccessGradeWindow.h"
#include "windowkit/WindowKit.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace MainWindowTesting;

namespace {

QString focusedName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : u"(none)"_s;
}

// Opens and closes every menu of the window once, so that each has made its items'
// interfaces.
void openAndCloseEveryMenu(QWidget &window)
{
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
}

struct Step
{
    Qt::Key key;
    QString to; // the field with the focus after the key
};

void walk(QWidget *window, const QString &from, const QList<Step> &steps)
{
    WindowDriver::showWindow(window);
    WindowDriver::child<QWidget>(window, from)->setFocus(Qt::TabFocusReason);
    for (const Step &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(focusedName(), step.to) << "after key " << int(step.key);
    }
}

} // namespace

// Up and Down keep the column, Left and Right cross to the next field only at a text's edge
// (or with the whole text selected, as Tab leaves it); the grid's edges hold the focus; Tab
// keeps its order.
TEST_F(MainWindowTest, ArrowKeysWalkTheCourseRowsAsAGrid)
{
    setRow(1, u"Matematik"_s, u"45"_s, u"70"_s, u"3"_s);
    walk(&form, u"kr1"_s,
         {{Qt::Key_Up, u"kr1"_s},       {Qt::Key_Right, u"Edit1"_s},  {Qt::Key_Right, u"Edit11"_s},
          {Qt::Key_Down, u"Edit12"_s},  {Qt::Key_Right, u"Edit22"_s}, {Qt::Key_Right, u"Edit22"_s},
          {Qt::Key_Up, u"Edit21"_s},    {Qt::Key_Left, u"Edit11"_s},  {Qt::Key_Left, u"Edit1"_s},
          {Qt::Key_Left, u"kr1"_s},     {Qt::Key_Left, u"kr1"_s},     {Qt::Key_Down, u"kr2"_s},
          {Qt::Key_Tab, u"Edit2"_s}});

    // Inside a text the arrows move the caret and stay in the field.
    QLineEdit *name = field(Column::Name, 1);
    name->setFocus();
    name->setCursorPosition(4);
    QTest::keyClick(name, Qt::Key_Left);
    QTest::keyClick(name, Qt::Key_Right);
    QTest::keyClick(name, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->cursorPosition(), 5);
    name->end(false);
    QTest::keyClick(name, Qt::Key_Right);
    EXPECT_EQ(focusedName(), u"Edit11"_s);
    for (int row = 2; row <= RowCount; ++row)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusedName(), u"Edit20"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusedName(), u"Edit20"_s) << "the last row holds the focus";
}

// The success-grade window's rows, with their two results, walk the same way.
TEST_F(MainWindowTest, ArrowKeysWalkTheSuccessGradeRows)
{
    walk(&form.windows().successGradeWindow(), u"kr1"_s,
         {{Qt::Key_Down, u"kr2"_s}, {Qt::Key_Right, u"Edit2"_s}, {Qt::Key_Right, u"Edit12"_s},
          {Qt::Key_Right, u"Edit22"_s}, {Qt::Key_Right, u"Edit32"_s}, {Qt::Key_Right, u"Edit42"_s},
          {Qt::Key_Right, u"Edit42"_s}, {Qt::Key_Up, u"Edit41"_s}});
}

// The help opens on its text, not on its page tabs; the print window on its text from its
// beginning, each time, wherever the last opening ended.
TEST_F(MainWindowTest, WindowsOpenOnTheirFirstField)
{
    showWindow();
    QString focused;
    auto opened = onModal(u"TForm9"_s, [&](QDialog *) { focused = focusedName(); });
    action(MainCommand::UsageHelp)->trigger();
    EXPECT_TRUE(opened->shown);
    EXPECT_EQ(focused, u"Memo1"_s);

    PrintWindow &print = form.windows().printWindow();
    print.setLines({u"Matematik 45 70"_s, u"Fizik 80 30"_s});
    int cursor = -1;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto printing = onModal(u"TForm6"_s, [&](QDialog *window) {
            focused = focusedName();
            cursor = WindowDriver::child<QTextEdit>(window, u"RichEdit1"_s)->textCursor().position();
            // Left on the last button and further down the text.
            WindowDriver::child<QTextEdit>(window, u"RichEdit1"_s)->moveCursor(QTextCursor::End);
            WindowDriver::child<QPushButton>(window, u"BitBtn2"_s)->setFocus();
        });
        print.showModal();
        EXPECT_TRUE(printing->shown);
        EXPECT_EQ(focused, u"RichEdit1"_s);
        EXPECT_EQ(cursor, 0);
    }
}

// Every dialog opens on its first stop each time, however the last opening was left (on
// its last button, say): a student who hears a button first does not know where he is.
TEST_F(MainWindowTest, EveryDialogOpensOnItsFirstStopAgain)
{
    showWindow();
    const struct
    {
        MainCommand command;
        QString window;
        QString first;
    } windows[] = {
        {MainCommand::Settings, u"TForm2"_s, u"Edit1"_s},
        {MainCommand::SaveAs, u"TForm4"_s, u"LabeledEdit1"_s},
        {MainCommand::NewPool, u"TForm11"_s, u"LabeledEdit1"_s},
        {MainCommand::TargetAverage, u"TForm8"_s, u"Edit11"_s},
        {MainCommand::SuccessGrade, u"TForm10"_s, u"RadioButton1"_s},
        {MainCommand::DegreeAverage, u"AgnoWindow"_s, u"coursesTable"_s},
        {MainCommand::Timetable, u"TForm13"_s, u"Edit41"_s},
        {MainCommand::UsageHelp, u"TForm9"_s, u"Memo1"_s},
    };
    MessageBoxes::setRecording(true);
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window.toStdString());
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            QString focused;
            auto opened = onModal(w.window, [&](QDialog *window) {
                focused = focusedName();
                // Left on another stop: the one before the first, the last of the window.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                EXPECT_NE(focusedName(), w.first);
                EXPECT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
            });
            action(w.command)->trigger();
            EXPECT_TRUE(opened->shown);
            EXPECT_EQ(focused, w.first);
        }
    }
    // The folder chooser of the settings, opened from them.
    SettingsDialog &settings = form.windows().settingsDialog();
    auto *chooser = WindowDriver::child<QDialog>(&settings, u"TForm3"_s);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        QString focused;
        auto opened = onModal(u"TForm3"_s, [&](QDialog *) {
            focused = focusedName();
            WindowDriver::child<QWidget>(chooser, u"BitBtn2"_s)->setFocus();
        });
        auto shown = onModal(u"TForm2"_s, [&](QDialog *window) {
            WindowDriver::child<QAbstractButton>(window, u"Button2"_s)->click();
        });
        action(MainCommand::Settings)->trigger();
        EXPECT_TRUE(shown->shown);
        EXPECT_TRUE(opened->shown);
        EXPECT_EQ(focused, u"DriveComboBox1"_s);
    }
}

// A menu opens with Alt and its marked letter, none of them a key of a command; each item
// with keys hands a screen reader its key where AT-SPI keeps an item's shortcut (the third
// part of "<mnemonic>;<path of keys>;<shortcut>"), its name staying its text.
TEST_F(MainWindowTest, MenusOpenWithALetterAndTheirItemsSayTheirKeys)
{
    QSet<int> commandKeys;
    for (const MainCommandEntry &entry : MainActions::entries()) {
        for (const QKeySequence &key : entry.shown.shortcuts())
            commandKeys.insert(key[0].toCombined());
    }
    commandKeys.insert(QKeySequence::mnemonic(u"&Çıkış"_s)[0].toCombined()); // the close button
    QSet<int> letters;
    for (QAction *menu : form.menuBar()->actions()) {
        SCOPED_TRACE(menu->text().toStdString());
        const QKeySequence letter = QKeySequence::mnemonic(menu->text());
        ASSERT_FALSE(letter.isEmpty());
        EXPECT_FALSE(commandKeys.contains(letter[0].toCombined()));
        EXPECT_FALSE(letters.contains(letter[0].toCombined()));
        letters.insert(letter[0].toCombined());
    }

    showWindow();
    openAndCloseEveryMenu(form);
    int items = 0;
    for (QMenu *menu : form.findChildren<QMenu *>()) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(node, nullptr);
        for (int i = 0; i < node->childCount(); ++i) {
            const QAction *item = menu->actions().at(i);
            QAccessibleInterface *read = node->child(i);
            if (item->isSeparator() || item->menu())
                continue;
            SCOPED_TRACE(item->text().toStdString());
            EXPECT_EQ(read->text(QAccessible::Name), item->text());
            QAccessibleActionInterface *actions = read->actionInterface();
            ASSERT_NE(actions, nullptr);
            ASSERT_FALSE(actions->actionNames().isEmpty());
            const QStringList bindings = actions->keyBindingsForAction(actions->actionNames().first());
            if (item->shortcut().isEmpty()) {
                EXPECT_TRUE(bindings.isEmpty());
                continue;
            }
            EXPECT_EQ(bindings, (QStringList{{}, {}, item->shortcut().toString(QKeySequence::NativeText)}));
            ++items;
        }
    }
    EXPECT_GE(items, 10);
    EXPECT_EQ(action(MainCommand::DegreeAverage)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_G));
}

// The usage help lists the keys as the table gives them, the menus' letters with them.
TEST_F(MainWindowTest, UsageHelpListsTheKeysOfTheTable)
{
    UsageHelpWindow help(nullptr);
    QString text;
    for (const QPlainTextEdit *page : help.findChildren<QPlainTextEdit *>())
        text += page->toPlainText() + u'\n';
    QStringList missing;
    for (const MainCommandEntry &entry : MainActions::entries()) {
        QString said = entry.shown.text.toString();
        if (entry.menu.kind == MenuPlace::Bar)
            said = said.remove(u'&') + u' ' + QKeySequence::mnemonic(entry.shown.text.toString()).toString();
        else if (entry.menu.kind == MenuPlace::Item && !entry.shown.shortcuts().isEmpty())
            said += u' ' + entry.shown.shortcuts().first().toString(QKeySequence::NativeText);
        else
            continue;
        if (!text.contains(said))
            missing.append(said);
    }
    EXPECT_EQ(missing, QStringList());
}

// Enter on a question that drops something keeps it: "Hayır" is the default button there,
// "Evet" on the others (the closing question's Yes keeps the typing by saving it).
TEST_F(MainWindowTest, AQuestionThatDropsSomethingAnswersNoOnEnter)
{
    const struct
    {
        std::function<Answer()> ask;
        Answer onEnter;
    } questions[] = {
        {[this] { return MessageBoxes::askBeforeDropping(&form, PoolCommands::DropQuestion); }, Answer::No},
        {[this] { return MessageBoxes::askYesNoOrCancel(&form, u"Yapmış olduğunuz son değişiklikler kaydedilsin mi?"_s); },
         Answer::Yes},
    };
    MessageBoxes::setRecording(false);
    for (const auto &question : questions) {
        QTimer::singleShot(0, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(question.ask(), question.onEnter);
    }
    MessageBoxes::setRecording(true);
}

// A refused value typed is told with what became of the field; keys that come before the box
// could be read do not close it.
TEST_F(MainWindowTest, ARefusedValueSaysWhatBecameOfTheFieldAndOutlastsTheKeysTypedOn)
{
    showWindow();
    type(field(Column::Midterm, 3), u"150"_s);
    const QList<MessageBoxes::Shown> shown = MessageBoxes::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().text, u"Değer 100 den büyük olamaz"_s);
    EXPECT_EQ(shown.first().advice, u"3. ders vize notu boşaltıldı."_s);
    EXPECT_EQ(field(Column::Midterm, 3)->text(), QString());

    MessageBoxes::setRecording(false);
    bool open = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return); // typed on, at once
        open = box->isVisible();
        box->done(QMessageBox::Ok);
    });
    MessageBoxes::showRefusal(&form, u"Değer 100 den büyük olamaz"_s, u"Alan boşaltıldı."_s);
    MessageBoxes::setRecording(true);
    EXPECT_TRUE(open) << "an Enter typed on at once closed the box";
}

// An error box is read with its Turkish line first; it shows its standard text above it.
TEST_F(MainWindowTest, AnErrorBoxIsReadTurkishFirst)
{
    onMessageBox([this] { MessageBoxes::showError(&form, u"'' is not a valid floating point value"_s, u"Sayı yazın."_s); },
                 [](QMessageBox *box) {
                     const auto *text = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
                     const auto *beneath = box->findChild<QLabel *>(u"qt_msgbox_informativelabel"_s);
                     ASSERT_TRUE(text && beneath);
                     EXPECT_EQ(text->text(), u"'' is not a valid floating point value"_s);
                     EXPECT_EQ(text->accessibleName(), u"Sayı yazın."_s);
                     EXPECT_EQ(beneath->accessibleName(), u"'' is not a valid floating point value"_s);
                 });
}

// An evaluation with no row to evaluate says so; Enter on an empty pool name is refused
// with a note (a screen reader hears every note).
TEST_F(MainWindowTest, WhatCannotBeDoneIsSaid)
{
    showWindow();
    setRow(1, u"Fizik"_s, QString(), QString());
    action(MainCommand::EvaluateMidterms)->trigger();
    action(MainCommand::EvaluateMidtermFinals)->trigger();
    EXPECT_EQ(takeShownBoxes(), (QStringList{u"message: "_s + Evaluations::NoMidtermRows,
                                             u"message: "_s + Evaluations::NoFinalRows}));
    field(Column::Midterm, 1)->setText(u"45"_s);
    action(MainCommand::EvaluateMidterms)->trigger();
    EXPECT_EQ(takeShownBoxes(), QStringList());

    NewPoolDialog &dialog = form.windows().newPoolDialog();
    WindowDriver::showWindow(&dialog);
    QLineEdit *name = WindowDriver::child<QLineEdit>(&dialog, u"LabeledEdit1"_s);
    name->setFocus();
    MessageBoxes::takeBeeps();
    QTest::keyClick(name, Qt::Key_Return);
    const auto *note = dialog.findChild<QLabel *>(WindowKit::NoteName);
    ASSERT_TRUE(note && note->isVisible());
    EXPECT_EQ(note->text(), u"Önce yeni ders havuzunun adını yazın."_s);
    EXPECT_EQ(MessageBoxes::takeBeeps(), 1);
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
}
