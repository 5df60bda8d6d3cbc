/*
 * Checks how a tab row takes over a stored layout and writes it back. The fixture keeps its stores
 * in a temporary directory, and Make builds a row from design lines, records the insert requests
 * and applies the stored layout. Tests either save a changed row or write the store text by hand,
 * then compare the order of identifiers, the requested insert positions and the selection. The
 * order is what the store names first, then the remaining design tabs.
 */
#include "controls/tabs/tab_set_layout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "support/message_test.h"
#include "support/test_dir.h"
#include "tab_row.h"

namespace hqz {
namespace {

using test::TTabRow;

constexpr int kStore = 1;
// Names the section that holds the count. The items follow in sections numbered from 1, such as
// TF_Item\Items\1.
const std::string kWindow = "TF_Item";

class TabSetLayoutTest : public test::TMessageTest {
 protected:
  // The stores open after the base set-up and close before the base tear-down, so they live
  // entirely inside it.
  void SetUp() override {
    TMessageTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  }
  void TearDown() override {
    CloseConfigStores();
    TMessageTest::TearDown();
  }

  // A window's tab set as it is made: its design tabs, then its stored layout.
  void Make(TTabRow& row, const std::vector<std::string>& lines, bool load = true) {
    // The design must be there first, because stored identifiers are matched against its tabs.
    // Index 0 is selected before the load so that a test can see whether the selection survives
    // it.
    row.Tabs().LoadDesign(lines);
    row.SetTabIndex(0);
    // The text argument is left alone, so a new tab keeps the line the row proposes. The handler
    // refers to the fixture's members and reads allowInsert at the time of the request.
    row.OnInsertTab = [this](TCustomQKTabSet0&, int32_t index, bool& allow, std::string&) {
      inserts.push_back(index);
      allow = allowInsert;
    };
    // Without the load a test can change the tabs or replace the handler first.
    if (load) LoadTabSetLayout(row, kWindow, kStore);
  }

  std::string StoreFile() const { return dir_.File("user") + "/Zelmor/Family.conf"; }
  // Replaces the whole file. The directory is created here because a test may write before
  // anything was saved.
  void WriteStore(const std::string& text) {
    std::filesystem::create_directories(dir_.File("user") + "/Zelmor");
    test::WriteFileBytes(StoreFile(), text);
    // The store reads its file again.
    CloseConfigStores();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  }

  static std::vector<std::string> Captions(TTabRow& row) {
    std::vector<std::string> captions;
    for (int32_t i = 0; i < row.Tabs().Count(); ++i) captions.push_back(row.Tabs().CaptionAt(i));
    return captions;
  }
  static std::vector<int32_t> Identifiers(TTabRow& row) {
    std::vector<int32_t> ids;
    // The list follows the positions, so it shows the order of the tabs; -1 stands for a tab
    // without an identifier.
    for (int32_t i = 0; i < row.Tabs().Count(); ++i) ids.push_back(row.Tabs().IdentifierAt(i));
    return ids;
  }

  std::vector<int32_t> inserts;
  bool allowInsert = true;

 private:
  test::TTempDir dir_{"tab_set_layout"};
};

TEST_F(TabSetLayoutTest, MovedTabComesBackInFront) {
  {
    // This row is gone before the second one is made, so whatever the second one shows beyond its
    // design came from the store.
    TTabRow row;
    Make(row, {"Dane", "Wymiary", "Opis"});
    row.MoveTab(2, 0);
    // The argument is an identifier, not a position: after the move 1 is still "Wymiary", which
    // now stands at position 2 and is saved as item 3.
    row.GetTabObject(1)->SetCustomCaption("Rozmiary");
    row.GetTabObject(1)->SetCustomHint("Moje wymiary");
    row.GetTabObject(1)->ToolBarName = "Pasek";
    SaveTabSetLayout(row, kWindow, kStore);
  }
  // The whole text is compared, so the order of sections and keys and the writing of empty values
  // are part of the format. Items are numbered by position and OryginalIndex carries the
  // identifier: item 1 holds 2.
  EXPECT_EQ(test::ReadFileBytes(StoreFile()),
            "# HQZ settings. The program rewrites this file: comments are not kept.\n"
            "# [section]  ident=s:text | i:integer | f:bit pattern of a double (16 hex digits)\n"
            "\n[TF_Item]\n"
            "Count=i:3\n"
            "\n[TF_Item\\Items\\1]\n"
            "Caption=s:\nHint=s:\nImageIndex=i:-1\nOryginalIndex=i:2\nPredefinied=s:1\nToolBarName=s:\n"
            "\n[TF_Item\\Items\\2]\n"
            "Caption=s:\nHint=s:\nImageIndex=i:-1\nOryginalIndex=i:0\nPredefinied=s:1\nToolBarName=s:\n"
            "\n[TF_Item\\Items\\3]\n"
            "Caption=s:Rozmiary\nHint=s:Moje wymiary\nImageIndex=i:-1\nOryginalIndex=i:1\nPredefinied=s:1\n"
            "ToolBarName=s:Pasek\n");
  TTabRow row;
  Make(row, {"Dane", "Wymiary", "Opis"});
  EXPECT_EQ(Captions(row), (std::vector<std::string>{"Opis", "Dane", "Rozmiary"}));
  EXPECT_EQ(Identifiers(row), (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(row.GetTabObject(1)->CustomHint(), "Moje wymiary");
  EXPECT_EQ(row.GetTabObject(1)->ToolBarName, "Pasek");
  // Each stored identifier matches a design tab, so the window is not asked for a new one.
  EXPECT_TRUE(inserts.empty());
  // The window's selection is the one before the load: the design's first tab.
  EXPECT_EQ(row.TabIndex(), 0);
  // Tab index 0 means identifier 0, "Dane", which stands at position 1 behind "Opis".
  EXPECT_EQ(row.SelectedPosition(), 1);
}

TEST_F(TabSetLayoutTest, InsertedTabGetsTheSmallestFreeIdentifierAtTheFirstSave) {
  TTabRow row;
  Make(row, {"A", "B", "C"}, false);
  row.Tabs().Delete(1);
  row.InsertTab(1);
  // Deleting "B" frees identifier 1. The inserted tab carries -1 until the save, which gives it 1,
  // as 0 and 2 are taken.
  EXPECT_EQ(Identifiers(row), (std::vector<int32_t>{0, -1, 2}));
  SaveTabSetLayout(row, kWindow, kStore);
  EXPECT_EQ(Identifiers(row), (std::vector<int32_t>{0, 1, 2}));
  // The defaults 0 and true differ from the expected values, so a key that was not written fails
  // the test too. Position 1 is item 2.
  EXPECT_EQ(ConfigReadInteger(kWindow + "\\Items\\2", "OryginalIndex", kStore, 0), 1);
  EXPECT_FALSE(ConfigReadBool(kWindow + "\\Items\\2", "Predefinied", kStore, true));
}

TEST_F(TabSetLayoutTest, UnknownIdentifierMakesTheWindowInsertATab) {
  WriteStore(
      "[TF_Item]\nCount=i:2\n"
      "[TF_Item\\Items\\1]\nOryginalIndex=i:7\nCaption=s:Kotły\nHint=s:Kotły gazowe\n"
      "ToolBarName=s:Pasek\nImageIndex=i:40\n"
      "[TF_Item\\Items\\2]\nOryginalIndex=i:0\nPredefinied=s:1\n");
  TTabRow row;
  Make(row, {"Dane", "Opis"});
  // The tab is requested at the end, position 2 behind the two design tabs, and reaches position 0
  // only because its item comes first in the store.
  EXPECT_EQ(inserts, (std::vector<int32_t>{2}));
  // Order of the store first: 7, 0; then what the store does not name.
  EXPECT_EQ(Identifiers(row), (std::vector<int32_t>{7, 0, 1}));
  TTabObject* tab = row.GetTabObject(7);
  ASSERT_NE(tab, nullptr);
  // The stored caption goes into the custom caption and leaves the line as it was. The file's text
  // is UTF-8, while the tabs hold code page 1250.
  EXPECT_EQ(row.Tabs().Strings(0), ToCp1250("Nowa zakładka|"));
  EXPECT_EQ(tab->CustomCaption(), ToCp1250("Kotły"));
  EXPECT_EQ(tab->CustomHint(), ToCp1250("Kotły gazowe"));
  EXPECT_EQ(tab->ToolBarName, "Pasek");
  EXPECT_FALSE(tab->Predefinied);
  // No user images: a stored image gives none.
  EXPECT_EQ(tab->GetCustomImageIndex(), -1);
  EXPECT_EQ(row.TabIndex(), 0);
}

TEST_F(TabSetLayoutTest, StoredLayoutCases) {
  struct TCase {
    const char* Name;
    std::string Store;
    bool AllowInsert;
    std::vector<int32_t> Identifiers;
    std::vector<int32_t> Inserts;
  };
  // Skipped items leave no gap: with -1, a missing section and 2, tab 2 comes first, then 0 and 1.
  // A duplicate does not count either, so 1, 1, 2, 0 gives 1, 2, 0. A refused identifier 9 was
  // requested at position 3, yet the next item still puts 2 in front.
  const std::vector<TCase> cases = {
      {"no layout", "", true, {0, 1, 2}, {}},
      {"a count of 300 reads as 0",
       "[TF_Item]\nCount=i:300\n[TF_Item\\Items\\1]\nOryginalIndex=i:2\n",
       true,
       {0, 1, 2},
       {}},
      {"a count that is no number",
       "[TF_Item]\nCount=s:dwa\n[TF_Item\\Items\\1]\nOryginalIndex=i:2\n",
       true,
       {0, 1, 2},
       {}},
      {"identifier -1 and a missing one are skipped",
       "[TF_Item]\nCount=i:3\n[TF_Item\\Items\\1]\nOryginalIndex=i:-1\n[TF_Item\\Items\\3]\nOryginalIndex=i:2\n",
       true,
       {2, 0, 1},
       {}},
      {"a duplicate finds the same tab",
       "[TF_Item]\nCount=i:3\n[TF_Item\\Items\\1]\nOryginalIndex=i:1\n[TF_Item\\Items\\2]\nOryginalIndex=i:1\n"
       "[TF_Item\\Items\\3]\nOryginalIndex=i:0\n",
       true,
       {1, 0, 2},
       {}},
      {"a duplicate keeps no place of its own",
       "[TF_Item]\nCount=i:4\n[TF_Item\\Items\\1]\nOryginalIndex=i:1\n[TF_Item\\Items\\2]\nOryginalIndex=i:1\n"
       "[TF_Item\\Items\\3]\nOryginalIndex=i:2\n[TF_Item\\Items\\4]\nOryginalIndex=i:0\n",
       true,
       {1, 2, 0},
       {}},
      {"an identifier that is a text",
       "[TF_Item]\nCount=i:1\n[TF_Item\\Items\\1]\nOryginalIndex=s:x2\n",
       true,
       {0, 1, 2},
       {}},
      {"the window refuses the new tab",
       "[TF_Item]\nCount=i:2\n[TF_Item\\Items\\1]\nOryginalIndex=i:9\n[TF_Item\\Items\\2]\nOryginalIndex=i:2\n",
       false,
       {2, 0, 1},
       {3}},
      {"a damaged file",
       "\x01\xFF[TF_Item\nCount=q:2\n[TF_Item]\nCount=i:2\n[TF_Item\\Items\\1]\nOryginalIndex=i:2=3\n",
       true,
       {0, 1, 2},
       {}},
  };
  for (const TCase& c : cases) {
    WriteStore(c.Store);
    // The cases share the fixture's members, so both are set before Make, whose load already calls
    // the handler.
    inserts.clear();
    allowInsert = c.AllowInsert;
    TTabRow row;
    Make(row, {"A", "B", "C"});
    EXPECT_EQ(Identifiers(row), c.Identifiers) << c.Name;
    EXPECT_EQ(inserts, c.Inserts) << c.Name;
    EXPECT_EQ(row.TabIndex(), 0) << c.Name;
  }
}

TEST_F(TabSetLayoutTest, At255UnknownIdentifiersInsertTabsEachThroughTheWindow) {
  std::string store = "[TF_Item]\nCount=i:255\n";
  for (int n = 1; n <= 255; ++n)
    store += "[TF_Item\\Items\\" + std::to_string(n) + "]\nOryginalIndex=i:" + std::to_string(1000 + n) + "\n";
  WriteStore(store);
  TTabRow row;
  Make(row, {"A", "B"});
  // The loop below indexes the list, so a wrong size has to stop the test here. The requests run
  // from position 2 to 256, each at the current end.
  ASSERT_EQ(inserts.size(), 255u);
  for (int n = 0; n < 255; ++n) EXPECT_EQ(inserts[n], 2 + n);
  ASSERT_EQ(row.Tabs().Count(), 257);
  // The 255 stored tabs take positions 0 to 254, and the two design tabs follow at 255 and 256.
  EXPECT_EQ(row.Tabs().IdentifierAt(0), 1001);
  EXPECT_EQ(row.Tabs().IdentifierAt(254), 1255);
  EXPECT_EQ(row.Tabs().IdentifierAt(255), 0);
  EXPECT_EQ(row.Tabs().IdentifierAt(256), 1);
  EXPECT_EQ(row.TabIndex(), 0);
}

TEST_F(TabSetLayoutTest, AnErrorWhileReadingKeepsWhatWasApplied) {
  WriteStore(
      "[TF_Item]\nCount=i:3\n[TF_Item\\Items\\1]\nOryginalIndex=i:5\nCaption=s:Piąta\n"
      "[TF_Item\\Items\\2]\nOryginalIndex=i:6\n[TF_Item\\Items\\3]\nOryginalIndex=i:1\n");
  TTabRow row;
  Make(row, {"A", "B"}, false);
  int asked = 0;
  row.OnInsertTab = [&asked](TCustomQKTabSet0&, int32_t, bool&, std::string&) {
    // The first request, for identifier 5, goes through; the second, for 6, throws, so item 3 is
    // not reached.
    if (++asked == 2) throw std::runtime_error("no room");
  };
  row.SetTabIndex(1);
  LoadTabSetLayout(row, kWindow, kStore);
  // The load returns normally despite the exception. Tab 5 stays at the end where it was inserted,
  // since the stored order was not put into effect, but it already has its caption.
  EXPECT_EQ(Identifiers(row), (std::vector<int32_t>{0, 1, 5}));
  EXPECT_EQ(row.GetTabObject(5)->CustomCaption(), ToCp1250("Piąta"));
  // The selection made before the load is back even though the load broke off.
  EXPECT_EQ(row.TabIndex(), 1);
}

}  // namespace
}  // namespace hqz
