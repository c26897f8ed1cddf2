#include "app/MainActions.h"

#include "app/MainWindow.h"
#include "app/ToolPictures.h"
#include "degree/DegreeWindow.h"
#include "grading/Evaluations.h"
#include "grading/TargetAverageWindow.h"
#include "info/AboutWindow.h"
#include "info/CreditsWindow.h"
#include "info/UsageHelpWindow.h"
#include "pools/NewPoolDialog.h"
#include "pools/PoolCommands.h"
#include "pools/SaveAsDialog.h"
#include "pools/SettingsDialog.h"
#include "printing/PrintWindow.h"
#include "printing/ResultsReport.h"
#include "state/ProgramState.h"
#include "success/SuccessGradeWindow.h"
#include "timetable/TimetableWindow.h"
#include "windowkit/ScreenReader.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

using Context = const MainCommandContext &;

// "Temizle" empties more than the print window's lines: its hint says so beneath its name.
constexpr char16_t ClearHint[] = u"Yazdırım Bilgilerini Temizler\n"
                                 u"Sonuçları siler; kaydedilmemiş değişiklikleri sorarak son kayda döndürür.";

constexpr MenuPlace bar()
{
    return {MenuPlace::Bar};
}
constexpr MenuPlace in(MainCommand menu)
{
    return {MenuPlace::Item, menu};
}
constexpr MenuPlace afterSeparatorIn(MainCommand menu)
{
    return {MenuPlace::Item, menu, true};
}
constexpr MenuPlace hiddenIn(MainCommand menu)
{
    return {MenuPlace::Hidden, menu};
}
constexpr MenuPlace resultsList()
{
    return {MenuPlace::ResultsList};
}

void printResults(Context c)
{
    QStringList text;
    bool show = false;
    c.commands.run([&] { show = ResultsReport::compose(c.window, text, c.commands.notifier()); });
    c.windows.printWindow().setLines(text);
    if (show)
        c.windows.printWindow().showModal();
}

void saveToWorkingPool(Context c, const QString &settledMessage)
{
    c.commands.run([&] { PoolCommands::saveToWorkingPool(c.state, c.window, c.commands.notifier(), settledMessage); });
}

using enum MainCommand;
using namespace ToolPictures;

// Every command of the main window, once, in the order of the ids: the menus of the bar,
// then the items of each menu in the order shown (a submenu before its items).
constexpr std::array<MainCommandEntry, MainCommandCount> Table = {{
    // The menus of the bar. Each opens with Alt and its marked letter; where the first letter's
    // Alt key runs a command (Alt+H, Alt+F, Alt+V, Alt+T, Alt+Ö), the menu takes another one.
    {FileMenu, {u"Dosya1", u"&Dosya"}, nullptr, bar()},
    {RecordsMenu, {u"lemler1", u"&Kayıt işlemleri"},
     [](Context c) {
         MainActions::action(c.window, SemesterMenu)->setEnabled(PoolCommands::semesterCommandsOffered(c.state));
     },
     bar()},
    {CalculationsMenu, {u"Hesaplar1", u"H&esaplar"}, nullptr, bar()},
    {SettingsMenu, {u"Ayarlar1", u"&Ayarlar"}, nullptr, bar()},
    {AboutMenu, {u"Hakknda1", u"Hakkı&nda"}, nullptr, bar()},
    // "Dosya"
    {NewPool, {u"YeniDersHavuzu1", u"Yeni Ders Havuzu", {Qt::ALT | Qt::Key_H}, newPool},
     [](Context c) { c.windows.newPoolDialog().prepareAndExec(); }, in(FileMenu)},
    {ClearCalculations, {u"HesaplamalarTemizle1", u"Hesaplamaları Temizle", {Qt::CTRL | Qt::Key_T}, clear},
     [](Context c) {
         c.commands.run([&] {
             const PoolCommands::Cleared cleared = PoolCommands::clearCalculations(c.state, c.window, c.commands.notifier());
             ScreenReader::announce(&c.window, PoolCommands::clearedText(cleared));
         });
     },
     in(FileMenu)},
    {Print, {u"Yazdr2", u"Yazdır", {Qt::CTRL | Qt::Key_Y}, print}, printResults, in(FileMenu)},
    {Timetable, {u"DersProgram1", u"Ders Programı", {}, timetable},
     [](Context c) { c.windows.timetableWindow().openTimetable(); }, in(FileMenu)},
    {Quit, {u"k1", u"Çıkış :(", {}, quit}, [](Context c) { c.window.close(); }, afterSeparatorIn(FileMenu)},
    // "Kayıt işlemleri"
    {SaveMenu, {u"VerileriKaydet1", u"Verileri Kaydet", {}, save}, nullptr, in(RecordsMenu)},
    {SaveToWorkingPool, {u"allanDersHavuzuna1", u"Çalışılan Ders Havuzuna", {}, save},
     [](Context c) { saveToWorkingPool(c, u"Değişiklikler Kaydedildi"_s); }, in(SaveMenu)},
    {SaveAs, {u"YeniDersHavuzuOlutur1", u"Farklı Kaydet", {}, saveAs},
     [](Context c) { c.windows.saveAsDialog().exec(); }, in(SaveMenu)},
    {SemesterMenu, {u"DnemIlemleri1", u"Dönem İşlemleri", {}, copySemester}, nullptr,
     afterSeparatorIn(RecordsMenu)},
    {CopyFirstSemester, {u"IDnemDersleriniIIDnemeAkta1", u"I.Dönem Derslerini II.Döneme de Aktar", {}, copySemester},
     [](Context c) { c.commands.run([&] { PoolCommands::copyFirstSemesterNames(c.state, c.window); }); },
     in(SemesterMenu)},
    {ReloadPool, {u"EskiVerileriYkle1", u"Verileri Yükle", {}, reload},
     [](Context c) {
         c.commands.run([&] {
             if (PoolCommands::reloadPool(c.state, c.window, c.commands.notifier()) == PoolCommands::Cleared::BackToTheSave)
                 ScreenReader::announce(&c.window, PoolCommands::ReloadedText);
         });
     },
     in(RecordsMenu)},
    // "Hesaplar"
    {EvaluateMidterms, {u"VizleriDeerlendir1", u"Vize Değerlendir", {Qt::ALT | Qt::Key_V}, midterms},
     [](Context c) {
         c.commands.run([&] {
             if (Evaluations::evaluateMidterms(c.window) == 0)
                 c.commands.notifier().message(Evaluations::NoMidtermRows);
         });
     },
     in(CalculationsMenu),
     {u"SpeedButton3", {2, 2, 44, 42}}},
    {EvaluateMidtermFinals, {u"VizeFinalDeerlendir1", u"Vize-Final Değerlendir", {Qt::ALT | Qt::Key_F}, midtermFinals},
     [](Context c) {
         c.commands.run([&] {
             if (Evaluations::evaluateMidtermFinals(c.window) == 0)
                 c.commands.notifier().message(Evaluations::NoFinalRows);
         });
     },
     in(CalculationsMenu),
     {u"SpeedButton4", {48, 2, 44, 42}}},
    // The Ö key of the Turkish Q keyboard sits where other layouts have the comma.
    {TargetAverage, {u"zelHesap1", u"Özel Hesap", {Qt::ALT | Qt::Key_Odiaeresis, Qt::ALT | Qt::Key_Comma}, targetAverage},
     [](Context c) { c.windows.targetAverageWindow().exec(); }, in(CalculationsMenu)},
    {SuccessGrade, {u"BaarNotu1", u"Başarı Notu - Transkript", {Qt::ALT | Qt::Key_T}, successGrade},
     [](Context c) { c.windows.successGradeWindow().openFromMain(); }, afterSeparatorIn(CalculationsMenu)},
    // The issue named the item GenelNotOrtalamasi1: the ı is written i there.
    {DegreeAverage, {u"GenelNotOrtalamasi1", u"Genel Not Ortalaması", {Qt::ALT | Qt::Key_G}, degreeAverage},
     [](Context c) { c.windows.degreeWindow().openFromMain(); }, in(CalculationsMenu)},
    // "Ayarlar"
    {Settings, {u"Seenekler1", u"Seçenekler", {Qt::CTRL | Qt::Key_A}, settings},
     [](Context c) { c.windows.settingsDialog().prepareAndExec(); }, in(SettingsMenu)},
    {Credits, {u"yapmc1", u"yapımıc", {Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F1}},
     [](Context c) { c.windows.creditsWindow().openCredits(); }, hiddenIn(SettingsMenu)},
    // "Hakkında"
    {UsageHelp, {u"Kuulanm1", u"Kullanım", {Qt::Key_F1}, usageHelp},
     [](Context c) { c.windows.usageHelpWindow().exec(); }, in(AboutMenu)},
    {About, {u"Program1", u"Program", {Qt::Key_F2}, about}, [](Context c) { c.windows.aboutWindow().openAbout(); },
     afterSeparatorIn(AboutMenu)},
    // The results list's menu.
    {PrintFromResults, {u"Yazdr1", u"Yazdır", {Qt::Key_Y}, print}, printResults, resultsList()},
    // The tool panel alone.
    {SaveFromToolPanel, {u"SpeedButton2", u"Çalışılan Ders Havuzuna Kaydet", {}, save},
     [](Context c) { saveToWorkingPool(c, u"Değişiklikler Çalışılan Ders Havuzuna Kaydedildi"_s); }, {},
     {u"SpeedButton2", {2, 46, 44, 42}}},
    // The hint's first line is the button's name; the second says what it does.
    {ClearAndReload, {u"SpeedButton1", u"Temizle", {}, clear, ClearHint},
     [](Context c) {
         c.commands.run([&] {
             const PoolCommands::Cleared cleared = PoolCommands::clearAndReload(c.state, c.window, c.commands.notifier());
             ScreenReader::announce(&c.window, PoolCommands::clearedText(cleared));
         });
     },
     {}, {u"SpeedButton1", {48, 46, 44, 42}, true}},
}};

// Each id has its one row, in its place: a row left out, doubled or moved does not compile.
constexpr bool rowsInIdOrder()
{
    for (int i = 0; i < MainCommandCount; ++i) {
        if (int(Table[i].id) != i)
            return false;
    }
    return true;
}
static_assert(rowsInIdOrder(), "the table holds one row per MainCommand, in the order of the ids");

// An item stands after its menu, and a menu holds items only when it is a menu of the bar or a
// submenu: the menus are built in one pass down the table.
constexpr bool itemsAfterTheirMenus()
{
    for (const MainCommandEntry &row : Table) {
        if (row.menu.kind != MenuPlace::Item && row.menu.kind != MenuPlace::Hidden)
            continue;
        const MenuPlace &holder = Table[int(row.menu.menu)].menu;
        if (row.menu.menu >= row.id || (holder.kind != MenuPlace::Bar && holder.kind != MenuPlace::Item))
            return false;
    }
    return true;
}
static_assert(itemsAfterTheirMenus(), "every menu item stands after its menu, which is in the bar or a submenu");

// A field would keep some of the menu keys for itself (Ctrl+A selects its text, Ctrl+Y
// redoes); in the main window every menu key runs its command from anywhere. The filter is
// the application's, so that it covers every field of the window, made now or later, and
// it looks the key up in the window's menu keys, collected once.
class MenuKeysFirst : public QObject
{
public:
    MenuKeysFirst(QWidget &window, QSet<int> keys) : QObject(&window), m_window(window), m_keys(std::move(keys))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Left unaccepted by the field, the key goes on to run its shortcut.
        return event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
               && static_cast<QWidget *>(watched)->window() == &m_window
               && m_keys.contains(static_cast<QKeyEvent *>(event)->keyCombination().toCombined());
    }

private:
    QWidget &m_window;
    QSet<int> m_keys;
};

std::function<void()> handlerOf(Context context, const MainCommandEntry &entry)
{
    if (!entry.handler)
        return {};
    return [context, handler = entry.handler] { handler(context); };
}

} // namespace

namespace MainActions {

std::span<const MainCommandEntry> entries()
{
    return Table;
}

const MainCommandEntry &entry(MainCommand id)
{
    return Table[int(id)];
}

bool holdsItems(MainCommand id)
{
    return std::any_of(Table.begin(), Table.end(), [id](const MainCommandEntry &row) {
        return row.menu.kind == MenuPlace::Item && row.menu.menu == id;
    });
}

QString name(MainCommand id)
{
    return entry(id).shown.name.toString();
}

QAction *action(const QWidget &window, MainCommand id)
{
    return window.findChild<QAction *>(name(id));
}

QAbstractButton *toolButton(const QWidget &window, MainCommand id)
{
    return window.findChild<QAbstractButton *>(entry(id).tool.button.toString());
}

void build(Context context, QListWidget &results, QWidget &panel, QAbstractButton &quit)
{
    MainWindow &window = context.window;
    auto *popup = new QMenu(&results);
    popup->setObjectName(u"PopupMenu1"_s);
    std::array<QMenu *, MainCommandCount> menus{};
    QSet<int> menuKeys;
    for (const MainCommandEntry &entry : Table) {
        const std::function<void()> handler = handlerOf(context, entry);
        QMenu *menu = menus[int(entry.menu.menu)];
        switch (entry.menu.kind) {
        case MenuPlace::Nowhere:
            break;
        case MenuPlace::Bar:
            menus[int(entry.id)] = ActionTable::addMenu(window.menuBar(), entry.shown, handler);
            break;
        case MenuPlace::Item:
            if (entry.menu.separatorBefore)
                menu->addSeparator();
            if (holdsItems(entry.id))
                menus[int(entry.id)] = ActionTable::addSubmenu(menu, entry.shown, handler);
            else
                ActionTable::addItem(menu, entry.shown, handler);
            break;
        case MenuPlace::Hidden:
            ActionTable::addHiddenItem(&window, menu, entry.shown, handler);
            break;
        case MenuPlace::ResultsList: {
            QAction *action = ActionTable::addItem(popup, entry.shown, handler);
            // Y prints only while the list has the focus; elsewhere it is a letter.
            action->setShortcutContext(Qt::WidgetShortcut);
            results.addAction(action);
            break;
        }
        }
        if (entry.menu.kind != MenuPlace::ResultsList) {
            for (const QKeySequence &key : entry.shown.shortcuts())
                menuKeys.insert(key[0].toCombined());
        }
        if (!entry.tool.button.isEmpty())
            ActionTable::addToolButton(&panel, entry.tool, entry.shown, handler);
    }
    ActionTable::offer(&quit, MainActions::entry(Quit).shown, handlerOf(context, MainActions::entry(Quit)));

    results.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&results, &QWidget::customContextMenuRequested, popup,
                     [popup, &results](const QPoint &at) { popup->popup(results.mapToGlobal(at)); });
    // Offered once "Kayıt işlemleri" opens on a pool whose semester II is empty.
    action(window, SemesterMenu)->setEnabled(false);
    new MenuKeysFirst(window, std::move(menuKeys));
}

} // namespace MainActions
