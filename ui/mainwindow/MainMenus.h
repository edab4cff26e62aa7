#pragma once
// The main window's menu bar: every command of the calculation under a title, each item
// with the key that runs it. The items run the window's own commands, whose keys stay
// where they are: the menu registers no key of its own, so it takes none from a control.
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace tpcalc {

class CalculationCommands;

struct MainMenus {
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    QMenu* calculation = nullptr;  // a window on the whole calculation belongs here
    QMenu* help = nullptr;
};

// Fills `bar` with the commands, in its font; F10 on `window` opens the first menu.
MainMenus BuildMainMenus(QMenuBar& bar, QWidget& window, const CalculationCommands& commands);

// Appends the menu bar's items, from the same table, each menu's after a separator: a
// context menu lists exactly the commands the menu bar does.
void AddEveryCommand(QMenu& menu, const CalculationCommands& commands);

// The window's own context menu (the result grid's, the client area's): the commands on
// the whole calculation, at `at` on the screen.
void ShowCommandsMenu(CalculationCommands& commands, const QPoint& at);

// An item of a menu that runs `command`: it shows `text` and the command's key, and is
// enabled exactly when the command is.
QAction* AddCommandItem(QMenu& menu, const char* text, QAction* command);

}  // namespace tpcalc
