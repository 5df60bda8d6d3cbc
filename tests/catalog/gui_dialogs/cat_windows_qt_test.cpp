/*
 * Drives the Qt windows behind the catalogue's dialogs and lookups, from the call that opens one
 * to the answer that lands in a string or a field. A modal call blocks until its window closes, so
 * a test first queues a zero-delay timer whose callback finds the window, inspects it and closes
 * it. Modeless and embedded windows let the call return at once and are examined afterwards. The
 * display mode, options and SelectEx set on the shared catalogue and dialog beforehand decide
 * which window opens and what it shows.
 */
#include "catalog/gui/dialogs/cat_windows_qt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "catalog/dialogs/cat_item_windows.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalog/gui/editing/cat_tree_ex.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "catalog/gui/windows/cat_list_window.h"
#include "catalog/gui/windows/cat_tree_window.h"
#include "catalog/gui_editing/cat_window_test_support.h"
#include "controls/gui/edits/qk_edit.h"
#include "core/gui/window_helpers.h"
#include "records/fields/field_pull_down.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/field_pop_ups_qt.h"
#include "records/gui/controls/look_up_list_control.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/gui/data_container.h"

namespace hqz::test {
namespace {

// Every program window still running modally ends with Cancel (a check
// that failed leaves no test waiting).
void CloseModalWindows() {
  // Only program windows in a modal run are touched; modeless ones and plain widgets stay open.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* form = qobject_cast<TdxBar_Form*>(widget); form && form->IsModalRunning()) form->CloseModal(kModalCancel);
}

// The first visible top-level window of class T, or none.
template <class T>
T* OpenWindow() {
  // Windows of derived classes match too: asking for TF_CatTreeEx also finds a TTestTreeEx. Closed
  // windows that are not yet deleted are still listed by Qt, hence the visibility test.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

class TCatWindowsQtTest : public TCatWindowTest {
 protected:
  void SetUp() override {
    TCatWindowTest::SetUp();
    InstallCatWindowsQt();
  }
  void TearDown() override {
    // The windows go before the base fixture takes down what they work on, the reverse of SetUp.
    UninstallCatWindowsQt();
    TCatWindowTest::TearDown();
  }
  // While the next modal window runs: Check sees it, then it closes with Result.
  template <class T>
  void WhileOpen(std::function<void(T&)> check, int result) {
    // check and result are copied into the callback because WhileOpen returns before it runs.
    // Whatever check itself captures by reference must live until the modal call has returned.
    QTimer::singleShot(0, [check, result] {
      T* window = OpenWindow<T>();
      ADD_FAILURE_IF_NULL(window);
      // The failure alone would not end the blocked modal call, so any other window that opened is
      // cancelled before leaving.
      if (!window) return CloseModalWindows();
      check(*window);
      // check may already have closed the window, in which case its own result stands.
      if (window->isVisible()) window->CloseModal(result);
    });
  }
  static void ADD_FAILURE_IF_NULL(const void* window) {
    if (!window) ADD_FAILURE() << "no window opened";
  }
};

TEST_F(TCatWindowsQtTest, InstallingPutsThemInPlaceAndUninstallingGivesBackTheFormer) {
  EXPECT_NE(CatWindows(), nullptr);
  UninstallCatWindowsQt();
  EXPECT_EQ(CatWindows(), nullptr);
  // TearDown uninstalls once more, so the windows are put back for it.
  InstallCatWindowsQt();
}

// The list window of a plain dialog: its controls by the options and the mode.
TEST_F(TCatWindowsQtTest, TheListWindowShowsItsControlsByOptionsAndMode) {
  AddItems({"A", "B"});
  Dialog().ItemsListStyle = clisStandard;
  Dialog().ListCaption = "Elementy";
  struct TRow {
    TCatDisplayMode Mode;
    bool Select;
    const char* Cancel;
  };
  // The modes that can choose an item show the select button and call the other one "Anuluj"; the
  // view and edit modes hide it and offer "&Zamknij".
  for (const TRow& row : {TRow{cdmViewItems, false, "&Zamknij"}, TRow{cdmEditandSelectItems, true, "Anuluj"},
                          TRow{cdmSelectItem, true, "Anuluj"}, TRow{cdmEditItems, false, "&Zamknij"}}) {
    // The info button and the producer filter are asked for here and the type filter is not, which
    // is what the visibility checks below expect in all four modes.
    Dialog().SetOptions(CatDisplayOptions({voInfoItemBtn, voSelProd}));
    Cat().SetDisplayMode(row.Mode);
    // Must be queued before Execute, which blocks. The callback holds row by reference, which
    // works because it runs within the same pass.
    WhileOpen<TF_Cat>(
        [&](TF_Cat& window) {
          EXPECT_EQ(window.Btn_Select()->isVisible(), row.Select) << row.Mode;
          EXPECT_EQ(window.Btn_Cancel()->text(), row.Cancel) << row.Mode;
          EXPECT_FALSE(window.Btn_DKman()->isVisible());
          EXPECT_TRUE(window.Btn_Info()->isVisible());
          EXPECT_TRUE(window.M_Characteristics()->isEnabled());
          EXPECT_FALSE(window.ED_Producer()->isVisible());
          EXPECT_FALSE(window.L_Prod()->isVisible());
          EXPECT_TRUE(window.CB_SelProducer()->isVisible());
          EXPECT_FALSE(window.CB_SelTyp()->isVisible());
          EXPECT_EQ(window.SymboleItems()->text(), "Elementy");
          EXPECT_EQ(window.windowTitle(), "Katalog");
          if (row.Mode == cdmViewItems) Shoot(window, "cat_list_window_view");
        },
        kModalCancel);
    std::string chosen;
    Dialog().Execute("B", chosen);
    // Cancelling the list window gives back the symbol passed in, unlike the tree window, which
    // answers kCatDialogCancelled.
    EXPECT_EQ(chosen, "B");
  }
}

TEST_F(TCatWindowsQtTest, TheTreeDialogOpensTheTreeWindowAndACancelAnswersTheMarker) {
  AddItems({"A", "B"});
  Cat().SetDisplayMode(cdmSelectItem);
  WhileOpen<TF_CatTree>([](TF_CatTree& window) { Shoot(window, "cat_tree_window"); }, kModalCancel);
  std::string chosen;
  Dialog().Execute("A", chosen);
  // The marker differs from "A", so a caller can tell a cancel from choosing the same item again.
  EXPECT_EQ(chosen, kCatDialogCancelled);
  EXPECT_EQ(Dialog().OwnWindow(), nullptr);
}

TEST_F(TCatWindowsQtTest, TheExtendedWindowRunsModallyAndRetryHandsOverToThePlainWindow) {
  AddItems({"A", "B"});
  Cat().SetDisplayMode(cdmSelectItem);
  Cat().SelectEx = true;
  bool sawPlain = false;
  // One ExecuteEx call opens two windows in turn, so the callback for the second is queued from
  // within the first.
  QTimer::singleShot(0, [&] {
    TF_CatTreeEx* window = OpenWindow<TF_CatTreeEx>();
    if (!window) {
      ADD_FAILURE() << "no extended window";
      return CloseModalWindows();
    }
    EXPECT_TRUE(window->IsModalRunning());
    EXPECT_TRUE(window->Btn_Select()->isVisible());
    Shoot(*window, "cat_tree_ex_modal");
    // Queued before the extended window closes, so that it runs in the event loop of the plain
    // window opened by the retry. It also cancels that window; otherwise ExecuteEx would not
    // return.
    QTimer::singleShot(0, [&] {
      sawPlain = OpenWindow<TF_CatTree>() != nullptr;
      CloseModalWindows();
    });
    window->CloseModal(kModalRetry);
  });
  std::string chosen;
  Dialog().ExecuteEx("A", true, chosen, nullptr, nullptr, false);
  EXPECT_TRUE(sawPlain);
  // The retry has also switched the catalogue's preference back to the plain window.
  EXPECT_FALSE(Cat().SelectEx);
  EXPECT_EQ(chosen, kCatDialogCancelled);
}

TEST_F(TCatWindowsQtTest, WithoutAPanelTheModelessExtendedWindowStaysOnTopOfTheMainWindow) {
  AddItems({"A"});
  QWidget main;
  SetMainForm(&main);
  main.show();
  Cat().SetDisplayMode(cdmEditItems);
  std::string chosen;
  Dialog().ExecuteEx("A", true, chosen, nullptr, nullptr, true);
  // The call does not wait for the window, so the answer is simply the symbol passed in.
  EXPECT_EQ(chosen, "A");
  QPointer<TF_CatTreeEx> window = OpenWindow<TF_CatTreeEx>();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window->ShownWithoutModality());
  EXPECT_FALSE(window->IsModalRunning());
  Shoot(*window, "cat_tree_ex_on_top");
  window->close();
  // The QPointer turns null if closing has already deleted the window, and deleting null does
  // nothing.
  delete window.data();
  // main is a local, so the global pointer to it is cleared before it goes out of scope.
  SetMainForm(nullptr);
}

// A window class of its own, as a project's tree registers it.
class TTestTreeEx : public TF_CatTreeEx {
 public:
  using TF_CatTreeEx::TF_CatTreeEx;
};

TEST_F(TCatWindowsQtTest, TheDialogNamesTheClassOfItsExtendedWindow) {
  AddItems({"A"});
  QWidget main;
  SetMainForm(&main);
  Cat().SetDisplayMode(cdmEditItems);
  RegisterCatTreeFormClass(
      "TTestTreeEx", [](QWidget* owner, TCatDlg* dialog) -> TF_CatTreeEx* { return new TTestTreeEx(owner, dialog); });
  std::string named;
  // The handler holds named by reference, so each row below changes the answer without setting the
  // handler again.
  Dialog().OnGetCatTreeFormClass = [&named](TCatDlgTreeList&, std::string& formClass) { formClass = named; };
  // A registered name, an unknown one, none.
  for (const auto& [name, own] : {std::pair<std::string, bool>{"TTestTreeEx", true}, {"TOther", false}, {"", false}}) {
    named = name;
    std::string chosen;
    Dialog().ExecuteEx("A", true, chosen, nullptr, nullptr, true);
    QPointer<TF_CatTreeEx> window = OpenWindow<TF_CatTreeEx>();
    // A window is expected for all three names: an unknown or empty one falls back to the standard
    // class.
    ASSERT_TRUE(window) << name;
    // TTestTreeEx has no Q_OBJECT macro, so qobject_cast cannot identify it and dynamic_cast is
    // used.
    EXPECT_EQ(dynamic_cast<TTestTreeEx*>(window.data()) != nullptr, own) << name;
    window->close();
    // Deleted before the next row, so OpenWindow cannot return the window of this one.
    delete window.data();
  }
  // The dialog outlives this test while the handler refers to the local named, so the handler must
  // not stay set.
  Dialog().OnGetCatTreeFormClass = nullptr;
  RegisterCatTreeFormClass("TTestTreeEx", nullptr);
  SetMainForm(nullptr);
}

TEST_F(TCatWindowsQtTest, InAPanelOfTheDataContainerTheWindowIsEmbeddedAndUsedAgain) {
  AddItems({"A", "B"});
  TF_MDIDataContainer container;
  container.resize(800, 600);
  container.show();
  QWidget* panel = container.Panel();
  EXPECT_TRUE(CatWindows()->InDataContainer(panel));
  QWidget elsewhere;
  EXPECT_FALSE(CatWindows()->InDataContainer(&elsewhere));
  Cat().EditItemsInPanel("A", false, nullptr, panel, false);
  // An embedded window is not top-level, so OpenWindow would miss it; it is taken from the
  // container instead.
  auto* first = dynamic_cast<TF_CatTreeEx*>(container.GetContainedWindow());
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isWindow());
  EXPECT_TRUE(first->ShownWithoutModality());
  EXPECT_FALSE(first->Btn_Select()->isVisible());
  Shoot(container, "cat_tree_ex_in_data_container");
  // The second call keeps the same window object and only moves its selection to "B".
  Cat().EditItemsInPanel("B", false, nullptr, panel, false);
  EXPECT_EQ(container.GetContainedWindow(), first);
  EXPECT_EQ(first->SelectedSymbol(), "B");
  EXPECT_TRUE(container.ClearContent());
}

// 48 entries open the drop-down list, 49 the selection window; the choice lands in the field.
TEST_F(TCatWindowsQtTest, ALookUpOfFortyNineEntriesOpensTheTreeWindowAndTheChoiceLandsInTheField) {
  std::vector<std::string> symbols;
  // Padding to two digits keeps the order by symbol the same as the order by number, so index n
  // holds the entry numbered n + 1.
  for (int i = 1; i <= 49; ++i) symbols.push_back((i < 10 ? "E0" : "E") + std::to_string(i));
  AddItems(symbols);
  TComponent owner;
  auto* field = owner.CreateComponent<TDataStringField>("PF_Cat");
  TCatLookUp lookUp;
  lookUp.SetCat(&Cat());
  field->SetLookUp(&lookUp);
  QLineEdit edit;
  edit.show();
  const TSetTextEvent intoField = [field](TStreamableObject*, const std::string& text, const std::string&) {
    field->SetAsString(text);
  };
  // 48 entries: the drop-down list under the control.
  Cat().FreeItemAt(Cat().GetCount() - 1);
  // Entries follows the catalogue only when refilled; with E49 removed it holds 48.
  lookUp.FillItems();
  ASSERT_EQ(lookUp.Entries().size(), 48u);
  lookUp.PullDown(&edit, intoField);
  QPointer<TCustomLookUpList> list = CurrentPopUp();
  ASSERT_TRUE(list);
  EXPECT_EQ(OpenWindow<TF_CatTree>(), nullptr);
  list->ClosePopUp();
  QApplication::processEvents();

  AddItems({"E49"});
  // Chooses the plain tree window, the class the callback looks for.
  Cat().SelectEx = false;
  lookUp.FillItems();
  ASSERT_EQ(lookUp.Entries().size(), 49u);
  bool opened = false;
  QTimer::singleShot(0, [&] {
    TF_CatTree* window = OpenWindow<TF_CatTree>();
    if (!window) return CloseModalWindows();
    opened = true;
    // Index 6 counts from 0 and so is E07, the value expected in the field.
    window->TL_Items()->SetFocusedAbsoluteIndex(6);
    window->act_Select()->trigger();
    // Reached with the window still open only if the selection did not close it; cancelling lets
    // PullDown return.
    if (window->isVisible()) window->CloseModal(kModalCancel);
  });
  lookUp.PullDown(&edit, intoField);
  EXPECT_TRUE(opened);
  EXPECT_EQ(field->GetAsString(), "E07");
}

// The same through the field's own pull-down, as a bound edit asks it (no
// control, only the edit's place): 48 entries drop the list down at that
// place, 49 open the tree window, whose choice the field takes.
TEST_F(TCatWindowsQtTest, AFieldsPullDownReachesTheCatalogueLookUp) {
  std::vector<std::string> symbols;
  for (int i = 1; i <= 48; ++i) symbols.push_back((i < 10 ? "E0" : "E") + std::to_string(i));
  AddItems(symbols);
  // Paired with the uninstall at the end of the test; a pull-down without a control goes through
  // these installed pop-ups.
  InstallQtPopUps();
  TComponent owner;
  auto* field = owner.CreateComponent<TDataStringField>("PF_Cat");
  TCatLookUp lookUp;
  lookUp.SetCat(&Cat());
  field->SetLookUp(&lookUp);
  TFieldPullDownRequest request;
  request.Target = field;
  // The list drops below this rectangle: 150 + 20 gives the expected top of 170.
  request.X = 200, request.Y = 150, request.W = 120, request.H = 20;
  request.OnSetText = [field](TStreamableObject*, const std::string& text, const std::string&) {
    field->SetAsString(text);
  };
  lookUp.FillItems();
  ASSERT_EQ(lookUp.Entries().size(), 48u);
  EXPECT_TRUE(PullDown(*field, request));
  QPointer<TCustomLookUpList> list = CurrentPopUp();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->geometry().top(), 170);
  list->ClosePopUp();
  QApplication::processEvents();

  AddItems({"E49"});
  Cat().SelectEx = false;
  lookUp.FillItems();
  ASSERT_EQ(lookUp.Entries().size(), 49u);
  bool opened = false;
  QTimer::singleShot(0, [&] {
    TF_CatTree* window = OpenWindow<TF_CatTree>();
    if (!window) return CloseModalWindows();
    opened = true;
    // Index 11 is E12.
    window->TL_Items()->SetFocusedAbsoluteIndex(11);
    window->act_Select()->trigger();
    if (window->isVisible()) window->CloseModal(kModalCancel);
  });
  EXPECT_TRUE(PullDown(*field, request));
  EXPECT_TRUE(opened);
  EXPECT_EQ(field->GetAsString(), "E12");
  EXPECT_EQ(CurrentPopUp(), nullptr);
  UninstallQtPopUps();
}

TEST_F(TCatWindowsQtTest, APopUpLookUpListClosesTheOpenPopUpAndOwnsItsLookUp) {
  AddItems({"A", "B", "C"});
  QLineEdit edit;
  edit.show();
  TCatLookUp other;
  other.SetCat(&Cat());
  PopUpUnder(other, &edit, rsCaption, {});
  QPointer<TCustomLookUpList> first = CurrentPopUp();
  ASSERT_TRUE(first);
  // Grabbed on purpose, so that the check for no grabber shows that opening the list releases the
  // mouse.
  edit.grabMouse();
  std::string chosen;
  PopUpCatLookUpList(&edit, Cat(), rsCaption, "B", "B",
                     [&](TStreamableObject*, const std::string& text, const std::string&) { chosen = text; });
  QApplication::processEvents();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  // The first list may be deleted or merely hidden by now; the QPointer covers both.
  EXPECT_FALSE(first && first->isVisible());
  auto* list = qobject_cast<TLookUpList*>(CurrentPopUp());
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->LookUp(), nullptr);
  // The caller passes only the catalogue, so the lookup is made for this list and has to go with
  // it.
  EXPECT_TRUE(list->LookUp()->PopUpOwned);
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(list->EditText, "B");
  Shoot(*list, "cat_pop_up_look_up_list");
  // Index 2 of A, B, C. The answer is read after pending events have run.
  list->Choose(2);
  QApplication::processEvents();
  EXPECT_EQ(chosen, "C");
}

}  // namespace
}  // namespace hqz::test
