#pragma once
// The program's window menu on Qt: an MDI frame of a program window shows
// it in place of Qt's system menu, on a right click on its title bar and on
// a click on its icon. The items come from the shared window menu, built
// anew for the window each time the menu opens; an item sends its system
// command to that window.
#include <vector>

#include "shell/window_menu.h"

class QMenu;
class QMdiSubWindow;
class QWidget;

namespace hqz {

// The system menu of a program window: in an MDI frame with "Następne"
// (Ctrl+F6), else with Alt+F4 for closing. Qt's frames have no keyboard
// move and size, so the menu has neither.
std::vector<TSystemMenuEntry> StandardSystemMenu(const QWidget& frame);
TWindowMenuState WindowMenuStateOf(const QWidget& frame);

// Builds the shared window menu for the frame and fills Menu with it.
void BuildWindowMenu(QMenu& menu, QWidget& frame, const std::vector<TSystemMenuEntry>& systemMenu);

// What a click on a window-menu item does to the window.
void SendSystemCommand(QWidget& frame, uint32_t command);

// Gives the frame the program's window menu in place of Qt's (once).
void InstallWindowMenu(QMdiSubWindow& frame);

}  // namespace hqz
