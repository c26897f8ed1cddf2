#pragma once

#include "windowkit/ActionTable.h"

#include <span>

class CommandRunner;
class MainWindow;
class QAbstractButton;
class QListWidget;
class SecondaryWindows;
struct ProgramState;

// Every command of the main window, by the id the code names it with. The ids stand in the
// order of the table (app/MainActions.cpp), which is the order the menus show them: the
// menus of the bar, then each menu's items, a submenu before its own items.
enum class MainCommand {
    // The menus of the bar.
    FileMenu,         // "Dosya"
    RecordsMenu,      // "Kayıt işlemleri"
    CalculationsMenu, // "Hesaplar"
    SettingsMenu,     // "Ayarlar"
    AboutMenu,        // "Hakkında"
    // "Dosya"
    NewPool,           // "Yeni Ders Havuzu"
    ClearCalculations, // "Hesaplamaları Temizle"
    Print,             // "Yazdır"
    Timetable,         // "Ders Programı"
    Quit,              // "Çıkış :(", also the "Çıkış" button
    // "Kayıt işlemleri"
    SaveMenu,          // "Verileri Kaydet"
    SaveToWorkingPool, // "Çalışılan Ders Havuzuna"
    SaveAs,            // "Farklı Kaydet"
    SemesterMenu,      // "Dönem İşlemleri"
    CopyFirstSemester, // "I.Dönem Derslerini II.Döneme de Aktar"
    ReloadPool,        // "Verileri Yükle"
    // "Hesaplar"
    EvaluateMidterms,      // "Vize Değerlendir", also a tool button
    EvaluateMidtermFinals, // "Vize-Final Değerlendir", also a tool button
    TargetAverage,         // "Özel Hesap"
    SuccessGrade,          // "Başarı Notu - Transkript"
    DegreeAverage,         // "Genel Not Ortalaması"
    // "Ayarlar"
    Settings, // "Seçenekler"
    Credits,  // "yapımıc", in no menu
    // "Hakkında"
    UsageHelp, // "Kullanım"
    About,     // "Program"
    // The results list's menu.
    PrintFromResults, // "Yazdır", key Y while the list has the focus
    // The tool panel alone.
    SaveFromToolPanel, // "Çalışılan Ders Havuzuna Kaydet"
    ClearAndReload,    // "Temizle"
};
inline constexpr int MainCommandCount = int(MainCommand::ClearAndReload) + 1;

// What a command's handler works on: the main window's state, its rows, its runner and
// the windows it opens.
struct MainCommandContext
{
    ProgramState &state;
    MainWindow &window;
    CommandRunner &commands;
    SecondaryWindows &windows;
};

// Where the menus offer a command.
struct MenuPlace
{
    enum Kind {
        Nowhere,     // the tool panel alone
        Bar,         // a menu of the bar
        Item,        // an item or submenu of `menu`
        Hidden,      // in no menu; its keys work from the window (listed with `menu`)
        ResultsList, // the results list's context menu; its keys only while the list has the focus
    };
    Kind kind = Nowhere;
    MainCommand menu = {};
    bool separatorBefore = false;
};

// One command, declared once: its id, what the student sees of it, what it runs and
// where it is offered.
struct MainCommandEntry
{
    MainCommand id;
    ActionEntry shown;
    void (*handler)(const MainCommandContext &) = nullptr; // a menu's runs as it opens
    MenuPlace menu = {};
    ToolPlace tool = {}; // a button on the tool panel where tool.button is not empty
};

namespace MainActions {

// The table, in the order of the ids.
std::span<const MainCommandEntry> entries();
const MainCommandEntry &entry(MainCommand id);
// A submenu: an entry that other entries name as their menu.
bool holdsItems(MainCommand id);

// The objectName of the command's item, menu or results-list entry.
QString name(MainCommand id);

// The item (menu action) or tool button that offers the command in the window. Tests,
// tools and the benchmarks find commands this way.
QAction *action(const QWidget &window, MainCommand id);
QAbstractButton *toolButton(const QWidget &window, MainCommand id);

// Builds the window's menu bar, the context menu of the results list, the tool buttons on
// the panel and the "Çıkış" button's command, and lets every menu key run its command from
// any field of the window.
void build(const MainCommandContext &context, QListWidget &results, QWidget &panel, QAbstractButton &quit);

} // namespace MainActions
