/*
 * Exercises the catalogue's editing windows by triggering their commands or calling their
 * handlers, then reads the effect from the catalogue, the tree or the controls. Most tests start
 * from three items and get their window from Open, which sets the display mode before building the
 * form. The mode and the dialog's options decide which buttons and commands appear, while the
 * insert position lives in the core globals and the settings and so is common to the windows.
 * Modal runs are steered by a timer callback queued before ShowModal.
 */
#include "catalog/gui/editing/cat_edit_tree_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "catalog/gui/editing/cat_tree_ex.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "catalog/gui_editing/cat_window_test_support.h"
#include "controls/gui/fields/db_panels.h"
#include "controls/trees/tree_list_node.h"
#include "core/base/core_globals.h"
#include "core/settings/config_store.h"
#include "records/gui/controls/qk_controls.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "shell/gui/actions.h"

namespace hqz::test {
namespace {

class TCatEditTreeFormTest : public TCatWindowTest {
 protected:
  void SetUp() override {
    TCatWindowTest::SetUp();
    // The counts below build on these three: 4 after one insertion, and index 1 is "B".
    AddItems({"A", "B", "C"});
  }
  // The editing window on the catalogue in Mode, made for the module's dialog.
  template <class T = TF_CatEditTreeForm>
  std::unique_ptr<T> Open(TCatDisplayMode mode) {
    // The catalogue carries the mode, so it is set before the form is made from the dialog.
    Cat().SetDisplayMode(mode);
    std::unique_ptr<T> form(MakeCatForm<T>(nullptr, &Dialog()));
    form->resize(727, 595);
    form->show();
    form->EnsureActivated();
    // The caller owns the form. As a local of the test body it is destroyed before TearDown runs.
    return form;
  }
  // The lookup of the two item classes, set on the catalogue.
  TLookUp& ClassLookUp() {
    // Built on the first call only. The catalogue gets a plain pointer and the fixture keeps
    // ownership. Call it before Open if the form's insert button is to have a menu of classes.
    if (!classes_) {
      classes_ = std::make_unique<TLookUp>();
      classes_->SetName("LUp_Classes");
      classes_->GetItemList().Add(std::make_unique<TLookUpItem>("Element", static_cast<int32_t>(kTestModuleItemId)));
      classes_->GetItemList().Add(std::make_unique<TLookUpItem>("Inny", static_cast<int32_t>(kTestOtherItemId)));
      Cat().SetItemsClassTypeLookUp(classes_.get());
    }
    return *classes_;
  }
  // A null action counts as not shown.
  static bool Shown(const QAction* action) { return action && action->isVisible(); }

  std::unique_ptr<TLookUp> classes_;
};

TEST_F(TCatEditTreeFormTest, TheWindowHasItsNamedControlsAndCommands) {
  auto form = Open(cdmEditItems);
  for (const char* name : {"TL_Items", "P_Error", "Sbtn_ErrList", "QKSpeedButton1", "P_Help", "SB_Help"})
    EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
  EXPECT_NE(form->findChild<QMenu*>("dxBarPM_Insert"), nullptr);
  for (const char* name : {"M_Delete", "M_Edit", "M_Cancel", "M_SelectAll", "M_Save", "M_Open", "M_Insert",
                           "M_InsertMode", "M_InsertBefore", "M_InsertAfter", "M_Copy", "M_Paste", "M_Cut",
                           "M_CopyOldShortCut", "M_PasteOldShortCut", "M_CutOldShortCut", "M_LabelSeparator",
                           "act_Edit", "act_Ok", "act_Cancel", "act_Delete", "act_Insert", "act_SelectAll", "act_Save",
                           "act_Open", "act_Copy", "act_Paste", "act_Cut"})
    EXPECT_NE(form->findChild<QAction*>(name), nullptr) << name;
  EXPECT_EQ(form->act_Insert()->text(), "Dodaj");
  EXPECT_EQ(form->act_Copy()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  // The older key combinations are separate actions, so they work beside Ctrl+C and the others.
  EXPECT_EQ(form->M_CopyOldShortCut()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
  EXPECT_EQ(form->M_PasteOldShortCut()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
  EXPECT_EQ(form->M_CutOldShortCut()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  EXPECT_TRUE(form->RepaintTimer().isActive());
  EXPECT_FALSE(form->P_Help()->isVisible());  // not in an MDI child window
  EXPECT_EQ(form->TL_Items()->Nodes().Count(), 3);
  Shoot(*form, "cat_edit_tree_form");
}

// The edge cases of the editing windows, one row each.
TEST_F(TCatEditTreeFormTest, WithoutItemClassesTheInsertButtonIsPlain) {
  auto form = Open(cdmEditItems);
  EXPECT_EQ(form->M_Insert()->menu(), nullptr);
  EXPECT_TRUE(form->InsertClassButtons().empty());
}

TEST_F(TCatEditTreeFormTest, ChoosingAnItemClassSetsTheClassOfNewItemsAndInsertsAtOnce) {
  ClassLookUp();
  auto form = Open(cdmEditItems);
  ASSERT_NE(form->M_Insert()->menu(), nullptr);
  // One button per entry of the lookup, in its order: index 1 is "Inny". Its object name joins the
  // lookup's name and the class id with an underscore.
  ASSERT_EQ(form->InsertClassButtons().size(), 2u);
  EXPECT_EQ(form->InsertClassButtons()[1]->objectName(), QString("LUp_Classes_%1").arg(kTestOtherItemId));
  // Opening applied the catalogue's class and inserted nothing.
  EXPECT_EQ(form->M_Insert()->text(), "Element");
  EXPECT_EQ(Cat().GetCount(), 3);
  form->InsertClassButtons()[1]->trigger();
  EXPECT_EQ(Cat().NewCatItemClassTypeId, static_cast<int32_t>(kTestOtherItemId));
  EXPECT_EQ(form->M_Insert()->text(), "Inny");
  ASSERT_EQ(Cat().GetCount(), 4);
  int others = 0;
  // The three first items are of the other class, so a count of exactly 1 means that the inserted
  // item has the chosen class.
  for (int32_t i = 0; i < Cat().GetCount(); ++i) others += dynamic_cast<TTestOtherItem*>(Cat().GetItemAt(i)) != nullptr;
  EXPECT_EQ(others, 1);
}

TEST_F(TCatEditTreeFormTest, TheInsertPositionIsOneForEveryWindowAndTheNextStartsWithIt) {
  // Both windows are open at once, because a toggle in the first must show in the second without
  // reopening it.
  auto first = Open(cdmEditItems);
  auto second = Open(cdmEditItems);
  EXPECT_EQ(second->M_InsertMode()->text(), second->M_InsertAfter()->text());
  first->M_InsertMode()->trigger();
  EXPECT_TRUE(CoreGlobals().InsertNewItemBefore);
  EXPECT_EQ(first->M_InsertMode()->text(), "Wstawianie przed");
  EXPECT_EQ(second->M_InsertMode()->text(), "Wstawianie przed");
  EXPECT_TRUE(ConfigReadBool("TreeList", "InsertNewItemBefore", 1, false));
  first.reset();
  second.reset();
  CoreGlobals().InsertNewItemBefore = false;  // the program starts anew: the setting decides
  auto next = Open(cdmEditItems);
  EXPECT_TRUE(CoreGlobals().InsertNewItemBefore);
  EXPECT_EQ(next->M_InsertMode()->text(), "Wstawianie przed");
  // New items go before the focused one.
  TCatEditTreeList& tree = *next->TL_Items();
  // With "B" focused at index 1, the new item takes index 1 and the focus, and "B" moves to index
  // 2: A, new, B, C.
  tree.SetFocusedAbsoluteIndex(1);
  const int32_t count = Cat().GetCount();
  next->InsertNewItem();
  ASSERT_EQ(Cat().GetCount(), count + 1);
  EXPECT_EQ(tree.TreeListFocusedAbsoluteIndex(), 1);
  EXPECT_EQ(TCustomCatTreeList::NodeItem(tree.Nodes().NodeAt(2))->GetSymbol(), "B");
}

// A catalogue module that copies nothing to the clipboard.
class TDM_NoClipboardCat : public TDM_TestCat {
 public:
  uint32_t GetClipboardCode() const override { return 0; }
};

TEST_F(TCatEditTreeFormTest, HiddenDisabledCommandsHideTheClipboardWithoutACode) {
  // The option is a bit position, so it is shifted into a mask; the OR keeps the other options as
  // they were.
  Dialog().SetOptions(static_cast<TCatDisplayOptions>(Dialog().GetOptions() | (1u << voHideDisabledCommands)));
  {
    auto form = Open(cdmEditItems);
    EXPECT_TRUE(Shown(form->M_Copy()));
    EXPECT_TRUE(Shown(form->M_Cut()));
    EXPECT_TRUE(Shown(form->M_Edit()));
  }
  // module_ is empty from here on, so the rest of the test goes through plain. The first form had
  // its own block so that it was gone before its module.
  module_.reset();
  auto plain = CreateCatModule<TDM_NoClipboardCat>();
  plain->Cat().InsertItem(MakeModuleItem("X"));
  plain->CatDlg().SetOptions(static_cast<TCatDisplayOptions>(plain->CatDlg().GetOptions() | (1u << voHideDisabledCommands)));
  plain->Cat().SetDisplayMode(cdmEditItems);
  // Declared after plain and therefore destroyed before the module it works on.
  std::unique_ptr<TF_CatEditTreeForm> form(MakeCatForm<TF_CatEditTreeForm>(nullptr, &plain->CatDlg()));
  form->show();
  form->EnsureActivated();
  form->UpdateCommandGroups();
  EXPECT_FALSE(Shown(form->M_Copy()));
  EXPECT_FALSE(Shown(form->M_Cut()));
  EXPECT_FALSE(Shown(form->M_Paste()));
  // Only the clipboard commands disappear; deleting does not depend on a clipboard code.
  EXPECT_TRUE(Shown(form->M_Delete()));
  Shoot(*form, "cat_edit_tree_form_no_clipboard");
}

TEST_F(TCatEditTreeFormTest, ListOnlyShowsNoItemFormAndEditsTheFocusedItem) {
  auto form = Open(cdmEditItems);
  form->SetDisplayMode(cfdm_ListAll);
  form->TL_Items()->SetFocusedAbsoluteIndex(0);
  // Called by hand to show that even a change of item brings up no item form while only the list
  // is displayed.
  form->TL_ItemsChangeItem();
  EXPECT_EQ(form->EmbeddedItemForm(), nullptr);
  auto* edit = static_cast<TActionBase*>(form->act_Edit());
  // An action's enabled state is refreshed only by an update, so it is asked for here and again
  // after the display mode changes.
  edit->UpdateFor(nullptr);
  EXPECT_TRUE(edit->isEnabled());
  form->UpdateActionStates();
  EXPECT_FALSE(form->act_Select()->isVisible() &&
               form->act_Select()->isEnabled());  // editing only: a double click edits
  form->SetDisplayMode(cfdm_ListLeft);
  edit->UpdateFor(nullptr);
  EXPECT_FALSE(edit->isEnabled());
  Shoot(*form, "cat_edit_tree_form_list_left");
}

TEST_F(TCatEditTreeFormTest, WhileSelectingADoubleClickChoosesRatherThanEdits) {
  auto form = Open(cdmEditandSelectItems);
  form->SetDisplayMode(cfdm_ListAll);
  form->TL_Items()->SetFocusedAbsoluteIndex(1);
  bool closed = false;
  // Queued before ShowModal, which blocks. With the form as context, the callback is dropped if
  // the form is destroyed first.
  QTimer::singleShot(0, form.get(), [&] {
    form->TL_ItemsDblClick();
    closed = !form->isVisible();
    // If the double click did not close the window, this ends the modal run so that the checks
    // below can fail instead of hanging.
    if (!closed) form->CloseModal(kModalCancel);
  });
  EXPECT_EQ(form->ShowModal(), kModalOk);
  EXPECT_TRUE(closed);
  EXPECT_EQ(form->SelectedSymbol(), "B");
}

TEST_F(TCatEditTreeFormTest, TheExtendedWindowInAPanelShowsNoneOfItsButtons) {
  QWidget panel;
  panel.resize(800, 600);
  panel.show();
  // Clears the one bit and leaves the other options, so the type filter is expected to be hidden
  // below.
  Dialog().SetOptions(static_cast<TCatDisplayOptions>(Dialog().GetOptions() & ~(1u << voSeltyp)));
  Cat().SetDisplayMode(cdmEditItems);
  TF_CatTreeEx* form = MakeCatForm<TF_CatTreeEx>(&panel, &Dialog());
  form->ShowEmbedded(&panel);
  form->EnsureActivated();
  // The panel itself is shown, so a button that is not visible was hidden by the form and not by
  // its parent.
  for (QPushButton* button : {form->Btn_CloseInfo(), form->Btn_Select(), form->Btn_Cancel(), form->Btn_Help()})
    EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
  EXPECT_FALSE(form->CB_SelTyp()->isVisible());
  // With no button row there is nothing to leave room for, so both margins are zero; the window on
  // its own keeps a bottom margin.
  EXPECT_EQ(form->BottomMargin, 0);
  EXPECT_EQ(form->BarPanelMargin, 0);
  Shoot(panel, "cat_tree_ex_embedded");
  // Deleting the child takes it out of the panel's children, so the panel does not delete it
  // again.
  delete form;
}

TEST_F(TCatEditTreeFormTest, TheExtendedWindowOnItsOwnShowsItsButtonsByMode) {
  struct TRow {
    TCatDisplayMode Mode;
    bool Select, Close;
  };
  // The two flags are opposites: where items can be selected the second button cancels, elsewhere
  // it closes.
  for (const TRow& row : {TRow{cdmSelectItem, true, false}, TRow{cdmViewItems, false, true},
                          TRow{cdmEditItems, false, true}, TRow{cdmEditandSelectItems, true, false}}) {
    auto form = Open<TF_CatTreeEx>(row.Mode);
    EXPECT_TRUE(form->Btn_Cancel()->isVisible()) << row.Mode;
    EXPECT_TRUE(form->Btn_Help()->isVisible()) << row.Mode;
    EXPECT_TRUE(form->Btn_CloseInfo()->isVisible()) << row.Mode;
    EXPECT_EQ(form->Btn_Select()->isVisible(), row.Select) << row.Mode;
    EXPECT_EQ(form->CancelIsClose(), row.Close) << row.Mode;
    EXPECT_EQ(form->Btn_Cancel()->text(), row.Close ? "&Zamknij" : "Anuluj") << row.Mode;
    EXPECT_TRUE(form->CB_SelProducer()->isVisible()) << row.Mode;
    EXPECT_TRUE(form->CB_SelTyp()->isVisible()) << row.Mode;
    EXPECT_GT(form->BottomMargin, 0);
    // In this window Delete and Insert are without shortcuts in every mode, the editing ones
    // included.
    EXPECT_TRUE(form->act_Delete()->shortcut().isEmpty());
    EXPECT_TRUE(form->act_Insert()->shortcut().isEmpty());
    EXPECT_FALSE(form->G_OnlyEditMode().Holds(form->M_Edit()));
    if (row.Mode == cdmEditandSelectItems) Shoot(*form, "cat_tree_ex");
  }
}

TEST_F(TCatEditTreeFormTest, ClosingAndChangingTheTabWaitForTheCommitButCancelCloses) {
  // Makes an empty symbol an error, without which the new item below would be no obstacle to
  // closing.
  Cat().AllowEmptySymbols = false;
  auto form = Open(cdmEditItems);
  form->InsertNewItem();  // focused, with an empty symbol
  ASSERT_EQ(Cat().GetCount(), 4);
  EXPECT_FALSE(form->CloseQuery());
  EXPECT_FALSE(form->CanChangeTab(0));
  // One message for CloseQuery and one for CanChangeTab.
  EXPECT_EQ(boxes.Calls.size(), 2u);  // each refusal tells of the empty symbol
  int result = -1;
  QTimer::singleShot(0, form.get(), [&] {
    form->CloseModal(kModalOk);  // refused: the window stays
    // 0 means still open after OK, 1 closed; the initial -1 would show that the callback never
    // ran.
    result = form->isVisible() ? 0 : 1;
    // Cancel needs no commit, so it ends the modal run with the empty symbol still pending.
    form->CloseModal(kModalCancel);
  });
  EXPECT_EQ(form->ShowModal(), kModalCancel);
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace hqz::test
