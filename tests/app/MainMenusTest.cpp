#include "MainWindowFixture.h"

#include "app/HelpText.h"
#include "app/MainActions.h"
#include "info/UsageHelpWindow.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <stdexcept>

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
    QString action;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString dialog; // the modal window the command opens, if any
};

const QList<Key> &menuKeys()
{
    static const QList<Key> keys = {
        {u"YeniDersHavuzu1"_s, Qt::Key_H, Qt::AltModifier, u"TForm11"_s},
        {u"HesaplamalarTemizle1"_s, Qt::Key_T, Qt::ControlModifier, {}},
        {u"Yazdr2"_s, Qt::Key_Y, Qt::ControlModifier, {}},
        {u"VizleriDeerlendir1"_s, Qt::Key_V, Qt::AltModifier, {}},
        {u"VizeFinalDeerlendir1"_s, Qt::Key_F, Qt::AltModifier, {}},
        {u"zelHesap1"_s, Qt::Key_Odiaeresis, Qt::AltModifier, u"TForm8"_s},
        {u"zelHesap1"_s, Qt::Key_Comma, Qt::AltModifier, u"TForm8"_s},
        {u"BaarNotu1"_s, Qt::Key_T, Qt::AltModifier, u"TForm10"_s},
        {u"Seenekler1"_s, Qt::Key_A, Qt::ControlModifier, u"TForm2"_s},
        {u"yapmc1"_s, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, u"TForm12"_s},
        {u"Kuulanm1"_s, Qt::Key_F1, Qt::NoModifier, u"TForm9"_s},
        {u"Program1"_s, Qt::Key_F2, Qt::NoModifier, u"TForm5"_s},
    };
    return keys;
}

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

} // namespace

TEST_F(MainMenusTest, MenuBarHoldsEveryItemInOrder)
{
    QStringList lines;
    for (QAction *menu : form.menuBar()->actions())
        lines += describe(menu->menu(), menu->text());
    const QStringList expected = {
        u"Dosya | Yeni Ders Havuzu | Alt+H"_s,
        u"Dosya | Hesaplamaları Temizle | Ctrl+T"_s,
        u"Dosya | Yazdır | Ctrl+Y"_s,
        u"Dosya | Ders Programı | "_s,
        u"Dosya | -"_s,
        u"Dosya | Çıkış :( | "_s,
        u"Kayıt işlemleri | Verileri Kaydet"_s,
        u"Kayıt işlemleri / Verileri Kaydet | Çalışılan Ders Havuzuna | "_s,
        u"Kayıt işlemleri / Verileri Kaydet | Farklı Kaydet | "_s,
        u"Kayıt işlemleri | -"_s,
        u"Kayıt işlemleri | Dönem İşlemleri (disabled)"_s,
        u"Kayıt işlemleri / Dönem İşlemleri | I.Dönem Derslerini II.Döneme de Aktar | "_s,
        u"Kayıt işlemleri | Verileri Yükle | "_s,
        u"Hesaplar | Vize Değerlendir | Alt+V"_s,
        u"Hesaplar | Vize-Final Değerlendir | Alt+F"_s,
        u"Hesaplar | Özel Hesap | Alt+Ö, Alt+,"_s,
        u"Hesaplar | -"_s,
        u"Hesaplar | Başarı Notu - Transkript | Alt+T"_s,
        u"Ayarlar | Seçenekler | Ctrl+A"_s,
        u"Hakkında | Kullanım | F1"_s,
        u"Hakkında | -"_s,
        u"Hakkında | Program | F2"_s,
    };
    EXPECT_EQ(lines, expected);

    // The credits item is in no menu; its keys belong to the window.
    auto *credits = action(u"yapmc1"_s);
    EXPECT_EQ(credits->text(), u"yapımıc"_s);
    EXPECT_TRUE(form.actions().contains(credits));
    EXPECT_EQ(credits->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F1));

    const QStringList hints = {u"Vize Değerlendir"_s, u"Vize-Final Değerlendir"_s,
                               u"Çalışılan Ders Havuzuna Kaydet"_s, u"Yazdırım Bilgilerini Temizler"_s};
    const QStringList buttons = {u"SpeedButton3"_s, u"SpeedButton4"_s, u"SpeedButton2"_s, u"SpeedButton1"_s};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(child<QToolButton>(buttons[i])->toolTip(), hints[i]);
}

TEST_F(MainMenusTest, EveryShortcutWorksOnlyOnceTheWindowIsEnabled)
{
    showWindow();
    form.setEnabled(false);
    field(Column::Name, 1)->setFocus();
    for (const Key &key : menuKeys()) {
        QSignalSpy triggered(action(key.action), &QAction::triggered);
        EXPECT_EQ(press(key), QString()) << key.action.toStdString();
        EXPECT_EQ(triggered.count(), 0) << key.action.toStdString();
    }

    form.setEnabled(true);
    for (QLineEdit *start : {field(Column::Name, 1), field(Column::Credit, 3), field(Column::Final, 10)}) {
        for (const Key &key : menuKeys()) {
            QApplication::setActiveWindow(&form);
            start->setFocus();
            QSignalSpy triggered(action(key.action), &QAction::triggered);
            EXPECT_EQ(press(key), key.dialog) << key.action.toStdString();
            EXPECT_EQ(triggered.count(), 1) << key.action.toStdString() << " from " << start->objectName().toStdString();
        }
    }
    takeShownBoxes();
}

TEST_F(MainMenusTest, CommandsRunFromTheirKeys)
{
    showWindow();
    setRow(1, u"Fizik"_s, u"50"_s, u""_s, u"4"_s);
    field(Column::Name, 2)->setFocus();
    press({u"VizleriDeerlendir1"_s, Qt::Key_V, Qt::AltModifier, {}});
    EXPECT_FALSE(resultLines().at(0).isEmpty());
    press({u"HesaplamalarTemizle1"_s, Qt::Key_T, Qt::ControlModifier, {}});
    EXPECT_EQ(resultLines(), QStringList(RowCount));
    takeShownBoxes();
}

TEST_F(MainMenusTest, YPrintsFromTheResultsListAndTypesInAField)
{
    showWindow();
    QSignalSpy printed(action(u"Yazdr1"_s), &QAction::triggered);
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

// The help panel stands still while a dialog is open and for a while after a key, so that a
// screen reader is not told of its text while the student works.
TEST_F(MainMenusTest, HelpTextStandsStillBehindADialogAndAfterAKey)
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

// Every item of the menus carries a picture once its menu has opened, no two commands share
// one, and a command offered both in a menu and on the tool panel (or as the "Çıkış" button)
// shows the same picture in both places. The menus of the bar itself show text only.
TEST_F(MainMenusTest, MenuItemsCarryTheirCommandsPictures)
{
    showWindow();
    QList<QAction *> items;
    for (QMenu *menu : form.findChildren<QMenu *>()) {
        if (menu->objectName().isEmpty())
            continue; // a menu of Qt's own (the bar's overflow menu)
        menu->popup(QPoint()); // the pictures are drawn when a menu first opens
        menu->hide();
        for (QAction *item : menu->actions()) {
            if (!item->isSeparator())
                items.append(item);
        }
    }
    for (const QAction *menu : form.menuBar()->actions())
        EXPECT_TRUE(menu->icon().isNull()) << menu->text().toStdString();

    // Pictures shown for one command under another name: the tool buttons, the results
    // list's "Yazdır", and the submenus, which show the picture of their item.
    const QMap<QString, QString> sameCommand = {
        {u"SpeedButton3"_s, u"VizleriDeerlendir1"_s},  {u"SpeedButton4"_s, u"VizeFinalDeerlendir1"_s},
        {u"SpeedButton2"_s, u"allanDersHavuzuna1"_s},  {u"SpeedButton1"_s, u"HesaplamalarTemizle1"_s},
        {u"BitBtn1"_s, u"k1"_s},                       {u"Yazdr1"_s, u"Yazdr2"_s},
        {u"VerileriKaydet1"_s, u"allanDersHavuzuna1"_s},
        {u"DnemIlemleri1"_s, u"IDnemDersleriniIIDnemeAkta1"_s},
    };
    QList<std::pair<QString, QIcon>> pictures;
    for (const QAction *item : std::as_const(items)) {
        if (item->objectName() != u"yapmc1"_s) // the hidden credits item is in no menu
            pictures.append({item->objectName(), item->icon()});
    }
    for (const QString &button : {u"SpeedButton3"_s, u"SpeedButton4"_s, u"SpeedButton2"_s, u"SpeedButton1"_s, u"BitBtn1"_s})
        pictures.append({button, child<QAbstractButton>(button)->icon()});
    ASSERT_EQ(pictures.size(), 24);

    QMap<QString, QImage> pictureOf; // by command
    for (const auto &[name, icon] : pictures) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(QSize(20, 20)).toImage();
        const QString command = sameCommand.value(name, name);
        if (pictureOf.contains(command))
            EXPECT_EQ(image, pictureOf.value(command));
        else
            pictureOf.insert(command, image);
    }
    for (auto a = pictureOf.cbegin(); a != pictureOf.cend(); ++a) {
        for (auto b = std::next(a); b != pictureOf.cend(); ++b)
            EXPECT_NE(a.value(), b.value()) << a.key().toStdString() << " and " << b.key().toStdString();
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
    std::function<void(const QList<MenuEntry> &)> look = [&](const QList<MenuEntry> &entries) {
        for (const MenuEntry &entry : entries) {
            if (entry.name.isEmpty() || entry.hidden)
                continue;
            const QString &itemText = form.actionTable().entry(entry.name).text;
            if (!text.contains(itemText))
                missing.append(itemText);
            look(entry.items);
        }
    };
    for (const MenuEntry &menu : MainActions::menuBar())
        look(menu.items);
    EXPECT_EQ(missing, QStringList());
}

namespace {

// The image a picture shows at the tool panel's size.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(20, 20)).toImage();
}

} // namespace

// Every menu item, submenu, tool button and the results list's menu entry is one entry of
// the window's action table: its name, text, keys and picture are the entry's, and every
// entry is offered somewhere, as one item or as a tool button of its own.
TEST_F(MainMenusTest, EveryItemAndToolButtonIsOneEntryOfTheActionTable)
{
    showWindow();
    const ActionTable &table = form.actionTable();
    for (QMenu *menu : form.findChildren<QMenu *>()) {
        menu->popup(QPoint()); // the pictures are drawn when a menu first opens
        menu->hide();
    }
    QMap<QString, int> offered;
    for (const QAction *action : form.findChildren<QAction *>()) {
        if (action->objectName().isEmpty())
            continue; // separators and Qt's own actions
        SCOPED_TRACE(action->objectName().toStdString());
        const ActionEntry *entry = nullptr;
        ASSERT_NO_THROW(entry = &table.entry(action->objectName()));
        EXPECT_EQ(action->text(), entry->text);
        EXPECT_EQ(action->shortcuts(), entry->keys);
        const bool barMenu = form.menuBar()->actions().contains(action);
        if (entry->picture && !barMenu)
            EXPECT_EQ(imageOf(action->icon()), imageOf(entry->picture()));
        else
            EXPECT_TRUE(action->icon().isNull());
        ++offered[entry->name];
    }
    const QList<ToolPlace> places = MainActions::toolPanel();
    const auto buttons = child<QWidget>(u"Panel1"_s)->findChildren<QToolButton *>();
    EXPECT_EQ(buttons.size(), places.size());
    for (const ToolPlace &place : places) {
        SCOPED_TRACE(place.button.toStdString());
        const ActionEntry &entry = table.entry(place.command);
        const auto *button = child<QToolButton>(place.button);
        EXPECT_EQ(button->toolTip(), entry.hint.isEmpty() ? entry.text : entry.hint);
        EXPECT_EQ(imageOf(button->icon()), imageOf(entry.picture()));
        ++offered[entry.name];
    }
    EXPECT_EQ(imageOf(child<QAbstractButton>(u"BitBtn1"_s)->icon()), imageOf(table.entry(u"k1"_s).picture()));

    QStringList notOffered;
    for (const ActionEntry &entry : table.entries()) {
        if (!offered.contains(entry.name))
            notOffered.append(entry.name);
        // A command offered both in a menu and on the tool panel is one entry; a menu offers
        // an entry once.
        EXPECT_LE(offered.value(entry.name), 2) << entry.name.toStdString();
    }
    EXPECT_EQ(notOffered, QStringList());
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
    for (const ActionEntry &entry : form.actionTable().entries()) {
        if (entry.keys.isEmpty())
            continue;
        QAction *action = this->action(entry.name);
        QList<QWidget *> starts = {field(Column::Name, 1), field(Column::Credit, 3), field(Column::Final, 10)};
        if (action->shortcutContext() == Qt::WidgetShortcut) {
            starts.clear();
            for (QObject *owner : action->associatedObjects()) {
                if (auto *widget = qobject_cast<QWidget *>(owner); widget && !qobject_cast<QMenu *>(widget))
                    starts.append(widget);
            }
        }
        for (const QKeySequence &key : entry.keys) {
            for (QWidget *start : starts) {
                SCOPED_TRACE(QString(entry.name + u" "_s + key.toString() + u" from "_s + start->objectName()).toStdString());
                std::vector<std::unique_ptr<QSignalSpy>> spies;
                for (QAction *each : std::as_const(actions))
                    spies.push_back(std::make_unique<QSignalSpy>(each, &QAction::triggered));
                QApplication::setActiveWindow(&form);
                start->setFocus();
                press({entry.name, key[0].key(), key[0].keyboardModifiers(), {}});
                for (qsizetype i = 0; i < actions.size(); ++i)
                    EXPECT_EQ(spies[i]->count(), actions[i] == action ? 1 : 0) << actions[i]->objectName().toStdString();
                ++pressed;
            }
        }
    }
    EXPECT_GE(pressed, 12 * 3);
    takeShownBoxes();
}

// The builder gives every place the entry it names: an item runs its own handler once, a
// submenu runs its handler as it opens, a hidden item's keys belong to the window, a tool
// button and a button with its own caption run their command, and a place naming no entry
// is refused.
TEST(ActionTable, EveryPlaceRunsTheEntryItNames)
{
    QStringList ran;
    const auto note = [&ran](const QString &name) { return [&ran, name] { ran.append(name); }; };
    const ActionTable table({
        {u"Menu1"_s, u"Menü"_s, {}, {}, note(u"Menu1 opened"_s)},
        {u"Item1"_s, u"Bir"_s, {QKeySequence(Qt::CTRL | Qt::Key_B)}, {}, note(u"Item1"_s)},
        {u"Item2"_s, u"İki"_s, {}, {}, note(u"Item2"_s)},
        {u"Hidden1"_s, u"Gizli"_s, {QKeySequence(Qt::Key_F9)}, {}, note(u"Hidden1"_s)},
        {.name = u"Tool1"_s, .text = u"Araç"_s, .handler = note(u"Tool1"_s), .hint = u"Araç ipucu"_s},
    });
    QMainWindow window;
    table.buildMenuBar(window.menuBar(), {{u"Menu1"_s, {{u"Item1"_s}, {}, {u"Item2"_s}, {.name = u"Hidden1"_s, .hidden = true}}}});
    auto *panel = new QWidget(&window);
    QToolButton *tool = table.buildToolButton(panel, {u"Tool1"_s, u"SpeedButton9"_s, {0, 0, 40, 40}});
    QPushButton button(u"Kendi yazısı"_s);
    table.offer(&button, u"Item2"_s);

    auto *menu = window.findChild<QMenu *>(u"Menu1"_s);
    ASSERT_TRUE(menu);
    QStringList shown;
    for (const QAction *item : menu->actions())
        shown.append(item->isSeparator() ? u"-"_s : item->objectName() + u" "_s + item->text());
    EXPECT_EQ(shown, (QStringList{u"Item1 Bir"_s, u"-"_s, u"Item2 İki"_s}));
    EXPECT_TRUE(window.actions().contains(window.findChild<QAction *>(u"Hidden1"_s)));
    EXPECT_EQ(window.findChild<QAction *>(u"Item1"_s)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));

    for (const QString &name : {u"Item1"_s, u"Item2"_s, u"Hidden1"_s})
        window.findChild<QAction *>(name)->trigger();
    emit menu->aboutToShow();
    tool->click();
    button.click();
    EXPECT_EQ(ran, (QStringList{u"Item1"_s, u"Item2"_s, u"Hidden1"_s, u"Menu1 opened"_s, u"Tool1"_s, u"Item2"_s}));
    EXPECT_EQ(tool->toolTip(), u"Araç ipucu"_s);
    EXPECT_EQ(button.text(), u"Kendi yazısı"_s);

    QMenu other;
    EXPECT_THROW(table.buildMenu(&other, {{u"Missing1"_s}}), std::logic_error);
}
