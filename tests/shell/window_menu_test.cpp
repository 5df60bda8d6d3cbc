// The window menu made from a window's system menu entries.
#include "shell/window_menu.h"

#include <gtest/gtest.h>

namespace hqz::test {
namespace {

// Builds one menu entry as the window would hold it. The text may carry "&" accelerators and,
// after a tab, the shortcut.
TSystemMenuEntry Command(uint32_t id, const char* text, bool grayed = false, bool checked = false) {
  TSystemMenuEntry entry;
  entry.Command = id;
  entry.Text = text;
  entry.Grayed = grayed;
  entry.Checked = checked;
  return entry;
}

TSystemMenuEntry Separator() {
  TSystemMenuEntry entry;
  entry.Separator = true;
  return entry;
}

// The usual menu of a child window: restore, move, size, minimize, maximize | close | next.
std::vector<TSystemMenuEntry> ChildMenu() {
  return {Command(kScRestore, "&Przywróć", true),
          Command(kScMove, "Prz&enieś"),
          Command(kScSize, "&Rozmiar"),
          Command(kScMinimize, "Mi&nimalizuj"),
          Command(kScMaximize, "Ma&ksymalizuj"),
          Separator(),
          Command(kScClose, "&Zamknij\tCtrl+F4"),
          Separator(),
          Command(kScNextWindow, "Nas&tępne\tCtrl+F6")};
}

// Writes the items as one line that a case can spell out, such as "61728- 61456 | 61536". Only the
// given level is written; items inside a subitem need a call of their own.
std::string Tags(const std::vector<TWindowMenuItem>& items) {
  std::string text;
  for (const TWindowMenuItem& item : items) {
    if (!text.empty()) text += ' ';
    // Checked for the first item too, so a list that opens with a group starts with "| ".
    if (item.BeginGroup) text += "| ";
    text += std::to_string(item.Tag) + (item.Enabled ? "" : "-");
  }
  return text;
}

TEST(WindowMenuTest, BorderIconsAndWindowStateDecideMinimizeMaximizeAndRestore) {
  struct TCase {
    const char* Name;
    TWindowMenuState State;
    const char* Tags;  // "-" after a disabled item, "|" before a group
  };
  // The four flags are, in order, minimize icon, maximize icon, minimized, maximized. A missing
  // icon drops its item altogether, while the window state only disables one. Restore comes grayed
  // from ChildMenu, yet "maximized" expects it enabled: the state overrules the entry's own flag.
  const TCase cases[] = {
      {"normal", {true, true, false, false}, "61728- 61456 61440 61472 61488 | 61536 | 61504"},
      {"no minimize icon", {false, true, false, false}, "61728- 61456 61440 61488 | 61536 | 61504"},
      {"no maximize icon", {true, false, false, false}, "61728- 61456 61440 61472 | 61536 | 61504"},
      {"maximized", {true, true, false, true}, "61728 61456 61440 61472 61488- | 61536 | 61504"},
      {"minimized", {true, true, true, false}, "61728 61456 61440 61472- 61488 | 61536 | 61504"},
      {"no icons, maximized", {false, false, false, true}, "61728 61456 61440 | 61536 | 61504"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Tags(BuildWindowMenuItems(ChildMenu(), c.State)), c.Tags);
  }
}

TEST(WindowMenuTest, CaptionsShortcutsGlyphsAndChecks) {
  std::vector<TSystemMenuEntry> menu = ChildMenu();
  menu.push_back(Command(7, "Zawsze na wierzchu", false, true));
  menu.push_back(Command(8, "Wyłączone", true));
  const auto items = BuildWindowMenuItems(menu, {});
  // Eleven entries go in; the two separators become BeginGroup flags instead of items, which
  // leaves nine.
  ASSERT_EQ(items.size(), 9u);
  struct TExpect {
    const char* Caption;
    const char* ShortCut;
    const char* Glyph;
  };
  const TExpect expect[] = {{"&Przywróć", "", "DXBARRESTORE"},
                            {"Prz&enieś", "", ""},
                            {"&Rozmiar", "", ""},
                            {"Mi&nimalizuj", "", "DXBARMINIMIZE"},
                            {"Ma&ksymalizuj", "", "DXBARMAXIMIZE"},
                            {"&Zamknij", "Ctrl+F4", "DXBARCLOSE"},
                            {"Nas&tępne", "Ctrl+F6", ""},
                            {"Zawsze na wierzchu", "", ""},
                            {"Wyłączone", "", ""}};
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].Caption, expect[i].Caption);
    EXPECT_EQ(items[i].ShortCut, expect[i].ShortCut);
    EXPECT_EQ(items[i].Glyph, expect[i].Glyph);
    // Only the entry pushed first after ChildMenu is checked, and it lands at index 7.
    EXPECT_EQ(items[i].Checked, i == 7);
    EXPECT_FALSE(items[i].SubItem);
  }
  // For a command the window state does not govern, the entry's own grayed flag decides.
  EXPECT_FALSE(items[8].Enabled);
  EXPECT_FALSE(items[7].BeginGroup);
}

TEST(WindowMenuTest, ASubmenuBecomesASubItemBuiltByTheSameRules) {
  TSystemMenuEntry sub;
  sub.Text = "Okna";
  sub.HasSubMenu = true;
  sub.SubMenu = {Command(kScMinimize, "Mi&nimalizuj"), Separator(), Command(kScClose, "&Zamknij\tAlt+F4")};
  // The state without a minimize icon must reach the nested level as well: Minimize vanishes
  // there, and the separator after it still opens the group of Close.
  const auto items = BuildWindowMenuItems({Separator(), sub}, {false, true, false, false});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].SubItem);
  // The leading separator counts although no item stands before it.
  EXPECT_TRUE(items[0].BeginGroup);
  EXPECT_EQ(items[0].Tag, 0u);
  EXPECT_EQ(Tags(items[0].Items), "| 61536");
}

// A second Build replaces the seven items of the first instead of adding to them, and the window
// number changes with it.
TEST(WindowMenuTest, TheSharedMenuKeepsOnlyTheLastBuildAndItsWindow) {
  TWindowMenu menu;
  menu.Build(11, ChildMenu(), {});
  EXPECT_EQ(menu.Items().size(), 7u);
  menu.Build(22, {Command(kScClose, "&Zamknij")}, {});
  EXPECT_EQ(menu.Window(), 22u);
  ASSERT_EQ(menu.Items().size(), 1u);
  EXPECT_EQ(menu.Items()[0].Tag, kScClose);
}

}  // namespace
}  // namespace hqz::test
