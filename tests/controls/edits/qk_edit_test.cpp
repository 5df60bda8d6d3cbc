// The program's edit in a window: set-text handlers, the button strip and
// its spin halves on the test clock, Enter and the default button, F1, the
// error look on leaving, and the painted faces.
#include "controls/gui/edits/qk_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalog/variables/var_cat.h"
#include "controls/gui/base/control_timer.h"
#include "core/base/core_globals.h"
#include "core/base/format.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/testing/recording_message_boxes.h"
#include "edits_test_support.h"
#include "records/gui/controls/look_up_list_control.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// An edit of another value kind, with its protected state in reach.
class TKindEdit : public TQKEdit {
 public:
  // The base constructor runs before kind_ is set and before the override takes effect, so the
  // kind counts only from the finished object on.
  explicit TKindEdit(uint8_t kind, QWidget* parent = nullptr) : TQKEdit(parent), kind_(kind) {}
  uint8_t GetValueKind() const override { return kind_; }
  // Makes the protected state public, so a test can tell a text accepted at once from one whose
  // numeric check is still to come.
  bool Pending() const { return NumericCheckPending(); }

 private:
  uint8_t kind_;
};

// Records the Enter keys that reach it.
class TEnterSink : public QWidget {
 public:
  using QWidget::QWidget;
  // Stays at 0 when the edit or a default button has used the key.
  int Enters = 0;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Keys are not handed on to the base class, which would ignore them and let them travel
    // further up; the count therefore shows that the key got exactly as far as this parent.
    if (event->key() == Qt::Key_Return) ++Enters;
  }
};

// Holds the edit inside a panel that counts Enter keys, next to a plain line edit that can take
// the focus. Message boxes are recorded in boxes_, so tests can check both the text of a box and
// that none came up.
class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    window_.resize(240, 160);
    auto* layout = new QVBoxLayout(&window_);
    panel_ = new TEnterSink(&window_);
    auto* panelLayout = new QVBoxLayout(panel_);
    edit_ = new TQKEdit(panel_);
    edit_->setFixedSize(120, 24);
    panelLayout->addWidget(edit_);
    other_ = new QLineEdit(&window_);
    layout->addWidget(panel_);
    layout->addWidget(other_);
    // The window must be active before the focus is set, since hasFocus and the focus events
    // depend on an active window.
    ShowActive(window_);
    edit_->setFocus();
  }
  // Moving the focus away is what sets off the edit's checks on leaving; Qt delivers the focus
  // events within this call, so the result can be read right after it.
  void Leave() { other_->setFocus(); }
  void Enter() { edit_->setFocus(); }
  // Takes the middle of the button strip across and the caller's height, so a test can aim at one
  // spin half. The strip must exist, so the button style has to be set first.
  QPoint ButtonPoint(int y) const { return QPoint(edit_->ButtonRect().center().x(), y); }

  // Declared before the window, so the recorder is still there while the window and its edits are
  // destroyed.
  TRecordingMessageBoxes boxes_;
  QWidget window_;
  TEnterSink* panel_ = nullptr;
  TQKEdit* edit_ = nullptr;
  QLineEdit* other_ = nullptr;
};

TEST_F(EditTest, InsertTextPutsTheTextAtTheCaretAndThePrefixInFront) {
  struct TCase {
    const char* Text;
    int Caret;
    const char* NewText;
    const char* Prefix;
    const char* Expected;
    int ExpectedCaret;  // -1: the whole text selected
  };
  // X put into abcd at caret 2 gives abXcd with the caret behind it at 3. A prefix that has to be
  // added in front selects the whole text instead, while =abcd already has it and just moves the
  // caret from 3 to 4. An empty text, or one of line breaks alone, changes nothing and adds no
  // prefix.
  const TCase cases[] = {
      {"abcd", 2, "X", "", "abXcd", 3}, {"abcd", 2, "X", "=", "=abXcd", -1}, {"=abcd", 3, "X", "=", "=abXcd", 4},
      {"abcd", 2, "", "=", "abcd", 2},  {"abcd", 2, "\n\n", "", "abcd", 2},
  };
  edit_->SetSetTextMode(stmInsert);
  for (const TCase& c : cases) {
    edit_->SetText(c.Text);
    // Cleared after SetText, so that the flag read later comes from the insert alone.
    edit_->setModified(false);
    edit_->setCursorPosition(c.Caret);
    // The sender is null here: the handler already belongs to its edit and needs no widget to find
    // it.
    edit_->GetSetTextProc()(nullptr, c.NewText, c.Prefix);
    EXPECT_EQ(edit_->Text(), c.Expected) << c.Text << " + " << c.NewText;
    // An insert that put the prefix in front changed the entry too.
    EXPECT_EQ(edit_->isModified(), std::string(c.Text) != c.Expected) << c.Text << " + " << c.NewText;
    if (c.ExpectedCaret < 0) {
      EXPECT_EQ(edit_->selectedText(), edit_->text()) << c.Text << " + " << c.NewText;
    } else {
      EXPECT_FALSE(edit_->hasSelectedText()) << c.Text << " + " << c.NewText;
      EXPECT_EQ(edit_->cursorPosition(), c.ExpectedCaret) << c.Text << " + " << c.NewText;
    }
  }
}

TEST_F(EditTest, ReplaceTextSetsTheWholeTextSelectedAndTheModifiedFlag) {
  struct TCase {
    const char* Old;
    const char* NewText;
    const char* Prefix;
    const char* Expected;
    bool Modified;
  };
  // A text that starts with the prefix does not get it twice: =x stays =x. Where the new text x
  // equals the old one, the result =x leaves the modified flag clear, although the prefix was put
  // in front. The tab in the middle becomes a blank, and line breaks alone keep the old text.
  const TCase cases[] = {
      {"", "=x", "=", "=x", true},  {"", "x", "=", "=x", true},     {"", "x", "", "x", true},
      {"x", "x", "=", "=x", false}, {"a", "b\tc", "", "b c", true}, {"old", "\n\n", "", "old", false},
  };
  for (const TCase& c : cases) {
    edit_->SetText(c.Old);
    edit_->setModified(false);
    edit_->GetSetTextProc()(nullptr, c.NewText, c.Prefix);
    EXPECT_EQ(edit_->Text(), c.Expected) << c.NewText << " / " << c.Prefix;
    EXPECT_EQ(edit_->isModified(), c.Modified) << c.NewText << " / " << c.Prefix;
    // Line breaks alone leave the old entry as it was, so no selection is required there.
    if (std::string(c.NewText) != "\n\n") {
      EXPECT_EQ(edit_->selectedText(), edit_->text()) << c.NewText;
    }
  }
}

TEST_F(EditTest, CharactersBelow32BecomeBlanksWhateverChangesTheText) {
  // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
  // the escape before it.
  edit_->SetText(
      "a\x01"
      "b\tc");
  EXPECT_EQ(edit_->Text(), "a b c");
  edit_->clear();
  // insert and paste are QLineEdit's own ways in and do not pass through SetText, so the blanks
  // must come from a step that sees these changes too.
  edit_->insert(QStringLiteral("x\ny"));
  EXPECT_EQ(edit_->Text(), "x y");
  QApplication::clipboard()->setText(QStringLiteral("p\rq"));
  edit_->clear();
  edit_->paste();
  EXPECT_EQ(edit_->Text(), "p q");
}

TEST_F(EditTest, TheLetterCaseTurnsTypedPastedAndSetTextAndKeepsTheCaret) {
  struct TCase {
    TEditCharCase Case;
    const char* Typed;
    const char* Expected;
  };
  // The code page's mapping: "\xB3" is l with a stroke, "\xB5" the micro sign, which has no case there.
  const TCase cases[] = {
      {ecUpperCase, "a\xB3\xB5z", "A\xA3\xB5Z"},
      {ecLowerCase, "A\xA3\xB5Z", "a\xB3\xB5z"},
      {ecNormal, "a\xA3", "a\xA3"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    edit_->SetCharCase(c.Case);
    // Typing between the brackets shows that turning the case does not throw the caret to the end:
    // four characters typed from position 1 leave it at 5, in front of the closing bracket.
    edit_->SetText("[]");
    edit_->setCursorPosition(1);
    for (const QChar ch : ToQString(c.Typed)) TypeCharacter(*edit_, ch);
    EXPECT_EQ(edit_->Text(), std::string("[") + c.Expected + "]");
    EXPECT_EQ(edit_->cursorPosition(), 1 + int(std::string(c.Typed).size()));
    // Typed in the case as it came: the undo history is whole.
    EXPECT_TRUE(edit_->isUndoAvailable());
    // The clipboard gets the text in its original case, so the paste itself has to turn it.
    QApplication::clipboard()->setText(ToQString(c.Typed));
    edit_->clear();
    edit_->paste();
    EXPECT_EQ(edit_->Text(), c.Expected);
    edit_->SetText(c.Typed);
    EXPECT_EQ(edit_->Text(), c.Expected);
  }
  // A new case converts the text there is; the caret and the modified flag stay.
  edit_->SetCharCase(ecNormal);
  edit_->SetText("abc");
  edit_->setCursorPosition(2);
  // Set last, after the text and the caret, so that the change of case is the one step left that
  // could disturb either.
  edit_->setModified(true);
  edit_->SetCharCase(ecUpperCase);
  EXPECT_EQ(edit_->Text(), "ABC");
  EXPECT_EQ(edit_->cursorPosition(), 2);
  EXPECT_TRUE(edit_->isModified());
}

TEST_F(EditTest, ReadOnlyEditIgnoresPasteCutAndSetTextButShowsItsHelp) {
  edit_->SetBtnStyle(btnsDots);
  EXPECT_FALSE(edit_->ButtonRect().isEmpty());
  EXPECT_EQ(edit_->textMargins().right(), kEditButtonWidth);
  edit_->SetText("stay");
  edit_->SetHint("Pole|Pomoc do pola.");
  edit_->setReadOnly(true);
  // Pending events, the repaint among them, are handled before the strip and the margins are read,
  // which have to give up the room of the button.
  edit_->update();
  QApplication::processEvents();
  EXPECT_TRUE(edit_->ButtonRect().isEmpty());
  EXPECT_EQ(edit_->textMargins().right(), 0);
  // A read-only edit may still say that its style has a pull-down button; what must not be there
  // is a rectangle to click.
  EXPECT_FALSE(edit_->HasPullDownButton() && !edit_->ButtonRect().isEmpty());
  // Both modes are tried with a prefix, since either the text or the prefix alone could slip into
  // the entry.
  for (TSetTextMode mode : {stmReplace, stmInsert}) {
    edit_->SetSetTextMode(mode);
    edit_->GetSetTextProc()(nullptr, "other", "=");
    EXPECT_EQ(edit_->Text(), "stay");
  }
  // Paste, cut and typing by the user.
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  // With everything selected a cut would have something to take; the unchanged clipboard
  // afterwards shows that it did not even copy.
  edit_->selectAll();
  QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(edit_, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(edit_, Qt::Key_Delete, Qt::ShiftModifier);
  QTest::keyClicks(edit_, "typed");
  EXPECT_EQ(edit_->Text(), "stay");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
  // The program still sets the text of a read-only edit, its control characters blanked.
  edit_->SetText("a\tb");
  EXPECT_EQ(edit_->Text(), "a b");
  edit_->SetText("stay");
  // The box gets just the part of the hint behind the bar, the part in front being the short one.
  QTest::keyClick(edit_, Qt::Key_F1);
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  EXPECT_EQ(boxes_.LastText(), "Pomoc do pola.");
  // The button area takes no clicks either.
  bool pulled = false;
  edit_->OnPullDown = [&](QWidget*, const TSetTextEvent&, const std::string&, int, int, int, int) { pulled = true; };
  // Aims at a fixed point near the right edge, because ButtonRect is empty now and ButtonPoint
  // would not lead there.
  QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(edit_->width() - 8, 12));
  EXPECT_FALSE(pulled);
}

TEST_F(EditTest, PullDownButtonsAreTheDotsAndArrowStylesOfAnEnabledEdit) {
  struct TCase {
    TBtnStyle Style;
    bool Has;
    TFieldEditButton Action;
  };
  // The spin strip has an action but does not count as a pull-down button, so code that asks
  // HasPullDownButton must not take any visible strip for one.
  const TCase cases[] = {
      {btnsNo, false, TFieldEditButton::None},
      {btnsSpin, false, TFieldEditButton::Spin},
      {btnsDots, true, TFieldEditButton::Dots},
      {btnsArrowDown, true, TFieldEditButton::ArrowDown},
      {btnsArrowUp, true, TFieldEditButton::ArrowUp},
      {btnsArrowRight, true, TFieldEditButton::ArrowRight},
      {BtnsArrowLeft, true, TFieldEditButton::ArrowLeft},
  };
  for (const TCase& c : cases) {
    edit_->SetBtnStyle(c.Style);
    // Turned on again in each round because the end of the round before disabled the edit.
    edit_->setEnabled(true);
    EXPECT_EQ(edit_->HasPullDownButton(), c.Has) << int(c.Style);
    EXPECT_EQ(edit_->ActionButton(), c.Action) << int(c.Style);
    edit_->setEnabled(false);
    EXPECT_FALSE(edit_->HasPullDownButton()) << int(c.Style);
  }
}

TEST_F(EditTest, TheButtonAndTheActionCallOnPullDownAtTheEditsScreenRectangle) {
  edit_->SetBtnStyle(btnsArrowDown);
  edit_->SetText("abc");
  struct TCall {
    std::string Text;
    int X, Y, W, H;
    uint8_t Pressed;
  };
  std::vector<TCall> calls;
  edit_->OnPullDown = [&](QWidget* sender, const TSetTextEvent& onSetText, const std::string& text, int x, int y, int w,
                          int h) {
    EXPECT_EQ(sender, edit_);
    // The pressed part is read inside the handler: it is 1 while the handler runs and back at 0
    // once the click is over.
    calls.push_back({text, x, y, w, h, edit_->PressedPart()});
    // Answers through the callback as a chooser would, so the second call below has to receive the
    // text that the first one set.
    onSetText(nullptr, "chosen", "");
  };
  const QPoint corner = edit_->mapToGlobal(QPoint(0, 0));
  QTest::mouseClick(edit_, Qt::LeftButton, {}, ButtonPoint(12));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Text, "abc");
  EXPECT_EQ(calls[0].X, corner.x());
  EXPECT_EQ(calls[0].Y, corner.y());
  EXPECT_EQ(calls[0].W, 120);
  EXPECT_EQ(calls[0].H, 24);
  EXPECT_EQ(calls[0].Pressed, 1);
  EXPECT_EQ(edit_->PressedPart(), 0);
  EXPECT_EQ(edit_->Text(), "chosen");
  // Takes the same way to the handler without a mouse, with the current text and the same corner
  // of the edit.
  edit_->ActionPullDown();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].Text, "chosen");
  EXPECT_EQ(calls[1].X, corner.x());
}

TEST_F(EditTest, HoldingASpinHalfStepsAtOnceAfter200msThenEvery100ms) {
  edit_->SetBtnStyle(btnsSpin);
  int ups = 0;
  int downs = 0;
  int after = 0;
  edit_->OnUpClick = [&](QWidget*) { ++ups; };
  edit_->OnDownClick = [&](QWidget*) { ++downs; };
  edit_->OnAfterUpDownClick = [&](QWidget*) { ++after; };
  // Created before the press, so that the repeat timer started by the press runs on this clock.
  TTestControlClock clock;
  QTest::mousePress(edit_, Qt::LeftButton, {}, ButtonPoint(3));
  EXPECT_EQ(edit_->PressedPart(), 1);
  struct TStep {
    int AdvanceMs;
    int Ups;
  };
  // In time since the press the steps fall at 0, 200, 300, 400, 500 and 600. The advances add up
  // to 650, and the last one of 250 passes two steps at once, which takes the count from 4 to 6.
  const TStep steps[] = {{0, 1}, {199, 1}, {1, 2}, {99, 2}, {1, 3}, {100, 4}, {250, 6}};
  for (const TStep& step : steps) {
    clock.Advance(step.AdvanceMs);
    EXPECT_EQ(ups, step.Ups) << "at " << clock.Now();
  }
  QTest::mouseRelease(edit_, Qt::LeftButton, {}, ButtonPoint(3));
  EXPECT_EQ(edit_->PressedPart(), 0);
  // After the release the clock may run on without a further step.
  clock.Advance(1000);
  EXPECT_EQ(ups, 6);
  EXPECT_EQ(downs, 0);
  // The after-click handler runs once for every step, not once for the whole hold.
  EXPECT_EQ(after, 6);
}

TEST_F(EditTest, ASpinClickFromHalfTheHeightLessTwoDownIsADownClick) {
  edit_->SetBtnStyle(btnsSpin);
  std::string clicks;
  edit_->OnUpClick = [&](QWidget*) { clicks += 'u'; };
  edit_->OnDownClick = [&](QWidget*) { clicks += 'd'; };
  const int h = edit_->height();
  struct TCase {
    int Y;
    char Click;
  };
  // For the height of 24 the border lies between 9, still up, and 10, already down, so it is not
  // the exact middle. The first and last rows tried are 2 and 21, just inside the frame.
  const TCase cases[] = {{2, 'u'}, {h / 2 - 3, 'u'}, {h / 2 - 2, 'd'}, {h / 2 - 1, 'd'}, {h - 3, 'd'}};
  TTestControlClock clock;
  // The clock stands still between press and release, so one click gives exactly one letter.
  for (const TCase& c : cases) {
    clicks.clear();
    QTest::mousePress(edit_, Qt::LeftButton, {}, ButtonPoint(c.Y));
    QTest::mouseRelease(edit_, Qt::LeftButton, {}, ButtonPoint(c.Y));
    EXPECT_EQ(clicks, std::string(1, c.Click)) << "y " << c.Y;
  }
}

TEST_F(EditTest, ArrowKeysStepOnlyASpinEditAndAReadOnlyOneOnlyBeeps) {
  int ups = 0;
  int downs = 0;
  int after = 0;
  edit_->OnUpClick = [&](QWidget*) { ++ups; };
  edit_->OnDownClick = [&](QWidget*) { ++downs; };
  edit_->OnAfterUpDownClick = [&](QWidget*) { ++after; };
  // Without the spin style the arrow key reaches none of the three handlers.
  QTest::keyClick(edit_, Qt::Key_Up);
  EXPECT_EQ(ups + downs + after, 0);
  edit_->SetBtnStyle(btnsSpin);
  QTest::keyClick(edit_, Qt::Key_Up);
  QTest::keyClick(edit_, Qt::Key_Down);
  QTest::keyClick(edit_, Qt::Key_Down);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(after, 3);
  edit_->setReadOnly(true);
  QTest::keyClick(edit_, Qt::Key_Up);
  EXPECT_EQ(ups, 1);
  // The read-only edit takes no step, yet the after-click handler still runs and goes from 3 to 4;
  // code hung on it must not assume that the value changed.
  EXPECT_EQ(after, 4);
}

TEST_F(EditTest, EnterClicksTheFirstVisibleEnabledDefaultButtonElseGoesToTheParent) {
  struct TCase {
    const char* Name;
    bool FirstDefault, FirstVisible, FirstEnabled, SecondDefault;
    int FirstClicks, SecondClicks, ParentEnters;
  };
  // The first default button that is visible and enabled gets the key, even if a second one is
  // default too. A default button that is hidden or disabled is passed over, and when none is left
  // the key goes to the parent, which counts 1. The key is used once in every row.
  const TCase cases[] = {
      {"no default button", false, true, true, false, 0, 0, 1},
      {"default button", true, true, true, true, 1, 0, 0},
      {"disabled default skipped", true, true, false, true, 0, 1, 0},
      {"hidden default skipped", true, false, true, true, 0, 1, 0},
      {"only default hidden", true, false, true, false, 0, 0, 1},
  };
  for (const TCase& c : cases) {
    // A plain widget and not a QDialog, which would keep just one main default button; here both
    // buttons can carry the flag at the same time.
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* panel = new TEnterSink(&form);
    auto* edit = new TQKEdit(panel);
    auto* first = new QPushButton(QStringLiteral("OK"), &form);
    auto* second = new QPushButton(QStringLiteral("Zastosuj"), &form);
    layout->addWidget(panel);
    layout->addWidget(first);
    layout->addWidget(second);
    first->setDefault(c.FirstDefault);
    second->setDefault(c.SecondDefault);
    first->setEnabled(c.FirstEnabled);
    int firstClicks = 0;
    int secondClicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
    ShowActive(form);
    // Hidden after the form is shown, when the button has been on the screen already.
    first->setVisible(c.FirstVisible);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // The event loop runs twice, so that a click that was posted, and anything posted in its turn,
    // has arrived before the counting.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(firstClicks, c.FirstClicks) << c.Name;
    EXPECT_EQ(secondClicks, c.SecondClicks) << c.Name;
    EXPECT_EQ(panel->Enters, c.ParentEnters) << c.Name;
    if (c.FirstClicks) Shot(form, "edit_enter_default_button");
  }
}

TEST_F(EditTest, LeavingWithATextOutsideTheLookUpShowsTheErrorLook) {
  // Ends before the edit, which belongs to the fixture, so these tests rely on the edit forgetting
  // a lookup that goes away.
  TLookUp lookUp;
  lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Alfa", 1));
  lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Beta", 2));
  edit_->SetLookUp(&lookUp);
  edit_->SetNormalHint("Rodzaj|Wybierz rodzaj.");
  // Read before the first failed check, while the edit still has its ordinary colour.
  const TColor normal = edit_->NormalColor();
  struct TCase {
    const char* Text;
    bool OnlyLookUpText;
    const char* ErrorMsg;
    TColor ErrorColor;
    bool Valid;
    std::string Hint;
  };
  const std::string quoted = Format(LoadStr(1501), {"Gamma"});
  // Checks the text from the string table itself first, so that a wrong table stops here and does
  // not look like a fault of the hint. The literals are split where the next letter would be read
  // as part of the hexadecimal escape.
  ASSERT_EQ(quoted,
            "Wprowadzony tekst '!BGamma!b' nie wyst\xEApuje w li\x9C"
            "cie tekst\xF3w zwi\xB9zanych z polem.");
  // Gamma is no item and fails just when OnlyLookUpText is set; its own ErrorMsg then takes the
  // place of the standard sentence. Upper and lower case make no difference, so beta counts as
  // Beta. An empty or blank text is accepted even with the flag set.
  const TCase cases[] = {
      {"Gamma", true, "", 255, false, quoted},
      {"Gamma", true, "Tylko z listy.", 255, false, "Tylko z listy."},
      {"Gamma", true, "", RGB(255, 255, 0), false, quoted},
      {"Beta", true, "", 255, true, "Rodzaj|Wybierz rodzaj."},
      {"beta", true, "", 255, true, "Rodzaj|Wybierz rodzaj."},
      {"", true, "Tylko z listy.", 255, true, "Rodzaj|Wybierz rodzaj."},
      {"   ", true, "", 255, true, "Rodzaj|Wybierz rodzaj."},
      {"Gamma", false, "", 255, true, "Rodzaj|Wybierz rodzaj."},
  };
  for (const TCase& c : cases) {
    edit_->OnlyLookUpText = c.OnlyLookUpText;
    edit_->ErrorMsg = c.ErrorMsg;
    edit_->ErrorColor = c.ErrorColor;
    edit_->SetText(c.Text);
    // The check runs on leaving; setting the text alone does not decide between valid and invalid.
    Leave();
    EXPECT_EQ(edit_->GetValid(), c.Valid) << c.Text;
    EXPECT_EQ(edit_->GetColor(), c.Valid ? normal : c.ErrorColor) << c.Text;
    EXPECT_EQ(edit_->GetHint(), c.Hint) << c.Text;
    if (!c.Valid) {
      EXPECT_TRUE(edit_->GetShowHint());
    }
    if (!c.Valid && c.ErrorMsg[0] == 0 && c.ErrorColor == 255) Shot(window_, "edit_error_look");
    // Coming back clears the error look before anything is corrected, so colour and hint have to
    // return to the normal ones, though the text is still wrong.
    Enter();
    EXPECT_TRUE(edit_->GetValid()) << c.Text;
    EXPECT_EQ(edit_->GetColor(), normal) << c.Text;
    EXPECT_EQ(edit_->GetHint(), "Rodzaj|Wybierz rodzaj.") << c.Text;
  }
  // A refused text shows in the colour and the hint of the edit and never brings up a message box.
  EXPECT_TRUE(boxes_.Calls.empty());
}

TEST_F(EditTest, EnterChecksAndRestoresTheNormalLookWhileStaying) {
  TLookUp lookUp;
  lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Alfa", 1));
  edit_->SetLookUp(&lookUp);
  edit_->OnlyLookUpText = true;
  edit_->SetText("Gamma");
  int exits = 0;
  edit_->OnAfterExit = [&](QWidget*) { ++exits; };
  // Enter leaves the focus where it is, so the edit must not stay in the error look, even though
  // its text is outside the lookup.
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_TRUE(edit_->hasFocus());
  EXPECT_TRUE(edit_->GetValid());
  EXPECT_EQ(edit_->GetColor(), edit_->NormalColor());
  Leave();
  EXPECT_FALSE(edit_->GetValid());
  // One call in total for Enter and the leaving together: staying in the edit does not count as an
  // exit.
  EXPECT_EQ(exits, 1);
}

TEST_F(EditTest, ExitChecksBranchOnTheValueKind) {
  struct TCase {
    uint8_t Kind;
    bool Required;
    const char* Text;
    bool Valid;
    const char* After;
    bool Pending;
  };
  // Kind 6 completes what it can read: 1 becomes Prawda and f the full word for false, while xyz
  // is refused and left as typed. Its empty text fails only if required. Kinds 7 and 3 stay valid
  // at first, even empty and required, with the numeric check pending. Kind 11 takes Gamma here
  // because it has no lookup to compare with.
  const TCase cases[] = {
      {6, false, "prawda", true, "Prawda", false},
      {6, false, "f", true, "Fa\xB3sz", false},
      {6, false, "1", true, "Prawda", false},
      {6, false, "", true, "", false},
      {6, true, "", false, "", false},
      {6, false, "xyz", false, "xyz", false},
      {12, true, "Fa\xB3sz", true, "Fa\xB3sz", false},
      {7, false, "abc", true, "abc", true},
      {3, true, "", true, "", true},
      {11, false, "Gamma", true, "Gamma", false},
      {1, false, "Gamma", true, "Gamma", false},
  };
  for (const TCase& c : cases) {
    // Made anew for each row and destroyed at the end of it, when it also takes itself out of the
    // window's children, so no state is carried over.
    TKindEdit edit(c.Kind, &window_);
    edit.SetNormalHint("Pole|Pomoc.");
    edit.SetRequired(c.Required);
    edit.show();
    edit.setFocus();
    edit.SetText(c.Text);
    Leave();
    EXPECT_EQ(edit.GetValid(), c.Valid) << int(c.Kind) << " " << c.Text;
    EXPECT_EQ(edit.Text(), c.After) << int(c.Kind) << " " << c.Text;
    EXPECT_EQ(edit.Pending(), c.Pending) << int(c.Kind) << " " << c.Text;
    // A logical text that does not parse keeps its hint without an error message.
    EXPECT_EQ(edit.GetHint(), "Pole|Pomoc.") << int(c.Kind) << " " << c.Text;
  }
}

TEST_F(EditTest, ALookUpEditRefusesATextThatIsNoItemCaption) {
  TLookUp lookUp;
  lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Alfa", 1));
  // With a lookup set, kind 11 refuses a foreign text although OnlyLookUpText is not touched here.
  // The edit is declared after the lookup and is therefore destroyed first.
  TKindEdit edit(11, &window_);
  edit.SetLookUp(&lookUp);
  edit.show();
  for (const char* text : {"Gamma", "Alfa", "", "  "}) {
    edit.setFocus();
    edit.SetText(text);
    Leave();
    EXPECT_EQ(edit.GetValid(), std::string(text) != "Gamma") << text;
  }
}

TEST_F(EditTest, ACatalogueEditRefusesASymbolTheCatalogueLacksAndTrimsOnEntry) {
  TCat cat;
  cat.Caption = "Materia\xB3y";
  auto item = std::make_unique<TSDPCatItem>();
  item->SetSymbol("W1");
  // The catalogue takes over the item, so the pointer must not be used after this.
  cat.InsertItem(std::move(item));
  edit_->SetCat(&cat);
  edit_->SetNormalHint("Materia\xB3|Symbol materia\xB3u.");
  struct TCase {
    const char* Text;
    bool Valid;
    std::string Hint;
  };
  // A symbol is found whatever its case, so w1 passes for W1, and an empty text is no error. The
  // message for X9 names both the catalogue's caption and the refused symbol.
  const TCase cases[] = {
      {"W1", true, "Materia\xB3|Symbol materia\xB3u."},
      {"w1", true, "Materia\xB3|Symbol materia\xB3u."},
      {"X9", false, "W katalogu '!BMateria\xB3y!b' nie ma elementu o symbolu '!BX9!b'."},
      {"", true, "Materia\xB3|Symbol materia\xB3u."},
  };
  for (const TCase& c : cases) {
    edit_->SetText(c.Text);
    Leave();
    EXPECT_EQ(edit_->GetValid(), c.Valid) << c.Text;
    EXPECT_EQ(edit_->GetHint(), c.Hint) << c.Text;
    Enter();
  }
  // The blanks around the symbol are gone after the edit has been left and entered again.
  edit_->SetText("  W1 ");
  Leave();
  Enter();
  EXPECT_EQ(edit_->Text(), "W1");
  // Help opens the catalogue's selection; one without a dialog says so and
  // leaves the entry.
  edit_->ShowHelp();
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  EXPECT_EQ(boxes_.LastText(), "The SelectCatDlg is not connected.");
  EXPECT_EQ(edit_->Text(), "W1");
}

TEST_F(EditTest, HelpGoesToOnHelpWithTheWindowsHelpContextOffAndKeepsThePlatformsHelpAway) {
  // A number on the window that must read 0 while the handler runs and be back afterwards, which
  // shows that it is put aside and restored around the call.
  window_.setProperty("HelpContext", 77);
  edit_->SetHint("Pole|Pomoc.");
  edit_->SetText("abc");
  std::vector<std::string> helped;
  edit_->OnHelp = [&](QWidget* sender, const TSetTextEvent& onSetText, const std::string& text) {
    EXPECT_EQ(sender, edit_);
    EXPECT_EQ(window_.property("HelpContext").toInt(), 0);
    helped.push_back(text);
    // Changes the text during the help call, so the F1 key further down has to pass on pomoc and
    // no longer abc.
    onSetText(nullptr, "pomoc", "");
  };
  edit_->ShowHelp();
  EXPECT_EQ(helped, std::vector<std::string>{"abc"});
  EXPECT_TRUE(HelpKeyHookInstalled());
  EXPECT_EQ(edit_->Text(), "pomoc");
  EXPECT_EQ(window_.property("HelpContext").toInt(), 77);
  QTest::keyClick(edit_, Qt::Key_F1);
  EXPECT_EQ(helped, (std::vector<std::string>{"abc", "pomoc"}));
  // With a handler set, the hint's help part is not shown in a box as well.
  EXPECT_TRUE(boxes_.Calls.empty());
  // Without a handler the hint's help part.
  QApplication::processEvents();
  // An empty handler brings back the fallback, which shows the part of the hint behind the bar.
  edit_->OnHelp = nullptr;
  edit_->ShowHelp();
  ASSERT_EQ(boxes_.Calls.size(), 1u);
  EXPECT_EQ(boxes_.LastText(), "Pomoc.");
}

TEST_F(EditTest, PullDownWithoutHandlerDropsTheLookUpAndTakesTheChoice) {
  TLookUp lookUp;
  lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Alfa", 1, "A"));
  lookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Beta", 2, "B"));
  edit_->SetLookUp(&lookUp);
  edit_->SetBtnStyle(btnsArrowDown);
  struct TCase {
    TReturnStr ReturnStr;
    const char* Expected;
  };
  // The same choice comes back in three forms: for the second item the caption Beta, its string id
  // B or its number 2 as text.
  for (const TCase& c : {TCase{rsCaption, "Beta"}, TCase{rsIdStr, "B"}, TCase{rsId, "2"}}) {
    edit_->SetLookUpReturnStr(c.ReturnStr);
    edit_->SetText("");
    edit_->OpenPullDown();
    TCustomLookUpList* list = CurrentPopUp();
    ASSERT_NE(list, nullptr);
    if (c.ReturnStr == rsCaption) Shot(window_, "edit_lookup_pull_down");
    // Rows count from 0, so this takes Beta.
    list->Choose(1);
    // Events are handled before the text is read, in case the choice is passed on through the
    // event loop.
    QApplication::processEvents();
    EXPECT_EQ(edit_->Text(), c.Expected);
    if (CurrentPopUp()) CurrentPopUp()->ClosePopUp();
    // processEvents does not carry out deferred deletions, so they are sent here by hand;
    // otherwise a closed list could live on into the next round or past the lookup it shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The unfocused face finds the item of the text.
  edit_->SetLookUpReturnStr(rsCaption);
  edit_->SetText("beta");
  // The item is found whatever the case of the text; -1 stands both for a text that is no item and
  // for an edit without a lookup.
  EXPECT_EQ(edit_->GetLookUpItemIndex(), 1);
  edit_->SetText("Gamma");
  EXPECT_EQ(edit_->GetLookUpItemIndex(), -1);
  edit_->SetLookUp(nullptr);
  EXPECT_EQ(edit_->GetLookUpItemIndex(), -1);
}

TEST_F(EditTest, ALookUpThatGoesAwayIsForgotten) {
  auto lookUp = std::make_unique<TLookUp>();
  edit_->SetLookUp(lookUp.get());
  TLookUp linked;
  edit_->SetLinkedComponent(&linked);
  // Destroys the lookup while the edit still points to it. The edit has to drop that one pointer
  // and keep the linked component, which is a different object and still alive.
  lookUp.reset();
  EXPECT_EQ(edit_->LookUp(), nullptr);
  EXPECT_EQ(edit_->GetLinkedComponent(), &linked);
  // The check on leaving must cope with the lookup gone and accept the text.
  Leave();
  EXPECT_TRUE(edit_->GetValid());
}

TEST_F(EditTest, AMouseClickIntoTheEditSelectsItsWholeText) {
  edit_->SetText("abcdef");
  Leave();
  // The click comes while the focus is elsewhere; just this entering click selects the text, as
  // the next one shows.
  QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(10, 12));
  EXPECT_TRUE(edit_->hasFocus());
  EXPECT_EQ(edit_->selectedText(), QStringLiteral("abcdef"));
  // A second click inside places the caret.
  QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(10, 12));
  EXPECT_FALSE(edit_->hasSelectedText());
  // Without AutoSelect the entering click behaves like any other and places the caret.
  edit_->AutoSelect = false;
  Leave();
  QTest::mouseClick(edit_, Qt::LeftButton, {}, QPoint(10, 12));
  EXPECT_FALSE(edit_->hasSelectedText());
}

TEST_F(EditTest, LosingTheFocusReleasesAPressedSpinHalf) {
  edit_->SetBtnStyle(btnsSpin);
  int ups = 0;
  edit_->OnUpClick = [&](QWidget*) { ++ups; };
  TTestControlClock clock;
  QTest::mousePress(edit_, Qt::LeftButton, {}, ButtonPoint(3));
  EXPECT_EQ(edit_->PressedPart(), 1);
  // The focus goes away with the mouse button still down, so no release has told the edit to stop
  // repeating.
  Leave();
  EXPECT_EQ(edit_->PressedPart(), 0);
  clock.Advance(1000);
  // Only the step made at the press itself is counted, though the clock ran on for 1000.
  EXPECT_EQ(ups, 1);
  // Pairs the earlier press, so the simulated mouse does not stay down after the test.
  QTest::mouseRelease(edit_, Qt::LeftButton, {}, ButtonPoint(3));
}

TEST_F(EditTest, TheHintShowsOnlyWithShowHintAndTheProgramsHintOption) {
  edit_->SetHint("Kr\xF3tki|D\xB3ugi");
  struct TCase {
    bool ShowHint, ProgramHints, Shown;
  };
  // The refused ones first: a tip once shown hides only after a delay.
  for (const TCase& c : {TCase{false, true, false}, TCase{true, false, false}, TCase{true, true, true}}) {
    edit_->SetShowHint(c.ShowHint);
    // A setting shared by the whole program; it has to be put back to true below, or later tests
    // would run without hints.
    CoreGlobals().ShowHints = c.ProgramHints;
    // The tooltip event is sent directly, as hovering would have to wait for Qt's own delay.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), edit_->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit_, &help);
    EXPECT_EQ(QToolTip::isVisible(), c.Shown) << c.ShowHint << c.ProgramHints;
    if (c.Shown) {
      // The hint was set in the code page's bytes and must arrive as Unicode: the byte B3 becomes
      // U+0142. The tip has the whole hint, both parts with the bar.
      EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Kr\u00F3tki|D\u0142ugi"));
    }
  }
  CoreGlobals().ShowHints = true;
  QToolTip::hideText();
  // The program's hint window shows tooltips: a hidden hint is none, F1 still finds it.
  edit_->SetShowHint(false);
  EXPECT_TRUE(edit_->toolTip().isEmpty());
  QTest::keyClick(edit_, Qt::Key_F1);
  EXPECT_EQ(boxes_.LastText(), "D\xB3ugi");
  edit_->SetShowHint(true);
  EXPECT_EQ(edit_->toolTip(), QString::fromUtf8("Kr\u00F3tki|D\u0142ugi"));
}

TEST_F(EditTest, AVariablesCatalogueDropsItsListAndIsTheEditActionsVariables) {
  // Stands in for the catalogue windows and keeps the list that was dropped, so the test can ask
  // which catalogue it shows.
  TRecordingCatWindows windows;
  TVarCat vars;
  EXPECT_FALSE(edit_->HasVariables());
  edit_->SetCat(&vars);
  EXPECT_TRUE(edit_->HasVariables());
  edit_->SetBtnStyle(btnsDots);
  edit_->SetText("H1");
  edit_->OpenPullDown();
  ASSERT_NE(windows.PoppedUp, nullptr);
  EXPECT_EQ(windows.PoppedUp->GetCat(), &vars);
  // A lookup comes first.
  windows.PoppedUp.reset();
  TLookUp lookUp;
  edit_->SetLookUp(&lookUp);
  edit_->OpenPullDown();
  // The lookup wins although the variables catalogue is still set, so no catalogue list may
  // appear.
  EXPECT_EQ(windows.PoppedUp, nullptr);
  if (CurrentPopUp()) CurrentPopUp()->ClosePopUp();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Without the variables window installed the choice is empty: the entry stays.
  edit_->ShowHelp();
  edit_->SelectVariable();
  EXPECT_EQ(edit_->Text(), "H1");
  EXPECT_TRUE(boxes_.Calls.empty());
}

// Whether the image has a pixel of the colour inside the rectangle.
bool HasColour(const QImage& image, const QRect& rect, TColor colour) {
  // bottom() and right() are the last row and column inside a QRect, hence the <=. The rectangle
  // must lie within the image; an empty one gives false.
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (PixelAt(image, x, y) == colour) return true;
  return false;
}

TEST_F(EditTest, TheUnfocusedFaceShowsTheGlyphOfTheLookUpItemByDisplayStyle) {
  TLookUp lookUp;
  auto item = std::make_unique<TLookUpItem>("Alfa", 1);
  // Glyphs take their bottom-left colour as transparent.
  TBitmap glyph(10, 10, RGB(0, 160, 0));
  // Without this white corner the green of the glyph would itself be the transparent colour, and
  // no green pixel could be found.
  glyph.SetPixel(0, 9, clWhite);
  item->SetGlyph(&glyph);
  lookUp.GetItemList().Add(std::move(item));
  edit_->SetLookUp(&lookUp);
  edit_->SetText("Alfa");
  // The edit is painted without the focus from here on, which is when the item's glyph can show.
  Leave();
  struct TCase {
    TDisplayStyle Style;
    const char* Text;
    bool Glyph;
  };
  // The plain caption style draws no glyph even for a known item, and the glyph styles draw none
  // for Beta, which is no item of the lookup.
  const TCase cases[] = {{dsCaption, "Alfa", false},
                         {dsCaptionGlyph, "Alfa", true},
                         {dsGlyph, "Alfa", true},
                         {dsCaptionGlyph, "Beta", false},
                         {dsIdGlyph, "Alfa", true}};
  for (const TCase& c : cases) {
    edit_->SetDisplayStyle(c.Style);
    edit_->SetText(c.Text);
    const QImage image = Shot(*edit_, "edit_face_" + std::to_string(int(c.Style)) + "_" + c.Text);
    EXPECT_EQ(HasColour(image, image.rect(), RGB(0, 160, 0)), c.Glyph) << int(c.Style) << " " << c.Text;
  }
  // A handler may give another glyph, or none.
  TBitmap other(10, 10, RGB(0, 0, 160));
  other.SetPixel(0, 9, clWhite);
  // The handler replaces the pointer and turns the default off, so the blue glyph must appear and
  // the item's green one must not. The bitmap is passed by address and has to live until the
  // painting is done.
  edit_->OnGetGlyph = [&](QWidget*, const TBitmap*& g, bool& useDefaultProc) {
    g = &other;
    useDefaultProc = false;
  };
  edit_->SetDisplayStyle(dsCaptionGlyph);
  edit_->SetText("Alfa");
  const QImage image = edit_->grab().toImage();
  EXPECT_TRUE(HasColour(image, image.rect(), RGB(0, 0, 160)));
  EXPECT_FALSE(HasColour(image, image.rect(), RGB(0, 160, 0)));
}

TEST_F(EditTest, FacesOfTheButtonStylesPaintTheirStrip) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  std::vector<TQKEdit*> edits;
  for (TBtnStyle style : {btnsNo, btnsSpin, btnsDots, btnsArrowDown, btnsArrowUp, btnsArrowRight, BtnsArrowLeft}) {
    auto* edit = new TQKEdit(&form);
    edit->setFixedSize(140, 22);
    edit->SetBtnStyle(style);
    edit->SetText("Tekst " + std::to_string(int(style)));
    layout->addWidget(edit);
    edits.push_back(edit);
  }
  // An edit without a frame lays out its strip and margins differently, so it is kept out of the
  // list and checked by itself below.
  auto* flat = new TQKEdit(&form);
  flat->setFixedSize(140, 22);
  flat->setFrame(false);
  flat->SetBtnStyle(btnsDots);
  flat->SetText(
      "P\xB3"
      "aska");
  layout->addWidget(flat);
  // Serves the screenshot only; none of the pixel checks below reads it.
  auto* disabled = new TQKEdit(&form);
  disabled->setFixedSize(140, 22);
  disabled->SetBtnStyle(btnsDots);
  disabled->SetText(
      "Wy\xB3\xB9"
      "czone");
  disabled->setEnabled(false);
  layout->addWidget(disabled);
  // The height of 1 is just a start: ShowActive enlarges the form to what its layout needs.
  form.resize(170, 1);
  ShowActive(form);
  // Takes the focus away from the edits, so that they are painted with their unfocused face.
  form.setFocus();
  const QImage image = Shot(form, "edit_button_styles");
  for (TQKEdit* edit : edits) {
    const QRect button = edit->ButtonRect();
    const QPoint origin = edit->mapTo(&form, QPoint(0, 0));
    if (edit->GetBtnStyle() == btnsNo) {
      EXPECT_TRUE(button.isEmpty());
      continue;
    }
    // Both corners belong to the rectangle. In an edit of 140 by 22 with a frame of 2 the strip
    // ends at column 137 and row 19.
    EXPECT_EQ(button, QRect(QPoint(140 - 2 - kEditButtonWidth, 2), QPoint(140 - 3, 22 - 3)));
    // Inside the raised edge, away from the face's sign: the button face.
    EXPECT_EQ(PixelAt(image, origin.x() + button.left() + 2, origin.y() + button.top() + 2), ColorToRGB(clBtnFace))
        << int(edit->GetBtnStyle());
  }
  // A flat edit: a one-pixel frame in the button-shadow colour, the button without inset.
  const QPoint flatOrigin = flat->mapTo(&form, QPoint(0, 0));
  // Here the strip reaches the very edge, to column 139 and row 21, over the full height; the
  // margins add the strip's width on the right to the one pixel of the frame.
  EXPECT_EQ(flat->ButtonRect(), QRect(QPoint(140 - kEditButtonWidth, 0), QPoint(139, 21)));
  EXPECT_EQ(flat->textMargins(), QMargins(1, 1, 1 + kEditButtonWidth, 1));
  // Reads the frame once on the left side at half the height and once on the top edge.
  EXPECT_EQ(PixelAt(image, flatOrigin.x(), flatOrigin.y() + 11), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelAt(image, flatOrigin.x() + 60, flatOrigin.y()), ColorToRGB(clBtnShadow));
  // The unfocused face: the edit's colour behind its text.
  const QPoint origin = edits[0]->mapTo(&form, QPoint(0, 0));
  // This edit has no button strip, and column 130 lies near its right end, away from the short
  // text.
  EXPECT_EQ(PixelAt(image, origin.x() + 130, origin.y() + 11), ColorToRGB(clWindow));
}

}  // namespace
}  // namespace hqz
