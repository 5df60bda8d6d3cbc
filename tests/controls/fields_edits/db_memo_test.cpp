// The field-bound memo and description memo: the field's text in lines,
// handed back on leaving only with SetFieldDataOnExit, through the field's
// check.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <utility>

#include "controls/fields_edits/fields_fixture.h"
#include "controls/gui/fields/db_edits.h"
#include "core/gui/qt_canvas.h"

namespace hqz::test {
namespace {

// Puts the memo above a line edit in one window, so that a test can take the focus off the memo by
// entering the other widget. SetUp leaves the memo unbound; each test binds it with SetQKField.
class DBMemoTest : public TBoundFieldsFixture {
 protected:
  void SetUp() override {
    TBoundFieldsFixture::SetUp();
    // The trailing spaces tell the stored value from the shown one: the record keeps "P1   " while
    // the memo shows "P1".
    room.Symbol = "P1   ";
    record->LinkObject(&room);
    auto* layout = new QVBoxLayout(&window);
    // The window is the Qt parent of both widgets and deletes them, so the raw pointers are not
    // deleted here.
    memo = new TQKDBDescriptionMemo(&window);
    other = new QLineEdit(&window);
    layout->addWidget(memo);
    layout->addWidget(other);
    window.resize(240, 160);
  }
  TBoundRoom room;
  QWidget window;
  TQKDBDescriptionMemo* memo = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(DBMemoTest, ItShowsTheFieldsTextWithoutTrailingSpacesAndKeepsItsOptions) {
  // isVisibleTo asks whether the memo would show if the window did, so this test need not show the
  // window.
  EXPECT_FALSE(memo->isVisibleTo(&window));
  EXPECT_EQ(memo->ShowAnalysedDescription, sad_Default);
  EXPECT_FALSE(memo->ShowTranslatedDescription);
  memo->SetQKField(symbol);
  EXPECT_TRUE(memo->isVisibleTo(&window));
  EXPECT_EQ(memo->Text(), "P1");
  EXPECT_EQ(memo->GetValueCaption(), "Symbol");
}

TEST_F(DBMemoTest, LeavingHandsTheTextBackOnlyWithSetFieldDataOnExit) {
  memo->SetQKField(symbol);
  ShowActive(window);
  struct TCase {
    bool SetFieldDataOnExit;
    const char* Typed;
    const char* Stored;
  };
  // The case that must not store comes first: "A" leaves the room at "P1   ", and "B" then
  // replaces it.
  for (const TCase c : {TCase{false, "A", "P1   "}, TCase{true, "B", "B"}}) {
    SCOPED_TRACE(c.Typed);
    memo->SetFieldDataOnExit = c.SetFieldDataOnExit;
    Enter(*memo);
    // With all the text selected the typed letter replaces it; otherwise it would be added to what
    // is there and the stored text would not be the letter alone.
    memo->selectAll();
    QTest::keyClicks(memo, c.Typed);
    Enter(*other);
    EXPECT_EQ(room.Symbol, c.Stored);
  }
}

// The field's own colours are the memo's effective colours: shown at the
// refresh, on entering and after leaving, the text colour as the background.
TEST_F(DBMemoTest, TheMemoTakesTheFieldsEffectiveBackgroundAndTextColours) {
  // A TColor has red in its lowest byte, so 0xDDEEFF is red 0xFF, green 0xEE and blue 0xDD.
  const TColor back = 0xDDEEFF, text = 0x00AA00;
  symbol->SetBackGroundColor(back);
  symbol->SetFontColor(text);
  memo->SetQKField(symbol);
  ShowActive(window);
  // Reads the palette anew at each call, so the three comparisons catch a colour that a focus
  // change replaces.
  auto shown = [this] {
    return std::pair{memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Text)};
  };
  const std::pair expected{ToQColor(back), ToQColor(text)};
  EXPECT_EQ(shown(), expected) << "refreshed";
  Enter(*memo);
  EXPECT_EQ(shown(), expected) << "entered";
  Enter(*other);
  EXPECT_EQ(shown(), expected) << "left";
  Shot(window, "bound_memo_colours");
}

TEST_F(DBMemoTest, TheMemoTakesLetterCaseMostLengthAndAlignmentFromItsField) {
  symbol->SetCharCase(ecUpperCase);
  symbol->SetMaxLength(4);
  symbol->SetAlignment(taRightJustify);
  // Written straight to the room in small letters, before binding, so the "AB" in the memo can
  // only come from the field's letter case.
  room.Symbol = "ab";
  memo->SetQKField(symbol);
  EXPECT_EQ(memo->GetCharCase(), ecUpperCase);
  EXPECT_EQ(memo->Text(), "AB");
  EXPECT_EQ(memo->GetMaxLength(), 4);
  EXPECT_EQ(memo->GetAlignment(), laRightJustify);
  ShowActive(window);
  Enter(*memo);
  // The cursor goes behind "AB", where two of the four places are left: "c" and "d" fit, "e" is
  // dropped.
  memo->moveCursor(QTextCursor::End);
  QTest::keyClicks(memo, "cde");
  EXPECT_EQ(memo->Text(), "ABCD");
  Shot(window, "bound_memo_case_and_alignment");
  // A field without a most length gives the edit's 32768; without
  // FieldAlignment the memo keeps its own alignment.
  memo->FieldAlignment = false;
  // Differs from the field's left alignment set below, so a memo that still followed its field
  // would be noticed.
  memo->SetAlignment(laCenter);
  symbol->SetMaxLength(0);
  symbol->SetAlignment(taLeftJustify);
  EXPECT_EQ(memo->GetMaxLength(), 32768);
  EXPECT_EQ(memo->GetAlignment(), laCenter);
  memo->FieldAlignment = true;
  symbol->RefreshControls(true, false);
  EXPECT_EQ(memo->GetAlignment(), laLeftJustify);
}

TEST_F(DBMemoTest, ATextTheFieldRefusesKeepsTheOldValue) {
  // Clearing useDefaultProc leaves the decision to this handler: 0 accepts, 1 refuses. "zbyt
  // dlugi" has 10 characters and gives 1, "K2" has 2 and gives 0.
  symbol->OnCheckText = [](TCustomQKField&, bool, bool, const std::string& text, uint8_t& result,
                           bool& useDefaultProc) {
    useDefaultProc = false;
    result = text.size() > 3 ? 1 : 0;
  };
  memo->SetQKField(symbol);
  memo->SetText("zbyt dlugi");
  // Called directly, so the check is tested without focus changes or SetFieldDataOnExit.
  memo->UpdateField();
  EXPECT_EQ(room.Symbol, "P1   ");
  memo->SetText("K2");
  memo->UpdateField();
  EXPECT_EQ(room.Symbol, "K2");
}

TEST_F(DBMemoTest, ARequiredFieldsMemoRefusesABlankText) {
  memo->SetQKField(symbol);
  struct TCase {
    bool Required;
    const char* Text;
    bool Accepted;
  };
  // Two spaces count as blank for a required field, while a field that is not required takes even
  // the empty text.
  for (const TCase c : {TCase{false, "", true}, TCase{true, "  ", false}, TCase{true, "x", true}}) {
    SCOPED_TRACE(c.Text);
    symbol->SetRequired(c.Required);
    memo->SetText(c.Text);
    EXPECT_EQ(memo->AcceptsInput(false), c.Accepted);
  }
}

TEST_F(DBMemoTest, ThePlaceholderShowsTheDefaultInAFocusedEmptyMemo) {
  // A global setting; the fixture's TearDown resets it, so it does not reach the next test.
  RecordsGlobals().ValueStyles.FocusedDefaultText = 0x00C000;
  count->SetFontColor(0x000000);
  // The room's Count is still "no value", so the field's DefaultValue of 5 is what the placeholder
  // has to show. The black font colour keeps normal text from passing for the green one.
  memo->SetQKField(count);
  ShowActive(window);
  Enter(*memo);
  memo->SetText("");
  EXPECT_TRUE(HasColour(Shot(*memo, "db_memo_placeholder"), 0x00C000));
}

}  // namespace
}  // namespace hqz::test
