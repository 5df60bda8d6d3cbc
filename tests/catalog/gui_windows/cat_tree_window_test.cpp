/*
 * Drives the catalogue tree window without a user, over the fixture's catalogues and its tree
 * dialog. Each test fills the catalogue, builds the window with MakeCatForm, shows it or runs it
 * modally, and reads the state of its controls. The options and the display mode live in the
 * dialog and the catalogue, so they are set before the window is built. The tests own the window
 * and delete it themselves, which in the layout test must come before the stored settings are
 * read. Several tests also save a picture of the window through Shot.
 */
#include "catalog/gui/windows/cat_tree_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "cat_windows_fixture.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "catalog/gui/windows/cat_block_preview.h"
#include "catalog/modules/cat_module_hooks.h"
#include "controls/gui/base/control_timer.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/edits/qk_memo.h"
#include "controls/trees/tree_list_node.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {
namespace {

using CatTreeWindowTest = test::TCatWindowsTest;

// A block item of a pictures catalogue.
class TBlockItem : public TCatDocItem {
 public:
  bool IsBlockItem() const override { return true; }
};

// An item whose picture is a block of the pictures catalogue.
class TPictureItem : public TCatDocItem {
 public:
  std::string GetPictureSymbol() const override { return picture_; }
  void SetPictureSymbol(const std::string& symbol) override { picture_ = symbol; }

 private:
  std::string picture_;
};

// Reads the control's own hidden flag. isVisible() would also need every parent to be visible, so
// a control left on a hidden panel would count as not shown.
bool Shown(const QWidget* widget) { return !widget->isHidden(); }

// Takes a lower-case letter a to z only, because the key code is counted from 'a': 'c' gives
// Qt::Key_A + 2. sendEvent delivers at once, so the widget has handled the key when this returns,
// and the event can live on the stack.
void TypeKey(QWidget* widget, char c) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
  QApplication::sendEvent(widget, &press);
}

TEST_F(CatTreeWindowTest, ControlsFollowTheDialogOptionsAndTheDisplayMode) {
  struct TCase {
    TCatDisplayOptions Options;
    TCatDisplayMode Mode;
    bool ShownInDialog;
    bool Info, Producer, SelProducer, SelTyp, Select;
    const char* Cancel;
  };
  const TCatDisplayOptions all = TCatDlg::kDefaultOptions;
  // Btn_Select is expected in the two modes that select, and the cancel button's text goes with
  // it: "Anuluj" where a choice can be abandoned, "&Zamknij" where the window can only be closed.
  // The last three rows keep a few options each, so a control tied to the wrong option shows up
  // there.
  const TCase cases[] = {
      {all, cdmSelectItem, false, true, true, true, true, true, "Anuluj"},
      {all, cdmViewItems, false, true, true, true, true, false, "&Zamknij"},
      {all, cdmEditItems, true, false, true, true, true, false, "&Zamknij"},
      {all, cdmEditandSelectItems, false, true, true, true, true, true, "Anuluj"},
      {CatDisplayOptions({voProd}), cdmSelectItem, false, false, true, false, false, true, "Anuluj"},
      {CatDisplayOptions({voSelProd}), cdmSelectItem, false, false, false, true, false, true, "Anuluj"},
      {CatDisplayOptions({voSeltyp, voInfoItemBtn}), cdmSelectItem, false, true, false, false, true, true, "Anuluj"},
  };
  Fill(*cat, Symbols(5), 0, "PROD");
  // Numbers the pictures, so that one case does not overwrite the picture of the one before.
  int shot = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "options " << c.Options << " mode " << c.Mode);
    // Dialog and catalogue are shared by all cases, so both values are set anew for each one
    // before its window is built.
    dialog->Options = c.Options;
    SetMode(c.Mode);
    auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog,
                                         [&c](TF_CatTree& window) { window.CatShownInDialog = c.ShownInDialog; });
    form->show();
    EXPECT_FALSE(Shown(form->Btn_DKman()));
    EXPECT_EQ(Shown(form->Btn_Info()), c.Info);
    // The casts give the list one element type. Three different widget classes would not deduce to
    // an initializer list.
    for (QWidget* control : {static_cast<QWidget*>(form->ED_Producer()), static_cast<QWidget*>(form->L_Prod()),
                             static_cast<QWidget*>(form->SB_ProdInfo())})
      EXPECT_EQ(Shown(control), c.Producer) << control->objectName().toStdString();
    EXPECT_EQ(Shown(form->CB_SelProducer()), c.SelProducer);
    EXPECT_EQ(Shown(form->L_SelProducer()), c.SelProducer);
    EXPECT_EQ(Shown(form->CB_SelTyp()), c.SelTyp);
    EXPECT_EQ(Shown(form->L_SelTyp()), c.SelTyp);
    EXPECT_EQ(Shown(form->Btn_Select()), c.Select);
    EXPECT_EQ(form->Btn_Cancel()->text(), QString::fromUtf8(c.Cancel));
    EXPECT_TRUE(Shown(form->Btn_Help()));
    EXPECT_TRUE(form->KeepSelection);
    test::TCatWindowsTest::Shot(*form, QString("cat_tree_options_%1").arg(shot++));
    delete form;
  }
}

// In cfdm_ListAll the bottom panel disappears, so the controls on it must move to the window
// itself or they would vanish with it. Going back to cfdm_ListLeft has to undo both the move and
// the margin.
TEST_F(CatTreeWindowTest, ListOnlyPutsTheFiltersAndButtonsOnTheWindow) {
  Fill(*cat, Symbols(5), 0, "PROD");
  auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog);
  form->show();
  EXPECT_EQ(form->Btn_Help()->parentWidget(), form->P_Bottom());
  EXPECT_EQ(form->BottomMargin, 0);
  form->SetDisplayMode(cfdm_ListAll);
  for (QWidget* control : {static_cast<QWidget*>(form->CB_SelProducer()), static_cast<QWidget*>(form->CB_SelTyp()),
                           static_cast<QWidget*>(form->Btn_Select()), static_cast<QWidget*>(form->Btn_Cancel()),
                           static_cast<QWidget*>(form->Btn_Help()), static_cast<QWidget*>(form->Btn_Info())}) {
    EXPECT_EQ(control->parentWidget(), form) << control->objectName().toStdString();
    // Qt hides a widget when its parent changes, so a control that was moved but not shown again
    // fails here.
    EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
  }
  EXPECT_FALSE(form->P_Bottom()->isVisible());
  // The tree gives up 53 pixels at the bottom for the moved controls. The margin is 0 while the
  // panel carries them.
  EXPECT_EQ(form->BottomMargin, 22 + 2 + 25 + 4);
  // QRect::bottom() is the last row inside the rectangle, so height() - 3 leaves two free rows of
  // pixels below the button. The right edge follows the same count.
  EXPECT_EQ(form->Btn_Help()->geometry().bottom(), form->height() - 3);
  EXPECT_EQ(form->Btn_Help()->geometry().right(), form->width() - 3);
  test::TCatWindowsTest::Shot(*form, "cat_tree_list_only");
  form->SetDisplayMode(cfdm_ListLeft);
  EXPECT_EQ(form->Btn_Help()->parentWidget(), form->P_Bottom());
  EXPECT_EQ(form->BottomMargin, 0);
  test::TCatWindowsTest::Shot(*form, "cat_tree_list_left");
  delete form;
}

TEST_F(CatTreeWindowTest, PositionsOnTheSymbolAndCountsTheNodes) {
  Fill(*cat, Symbols(10));
  auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog);
  // The symbol is given before the window is shown and must still be focused afterwards. The later
  // call with EL7 checks that a visible window moves its focus at once.
  form->SetSelectedSymbol("EL3");
  form->show();
  ASSERT_NE(form->GetFocusedItem(), nullptr);
  EXPECT_EQ(form->GetFocusedItem()->GetSymbol(), "EL3");
  // The focused node's position counted from one, then the number of nodes: EL3 is the third of
  // ten.
  EXPECT_EQ(form->L_ItemsNo()->text(), QStringLiteral("3 : 10"));
  EXPECT_EQ(form->Mem_Opis()->toPlainText(), QStringLiteral("Opis EL3"));
  EXPECT_TRUE(form->act_Select()->isEnabled());
  EXPECT_TRUE(form->TL_Items()->isVisible());
  form->SetSelectedSymbol("EL7");
  EXPECT_EQ(form->GetFocusedItem()->GetSymbol(), "EL7");
  test::TCatWindowsTest::Shot(*form, "cat_tree_positioned");
  delete form;
}

TEST_F(CatTreeWindowTest, SelectEndsWithTheFocusedSymbolAndCharacteristicsWithRetry) {
  Fill(*cat, Symbols(4));
  struct TCase {
    // Both actions are declared on the base form, so one member pointer type serves for either.
    QAction* (TF_CustomCatForm::*Action)() const;
    int Result;
  };
  const TCase cases[] = {{&TF_CustomCatForm::act_Select, kModalOk}, {&TF_CustomCatForm::act_CatItemInfo, kModalRetry}};
  for (const TCase& c : cases) {
    auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog);
    form->SetSelectedSymbol("EL2");
    QAction* action = (form->*c.Action)();
    // ShowModal blocks, so the trigger is queued first and runs once the modal loop turns.
    // Triggered directly, the action would come before there was a loop to end. With the form as
    // context, the call is dropped if the form goes first.
    QTimer::singleShot(0, form, [action] { action->trigger(); });
    EXPECT_EQ(form->ShowModal(), c.Result);
    // Closing does not free the window, so the chosen symbol can still be read until the delete.
    EXPECT_EQ(form->SelectedSymbol(), "EL2");
    delete form;
  }
}

TEST_F(CatTreeWindowTest, ADoubleClickSelectsOnlyWhereSelectingIsAllowed) {
  Fill(*cat, Symbols(3));
  SetMode(cdmViewItems);
  auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog);
  form->show();
  EXPECT_FALSE(form->act_Select()->isEnabled());
  // The handler is called directly, without a mouse event. The window staying open shows that the
  // double click ended nothing while act_Select is disabled.
  form->TL_ItemsDblClick();
  EXPECT_TRUE(form->isVisible());
  delete form;
}

TEST_F(CatTreeWindowTest, AKeyDuringIncrementalSearchRestartsTheOneSecondPause) {
  Fill(*cat, {"ALFA", "BETA", "BRAVO"});
  // Stands in for real time, so the pause is stepped through exactly and the test never waits.
  TTestControlClock clock;
  auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog);
  form->show();
  TCatTreeList* tree = form->TL_Items();
  TypeKey(tree, 'b');
  EXPECT_TRUE(form->IncSerchResetTimer().Active());
  clock.Advance(600);
  TypeKey(tree, 'r');
  EXPECT_EQ(tree->SearchText(), QStringLiteral("br"));
  // The second key came at 600 ms and moved the end of the pause to 1600. At 1200 the search text
  // is still there, though a pause counted from the first key would have ended at 1000. The last
  // 400 ms reach 1600 and clear it.
  clock.Advance(600);
  EXPECT_TRUE(form->IncSerchResetTimer().Active());
  EXPECT_EQ(tree->SearchText(), QStringLiteral("br"));
  clock.Advance(400);
  EXPECT_FALSE(form->IncSerchResetTimer().Active());
  EXPECT_TRUE(tree->SearchText().isEmpty());
  delete form;
}

TEST_F(CatTreeWindowTest, LayoutsAreKeptPerCatalogueAndArrangement) {
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  Link();
  auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog);
  form->show();
  // The key joins the owner's name, the catalogue's name and the arrangement, so each pair of
  // catalogue and arrangement has a layout of its own.
  EXPECT_EQ(form->ListKey(*cat), "DM_Test_Cat_Left");
  EXPECT_EQ(form->ListKey(*linked), "DM_Test_Linked_Left");
  form->TL_Items()->SetColumnAutoWidth(true);
  form->SetDisplayMode(cfdm_ListTop);
  EXPECT_EQ(form->ListKey(*cat), "DM_Test_Cat_Top");
  // Set to the opposite of the Left layout, so that a value saved under the wrong key is noticed
  // below.
  form->TL_Items()->SetColumnAutoWidth(false);
  form->SelectTab(1);
  EXPECT_EQ(form->TL_Items()->GetCat(), linked);
  form->TL_Items()->SetColumnAutoWidth(true);
  delete form;
  // Each default is the opposite of the expected value, so an entry that was never written fails
  // the check too.
  EXPECT_TRUE(ConfigReadBool("DM_Test_Cat_Left", "ColumnAutoWidth", 1, false));
  EXPECT_FALSE(ConfigReadBool("DM_Test_Cat_Top", "ColumnAutoWidth", 1, true));
  EXPECT_TRUE(ConfigReadBool("DM_Test_Linked_Top", "ColumnAutoWidth", 1, false));

  // A catalogue without an owner takes its file name as the first part of the key. The slashes,
  // the dash, the space and the dot each become an underscore.
  TCat free;
  free.SetName("Free");
  free.FileName = "/kat/Kat-1 x.tmd";
  // Sets the starting arrangement of the next window, whose key is expected to end in Left. The
  // first window was last in cfdm_ListTop.
  ConfigWriteInteger(cfdm_ListLeft, DialogKey(), "CatFormDisplayMode", 1);
  auto* other = MakeCatForm<TF_CatTree>(nullptr, dialog);
  EXPECT_EQ(other->ListKey(free), "_kat_Kat_1_x_tmd_Free_Left");
  delete other;
}

TEST_F(CatTreeWindowTest, ListOnlyFreesTheItemFormsOfTheItemArea) {
  auto* form = MakeCatForm<TF_CatTreeForm>(nullptr, dialog);
  form->show();
  // QPointer turns null when the form is deleted, which makes the freeing visible without touching
  // a dead object. cfdm_ListTop must keep the form and cfdm_ListAll must free it.
  QPointer<TdxBar_Form> itemForm = new TdxBar_Form(form->P_Bottom());
  EXPECT_EQ(form->FirstItemForm(), itemForm.data());
  form->SetDisplayMode(cfdm_ListTop);
  EXPECT_FALSE(itemForm.isNull());
  form->SetDisplayMode(cfdm_ListAll);
  EXPECT_TRUE(itemForm.isNull());
  EXPECT_EQ(form->FirstItemForm(), nullptr);
  delete form;
}

TEST_F(CatTreeWindowTest, ThePictureControlDrawsTheBlockOfTheCurrentItem) {
  auto* pictures = owner_->CreateComponent<TCat>("Pictures");
  auto block = std::make_unique<TBlockItem>();
  block->SetSymbol("BLK");
  pictures->InsertItem(std::move(block));
  cat->SetPicturesCat(pictures);
  auto withPicture = std::make_unique<TPictureItem>();
  withPicture->SetSymbol("P1");
  withPicture->SetPictureSymbol("BLK");
  cat->InsertItemAt(0, std::move(withPicture));
  Fill(*cat, {"PLAIN"});
  std::vector<std::string> drawn;
  // Records the blocks drawn instead of painting them. The hook is global and holds a reference to
  // a local vector, so it has to be reset before the test returns.
  CatModuleHooks().DrawCatBlockListItem = [&drawn](TCanvas&, const TRect&, TCatItem& item) {
    drawn.push_back(item.GetSymbol());
  };
  auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog);
  form->SetSelectedSymbol("P1");
  form->show();
  EXPECT_TRUE(form->PictureControl()->isVisible());
  EXPECT_EQ(form->PictureControl()->BlockSymbol(), "BLK");
  form->PictureControl()->grab();
  // Checked before Shot, since that renders the window again and could add a second entry.
  EXPECT_EQ(drawn, std::vector<std::string>{"BLK"});
  test::TCatWindowsTest::Shot(*form, "cat_tree_picture");
  form->SetSelectedSymbol("PLAIN");
  EXPECT_FALSE(form->PictureControl()->isVisible());
  EXPECT_EQ(form->PictureControl()->Block(), nullptr);
  delete form;
  ResetCatModuleHooks();
}

TEST_F(CatTreeWindowTest, TheProducerPresetFiltersWhenNoSymbolIsGiven) {
  Fill(*cat, {"A1", "A2"}, 0, "ALFA");
  Fill(*cat, {"B1"}, 0, "BETA");
  for (const std::string symbol : {"", "A1"}) {
    SCOPED_TRACE(symbol);
    auto* form = MakeCatForm<TF_CatTree>(nullptr, dialog);
    form->ProducerPreset = "BETA";
    form->SetSelectedSymbol(symbol);
    form->show();
    // A given symbol wins over the preset. A1 belongs to ALFA and a filter on BETA would hide it,
    // so all three items stay listed. Without a symbol only B1 remains.
    const bool preset = symbol.empty();
    EXPECT_EQ(FromQString(form->CB_SelProducer()->currentText()), preset ? "BETA" : "Wszyscy");
    EXPECT_EQ(form->TL_Items()->Nodes().Count(), preset ? 1 : 3);
    delete form;
  }
}

}  // namespace
}  // namespace hqz
