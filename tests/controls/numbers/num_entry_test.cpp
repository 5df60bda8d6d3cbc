/*
 * Tests the rules of numeric entry without any window: what is shown on leaving an edit, which
 * hint a fault gets, how a formula is fitted to a width and when a check shows a box. A test
 * usually makes one number format and derives the hint source from it, so the range used for
 * checking and the one named in messages agree. The variables catalogue is handed over only where
 * a case asks for it. Message boxes are recorded by the fixture, and a test that counts them has
 * to clear the record between calls.
 */
#include "controls/numbers/num_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/numbers/num_test_fixture.h"
#include "core/base/codepage.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

class NumEntryTest : public test::TNumTest {
 protected:
  // The format and range of a numeric edit with the published defaults.
  TNumFormat Format(double min = 0, double max = -1, int numLen = 0, int numFP = 2) const {
    TNumFormat f;
    f.ValMin = min;
    f.ValMax = max;
    f.NumLen = numLen;
    f.NumFP = numFP;
    return f;
  }
  // The value kind and range are copied from the format, while Required keeps its default and is
  // set by the tests that need it. The catalogue pointer is borrowed from the fixture, and null
  // means that names cannot be evaluated.
  TNumHintSource Source(const TNumFormat& f, bool variables = false, const std::string& errorMsg = {}) {
    TNumHintSource s;
    s.ValueKind = f.ValueKind;
    s.ValMin = f.ValMin;
    s.ValMax = f.ValMax;
    s.ErrorMsg = errorMsg;
    s.VarCat = variables ? cat.get() : nullptr;
    return s;
  }
};

// The opening half is kept apart because one test searches for it alone, to show that a different
// message was given.
const std::string kNotANumber = ToCp1250("Wprowadzona wielkość '!B");
const std::string kNotANumberEnd = ToCp1250("!b' nie jest liczbą lub nie mieści się w dopuszczalnym zakresie.");
std::string NotANumber(const std::string& text) { return kNotANumber + text + kNotANumberEnd; }
std::string OutOfRange(const std::string& value, const std::string& min, const std::string& max) {
  return ToCp1250("Wprowadzona wartość !B") + value + ToCp1250("!b nie mieści się w przedziale ") + min + " .. " + max +
         ".";
}

// NaN is only this table's mark for no value. A range with Min above Max, such as 0 to -1, checks
// nothing.
struct TExitCase {
  const char* Typed;
  double Min, Max;
  int NumLen, NumFP;
  bool Variables;
  const char* Shown;
  double Value;  // NaN: no value
  bool Valid;
};

// A TNumEdit's published defaults are a minimum of 0 above a maximum of -1:
// no range. Both separators read as the decimal point, "=" anywhere is
// dropped, and the range is checked on the value as shown.
const TExitCase kExitCases[] = {
    {"2*3,5", 0, -1, 0, 2, false, "7,00", 7, true},
    {"3,5", 0, -1, 0, 2, false, "3,50", 3.5, true},
    {"3.5", 0, -1, 0, 2, false, "3,50", 3.5, true},
    {"=2*3", 0, -1, 0, 2, false, "6,00", 6, true},
    {"2=*3=", 0, -1, 0, 2, false, "6,00", 6, true},
    {"=", 0, -1, 0, 2, false, "=", NAN, false},  // nothing is left to evaluate
    {"", 0, -1, 0, 2, false, "", NAN, true},
    {"   ", 0, 10, 0, 2, false, "", NAN, true},
    {"-5", 0, -1, 0, 2, false, "-5,00", -5, true},
    {"10.004", 0, 10, 0, 2, false, "10,00", 10.004, true},
    {"10.006", 0, 10, 0, 2, false, "10,01", 10.006, false},
    {"-0,004", 0, 10, 0, 2, false, "-0,00", -0.004, true},
    {"1234.567", 0, -1, 5, 2, false, " 1235", 1234.567, true},
    {"abc", 0, -1, 0, 2, false, "abc", NAN, false},
    {"1e308*10", 0, -1, 0, 2, false, "1e308*10", NAN, false},
    {"H1*2", 0, -1, 0, 2, false, "H1*2", NAN, false},
    {"H1*2", 0, -1, 0, 2, true, "5,00", 5, true},
    {"=h1*2", 0, 4, 0, 1, true, "5,0", 5, false},
    {"NV*2", 0, -1, 0, 2, true, "NV*2", NAN, false},
    {"X*2", 0, -1, 0, 2, true, "X*2", NAN, false},
};

TEST_F(NumEntryTest, LeavingTheEditShowsTheValueOrKeepsTheEntry) {
  for (const TExitCase& c : kExitCases) {
    SCOPED_TRACE(std::string(c.Typed) + (c.Variables ? " with variables" : ""));
    const TNumFormat f = Format(c.Min, c.Max, c.NumLen, c.NumFP);
    // The value keeps its full precision while the range looks at the shown text. Thus -0,004 is
    // accepted for a minimum of 0 because it shows as -0,00, and 10.006 is refused for a maximum
    // of 10 because it shows as 10,01. An overflow such as 1e308*10 has no value and leaves the
    // entry as typed.
    const TNumExit exit = NumEditExit(c.Typed, f, Source(f, c.Variables));
    EXPECT_EQ(exit.Text, c.Shown);
    // NaN compares unequal even to itself, so these cases need their own branch, which asks for
    // the library's no-value mark.
    if (std::isnan(c.Value))
      EXPECT_TRUE(IsNoValueFloat(exit.Value));
    else
      EXPECT_DOUBLE_EQ(exit.Value, c.Value);
    EXPECT_EQ(exit.Valid, c.Valid);
    // A hint must be present exactly when the entry is invalid.
    EXPECT_EQ(exit.Hint.empty(), c.Valid);
  }
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(NumEntryTest, AnInvalidEntryGetsTheHintOfItsFault) {
  const TNumFormat range = Format(0, 10);
  EXPECT_EQ(NumEditExit("10.006", range, Source(range)).Hint, OutOfRange("10,01", "0", "10"));
  EXPECT_EQ(NumEditExit("2*3;", Format(), Source(Format())).Hint, NotANumber("2*3;"));
  // Without the variables a name is no number; with them an unknown one is named.
  EXPECT_EQ(NumEditExit("H1*2", Format(), Source(Format())).Hint, NotANumber("H1*2"));
  const std::string unknown = NumEditExit("X*2", Format(), Source(Format(), true)).Hint;
  EXPECT_NE(unknown.find("X"), std::string::npos) << unknown;
  // The evaluation's own message must appear here, not the general one about text that is no
  // number.
  EXPECT_EQ(unknown.find(kNotANumber), std::string::npos) << unknown;
  // The edit's own message: formatted with the value and the bounds where
  // the value is out of range, as it stands for any other fault.
  EXPECT_EQ(NumEditExit("12", range, Source(range, false, ToCp1250("Za dużo: %g (%g..%g)"))).Hint,
            ToCp1250("Za dużo: 12 (0..10)"));
  EXPECT_EQ(NumEditExit("abc", range, Source(range, false, ToCp1250("Zły tekst"))).Hint, ToCp1250("Zły tekst"));
  // The message has %d where a floating-point value would need %g, so it is returned unformatted
  // even though 12 is out of range.
  EXPECT_EQ(NumEditExit("12", range, Source(range, false, "Zakres %d")).Hint, "Zakres %d");
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(NumEntryTest, AFormulaShowsByKindFittedToTheWidth) {
  const TBoolCaptions captions{ToCp1250("Fałsz"), "Prawda"};
  // Numbers lose decimals until they fit: 1234,57 needs seven characters, so at width 5 it becomes
  // 1235 and the alignment decides on which side the space goes. Text is trimmed, then padded or
  // cut, so abcdef at width 4 gives abcd. Logical kinds show a caption, but an unrecognised tak
  // stays as it is. A name without the catalogue gives an empty text.
  const struct {
    const char* Formula;
    uint8_t Kind;
    int NumLen;
    TLookUpAlignment Alignment;
    bool Variables;
    std::string Shown;
  } cases[] = {
      {"2*3,5", 7, 0, laLeftJustify, false, "7,00"},
      {"1234.567", 7, 5, laRightJustify, false, " 1235"},
      {"1234.567", 7, 5, laLeftJustify, false, "1235 "},
      {"1234.567", 7, 7, laCenter, false, "1234,57"},
      {"2,5", 3, 3, laCenter, false, " 3 "},
      {"H1*2", 7, 0, laLeftJustify, true, "5,00"},
      {"H1*2", 7, 0, laLeftJustify, false, ""},
      {" abc ", 1, 0, laLeftJustify, false, "abc"},
      {" abc ", 0, 5, laRightJustify, false, "  abc"},
      {"abcdef", 11, 4, laLeftJustify, false, "abcd"},
      {"1", 6, 0, laLeftJustify, false, "Prawda"},
      {"f", 12, 0, laLeftJustify, false, ToCp1250("Fałsz")},
      {"tak", 6, 0, laLeftJustify, false, "tak"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Formula << " kind " << int(c.Kind));
    TNumFormat f = Format(0, -1, c.NumLen, 2);
    f.ValueKind = c.Kind;
    // Without this, kind 3 would keep the two decimals set above, and the case expects 2,5 to show
    // as a centred 3.
    if (c.Kind == 3) f.NumFP = 0;
    EXPECT_EQ(FormulaShownText(c.Formula, f, c.Variables ? cat.get() : nullptr, captions, c.Alignment), c.Shown);
  }
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(NumEntryTest, LogicalKindsTakeTheLogicalTexts) {
  TNumHintSource s;
  s.ValueKind = 6;
  // A logical fault quotes the text if there is one. A required blank has nothing to quote and
  // gets a message of its own.
  EXPECT_EQ(NumErrorHint("tak", s, {}), ToCp1250("Wprowadzony tekst '!Btak!b' nie jest wartością logiczną"));
  s.ValueKind = 12;
  s.Required = true;
  EXPECT_EQ(NumErrorHint("", s, {}), ToCp1250("W polu nie została podana prawidłowa wartość logiczna."));
}

TEST_F(NumEntryTest, ChecksShowTheirBoxesOnlyWhenAsked) {
  const TNumFormat range = Format(0, 10);
  struct TCheckCase {
    const char* Text;
    bool Required;
    const char* ErrorMsg;
    int32_t MsgId;
    bool Ok;
    std::vector<std::string> Boxes;
  };
  // With MsgId -1 and no ErrorMsg a failure shows no box. With an ErrorMsg the same id shows two,
  // the range text first and then the edit's message with the value filled in.
  const TCheckCase cases[] = {
      {"5", false, "", 0, true, {}},
      {"11", false, "", 0, false, {OutOfRange("11", "0", "10")}},
      {"11", false, "", -1, false, {}},
      {"11", false, "Poza: %g", -1, false, {OutOfRange("11", "0", "10"), "Poza: 11"}},
      {"abc", false, "", 0, false, {NotANumber("abc")}},
      {"", false, "", 0, true, {}},
      {"", true, "", 0, false, {ToCp1250("W polu nie została podana prawidłowa wartość liczbowa.")}},
      // The check reads the text, not a rounded value: leaving the edit shows 10,00 first.
      {"10,00", true, "", 0, true, {}},
      {"10,004", true, "", -1, false, {}},
  };
  for (const TCheckCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TNumHintSource s = Source(range, false, c.ErrorMsg);
    s.Required = c.Required;
    boxes.Clear();
    EXPECT_EQ(CheckRequiredNumText(c.Text, s, true, c.MsgId), c.Ok);
    std::vector<std::string> texts;
    for (const auto& call : boxes.Calls) texts.push_back(call.Text);
    EXPECT_EQ(texts, c.Boxes);
    boxes.Clear();
    // The second run passes false and must reach the same verdict without a box, so the outcome
    // cannot depend on whether messages are shown.
    EXPECT_EQ(CheckRequiredNumText(c.Text, s, false, c.MsgId), c.Ok);
    EXPECT_TRUE(boxes.Calls.empty());
  }
  // Without a range a required blank passes; so does any number.
  TNumHintSource open = Source(Format(), false);
  open.Required = true;
  EXPECT_TRUE(CheckRequiredNumText("", open, true, 0));
  EXPECT_TRUE(CheckNumText("1e20", open, true, 0));
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(NumEntryTest, ChecksWithVariablesShowTheEvaluationsFault) {
  const TNumFormat range = Format(0, 10);
  EXPECT_TRUE(CheckNumText("H1*2", Source(range, true), true, 0));
  EXPECT_TRUE(boxes.Calls.empty());
  // H1 is 2,5, so H1*8 is 20 and above the maximum of 10, while H1*2 before it gives 5. The
  // message names the result, not the formula.
  EXPECT_FALSE(CheckNumText("H1*8", Source(range, true), true, 0));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), OutOfRange("20", "0", "10"));
  boxes.Clear();
  EXPECT_FALSE(CheckNumText("X*2", Source(range, true), true, 0));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("X"), std::string::npos);
}

}  // namespace
}  // namespace hqz
