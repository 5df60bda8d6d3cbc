#pragma once
// The program-wide side of the customising window: the context menus
// registered for editing, the three user-command handlers the main window
// fills, the bar windows disabled while the window is shown, and the one
// window that exists at a time.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace hqz {

class TBarItem;
class TBarManager;
class TBarPopupMenu;
class TdxBarCustomizingForm;

// The text of a name registered twice.
inline constexpr int kStrContextMenuRegistered = 2391;

struct TRegisteredContextMenu {
  std::string Name;  // code page 1250
  TBarPopupMenu* Menu = nullptr;
};

// Appends the pair; a name already registered (compared without case) raises
// Exception with text 2391.
void RegisterContextMenu(const std::string& name, TBarPopupMenu& menu);
// Drops the menus of a manager that goes.
void UnregisterContextMenus(const TBarManager& manager);
const std::vector<TRegisteredContextMenu>& RegisteredContextMenus();

// The handlers of user commands. While AddCommandHandler is empty the window offers
// no user-command actions at all.
struct TCustomizingHandlers {
  // In: the category index (-1 for none); out: the category and the new item.
  std::function<bool(TBarManager& manager, int32_t& category, TBarItem*& item)> AddCommandHandler;
  std::function<bool(TBarManager& manager, TBarItem*& item)> EditCommandHandler;
  // False refuses; Ask (true on entry) left true asks the user first.
  std::function<bool(TBarManager& manager, TBarItem& item, bool& ask)> DeleteCommandHandler;
};
TCustomizingHandlers& CustomizingHandlers();

// The window of a bar manager (the form its bars are on); disabled while
// another manager's customising window is shown.
void RegisterBarManagerWindow(TBarManager& manager, QWidget& window);
void UnregisterBarManagerWindow(const TBarManager& manager);
QWidget* BarManagerWindow(const TBarManager& manager);

// The customising mode of the manager switched on (the window made and
// shown modeless, the other bar windows disabled, the program-wide flag of
// the tab sets set) or off (the windows enabled again, the window freed,
// the flag cleared).
void ShowCustomizingForm(TBarManager& manager, bool show);
// Off, from the window itself: as it closes (it is freed once its close is
// over) or as it is freed by its owner.
enum class TCustomizingEnd { FreeWindow, FreeWindowLater, WindowGone };
void EndCustomizing(TBarManager& manager, TCustomizingEnd end);
// The window shown now, or none.
TdxBarCustomizingForm* CustomizingForm();

}  // namespace hqz
