// The numeric edit in a window: formulas kept between visits, the value
// shown on leaving, the range and its hint, spin steps, the integer and byte
// values, the variables catalogue and the checks a window runs.
#include "controls/gui/numbers/num_edit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <string>

#include "controls/numbers/num_test_fixture.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/drawing/colours.h"

namespace hqz {
namespace {

// An edit of another value kind.
class TKindNumEdit : public TNumEdit {
 public:
  // The kind is fixed at construction and returned through the virtual GetValueKind, which lets a
  // test run the same edit code for text, logical and lookup kinds.
  explicit TKindNumEdit(uint8_t kind, QWidget* parent = nullptr) : TNumEdit(parent), kind_(kind) {}
  uint8_t GetValueKind() const override { return kind_; }

 private:
  uint8_t kind_;
};

// The arguments are inserted as given, so they must already be written as the message shows them:
// 10,01 with a comma, but the bounds as 0 and 10 without decimals.
std::string OutOfRange(const std::string& value, const std::string& min, const std::string& max) {
  return ToCp1250("Wprowadzona wartość !B") + value + ToCp1250("!b nie mieści się w przedziale ") + min + " .. " + max +
         ".";
}

// The edit shows a value or a formula depending on focus, so the tests need a real, active window
// and a second field, other_, to move the focus to. Both fields belong to window_ as its children
// and are not deleted here.
class NumEditTest : public test::TNumTest {
 protected:
  void SetUp() override {
    TNumTest::SetUp();
    window_.resize(240, 120);
    auto* layout = new QVBoxLayout(&window_);
    edit_ = new TNumEdit(&window_);
    other_ = new QLineEdit(&window_);
    layout->addWidget(edit_);
    layout->addWidget(other_);
    edit_->SetNormalHint("Moc|Moc grzejnika.");
    edit_->Loaded();
    window_.show();
    window_.activateWindow();
    // Without an active window the focus changes would not reach the edit and the display checks
    // would mean nothing. The assertion therefore ends SetUp before Enter.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    Enter();
  }
  void Enter() { edit_->setFocus(); }
  void Leave() { other_->setFocus(); }
  // Types Text into the focused edit in place of what it holds.
  void Type(const std::string& text) {
    Enter();
    edit_->selectAll();
    // Sending an empty string would press no key and leave the selected text in place, so a blank
    // entry is made with Delete.
    if (text.empty())
      QTest::keyClick(edit_, Qt::Key_Delete);
    else
      QTest::keyClicks(edit_, QString::fromStdString(text));
  }
  // The picture is returned as well as saved, so that a test can check the colours actually
  // painted.
  QImage Shot(const std::string& name) {
    const QImage image = window_.grab().toImage();
    EXPECT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
    EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png"));
    return image;
  }

  QWidget window_;
  TNumEdit* edit_ = nullptr;
  QLineEdit* other_ = nullptr;
};

TEST_F(NumEditTest, AFormulaShowsItsValueOutsideAndComesBackInside) {
  EXPECT_EQ(edit_->Text(), "0");
  const struct {
    const char* Typed;
    bool FormulaEnabled;
    const char* Shown;
    const char* Again;
  } cases[] = {
      {"2*3,5", true, "7,00", "2*3,5"}, {"2*3,5", false, "7,00", "7,00"}, {"3,5", true, "3,50", "3,5"},
      {"3.5", true, "3,50", "3.5"},     {"=2*3", true, "6,00", "=2*3"},   {"", true, "", ""},
  };
  // With formulas enabled, 2*3,5 shows 7,00 outside and returns as typed. With them disabled
  // GetFormula is empty and entering again finds the 7,00 that was left behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    edit_->FormulaEnabled = c.FormulaEnabled;
    Type(c.Typed);
    Leave();
    EXPECT_EQ(edit_->Text(), c.Shown);
    EXPECT_TRUE(edit_->GetValid());
    EXPECT_EQ(edit_->GetFormula(), c.FormulaEnabled ? c.Typed : "");
    Enter();
    EXPECT_EQ(edit_->Text(), c.Again);
  }
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(NumEditTest, TheRangeIsCheckedOnTheValueAsShown) {
  edit_->ValMin = 0;
  edit_->ValMax = 10;
  const TColor normal = edit_->NormalColor();
  // At two decimals 10.004 is shown as 10,00, which is within the maximum of 10, while 10.006
  // below becomes 10,01 and fails.
  Type("10.004");
  Leave();
  EXPECT_EQ(edit_->Text(), "10,00");
  EXPECT_TRUE(edit_->GetValid());
  EXPECT_EQ(edit_->GetColor(), normal);
  EXPECT_EQ(edit_->GetHint(), "Moc|Moc grzejnika.");

  Type("10.006");
  Leave();
  EXPECT_EQ(edit_->Text(), "10,01");
  EXPECT_FALSE(edit_->GetValid());
  // In a TColor the red part is the lowest byte, so 255 is pure red. The pixel check below
  // confirms that it is painted.
  EXPECT_EQ(edit_->GetColor(), TColor(255));
  EXPECT_TRUE(edit_->GetShowHint());
  EXPECT_EQ(edit_->GetHint(), OutOfRange("10,01", "0", "10"));
  const QImage shot = Shot("num_edit_out_of_range");
  const QColor face = shot.pixelColor(edit_->geometry().topLeft() + QPoint(4, edit_->height() / 2));
  EXPECT_EQ(face, QColor(255, 0, 0));

  // Entering again restores the look and the typed formula.
  Enter();
  EXPECT_EQ(edit_->Text(), "10.006");
  EXPECT_TRUE(edit_->GetValid());
  EXPECT_EQ(edit_->GetColor(), normal);
  EXPECT_EQ(edit_->GetHint(), "Moc|Moc grzejnika.");

  // A text that is no number stays as typed; the edit's own message wins.
  edit_->ErrorMsg = "Moc %g poza %g .. %g";
  // There is no value to put into the message here, so its %g marks stay as they are. For 12 they
  // are filled in order with the value, the minimum and the maximum.
  Type("abc");
  Leave();
  EXPECT_EQ(edit_->Text(), "abc");
  EXPECT_FALSE(edit_->GetValid());
  EXPECT_EQ(edit_->GetHint(), "Moc %g poza %g .. %g");
  Type("12");
  Leave();
  EXPECT_EQ(edit_->GetHint(), "Moc 12 poza 0 .. 10");
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(NumEditTest, EnterChecksTheEntryAndKeepsTheUserInIt) {
  edit_->ValMin = 0;
  edit_->ValMax = 10;
  Type("2*3");
  // Enter evaluates the entry without ending the visit: GetValue gives 6 while the text remains
  // the formula.
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_TRUE(edit_->hasFocus());
  EXPECT_EQ(edit_->Text(), "2*3");
  EXPECT_DOUBLE_EQ(edit_->GetValue(), 6);
  // An invalid entry committed with Enter shows no error look until left.
  Type("20");
  QTest::keyClick(edit_, Qt::Key_Return);
  EXPECT_TRUE(edit_->GetValid());
  EXPECT_EQ(edit_->GetColor(), edit_->NormalColor());
  Leave();
  EXPECT_FALSE(edit_->GetValid());
}

TEST_F(NumEditTest, SpinStepsSnapToTheIncrement) {
  edit_->SetBtnStyle(btnsSpin);
  // A step lands on a multiple of the increment: from 1,2 by 0,5 it goes up to 1,50 and down to
  // 0,50. A blank entry does not step but takes 0, or the minimum of 2 where there is a range. The
  // formula 2*2,5 is already at the maximum of 5, so only its display changes and the edit is not
  // marked modified. A range of 0 to -1 means no limits.
  const struct {
    const char* Start;
    double Increment;
    double Min, Max;
    Qt::Key Key;
    const char* Shown;
    bool Modified;  // the value changed
  } cases[] = {
      {"1,2", 0.5, 0, -1, Qt::Key_Up, "1,50", true}, {"1,2", 0.5, 0, -1, Qt::Key_Down, "0,50", true},
      {"", 1, 0, -1, Qt::Key_Up, "0,00", true},      {"", 1, 2, 5, Qt::Key_Down, "2,00", true},
      {"4,6", 1, 2, 5, Qt::Key_Up, "5,00", true},    {"2*2,5", 1, 2, 5, Qt::Key_Up, "5,00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Start) + (c.Key == Qt::Key_Up ? " up" : " down"));
    edit_->Increment = c.Increment;
    edit_->ValMin = c.Min;
    edit_->ValMax = c.Max;
    Type(c.Start);
    // Typing has already marked the edit as modified. Clearing the flag leaves it to report the
    // step alone.
    edit_->setModified(false);
    QTest::keyClick(edit_, c.Key);
    EXPECT_EQ(edit_->Text(), c.Shown);
    EXPECT_EQ(edit_->isModified(), c.Modified);
  }
  // A handler of the spin takes the step over.
  int ups = 0, after = 0;
  // With OnUpClick set the edit leaves its own text alone, so the 1 stays unless the handler
  // changes it.
  edit_->OnUpClick = [&](QWidget*) { ++ups; };
  edit_->OnAfterUpDownClick = [&](QWidget*) { ++after; };
  Type("1");
  QTest::keyClick(edit_, Qt::Key_Up);
  EXPECT_EQ(edit_->Text(), "1");
  EXPECT_EQ(ups, 1);
  // A read-only edit does not call OnUpClick, but OnAfterUpDownClick still runs, which is why the
  // counts end at 1 and 2.
  edit_->setReadOnly(true);
  QTest::keyClick(edit_, Qt::Key_Up);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(after, 2);
}

TEST_F(NumEditTest, ValuesReadAsIntegersAndBytes) {
  // Values outside the type are brought to its nearest end, so 3000000000 reads as 2147483647 and
  // as byte 255. The lowest integer given is -2147483646, because -2147483647 is kNoValueInt
  // itself. Byte 255 is ambiguous: it stands for a large value and also for blank or unreadable
  // text.
  const struct {
    const char* Text;
    int32_t Integer;
    uint8_t Byte;
  } cases[] = {
      {"3000000000", 2147483647, 255},
      {"2147483647", 2147483647, 255},
      {"-2147483647", -2147483646, 0},
      {"", kNoValueInt, 255},
      {"2*100", 200, 200},
      {"abc", kNoValueInt, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // The edit is not left before reading, so the getters have to evaluate the text as typed,
    // including the formula 2*100.
    Type(c.Text);
    EXPECT_EQ(edit_->GetAsInteger(), c.Integer);
    EXPECT_EQ(edit_->GetAsByte(), c.Byte);
  }
  Type("");
  Leave();
  EXPECT_TRUE(edit_->GetValid());
  // The comparison is unsigned because 0x80000001 does not fit into a signed 32-bit integer. As a
  // signed value it is -2147483647.
  EXPECT_EQ(static_cast<uint32_t>(edit_->GetAsInteger()), 0x80000001u);
}

TEST_F(NumEditTest, IntegerKindsShowHalvesAwayFromZero) {
  auto* integer = new TKindNumEdit(3, &window_);
  window_.layout()->addWidget(integer);
  integer->SetNumFP(0);
  integer->show();
  // Rounding half to even would turn 2,5 into 2, so the expected 3 and -3 tell the two rules
  // apart. The formula 131072.5+1 gives 131073,5 and so 131074: the result is rounded, not its
  // parts.
  for (const auto& [typed, shown] :
       {std::pair{"2,5", "3"}, {"-2,5", "-3"}, {"131072,5", "131073"}, {"131072.5+1", "131074"}, {"2,4", "2"}}) {
    SCOPED_TRACE(typed);
    integer->setFocus();
    integer->SetText(typed);
    Leave();
    EXPECT_EQ(integer->Text(), shown);
  }
}

TEST_F(NumEditTest, WidthAndDecimalsShowTheValueAgain) {
  Type("1234.567");
  Leave();
  EXPECT_EQ(edit_->Text(), "1234,57");
  edit_->SetNumFP(1);
  EXPECT_EQ(edit_->Text(), "1234,6");
  // The text 1234,6 has six characters and does not fit a width of 5, so the decimal goes and 1235
  // is padded on the left.
  edit_->SetNumLen(5);
  EXPECT_EQ(edit_->Text(), " 1235");
  // The value shown is what the edit holds now.
  edit_->SetNumLen(0);
  // The lost decimals do not come back: the result is 1235,0 and not 1234,6, although GetFormula
  // still returns the typed text.
  EXPECT_EQ(edit_->Text(), "1235,0");
  // The formula stays; an unfocused edit shows what a formula set in code stands for.
  EXPECT_EQ(edit_->GetFormula(), "1234.567");
  edit_->SetNumFP(2);
  edit_->SetFormula("2*3,5");
  EXPECT_EQ(edit_->Text(), "7,00");
  Enter();
  EXPECT_EQ(edit_->Text(), "2*3,5");
}

TEST_F(NumEditTest, TheVariablesCatalogueLendsItsVariables) {
  Type("H1*2");
  Leave();
  EXPECT_FALSE(edit_->GetValid());
  edit_->SetCat(cat.get());
  Type("H1*2");
  Leave();
  EXPECT_TRUE(edit_->GetValid());
  // The fixture's H1 is 2,5, which makes the result 5,00.
  EXPECT_EQ(edit_->Text(), "5,00");
  Type("X*2");
  Leave();
  EXPECT_FALSE(edit_->GetValid());
  // The hint has to name the unknown variable, so the user can see which part of the formula
  // failed.
  EXPECT_NE(edit_->GetHint().find("X"), std::string::npos) << edit_->GetHint();
  // The catalogue going away leaves the edit with the number parser.
  cat.reset();
  // The edit must drop its pointer when the catalogue is destroyed, or the next evaluation would
  // use a dead object.
  EXPECT_EQ(edit_->GetCat(), nullptr);
  Type("2");
  Leave();
  EXPECT_EQ(edit_->Text(), "2,00");
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(NumEditTest, AWindowsCheckShowsTheRangeAndFocusesTheEdit) {
  edit_->ValMin = 0;
  edit_->ValMax = 10;
  Type("11");
  Leave();
  // Passing false asks for the verdict alone, with no box and no change of focus. Passing true
  // shows the box and brings the user back to the field.
  EXPECT_FALSE(edit_->CheckValue(false));
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_FALSE(edit_->hasFocus());
  EXPECT_FALSE(edit_->CheckValue(true));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), OutOfRange("11", "0", "10"));
  EXPECT_TRUE(edit_->hasFocus());
  // Required: a blank entry fails with a range, not without one.
  boxes.Clear();
  edit_->SetRequired(true);
  Type("");
  EXPECT_TRUE(edit_->CheckValue(true));
  EXPECT_FALSE(edit_->CheckRequiredValue(true));
  EXPECT_EQ(boxes.LastText(), ToCp1250("W polu nie została podana prawidłowa wartość liczbowa."));
  // A maximum below the minimum switches the range off, and a required blank then passes.
  edit_->ValMax = -1;
  EXPECT_TRUE(edit_->CheckRequiredValue(true));
}

TEST_F(NumEditTest, WindowChecksBranchOnTheValueKind) {
  const std::string emptyField = ToCp1250("Pole nie może pozostać puste.");
  const std::string notLogical = ToCp1250("Wprowadzony tekst '!Btak!b' nie jest wartością logiczną");
  const std::string noLogical = ToCp1250("W polu nie została podana prawidłowa wartość logiczna.");
  // The kinds differ in where a required blank fails. Kinds 0 and 1 pass CheckValue and fail in
  // CheckRequiredValue, and a lone space counts as blank. Kinds 6 and 12 are logical, and required
  // blank text of kind 12 already fails in CheckValue. Kind 11 fails in both without showing a
  // box.
  const struct {
    uint8_t Kind;
    bool Required;
    const char* Text;
    bool Ok, RequiredOk;
    std::string Box, RequiredBox;
  } cases[] = {
      {1, false, "", true, true, "", ""},
      {1, true, "", true, false, "", emptyField},
      {0, true, " ", true, false, "", emptyField},
      {1, true, "abc", true, true, "", ""},
      {6, false, "", true, true, "", ""},
      {6, false, "tak", false, false, notLogical, notLogical},
      {12, true, "", false, false, noLogical, noLogical},
      {6, true, "Prawda", true, true, "", ""},
      {11, false, "", true, true, "", ""},
      {11, true, "", false, false, "", ""},
      {11, false, "Alfa", false, false, "", ""},  // no lookup holds it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Kind) << " '" << c.Text << "'" << (c.Required ? " required" : ""));
    // The edit lives on the stack although it has a parent. Its destructor takes it out of window_
    // at the end of each pass, so the window does not delete it again.
    TKindNumEdit edit(c.Kind, &window_);
    edit.SetRequired(c.Required);
    edit.SetText(c.Text);
    boxes.Clear();
    EXPECT_EQ(edit.CheckValue(true), c.Ok);
    EXPECT_EQ(boxes.LastText(), c.Box);
    boxes.Clear();
    EXPECT_EQ(edit.CheckRequiredValue(true), c.RequiredOk);
    EXPECT_EQ(boxes.LastText(), c.RequiredBox);
    // Kind 11 shows no box, so its reason is read from CheckResult, as left by the
    // CheckRequiredValue call just above.
    if (c.Kind == 11 && !c.Ok) {
      EXPECT_EQ(CheckResult().GetText(),
                c.Required
                    ? emptyField
                    : ToCp1250("Wprowadzony tekst '!BAlfa!b' nie występuje w liście tekstów związanych z polem."));
    }
  }
}

}  // namespace
}  // namespace hqz
