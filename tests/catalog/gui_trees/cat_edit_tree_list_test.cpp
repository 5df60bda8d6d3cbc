// The catalogue edit tree list: committing the edited item, cancelling,
// inserting, deleting, copying, pasting and importing, and the commit the
// main window asks for before saving.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>

#include "catalog/cats/cat_transfer.h"
#include "catalog/gui_trees/cat_tree_test.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/desktop/object_clipboard.h"
#include "core/testing/recording_clipboard.h"
#include "shell/shell_globals.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Edits a catalogue through its tree list and checks the tree, the catalogue and the question
// boxes after each operation. Focusing a node makes its item the edited one; leaving or committing
// it needs a symbol, and cancelling restores the copy saved when editing began. Inserting,
// deleting, pasting and importing go through the tree, and the catalogue's callbacks may veto an
// item or are told afterwards. Expected results are written as symbol:level lists, where Shape
// reads the nodes and Order the catalogue. The scripted answer in boxes decides what happens after
// a question.
class TCatEditTreeListTest : public TCatTreeTest {
 protected:
  // The symbols of the clipboard's payload.
  static std::string Payload() {
    std::string symbols;
    // The cast gives null when the clipboard holds no collection data. The loop then does not run
    // and the result is an empty string.
    const auto* data = dynamic_cast<const TCollectionClipboardData*>(ObjectClipboard().GetData());
    for (int32_t i = 0; data && i < data->Collection().Count(); ++i) {
      const TCatItem* item = AsCatItem(data->Collection().At(i));
      symbols += (symbols.empty() ? "" : " ") + item->GetSymbol() + ":" + std::to_string(item->GetTreeLevel());
    }
    return symbols;
  }
  // Takes the place of the desktop clipboard, so a test can offer a block as if it came from
  // another process.
  TRecordingClipboard desktop_;
};

// A newly inserted item has an empty symbol, and until it gets one the tree refuses to commit it.
// The shell's commit hook goes through the same check, so the window cannot save around it.
TEST_F(TCatEditTreeListTest, AnEmptySymbolKeepsTheFocusAndRefusesTheCommit) {
  Add("A");
  Add("B");
  TCatEditTreeList tree;
  tree.SetCat(&cat_);
  InstallCatTreeCommit();
  tree.InsertNew();
  ASSERT_EQ(cat_.GetCount(), 3);
  TCatItem* added = tree.FocusedCatItem();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetSymbol(), "");
  EXPECT_EQ(tree.EditedItem(), added);
  boxes.Clear();
  EXPECT_FALSE(tree.CommitCurrent());
  EXPECT_FALSE(ShellGlobals().CommitCatalogueEdit());
  // Two refusals, one from the direct call and one through the shell hook, each showing its own
  // message.
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Nie podany symbol katalogowy definiowanego elementu."));
  // Moving on is refused too: the focus comes back.
  tree.FocusNode(Node(tree, "A"));
  EXPECT_EQ(tree.FocusedCatItem(), added);
  // Once the symbol is set, the same two calls succeed.
  added->SetSymbol("N");
  EXPECT_TRUE(tree.CommitCurrent());
  EXPECT_TRUE(ShellGlobals().CommitCatalogueEdit());
}

TEST_F(TCatEditTreeListTest, TheActiveEditTreeIsTheNewestStillOpen) {
  EXPECT_EQ(ActiveEditTreeList(), nullptr);
  InstallCatTreeCommit();
  // With no edit tree open there is nothing to commit, and the hook answers true so that saving
  // can go on.
  EXPECT_TRUE(ShellGlobals().CommitCatalogueEdit());
  auto first = std::make_unique<TCatEditTreeList>();
  {
    // Opened later, so it becomes the active tree. When it is destroyed at the end of the block,
    // the older tree takes over again.
    TCatEditTreeList second;
    EXPECT_EQ(ActiveEditTreeList(), &second);
  }
  EXPECT_EQ(ActiveEditTreeList(), first.get());
  first.reset();
  EXPECT_EQ(ActiveEditTreeList(), nullptr);
}

TEST_F(TCatEditTreeListTest, CancelWritesTheSavedCopyBack) {
  Add("A")->SetDescription("przed");
  Add("B");
  TCatEditTreeList tree;
  int before = 0, after = 0;
  cat_.OnBeforeCancelEdit = [&before](TCustomCat&, TCatItem*) { ++before; };
  cat_.OnAfterCancelEdit = [&after](TCustomCat&, TCatItem*) { ++after; };
  tree.SetCat(&cat_);
  // Focus moves to B and back to A, so that A becomes the edited item afresh and the copy saved
  // for it holds "przed".
  tree.FocusNode(Node(tree, "B"));
  tree.FocusNode(Node(tree, "A"));
  TCatDocItem* a = Item("A");
  ASSERT_EQ(tree.EditedItem(), a);
  EXPECT_TRUE(tree.CanCancelEdit());
  // The edit goes straight into the catalogue item; cancelling has to write the saved copy back
  // into that same object.
  a->SetDescription("po");
  EXPECT_TRUE(tree.CancelEdit());
  EXPECT_EQ(a->GetDescription(), "przed");
  // Writing the copy back must not break the link between the item and its tree node.
  EXPECT_EQ(a->GetTreeNode(), Node(tree, "A"));
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 1);
}

TEST_F(TCatEditTreeListTest, DeletingACollapsedGroupDeletesEverythingUnderItAfterOneQuestion) {
  Add("G", 0);
  Add("G1", 1);
  Add("G1a", 2);
  Add("H", 0);
  Add("S", 0)->SetPredefinied(true);
  TCatEditTreeList tree;
  int deletedEvents = 0;
  cat_.OnDeletedItems = [&deletedEvents](TCustomCat&) { ++deletedEvents; };
  tree.SetCat(&cat_);
  // Collapsed, the group stands for its whole subtree: choosing G also takes G1 and G1a, and a
  // single question covers all three.
  tree.CollapseAll();
  Choose(tree, "G");
  boxes.Answer = idYes;
  boxes.Clear();
  tree.DeleteSelected(true);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(Shape(tree), "H:0 S:0");
  EXPECT_EQ(Order(), "H:0 S:0");
  // The callback comes once for the whole deletion, not once for each of the three items.
  EXPECT_EQ(deletedEvents, 1);
  // An item that does not allow deletion stays; No changes nothing.
  Choose(tree, "S");
  EXPECT_FALSE(tree.CanDelete());
  tree.DeleteSelected(false);
  EXPECT_EQ(Shape(tree), "H:0 S:0");
  // The question is asked again for H, and the answer No leaves both the node and the item in
  // place.
  boxes.Answer = idNo;
  Choose(tree, "H");
  tree.DeleteSelected(true);
  EXPECT_EQ(Shape(tree), "H:0 S:0");
}

TEST_F(TCatEditTreeListTest, OnDeleteItemKeepsAnItemAndTheGroupAboveIt) {
  Add("G", 0);
  Add("G1", 1);
  Add("G2", 1);
  TCatEditTreeList tree;
  // The callback allows G and G1 but refuses G2. G has to stay as well, since G2 would otherwise
  // lose its parent, so two of the three items remain.
  cat_.OnDeleteItem = [](TCustomCat&, TCatItem* item, bool& allow) { allow = item->GetSymbol() != "G2"; };
  tree.SetCat(&cat_);
  tree.CollapseAll();
  Choose(tree, "G");
  tree.DeleteSelected(false);
  EXPECT_EQ(Shape(tree), "G:0 G2:1");
  EXPECT_EQ(cat_.GetCount(), 2);
}

TEST_F(TCatEditTreeListTest, CopyingAnExpandedGroupCopiesOnlyItsLineAndTheSelectedItems) {
  Add("G", 0);
  Add("G1", 1);
  Add("G2", 1);
  Add("H", 0);
  TCatEditTreeList tree;
  tree.SetCat(&cat_);
  // Expanded, a group's line stands only for itself: G and the separately selected G2 are copied
  // and G1 is left out. After collapsing, G alone brings both children along.
  tree.ExpandAll();
  Choose(tree, "G");
  tree.SelectNode(*Node(tree, "G2"));
  tree.CopyToClipboard();
  EXPECT_EQ(Payload(), "G:0 G2:1");
  tree.CollapseAll();
  Choose(tree, "G");
  tree.CopyToClipboard();
  EXPECT_EQ(Payload(), "G:0 G1:1 G2:1");
  // The items themselves stay in their catalogue.
  EXPECT_EQ(cat_.GetCount(), 4);
}

// A pasted symbol gets a number and an underscore in front, starting at 1 and going up until it is
// free. With a maximum length of 4, ABCD is cut to make room: 1_AB is taken, so the item becomes
// 2_AB.
TEST_F(TCatEditTreeListTest, APastedItemTakesTheSmallestFreeNumber) {
  struct TCase {
    const char* Name;
    int32_t MaxLength;
    const char* Copied;
    const char* Present;
    const char* Pasted;
  };
  const TCase cases[] = {
      {"1_A taken", 0, "A", "1_A", "2_A"},
      {"none taken", 0, "A", "Z", "1_A"},
      {"cut to the maximum length", 4, "ABCD", "1_AB", "2_AB"},
  };
  for (const TCase& c : cases) {
    // The catalogue is emptied and a new tree built for each case, so a number taken in one case
    // does not count in the next.
    cat_.Clear();
    cat_.MaxSymbolLength = c.MaxLength;
    Add(c.Copied);
    Add(c.Present);
    TCatEditTreeList tree;
    tree.SetCat(&cat_);
    Choose(tree, c.Copied);
    tree.CopyToClipboard();
    tree.PasteFromClipboard();
    EXPECT_NE(Item(c.Pasted), nullptr) << c.Name << ": " << Order();
    // Three items: the copied one, the one already present and the pasted one.
    EXPECT_EQ(cat_.GetCount(), 3) << c.Name;
    EXPECT_EQ(tree.FocusedCatItem(), Item(c.Pasted)) << c.Name;
  }
}

TEST_F(TCatEditTreeListTest, AGroupPastedAtTheEndKeepsItsLevels) {
  Add("G", 0);
  Add("G1", 1);
  TCatEditTreeList tree;
  tree.SetCat(&cat_);
  tree.CollapseAll();
  Choose(tree, "G");
  tree.CopyToClipboard();
  // G1 is the last node. The pasted group has level 0, so it goes behind the whole of G and not
  // under it, and its child stays one level deeper.
  Choose(tree, "G1");
  tree.PasteFromClipboard();
  EXPECT_EQ(Shape(tree), "G:0 G1:1 1_G:0 1_G1:1");
}

TEST_F(TCatEditTreeListTest, APasteOfAnotherFormatOrADamagedBlockPastesNothing) {
  Add("A");
  TCatEditTreeList tree;
  tree.SetCat(&cat_);
  // A second format is registered by name, because the refusal message is expected to name the
  // format found on the clipboard.
  RegisterClipboardDataType(0x0104F0D2, "Inny", "");
  ObjectClipboard().SetData(std::make_unique<TCollectionClipboardData>(0x0104F0D2));
  boxes.Clear();
  tree.PasteFromClipboard();
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("Inny"), std::string::npos);
  EXPECT_EQ(cat_.GetCount(), 1);

  // Another copy of the program offers a block of this catalogue's format
  // whose content is cut short.
  std::string block;
  for (int32_t v : {1, 1, 1, 1, 1}) block.append(reinterpret_cast<const char*>(&v), 4);
  const uint32_t code = kTreeTestClipboardCode;
  block.append(reinterpret_cast<const char*>(&code), 4);
  // The length is given explicitly because the bytes contain zeros, at which an append of a plain
  // C string would stop.
  block.append("\x05\x00\x00\x00\xff", 5);
  desktop_.PutObjects(block);
  boxes.Clear();
  tree.PasteFromClipboard();
  // The damaged block must be refused as a whole, with a message and without leaving a half-read
  // item behind.
  EXPECT_EQ(cat_.GetCount(), 1);
  EXPECT_FALSE(boxes.Calls.empty());
}

TEST_F(TCatEditTreeListTest, InsertingFollowsTheRuleAndTheCatalogueMayRefuse) {
  Add("G", 0);
  Add("G1", 1);
  Add("H", 0);
  TCatEditTreeList tree;
  tree.SetCat(&cat_);
  auto item = std::make_unique<TCatDocItem>();
  item->SetSymbol("N");
  item->SetTreeLevel(1);
  // Index 2 is H, the last node. An item of level 1 placed after it goes under it and so gets
  // index 3, which the call returns.
  EXPECT_EQ(tree.InsertItemAt(2, std::move(item), false), 3);
  EXPECT_EQ(Shape(tree), "G:0 G1:1 H:0 N:1");
  cat_.OnInsertItem = [](TCustomCat&, TCatItem*, bool& allow) { allow = false; };
  // A refusal by the callback shows as -1, and the count stays at four.
  EXPECT_EQ(tree.InsertItemAt(0, nullptr, false), -1);
  EXPECT_EQ(cat_.GetCount(), 4);
  cat_.DisplayMode = cdmViewItems;
  // This callback leaves the allow flag alone, so the -1 that follows comes from the view mode and
  // not from a veto.
  cat_.OnInsertItem = [](TCustomCat&, TCatItem*, bool&) {};
  EXPECT_EQ(tree.InsertItemAt(0, nullptr, false), -1);
}

TEST_F(TCatEditTreeListTest, ImportAnswersApplyToEveryFurtherDuplicate) {
  TTempDir dir("cattreeimport");
  TFileVerInfo info{"VTRCDTST1.00", "", "", "", "", true, nullptr};
  const std::string file = dir.File("import.tst");
  {
    TCat source;
    // With sorting off, the source catalogue keeps A, B, C in the order they were inserted, which
    // the expected results rely on.
    source.SetSortedQuiet(false);
    for (const char* symbol : {"A", "B", "C"}) {
      auto item = std::make_unique<TCatDocItem>();
      item->SetSymbol(symbol);
      source.InsertItemAt(source.GetCount(), std::move(item));
    }
    std::vector<TCatItem*> items;
    for (int32_t i = 0; i < source.GetCount(); ++i) items.push_back(source.GetItemAt(i));
    ASSERT_TRUE(WriteItemsToCatalogueFile(source, items, file, info));
  }
  // The loader takes its version data from this callback. Only a pointer is handed over, so info
  // has to live until the last import of the test.
  cat_.OnLoadItems = [&info](TCustomCat&, std::string&, TFileVerInfo*& given, bool&) { given = &info; };
  struct TCase {
    const char* Name;
    int Answer;
    const char* Order;
    size_t Questions;
  };
  // The file holds A, B and C, and A and B are already present, so there are two duplicates. Yes
  // imports one under a new number and asks again for the next; yes to all asks once and renames
  // both; no to all asks once and skips both. Cancel at the first duplicate imports nothing, not
  // even C.
  const TCase cases[] = {
      {"yes to all", idYesToAll, "A:0 B:0 1_A:0 1_B:0 C:0", 1},
      {"no to all", idNoToAll, "A:0 B:0 C:0", 1},
      {"yes", idYes, "A:0 B:0 1_A:0 1_B:0 C:0", 2},
      {"cancel", idCancel, "A:0 B:0", 1},
  };
  for (const TCase& c : cases) {
    cat_.Clear();
    Add("A");
    Add("B");
    TCatEditTreeList tree;
    tree.SetCat(&cat_);
    // The import goes in behind the chosen node, so B must be chosen for the new items to follow
    // it.
    Choose(tree, "B");
    boxes.Clear();
    boxes.Answer = c.Answer;
    tree.LoadItemsFromFile(-1, file);
    // Writes the order of the nodes back to the catalogue, from which the expected string is read.
    tree.StoreOrder(false);
    EXPECT_EQ(Order(), c.Order) << c.Name;
    EXPECT_EQ(boxes.Calls.size(), c.Questions) << c.Name;
    // Stops the test before Calls[0] is read from an empty list.
    ASSERT_FALSE(boxes.Calls.empty()) << c.Name;
    // The low four bits of the flags select the set of buttons; the mask drops whatever else the
    // flags carry.
    EXPECT_EQ(boxes.Calls[0].Flags & 0x0F, static_cast<uint32_t>(mbYesYesToAllNoNoToAllCancel)) << c.Name;
  }
}

TEST_F(TCatEditTreeListTest, ADamagedImportChangesNothing) {
  TTempDir dir("cattreeimport");
  TFileVerInfo info{"VTRCDTST1.00", "", "", "", "", true, nullptr};
  const std::string file = dir.File("damaged.tst");
  {
    std::ofstream out(file, std::ios::binary);
    // The text begins with the expected version string, but no catalogue data follows it.
    out << "VTRCDTST1.00 this is not a catalogue";
  }
  cat_.OnLoadItems = [&info](TCustomCat&, std::string&, TFileVerInfo*& given, bool&) { given = &info; };
  Add("A");
  TCatEditTreeList tree;
  tree.SetCat(&cat_);
  boxes.Clear();
  tree.LoadItemsFromFile(-1, file);
  // The item that was there before is untouched, and the one message names the file.
  EXPECT_EQ(Order(), "A:0");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("damaged.tst"), std::string::npos);
}

TEST_F(TCatEditTreeListTest, TheEndOfADragTellsTheCatalogue) {
  Add("A");
  Add("B");
  TCatEditTreeList tree;
  int moved = 0;
  cat_.OnMovedItems = [&moved](TCustomCat&) { ++moved; };
  tree.SetCat(&cat_);
  // The global data version is noted first, because the end of a drag has to raise it so that
  // others notice the change.
  const uint32_t version = CoreGlobals().DataVersion;
  tree.MoveNode(*Node(tree, "B"), tree.Nodes(), 0);
  tree.DoEndDrag();
  EXPECT_EQ(moved, 1);
  EXPECT_GT(CoreGlobals().DataVersion, version);
  // The new order makes the remembered position of the handed-out item stale, so it is reset to
  // -1.
  EXPECT_EQ(tree.HandedOutIndex(), -1);
}

TEST_F(TCatEditTreeListTest, TheActionsReachTheTree) {
  Add("A");
  TCatEditTreeList tree;
  tree.SetCat(&cat_);
  Choose(tree, "A");
  EXPECT_EQ(tree.ActionTargetKind(), TActionTargetKind::CatTreeList);
  EXPECT_TRUE(tree.ActionEnabled(TActionCommand::Copy));
  // Paste is off until something has been copied; the Copy command below is what turns it on.
  EXPECT_FALSE(tree.ActionEnabled(TActionCommand::Paste));
  tree.RunAction(TActionCommand::Copy, 0);
  EXPECT_TRUE(tree.ActionEnabled(TActionCommand::Paste));
  tree.RunAction(TActionCommand::Paste, 0);
  EXPECT_EQ(cat_.GetCount(), 2);
  EXPECT_TRUE(tree.ActionEnabled(TActionCommand::ListInsert));
  // In view mode the commands that change the catalogue are off, Paste included, although the
  // clipboard still holds the copied item.
  cat_.DisplayMode = cdmViewItems;
  EXPECT_FALSE(tree.ActionEnabled(TActionCommand::ListInsert));
  EXPECT_FALSE(tree.ActionEnabled(TActionCommand::Paste));
}

TEST_F(TCatEditTreeListTest, TheEditTreeRenders) {
  Add("Grupa", 0);
  // The empty symbol is there on purpose, so that the picture also shows the row of an item not
  // yet named.
  Add("", 1);
  Add("Element", 1);
  TCatEditTreeList tree;
  tree.resize(320, 160);
  tree.SetCat(&cat_);
  tree.show();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(tree.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/cat_edit_tree_list.png"));
  EXPECT_EQ(tree.selectionMode(), QAbstractItemView::ExtendedSelection);
}

}  // namespace
}  // namespace hqz::test
