/*
 * Runs a catalogue's select, view, edit and manager dialogs against recorded windows. A test
 * scripts the reply in windows.Answer, calls an entry point of the catalogue and reads the
 * requests from windows.Runs. windows.OnRun is called during a run, where state that is put back
 * afterwards can still be seen, and message boxes are collected in boxes. Answers, runs and boxes
 * carry over from one call to the next inside a test, so the tests reset what they are about to
 * count.
 */
#include <gtest/gtest.h>

#include "catalog/base/catalog_messages.h"
#include "catalog/catalog_test.h"
#include "catalog/dialogs/cat_dlg.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/testing/recording_cat_windows.h"

namespace hqz::test {
namespace {

class TCatDialogsTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    // Caption and name are different texts, so finding "Katalog" in a request or a message proves
    // that the caption was used.
    cat.Caption = "Katalog";
    cat.SetName("Cat");
    for (const char* symbol : {"A", "B", "C"}) cat.InsertItem(MakeItem(symbol));
  }
  TRecordingCatWindows windows;
  TCat cat;
};

TEST_F(TCatDialogsTest, TheDialogOfEachModeFallsBackInItsOrder) {
  TCatDlg select, view, edit;
  struct TCase {
    TCatDisplayMode Mode;
    bool Select, View, Edit;
    TCatDlg* Expected;
  };
  // The flags say which dialogs are linked. Select mode asks select, view, edit in that order; the
  // edit modes ask edit, select, view; view mode asks view, select, edit. So cdmEditandSelectItems
  // without an edit dialog gets &select although a view dialog is linked too.
  const TCase cases[] = {
      {cdmSelectItem, true, true, true, &select},
      {cdmSelectItem, false, true, true, &view},
      {cdmSelectItem, false, false, true, &edit},
      {cdmEditItems, true, true, true, &edit},
      {cdmEditandSelectItems, true, true, false, &select},
      {cdmEditItems, false, true, false, &view},
      {cdmViewItems, true, true, true, &view},
      {cdmViewItems, true, false, true, &select},
      {cdmViewItems, false, false, true, &edit},
      {cdmViewItems, false, false, false, nullptr},
  };
  for (const TCase& c : cases) {
    cat.SetSelectCatDlg(c.Select ? &select : nullptr);
    cat.SetViewCatDlg(c.View ? &view : nullptr);
    cat.SetEditCatDlg(c.Edit ? &edit : nullptr);
    cat.DisplayMode = c.Mode;
    EXPECT_EQ(cat.ChooseDialog(), c.Expected) << c.Mode << c.Select << c.View << c.Edit;
  }
}

TEST_F(TCatDialogsTest, TheLinksOfCatalogueAndDialogHoldOnBothSides) {
  TCatDlg first;
  auto second = std::make_unique<TCatDlg>();
  cat.SetSelectCatDlg(&first);
  // One dialog holds two places, but has a single link back. That link must last until both places
  // are given up: losing the select place changes nothing, clearing the view place makes GetCat
  // null.
  cat.SetViewCatDlg(&first);
  EXPECT_EQ(first.GetCat(), &cat);
  cat.SetSelectCatDlg(second.get());
  // Still the view dialog.
  EXPECT_EQ(first.GetCat(), &cat);
  cat.SetViewCatDlg(nullptr);
  EXPECT_EQ(first.GetCat(), nullptr);
  EXPECT_EQ(second->GetCat(), &cat);
  // A dialog that goes must clear the catalogue's pointer to it, or the catalogue would keep the
  // address of a freed object. The lines below check the opposite direction, with the catalogue
  // going first.
  second.reset();
  EXPECT_EQ(cat.GetSelectCatDlg(), nullptr);
  auto other = std::make_unique<TCat>();
  TCatManagerDlg manager;
  other->SetEditCatDlg(&first);
  other->SetCatManagerDlg(&manager);
  EXPECT_EQ(manager.GetCat(), other.get());
  other.reset();
  EXPECT_EQ(first.GetCat(), nullptr);
  EXPECT_EQ(manager.GetCat(), nullptr);
}

// Which buttons each entry point shows, and the mode it runs in.
TEST_F(TCatDialogsTest, ButtonsFollowTheDisplayMode) {
  TCatDlgTreeList dialog;
  dialog.SetOptions(CatDisplayOptions({voInfoItemBtn, voProd}));
  // The same dialog stands in all three places, so the differences between the rows come from the
  // entry point alone and not from the dialog's options.
  cat.SetSelectCatDlg(&dialog);
  cat.SetViewCatDlg(&dialog);
  cat.SetEditCatDlg(&dialog);
  struct TCase {
    std::function<void()> Call;
    TCatDisplayMode Mode;
    bool SelectButton, CancelButton, Extended;
  };
  const TCase cases[] = {
      {[&] { cat.SelectItem("A", nullptr); }, cdmSelectItem, true, true, false},
      {[&] { cat.ViewItems("A", nullptr); }, cdmViewItems, false, false, false},
      {[&] { cat.EditItems("A"); }, cdmEditandSelectItems, true, true, true},
      {[&] { cat.EditItemsInPanel("A", true, nullptr, nullptr, false); }, cdmEditItems, false, false, true},
  };
  for (const TCase& c : cases) {
    windows.Runs.clear();
    c.Call();
    ASSERT_EQ(windows.Runs.size(), 1u) << c.Mode;
    const TCatWindowRequest& r = windows.Runs[0];
    EXPECT_EQ(r.Mode, c.Mode);
    EXPECT_EQ(r.SelectButton, c.SelectButton) << c.Mode;
    EXPECT_EQ(r.CancelButton, c.CancelButton) << c.Mode;
    EXPECT_EQ(r.Extended, c.Extended) << c.Mode;
    EXPECT_TRUE(r.InfoButton);
    EXPECT_TRUE(r.Producer);
    EXPECT_FALSE(r.SelectProducer);
    EXPECT_EQ(r.Caption, "Katalog");
    EXPECT_EQ(r.ListCaption, "Katalog");
    EXPECT_EQ(r.Symbol, "A");
  }
  // The modes are back as they were, the flag of an open dialog too.
  EXPECT_EQ(cat.DisplayMode, cdmSelectItem);
  EXPECT_FALSE(cat.DialogOpen);
}

TEST_F(TCatDialogsTest, NotifyCallsBackOnlyForAChangedSymbol) {
  TCatDlg dialog;
  cat.SetSelectCatDlg(&dialog);
  cat.SetEditCatDlg(&dialog);
  std::vector<std::string> calls;
  const TCustomCat::TCatChangeEvent onChange = [&](TComponent& sender, const std::string& chosen) {
    EXPECT_EQ(&sender, &cat);
    calls.push_back(chosen);
  };
  struct TCase {
    int32_t Result;
    std::string Answer, Expected;
    bool Called;
  };
  // A callback needs an OK result, an answer that is not blank and a symbol other than the "A"
  // passed in. Two spaces with OK count as no choice and keep "A". kCatDialogCancelled is returned
  // as it is, but without a callback.
  const TCase cases[] = {
      {kCatWindowOk, "B", "B", true},
      {kCatWindowOk, "A", "A", false},
      {kCatWindowCancel, "B", "A", false},
      {kCatWindowOk, "  ", "A", false},
      {kCatWindowOk, kCatDialogCancelled, kCatDialogCancelled, false},
  };
  for (const TCase& c : cases) {
    calls.clear();
    windows.Answer = {c.Result, c.Answer};
    EXPECT_EQ(cat.SelectItemNotify("A", nullptr, onChange), c.Expected);
    EXPECT_EQ(calls.size(), c.Called ? 1u : 0u) << c.Answer;
  }
  // A dialog already open on the catalogue: the edit entry uses the plain window.
  cat.DialogOpen = true;
  windows.Answer = {kCatWindowOk, "C"};
  calls.clear();
  EXPECT_EQ(cat.EditItemsNotify("A", onChange), "C");
  EXPECT_EQ(calls, std::vector<std::string>{"C"});
  EXPECT_FALSE(windows.Runs.back().InfoButton);
}

TEST_F(TCatDialogsTest, ASelectOnASmallCatalogueOpensTheLargerIndexedOne) {
  TIndCat ind;
  TCat pictures;
  // With 2000 items against 10, calls made on work run on ind, with ind's own dialog. The sizes
  // are far apart, so the test does not pin where the switch happens.
  for (int i = 0; i < 2000; ++i) ind.InsertItem(MakeItem("I" + std::to_string(i)));
  TCat work;
  for (int i = 0; i < 10; ++i) work.InsertItem(MakeItem("W" + std::to_string(i)));
  work.SetIndCat(&ind);
  work.SetPicturesCat(&pictures);
  // Cleared here so that the check after the two calls shows the pictures catalogue of work being
  // handed on to ind.
  ind.SetPicturesCat(nullptr);
  TCatDlg workDialog, indDialog;
  work.SetSelectCatDlg(&workDialog);
  ind.SetSelectCatDlg(&indDialog);
  ind.SetViewCatDlg(&indDialog);
  work.SelectItem("I5", nullptr);
  work.ViewItems("I5", nullptr);
  ASSERT_EQ(windows.Runs.size(), 2u);
  EXPECT_EQ(windows.Runs[0].Cat, &ind);
  EXPECT_EQ(windows.Runs[0].Dialog, &indDialog);
  EXPECT_EQ(windows.Runs[1].Cat, &ind);
  EXPECT_EQ(ind.GetPicturesCat(), &pictures);
  // A working catalogue holding more than its indexed one keeps the call.
  while (ind.GetCount() > 5) ind.FreeItemAt(0);
  work.SelectItem("W1", nullptr);
  EXPECT_EQ(windows.Runs.back().Cat, &work);
  work.SelectItemInTree(nullptr, "W1", nullptr, nullptr);
  EXPECT_EQ(windows.TreePopUps, std::vector<std::string>{":W1"});
}

TEST_F(TCatDialogsTest, MissingDialogsAreReportedAndAnswerEmpty) {
  struct TCase {
    std::function<std::string()> Call;
    std::string Box;
  };
  // No dialog is linked at all. The answer is an empty string and not the "A" passed in, unlike a
  // cancelled SelectItemNotify, which keeps "A". EditItems gives no message; its empty Box holds
  // because boxes is cleared before each row.
  const TCase cases[] = {
      {[&] { return cat.SelectItem("A", nullptr); }, "The SelectCatDlg is not connected."},
      {[&] { return cat.SelectItemNotify("A", nullptr, nullptr); }, "The SelectCatDlg is not connected."},
      {[&] { return cat.ViewItems("A", nullptr); }, "The ViewCatDlg is not connected."},
      {[&] { return cat.EditItemsInPanel("A", false, nullptr, nullptr, false); }, "The EditCatDlg is not connected."},
      {[&] { return cat.EditItems("A"); }, ""},
  };
  for (const TCase& c : cases) {
    boxes.Clear();
    EXPECT_EQ(c.Call(), "");
    EXPECT_EQ(boxes.LastText(), c.Box);
  }
  EXPECT_TRUE(windows.Runs.empty());
}

TEST_F(TCatDialogsTest, ViewItemNamesAnUnknownSymbolAndOpensTheViewAllTheSame) {
  TCatDlg dialog;
  cat.SetViewCatDlg(&dialog);
  cat.ViewItem("B");
  EXPECT_TRUE(boxes.Calls.empty());
  cat.ViewItem("ZZ");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), "W katalogu '!BKatalog!b' nie ma elementu o symbolu '!BZZ!b'.");
  EXPECT_EQ(windows.Runs.size(), 2u);
  EXPECT_EQ(windows.Runs.back().Symbol, "ZZ");
}

TEST_F(TCatDialogsTest, DisplayModesChangeAlongTheChainWhileADialogRuns) {
  TCat linked, last;
  cat.SetLinkedCat(&linked);
  linked.SetLinkedCat(&last);
  linked.DisplayMode = cdmSelectItem;
  last.DisplayMode = cdmEditItems;
  // The chain stops at the first catalogue that has the mode.
  cat.DisplayMode = cdmViewItems;
  // cat goes from view to select and passes the mode on. linked is in cdmSelectItem already, so
  // the walk ends there and last keeps cdmEditItems although it differs too.
  cat.SetDisplayMode(cdmSelectItem);
  EXPECT_EQ(last.DisplayMode, cdmEditItems);
  TCatDlg dialog;
  cat.SetSelectCatDlg(&dialog);
  cat.DisplayMode = cdmViewItems;
  std::vector<TCatDisplayMode> during;
  // The modes are recorded during the run because cat is back in cdmViewItems once SelectItem
  // returns.
  windows.OnRun = [&](const TCatWindowRequest&) {
    during = {cat.DisplayMode, linked.DisplayMode, last.DisplayMode};
    EXPECT_TRUE(cat.DialogOpen);
  };
  int changed = 0;
  CatalogGlobals().CatalogueChanged = [&](TCustomCat& c) {
    EXPECT_EQ(&c, &cat);
    ++changed;
  };
  cat.SelectItem("A", nullptr);
  // The view-then-select change stops where a catalogue has the mode already.
  EXPECT_EQ(during, (std::vector<TCatDisplayMode>{cdmSelectItem, cdmSelectItem, cdmEditItems}));
  EXPECT_EQ(cat.DisplayMode, cdmViewItems);
  EXPECT_EQ(linked.DisplayMode, cdmSelectItem);
  EXPECT_EQ(last.DisplayMode, cdmEditItems);
  EXPECT_EQ(changed, 1);
}

TEST_F(TCatDialogsTest, TheExtendedAnswerSwitchesTheCatalogueOver) {
  TCatDlg plain;
  TCatDlgTreeList tree;
  cat.SetSelectCatDlg(&plain);
  // This reply sets SelectEx and asks for an extended run. The plain dialog has none, so the "B"
  // that came with it is dropped. SelectEx is then reset by hand, or the tree dialog would open
  // extended at once and skip the switch tested next.
  windows.Answer = {kCatWindowExtended, "B"};
  // The plain dialog has no extended window: its answer is empty.
  EXPECT_EQ(cat.SelectItem("A", nullptr), "");
  EXPECT_TRUE(cat.SelectEx);
  cat.SelectEx = false;
  cat.SetSelectCatDlg(&tree);
  // The answer is read after OnRun, so it can change between runs: the first tree run still gets
  // kCatWindowExtended, the extended one gets OK with "C". With the plain dialog's run that makes
  // three.
  windows.OnRun = [&](const TCatWindowRequest& r) {
    if (r.Extended) windows.Answer = {kCatWindowOk, "C"};
  };
  EXPECT_EQ(cat.SelectItem("A", nullptr), "C");
  EXPECT_EQ(windows.Runs.size(), 3u);
  // From now on the select entry opens the extended window at once.
  windows.OnRun = nullptr;
  windows.Answer = {kCatWindowOk, "B"};
  EXPECT_EQ(cat.SelectItem("A", nullptr), "B");
  EXPECT_TRUE(windows.Runs.back().Extended);
}

TEST_F(TCatDialogsTest, TheOpenWindowIsFoundAlongTheChain) {
  TCat before, after;
  before.SetLinkedCat(&cat);
  cat.SetLinkedCat(&after);
  TCatDlg own, beforeDialog, afterDialog;
  cat.SetSelectCatDlg(&own);
  before.SetSelectCatDlg(&beforeDialog);
  after.SetSelectCatDlg(&afterDialog);
  int window1 = 0, window2 = 0;
  EXPECT_EQ(own.GetOpenWindow(), nullptr);
  afterDialog.WindowOpened(&window2);
  EXPECT_EQ(own.GetOpenWindow(), &window2);
  // before is ahead of cat in the chain, and its window now wins over the one of after. The search
  // thus starts at the head of the chain, not at the dialog asked.
  beforeDialog.WindowOpened(&window1);
  EXPECT_EQ(own.GetOpenWindow(), &window1);
  // A window closes: the dialog forgets it.
  windows.OnRun = [&](const TCatWindowRequest& r) { r.Dialog->WindowOpened(&window1); };
  cat.SelectItem("A", nullptr);
  // GetOpenWindow would not do here: it would still find window1 through beforeDialog.
  EXPECT_EQ(own.OwnWindow(), nullptr);
}

TEST_F(TCatDialogsTest, TheManagerDialogCopiesTheListBackOnOkOnly) {
  TCatManagerDlg manager;
  cat.SetCatManagerDlg(&manager);
  EXPECT_EQ(manager.GetOptions(), 1930);
  EXPECT_EQ(TCatDlg().GetOptions(), 1929);
  TCatAuxList list = {{"A", cat.GetItemAt(0)}};
  manager.SetList(&list);
  std::vector<std::string> chosen;
  manager.OnChange = [&](TComponent& sender, const std::string& symbol) {
    EXPECT_EQ(&sender, &manager);
    chosen.push_back(symbol);
  };
  // The window works on a copy. This hook adds B on a cancelled run too, yet the caller's list
  // still has 1 entry after the cancel and 2 after the first OK.
  windows.OnManager = [&](const TCatManagerWindowRequest& r) {
    EXPECT_EQ(r.Caption, "Katalog");
    EXPECT_TRUE(r.OpenButton);
    r.List->push_back({"B", cat.GetItemAt(1)});
  };
  windows.Answer = {kCatWindowCancel, "B"};
  EXPECT_FALSE(manager.Execute());
  EXPECT_EQ(list.size(), 1u);
  EXPECT_TRUE(chosen.empty());
  manager.SetList(&list);
  // The list and the chosen symbol are separate results: OK with kCatDialogCancelled copies the
  // list back and makes Execute true, but OnChange is not called.
  windows.Answer = {kCatWindowOk, kCatDialogCancelled};
  EXPECT_TRUE(manager.Execute());
  EXPECT_EQ(list.size(), 2u);
  EXPECT_TRUE(chosen.empty());
  windows.Answer = {kCatWindowOk, "B"};
  EXPECT_TRUE(manager.Execute());
  EXPECT_EQ(chosen, std::vector<std::string>{"B"});
}

}  // namespace
}  // namespace hqz::test
