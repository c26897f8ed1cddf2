#pragma once

#include "base/MenuTable.h"

#include <functional>

class QListWidget;
class QMainWindow;

// What the main window's menu items do; the main window hands in its handlers.
struct MainMenuHandlers
{
    using Handler = std::function<void()>;
    Handler newPool, clearCalculations, printResults, timetable, quit;
    Handler saveMenuOpening, saveToWorkingPool, saveAs, copyFirstSemester, reloadPool;
    Handler evaluateMidterms, evaluateMidtermFinals, targetAverage, successGrade;
    Handler settings, credits, usageHelp, about;
};

// The main window's menus declared as tables: the menu bar in its order, with the hidden
// credits item, and the results list's context menu.
namespace MainMenus {

QList<MenuEntry> menuBar(const MainMenuHandlers &handlers);
QList<MenuEntry> resultsMenu(const MainMenuHandlers &handlers);

// Builds the menu bar of the window and the context menu of the results list, whose
// "Yazdır" also answers the key Y while the list has the focus.
void build(QMainWindow &window, QListWidget &results, const MainMenuHandlers &handlers);

} // namespace MainMenus
