// The catalogue edit list: the working copy is stored back when another
// row becomes current, renames, empty and duplicate symbols, deleting,
// moving rows, importing and exporting, and the list commands.
#include "catalog/gui/lists/edit_cat_list_box.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalog/cats/cat_transfer.h"
#include "catalog/gui_lists/cat_lists_fixture.h"
#include "core/gui/qt_canvas.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Reads the row texts of the control itself; compared next to CatSymbols, it shows whether list
// and catalogue still agree.
std::vector<std::string> Rows(const TCustomCatListBox& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(FromQString(list.item(i)->text()));
  return rows;
}

// Four items in edit mode under one list. The catalogue is filled and its handlers are set before
// SetCat, so the list starts on complete data with row 0 current.
class TEditCatListBoxTest : public TCatListsTest {
 protected:
  void SetUp() override {
    TCatListsTest::SetUp();
    for (const char* symbol : {"A", "B", "C", "D"}) Add(symbol);
    cat_->DisplayMode = cdmEditItems;
    // Both handlers hand out the address of info_, a member, so the pointer stays valid for the
    // whole test.
    cat_->OnLoadItems = [this](TCustomCat&, std::string&, TFileVerInfo*& info, bool&) { info = &info_; };
    cat_->OnStoreItems = [this](TCustomCat&, std::string&, TFileVerInfo*& info, bool&) { info = &info_; };
    list_ = std::make_unique<TEditCatListBox>();
    list_->SetCat(cat_.get());
  }
  void TearDown() override {
    // The list was given a raw pointer to the catalogue, so it must go before the base TearDown
    // resets cat_.
    list_.reset();
    TCatListsTest::TearDown();
  }
  // The user moves to Row.
  void Select(int row) {
    // The row is set first, because SelectionChanged has to find the new row current when it deals
    // with the copy of the old one.
    list_->setCurrentRow(row);
    list_->SelectionChanged();
  }
  std::string Description(const std::string& symbol) {
    TCatItem* item = cat_->FindBySymbol(symbol);
    return item ? item->GetDescription() : "<none>";
  }

  TFileVerInfo info_{"VTRCDTST1.00", "", "", "", "", true, nullptr};
  std::unique_ptr<TEditCatListBox> list_;
};

TEST_F(TEditCatListBoxTest, TheFormEditsACopyThatIsStoredWhenTheRowChanges) {
  ASSERT_EQ(list_->currentRow(), 0);
  TCatItem* copy = list_->WorkingCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, cat_->GetItemAt(0));
  // While a row is edited, the catalogue's current item is the copy, not the stored item at index
  // 0.
  EXPECT_EQ(cat_->CurrentItem(), copy);
  copy->SetDescription("nowy opis");
  // The change stays in the copy until the move to row 2, which writes it to A and takes a copy of
  // C.
  EXPECT_EQ(Description("A"), "opis A");
  Select(2);
  EXPECT_EQ(Description("A"), "nowy opis");
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(list_->WorkingCopy()->GetSymbol(), "C");
}

TEST_F(TEditCatListBoxTest, CancelTakesAFreshCopy) {
  list_->WorkingCopy()->SetDescription("zmiana");
  list_->CancelEdit();
  EXPECT_EQ(list_->WorkingCopy()->GetDescription(), "opis A");
  // Leaving the row would store a pending change, so this also proves that the cancelled text is
  // gone and not merely hidden.
  Select(1);
  EXPECT_EQ(Description("A"), "opis A");
}

// Renaming an item to a free symbol adds a new item and keeps the old one;
// renaming an unnamed new item just names it.
TEST_F(TEditCatListBoxTest, RenamingAddsAnItemAndNamingANewItemNamesIt) {
  list_->WorkingCopy()->SetSymbol("A2");
  Select(3);
  // The catalogue appends A2 at index 4, while the list shows it at row 1, directly after A. The
  // two orders differ here on purpose.
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"A", "B", "C", "D", "A2"}));
  EXPECT_EQ(Rows(*list_), (std::vector<std::string>{"A", "A2", "B", "C", "D"}));
  EXPECT_EQ(Description("A2"), "opis A");

  list_->AddNewItem();
  // Four items, A2 and the unnamed one make 6; naming it later must leave the count at 6.
  ASSERT_EQ(cat_->GetCount(), 6);
  const int row = list_->currentRow();
  EXPECT_EQ(Rows(*list_)[row], "");
  list_->WorkingCopy()->SetSymbol("N");
  Select(0);
  EXPECT_EQ(cat_->GetCount(), 6);
  EXPECT_EQ(Rows(*list_)[row], "N");
  ASSERT_NE(cat_->FindBySymbol("N"), nullptr);
}

TEST_F(TEditCatListBoxTest, ARenameMarkWritesTheCopyOverItsItem) {
  list_->WorkingCopy()->SetSymbol("A9");
  // The flag is what separates this from the rename above: with it the copy replaces A and the
  // count stays 4, without it A9 would be a fifth item. The |= keeps the other state bits.
  list_->WorkingCopy()->ObjectState |= TCatItem::kStateRenamed;
  Select(1);
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"A9", "B", "C", "D"}));
  EXPECT_EQ(Rows(*list_), (std::vector<std::string>{"A9", "B", "C", "D"}));
}

// An empty symbol keeps the user on the item with the message.
TEST_F(TEditCatListBoxTest, AnEmptySymbolKeepsTheUserOnTheItem) {
  list_->AddNewItem();
  const int row = list_->currentRow();
  TCatItem* copy = list_->WorkingCopy();
  // Drops what was recorded so far, so the single call counted below comes from Select(3).
  boxes.Clear();
  Select(3);
  EXPECT_EQ(list_->currentRow(), row);
  // The same object, not a fresh copy, so what the user typed survives the refused move.
  EXPECT_EQ(list_->WorkingCopy(), copy);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), "Nie podany symbol katalogowy definiowanego elementu.");
  EXPECT_FALSE(list_->CommitAndReselect());
  // The item is still unnamed; the option alone turns the same commit from refused to accepted.
  cat_->AllowEmptySymbols = true;
  EXPECT_TRUE(list_->CommitAndReselect());
}

// A duplicate symbol asks first: No keeps the catalogue unchanged, Yes
// writes the edited item over the one of the symbol.
TEST_F(TEditCatListBoxTest, ADuplicateSymbolAsksBeforeOverwriting) {
  list_->WorkingCopy()->SetSymbol("C");
  list_->WorkingCopy()->SetDescription("z A");
  boxes.Answer = idNo;
  Select(1);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  // The question has to name the symbol that would be overwritten.
  EXPECT_NE(boxes.LastText().find("C"), std::string::npos);
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(Description("A"), "opis A");
  EXPECT_EQ(Description("C"), "opis C");

  // Answering No dropped the edit, so it is made again on a fresh copy of A.
  Select(0);
  list_->WorkingCopy()->SetSymbol("C");
  list_->WorkingCopy()->SetDescription("z A");
  boxes.Answer = idYes;
  Select(3);
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"A", "B", "C", "D"}));
  // The edit started from A but lands on C. The stored A was never touched and keeps its own
  // description, so no item is added or lost.
  EXPECT_EQ(Description("C"), "z A");
  EXPECT_EQ(Description("A"), "opis A");
  // Row 3 was asked for, yet the overwritten item ends up current.
  EXPECT_EQ(FromQString(list_->currentItem()->text()), "C");
}

TEST_F(TEditCatListBoxTest, DeletingAsksAndRemovesTheSelectedRows) {
  // Row 0 is already selected as the current row, so with rows 1 and 3 the selection is A, B and
  // D, and only C is left after Yes.
  list_->item(1)->setSelected(true);
  list_->item(3)->setSelected(true);
  boxes.Answer = idNo;
  list_->DeleteSelected();
  EXPECT_EQ(cat_->GetCount(), 4);
  // Cleared so that the flag checked below can only come from the deletion.
  cat_->SetModified(false);
  boxes.Answer = idYes;
  list_->DeleteSelected();
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"C"}));
  EXPECT_EQ(Rows(*list_), (std::vector<std::string>{"C"}));
  EXPECT_TRUE(cat_->GetModified());
  // The answer is still Yes, so it is the handler's refusal that keeps C.
  cat_->OnDeleteItem = [](TCustomCat&, TCatItem*, bool& allow) { allow = false; };
  list_->selectAll();
  list_->DeleteSelected();
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"C"}));
}

// The refusal must stop both sides: a row without an item, or an item without a row, would put
// them out of step.
TEST_F(TEditCatListBoxTest, ARefusedInsertAddsNothing) {
  allowInsert_ = false;
  list_->AddNewItem();
  EXPECT_EQ(cat_->GetCount(), 4);
  EXPECT_EQ(list_->count(), 4);
}

// A drop moves the selected rows and their items before the drop row, in
// their order, selected, the first one current.
TEST_F(TEditCatListBoxTest, ADropMovesTheSelectedRowsAndTheirItems) {
  // Target counts rows as they stand before the move, and the row count means the end. Moving rows
  // 0 and 2 to 4 leaves B, D and adds A, C. Moving row 0 to 2 puts A before C, giving B, A, C, D.
  // Rows 1 and 2 dropped at 1 stay where they are.
  struct TCase {
    std::vector<int> Selected;
    int Target;
    std::vector<std::string> Order;
  };
  const std::vector<TCase> cases = {
      {{0, 2}, 4, {"B", "D", "A", "C"}},
      {{3}, 0, {"D", "A", "B", "C"}},
      {{1, 2}, 1, {"A", "B", "C", "D"}},
      {{0}, 2, {"B", "A", "C", "D"}},
  };
  for (const TCase& c : cases) {
    TEditCatListBox list;
    list.SetCat(cat_.get());
    const std::vector<std::string> before = Rows(list);
    // A newly attached list has row 0 selected; left so, A would join the moved rows in every
    // case.
    list.clearSelection();
    for (int row : c.Selected) list.item(row)->setSelected(true);
    // The symbols are noted before the move, since afterwards the row numbers stand for other
    // items.
    std::vector<std::string> moved;
    for (int row : c.Selected) moved.push_back(before[row]);
    list.MoveSelectedTo(c.Target);
    EXPECT_EQ(Rows(list), c.Order) << c.Target;
    EXPECT_EQ(CatSymbols(), c.Order) << c.Target;
    EXPECT_EQ(FromQString(list.currentItem()->text()), moved.front());
    EXPECT_EQ(list.selectedItems().size(), qsizetype(moved.size()));
    // Back to the start for the next case.
    list.clearSelection();
    for (int i = 0; i < list.count(); ++i) list.item(i)->setSelected(true);
    std::vector<TCatItem*> items;
    for (const char* s : {"A", "B", "C", "D"}) items.push_back(cat_->FindBySymbol(s));
    for (TCatItem* item : items) cat_->InsertItemAt(cat_->GetCount(), cat_->RemoveItem(item));
  }
}

// Loading a file whose items all exist, answering Cancel at the first
// question, loads nothing and leaves the list unchanged.
TEST_F(TEditCatListBoxTest, CancelAtTheFirstQuestionLoadsNothing) {
  TTempDir dir("editcatlist");
  const std::string path = dir.File("all.tst");
  std::vector<TCatItem*> all;
  for (int i = 0; i < cat_->GetCount(); ++i) all.push_back(cat_->GetItemAt(i));
  // The catalogue's own items are written, so each symbol in the file already exists and would
  // raise a question.
  ASSERT_TRUE(WriteItemsToCatalogueFile(*cat_, all, path, info_));
  list_->WorkingCopy()->SetDescription("w edycji");
  boxes.Answer = idCancel;
  boxes.Clear();
  list_->LoadItemsFromFile(-1, path);
  // Four items collide but one question is asked: Cancel ends the whole load, not just the item in
  // question.
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(Rows(*list_), (std::vector<std::string>{"A", "B", "C", "D"}));
  // The pending edit is stored even though nothing is loaded.
  EXPECT_EQ(Description("A"), "w edycji");
  EXPECT_EQ(Description("B"), "opis B");
}

TEST_F(TEditCatListBoxTest, LoadingInsertsNewItemsAndReplacesOnYes) {
  TCat source;
  source.SetSortedQuiet(false);
  source.InsertItem(MakeItem("E", "z pliku"));
  source.InsertItem(MakeItem("B", "B z pliku"));
  source.InsertItem(MakeItem("C", "C z pliku"));
  TTempDir dir("editcatlist");
  const std::string path = dir.File("some.tst");
  ASSERT_TRUE(
      WriteItemsToCatalogueFile(source, {source.GetItemAt(0), source.GetItemAt(1), source.GetItemAt(2)}, path, info_));
  // Answers are used in file order. E is new and needs none, so B gets Yes and C gets No.
  boxes.QueuedAnswers = {idYes, idNo};
  cat_->SetModified(false);
  Select(1);
  list_->LoadItemsFromFile(-1, path);
  // With row 1 current, the index -1 puts E before that row, between A and B. B is replaced in its
  // old place.
  EXPECT_EQ(Rows(*list_), (std::vector<std::string>{"A", "E", "B", "C", "D"}));
  EXPECT_EQ(Description("E"), "z pliku");
  EXPECT_EQ(Description("B"), "B z pliku");
  // Both items came from a catalogue read from the file, so their link must now point to the one
  // that holds them.
  EXPECT_EQ(cat_->FindBySymbol("B")->GetCat(), cat_.get());
  EXPECT_EQ(cat_->FindBySymbol("E")->GetCat(), cat_.get());
  EXPECT_EQ(Description("C"), "opis C");
  EXPECT_TRUE(cat_->GetModified());
  EXPECT_EQ(cat_->FileName, path);
}

// A damaged file changes nothing.
TEST_F(TEditCatListBoxTest, ADamagedFileLoadsNothing) {
  TTempDir dir("editcatlist");
  const std::string path = dir.File("junk.tst");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream(path, std::ios::binary) << "junk";
  boxes.Clear();
  list_->LoadItemsFromFile(-1, path);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(CatSymbols(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(list_->count(), 4);
}

TEST_F(TEditCatListBoxTest, StoringWritesTheSelectedItemsAndKeepsThem) {
  TTempDir dir("editcatlist");
  const std::string path = dir.File("sel.tst");
  // Without this the current row 0 would be stored too, and the file would hold three items.
  list_->clearSelection();
  list_->item(1)->setSelected(true);
  list_->item(2)->setSelected(true);
  // Kept to show that storing leaves the very same object in the catalogue, still linked to it.
  TCatItem* b = cat_->GetItemAt(1);
  list_->StoreSelectedToFile(path);
  auto back = ReadCatalogueForImport(*cat_, path, info_);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->GetCount(), 2);
  EXPECT_EQ(back->GetItemAt(0)->GetSymbol(), "B");
  EXPECT_EQ(back->GetItemAt(1)->GetSymbol(), "C");
  EXPECT_EQ(cat_->GetItemAt(1), b);
  EXPECT_EQ(b->GetCat(), cat_.get());
}

TEST_F(TEditCatListBoxTest, TheListCommandsFollowTheCatalogue) {
  // The commands are driven through the interface, the way an action reaches whichever control is
  // its target.
  IActionTarget& target = *list_;
  EXPECT_EQ(target.ActionTargetKind(), TActionTargetKind::CatListBox);
  EXPECT_TRUE(target.ActionEnabled(TActionCommand::ListInsert));
  EXPECT_TRUE(target.ActionEnabled(TActionCommand::ListDelete));
  EXPECT_TRUE(target.ActionEnabled(TActionCommand::ListOpen));
  EXPECT_TRUE(target.ActionEnabled(TActionCommand::ListSave));
  EXPECT_TRUE(target.ActionEnabled(TActionCommand::ListSelectAll));
  EXPECT_FALSE(target.HandlesAction(TActionCommand::ZoomIn));
  target.RunAction(TActionCommand::ListSelectAll, 0);
  EXPECT_EQ(list_->selectedItems().size(), 4);
  target.RunAction(TActionCommand::ListInsert, 0);
  EXPECT_EQ(cat_->GetCount(), 5);
  // In view mode deleting is off although rows exist. With the handlers also taken away,
  // inserting, opening and saving are off as well.
  cat_->DisplayMode = cdmViewItems;
  EXPECT_FALSE(target.ActionEnabled(TActionCommand::ListDelete));
  cat_->OnInsertItem = nullptr;
  cat_->OnLoadItems = nullptr;
  cat_->OnStoreItems = nullptr;
  EXPECT_FALSE(target.ActionEnabled(TActionCommand::ListInsert));
  EXPECT_FALSE(target.ActionEnabled(TActionCommand::ListOpen));
  EXPECT_FALSE(target.ActionEnabled(TActionCommand::ListSave));
  list_->resize(200, 140);
  list_->show();
  Shot(*list_, "edit_cat_list_box");
}

}  // namespace
}  // namespace hqz::test
