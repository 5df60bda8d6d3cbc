// The program's memo: its set-text handlers, F1 from its hint, the pull-down
// falling back to help, the normal look on entry, the empty check, the
// letter case, the most length of the user's input and the alignment.
#include "controls/gui/edits/qk_memo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/testing/recording_message_boxes.h"
#include "edits_test_support.h"

namespace hqz {
namespace {

// Fixture with a shown, active window holding the memo and a plain line edit. The line edit is
// there to take the focus, so a test can leave the memo and enter it again.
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
    // Each test starts with the memo already entered. A test that needs a fresh entry must first
    // move the focus to other_.
    memo_->setFocus();
  }
  // Declared before window_, so it is made before the widgets and destroyed after them, and stands
  // ready for the memo's whole life.
  TRecordingMessageBoxes boxes_;
  QWidget window_;
  // Both pointers are owned by window_ as their Qt parent, so the fixture must not delete them.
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
  // The prefix goes in front of the whole text, not at the caret: "X" put at 2 in "abcd" with "="
  // gives "=abXcd". A new text "=x" that already starts with "=" gets no second one. Exactly two
  // line feeds stand for "nothing chosen" and leave "abcd" as it was, both when inserting and when
  // replacing.
  const TCase cases[] = {
      {stmInsert, "abcd", 2, "X", "", "abXcd"},    {stmInsert, "abcd", 2, "X", "=", "=abXcd"},
      {stmReplace, "abcd", 0, "x", "=", "=x"},     {stmReplace, "abcd", 0, "=x", "=", "=x"},
      {stmReplace, "abcd", 0, "\n\n", "", "abcd"}, {stmInsert, "abcd", 1, "\n\n", "", "abcd"},
  };
  for (const TCase& c : cases) {
    memo_->SetText(c.Text);
    QTextCursor cursor = memo_->textCursor();
    // SetText comes first and the caret second, because a position is valid only within the text
    // the document holds at that moment.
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
  // The caret ends behind the inserted text: 2 plus one character is 3.
  EXPECT_EQ(memo_->textCursor().position(), 3);
  // A read-only memo also refuses text from the handler, so "abXcd" from the step before must
  // survive "other".
  memo_->setReadOnly(true);
  memo_->GetSetTextProc()(nullptr, "other", "");
  EXPECT_EQ(memo_->Text(), "abXcd");
}

// Each case goes through three ways in: typed keys, the clipboard and SetText. All three must give
// the same converted text.
TEST_F(MemoTest, TheLetterCaseTurnsTypedPastedAndSetTextAndKeepsTheCaret) {
  struct TCase {
    TEditCharCase Case;
    const char* Typed;
    const char* Expected;
  };
  // "\xB3" is l with a stroke, "\xB5" the micro sign, which has no case in the code page.
  const TCase cases[] = {
      {ecUpperCase, "a\xB3\xB5", "A\xA3\xB5"},
      {ecLowerCase, "A\xA3\xB5", "a\xB3\xB5"},
      {ecNormal, "a\xA3", "a\xA3"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    memo_->SetCharCase(c.Case);
    memo_->SetText("[]");
    QTextCursor caret = memo_->textCursor();
    // The caret stands between the brackets so that a conversion that threw it to the end would
    // show: after three characters it must be at 4, while the text is 5 long.
    caret.setPosition(1);
    memo_->setTextCursor(caret);
    // The code-page bytes become QChars one for one, which is why the position check below may add
    // the byte count of Typed.
    for (const QChar ch : ToQString(c.Typed)) TypeCharacter(*memo_, ch);
    EXPECT_EQ(memo_->Text(), std::string("[") + c.Expected + "]");
    EXPECT_EQ(memo_->textCursor().position(), 1 + int(std::string(c.Typed).size()));
    QApplication::clipboard()->setText(ToQString(c.Typed));
    memo_->clear();
    memo_->paste();
    EXPECT_EQ(memo_->Text(), c.Expected);
    memo_->SetText(c.Typed);
    EXPECT_EQ(memo_->Text(), c.Expected);
  }
  // A new case converts the text there is; the selection and the modified flag stay.
  memo_->SetCharCase(ecNormal);
  memo_->SetText("abc\nde");
  QTextCursor selection = memo_->textCursor();
  // The selection runs from behind "a" over the line break to behind "d": the break counts as one
  // position, so "d" starts at 4 and ends at 5.
  selection.setPosition(1);
  selection.setPosition(5, QTextCursor::KeepAnchor);
  memo_->setTextCursor(selection);
  // Set after the text and the selection, so that the last check sees just what SetCharCase does
  // to the flag.
  memo_->document()->setModified(true);
  memo_->SetCharCase(ecUpperCase);
  EXPECT_EQ(memo_->Text(), "ABC\nDE");
  EXPECT_EQ(memo_->textCursor().anchor(), 1);
  EXPECT_EQ(memo_->textCursor().position(), 5);
  EXPECT_TRUE(memo_->document()->isModified());
}

// The limit counts the text that would result, so a selection about to be replaced makes room
// first.
TEST_F(MemoTest, MaxLengthRefusesTypedAndCutsPastedTextBeyondIt) {
  struct TCase {
    const char* Text;
    // Equal values mean a bare caret; different ones select the text between them, with the caret
    // at SelEnd.
    int SelStart, SelEnd;
    bool Paste;
    const char* Input;  // "\n": the Enter key
    const char* Expected;
  };
  // With a limit of 5, "X" typed over the two selected characters of "abcde" gives 5 - 2 + 1 = 4
  // and is taken. Enter counts as one character, so it fits behind "abcd" but not into "abcde". In
  // the last case "abc" leaves room for two: "a" takes one, and the two-unit character no longer
  // fits in the one that is left.
  const TCase cases[] = {
      {"abc", 3, 3, false, "de", "abcde"},
      {"abcde", 5, 5, false, "f", "abcde"},
      {"abcde", 1, 3, false, "X", "aXde"},
      {"abcd", 4, 4, false, "\n", "abcd\n"},
      {"abcde", 2, 2, false, "\n", "abcde"},
      {"abc", 3, 3, true, "defgh", "abcde"},
      {"abcde", 0, 5, true, "123456", "12345"},
      {"abcde", 5, 5, true, "x", "abcde"},
      // A character of two halves (UTF-8 here) that does not fit whole is left out.
      {"abc", 3, 3, true, "a\xF0\x9F\x98\x80", "abca"},
  };
  memo_->SetMaxLength(5);
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " + " + c.Input);
    memo_->SetText(c.Text);
    QTextCursor cursor = memo_->textCursor();
    cursor.setPosition(c.SelStart);
    cursor.setPosition(c.SelEnd, QTextCursor::KeepAnchor);
    memo_->setTextCursor(cursor);
    if (c.Paste) {
      QApplication::clipboard()->setText(c.Input);
      memo_->paste();
    } else if (std::string(c.Input) == "\n") {
      QTest::keyClick(memo_, Qt::Key_Return);
    } else {
      QTest::keyClicks(memo_, c.Input);
    }
    EXPECT_EQ(memo_->Text(), c.Expected);
  }
  // A longer text the program sets stays whole; typing cannot add to it,
  // deleting still works.
  memo_->SetText("abcdefg");
  // Puts the caret behind "g", so that the refused "h" and the Backspace both act at the end of
  // the text.
  memo_->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo_, "h");
  EXPECT_EQ(memo_->Text(), "abcdefg");
  QTest::keyClick(memo_, Qt::Key_Backspace);
  EXPECT_EQ(memo_->Text(), "abcdef");
  // An input method's text is cut as a paste is.
  memo_->SetText("abc");
  memo_->moveCursor(QTextCursor::End);
  QInputMethodEvent composed;
  // The commit string arrives in an input method event, not as key presses, so it tests a path of
  // its own. Behind "abc" there is room for two characters, and "z" is dropped.
  composed.setCommitString(QStringLiteral("xyz"));
  QApplication::sendEvent(memo_, &composed);
  EXPECT_EQ(memo_->Text(), "abcxy");
  // 0: no limit.
  memo_->SetMaxLength(0);
  // The caret still stands behind "y", so the digits are added there and the text grows to 8, past
  // the former limit.
  QTest::keyClicks(memo_, "123");
  EXPECT_EQ(memo_->Text(), "abcxy123");
}

// Checks the alignment twice: as the document's option and as the place where the line is really
// drawn.
TEST_F(MemoTest, TheLinesTakeTheMemosAlignment) {
  struct TCase {
    TLookUpAlignment Alignment;
    Qt::Alignment Expected;
  };
  const QString line = QStringLiteral("ab");
  const int textWidth = memo_->fontMetrics().horizontalAdvance(line);
  for (const TCase c : {TCase{laRightJustify, Qt::AlignRight}, TCase{laCenter, Qt::AlignHCenter},
                        TCase{laLeftJustify, Qt::AlignLeft}}) {
    SCOPED_TRACE(int(c.Alignment));
    memo_->SetAlignment(c.Alignment);
    memo_->SetText("ab");
    // Kept when the text is set anew.
    EXPECT_EQ(memo_->document()->defaultTextOption().alignment(), c.Expected);
    EXPECT_EQ(memo_->GetAlignment(), c.Alignment);
    // A new cursor stands at position 0, so its rectangle marks the left edge of the drawn line,
    // in viewport coordinates.
    QTextCursor start(memo_->document());
    const int left = memo_->cursorRect(start).left();
    const int margin = int(memo_->document()->documentMargin());
    // For example, a viewport of 240, a margin of 4 and a text of 14 give a room of 232: left
    // starts at 4, centred at 4 + 109 = 113, right at 4 + 232 - 14 = 222.
    const int room = memo_->viewport()->width() - 2 * margin;
    const int expected = c.Alignment == laLeftJustify ? margin
                         : c.Alignment == laCenter    ? margin + (room - textWidth) / 2
                                                      : margin + room - textWidth;
    // One pixel is allowed for rounding in the text width, the halving and the cursor rectangle.
    EXPECT_NEAR(left, expected, 1);
  }
  memo_->SetAlignment(laRightJustify);
  Shot(window_, "memo_right_aligned");
}

TEST_F(MemoTest, AReadOnlyMemoTakesNoPasteCutOrTyping) {
  memo_->SetText("stay");
  memo_->setReadOnly(true);
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  // With everything selected, a paste, cut or key that got through would replace or remove "stay"
  // and could not go unnoticed.
  memo_->selectAll();
  memo_->paste();
  memo_->cut();
  QTest::keyClick(memo_, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(memo_, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClicks(memo_, "typed");
  EXPECT_EQ(memo_->Text(), "stay");
  // The clipboard must still hold "pasted": a cut on a read-only memo does not even copy the
  // selection.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
}

TEST_F(MemoTest, F1ShowsTheHelpOfAHintAndIsLeftAloneWithoutOne) {
  QTest::keyClick(memo_, Qt::Key_F1);
  EXPECT_TRUE(boxes_.Calls.empty());
  // The hint has two parts divided by "|"; the help box shows the one behind it.
  memo_->SetHint("Uwagi|Dowolny opis.");
  QTest::keyClick(memo_, Qt::Key_F1);
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  EXPECT_EQ(boxes_.LastText(), "Dowolny opis.");
}

TEST_F(MemoTest, PullDownCallsItsHandlerElseShowsHelp) {
  memo_->SetHint("Uwagi|Dowolny opis.");
  // No handler is set yet, so the pull-down falls back to help and the first box is recorded. The
  // later checks for one box prove that no more were added.
  memo_->DoPullDown(1, 2, 3, 4);
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  int calls = 0;
  memo_->OnPullDown = [&](QWidget*, const TSetTextEvent& onSetText, const std::string& text, int x, int y, int w,
                          int h) {
    ++calls;
    EXPECT_EQ(text, "");
    EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({1, 2, 3, 4}));
    // The handler answers through the callback it is given, just as the program's choosers would
    // write a chosen text into the memo.
    onSetText(nullptr, "wybrany", "");
  };
  memo_->DoPullDown(1, 2, 3, 4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(memo_->Text(), "wybrany");
  EXPECT_EQ(boxes_.Calls.size(), 1u);
  std::string helped;
  // With OnHelp set, ShowHelp hands the memo's current text to it in place of opening a box.
  memo_->OnHelp = [&](QWidget*, const TSetTextEvent&, const std::string& text) { helped = text; };
  memo_->ShowHelp();
  EXPECT_EQ(helped, "wybrany");
  EXPECT_TRUE(HelpKeyHookInstalled());
  // Lets pending events run first, so that a box opened late would still be counted.
  QApplication::processEvents();
  EXPECT_EQ(boxes_.Calls.size(), 1u);
}

TEST_F(MemoTest, EntryRestoresTheNormalLookAndAnEmptyMemoFailsTheRequiredCheck) {
  memo_->SetNormalHint("Uwagi");
  // Colour, hint and valid flag are all changed here, so that the entry below has something to
  // restore.
  memo_->SetColor(255);
  memo_->SetHint(
      "B\xB3\xB9"
      "d");
  memo_->SetValid(false);
  // The memo has had the focus since SetUp, and setFocus on it would bring no new entry; the focus
  // must leave first.
  other_->setFocus();
  memo_->setFocus();
  EXPECT_TRUE(memo_->GetValid());
  EXPECT_EQ(memo_->GetColor(), clWindow);
  EXPECT_EQ(memo_->GetHint(), "Uwagi");
  Shot(window_, "memo");

  // Moved away again, so that the focus found on the memo below can only come from CheckRequired.
  other_->setFocus();
  // The argument decides whether a failure is reported: false just returns the result, true also
  // shows the message and puts the focus back on the memo.
  EXPECT_FALSE(memo_->CheckRequired(false));
  EXPECT_TRUE(boxes_.Calls.empty());
  EXPECT_FALSE(memo_->CheckRequired(true));
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  EXPECT_EQ(boxes_.LastText(),
            "Pole nie mo\xBF"
            "e pozosta\xE6 puste.");
  EXPECT_TRUE(memo_->hasFocus());
  // Blanks around a word do not make the memo count as empty, and a passed check adds no box.
  memo_->SetText("  tekst ");
  EXPECT_TRUE(memo_->CheckRequired(true));
  EXPECT_EQ(boxes_.Calls.size(), 1u);
}

}  // namespace
}  // namespace hqz
