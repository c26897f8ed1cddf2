#pragma once

#include "base/ActionTable.h"

class MainWindow;
class QListWidget;

// The main window's commands as data: every command once in the action table, with its
// text, keys, picture and handler, and where the menu bar, the results list's menu and the
// tool panel offer them, by name.
namespace MainActions {

QList<ActionEntry> table(MainWindow &window);
QList<MenuEntry> menuBar();
QList<MenuEntry> resultsMenu();
QList<ToolPlace> toolPanel();

// Builds the window's menu bar, the context menu of the results list (whose "Yazdır" also
// answers the key Y while the list has the focus), the tool buttons on the panel and the
// "Çıkış" button's command.
void build(MainWindow &window, const ActionTable &actions, QListWidget &results, QWidget &panel,
           QAbstractButton &quit);

} // namespace MainActions
