/*
 * Tests the toolbar model and its storage without any widgets. A small design is built and
 * recorded in a manager; tests then edit its bars, menus and items, watch the notices a listener
 * receives, and return to the design. The storage tests save a customized manager and load it into
 * a second one holding only the design, the way a new start of the program would. They also damage
 * single stored values and expect the load to name the key and leave the design as it was.
 */
#include "controls/bars/bar_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/bars/bar_store.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Collects the captions as the links show them, so a user's caption appears in place of the item's
// own.
std::vector<std::string> Names(const TBarItemLinks& links) {
  std::vector<std::string> names;
  for (int i = 0; i < links.Count(); ++i) names.push_back(links[i].Caption());
  return names;
}

// Records what the manager told, one word per notice.
class TRecorder : public IBarManagerListener {
 public:
  void BarsChanged() override { Log.push_back("bars"); }
  void BarChanged(TBar& bar) override { Log.push_back("bar " + bar.Name); }
  void ItemsChanged() override { Log.push_back("items"); }
  // A list belongs to a bar, a popup menu or a sub-item. The last branch is taken when the first
  // two are null and relies on SubItem() being set then.
  void LinksChanged(TBarItemLinks& links) override {
    Log.push_back(std::string("links ") + (links.Bar()    ? links.Bar()->Name
                                           : links.Menu() ? links.Menu()->Name
                                                          : links.SubItem()->Name));
  }
  void CustomizingChanged() override { Log.push_back("customizing"); }
  void ItemSelected(TBarItem& item) override { Log.push_back("selected " + item.Name); }
  std::vector<std::string> Log;
};

// A small design: two buttons and a sub-item on a designed bar, a menu.
void BuildDesign(TBarManager& m) {
  m.Categories = {{"Plik", true}, {"Edycja", true}};
  for (const char* name : {"M_Open", "M_Save"}) {
    TBarItem& item = m.AddItem(TBarItemKind::Button, name);
    // name + 2 skips the "M_" prefix, so "M_Open" gets the caption "&Open".
    item.Caption = std::string("&") + (name + 2);
    item.Category = 0;
  }
  TBarItem& sub = m.AddItem(TBarItemKind::SubItem, "M_File");
  sub.Caption = "Plik";
  sub.ItemLinks().Add(*m.FindItem("M_Open"));
  TBar& bar = m.AddBar("tbProgram");
  bar.Caption = "Program";
  bar.ItemLinks().Add(*m.FindItem("M_Open"));
  // The group start is part of the design, so tests can tell whether a move or a reset keeps it.
  bar.ItemLinks().Add(*m.FindItem("M_Save")).BeginGroup = true;
  TBarPopupMenu& menu = m.AddPopupMenu("PM_Edit");
  menu.ItemLinks().Add(*m.FindItem("M_Save"));
  // Has to come last: what is present now is what ResetBar and ResetToDesign return to, and a bar
  // added later does not count as designed.
  m.RecordDesign();
}

// The design as the next start of the program builds it.
struct TDesigned {
  TDesigned() { BuildDesign(manager_); }
  // Bears the same name as the fixture's manager, so both use the same settings section and one
  // can load what the other saved.
  TBarManager manager_{"TF_Main"};
};

class BarModel : public ::testing::Test {
 protected:
  BarModel() { BuildDesign(manager_); }

  TBarManager manager_{"TF_Main"};
};

TEST_F(BarModel, LinksInsertMoveAndDelete) {
  TBarItemLinks& links = manager_.Bar(0).ItemLinks();
  TRecorder rec;
  manager_.AddListener(rec);
  links.Insert(99, *manager_.FindItem("M_File"));  // past the end: appended
  EXPECT_EQ(Names(links), (std::vector<std::string>{"&Open", "&Save", "Plik"}));
  // Takes the link at 2 out and puts it at 0; the two others each move up one place, leaving
  // "&Save" at 2.
  links.Move(2, 0);
  EXPECT_EQ(Names(links), (std::vector<std::string>{"Plik", "&Open", "&Save"}));
  EXPECT_TRUE(links[2].BeginGroup);  // a moved link keeps its settings
  links[1].UserCaption = std::string("Otwórz"_cp);
  EXPECT_EQ(links[1].Caption(), std::string("Otwórz"_cp));
  links[1].UserPaintStyle = psCaption;
  links[1].BeginGroup = true;
  // Drops the user's caption and paint style and the group start together, so the link shows its
  // item's own caption again.
  links[1].ResetUserSettings();
  EXPECT_EQ(links[1].Caption(), "&Open");
  EXPECT_EQ(links[1].PaintStyle(), psStandard);
  EXPECT_FALSE(links[1].BeginGroup);
  links.Delete(7);  // outside: nothing
  links.Delete(0);
  EXPECT_EQ(Names(links), (std::vector<std::string>{"&Open", "&Save"}));
  EXPECT_THROW(links[2], std::out_of_range);
  // The three notices are from Insert, Move and Delete(0). Setting or resetting a link's fields
  // sends none, nor does a Delete outside the list.
  EXPECT_EQ(rec.Log, (std::vector<std::string>{"links tbProgram", "links tbProgram", "links tbProgram"}));
  // The recorder is a local and the manager outlives it, so it must be taken off the list before
  // it is destroyed.
  manager_.RemoveListener(rec);
}

TEST_F(BarModel, DeletingAnItemTakesItsLinksEverywhere) {
  TRecorder rec;
  manager_.AddListener(rec);
  TBarItem& open = *manager_.FindItem("m_open");  // names compare without case
  // The reference named open must not be used after this call, as the item is gone.
  manager_.DeleteItem(open);
  EXPECT_EQ(manager_.FindItem("M_Open"), nullptr);
  EXPECT_EQ(Names(manager_.Bar(0).ItemLinks()), std::vector<std::string>{"&Save"});
  EXPECT_EQ(manager_.FindItem("M_File")->ItemLinks().Count(), 0);
  // Each list that loses a link gives its own notice before the single one for the items. The menu
  // held only M_Save, so it gives none.
  EXPECT_EQ(rec.Log, (std::vector<std::string>{"links tbProgram", "links M_File", "items"}));
  // Names are unique regardless of case, so "M_SAVE" clashes with M_Save and the call throws.
  EXPECT_THROW(manager_.AddItem(TBarItemKind::Button, "M_SAVE"), EBarError);
  EXPECT_THROW(manager_.AddBar("TBPROGRAM"), EBarError);
  manager_.SetCustomizing(true);
  // Repeating the current state sends no notice, which is why "customizing" is counted once below.
  manager_.SetCustomizing(true);
  manager_.SelectItemForCustomizing(*manager_.FindItem("M_Save"));
  EXPECT_EQ(rec.Log.back(), "selected M_Save");
  EXPECT_EQ(std::count(rec.Log.begin(), rec.Log.end(), "customizing"), 1);
  manager_.RemoveListener(rec);
}

TEST_F(BarModel, ResetGoesBackToTheDesign) {
  TBar& bar = manager_.Bar(0);
  EXPECT_TRUE(bar.Designed);
  // Leaves the bar with "&Save" and "Plik", so the reset has both to bring a link back and to drop
  // an added one.
  bar.ItemLinks().Delete(0);
  bar.ItemLinks().Add(*manager_.FindItem("M_File"));
  manager_.ResetBar(bar);
  EXPECT_EQ(Names(bar.ItemLinks()), (std::vector<std::string>{"&Open", "&Save"}));
  EXPECT_TRUE(bar.ItemLinks()[1].BeginGroup);

  TBar& user = manager_.AddBar("TB_UserToolBar1");
  EXPECT_FALSE(user.Designed);
  TBarItem& command = manager_.AddItem(TBarItemKind::Button, "M_UserCommand1");
  command.Tag = kUserCommandTag;
  manager_.FindItem("M_Save")->ShortCut = 0x4053;
  // This link to the user's command must go together with the command; after the reset the menu
  // holds just "&Save" again.
  manager_.PopupMenu(0).ItemLinks().Add(command);
  bar.Caption = "Inny";
  // Removes the user's bar and command and restores the shortcut, caption and links of the
  // designed parts. The designed bar stays the same object, so bar can still be read afterwards.
  manager_.ResetToDesign();
  EXPECT_EQ(manager_.BarCount(), 1);
  EXPECT_EQ(manager_.FindItem("M_UserCommand1"), nullptr);
  EXPECT_EQ(manager_.FindItem("M_Save")->ShortCut, 0);
  EXPECT_EQ(bar.Caption, "Program");
  EXPECT_EQ(Names(manager_.PopupMenu(0).ItemLinks()), std::vector<std::string>{"&Save"});
}

class BarStore : public BarModel {
 protected:
  // The stores live in this test's own directory, so NothingStoredKeepsTheDesign really finds none
  // of another test's data.
  void SetUp() override { OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system")); }
  void TearDown() override { CloseConfigStores(); }

  // The user's changes: a bar of their own with a command, a shortcut, an
  // icon, a renamed designed bar and an edited menu.
  void Customize(TBarManager& m) {
    TBarItem& command = m.AddItem(TBarItemKind::Button, "M_UserCommand1");
    // The tag marks the item as the user's; a load has to bring it back, since the design does not
    // contain it.
    command.Tag = kUserCommandTag;
    command.Caption = "Nowe polecenie";
    command.Hint = std::string("Krótko|Długo"_cp);
    command.Description = "Opis";
    command.Category = 1;
    command.ImageIndex = 253;
    command.ShortCut = 0x4053;
    TBar& bar = m.AddBar("TB_UserToolBar1");
    bar.Caption = std::string("Nowy pasek narzędzi 1"_cp);
    bar.Floating = true;
    // A negative position is legal and must survive the round trip with its sign.
    bar.FloatLeft = -40;
    bar.FloatTop = 120;
    TBarItemLink& link = bar.ItemLinks().Add(command);
    // An empty caption is a setting of its own and differs from none at all: after the load this
    // link has "" where the others have nullopt.
    link.UserCaption = "";
    link.UserPaintStyle = psCaptionGlyph;
    bar.ItemLinks().Add(*m.FindItem("M_Save")).Visible = false;
    m.FindItem("M_Open")->ImageIndex = 4;
    m.Bar(0).Visible = false;
    m.Bar(0).ItemLinks().Delete(0);
    // Put in front of the designed "&Save", so the load must restore the order as well as the
    // links.
    m.PopupMenu(0).ItemLinks().Insert(0, command).BeginGroup = true;
    m.FindItem("M_File")->ItemLinks().Add(command);
    // A menu of the user's, holding the command and a designed item.
    TBarItem& menu = m.AddItem(TBarItemKind::SubItem, "M_UserCommand2");
    menu.Tag = kUserCommandTag;
    menu.Caption = "Nowe menu";
    menu.ItemLinks().Add(command);
    menu.ItemLinks().Add(*m.FindItem("M_Open"));
    bar.ItemLinks().Add(menu);
    m.Style = bmsEnhanced;
    m.ShowShortCutInHint = false;
    m.MenuAnimations = maSlide;
    m.MenusShowRecentItemsFirst = true;
    bar.AllowQuickCustomizing = false;
  }

  test::TTempDir dir_{"bar_store"};
};

TEST_F(BarStore, StoredModelComesBackOverTheDesign) {
  ConfigWriteBool(true, manager_.Section(), "M_CertEnergy", 2);  // a linked item record
  Customize(manager_);
  SaveBarModel(manager_, 2);

  TDesigned fresh;
  const TBarModelLoad load = LoadBarModel(fresh.manager_, 2);
  EXPECT_TRUE(load.Stored);
  EXPECT_EQ(load.DamagedKey, "");
  // Saving once more from the loaded manager checks that a second save keeps both the model and
  // the foreign entry tested at the end.
  SaveBarModel(fresh.manager_, 2);
  TBarManager& m = fresh.manager_;
  ASSERT_EQ(m.BarCount(), 2);
  const TBar& user = m.Bar(1);
  EXPECT_EQ(user.Name, "TB_UserToolBar1");
  EXPECT_FALSE(user.Designed);
  EXPECT_EQ(user.Caption, std::string("Nowy pasek narzędzi 1"_cp));
  EXPECT_TRUE(user.Floating);
  EXPECT_EQ(user.FloatLeft, -40);
  EXPECT_EQ(user.FloatTop, 120);
  // The last field is Visible: M_Save was linked with Visible set to false and ends in false, the
  // other two in true.
  EXPECT_EQ(TBarManager::LinksData(user.ItemLinks()),
            (std::vector<TBarLinkData>{{"M_UserCommand1", "", psCaptionGlyph, false, true},
                                       {"M_Save", std::nullopt, std::nullopt, false, false},
                                       {"M_UserCommand2", std::nullopt, std::nullopt, false, true}}));
  const TBarItem& menu = *m.FindItem("M_UserCommand2");
  EXPECT_EQ(menu.Kind(), TBarItemKind::SubItem);
  EXPECT_TRUE(menu.IsUserCommand());
  EXPECT_EQ(Names(menu.ItemLinks()), (std::vector<std::string>{"Nowe polecenie", "&Open"}));
  const TBarItem& command = *m.FindItem("M_UserCommand1");
  EXPECT_TRUE(command.IsUserCommand());
  EXPECT_EQ(command.Caption, "Nowe polecenie");
  EXPECT_EQ(command.Hint, std::string("Krótko|Długo"_cp));
  EXPECT_EQ(command.Description, "Opis");
  EXPECT_EQ(command.Category, 1);
  EXPECT_EQ(command.ImageIndex, 253);
  EXPECT_EQ(command.ShortCut, 0x4053);
  EXPECT_EQ(m.FindItem("M_Open")->ImageIndex, 4);
  EXPECT_FALSE(m.Bar(0).Visible);
  EXPECT_EQ(Names(m.Bar(0).ItemLinks()), std::vector<std::string>{"&Save"});
  EXPECT_EQ(Names(m.PopupMenu(0).ItemLinks()), (std::vector<std::string>{"Nowe polecenie", "&Save"}));
  EXPECT_TRUE(m.PopupMenu(0).ItemLinks()[0].BeginGroup);
  EXPECT_EQ(Names(m.FindItem("M_File")->ItemLinks()), (std::vector<std::string>{"&Open", "Nowe polecenie"}));
  EXPECT_FALSE(user.AllowQuickCustomizing);
  EXPECT_EQ(m.Style, bmsEnhanced);
  // Customize leaves this one and ShowFullMenusAfterDelay alone, so they come back as true, unlike
  // the settings changed around them.
  EXPECT_TRUE(m.ShowHint);
  EXPECT_FALSE(m.ShowShortCutInHint);
  EXPECT_EQ(m.MenuAnimations, maSlide);
  EXPECT_TRUE(m.MenusShowRecentItemsFirst);
  EXPECT_TRUE(m.ShowFullMenusAfterDelay);
  // The entry written before both saves is still there, so saving does not clear the section of
  // keys it does not own.
  EXPECT_TRUE(ConfigReadBool(manager_.Section(), "M_CertEnergy", 2, false));
}

TEST_F(BarStore, NothingStoredKeepsTheDesign) {
  const TBarModelLoad load = LoadBarModel(manager_, 2);
  // With nothing stored the load reports so and changes nothing, which differs from a stored but
  // damaged model, where Stored is true.
  EXPECT_FALSE(load.Stored);
  EXPECT_EQ(manager_.BarCount(), 1);
}

// Each damage is named by its key, and the designed bars stay untouched.
TEST_F(BarStore, DamagedModelGivesTheDesignAndNamesTheKey) {
  Customize(manager_);
  SaveBarModel(manager_, 2);
  const std::string section = "TF_Main\\BarManager\\Bars";
  struct TCase {
    const char* Ident;
    TConfigValue Value;
  };
  // The values are either out of range, like the count of -1 or a shortcut of 0x10000, one past 16
  // bits, or of the wrong type, like a number for a name or the text "1" for a switch. Keys count
  // from 1, so Bar2 is the user's bar.
  const TCase cases[] = {
      {"Bars", int32_t{-1}},
      {"Bars", int32_t{20000}},
      {"Bar2.Name", int32_t{5}},
      {"Bar1.Link1.PaintStyle", int32_t{4}},
      {"Command1.ShortCut", int32_t{0x10000}},
      {"Command2.Kind", int32_t{8}},
      {"Menu1.Links", std::string("x")},
      {"Bar2.Dock", int32_t{9}},
      {"Version", int32_t{2}},
      {"Style", int32_t{3}},
      {"ShowHint", std::string("1")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Ident);
    // Saving again repairs the value damaged by the case before, so a single key is wrong each
    // time and must be the one reported.
    SaveBarModel(manager_, 2);
    ConfigStore(2)->WriteValue(section, c.Ident, c.Value);
    TDesigned fresh;
    const TBarModelLoad load = LoadBarModel(fresh.manager_, 2);
    EXPECT_TRUE(load.Stored);
    EXPECT_EQ(load.DamagedKey, section + "\\" + c.Ident);
    // One bad value rejects the whole stored model: no user bar or command appears, and the
    // designed bar keeps both links although the stored one had lost "&Open".
    EXPECT_EQ(fresh.manager_.BarCount(), 1);
    EXPECT_EQ(fresh.manager_.FindItem("M_UserCommand1"), nullptr);
    EXPECT_EQ(Names(fresh.manager_.Bar(0).ItemLinks()), (std::vector<std::string>{"&Open", "&Save"}));
  }
}

}  // namespace
}  // namespace hqz
