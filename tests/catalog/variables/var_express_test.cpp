/*
 * Checks how a formula text becomes a value or an error. VarExpressionValue first gives the text
 * to the tree parser behind VarCalcExpress(); a text the parser refuses is decided by the fallback
 * evaluator, which also shows its errors. A text that parses but fails while it is calculated
 * raises EFormulaException instead. The calculator is shared and keeps its last tree and catalogue
 * between calls, and the decimal separator is global, so the tests set both before they rely on
 * them.
 */
#include "catalog/variables/var_express.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalog/base/catalog_messages.h"
#include "catalog/variables/var_fallback.h"
#include "catalog/variables/var_test.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

using test::TVarCatTest;

// The variables are chosen for their conflicts. H and LN have the names of the functions h and ln,
// NV has no value, and BAD has the value 7 beside a faulty formula, so its value must not be used.
// The values are given directly; nothing here evaluates the formulas.
class VarExpressionTest : public TVarCatTest {
 protected:
  void SetUp() override {
    TVarCatTest::SetUp();
    Add("TE", "-20", -20);
    Add("H1", "2,5", 2.5);
    Add(ToCp1250("ŁA"), "3", 3);
    Add("H", "4", 4);
    Add("LN", "1", 1);
    Add("NV", "", kNoValueFloat);
    Add("BAD", "2+", 7).FormulaError = true;
  }
};

// What a text gives: its validity and value (NaN: no value), the message
// of a failure, an EFormulaException, and whether the tree parser refused
// it (so that the fallback evaluator decided).
struct TCase {
  const char* Text;
  bool Valid;
  double Value;
  uint32_t MsgId = 0;
  // When set, MsgId is the code of the exception and the fields Valid, Value and Fallback are not
  // looked at.
  bool Raises = false;
  bool Fallback = false;
  const char* Separator = ".";
};

// NaN is unequal even to itself, so the test asks isnan first and then expects the program's own
// mark for no value.
constexpr double kNone = NAN;

// In the tree, powers bind from the left: 2^3^2 is (2^3)^2 = 64. A leading minus belongs to a
// plain number, so -2^2 has a negative base, but it applies to the whole power in -(2)^2 = -4.
// Texts such as 2^-1 and H*2 are refused by the parser and still get a value from the fallback.
// The literal for ŁA is split because the A would otherwise be read as a further digit of the hex
// escape.
const TCase kCases[] = {
    {"", true, kNone},
    {"   ", true, kNone},
    {"=2*3", true, 6},
    {"1,5", true, 1.5, 0, false, false, ","},
    {"1.5", true, 1.5, 0, false, false, ","},
    {"1,5", true, 1.5},
    {"2^3^2", true, 64},
    {"2^(-1)", true, 0.5},
    {"2^-1", true, 0.5, 0, false, true},
    {"2^(1+1)", true, 4, 0, false, true},
    {"-2^2", false, kNone, kMsgVarNegativeBase, true},
    {"-(2)^2", true, -4},
    {"-2*3+1", true, -5},
    {"-(1)*3", true, -3},
    {"2--3", false, kNone, kMsgVarSignCombination, false, true},
    {"2+-3", false, kNone, kMsgVarSignCombination, false, true},
    {"2*-3", true, -6, 0, false, true},
    {"(1+2", false, kNone, kMsgVarMoreLeftParens, false, true},
    {"1+2)", false, kNone, kMsgVarMoreRightParens, false, true},
    {"()", false, kNone, kMsgVarMissingArgument, false, true},
    {"1+", false, kNone, kMsgVarMissingArgument, false, true},
    {"1/0", false, kNone, kMsgVarDivisionByZero, true},
    {"1/(1-1)", false, kNone, kMsgVarDivisionByZero, true},
    {"sin(0)+cos(0)", true, 1},
    {"h(0)", true, 1},
    {"sgn(-5)", true, -1},
    {"sin 1", false, kNone, kMsgVarUnknown, false, true},
    {"\xA3"
     "A*2",
     true, 6, 0, false, true},
    {"H*2", true, 8, 0, false, true},
    {"ln+1", true, 2, 0, false, true},
    {"X+1", false, kNone, kMsgVarUnknown, false, true},
    {"NV+1", false, kNone, kMsgVarWithoutValue, false, true},
    {"bad*2", false, kNone, kMsgVarWithoutValue, false, true},
    {"TE+2", true, -18},
    {"2*h1+te", true, -15},
    {"1e3/4", true, 250},
    {"2#3", false, kNone, kMsgVarNotANumber, false, true},
    {"((#", false, kNone, kMsgVarMoreLeftParens, false, true},
    {"1e999", false, kNone, kMsgVarNotANumber, false, true},
    // A result that is no finite number is no number.
    {"sqrt(-1)", false, kNone, kMsgVarNotANumber, true},
    {"arcsin(2)", false, kNone, kMsgVarNotANumber, true},
    {"ln(0)", false, kNone, kMsgVarNotANumber, true},
    {"exp(1000)", false, kNone, kMsgVarNotANumber, true},
    {"sqrt(TE)", false, kNone, kMsgVarNotANumber, true},
    {"0^-1", false, kNone, kMsgVarNotANumber, false, true},
    {"2*1e308", false, kNone, kMsgVarNotANumber, true},
    {"1/exp(1000)", true, 0},
};

TEST_F(VarExpressionTest, EdgeCasesGiveTheirValueOrMessage) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(std::string(c.Text) + " with separator " + c.Separator);
    CoreGlobals().DecimalSeparator = c.Separator;
    // Boxes and result are shared by all rows, so they are emptied to let each row count only its
    // own errors.
    boxes.Clear();
    CheckResult().Clear();
    // 123 and 99 are results no row expects, so an output that is left unwritten makes the checks
    // below fail.
    double value = 123;
    uint32_t msgId = 99;
    if (c.Raises) {
      try {
        VarExpressionValue(c.Text, cat, value, msgId);
        ADD_FAILURE() << "no exception";
      } catch (const EFormulaException& e) {
        // The exception carries only the message id. Its text is empty and no box is shown, so the
        // caller has to build the message.
        EXPECT_EQ(static_cast<uint32_t>(e.Code()), c.MsgId);
        EXPECT_TRUE(e.Message().empty());
      }
      EXPECT_TRUE(boxes.Calls.empty());
      continue;
    }
    EXPECT_EQ(VarExpressionValue(c.Text, cat, value, msgId), c.Valid);
    EXPECT_EQ(msgId, c.MsgId);
    if (std::isnan(c.Value))
      EXPECT_TRUE(IsNoValueFloat(value)) << value;
    else
      EXPECT_DOUBLE_EQ(value, c.Value);
    // Blank texts end here. The test looks only at the first character, so a row with a real
    // formula must not begin with a space or it would miss the checks below.
    if (!c.Text[0] || c.Text[0] == ' ') continue;
    EXPECT_EQ(VarCalcExpress().Error(), c.Fallback);
    // Only the fallback's errors are shown, each once.
    EXPECT_EQ(boxes.Calls.size(), c.MsgId ? 1u : 0u);
  }
}

// A plain number is taken without the grammar, with the value the grammar
// gives it; anything else is left to the grammar.
TEST_F(VarExpressionTest, APlainNumberParsesAsTheGrammarParsesIt) {
  const struct {
    const char* Text;
    const char* Separator;
    bool Plain;
  } cases[] = {
      {"2.70", ".", true}, {" -20 ", ".", true}, {"1e3", ".", true},    {"1E-2", ".", true},   {".5", ".", true},
      {"-.5", ".", true},  {"0", ".", true},     {"2,5", ",", true},    {"165.00", ".", true}, {"- 5", ".", false},
      {"2*3", ".", false}, {"5.", ".", false},   {"1e999", ".", false}, {"2 3", ".", false},   {"   ", ".", false},
      {"-", ".", false},   {"te", ".", false},   {"2,5", ".", false},   {"(2)", ".", false},   {"+2", ".", false},
  };
  TQKCalcVarExpress& calc = VarCalcExpress();
  calc.SetCatalogue(cat);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " with separator " + c.Separator);
    CoreGlobals().DecimalSeparator = c.Separator;
    // Starts each row from a valid tree with the value 7, which no plain number of the table has.
    // An accepted number that failed to replace the tree would show up as 7.
    calc.Parse("7");
    ASSERT_EQ(calc.ParsePlainNumber(c.Text), c.Plain);
    if (!c.Plain) continue;
    EXPECT_FALSE(calc.Error());
    const double plain = calc.Calculate();
    calc.Parse(c.Text);
    ASSERT_FALSE(calc.Error());
    // The comparison is exact, without the tolerance of EXPECT_DOUBLE_EQ, because the short way
    // must not differ from the grammar even in the last bit.
    EXPECT_EQ(plain, calc.Calculate());
  }
  // After a failed parse, a plain number clears the error.
  CoreGlobals().DecimalSeparator = ".";
  calc.Parse("2*");
  ASSERT_TRUE(calc.Error());
  ASSERT_TRUE(calc.ParsePlainNumber("3"));
  EXPECT_FALSE(calc.Error());
  EXPECT_EQ(calc.ParseErrorId(), 0u);
  EXPECT_EQ(calc.Calculate(), 3);
  // A number read again is read with the separator in force then.
  const struct {
    const char* Text;
    const char* Separator;
    bool Plain;
    double Value;
  } again[] = {{"2,5", ",", true, 2.5}, {"2,5", ",", true, 2.5}, {"2,5", ".", false, 0},
               {"2,5", ",", true, 2.5}, {"1e3", ".", true, 1000}, {"1e3", ".", true, 1000}};
  for (const auto& c : again) {
    SCOPED_TRACE(std::string(c.Text) + " with separator " + c.Separator);
    CoreGlobals().DecimalSeparator = c.Separator;
    // Leaves a parse error behind, so each accepted number has to clear it anew, including one
    // read a moment before.
    calc.Parse("2*");
    ASSERT_EQ(calc.ParsePlainNumber(c.Text), c.Plain);
    if (!c.Plain) continue;
    EXPECT_FALSE(calc.Error());
    EXPECT_EQ(calc.Calculate(), c.Value);
  }
  CoreGlobals().DecimalSeparator = ".";
}

// Each failure is seen twice, in the box and in CheckResult(). EnteredText keeps the text as
// typed, while names are reported in capitals: x+1 complains about X.
TEST_F(VarExpressionTest, TheFallbackShowsAndDescribesItsErrors) {
  double value = 0;
  uint32_t msgId = 0;
  EXPECT_FALSE(VarExpressionValue("2--3", cat, value, msgId));
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgVarSignCombination, {"--"}));
  EXPECT_EQ(CheckResult().Kind(), ckFreeText);
  EXPECT_EQ(CheckResult().FreeText, boxes.LastText());
  EXPECT_EQ(CheckResult().EnteredText, "2--3");
  EXPECT_EQ(CheckResult().ValueKind, vkFloat);

  EXPECT_FALSE(VarExpressionValue("x+1", cat, value, msgId));
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgVarUnknown, {"X"}));
  EXPECT_EQ(CheckResult().Kind(), ckUnknownVariable);
  EXPECT_EQ(CheckResult().VarSymbol, "X");
  EXPECT_EQ(CheckResult().CatalogueName, cat->Caption);
  EXPECT_EQ(CheckResult().Level, 4);

  EXPECT_FALSE(VarExpressionValue("NV", cat, value, msgId));
  EXPECT_EQ(CheckResult().Kind(), ckVariableWithoutValue);
  EXPECT_EQ(CheckResult().VarSymbol, "NV");

  // A text that begins with a digit is taken for a number and not for a name, so 2a is a wrong
  // number and not an unknown variable.
  EXPECT_FALSE(VarExpressionValue("2a", cat, value, msgId));
  EXPECT_EQ(CheckResult().Kind(), ckWrongText);
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgVarNotANumber, {"2A"}));

  // Nothing is shown while message boxes are off; the result is filled all the same.
  boxes.Clear();
  // The switch is global and has to be turned on again, or later tests would find no boxes.
  SetMessageBoxesEnabled(false);
  EXPECT_FALSE(VarExpressionValue("1+2)", cat, value, msgId));
  SetMessageBoxesEnabled(true);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(CheckResult().Kind(), ckFreeText);
  EXPECT_EQ(CheckResult().MessageText, FormatMessageId(kMsgVarMoreRightParens, {}));
}

// The fallback groups powers differently from the tree. 2^3*2 is 2^(3*2) = 64, and 2^3^2 is
// 2^(3^2) = 512 where the tree gives 64. Division still runs from the left, so 8/2/2 is 2.
// VarFallbackValue is called directly because VarExpressionValue would let the tree decide texts
// it can parse.
TEST_F(VarExpressionTest, TheFallbackChainBindsAStarAfterAPowerToTheExponent) {
  const struct {
    const char* Text;
    double Value;
  } cases[] = {{"2^3*2", 64},  {"2+3*4", 14},  {"2*3+4", 10}, {"(2+3)*4", 20}, {"8/2/2", 2},
               {"2^3^2", 512}, {"-(2+1)", -3}, {"1,5+.5", 2}, {"=  2 + 2", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    double value = 0;
    uint32_t msgId = 0;
    EXPECT_TRUE(VarFallbackValue(c.Text, cat, value, msgId));
    EXPECT_DOUBLE_EQ(value, c.Value);
  }
  double value = 0;
  uint32_t msgId = 0;
  // A negative base is refused even for a whole exponent, where a result of 4 would exist.
  EXPECT_FALSE(VarFallbackValue("(0-2)^2", cat, value, msgId));
  EXPECT_EQ(msgId, kMsgVarNegativeBase);
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgVarNegativeBase, {-2.0}));
  // Multiplication is never implied: after the 2 an operator is expected, and the parenthesis is
  // reported in its place.
  EXPECT_FALSE(VarFallbackValue("2(3)", cat, value, msgId));
  EXPECT_EQ(msgId, kMsgVarInvalidOperator);
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgVarInvalidOperator, {"("}));
}

TEST_F(VarExpressionTest, TheFallbackTakesASignedOperandInParentheses) {
  // Replaces the 4 from SetUp, so H*(-2) and 2*(-H) both give -6.
  cat->FindVariable("H")->SetValue(3);
  const struct {
    const char* Text;
    double Value;
  } cases[] = {{"H*(-2)", -6}, {"20-(-20)", 40}, {"(+2)*3", 6}, {"2*(-H)", -6}, {"(-1.5)", -1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    double value = 0;
    uint32_t msgId = 0;
    EXPECT_TRUE(VarFallbackValue(c.Text, cat, value, msgId));
    EXPECT_EQ(msgId, 0u);
    EXPECT_DOUBLE_EQ(value, c.Value);
  }
  double value = 0;
  uint32_t msgId = 0;
  EXPECT_FALSE(VarFallbackValue("(-2)^+2", cat, value, msgId));
  EXPECT_EQ(msgId, kMsgVarNegativeBase);
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgVarNegativeBase, {-2.0}));
}

TEST_F(VarExpressionTest, AVariableIsReadWhenTheTextIsEvaluated) {
  // The lookup ignores case: te finds the variable TE.
  TCatVarItem* te = cat->FindVariable("te");
  ASSERT_NE(te, nullptr);
  double value = 0;
  uint32_t msgId = 0;
  ASSERT_TRUE(VarExpressionValue("TE+2", cat, value, msgId));
  te->SetValue(-24);
  // Nothing is parsed again here. The kept tree refers to the variable and not to a copy of its
  // value, so the new -24 gives -24 + 2 = -22.
  EXPECT_DOUBLE_EQ(VarCalcExpress().Calculate(), -22);
  // A catalogue that goes is forgotten with the tree that names its variables.
  {
    // This catalogue dies at the end of the block while the shared calculator lives on. The
    // calculator must then drop both the pointer and the tree, so calculating afterwards throws.
    TVarCat other;
    other.InsertItem(test::MakeVar("A", "1", 1));
    ASSERT_TRUE(VarExpressionValue("A+1", &other, value, msgId));
    EXPECT_EQ(VarCalcExpress().GetCatalogue(), &other);
  }
  EXPECT_EQ(VarCalcExpress().GetCatalogue(), nullptr);
  EXPECT_THROW(VarCalcExpress().Calculate(), EFormulaException);
  // Without a catalogue every name is unknown.
  EXPECT_FALSE(VarExpressionValue("TE+2", nullptr, value, msgId));
  EXPECT_EQ(msgId, kMsgVarNotANumber);
}

// Both the nesting and the plain chain of 100000 additions must end in a refusal and not in a
// crash. Only 200 additions, a text of 401 characters, must be evaluated, giving 1 + 200 = 201.
TEST_F(VarExpressionTest, DeeplyNestedTextsAreDecidedWithoutExhaustingTheStack) {
  double value = 0;
  uint32_t msgId = 0;
  const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
  EXPECT_FALSE(VarExpressionValue(deep, cat, value, msgId));
  EXPECT_NE(msgId, 0u);
  std::string sum = "1";
  for (int i = 0; i < 100000; ++i) sum += "+1";
  EXPECT_FALSE(VarExpressionValue(sum, cat, value, msgId));
  // Texts of field length are parsed whole.
  std::string fieldText = "1";
  for (int i = 0; i < 200; ++i) fieldText += "+1";
  EXPECT_TRUE(VarExpressionValue(fieldText, cat, value, msgId));
  EXPECT_DOUBLE_EQ(value, 201);
}

}  // namespace
}  // namespace hqz
