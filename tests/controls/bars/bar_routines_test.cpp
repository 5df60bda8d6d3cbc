/*
 * Exercises the routines that edit links in popup menus, sub-items and bars, running them on a bar
 * manager and reading the result back as a list of item names. The fixture opens the configuration
 * stores in a temporary directory before a test and closes them after it, because adding an item
 * with check stored reads and writes a flag there. Items live in the manager under their names,
 * while a menu holds links to them, so one item can be reached through several links. The last
 * test needs neither the manager nor the stores and checks a rounding formula.
 */
#include "controls/bars/bar_routines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "controls/bars/shortcut_word.h"
#include "core/base/core_globals.h"
#include "core/settings/config_store.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_list.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Flattens the links to names in link order, so a single comparison catches a wrong position, a
// missing link and a duplicate.
std::vector<std::string> Names(const TBarItemLinks& links) {
  std::vector<std::string> names;
  for (int i = 0; i < links.Count(); ++i) names.push_back(links[i].Item().Name);
  return names;
}

// TearDown runs before the members are destroyed, so the stores are closed while their directory
// still exists. Members are destroyed in reverse order, so the manager goes before the directory.
class BarRoutines : public ::testing::Test {
 protected:
  void SetUp() override { OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system")); }
  void TearDown() override { CloseConfigStores(); }

  TBarItem& Button(const std::string& name) { return manager_.AddItem(TBarItemKind::Button, name); }
  // An item already registered under a name is linked again and a button is made only for a new
  // name, so {"C", "A", "C"} gives two links to one item. The number of menus so far goes into the
  // name, which keeps the menus of one test apart.
  TBarPopupMenu& MenuOf(const std::vector<std::string>& names) {
    TBarPopupMenu& menu = manager_.AddPopupMenu("PM_" + std::to_string(manager_.PopupMenuCount()));
    for (const std::string& n : names) menu.ItemLinks().Add(manager_.FindItem(n) ? *manager_.FindItem(n) : Button(n));
    return menu;
  }

  test::TTempDir dir_{"bar_routines"};
  TBarManager manager_{"TF_Main"};
};

TEST_F(BarRoutines, UniqueBarNameTakesTheFirstGap) {
  manager_.AddBar("TB_UserToolBar1");
  manager_.AddBar("TB_UserToolBar3");
  // With 1 and 3 taken the search stops at 2. Once 2 is added as well, 1 to 3 are full and the
  // answer is 4. Deriving the number from the count of bars would fail in the first case: two bars
  // would suggest 3, which is in use.
  EXPECT_EQ(UniqueBarName(manager_, "TB_UserToolBar"), "TB_UserToolBar2");
  manager_.AddBar("TB_UserToolBar2");
  EXPECT_EQ(UniqueBarName(manager_, "TB_UserToolBar"), "TB_UserToolBar4");
}

TEST_F(BarRoutines, FindBarItemByTagAndIndexOfItemLink) {
  Button("A").Tag = 7;
  // B and C share a tag on purpose: the lookup has to return B, the one added first.
  Button("B").Tag = kUserCommandTag;
  Button("C").Tag = kUserCommandTag;
  EXPECT_EQ(FindBarItemByTag(manager_, kUserCommandTag), manager_.FindItem("B"));
  EXPECT_EQ(FindBarItemByTag(manager_, 8), nullptr);
  // C is linked at 0 and 2, and the index of the first link is returned. B is known to the manager
  // but not linked here, so it gives -1, the same answer as a null item.
  TBarPopupMenu& menu = MenuOf({"C", "A", "C"});
  EXPECT_EQ(IndexOfItemLink(manager_.FindItem("C"), menu.ItemLinks()), 0);
  EXPECT_EQ(IndexOfItemLink(manager_.FindItem("A"), menu.ItemLinks()), 1);
  EXPECT_EQ(IndexOfItemLink(manager_.FindItem("B"), menu.ItemLinks()), -1);
  EXPECT_EQ(IndexOfItemLink(nullptr, menu.ItemLinks()), -1);
}

// Where a new link goes: before an anchor, after one, or by append.
TEST_F(BarRoutines, AddItemToPopupMenuPositions) {
  // Before and After are item names, with null for no anchor. Result is the expected return value,
  // and Expected is the whole menu afterwards, which must be unchanged when Result is false.
  struct TCase {
    std::vector<std::string> Menu;
    const char* Before;
    const char* After;
    bool Append;
    bool Result;
    std::vector<std::string> Expected;
  };
  // Append puts N before the last link, or makes it the sole link of an empty menu. A before
  // anchor that is not in the menu gives way to the after anchor: X is missing, so N lands behind
  // A. If neither anchor is found and append is off, the call returns false.
  const TCase cases[] = {
      {{"A", "B", "C"}, nullptr, nullptr, true, true, {"A", "B", "N", "C"}},
      {{}, nullptr, nullptr, true, true, {"N"}},
      {{"A", "B", "C"}, "B", nullptr, false, true, {"A", "N", "B", "C"}},
      {{"A", "B", "C"}, "X", "A", false, true, {"A", "N", "B", "C"}},
      {{"A", "B", "C"}, nullptr, "C", false, true, {"A", "B", "C", "N"}},
      {{"A", "B", "C"}, "X", "X", false, false, {"A", "B", "C"}},
      {{"A", "B", "C"}, nullptr, nullptr, false, false, {"A", "B", "C"}},
  };
  // X is registered but never linked, so the rows naming it pass a non-null anchor that the menu
  // lacks, which is a different path from passing null.
  Button("X");
  TBarItem& added = Button("N");
  for (const TCase& c : cases) {
    TBarPopupMenu& menu = MenuOf(c.Menu);
    SCOPED_TRACE(menu.Name);
    const TBarItem* before = c.Before ? manager_.FindItem(c.Before) : nullptr;
    const TBarItem* after = c.After ? manager_.FindItem(c.After) : nullptr;
    // The false ahead of Append asks for a hidden link, which the check on Visible below confirms.
    // The false behind it turns check stored off: the stored flag belongs to the item name and not
    // to a menu, so with it on the first row would keep N out of the later menus.
    EXPECT_EQ(AddItemToPopupMenu(&menu, &added, before, false, c.Append, false, after), c.Result);
    EXPECT_EQ(Names(menu.ItemLinks()), c.Expected);
    if (c.Result) {
      EXPECT_FALSE(menu.ItemLinks()[IndexOfItemLink(&added, menu.ItemLinks())].Visible);
    }
  }
}

TEST_F(BarRoutines, AddItemToSubItemPositions) {
  TBarItem& added = Button("N");
  TBarItem& empty = manager_.AddItem(TBarItemKind::SubItem, "Sub0");
  // An empty sub-item refuses the link even with append on, whereas an empty popup menu accepts
  // it.
  EXPECT_FALSE(AddItemToSubItem(&empty, &added, nullptr, true, true, false));
  EXPECT_EQ(empty.ItemLinks().Count(), 0);
  EXPECT_FALSE(AddItemToSubItem(&empty, nullptr, nullptr, true, true, false));

  TBarItem& sub = manager_.AddItem(TBarItemKind::SubItem, "Sub1");
  for (const char* n : {"A", "B"}) sub.ItemLinks().Add(Button(n));
  // After the last link is past the end: a sub-item keeps it before its last one.
  EXPECT_TRUE(AddItemToSubItem(&sub, &added, nullptr, true, false, false, manager_.FindItem("B")));
  // B stands at 1, so the place after it would be 2, equal to the count, and N goes in at 1
  // instead. A popup menu given its last link as the after anchor puts the new link at the end.
  EXPECT_EQ(Names(sub.ItemLinks()), (std::vector<std::string>{"A", "N", "B"}));
}

TEST_F(BarRoutines, AddedItemsAreRecordedAndCheckStoredAddsThemOnce) {
  TBarItem& added = Button("M_Cert");
  TBarPopupMenu& menu = MenuOf({"A", "B"});
  // The flag is filed under the form's bar manager section with the item name as key. The false
  // passed here is the default, so this shows that nothing was recorded before the first add.
  EXPECT_FALSE(ConfigReadBool("TF_Main\\BarManager", "M_Cert", kBarItemStore, false));
  ASSERT_TRUE(AddItemToPopupMenu(&menu, &added, nullptr, true, true, true));
  EXPECT_TRUE(ConfigReadBool("TF_Main\\BarManager", "M_Cert", kBarItemStore, false));
  // Already in the menu: true, and no second link.
  EXPECT_TRUE(AddItemToPopupMenu(&menu, &added, nullptr, true, true, false));
  EXPECT_EQ(Names(menu.ItemLinks()), (std::vector<std::string>{"A", "M_Cert", "B"}));
  // The user took it out: with check stored it does not come back.
  ASSERT_TRUE(RemoveItemFromPopupMenu(&menu, &added));
  // The result tells whether a link was found and removed, so a second removal returns false.
  EXPECT_FALSE(RemoveItemFromPopupMenu(&menu, &added));
  // True does not mean that a link was added. The flag recorded by the first add is still set, so
  // the call succeeds and leaves the menu alone.
  EXPECT_TRUE(AddItemToPopupMenu(&menu, &added, nullptr, true, true, true));
  EXPECT_EQ(Names(menu.ItemLinks()), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(AddItemToPopupMenu(nullptr, &added, nullptr, true, true, false));
}

TEST_F(BarRoutines, LookUpButtonsAreCreatedOnceAndReused) {
  TLookUp lookUp;
  lookUp.SetName("LU_Kinds");
  using TRow = std::tuple<int32_t, std::string, std::string>;
  // The three rows cover an id with a shortcut text, an id without one, and an item whose id is
  // the no-value marker.
  for (const auto& [id, caption, idStr] :
       {TRow{1, "Jeden", "Ctrl+1"}, TRow{2, "Dwa", ""}, TRow{kNoValueInt, "Brak", ""}}) {
    auto item = std::make_unique<TLookUpItem>();
    item->SetId(id);
    item->SetCaption(caption);
    item->SetIdStr(idStr);
    lookUp.GetItemList().Add(std::move(item));
  }
  TBarPopupMenu& menu = MenuOf({"A", "B"});
  int clicks = 0;
  // Buttons are named after the lookup, an underscore and the id. Those for 1 and 2 follow A in
  // list order, and the item without an id is left out of this call.
  AddLookUpButtonsToPopupMenu(
      &lookUp, &menu, manager_.FindItem("A"), true, true, [&](TBarItem&) { ++clicks; }, false);
  EXPECT_EQ(Names(menu.ItemLinks()), (std::vector<std::string>{"A", "LU_Kinds_1", "LU_Kinds_2", "B"}));
  TBarItem& one = *manager_.FindItem("LU_Kinds_1");
  EXPECT_EQ(one.Caption, "Jeden");
  EXPECT_EQ(one.Tag, 1);
  // 0x4000 for Ctrl plus 0x31, the code of the character 1, parsed from the text Ctrl+1.
  EXPECT_EQ(one.ShortCut, 0x4031);
  one.Click();
  EXPECT_EQ(clicks, 1);

  // Taken before the second call, so a button created again under an existing name would show up
  // as a larger difference than one.
  const int items = manager_.ItemCount();
  TBarPopupMenu& second = MenuOf({});
  AddLookUpButtonsToPopupMenu(&lookUp, &second, nullptr, false, true, nullptr, true);
  EXPECT_EQ(manager_.ItemCount(), items + 1);  // only the item without id is new
  EXPECT_EQ(&second.ItemLinks()[0].Item(), &one);
  // Without an id nothing follows the underscore. This call does take the item in, as the third
  // link.
  EXPECT_EQ(second.ItemLinks()[2].Item().Name, "LU_Kinds_");
}

// Shift+Ctrl+F5 reaches the enabled button in a sub-item; a disabled one is
// passed over, and so is one of another shortcut.
TEST_F(BarRoutines, ExecuteShortCutInLinksSearchesSubItemsAndDropDownMenus) {
  // Shift 0x2000, Ctrl 0x4000 and F5 0x74 add up to 0x6074.
  const uint16_t key = ShortCutOf(vkF5, true, true, false);
  // Every handler made below appends its item's name here, so the list shows which items fired and
  // in what order.
  std::vector<std::string> clicked;
  auto button = [&](const std::string& name, uint16_t shortCut, bool enabled) -> TBarItem& {
    TBarItem& b = Button(name);
    b.ShortCut = shortCut;
    b.Enabled = enabled;
    b.OnClick = [&clicked](TBarItem& i) { clicked.push_back(i.Name); };
    return b;
  };
  TBarItem& sub = manager_.AddItem(TBarItemKind::SubItem, "Sub");
  sub.ItemLinks().Add(button("Disabled", key, false));
  sub.ItemLinks().Add(button("Other", ShortCutOf(vkF5, false, true, false), true));
  sub.ItemLinks().Add(button("Target", key, true));
  sub.ItemLinks().Add(button("Later", key, true));
  TBarPopupMenu& menu = MenuOf({});
  menu.ItemLinks().Add(sub);
  menu.ItemLinks().Add(*manager_.FindItem("Later"));
  // The search enters the sub-item before going on to the menu's next link. It passes Disabled and
  // Other (Ctrl+F5, 0x4074), clicks Target and stops, so Later does not fire although it is linked
  // in both places.
  EXPECT_TRUE(ExecuteShortCutInLinks(menu.ItemLinks(), key));
  EXPECT_EQ(clicked, std::vector<std::string>{"Target"});

  TBarPopupMenu& dropDown = MenuOf({});
  dropDown.ItemLinks().Add(button("InDropDown", ShortCutOf('Q', false, true, false), true));
  TBarItem& opener = button("Opener", 0, true);
  opener.DropDownMenu = &dropDown;
  TBarPopupMenu& outer = MenuOf({"Opener"});
  EXPECT_FALSE(ExecuteShortCutInLinks(outer.ItemLinks(), 0x4051));  // not a drop-down style
  // Nothing else changes between the two calls, so it is the button style that lets the search
  // into the attached menu.
  opener.ButtonStyle = bsDropDown;
  EXPECT_TRUE(ExecuteShortCutInLinks(outer.ItemLinks(), 0x4051));
  EXPECT_EQ(clicked.back(), "InDropDown");
  // A sub-item that holds itself through another is searched once.
  TBarItem& loop = manager_.AddItem(TBarItemKind::SubItem, "Loop");
  sub.ItemLinks().Add(loop);
  loop.ItemLinks().Add(sub);
  // No item carries 0x0041, so the search has to follow every link and still come to an end.
  // Without a record of the sub-items already entered, Loop and Sub would call each other forever.
  EXPECT_FALSE(ExecuteShortCutInLinks(loop.ItemLinks(), 0x0041));
}

TEST_F(BarRoutines, VisibilityAndPaintStyleReachEveryLink) {
  TBarItem& a = Button("A");
  TBarPopupMenu& menu = MenuOf({"A", "B"});
  TBar& bar = manager_.AddBar("TB");
  bar.ItemLinks().Add(a);
  // A group lists items, not links. Item A is linked in both the menu and the bar, so hiding the
  // group has to change two links for it.
  TBarGroup group{"G", {&a, manager_.FindItem("B")}};
  SetBarGroupVisible(&group, false);
  EXPECT_FALSE(menu.ItemLinks()[0].Visible);
  EXPECT_FALSE(menu.ItemLinks()[1].Visible);
  EXPECT_FALSE(bar.ItemLinks()[0].Visible);
  // Showing one item of the group must leave the link of the other hidden.
  SetBarItemVisible(&a, true);
  EXPECT_TRUE(bar.ItemLinks()[0].Visible);
  EXPECT_FALSE(menu.ItemLinks()[1].Visible);
  SetBarGroupPaintStyle(&group, psCaptionGlyph);
  EXPECT_EQ(bar.ItemLinks()[0].PaintStyle(), psCaptionGlyph);
  EXPECT_EQ(menu.ItemLinks()[1].PaintStyle(), psCaptionGlyph);
  SetBarItemPaintStyle(&a, psCaption);
  EXPECT_EQ(menu.ItemLinks()[0].PaintStyle(), psCaption);
  EXPECT_EQ(a.PaintStyle, psStandard);  // the item's own style stays
}

TEST_F(BarRoutines, BarsStyleSetsTheFlatLook) {
  // Standard is set first so that the flag seen as true later comes from the second call and not
  // from its starting value.
  SetBarsStyle(bmsStandard);
  EXPECT_EQ(BarsStyle(), bmsStandard);
  EXPECT_FALSE(CoreGlobals().DefaultItemStyleFlat);
  SetBarsStyle(bmsFlat);
  EXPECT_TRUE(CoreGlobals().DefaultItemStyleFlat);
}

// c = round(h / 4.5): 45 -> 10, 20 -> 4.44 -> 4, 54 -> 12.
TEST(PullDownTriangle, SizeFromHeight) {
  for (const auto& [height, size] :
       {std::pair{45, 10}, std::pair{20, 4}, std::pair{54, 12}, std::pair{22, 5}, std::pair{0, 0}}) {
    SCOPED_TRACE(height);
    // 22 / 4.5 is 4.89 and gives 5, while 20 goes down to 4, so the value is rounded to the
    // nearest and not cut off. Zero height gives zero.
    EXPECT_EQ(PullDownTriangleSize(height), size);
  }
}

}  // namespace
}  // namespace hqz
