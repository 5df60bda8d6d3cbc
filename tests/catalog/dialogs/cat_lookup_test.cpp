/*
 * Exercises a look-up that offers a catalogue's items as a list of entries: how it opens, how its
 * entries follow the catalogue, how it is streamed and what an item displays. The look-up holds
 * its own entry list and, while that is empty, lists the catalogue's items directly. Entries whose
 * item is gone move to a list of missing ones and come back later; the look-up notices this
 * through the catalogue's change stamp, which Touch advances. Windows are recorded and answered by
 * TRecordingCatWindows.
 */
#include "catalog/dialogs/cat_lookup.h"

#include <gtest/gtest.h>

#include "catalog/catalog_test.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/dialogs/cat_item_windows.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "core/base/core_globals.h"
#include "core/text/value_text.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/sub_lookup.h"

namespace hqz::test {
namespace {

class TCatLookUpTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    cat.SetName("Cat");
    cat.Id = 7;
    lookUp.SetName("LUp_Test");
    lookUp.SetCat(&cat);
    cat.SetSelectCatDlg(&dialog);
    cat.SetEditCatDlg(&dialog);
  }
  // InsertItem answers the index at which the item landed, so the reference is right wherever the
  // catalogue places it. The catalogue owns the item; the reference ends with FreeItem.
  TCatItem& Add(const std::string& symbol, int32_t typ = 0, const std::string& description = {}) {
    return *cat.GetItemAt(cat.InsertItem(MakeItem(symbol, description, typ)));
  }
  // The catalogue changes after the look-up checked its entries.
  void Touch() { cat.ChangeStamp = ++CoreGlobals().DataVersion + 1; }

  TRecordingCatWindows windows;
  TCat cat;
  TCatDlgTreeList dialog;
  TCatLookUp lookUp;
};

TEST_F(TCatLookUpTest, PullDownAndPopUpByTheNumberOfEntries) {
  // Starting at 100 gives each symbol three digits, so the order of the texts is also the order of
  // the numbers and GetItemAt(i) is M(100 + i).
  for (int i = 0; i < 60; ++i) Add("M" + std::to_string(100 + i));
  enum TOpened { Drop, Select, Edit, Manager };
  struct TCase {
    int Entries;
    bool PopUp;
    TCatDisplayMode Mode;
    TOpened Opened;
  };
  // Up to 48 entries drop down, from 49 on a dialog opens, and view mode takes the select dialog.
  // An empty entry list is its own case: a pull-down still drops, although the catalogue has 60
  // items, while a pop-up goes to the dialog.
  const TCase cases[] = {
      {48, false, cdmSelectItem, Drop}, {49, false, cdmSelectItem, Select},      {49, false, cdmViewItems, Select},
      {49, false, cdmEditItems, Edit},  {49, true, cdmEditandSelectItems, Edit}, {48, true, cdmSelectItem, Drop},
      {0, false, cdmSelectItem, Drop},  {0, true, cdmSelectItem, Select},        {0, true, cdmEditItems, Edit},
  };
  for (const TCase& c : cases) {
    lookUp.Clear();
    for (int i = 0; i < c.Entries; ++i) lookUp.AddEntry(*cat.GetItemAt(i));
    lookUp.CatDisplayMode = c.Mode;
    lookUp.CurrentText = "M100";
    windows.DropDowns.clear();
    windows.Runs.clear();
    int control = 0;  // what the drop-down opens under; the recording windows do not look at it
    const bool handled = c.PopUp ? lookUp.PopUp(&control, nullptr) : lookUp.PullDown(&control, nullptr);
    const std::string row = std::to_string(c.Entries) + (c.PopUp ? " pop-up" : " pull-down");
    EXPECT_TRUE(handled) << row;
    EXPECT_EQ(windows.DropDowns.size(), c.Opened == Drop ? 1u : 0u) << row;
    ASSERT_EQ(windows.Runs.size(), c.Opened == Drop ? 0u : 1u) << row;
    if (c.Opened == Drop) continue;
    const bool editing = c.Mode == cdmEditItems || c.Mode == cdmEditandSelectItems;
    EXPECT_EQ(windows.Runs[0].Mode, editing ? cdmEditandSelectItems : cdmSelectItem) << row;
    // The pull-down's select dialog starts on no symbol, the others on the current text.
    EXPECT_EQ(windows.Runs[0].Symbol, c.PopUp || editing ? "M100" : "") << row;
  }
  // Without a control (a table's editor) the drop-down is left to the caller;
  // the dialog opens all the same.
  lookUp.CatDisplayMode = cdmSelectItem;
  for (const int entries : {48, 49}) {
    lookUp.Clear();
    for (int i = 0; i < entries; ++i) lookUp.AddEntry(*cat.GetItemAt(i));
    windows.DropDowns.clear();
    windows.Runs.clear();
    // The result tells the caller whether the look-up dealt with the request: false at 48 entries,
    // where the caller has to show the list itself, true at 49, where the dialog has run.
    EXPECT_EQ(lookUp.PullDown(nullptr, nullptr), entries > 48) << entries;
    EXPECT_TRUE(windows.DropDowns.empty()) << entries;
    EXPECT_EQ(windows.Runs.size(), entries > 48 ? 1u : 0u) << entries;
  }
  // An empty entry list lists the catalogue's own items, however many.
  lookUp.Clear();
  EXPECT_EQ(lookUp.Count(), 60);
  EXPECT_EQ(lookUp.Items(59)->GetCaption(), "M159");
}

TEST_F(TCatLookUpTest, TheChoiceOfTheDialogGoesToTheControl) {
  Add("A");
  Add("B");
  std::vector<std::string> texts;
  const TSetTextEvent onSetText = [&](TStreamableObject*, const std::string& text, const std::string&) {
    texts.push_back(text);
  };
  windows.Answer = {kCatWindowOk, "B"};
  lookUp.CurrentText = "A";
  lookUp.AddEditItem(nullptr, "A", onSetText);
  // The answer equals the text passed in, so onSetText is not called and texts keeps its single
  // "B".
  windows.Answer = {kCatWindowOk, "A"};
  lookUp.AddEditItem(nullptr, "A", onSetText);
  EXPECT_EQ(texts, std::vector<std::string>{"B"});
  // A manager dialog edits the entry list instead.
  TCatManagerDlg manager;
  lookUp.SetCatManagerDlg(&manager);
  EXPECT_TRUE(lookUp.GetAddEditItem());
  EXPECT_TRUE(lookUp.HasOwnEditor());
  windows.OnManager = [&](const TCatManagerWindowRequest& r) { r.List->push_back({"B", cat.GetItemAt(1)}); };
  windows.Answer = {kCatWindowOk, "B"};
  lookUp.AddEditItem(nullptr, "A", onSetText);
  ASSERT_EQ(lookUp.Entries().size(), 1u);
  EXPECT_EQ(lookUp.Entries()[0].Item, cat.GetItemAt(1));
  // The second text is the manager's own answer "B", so a manager run changes the entry list and
  // also sets the control's text.
  EXPECT_EQ(texts.size(), 2u);
  lookUp.SetCatManagerDlg(nullptr);
  // The catalogue still has its select and edit dialogs here, so those alone do not count as an
  // own editor.
  EXPECT_FALSE(lookUp.HasOwnEditor());
}

TEST_F(TCatLookUpTest, EntriesJoinInOrderAndFollowTheCatalogue) {
  TCatItem& b = Add("B");
  TCatItem& a = Add("A");
  TCatItem& c = Add("C", 5);
  // The entries are added as C, A, B and read back as A, B, C. Adding B again is refused and
  // leaves the count at 3.
  EXPECT_TRUE(lookUp.AddEntry(c));
  EXPECT_TRUE(lookUp.AddEntry(a));
  EXPECT_TRUE(lookUp.AddEntry(b));
  EXPECT_FALSE(lookUp.AddEntry(b));
  ASSERT_EQ(lookUp.Count(), 3);
  EXPECT_EQ(lookUp.Items(0)->GetCaption(), "A");
  EXPECT_EQ(lookUp.Items(2)->GetCaption(), "C");
  EXPECT_EQ(lookUp.Items(3), nullptr);
  lookUp.CurrentText = "c";
  EXPECT_EQ(lookUp.GetCurrentTyp(), 5);
  EXPECT_EQ(lookUp.ItemTypeBySymbol("C"), 5);
  lookUp.CurrentText = " ";
  EXPECT_EQ(lookUp.GetCurrentTyp(), -1);
  // B leaves the catalogue: the entry is set aside when the change is seen.
  cat.FreeItem(&b);
  Touch();
  EXPECT_EQ(lookUp.Count(), 2);
  EXPECT_EQ(lookUp.MissingEntries(), std::vector<std::string>{"B"});
  Add("B");
  Touch();
  // The entry came back from the missing ones by its symbol, without a new AddEntry, although this
  // B is a different item.
  EXPECT_EQ(lookUp.Count(), 3);
}

TEST_F(TCatLookUpTest, FillItemsTakesTheVisibleItemsOfTheSubLookUpsTypes) {
  Add("A", 13);
  Add("B", 6).SetVisible(false);
  Add("C", 6);
  TCat linked;
  linked.InsertItem(MakeItem("L", {}, 13));
  cat.SetLinkedCat(&linked);
  lookUp.FillItems();
  // Without a sub look-up nothing is filtered: the hidden B is among the four, and so is L from
  // the linked catalogue.
  EXPECT_EQ(lookUp.Entries().size(), 4u);
  TSubLookUp sub;
  sub.GetSubSet().Include(13);
  sub.GetSubSet().Include(6);
  lookUp.SetSubLookUp(&sub);
  // A second fill replaces the entries and does not add to them. Types 13 and 6 would admit all
  // four items; B drops out because it is hidden.
  lookUp.FillItems();
  ASSERT_EQ(lookUp.Entries().size(), 3u);
  EXPECT_EQ(lookUp.Entries()[0].Text, "A");
  EXPECT_EQ(lookUp.Entries()[1].Text, "C");
  EXPECT_EQ(lookUp.Entries()[2].Text, "L");
  // Without entries the items run over the chain, the count over the own items.
  lookUp.Clear();
  EXPECT_EQ(lookUp.Count(), 3);
  // Count answers 3, yet index 3 is valid and reaches the linked catalogue's L. Code that loops up
  // to Count sees the own items only.
  EXPECT_EQ(lookUp.Items(3)->GetCaption(), "L");
  EXPECT_EQ(lookUp.Items(4), nullptr);
}

TEST_F(TCatLookUpTest, TheGroupStreamKeepsEntriesTheCatalogueLacks) {
  Add("P1");
  lookUp.CurrentText = "P1";
  auto in = TObjectStream::CreateMemory();
  in->WriteStr("P1");
  in->WriteInteger(2);
  in->WriteStr("P9");
  in->WriteStr("P1");
  in->SetPosition(0);
  lookUp.LoadFromGroupStream(*in);
  ASSERT_EQ(lookUp.Entries().size(), 1u);
  auto out = TObjectStream::CreateMemory();
  lookUp.StoreToGroupStream(*out);
  // Entries found in the catalogue are written first and missing ones after them, so P9, P1 comes
  // out as P1, P9, with the count covering both. The length 16 is given because the data contains
  // zero bytes, which would end a plain literal.
  EXPECT_EQ(out->MemoryData(), std::string("\x02\x00P1\x02\x00\x00\x00\x02\x00P1\x02\x00P9", 16));
  // In a group: the record names the kind 1 and the look-up.
  TLookUpGroup group;
  lookUp.SetLookUpGroup(&group);
  auto stream = TObjectStream::CreateMemory();
  group.WriteToStream(*stream);
  const std::string bytes = stream->MemoryData();
  EXPECT_EQ(bytes.substr(0, 12), std::string("LOOKUP_4.00\0", 12));
  // The kind takes 4 bytes, the name's length 2 and the name 8, which makes 14; the look-up's own
  // record follows unchanged. Bytes 12 to 19 of the group are left unchecked.
  EXPECT_EQ(bytes.substr(20), std::string("\x01\x00\x00\x00\x08\x00LUp_Test", 14) + out->MemoryData());
  lookUp.Clear();
  stream->SetPosition(0);
  group.ReadFromStream(*stream);
  EXPECT_EQ(lookUp.CurrentText, "P1");
  EXPECT_EQ(lookUp.MissingEntries(), std::vector<std::string>{"P9"});
  // The group is a local and goes before the fixture's look-up, so the link is taken off first.
  lookUp.SetLookUpGroup(nullptr);
}

TEST_F(TCatLookUpTest, TheItemPresentsCaptionHintIdAndPicture) {
  Add("SYM", 4, "Opis");
  TCustomLookUpItem& item = *lookUp.Items(0);
  EXPECT_EQ(item.GetCaption(), "SYM");
  // The 7 is the catalogue's Id from SetUp; the description follows on a line of its own.
  EXPECT_EQ(item.GetHint(), "\xA4@7.SYM\xA4!BSYM!b\r\nOpis");
  EXPECT_EQ(item.GetId(), 4);
  EXPECT_EQ(item.GetIdStr(), "SYM");
  EXPECT_TRUE(item.ShowItemHelp(false));
  // The same item now answers the checksum of its symbol as its id, where it answered its type 4
  // before.
  cat.CRC32Search = true;
  EXPECT_EQ(item.GetId(), cat.GetItemAt(0)->GetSymbolCRC());
  // Untyped items show nothing while the global data window exists.
  Add("NONE", kNoValueInt);
  // "NONE" sorts before "SYM", so the new item is at index 0.
  TCustomLookUpItem& untyped = *lookUp.Items(0);
  ++CatalogGlobals().UntypedItemsCount;
  EXPECT_EQ(untyped.GetCaption(), "");
  EXPECT_EQ(untyped.GetHint(), "");
  EXPECT_EQ(untyped.GetImageIndex(), -1);
  CatalogGlobals().UntypedItemsCount = 0;
  EXPECT_EQ(untyped.GetCaption(), "NONE");
}

TEST_F(TCatLookUpTest, AVariableShowsItsValueWithTheCataloguesDecimals) {
  TVarCat vars;
  vars.NumFp = 3;
  auto variable = std::make_unique<TCatVarItem>();
  variable->SetSymbol("H");
  variable->SetValue(2.5);
  vars.InsertItem(std::move(variable));
  TCatLookUp onVars;
  onVars.SetCat(&vars);
  // The 3 decimals are the NumFp of the catalogue, not a setting of the variable or the look-up.
  EXPECT_EQ(onVars.Items(0)->GetCaption(), "H = " + FloatValueToStr(10, 3, 2.5));
  EXPECT_TRUE(onVars.HasOwnEditor());
}

// The item windows: the form the catalogue gives, embedded in a container,
// with the selection announced around it and ViewEx put back.
TEST_F(TCatLookUpTest, TheItemWindowsShowTheFormTheCatalogueGives) {
  struct TForm : TCustomCatItemForm0 {
    void SetDisplayMode(TCatDisplayMode) override {}
  } form;
  TCatItem& item = Add("A");
  std::vector<TCatItem*> announced;
  cat.OnItemSelChange = [&](TCustomCat&, TCatItem* selected, bool) { announced.push_back(selected); };
  std::vector<TCatDisplayMode> asked;
  bool giveForm = false;
  cat.OnGetFormEx = [&](TComponent*, TCatDisplayMode mode, TCatItem*, TCustomCatItemForm0*& given) {
    asked.push_back(mode);
    given = giveForm ? &form : nullptr;
  };
  ShowItemInfo(nullptr, item);
  EXPECT_EQ(windows.Containers, 0);
  giveForm = true;
  ShowItemInfo(nullptr, item);
  EXPECT_EQ(windows.Containers, 1);
  // Over both calls the item is announced once, and the last announcement is null, so no selection
  // is left behind.
  EXPECT_EQ(announced, (std::vector<TCatItem*>{nullptr, nullptr, nullptr, &item, nullptr}));
  EXPECT_FALSE(cat.ViewEx);
  windows.Answer = {kCatWindowOk, ""};
  EXPECT_EQ(EditItemInContainer(nullptr, nullptr, item), kCatWindowOk);
  giveForm = false;
  EXPECT_EQ(EditItemInContainer(nullptr, nullptr, item), 0);
  // Each of the four calls asks for a form exactly once, also when none is given; in that case the
  // edit answers 0.
  EXPECT_EQ(asked, (std::vector<TCatDisplayMode>{cdmViewItems, cdmViewItems, cdmEditItems, cdmEditItems}));
  EXPECT_FALSE(cat.ViewEx);
}

TEST_F(TCatLookUpTest, APopUpListOwnsItsLookUp) {
  Add("A");
  // The call takes a catalogue and no look-up, so the one recorded was created for this list.
  PopUpCatLookUpList(nullptr, cat, rsCaption, "A", "", nullptr);
  ASSERT_NE(windows.PoppedUp, nullptr);
  EXPECT_EQ(windows.PoppedUp->GetCat(), &cat);
  EXPECT_TRUE(windows.PoppedUp->GetAddEditItem());
  EXPECT_TRUE(windows.PoppedUp->PopUpOwned);
}

}  // namespace
}  // namespace hqz::test
