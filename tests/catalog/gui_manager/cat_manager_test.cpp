// The manager window: copying into the chosen list in the available list's
// order, the limit of chosen rows with its message, deleting, Select and
// OK writing the working list, and the controls the dialog's options show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <string>

#include "catalog/catalog_test.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/gui/lists/cat_list_box.h"
#include "catalog/gui/manager/cat_manager_form.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Pads to two digits, so 7 gives "S07" and 12 gives "S12", and text order equals number order up
// to 99.
std::string Symbol(int n) { return (n < 10 ? "S0" : "S") + std::to_string(n); }

std::vector<std::string> RowTexts(const TCatListBox& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
  return texts;
}

// The working list stands for the caller's selection: the window is built from it and writes back
// to it on OK or Select. Its entries point to items of cat, which is declared first and so
// destroyed after it.
class CatManagerTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    // Both stores lie in the temporary folder, so a run neither reads nor changes the settings of
    // the real user.
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    cat.Caption = "Katalog";
    cat.SetName("Cat");
    dialog.SetCat(&cat);
  }
  void TearDown() override {
    // Members are destroyed after TearDown, so the stores close while dir_ still exists.
    CloseConfigStores();
    TCatalogTest::TearDown();
  }
  void AddItems(std::initializer_list<const char*> symbols) {
    for (const char* symbol : symbols) cat.InsertItem(MakeItem(symbol, std::string("Opis ") + symbol));
  }
  void AddNumbered(int count) {
    for (int i = 0; i < count; ++i) cat.InsertItem(MakeItem(Symbol(i)));
  }
  // Needs the items to be added first, since each entry takes the item found under its symbol at
  // this moment.
  void Choose(std::initializer_list<std::string> symbols) {
    for (const std::string& s : symbols) working.push_back({s, cat.FindByDisplaySymbol(s, true)});
  }
  // Returned by value, so a test can change options such as the limit, while Dialog, Cat and List
  // still point to the shared members.
  TCatManagerWindowRequest Request() {
    TCatManagerWindowRequest request;
    request.Dialog = &dialog;
    request.Cat = &cat;
    request.Caption = "Katalog";
    request.SelectButton = true;
    request.InfoButton = true;
    request.List = &working;
    return request;
  }
  // The window as activation leaves it.
  std::unique_ptr<TF_CatManager> Open(const TCatManagerWindowRequest& request) {
    auto window = std::make_unique<TF_CatManager>(nullptr, request);
    window->show();
    // Called directly rather than left to a window event, so the lists can be checked as soon as
    // Open returns.
    window->ActivateLists();
    return window;
  }
  // Replaces the selection. A text that matches no row is skipped silently, so a misspelt symbol
  // shows up only in the later checks.
  static void SelectRows(TCatListBox& list, std::initializer_list<std::string> texts) {
    list.clearSelection();
    for (const std::string& text : texts)
      for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text().toStdString() == text) list.item(i)->setSelected(true);
  }

  TTempDir dir_{"cat_manager"};
  TCat cat;
  TCatManagerDlg dialog;
  TCatAuxList working;
};

TEST_F(CatManagerTest, CopiedRowsKeepTheAvailableListsOrder) {
  AddItems({"A", "B", "C", "D", "E"});
  Choose({"A", "C", "E"});
  auto window = Open(Request());
  EXPECT_EQ(RowTexts(*window->LB_Source()), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(window->L_AvEl()->text(), "5");
  SelectRows(*window->LB_Source(), {"B", "D"});
  window->act_Copy()->trigger();
  // B and D go between their neighbours from the available list; appended they would have given A,
  // C, E, B, D.
  EXPECT_EQ(RowTexts(*window->LB_Dest()), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(working.size(), 3u) << "not written before OK";
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(CatManagerTest, CopyingAChosenRowChangesNothing) {
  AddItems({"A", "B"});
  Choose({"B"});
  auto window = Open(Request());
  SelectRows(*window->LB_Source(), {"B"});
  window->Copy();
  // B is neither doubled nor reported: copying a row that is already chosen passes without a
  // message.
  EXPECT_EQ(RowTexts(*window->LB_Dest()), (std::vector<std::string>{"B"}));
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(CatManagerTest, TheLimitStopsCopyingWithItsMessage) {
  AddNumbered(50);
  // Starts one below the limit: 47 rows are chosen, the limit is 48 and three more are selected.
  // Only S47 fits, and the two rows left over cause one message together, not one each.
  for (int i = 0; i < 47; ++i) working.push_back({Symbol(i), cat.FindByDisplaySymbol(Symbol(i), true)});
  TCatManagerWindowRequest request = Request();
  request.SelNoLimit = 48;
  auto window = Open(request);
  EXPECT_EQ(window->L_SelEl()->text(), "47");
  SelectRows(*window->LB_Source(), {Symbol(47), Symbol(48), Symbol(49)});
  window->Copy();
  EXPECT_EQ(window->LB_Dest()->count(), 48) << "one copied";
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), FormatMessageId(198663, {48}));
  // Below the limit the label showed the bare number 47; at the limit it gains the suffix and
  // turns red.
  EXPECT_EQ(window->L_SelEl()->text(), QString("48") + QString::fromUtf8(" maks."));
  EXPECT_EQ(window->L_SelEl()->palette().color(QPalette::WindowText), QColor(Qt::red));
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/cat_manager.png"));
}

TEST_F(CatManagerTest, DeletingTheLastRowsSelectsTheNewLastRow) {
  AddItems({"A", "B", "C", "D", "E"});
  Choose({"A", "B", "C", "D", "E"});
  auto window = Open(Request());
  SelectRows(*window->LB_Dest(), {"D", "E"});
  window->act_Delete()->trigger();
  EXPECT_EQ(RowTexts(*window->LB_Dest()), (std::vector<std::string>{"A", "B", "C"}));
  // Rows 3 and 4 are gone, so the selection falls back to row 2, the new last one, and the current
  // item follows it to C.
  EXPECT_EQ(window->LB_Dest()->currentRow(), 2);
  EXPECT_EQ(window->CurrentItem(), cat.FindByDisplaySymbol("C", true));
}

TEST_F(CatManagerTest, SelectFromTheAvailableListAddsTheRowAndClosesWithOk) {
  AddItems({"A", "B", "C"});
  Choose({"A"});
  auto window = Open(Request());
  // Row 2 is C. Select does the work of Copy and OK at once: it adds the row after A, writes the
  // working list and closes the window.
  window->LB_Source()->setCurrentRow(2);
  window->act_Select()->trigger();
  EXPECT_EQ(window->ModalResult(), kModalOk);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->ChosenSymbol(), "C");
  ASSERT_EQ(working.size(), 2u);
  EXPECT_EQ(working[0].Text, "A");
  EXPECT_EQ(working[1].Text, "C");
  // The entry refers to the catalogue's own item, not to a duplicate of it.
  EXPECT_EQ(working[1].Item, cat.FindByDisplaySymbol("C", true));
}

TEST_F(CatManagerTest, OkWritesTheChosenRowsAndCancelKeepsTheWorkingList) {
  AddItems({"A", "B", "C"});
  Choose({"A"});
  {
    // The block destroys the cancelled window before the next one opens, so the second can take
    // its rows only from the working list.
    auto window = Open(Request());
    SelectRows(*window->LB_Source(), {"B"});
    window->Copy();
    window->Btn_Cancel()->click();
    EXPECT_EQ(window->ModalResult(), kModalCancel);
  }
  ASSERT_EQ(working.size(), 1u);
  auto window = Open(Request());
  EXPECT_EQ(RowTexts(*window->LB_Dest()), (std::vector<std::string>{"A"})) << "rebuilt from the working list";
  SelectRows(*window->LB_Source(), {"B", "C"});
  window->Copy();
  window->Btn_OK()->click();
  EXPECT_EQ(window->ModalResult(), kModalOk);
  // OK confirms the whole list and names no single symbol, unlike Select above, which answers "C".
  EXPECT_EQ(window->ChosenSymbol(), "");
  ASSERT_EQ(working.size(), 3u);
  EXPECT_EQ(working[2].Text, "C");
}

TEST_F(CatManagerTest, TheDialogsOptionsShowTheControls) {
  AddItems({"A"});
  // The pointer to member lets a row of the table name the option it switches, so one loop covers
  // all of them.
  struct Case {
    const char* name;
    bool TCatManagerWindowRequest::*option;
    std::vector<const char*> controls;
  };
  const Case cases[] = {
      {"open", &TCatManagerWindowRequest::OpenButton, {"Btn_Open"}},
      {"select", &TCatManagerWindowRequest::SelectButton, {"Btn_Select"}},
      {"info", &TCatManagerWindowRequest::InfoButton, {"Btn_Info"}},
      {"producer info", &TCatManagerWindowRequest::ProducerInfo, {"SB_ProdInfo"}},
      {"producer", &TCatManagerWindowRequest::Producer, {"ED_Producer", "L_Producer"}},
      {"producer filter", &TCatManagerWindowRequest::SelectProducer, {"CB_Producers", "L_SelProd", "Sbtn_AllProd"}},
      {"type filter", &TCatManagerWindowRequest::SelectType, {"CB_Typ", "L_SelTyp", "Sbtn_AllTypes"}},
  };
  for (const Case& c : cases)
    for (bool on : {false, true}) {
      TCatManagerWindowRequest request = Request();
      // Request() turns on the Select and Info buttons, so all seven options are cleared first;
      // otherwise a control could be visible for a reason other than the option under test.
      request.OpenButton = request.SelectButton = request.InfoButton = request.ProducerInfo = request.Producer =
          request.SelectProducer = request.SelectType = false;
      request.*c.option = on;
      TF_CatManager window(nullptr, request);
      window.show();
      for (const char* name : c.controls) {
        auto* control = window.findChild<QWidget*>(name);
        // Stops the test before the null pointer is used if a control was renamed. The names are
        // the Qt object names, so renaming one breaks this lookup without a build error.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->isVisible(), on) << c.name << " " << name;
      }
      // These controls depend on none of the options and are checked in each of the 14 windows,
      // seven options both off and on.
      for (const char* always : {"LB_Source", "LB_Dest", "Mem_Opis", "Btn_Copy", "Btn_Del", "Btn_OK", "Btn_Cancel",
                                 "Btn_Help", "L_Source", "L_Dest", "L_AvEl", "L_SelEl"})
        EXPECT_TRUE(window.findChild<QWidget*>(always)->isVisible()) << always;
    }
}

TEST_F(CatManagerTest, ActionsAndTheirEnabling) {
  AddItems({"A", "B"});
  auto window = Open(Request());
  EXPECT_EQ(window->act_Copy()->text(), "&Kopiuj");
  EXPECT_EQ(window->act_Delete()->text(), QString::fromUtf8("&Usuń"));
  EXPECT_EQ(window->act_Info()->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(window->act_ProdInfo()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
  EXPECT_EQ(window->act_SelectAll()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
  window->LB_Source()->clearSelection();
  // Brings the actions up to date at once, so the two checks below do not depend on when the
  // window would do it.
  window->UpdateActions();
  EXPECT_FALSE(window->act_Copy()->isEnabled());
  EXPECT_FALSE(window->act_Delete()->isEnabled());
  SelectRows(*window->LB_Source(), {"A"});
  // No UpdateActions here: selecting a row must enable the action by itself.
  EXPECT_TRUE(window->act_Copy()->isEnabled());
  window->Copy();
  SelectRows(*window->LB_Dest(), {"A"});
  EXPECT_TRUE(window->act_Delete()->isEnabled());
  window->LB_Dest()->clearSelection();
  window->act_SelectAll()->trigger();
  EXPECT_TRUE(window->LB_Dest()->item(0)->isSelected());
}

TEST_F(CatManagerTest, RunningTheWindowModallyAnswersItsResult) {
  AddItems({"A", "B"});
  // RunCatManagerForm returns only after the window closes, so the timer is set beforehand and
  // fires inside the window's event loop.
  QTimer::singleShot(0, [] {
    // The call gives no access to its window, so it is looked up among the visible top-level
    // widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<TF_CatManager*>(top); window && window->isVisible()) {
        window->ActivateLists();
        window->LB_Source()->setCurrentRow(1);
        window->Select();
        // If Select failed to close the window, the modal call would never return. Closing it with
        // Cancel makes the checks below fail instead of hanging the run.
        if (window->isVisible()) window->CloseModal(kModalCancel);
      }
  });
  const TCatWindowResult result = RunCatManagerForm(nullptr, Request());
  // Row 1 is B, so its symbol must come back in the result together with the OK code.
  EXPECT_EQ(result.ModalResult, kCatWindowOk);
  EXPECT_EQ(result.Symbol, "B");
}

}  // namespace
}  // namespace hqz::test
