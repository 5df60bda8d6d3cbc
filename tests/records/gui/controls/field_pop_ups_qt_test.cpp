// The pop-ups of pull-down actions and of field pull-downs: an action's list
// opens under its button, Esc closes it without a choice, a choice reaches
// the action or is stored through the field, and the edited control keeps
// the focus throughout.
#include "records/gui/controls/field_pop_ups_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_pull_down.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/look_up_list_control.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Objects released with deleteLater() are destroyed here. A plain processEvents() call outside a
// running event loop leaves DeferredDelete events pending, so they are sent explicitly; without
// that, the QPointer checks could still see a closed list.
void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

// An edit box as the field controls are: a widget with F1 help.
class TEditWithHelp : public QLineEdit, public IHelpControl {
 public:
  using QLineEdit::QLineEdit;
  std::string Hint() const override { return {}; }
  int HelpContext() const override { return 0; }
  void SetHelpContext(int) override {}
  IHelpControl* Parent() const override { return nullptr; }
  bool IsWindowed() const override { return true; }
};

// Gives each test a two-entry look-up, an action bound to it, and an active window whose edit box
// holds the focus. The tests send their keys to that edit box, never to the list.
class FieldPopUpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    InstallQtPopUps();
    lookUp_->SetDisplayStyle(dsCaption);
    // The caption, type and identifier differ within each entry, so a test can tell which part was
    // passed on: for the second entry, "Linia", 8 or "L".
    lookUp_->GetItemList().Add(std::make_unique<TLookUpItem>("Punkt", 7, "P"));
    lookUp_->GetItemList().Add(std::make_unique<TLookUpItem>("Linia", 8, "L"));
    window_.resize(300, 200);
    auto* layout = new QVBoxLayout(&window_);
    edit_ = new TEditWithHelp(&window_);
    button_ = new QToolButton(&window_);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    window_.show();
    window_.activateWindow();
    edit_->setFocus();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks need this wait. A failure here skips the test body, but TearDown() still runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    action_.Caption = "Wstaw";
    action_.Hint = "Wstaw|Wstawia";
    action_.Loaded();
    action_.OnExecute = [this](TAction&) { ++executed_; };
    action_.SetLookUp(lookUp_);
  }
  void TearDown() override {
    // A failed assertion can leave a list open, so it is closed and its deletion flushed before
    // the pop-ups are uninstalled.
    if (CurrentPopUp()) CurrentPopUp()->ClosePopUp();
    Settle();
    UninstallQtPopUps();
  }
  // Counts from the top of the list: one Down reaches the first entry, two reach the second.
  // Return then accepts it, and Settle() lets the list go before the caller checks the result.
  void Choose(int downs) {
    for (int i = 0; i < downs; ++i) QTest::keyClick(edit_, Qt::Key_Down);
    QTest::keyClick(edit_, Qt::Key_Return);
    Settle();
  }

  // Must be declared before lookUp_, whose initializer calls it. Members are destroyed in reverse
  // order, so action_ goes before the module that created its look-up.
  TComponent module_;
  TLookUp* lookUp_ = module_.CreateComponent<TLookUp>("LUp_Tools");
  TLookUpAction action_;
  int executed_ = 0;
  QWidget window_;
  TEditWithHelp* edit_ = nullptr;
  QToolButton* button_ = nullptr;
};

TEST_F(FieldPopUpsTest, ActionOpensUnderItsButtonAndAChoiceExecutesIt) {
  PullDownActionUnder(action_, *button_);
  // QPointer turns null when the list is destroyed, so the later EXPECT_FALSE proves deletion and
  // not merely hiding.
  QPointer<TCustomLookUpList> list = CurrentPopUp();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isVisible());
  EXPECT_GE(list->geometry().top(), button_->mapToGlobal(QPoint(0, button_->height())).y());
  EXPECT_EQ(QApplication::focusWidget(), edit_);
  Choose(2);
  EXPECT_FALSE(list);
  EXPECT_EQ(action_.SelectedSymbol(), "Linia");
  EXPECT_EQ(action_.GetItemType(), 8);
  EXPECT_EQ(action_.Caption, "Linia");
  EXPECT_EQ(executed_, 1);
  EXPECT_EQ(QApplication::focusWidget(), edit_);
}

TEST_F(FieldPopUpsTest, EscapeClosesTheActionsListWithoutAChoice) {
  PullDownActionUnder(action_, *button_);
  QPointer<TCustomLookUpList> list = CurrentPopUp();
  ASSERT_TRUE(list);
  // Highlights "Punkt" first, so the test shows that Esc drops a highlighted entry too.
  QTest::keyClick(edit_, Qt::Key_Down);
  QTest::keyClick(edit_, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(list);
  EXPECT_EQ(executed_, 0);
  EXPECT_EQ(action_.SelectedSymbol(), "");
  EXPECT_EQ(action_.Caption, "Wstaw");
  EXPECT_EQ(QApplication::focusWidget(), edit_);
}

TEST_F(FieldPopUpsTest, LookUpFieldPullDownStoresTheChosenEntry) {
  auto* field = module_.CreateComponent<TDataStringField>("PF_T");
  field->SetLookUp(lookUp_);
  // Makes the field store the identifier, so choosing the second entry yields "L" and not "Linia".
  field->LookUpReturnStr = rsIdStr;
  TFieldPullDownRequest request;
  request.Control = edit_;
  ASSERT_TRUE(PullDown(*field, request));
  QPointer<TCustomLookUpList> list = CurrentPopUp();
  ASSERT_TRUE(list);
  EXPECT_GE(list->geometry().top(), edit_->mapToGlobal(QPoint(0, edit_->height())).y());
  EXPECT_EQ(QApplication::focusWidget(), edit_);
  Choose(2);
  EXPECT_EQ(field->GetAsString(), "L");
  EXPECT_EQ(QApplication::focusWidget(), edit_);

  // Esc leaves the value.
  ASSERT_TRUE(PullDown(*field, request));
  QTest::keyClick(edit_, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(CurrentPopUp(), nullptr);
  EXPECT_EQ(field->GetAsString(), "L");

  // Without a widget the pop-up opens below the rectangle the request gives.
  TFieldPullDownRequest at;
  at.X = 20;
  at.Y = 30;
  at.W = 50;
  at.H = 10;
  ASSERT_TRUE(PullDown(*field, at));
  ASSERT_TRUE(CurrentPopUp());
  // The left edge is X, and the top is Y + H: 30 + 10 = 40.
  EXPECT_EQ(CurrentPopUp()->geometry().topLeft(), QPoint(20, 40));
  // The keys still go to edit_, though this request names no control. The field holds "L" at this
  // point, yet one Down must give "P", the first entry.
  Choose(1);
  EXPECT_EQ(field->GetAsString(), "P");
}

TEST_F(FieldPopUpsTest, BooleanFieldPullDownOffersTrueThenFalse) {
  auto* flag = module_.CreateComponent<TDataBooleanField>("PF_F");
  flag->SetDisplayValues("Tak;Nie");
  TFieldPullDownRequest request;
  request.Control = edit_;
  ASSERT_TRUE(PullDown(*flag, request));
  Choose(1);
  EXPECT_TRUE(flag->GetAsBoolean());
  ASSERT_TRUE(PullDown(*flag, request));
  // The field is now true, so reaching the second entry has to change it to false.
  Choose(2);
  EXPECT_FALSE(flag->GetAsBoolean());
  EXPECT_EQ(QApplication::focusWidget(), edit_);
}

}  // namespace
}  // namespace hqz
