#include "shell/gui/standard_actions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <map>

#include "core/testing/recording_clipboard.h"
#include "records/gui/tables/tab_edit.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/tab_test_table.h"
#include "shell/err_data.h"
#include "shell/err_test.h"
#include "shell/gui/dm_actions.h"

namespace hqz::test {
namespace {

// An error-list control as the actions see it: a focusable widget over a
// list data; what a click on a row's box or help button does is recorded.
class TTestErrList : public QWidget, public IErrListActionTarget {
 public:
  explicit TTestErrList(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
  TErrListData* ActionErrListData() const override { return data; }
  void ToggleRowChecked(int32_t row) override { data->ToggleChecked(row); }
  void ShowRowHelp(int32_t row) override { helpRows.push_back(row); }
  TErrListData* data = nullptr;
  std::vector<int32_t> helpRows;
};

// A drawing window that answers every command and records what it ran.
class TTestDrawWindow : public QWidget, public IActionTarget {
 public:
  explicit TTestDrawWindow(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
  TActionTargetKind ActionTargetKind() const override { return TActionTargetKind::DrawWindow; }
  bool ActionEnabled(TActionCommand) const override { return true; }
  void RunAction(TActionCommand command, int32_t value) override { ran.emplace_back(command, value); }
  std::vector<std::pair<TActionCommand, int32_t>> ran;
};

class StandardActionsTest : public TErrTest {
 protected:
  void SetUp() override {
    TErrTest::SetUp();
    ResetActionGlobals();
    InstallClipboard(&clipboard);
    clipboard.Formats[TClipboardFormat::Text] = "x";
    edit.move(0, 0);
    tab.setGeometry(0, 30, 300, 120);
    errList.setGeometry(0, 160, 300, 60);
    button.move(0, 230);
    tab.SetTabDataOf(&table.Data);
    errData.AddItem(TextItem("Pierwszy"));
    errData.AddItem(TextItem("Drugi"));
    errData.GetItem(0)->HelpContext = 100;
    listData.SetErrData(&errData);
    errList.data = &listData;
    form.resize(320, 270);
    form.show();
    form.activateWindow();  // no window manager does it offscreen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  void TearDown() override {
    ResetActionGlobals();
    TErrTest::TearDown();
  }
  // Gives Widget the focus (none: takes it away) and runs the update pass
  // over the focused widget.
  void FocusAndUpdate(QWidget* widget) {
    if (widget) {
      widget->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focus = QApplication::focusWidget()) {
      focus->clearFocus();
    }
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), widget);
    UpdateAllActions(QApplication::focusWidget());
  }

  TRecordingClipboard clipboard;
  TDM_Actions actions{0};
  QWidget form;
  QLineEdit& edit = *new QLineEdit(&form);
  TTab& tab = *new TTab(&form);
  TTestErrList& errList = *new TTestErrList(&form);
  QPushButton& button = *new QPushButton("OK", &form);
  TTestTable table{{4, 4}, {{"a0", "b0"}, {"a1", "b1"}, {"a2", "b2"}}};
  TErrData errData;
  TErrListData listData;
};

TEST_F(StandardActionsTest, EnablingOverAFocusedEditTableErrorListAndNothing) {
  // The edit holds "abc" with "b" selected and its typing to undo; the table
  // three rows, sortable and formattable, shown once with a block of two
  // cells (the focus stays on the window) and once without (the focus goes
  // to the editor of the cursor cell, "a0" all selected); the error list
  // two items, the first current and with help; the clipboard holds text.
  edit.setText("ab");
  edit.setCursorPosition(2);
  edit.insert("c");
  edit.setSelection(1, 1);
  table.Data.FormatEnabled = true;
  table.Data.SortEnabled = true;

  // Columns: edit, table window, table editor, error list, nothing. Every
  // action not named is disabled on all five.
  const std::map<QString, std::array<bool, 5>> enabled = {
      {"act_EditExUndo", {true, false, false, false, false}},
      {"act_EditExCut", {true, true, true, false, false}},
      {"act_EditExCopy", {true, true, true, true, false}},
      {"act_EditExPaste", {true, true, true, false, false}},
      {"act_EditExDelete", {true, true, true, false, false}},
      {"act_EditExSelectAll", {true, false, true, false, false}},
      {"act_EditExInsRow", {false, true, true, false, false}},
      {"act_EditKatLBInsert", {false, true, true, false, false}},
      {"act_EditExDelRow", {false, true, true, false, false}},
      {"act_EditExSearch", {false, true, true, false, false}},
      {"act_EditExReplace", {false, true, true, false, false}},
      {"act_EditExSearchNext", {false, true, true, false, false}},
      {"act_ViewEditFormat", {false, true, true, false, false}},
      {"act_ViewSort", {false, true, true, false, false}},
      {"act_PrintTab", {false, true, true, false, false}},
      {"act_ExcelExport", {false, true, true, false, false}},
      // The phrase commands wait for the phrase catalogue.
      {"act_EditAddPhrase", {false, false, false, false, false}},
      {"act_EditAddPhraseToReplace", {false, false, false, false, false}},
      {"act_EditTranslatePhrase", {false, false, false, false, false}},
      {"act_EditDeletePhrase", {false, false, false, false, false}},
      {"act_EditSearchTextInPhrases", {false, false, false, false, false}},
      {"act_EditGoogleSearch", {true, false, true, false, false}},
      {"act_EditSkypePhone", {true, false, true, false, false}},
      {"act_ErrListShowError", {false, false, false, true, false}},
      {"act_ErrListCheckItem", {false, false, false, true, false}},
      {"act_ErrListHelpItem", {false, false, false, true, false}},
      {"act_ErrListShowCheckBox", {false, false, false, true, false}},
      {"act_ErrListShowHelpBtn", {false, false, false, true, false}},
      {"act_ErrListShowUnderline", {false, false, false, true, false}},
      // Handlers of the module that work wherever the focus is.
      {"act_HelpOnHelp", {true, true, true, true, true}},
      {"act_HelpIndex", {true, true, true, true, true}},
      {"act_ViewScrollLeft", {true, true, true, true, true}},
      {"act_ViewScrollRight", {true, true, true, true, true}},
      {"act_ViewScrollUp", {true, true, true, true, true}},
      {"act_ViewScrollDown", {true, true, true, true, true}},
  };
  for (size_t column = 0; column < 5; ++column) {
    switch (column) {
      case 0: FocusAndUpdate(&edit); break;
      case 1:
        tab.SetBlock({0, 0}, {1, 0});
        FocusAndUpdate(&tab);
        break;
      case 2:
        FocusAndUpdate(&button);
        tab.ClearSelection();
        tab.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_NE(tab.EditorWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(tab.EditorWidget()));
        UpdateAllActions(QApplication::focusWidget());
        break;
      case 3: FocusAndUpdate(&errList); break;
      default: FocusAndUpdate(nullptr); break;
    }
    for (TActionBase* action : actions.ActionList()) {
      const auto row = enabled.find(action->objectName());
      const bool expected = row != enabled.end() && row->second[column];
      EXPECT_EQ(action->isEnabled(), expected) << action->objectName().toStdString() << " on target " << column;
    }
  }
}

TEST_F(StandardActionsTest, ErrorListActionsWorkOnTheCurrentItem) {
  FocusAndUpdate(&errList);
  EXPECT_EQ(actions.act_ErrListCheckItem->text(), "Zaznacz");
  EXPECT_EQ(actions.act_ErrListCheckItem->ImageIndex(), 257);
  EXPECT_TRUE(actions.act_ErrListShowCheckBox->isChecked());

  actions.act_ErrListCheckItem->trigger();
  EXPECT_TRUE(errData.GetItem(0)->Checked());
  UpdateAllActions(&errList);
  EXPECT_EQ(actions.act_ErrListCheckItem->text(), "Odznacz");
  EXPECT_EQ(actions.act_ErrListCheckItem->ImageIndex(), 254);

  actions.act_ErrListShowCheckBox->trigger();
  EXPECT_FALSE(errData.GetShowCheckBox());
  actions.act_ErrListHelpItem->trigger();
  EXPECT_EQ(errList.helpRows, std::vector<int32_t>{0});

  // The second item has no help.
  listData.SetCurrentRow(1);
  UpdateAllActions(&errList);
  EXPECT_FALSE(actions.act_ErrListHelpItem->isEnabled());

  actions.act_EditExCopy->trigger();
  EXPECT_EQ(clipboard.Formats[TClipboardFormat::Text], "1\tPierwszy\r\n2\tDrugi\r\n");
}

TEST_F(StandardActionsTest, EditActionsFallBackToTheCurrentDrawingWindow) {
  auto& draw = *new TTestDrawWindow(&form);
  draw.setGeometry(200, 230, 100, 30);
  draw.show();
  ActionGlobals().CurrentDrawWindow = &draw;

  // With the focus on a button, copy and the drawing actions work on the
  // drawing window; the scale actions pass their zoom.
  FocusAndUpdate(&button);
  EXPECT_TRUE(actions.act_EditExCopy->isEnabled());
  EXPECT_TRUE(actions.act_ViewZoom25->isEnabled());
  actions.act_EditExCopy->trigger();
  actions.act_ViewZoom25->trigger();
  using P = std::pair<TActionCommand, int32_t>;
  EXPECT_EQ(draw.ran, (std::vector<P>{{TActionCommand::Copy, 0}, {TActionCommand::ZoomValue, 25}}));

  // A focused edit keeps its own copy; redo goes on to the drawing window.
  edit.setText("abc");
  edit.selectAll();
  FocusAndUpdate(&edit);
  draw.ran.clear();
  actions.act_EditExCopy->trigger();
  actions.act_EditExRedo->trigger();
  EXPECT_EQ(draw.ran, (std::vector<P>{{TActionCommand::Redo, 0}}));

  // The error list copies itself, not the drawing.
  FocusAndUpdate(&errList);
  draw.ran.clear();
  actions.act_EditExCopy->trigger();
  EXPECT_TRUE(draw.ran.empty());
  EXPECT_EQ(clipboard.Formats[TClipboardFormat::Text], "1\tPierwszy\r\n2\tDrugi\r\n");

  // A hidden drawing window takes no focus: nothing to copy from a button.
  draw.hide();
  FocusAndUpdate(&button);
  EXPECT_FALSE(actions.act_EditExCopy->isEnabled());
}

TEST_F(StandardActionsTest, TableCommandsReachTheFocusedTable) {
  tab.SetBlock({0, 0}, {1, 0});
  FocusAndUpdate(&tab);
  // The window may have asked for rows of its own while it was shown.
  const size_t before = table.Rows.size();
  actions.act_EditExInsRow->trigger();
  ASSERT_EQ(table.Rows.size(), before + 1);
  EXPECT_EQ(table.Rows[0], (std::vector<std::string>{"", ""}));
  UpdateAllActions(QApplication::focusWidget());
  actions.act_EditExDelRow->trigger();
  ASSERT_EQ(table.Rows.size(), before);
  EXPECT_EQ(table.Rows[0], (std::vector<std::string>{"a0", "b0"}));
}

TEST_F(StandardActionsTest, CopyAndCutOnAComboBoxFollowItsEditSelection) {
  auto& combo = *new QComboBox(&form);
  combo.setEditable(true);
  combo.setGeometry(100, 0, 150, 25);
  combo.show();
  combo.setEditText("abc");
  FocusAndUpdate(&combo);
  EXPECT_FALSE(actions.act_EditExCopy->isEnabled());
  combo.lineEdit()->setSelection(0, 2);
  UpdateAllActions(QApplication::focusWidget());
  EXPECT_TRUE(actions.act_EditExCopy->isEnabled());
  EXPECT_TRUE(actions.act_EditExCut->isEnabled());
  EXPECT_TRUE(actions.act_EditExDelete->isEnabled());
  EXPECT_TRUE(actions.act_EditExPaste->isEnabled());
  actions.act_EditExDelete->trigger();
  EXPECT_EQ(combo.currentText(), "c");
}

TEST_F(StandardActionsTest, EmptyEditHasNoCopyNorSelectAll) {
  FocusAndUpdate(&edit);
  EXPECT_FALSE(actions.act_EditExCopy->isEnabled());
  EXPECT_FALSE(actions.act_EditExSelectAll->isEnabled());
  edit.setReadOnly(true);
  UpdateAllActions(&edit);
  EXPECT_FALSE(actions.act_EditExPaste->isEnabled());
}

}  // namespace
}  // namespace hqz::test
