#include "MainWindowFixture.h"

#include "app/HelpText.h"
#include "app/MainActions.h"
#include "info/UsageHelpWindow.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace MainWindowTesting;

namespace {

// One line per item: menu, item text (a dash for a separator), keys.
QStringList describe(const QMenu *menu, const QString &path)
{
    QStringList lines;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines.append(path + u" | -"_s);
        } else if (action->menu()) {
            lines.append(path + u" | "_s + action->text() + (action->isEnabled() ? u""_s : u" (disabled)"_s));
            lines += describe(action->menu(), path + u" / "_s + action->text());
        } else {
            QStringList keys;
            for (const QKeySequence &key : action->shortcuts())
                keys.append(key.toString(QKeySequence::PortableText));
            lines.append(path + u" | "_s + action->text() + u" | "_s + keys.join(u", "_s));
        }
    }
    return lines;
}

struct Key
{
    MainCommand command;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString dialog; // the modal window the command opens, if any
};

const QList<Key> &menuKeys()
{
    static const QList<Key> keys = {
        {MainCommand::NewPool, Qt::Key_H, Qt::AltModifier, u"TForm11"_s},
        {MainCommand::ClearCalculations, Qt::Key_T, Qt::ControlModifier, {}},
        {MainCommand::Print, Qt::Key_Y, Qt::ControlModifier, {}},
        {MainCommand::EvaluateMidterms, Qt::Key_V, Qt::AltModifier, {}},
        {MainCommand::EvaluateMidtermFinals, Qt::Key_F, Qt::AltModifier, {}},
        {MainCommand::TargetAverage, Qt::Key_Odiaeresis, Qt::AltModifier, u"TForm8"_s},
        {MainCommand::TargetAverage, Qt::Key_Comma, Qt::AltModifier, u"TForm8"_s},
        {MainCommand::SuccessGrade, Qt::Key_T, Qt::AltModifier, u"TForm10"_s},
        {MainCommand::DegreeAverage, Qt::Key_G, Qt::AltModifier, u"AgnoWindow"_s},
        {MainCommand::Settings, Qt::Key_A, Qt::ControlModifier, u"TForm2"_s},
        {MainCommand::Credits, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, u"TForm12"_s},
        {MainCommand::UsageHelp, Qt::Key_F1, Qt::NoModifier, u"TForm9"_s},
        {MainCommand::About, Qt::Key_F2, Qt::NoModifier, u"TForm5"_s},
    };
    return keys;
}

} // namespace

class MainMenusTest : public MainWindowTest
{
protected:
    // Presses the key in the focused field; a modal window it opens is noted and closed.
    QString press(const Key &key)
    {
        QString opened;
        QTimer::singleShot(0, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        // A closed modal window hands the activation back to the main window.
        QApplication::setActiveWindow(&form);
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        QTest::keyClick(target, Qt::Key(key.key), key.modifiers);
        QCoreApplication::processEvents();
        return opened;
    }
};

TEST_F(MainMenusTest, MenuBarHoldsEveryItemInOrder)
{
    QStringList lines;
    for (QAction *menu : form.menuBar()->actions())
        lines += describe(menu->menu(), menu->text());
    const QStringList expected = {
        u"&Dosya | Yeni Ders Havuzu | Alt+H"_s,
        u"&Dosya | Hesaplamaları Temizle | Ctrl+T"_s,
        u"&Dosya | Yazdır | Ctrl+Y"_s,
        u"&Dosya | Ders Programı | "_s,
        u"&Dosya | -"_s,
        u"&Dosya | Çıkış :( | "_s,
        u"&Kayıt işlemleri | Verileri Kaydet"_s,
        u"&Kayıt işlemleri / Verileri Kaydet | Çalışılan Ders Havuzuna | "_s,
        u"&Kayıt işlemleri / Verileri Kaydet | Farklı Kaydet | "_s,
        u"&Kayıt işlemleri | -"_s,
        u"&Kayıt işlemleri | Dönem İşlemleri (disabled)"_s,
        u"&Kayıt işlemleri / Dönem İşlemleri | I.Dönem Derslerini II.Döneme de Aktar | "_s,
        u"&Kayıt işlemleri | Verileri Yükle | "_s,
        u"H&esaplar | Vize Değerlendir | Alt+V"_s,
        u"H&esaplar | Vize-Final Değerlendir | Alt+F"_s,
        u"H&esaplar | Özel Hesap | Alt+Ö, Alt+,"_s,
        u"H&esaplar | -"_s,
        u"H&esaplar | Başarı Notu - Transkript | Alt+T"_s,
        u"H&esaplar | Genel Not Ortalaması | Alt+G"_s,
        u"&Ayarlar | Seçenekler | Ctrl+A"_s,
        u"Hakkı&nda | Kullanım | F1"_s,
        u"Hakkı&nda | -"_s,
        u"Hakkı&nda | Program | F2"_s,
    };
    EXPECT_EQ(lines, expected);

    // The credits item is in no menu; its keys belong to the window.
    auto *credits = action(MainCommand::Credits);
    EXPECT_EQ(credits->text(), u"yapımıc"_s);
    EXPECT_TRUE(form.actions().contains(credits));
    EXPECT_EQ(credits->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F1));

    const std::pair<MainCommand, QString> hints[] = {
        {MainCommand::EvaluateMidterms, u"Vize Değerlendir"_s},
        {MainCommand::EvaluateMidtermFinals, u"Vize-Final Değerlendir"_s},
        {MainCommand::SaveFromToolPanel, u"Çalışılan Ders Havuzuna Kaydet"_s},
        // Its name, then what it does: more than the print window's lines go.
        {MainCommand::ClearAndReload,
         u"Yazdırım Bilgilerini Temizler\nSonuçları siler; kaydedilmemiş değişiklikleri sorarak son kayda döndürür."_s},
    };
    for (const auto &[command, hint] : hints)
        EXPECT_EQ(toolButton(command)->toolTip(), hint);
}

// The names by which tests, tools and screen readers have always found the items and buttons.
TEST_F(MainMenusTest, EveryCommandKeepsItsEstablishedNames)
{
    QStringList names;
    for (const MainCommandEntry &entry : MainActions::entries())
        names.append(entry.shown.name + (entry.tool.button.isEmpty() ? u""_s : u" "_s + entry.tool.button));
    EXPECT_EQ(names, (QStringList{
                         u"Dosya1"_s, u"lemler1"_s, u"Hesaplar1"_s, u"Ayarlar1"_s, u"Hakknda1"_s,
                         u"YeniDersHavuzu1"_s, u"HesaplamalarTemizle1"_s, u"Yazdr2"_s, u"DersProgram1"_s, u"k1"_s,
                         u"VerileriKaydet1"_s, u"allanDersHavuzuna1"_s, u"YeniDersHavuzuOlutur1"_s,
                         u"DnemIlemleri1"_s, u"IDnemDersleriniIIDnemeAkta1"_s, u"EskiVerileriYkle1"_s,
                         u"VizleriDeerlendir1 SpeedButton3"_s, u"VizeFinalDeerlendir1 SpeedButton4"_s,
                         u"zelHesap1"_s, u"BaarNotu1"_s, u"GenelNotOrtalamasi1"_s, u"Seenekler1"_s, u"yapmc1"_s, u"Kuulanm1"_s,
                         u"Program1"_s, u"Yazdr1"_s, u"SpeedButton2 SpeedButton2"_s, u"SpeedButton1 SpeedButton1"_s,
                     }));
    for (const MainCommandEntry &entry : MainActions::entries()) {
        SCOPED_TRACE(entry.shown.name.toString().toStdString());
        if (entry.menu.kind != MenuPlace::Nowhere) {
            EXPECT_NO_THROW(action(entry.id));
        }
        if (!entry.tool.button.isEmpty()) {
            EXPECT_NO_THROW(toolButton(entry.id));
        }
    }
    EXPECT_NO_THROW(child<QMenu>(u"PopupMenu1"_s)); // the results list's menu
}

// The keys the tests below press, with the windows they open, are every key of the table
// but the results list's own: a key added to the table and not to this list fails here.
TEST_F(MainMenusTest, TheKeysPressedHereAreEveryKeyOfTheTable)
{
    const auto line = [](MainCommand id, const QKeySequence &key) -> QString {
        return MainActions::name(id) + u" "_s + key.toString(QKeySequence::PortableText);
    };
    QStringList inTable, pressedHere;
    for (const MainCommandEntry &entry : MainActions::entries()) {
        if (entry.menu.kind == MenuPlace::ResultsList)
            continue;
        for (const QKeySequence &key : entry.shown.shortcuts())
            inTable.append(line(entry.id, key));
    }
    for (const Key &key : menuKeys())
        pressedHere.append(line(key.command, QKeySequence(QKeyCombination(key.modifiers, Qt::Key(key.key)))));
    inTable.sort();
    pressedHere.sort();
    EXPECT_EQ(pressedHere, inTable);
}

TEST_F(MainMenusTest, EveryShortcutWorksOnlyOnceTheWindowIsEnabled)
{
    showWindow();
    form.setEnabled(false);
    field(Column::Name, 1)->setFocus();
    for (const Key &key : menuKeys()) {
        QSignalSpy triggered(action(key.command), &QAction::triggered);
        EXPECT_EQ(press(key), QString()) << MainActions::name(key.command).toStdString();
        EXPECT_EQ(triggered.count(), 0) << MainActions::name(key.command).toStdString();
    }

    form.setEnabled(true);
    for (QLineEdit *start : {field(Column::Name, 1), field(Column::Credit, 3), field(Column::Final, 10)}) {
        for (const Key &key : menuKeys()) {
            QApplication::setActiveWindow(&form);
            start->setFocus();
            QSignalSpy triggered(action(key.command), &QAction::triggered);
            EXPECT_EQ(press(key), key.dialog) << MainActions::name(key.command).toStdString();
            EXPECT_EQ(triggered.count(), 1) << MainActions::name(key.command).toStdString() << " from " << start->objectName().toStdString();
        }
    }
    takeShownBoxes();
}

TEST_F(MainMenusTest, CommandsRunFromTheirKeys)
{
    showWindow();
    setRow(1, u"Fizik"_s, u"50"_s, u""_s, u"4"_s);
    field(Column::Name, 2)->setFocus();
    press({MainCommand::EvaluateMidterms, Qt::Key_V, Qt::AltModifier, {}});
    EXPECT_FALSE(resultLines().at(0).isEmpty());
    press({MainCommand::ClearCalculations, Qt::Key_T, Qt::ControlModifier, {}});
    EXPECT_EQ(resultLines(), QStringList(RowCount));
    takeShownBoxes();
}

TEST_F(MainMenusTest, YPrintsFromTheResultsListAndTypesInAField)
{
    showWindow();
    QSignalSpy printed(action(MainCommand::PrintFromResults), &QAction::triggered);
    auto *results = child<QListWidget>(u"ListBox2"_s);
    results->setFocus();
    QTest::keyClick(results, Qt::Key_Y);
    EXPECT_EQ(printed.count(), 1);

    type(field(Column::Name, 1), u"y"_s);
    EXPECT_EQ(field(Column::Name, 1)->text(), u"y"_s);
    EXPECT_EQ(printed.count(), 1);
    EXPECT_EQ(results->contextMenuPolicy(), Qt::CustomContextMenu);
    auto *menu = results->findChild<QMenu *>(u"PopupMenu1"_s);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions().value(0)->text(), u"Yazdır"_s);
}

TEST_F(MainMenusTest, HelpTextIsBackInItsStoredOrderAfterThirtyTicks)
{
    auto *help = child<QPlainTextEdit>(u"Memo1"_s);
    const QString stored = help->toPlainText();
    ASSERT_EQ(HelpText::lines().size(), 30);
    auto *timer = child<QTimer>(u"Timer1"_s);
    for (int tick = 1; tick <= 30; ++tick) {
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        EXPECT_EQ(help->toPlainText() == stored, tick == 30) << tick;
    }
}

namespace {

// The image a picture shows at the tool panel's size.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(20, 20)).toImage();
}

// Opens and closes every menu of the window: the pictures are drawn when a menu first opens.
void openEveryMenu(QWidget &window)
{
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        menu->popup(QPoint());
        menu->hide();
    }
}

} // namespace

// Every item of the menus and every tool button shows its entry's picture once its menu has
// opened; the menus of the bar show text only. Commands share a picture only by naming the
// same one in the table (the two saves, the two clears, the two prints and the submenus
// with their first item do): two different pictures never look alike.
TEST_F(MainMenusTest, MenuItemsCarryTheirCommandsPictures)
{
    showWindow();
    openEveryMenu(form);
    QMap<QIcon (*)(), MainCommand> pictures; // each picture with the first command that names it
    for (const MainCommandEntry &entry : MainActions::entries()) {
        SCOPED_TRACE(entry.shown.name.toString().toStdString());
        switch (entry.menu.kind) {
        case MenuPlace::Bar:
            EXPECT_TRUE(action(entry.id)->icon().isNull());
            break;
        case MenuPlace::Item:
        case MenuPlace::ResultsList:
            ASSERT_TRUE(entry.shown.picture);
            EXPECT_EQ(imageOf(action(entry.id)->icon()), imageOf(entry.shown.picture()));
            break;
        case MenuPlace::Hidden:
        case MenuPlace::Nowhere:
            break;
        }
        if (!entry.tool.button.isEmpty()) {
            EXPECT_EQ(imageOf(toolButton(entry.id)->icon()), imageOf(entry.shown.picture()));
        }
        if (entry.shown.picture && !pictures.contains(entry.shown.picture))
            pictures.insert(entry.shown.picture, entry.id);
    }
    EXPECT_EQ(imageOf(child<QAbstractButton>(u"BitBtn1"_s)->icon()),
              imageOf(MainActions::entry(MainCommand::Quit).shown.picture()));

    for (auto a = pictures.cbegin(); a != pictures.cend(); ++a) {
        ASSERT_FALSE(imageOf(a.key()()).isNull());
        for (auto b = std::next(a); b != pictures.cend(); ++b)
            EXPECT_NE(imageOf(a.key()()), imageOf(b.key()()))
                << MainActions::name(a.value()).toStdString() << " and " << MainActions::name(b.value()).toStdString();
    }
}

// The usage help speaks of every command of the menus by the name the menu shows.
TEST_F(MainMenusTest, UsageHelpNamesEveryMenuItem)
{
    UsageHelpWindow help(nullptr);
    QString text;
    for (const QPlainTextEdit *page : help.findChildren<QPlainTextEdit *>())
        text += page->toPlainText();
    QStringList missing;
    for (const MainCommandEntry &entry : MainActions::entries()) {
        if (entry.menu.kind == MenuPlace::Item && !text.contains(entry.shown.text))
            missing.append(entry.shown.text.toString());
    }
    EXPECT_EQ(missing, QStringList());
}

// Every menu item, submenu, tool button and the results list's menu entry is one entry of
// the window's table: its name, text, keys and picture are the entry's, it stands in the
// menu its entry names, and every entry is offered somewhere, in one menu at most.
TEST_F(MainMenusTest, EveryItemAndToolButtonIsOneEntryOfTheActionTable)
{
    showWindow();
    openEveryMenu(form);
    QMap<QString, int> offered;
    for (const QAction *action : form.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            ++offered[action->objectName()];
    }
    const auto buttons = child<QWidget>(u"Panel1"_s)->findChildren<QToolButton *>();
    int onPanel = 0;
    for (const MainCommandEntry &entry : MainActions::entries()) {
        const QString name = entry.shown.name.toString();
        SCOPED_TRACE(name.toStdString());
        if (entry.menu.kind != MenuPlace::Nowhere) {
            EXPECT_EQ(offered.take(name), 1);
            const QAction *item = action(entry.id);
            EXPECT_EQ(item->text(), entry.shown.text);
            EXPECT_EQ(item->shortcuts(), entry.shown.shortcuts());
            switch (entry.menu.kind) {
            case MenuPlace::Bar:
                EXPECT_TRUE(form.menuBar()->actions().contains(item));
                break;
            case MenuPlace::Item:
                EXPECT_TRUE(child<QMenu>(MainActions::name(entry.menu.menu))->actions().contains(item));
                break;
            case MenuPlace::Hidden:
                EXPECT_TRUE(form.actions().contains(item));
                break;
            case MenuPlace::ResultsList:
                EXPECT_TRUE(child<QMenu>(u"PopupMenu1"_s)->actions().contains(item));
                EXPECT_TRUE(child<QWidget>(u"ListBox2"_s)->actions().contains(item));
                break;
            case MenuPlace::Nowhere:
                break;
            }
        }
        if (!entry.tool.button.isEmpty()) {
            ++onPanel;
            const QToolButton *button = toolButton(entry.id);
            EXPECT_TRUE(buttons.contains(button));
            EXPECT_EQ(button->toolTip(), entry.shown.hint.isEmpty() ? entry.shown.text : entry.shown.hint);
            EXPECT_EQ(button->geometry(), entry.tool.at);
            EXPECT_EQ(button->text(), entry.tool.showsText ? entry.shown.text.toString() : QString());
        } else {
            EXPECT_NE(entry.menu.kind, MenuPlace::Nowhere) << "offered nowhere";
        }
    }
    EXPECT_EQ(buttons.size(), onPanel);
    EXPECT_EQ(offered, (QMap<QString, int>{})) << "items that are no entry of the table";
}

// Every key of every command in the table, pressed as the student presses it, runs that
// command exactly once and no other: from a course name, a credit and a final field, and
// for a key that belongs to one control (Y of the results list) from that control.
TEST_F(MainMenusTest, EveryShortcutOfTheTableRunsItsCommandOnce)
{
    showWindow();
    QList<QAction *> actions;
    for (QAction *action : form.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            actions.append(action);
    }
    int pressed = 0;
    for (const MainCommandEntry &entry : MainActions::entries()) {
        if (entry.shown.shortcuts().isEmpty())
            continue;
        QAction *action = this->action(entry.id);
        QList<QWidget *> starts = {field(Column::Name, 1), field(Column::Credit, 3), field(Column::Final, 10)};
        if (entry.menu.kind == MenuPlace::ResultsList) {
            EXPECT_EQ(action->shortcutContext(), Qt::WidgetShortcut);
            starts = {child<QWidget>(u"ListBox2"_s)};
        }
        for (const QKeySequence &key : entry.shown.shortcuts()) {
            for (QWidget *start : starts) {
                SCOPED_TRACE(QString(entry.shown.name + u" "_s + key.toString() + u" from "_s + start->objectName())
                                 .toStdString());
                std::vector<std::unique_ptr<QSignalSpy>> spies;
                for (QAction *each : std::as_const(actions))
                    spies.push_back(std::make_unique<QSignalSpy>(each, &QAction::triggered));
                QApplication::setActiveWindow(&form);
                start->setFocus();
                press({entry.id, key[0].key(), key[0].keyboardModifiers(), {}});
                for (qsizetype i = 0; i < actions.size(); ++i)
                    EXPECT_EQ(spies[i]->count(), actions[i] == action ? 1 : 0) << actions[i]->objectName().toStdString();
                ++pressed;
            }
        }
    }
    EXPECT_GE(pressed, 12 * 3);
    takeShownBoxes();
}

// A field made after the menus (as a later change may add one) is covered too: a key that
// a line edit would keep for itself (Ctrl+A selects its text, Ctrl+Y redoes) runs its
// command, once, and the field keeps its text unselected.
TEST_F(MainMenusTest, AFieldMadeLaterLetsTheMenuKeysRunTheirCommands)
{
    showWindow();
    auto *later = new QLineEdit(child<QWidget>(u"ClientArea"_s));
    later->setObjectName(u"LaterField"_s);
    later->setGeometry(0, 0, 40, 20);
    later->show();
    later->setText(u"metin"_s);
    for (const Key &key : {Key{MainCommand::Settings, Qt::Key_A, Qt::ControlModifier, u"TForm2"_s},
                           Key{MainCommand::Print, Qt::Key_Y, Qt::ControlModifier, {}},
                           Key{MainCommand::ClearCalculations, Qt::Key_T, Qt::ControlModifier, {}}}) {
        SCOPED_TRACE(MainActions::name(key.command).toStdString());
        QApplication::setActiveWindow(&form);
        later->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), later);
        QSignalSpy triggered(action(key.command), &QAction::triggered);
        EXPECT_EQ(press(key), key.dialog);
        EXPECT_EQ(triggered.count(), 1);
        EXPECT_FALSE(later->hasSelectedText());
    }
    // A key that is no menu key still belongs to the field.
    QApplication::setActiveWindow(&form);
    later->setFocus();
    QTest::keyClick(later, Qt::Key_Home);
    QTest::keyClick(later, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(later->selectedText(), u"metin"_s);
    takeShownBoxes();
}

// The builders give every place the entry it is handed: an item runs its own handler once,
// a submenu runs its handler as it opens, a hidden item's keys belong to the window, a tool
// button and a button with its own caption run their command.
TEST(ActionTable, EveryPlaceRunsTheEntryItIsHanded)
{
    QStringList ran;
    const auto note = [&ran](const QString &name) -> std::function<void()> { return [&ran, name] { ran.append(name); }; };
    constexpr ActionEntry menuEntry{u"Menu1", u"Menü"};
    constexpr ActionEntry one{u"Item1", u"Bir", {Qt::CTRL | Qt::Key_B}};
    constexpr ActionEntry two{u"Item2", u"İki"};
    constexpr ActionEntry hidden{u"Hidden1", u"Gizli", {Qt::Key_F9, Qt::SHIFT | Qt::Key_F9}};
    constexpr ActionEntry tool{.name = u"Tool1", .text = u"Araç", .hint = u"Araç ipucu"};
    QMainWindow window;
    QMenu *menu = ActionTable::addMenu(window.menuBar(), menuEntry, note(u"Menu1 opened"_s));
    ActionTable::addItem(menu, one, note(u"Item1"_s));
    menu->addSeparator();
    ActionTable::addItem(menu, two, note(u"Item2"_s));
    ActionTable::addHiddenItem(&window, menu, hidden, note(u"Hidden1"_s));
    auto *panel = new QWidget(&window);
    QToolButton *button = ActionTable::addToolButton(panel, {u"SpeedButton9", {0, 0, 40, 40}}, tool, note(u"Tool1"_s));
    QPushButton own(u"Kendi yazısı"_s);
    ActionTable::offer(&own, two, note(u"Item2"_s));

    ASSERT_EQ(window.findChild<QMenu *>(u"Menu1"_s), menu);
    EXPECT_EQ(menu->title(), u"Menü"_s);
    QStringList shown;
    for (const QAction *item : menu->actions())
        shown.append(item->isSeparator() ? u"-"_s : item->objectName() + u" "_s + item->text());
    EXPECT_EQ(shown, (QStringList{u"Item1 Bir"_s, u"-"_s, u"Item2 İki"_s}));
    EXPECT_TRUE(window.actions().contains(window.findChild<QAction *>(u"Hidden1"_s)));
    EXPECT_EQ(window.findChild<QAction *>(u"Item1"_s)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_B)});
    EXPECT_EQ(window.findChild<QAction *>(u"Hidden1"_s)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_F9), QKeySequence(Qt::SHIFT | Qt::Key_F9)}));
    EXPECT_TRUE(window.findChild<QAction *>(u"Item2"_s)->shortcuts().isEmpty());

    for (const QString &name : {u"Item1"_s, u"Item2"_s, u"Hidden1"_s})
        window.findChild<QAction *>(name)->trigger();
    emit menu->aboutToShow();
    button->click();
    own.click();
    EXPECT_EQ(ran, (QStringList{u"Item1"_s, u"Item2"_s, u"Hidden1"_s, u"Menu1 opened"_s, u"Tool1"_s, u"Item2"_s}));
    EXPECT_EQ(button->objectName(), u"SpeedButton9"_s);
    EXPECT_EQ(button->toolTip(), u"Araç ipucu"_s);
    EXPECT_EQ(own.text(), u"Kendi yazısı"_s);
}
