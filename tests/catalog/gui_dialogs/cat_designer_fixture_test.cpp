// A designer's way through the catalogue windows on a small catalogue: the
// editing window inserts an item of a chosen class, takes the symbol typed
// in its item form, copies and pastes it, moves an item under a group by
// dragging, cancels an edit and closes; the catalogue file written then
// holds exactly the expected items, the hidden one last. A pending empty
// symbol stops saving the project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "catalog/gui/dialogs/cat_windows_qt.h"
#include "catalog/gui/editing/cat_edit_tree_form.h"
#include "catalog/gui/forms/cat_item_bases.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "catalog/gui_editing/cat_window_test_support.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/trees/tree_list_node.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "shell/gui/actions.h"
#include "shell/shell_globals.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

class TCatDesignerFixtureTest : public TCatWindowTest {
 protected:
  void SetUp() override {
    TCatWindowTest::SetUp();
    InstallCatWindowsQt();
    InstallCatItemFormFactory();
    CatItemFormFactory().Register(
        kTestModuleItemId, [this](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) {
          auto* form = new TF_CustomCatItem(parent, cat, "F_TestItem");
          form->LinkFields(&module_->PF_Symbol(), &module_->PF_Description(), &module_->PF_Producer());
          return form;
        });
    InstallCatTreeCommit();
    classes_.SetName("LUp_Classes");
    classes_.GetItemList().Add(std::make_unique<TLookUpItem>("Element", static_cast<int32_t>(kTestModuleItemId)));
    Cat().SetItemsClassTypeLookUp(&classes_);
    Cat().AllowEmptySymbols = false;
    Cat().SetClipboardCode(kTestClipboardCode);
  }
  void TearDown() override {
    Cat().SetItemsClassTypeLookUp(nullptr);
    ShellGlobals().CommitCatalogueEdit = nullptr;
    CatItemFormFactory().Register(kTestModuleItemId, nullptr);
    UninstallCatItemFormFactory();
    UninstallCatWindowsQt();
    TCatWindowTest::TearDown();
  }
  // An item of the test class at a tree level, visible or hidden.
  static std::unique_ptr<TTestModuleItem> Item(const std::string& symbol, int32_t level, bool visible = true) {
    auto item = MakeModuleItem(symbol, "Opis " + symbol);
    item->SetTreeLevel(level);
    item->SetVisible(visible);
    return item;
  }
  TTreeListNode* NodeOf(TCatEditTreeList& tree, const std::string& symbol) {
    for (int32_t i = 0; i < tree.Nodes().Count(); ++i)
      if (const TCatItem* item = TCustomCatTreeList::NodeItem(tree.Nodes().NodeAt(i));
          item && item->GetSymbol() == symbol)
        return tree.Nodes().NodeAt(i);
    return nullptr;
  }

  TLookUp classes_;
};

TEST_F(TCatDesignerFixtureTest, InsertTypeCopyPasteDragCancelAndCloseWriteTheExpectedFile) {
  Cat().InsertItem(Item("G", 0));
  Cat().InsertItem(Item("A", 0));
  Cat().InsertItem(Item("B", 0));
  Cat().InsertItem(Item("H", 0, false));
  Cat().SetDisplayMode(cdmEditItems);
  std::unique_ptr<TF_CatEditTreeForm> form(MakeCatForm<TF_CatEditTreeForm>(nullptr, &Dialog()));
  form->resize(727, 595);
  form->show();
  form->EnsureActivated();
  TCatEditTreeList& tree = *form->TL_Items();
  ASSERT_EQ(tree.Nodes().Count(), 3);  // the hidden item has no node

  // Insert by class after B and type its symbol in the item form.
  tree.FocusNode(NodeOf(tree, "B"));
  ASSERT_EQ(form->InsertClassButtons().size(), 1u);
  form->InsertClassButtons()[0]->trigger();
  ASSERT_EQ(tree.Nodes().Count(), 4);
  EXPECT_EQ(tree.TreeListFocusedAbsoluteIndex(), 3);
  auto* itemForm = dynamic_cast<TF_CustomCatItem*>(form->EmbeddedItemForm());
  ASSERT_NE(itemForm, nullptr);
  QTest::keyClicks(itemForm->ED_Symbol, "X");
  ASSERT_TRUE(tree.CommitCurrent());
  EXPECT_NE(NodeOf(tree, "X"), nullptr);
  Shoot(*form, "cat_designer_inserted");

  // Copy and paste (the idle update pass enables each command first): the
  // copy takes the first free symbol.
  tree.FocusNode(NodeOf(tree, "X"));
  tree.SelectNode(*NodeOf(tree, "X"));
  for (QAction* command : {form->act_Copy(), form->act_Paste()}) {
    static_cast<TActionBase*>(command)->UpdateFor(nullptr);
    ASSERT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    command->trigger();
  }
  EXPECT_NE(NodeOf(tree, "1_X"), nullptr);

  // Drag B under the group G.
  TTreeListNode* b = NodeOf(tree, "B");
  TTreeListNode* g = NodeOf(tree, "G");
  ASSERT_TRUE(b && g);
  tree.MoveNode(*b, *g, 0);
  tree.DoEndDrag();
  EXPECT_EQ(NodeOf(tree, "B")->Level(), 1);

  // Cancel an edit of A.
  tree.FocusNode(NodeOf(tree, "A"));
  TCatItem* a = TCustomCatTreeList::NodeItem(NodeOf(tree, "A"));
  a->SetDescription("Zmieniony");
  form->act_Cancel()->trigger();
  EXPECT_EQ(TCustomCatTreeList::NodeItem(NodeOf(tree, "A"))->GetDescription(), "Opis A");

  // Close: the order goes back to the catalogue.
  EXPECT_TRUE(form->close());
  form.reset();

  TCat expected;
  expected.SetDataProtected(true);
  expected.SetSorted(false);
  expected.InsertItem(Item("G", 0));
  expected.InsertItem(Item("B", 1));
  expected.InsertItem(Item("A", 0));
  for (const char* symbol : {"X", "1_X"}) {
    auto item = Item(symbol, 0);
    item->SetDescription({});  // a new item comes without a description
    expected.InsertItem(std::move(item));
  }
  expected.InsertItem(Item("H", 0, false));
  const std::string want = dir_.Path() + "/want.tmd", got = dir_.Path() + "/got.tmd";
  ASSERT_TRUE(expected.SaveToFile(want, module_->Signatures));
  ASSERT_TRUE(Cat().SaveToFile(got, module_->Signatures));
  EXPECT_EQ(Symbols(), (std::vector<std::string>{"G", "B", "A", "X", "1_X", "H"}));
  EXPECT_EQ(ReadFileBytes(got), ReadFileBytes(want));
}

TEST_F(TCatDesignerFixtureTest, AnEmptySymbolPendingStopsSavingTheProject) {
  AddItems({"A"});
  Cat().SetDisplayMode(cdmEditItems);
  std::unique_ptr<TF_CatEditTreeForm> form(MakeCatForm<TF_CatEditTreeForm>(nullptr, &Dialog()));
  form->show();
  form->EnsureActivated();
  ASSERT_TRUE(ShellGlobals().CommitCatalogueEdit);
  EXPECT_TRUE(ShellGlobals().CommitCatalogueEdit());
  form->InsertNewItem();
  EXPECT_FALSE(ShellGlobals().CommitCatalogueEdit());
  EXPECT_EQ(ActiveEditTreeList(), form->TL_Items());
  form.reset();
  EXPECT_TRUE(ShellGlobals().CommitCatalogueEdit());  // no edit list is open
}

}  // namespace
}  // namespace hqz::test
