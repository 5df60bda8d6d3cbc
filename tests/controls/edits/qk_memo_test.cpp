// The program's memo: its set-text handlers, F1 from its hint, the pull-down
// falling back to help, the normal look on entry and the empty check.
#include "controls/gui/edits/qk_memo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "core/drawing/colours.h"
#include "core/gui/window_helpers.h"
#include "core/testing/recording_message_boxes.h"
#include "edits_test_support.h"

namespace hqz {
namespace {

class MemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    window_.resize(260, 180);
    auto* layout = new QVBoxLayout(&window_);
    memo_ = new TQKMemo(&window_);
    other_ = new QLineEdit(&window_);
    layout->addWidget(memo_);
    layout->addWidget(other_);
    ShowActive(window_);
    memo_->setFocus();
  }
  TRecordingMessageBoxes boxes_;
  QWidget window_;
  TQKMemo* memo_ = nullptr;
  QLineEdit* other_ = nullptr;
};

TEST_F(MemoTest, SetTextHandlersFollowTheEditsRules) {
  struct TCase {
    TSetTextMode Mode;
    const char* Text;
    int Caret;
    const char* NewText;
    const char* Prefix;
    const char* Expected;
  };
  const TCase cases[] = {
      {stmInsert, "abcd", 2, "X", "", "abXcd"},    {stmInsert, "abcd", 2, "X", "=", "=abXcd"},
      {stmReplace, "abcd", 0, "x", "=", "=x"},     {stmReplace, "abcd", 0, "=x", "=", "=x"},
      {stmReplace, "abcd", 0, "\n\n", "", "abcd"}, {stmInsert, "abcd", 1, "\n\n", "", "abcd"},
  };
  for (const TCase& c : cases) {
    memo_->SetText(c.Text);
    QTextCursor cursor = memo_->textCursor();
    cursor.setPosition(c.Caret);
    memo_->setTextCursor(cursor);
    if (c.Mode == stmInsert)
      memo_->InsertText(c.NewText, c.Prefix);
    else
      memo_->GetSetTextProc()(nullptr, c.NewText, c.Prefix);
    EXPECT_EQ(memo_->Text(), c.Expected) << c.Text << " + " << c.NewText;
  }
  memo_->SetText("abcd");
  QTextCursor cursor = memo_->textCursor();
  cursor.setPosition(2);
  memo_->setTextCursor(cursor);
  memo_->InsertText("X", "");
  EXPECT_EQ(memo_->textCursor().position(), 3);
  memo_->setReadOnly(true);
  memo_->GetSetTextProc()(nullptr, "other", "");
  EXPECT_EQ(memo_->Text(), "abXcd");
}

TEST_F(MemoTest, AReadOnlyMemoTakesNoPasteCutOrTyping) {
  memo_->SetText("stay");
  memo_->setReadOnly(true);
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  memo_->selectAll();
  memo_->paste();
  memo_->cut();
  QTest::keyClick(memo_, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(memo_, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClicks(memo_, "typed");
  EXPECT_EQ(memo_->Text(), "stay");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
}

TEST_F(MemoTest, F1ShowsTheHelpOfAHintAndIsLeftAloneWithoutOne) {
  QTest::keyClick(memo_, Qt::Key_F1);
  EXPECT_TRUE(boxes_.Calls.empty());
  memo_->SetHint("Uwagi|Dowolny opis.");
  QTest::keyClick(memo_, Qt::Key_F1);
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  EXPECT_EQ(boxes_.LastText(), "Dowolny opis.");
}

TEST_F(MemoTest, PullDownCallsItsHandlerElseShowsHelp) {
  memo_->SetHint("Uwagi|Dowolny opis.");
  memo_->DoPullDown(1, 2, 3, 4);
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  int calls = 0;
  memo_->OnPullDown = [&](QWidget*, const TSetTextEvent& onSetText, const std::string& text, int x, int y, int w,
                          int h) {
    ++calls;
    EXPECT_EQ(text, "");
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({1, 2, 3, 4}));
    onSetText(nullptr, "wybrany", "");
  };
  memo_->DoPullDown(1, 2, 3, 4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(memo_->Text(), "wybrany");
  EXPECT_EQ(boxes_.Calls.size(), 1u);
  std::string helped;
  memo_->OnHelp = [&](QWidget*, const TSetTextEvent&, const std::string& text) { helped = text; };
  memo_->ShowHelp();
  EXPECT_EQ(helped, "wybrany");
  EXPECT_TRUE(HelpKeyHookInstalled());
  QApplication::processEvents();
  EXPECT_EQ(boxes_.Calls.size(), 1u);
}

TEST_F(MemoTest, EntryRestoresTheNormalLookAndAnEmptyMemoFailsTheRequiredCheck) {
  memo_->SetNormalHint("Uwagi");
  memo_->SetColor(255);
  memo_->SetHint(
      "B\xB3\xB9"
      "d");
  memo_->SetValid(false);
  other_->setFocus();
  memo_->setFocus();
  EXPECT_TRUE(memo_->GetValid());
  EXPECT_EQ(memo_->GetColor(), clWindow);
  EXPECT_EQ(memo_->GetHint(), "Uwagi");
  Shot(window_, "memo");

  other_->setFocus();
  EXPECT_FALSE(memo_->CheckRequired(false));
  EXPECT_TRUE(boxes_.Calls.empty());
  EXPECT_FALSE(memo_->CheckRequired(true));
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  EXPECT_EQ(boxes_.LastText(),
            "Pole nie mo\xBF"
            "e pozosta\xE6 puste.");
  EXPECT_TRUE(memo_->hasFocus());
  memo_->SetText("  tekst ");
  EXPECT_TRUE(memo_->CheckRequired(true));
  EXPECT_EQ(boxes_.Calls.size(), 1u);
}

}  // namespace
}  // namespace hqz
