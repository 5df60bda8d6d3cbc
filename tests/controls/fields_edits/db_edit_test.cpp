// The field-bound edit: the parts of the numeric edit it takes from its
// field, what it shows, and what it hands back when it is left.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "controls/fields_edits/fields_fixture.h"
#include "controls/gui/fields/db_edits.h"
#include "records/fields/field_pull_down.h"

namespace hqz::test {
namespace {

// Records what the field's pull-down and help were asked to open.
class TRecordingPopUps : public IFieldPopUps {
 public:
  // Nothing is opened here; the kind is only noted, so a test can compare what was asked for.
  bool Open(TFieldPullDownKind kind, TCustomQKField&, const TFieldPullDownRequest& request) override {
    Opened.push_back(kind);
    Texts.push_back(request.Text);
    return true;
  }
  std::vector<TFieldPullDownKind> Opened;
  std::vector<std::string> Texts;
};

// A window with two widgets: the edit under test and a plain line edit that serves to take the
// focus away from it. The room's count is left as the room has it, so the count field shows its
// default of 5 until a test stores a number.
class DBEditTest : public TBoundFieldsFixture {
 protected:
  void SetUp() override {
    TBoundFieldsFixture::SetUp();
    room.Symbol = "P1";
    room.Area = 12.5;
    room.AreaFormula = "12.5";
    room.Kind = 1;
    record->LinkObject(&room);
    auto* layout = new QVBoxLayout(&window);
    edit = new TQKDBEdit(&window);
    other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.resize(240, 80);
  }
  // Types into the edit and leaves it for the other widget.
  void TypeAndLeave(const std::string& text) {
    // Entering and leaving both matter: the text is handed back when the focus goes to the other
    // widget. The insertion replaces the selected text, so nothing of the earlier value remains in
    // front of the new one.
    Enter(*edit);
    edit->selectAll();
    edit->insert(QString::fromStdString(text));
    Enter(*other);
  }

  // Declared before the window, so the window and the edit in it are destroyed first, while the
  // room still exists.
  TBoundRoom room;
  QWidget window;
  TQKDBEdit* edit = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(DBEditTest, TheNumericEditsPartsComeFromTheFieldWhileOneIsBound) {
  // The field gets values that differ from the edit's own before any binding, so the first group
  // of checks shows that an unbound edit takes nothing from it.
  area->SetRequired(true);
  area->SetErrorMsg("Zla powierzchnia");
  area->SetErrorColor(0x00FFFF);
  area->SetBtnStyle(btnsDots);
  area->SetDisplayLength(300);
  // Unbound: the edit's own parts; any number passes the range check.
  EXPECT_EQ(edit->GetValMin(), -1.1e17);
  EXPECT_EQ(edit->GetValMax(), 1.7e38);
  EXPECT_EQ(edit->GetValueKind(), 0);
  EXPECT_EQ(edit->GetValueCaption(), "");
  EXPECT_FALSE(edit->GetRequired());
  EXPECT_EQ(edit->GetNumFP(), 0);
  EXPECT_EQ(edit->GetErrorMsg(), "");
  EXPECT_EQ(edit->GetBtnStyle(), btnsNo);

  edit->SetQKField(area);
  EXPECT_EQ(edit->GetValMin(), area->GetMinValue());
  EXPECT_EQ(edit->GetValMax(), area->GetMaxValue());
  EXPECT_EQ(edit->GetValueKind(), fvkFloat);
  EXPECT_EQ(edit->GetValueCaption(), "Powierzchnia");
  EXPECT_TRUE(edit->GetRequired());
  EXPECT_EQ(edit->GetNumFP(), 1);
  // The field's display length was set to 300, yet the edit reports no more than 255.
  EXPECT_EQ(edit->GetNumLen(), 255);
  EXPECT_EQ(edit->GetErrorMsg(), "Zla powierzchnia");
  EXPECT_EQ(edit->GetErrorColor(), TColor(0x00FFFF));
  EXPECT_EQ(edit->GetBtnStyle(), btnsDots);

  // The edit moves straight from one field to the next without being unbound; each group of checks
  // reads the field bound last.
  edit->SetQKField(heated);
  EXPECT_EQ(edit->GetBoolTexts(0), heated->FalseText());
  EXPECT_EQ(edit->GetBoolTexts(1), heated->TrueText());

  edit->SetQKField(kind);
  EXPECT_EQ(edit->GetLookUp(), kinds);
  EXPECT_EQ(edit->GetLookUpItemIndex(), kind->GetLookUpIndex());
  // This setter works the other way: it writes through the edit into the bound field.
  edit->SetSetTextMode(stmInsert);
  EXPECT_EQ(kind->SetTextMode, stmInsert);
  kind->LookUpReturnStr = rsIdStr;
  EXPECT_EQ(edit->GetLookUpReturnStr(), rsIdStr);

  // The increment of an integer field; a text field leaves the edit's own.
  count->Increment = 5;
  edit->SetQKField(count);
  EXPECT_EQ(edit->GetIncrement(), 5.0);
  edit->SetQKField(symbol);
  // The 5 of the count field does not linger after the rebinding.
  EXPECT_EQ(edit->GetIncrement(), 1.0);
}

TEST_F(DBEditTest, ItStartsHiddenAndShowsItsFieldsValueAtBinding) {
  // The window is not shown in this test, so isVisible would be false throughout; isVisibleTo asks
  // only whether the edit itself is hidden within its window.
  EXPECT_FALSE(edit->isVisibleTo(&window));
  edit->SetQKField(area);
  EXPECT_TRUE(edit->isVisibleTo(&window));
  EXPECT_EQ(edit->Text(), "12.5");
  edit->SetQKField(nullptr);
  EXPECT_FALSE(edit->isVisibleTo(&window));
}

TEST_F(DBEditTest, AnUntouchedDefaultIsNeverStoredAsAValue) {
  // The value and its formula are both emptied, so that the area has nothing of its own and falls
  // back to the default of 20, shown with one decimal as 20.0.
  room.Area = kNoValueFloat;
  room.AreaFormula.clear();
  area->DefaultValue = 20;
  struct TCase {
    TCustomQKField* Field;
    const char* Shown;
  };
  ShowActive(window);
  for (const TCase& c : {TCase{count, "5"}, TCase{area, "20.0"}}) {
    SCOPED_TRACE(c.Shown);
    edit->SetQKField(c.Field);
    ASSERT_TRUE(c.Field->IsDefaultValue());
    EXPECT_EQ(edit->Text(), c.Shown);
    // The edit is entered and left without typing. If leaving handed the shown text back, the 5 or
    // the 20.0 would become a stored value and the field would no longer count as default.
    Enter(*edit);
    Enter(*other);
    EXPECT_TRUE(c.Field->IsDefaultValue());
  }
  EXPECT_EQ(room.Count, kNoValueInt);
  EXPECT_TRUE(IsNoValueFloat(room.Area));
  EXPECT_EQ(room.AreaFormula, "");
  // Typing makes it a value.
  edit->SetQKField(count);
  TypeAndLeave("7");
  EXPECT_FALSE(count->IsDefaultValue());
  EXPECT_EQ(room.Count, 7);
}

// The field's own text keeps its case here; the edit shows it and takes
// typing in the field's case.
TEST_F(DBEditTest, TheEditTakesItsFieldsLetterCase) {
  struct TCase {
    TEditCharCase Case;
    const char* Shown;
    const char* Typed;
  };
  ShowActive(window);
  for (const TCase c :
       {TCase{ecUpperCase, "PA", "PAX"}, TCase{ecLowerCase, "pa", "pax"}, TCase{ecNormal, "Pa", "Pax"}}) {
    SCOPED_TRACE(int(c.Case));
    edit->SetQKField(symbol);
    symbol->SetCharCase(c.Case);
    room.Symbol = "Pa";
    // The symbol was written directly into the room, past the field, so the edit must be told to
    // read it again.
    symbol->RefreshControls(false, false);
    EXPECT_EQ(edit->GetCharCase(), c.Case);
    EXPECT_EQ(edit->Text(), c.Shown);
    Enter(*edit);
    // Puts the cursor behind the last character with nothing selected, so the typed letter is
    // appended and does not replace the text.
    edit->end(false);
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(edit->Text(), c.Typed);
    Enter(*other);
    // The converted case is stored for the whole text: with upper case, "Pa" in the room is shown
    // as "PA" and comes back as "PAX" after an x is typed.
    EXPECT_EQ(room.Symbol, c.Typed);
  }
}

TEST_F(DBEditTest, WithoutSetFieldDataOnExitTheTextGoesStraightToTheFieldAndNoExitEventFires) {
  struct TCase {
    bool SetFieldDataOnExit;
    int ExitEvents;
  };
  for (const TCase c : {TCase{false, 0}, TCase{true, 1}}) {
    SCOPED_TRACE(c.SetFieldDataOnExit);
    edit->SetQKField(symbol);
    edit->SetFieldDataOnExit = c.SetFieldDataOnExit;
    int exits = 0;
    edit->OnAfterExit = [&](QWidget*) { ++exits; };
    ShowActive(window);
    // Each round types a different text, so the second cannot pass on what the first one stored.
    TypeAndLeave(c.SetFieldDataOnExit ? "K2" : "K1");
    EXPECT_EQ(room.Symbol, c.SetFieldDataOnExit ? "K2" : "K1");
    EXPECT_EQ(exits, c.ExitEvents);
    // The entered state ends on both paths, with or without the exit event.
    EXPECT_FALSE(edit->Entered());
  }
}

TEST_F(DBEditTest, TypedTextReachesTheFieldOnlyThroughItsCheck) {
  // The field refuses texts that begin with "X".
  symbol->OnCheckText = [](TCustomQKField&, bool, bool, const std::string& text, uint8_t& result,
                           bool& useDefaultProc) {
    // The handler's verdict replaces the field's default check. A result of 1 refuses the text and
    // 0 accepts it; only an X at the very start counts.
    useDefaultProc = false;
    result = text.rfind('X', 0) == 0 ? 1 : 0;
  };
  edit->SetQKField(symbol);
  ShowActive(window);
  struct TCase {
    const char* Typed;
    const char* Stored;
    bool Valid;
  };
  // The rounds build on each other: "X9" leaves the initial "P1", "P7" is stored, and "Xa" then
  // leaves that "P7" in place.
  for (const TCase c : {TCase{"X9", "P1", false}, TCase{"P7", "P7", true}, TCase{"Xa", "P7", false}}) {
    SCOPED_TRACE(c.Typed);
    TypeAndLeave(c.Typed);
    EXPECT_EQ(room.Symbol, c.Stored);
    EXPECT_EQ(edit->GetValid(), c.Valid);
    // A refused text stays in the edit in the error colour.
    EXPECT_EQ(edit->Text(), c.Typed);
    EXPECT_EQ(edit->GetColor(), c.Valid ? symbol->GetEffectiveBackColor() : symbol->GetErrorColor());
  }
}

TEST_F(DBEditTest, ALookUpTextTheFieldRefusesEmptiesTheField) {
  edit->SetQKField(kind);
  ShowActive(window);
  EXPECT_EQ(edit->Text(), "Kuchnia");
  TypeAndLeave("Lazienka");
  EXPECT_EQ(room.Kind, 2);
  TypeAndLeave("Strych");
  // "Strych" matches no item, and the earlier choice at position 2 is not kept: the text becomes
  // empty and the index -1.
  EXPECT_EQ(kind->GetText(), "");
  EXPECT_EQ(kind->GetLookUpIndex(), -1);
}

TEST_F(DBEditTest, AFormulaIsStoredWithItsValue) {
  edit->SetQKField(area);
  ShowActive(window);
  TypeAndLeave("2*3");
  EXPECT_EQ(room.AreaFormula, "2*3");
  EXPECT_EQ(area->GetAsFloat(), 6.0);
  // Entering shows the formula, not the value.
  Enter(*edit);
  EXPECT_EQ(edit->Text(), "2*3");
}

TEST_F(DBEditTest, AFocusedEmptyEditShowsTheDefaultAsAPlaceholderUntilTypedOver) {
  RecordsGlobals().ValueStyles.FocusedDefaultText = 0x00C000;
  // The font gets another colour than the placeholder, so finding the placeholder's colour in the
  // picture means the default text was drawn.
  count->SetFontColor(0x000000);
  edit->SetQKField(count);
  ShowActive(window);
  Enter(*edit);
  edit->clear();
  EXPECT_TRUE(HasColour(Shot(*edit, "db_edit_placeholder"), 0x00C000));
  QTest::keyClicks(edit, "8");
  EXPECT_FALSE(HasColour(edit->grab().toImage(), 0x00C000));
  // Deleting the 8 empties the edit again while it keeps the focus, which brings the placeholder
  // back.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_TRUE(HasColour(edit->grab().toImage(), 0x00C000));
}

TEST_F(DBEditTest, ACalculatedFieldWhoseValueFailsItsCheckTakesTheErrorColourAtEveryStateRefresh) {
  area->SetCalculated(true);
  // The room's area of 12.5 lies above this limit, so the value fails its check until it is set to
  // 4 below.
  area->SetMaxValue(10);
  area->SetErrorColor(0x0000C0);
  edit->SetQKField(area);
  // The second pass shows that a repeated refresh keeps the error colour.
  for (int refresh = 0; refresh < 2; ++refresh) {
    SCOPED_TRACE(refresh);
    area->RefreshControls(true, false);
    EXPECT_EQ(edit->GetColor(), TColor(0x0000C0));
    EXPECT_TRUE(edit->GetShowHint());
  }
  room.Area = 4;
  room.AreaFormula = "4";
  area->RefreshControls(false, false);
  EXPECT_EQ(edit->GetColor(), edit->NormalColor());
}

TEST_F(DBEditTest, AcceptsInputRunsTheRequiredCheckOfARequiredField) {
  edit->SetQKField(area);
  ShowActive(window);
  area->SetMaxValue(100);
  struct TCase {
    bool Required;
    const char* Text;
    bool Accepted;
  };
  // An empty text is refused only when the field is required, while 500 is refused even when it is
  // not, because it exceeds the maximum of 100.
  for (const TCase c :
       {TCase{false, "", true}, TCase{true, "", false}, TCase{true, "50", true}, TCase{false, "500", false}}) {
    SCOPED_TRACE(c.Text);
    area->SetRequired(c.Required);
    edit->SetText(c.Text);
    EXPECT_EQ(edit->AcceptsInput(false), c.Accepted);
  }
}

TEST_F(DBEditTest, PullDownAndHelpGoToTheFieldWithTheEditsText) {
  TRecordingPopUps popUps;
  // The recorder is a local object, so the previous pop-ups are kept here and put back at the end;
  // otherwise a destroyed recorder would stay installed.
  IFieldPopUps* before = InstallFieldPopUps(&popUps);
  edit->SetQKField(kind);
  ShowActive(window);
  struct TCase {
    bool ReadOnly;
    std::vector<TFieldPullDownKind> Opened;
  };
  for (const TCase& c : {TCase{true, {}}, TCase{false, {pdkLookUpList}}}) {
    SCOPED_TRACE(c.ReadOnly);
    // Emptied in each round, so the comparison covers only that round's request: none for the
    // read-only field, one lookup list for the writable one.
    popUps.Opened.clear();
    kind->SetReadOnly(c.ReadOnly);
    edit->DoPullDown(0, 0, 100, 20);
    EXPECT_EQ(popUps.Opened, c.Opened);
  }
  // F1: the field's help handler, with the edit's text.
  std::string helped;
  kind->OnHelp = [&](TCustomQKField&, const TQKFieldSetTextCallback&, const std::string& text) { helped = text; };
  Enter(*edit);
  QTest::keyClick(edit, Qt::Key_F1);
  EXPECT_EQ(helped, "Kuchnia");
  InstallFieldPopUps(before);
}

}  // namespace
}  // namespace hqz::test
