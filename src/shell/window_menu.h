#pragma once
// The program's window menu, shown in place of a window's system menu: made
// from the window's system menu entries, with minimize and maximize only
// where the window's border icons allow them, and minimize, maximize and
// restore enabled as the window's state says.
#include <cstdint>
#include <string>
#include <vector>

namespace hqz {

// The system commands of a window's menu.
inline constexpr uint32_t kScSize = 61440;
inline constexpr uint32_t kScMove = 61456;
inline constexpr uint32_t kScMinimize = 61472;
inline constexpr uint32_t kScMaximize = 61488;
inline constexpr uint32_t kScClose = 61536;
inline constexpr uint32_t kScNextWindow = 61504;
inline constexpr uint32_t kScRestore = 61728;

// One entry of a window's system menu.
struct TSystemMenuEntry {
  uint32_t Command = 0;
  // The caption; a shortcut follows a tab ("Zamknij\tCtrl+F4").
  std::string Text;
  bool Separator = false;
  bool Checked = false;
  bool Grayed = false;
  // A submenu: an entry with entries of its own.
  bool HasSubMenu = false;
  std::vector<TSystemMenuEntry> SubMenu;
};

// What the window menu needs of its window.
struct TWindowMenuState {
  bool MinimizeIcon = true;
  bool MaximizeIcon = true;
  bool Minimized = false;
  bool Maximized = false;
};

// One item of the window menu: a button sending Tag as the system command,
// or a sub-item with items of its own.
struct TWindowMenuItem {
  std::string Caption;
  std::string ShortCut;
  uint32_t Tag = 0;
  bool Enabled = true;
  bool Checked = false;
  bool BeginGroup = false;
  // "DXBARMINIMIZE", "DXBARMAXIMIZE", "DXBARCLOSE", "DXBARRESTORE" or empty.
  std::string Glyph;
  bool SubItem = false;
  std::vector<TWindowMenuItem> Items;
};

std::vector<TWindowMenuItem> BuildWindowMenuItems(const std::vector<TSystemMenuEntry>& menu,
                                                  const TWindowMenuState& state);

// The shared window menu: the items of the last build and the window they
// were built for (the items of the build before are freed).
class TWindowMenu {
 public:
  const std::vector<TWindowMenuItem>& Build(uintptr_t window, const std::vector<TSystemMenuEntry>& menu,
                                            const TWindowMenuState& state);
  const std::vector<TWindowMenuItem>& Items() const { return items_; }
  uintptr_t Window() const { return window_; }

 private:
  std::vector<TWindowMenuItem> items_;
  uintptr_t window_ = 0;
};

// The program's one window menu.
TWindowMenu& SharedWindowMenu();

}  // namespace hqz
