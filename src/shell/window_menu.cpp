/*
 * Turns a copied system menu into nested items in one recursive pass: entries the border icons
 * rule out are dropped, separators become a flag on the next item, and the rest get their caption,
 * shortcut, glyph and state. The shared menu keeps the last result, so references to single items
 * end with the next Build.
 */
#include "shell/window_menu.h"

namespace hqz {

std::vector<TWindowMenuItem> BuildWindowMenuItems(const std::vector<TSystemMenuEntry>& menu,
                                                  const TWindowMenuState& state) {
  std::vector<TWindowMenuItem> items;
  bool beginGroup = false;
  for (const TSystemMenuEntry& entry : menu) {
    if (entry.Command == kScMinimize && !entry.HasSubMenu && !state.MinimizeIcon) continue;
    if (entry.Command == kScMaximize && !entry.HasSubMenu && !state.MaximizeIcon) continue;
    // The flag waits for the next item that is kept, so several separators in a row, or one before
    // a dropped entry, start one group, and a trailing one leaves no trace.
    if (entry.Separator) {
      beginGroup = true;
      continue;
    }
    TWindowMenuItem item;
    // "Zamknij\tCtrl+F4" gives "Zamknij" and "Ctrl+F4"; without a tab, substr takes the whole
    // text.
    const size_t tab = entry.Text.find('\t');
    item.Caption = entry.Text.substr(0, tab);
    if (tab != std::string::npos) item.ShortCut = entry.Text.substr(tab + 1);
    item.Enabled = !entry.Grayed;
    item.BeginGroup = beginGroup;
    beginGroup = false;
    if (entry.HasSubMenu) {
      item.SubItem = true;
      // The same state filters the nested entries too; the sub-item itself keeps Tag 0.
      item.Items = BuildWindowMenuItems(entry.SubMenu, state);
    } else {
      item.Tag = entry.Command;
      item.Checked = entry.Checked;
      // Minimize, maximize and restore follow the window's state, whatever
      // the entry's own grey says.
      switch (entry.Command) {
        case kScMinimize:
          item.Glyph = "DXBARMINIMIZE";
          item.Enabled = !state.Minimized;
          break;
        case kScMaximize:
          item.Glyph = "DXBARMAXIMIZE";
          item.Enabled = !state.Maximized;
          break;
        case kScClose: item.Glyph = "DXBARCLOSE"; break;
        case kScRestore:
          item.Glyph = "DXBARRESTORE";
          item.Enabled = state.Maximized || state.Minimized;
          break;
        default: break;
      }
    }
    items.push_back(std::move(item));
  }
  return items;
}

const std::vector<TWindowMenuItem>& TWindowMenu::Build(uintptr_t window, const std::vector<TSystemMenuEntry>& menu,
                                                       const TWindowMenuState& state) {
  window_ = window;
  items_ = BuildWindowMenuItems(menu, state);
  return items_;
}

TWindowMenu& SharedWindowMenu() {
  static TWindowMenu menu;
  return menu;
}

}  // namespace hqz
