/*
 * Runs one table of texts through EvaluateExpression, the TQKCalcExpress calculator,
 * StrToFloatValue and ParseExpressionSimple, and expects the same value or the matching error from
 * each. ExpectEveryCase does this work, once under the default locale and once under a Polish one.
 * Errors come at two moments: while parsing, which sets the calculator's flag in SetText, or only
 * when Value() evaluates. The other tests cover the calculator's state, when it reports, how deep
 * or long a text may be, and the shared instance in the globals. Message boxes are recorded, so
 * the tests can count them and read their texts.
 */
#include "core/input/calc_express.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "core/utilities_startup.h"
#include "core/values/no_value.h"
#include "support/message_test.h"
#include "support/polish_locale.h"

namespace hqz {
namespace {

class CalcExpressTest : public test::TMessageTest {};

// What a text gives: a value, or an error (the text of the value-entry message
// and its argument) found while parsing or only when evaluating.
struct Case {
  const char* text;
  // Empty for a text that must fail; the three members below matter only then.
  std::optional<double> value;
  int error = 0;
  const char* arg = "";
  bool atEvaluation = false;
};
Case V(const char* text, double value) { return {text, value}; }
Case E(const char* text, int error, const char* arg = "") { return {text, std::nullopt, error, arg, false}; }
// For texts that parse: SetText accepts them and the error waits for Value().
Case EvalE(const char* text, int error, const char* arg = "") { return {text, std::nullopt, error, arg, true}; }

// A sign directly before a number belongs to that number, so -2^2 has the base -2 and fails.
// Before a parenthesis it is applied last, so -(2)^2 is -4, and in 0-2^2 the minus is an operator,
// again -4. Powers run from left to right: 2^3^2 is 8^2 = 64. A number too small to hold becomes 0
// (1e-400), while one too large is an error (1e400).
const Case kCases[] = {
    // numbers, both decimal separators, exponents
    V("0", 0),
    V("2,5", 2.5),
    V("2.5", 2.5),
    V(".5", 0.5),
    V("1,5e-3", 0.0015),
    V("2E3", 2000),
    V("1e-400", 0),
    V("5.", 5),
    V("5,", 5),
    V("5.e1", 50),
    V("-5.*2", -10),
    E(".", kMsgNotANumber, "."),
    E("5..", kMsgNotANumber, "5.."),
    E("1e400", kMsgNotANumber, "1e400"),
    E("2e", kMsgNotANumber, "2e"),
    E("2.5.3", kMsgNotANumber, "2.5.3"),
    E("2x", kMsgNotANumber, "2x"),
    // operators and precedence
    V("2*3.5+1", 8),
    V("2*3,5+1", 8),
    V("2+3*4", 14),
    V("(2+3)*4", 20),
    V("10-4-3", 3),
    V("8/2*2", 8),
    V("1/4/2", 0.125),
    // powers: left to right, tighter than * and /, the exponent an operand
    V("2^3^2", 64),
    V("2*3^2", 18),
    V("2^3*2", 16),
    V("2^(3)", 8),
    V("2^(1+1)", 4),
    V("2^-1", 0.5),
    V("4^0.5", 2),
    // signs
    V("-3*2", -6),
    V("+3", 3),
    V("-(2)^2", -4),
    V("0-2^2", -4),
    V("2*(-3)", -6),
    V("2*-3", -6),
    V("20-(-20)", 40),
    V("-(3)*2", -6),
    E("20--20", kMsgSignCombination, "--"),
    E("2+-3", kMsgSignCombination, "+-"),
    E("--3", kMsgSignCombination, "--"),
    E("2*--3", kMsgSignCombination, "--"),
    E("2 - -3", kMsgSignCombination, "--"),
    E("(2+-3", kMsgSignCombination, "+-"),  // before the parentheses are counted
    EvalE("-2^2", kMsgNegativeBase, "-2"),
    EvalE("(-2)^2", kMsgNegativeBase, "-2"),
    EvalE("2*-3^2", kMsgNegativeBase, "-3"),
    // functions, in any case
    V("sqrt(4)", 2),
    V("COS(0)", 1),
    V("sin(0)", 0),
    V("abs(-2,5)", 2.5),
    V("h(0)", 1),
    V("heaviside(-1)", 0),
    V("sgn(-5)", -1),
    V("sign(0)", 0),
    V("exp(0)", 1),
    V("ln(1)", 0),
    V("arctg(0)", 0),
    V("th(1000)", 1),
    V("2*sqrt(9)^2", 18),
    V("-sqrt(4)", -2),
    E("pi", kMsgUnknownSymbol, "pi"),
    E("x", kMsgUnknownSymbol, "x"),
    E("sqrt4", kMsgUnknownSymbol, "sqrt4"),
    E("sqrt", kMsgMissingArgument),
    // parentheses
    E("(2", kMsgMoreLeftParens),
    E("((2)", kMsgMoreLeftParens),
    E("2)", kMsgMoreRightParens),
    E("2)+3", kMsgMoreRightParens),
    E("1)+(2", kMsgInvalidOperator, ")"),  // as many "(" as ")", but out of order
    E("(1))+((2)", kMsgInvalidOperator, ")"),
    E("()", kMsgMissingArgument),
    // missing operands, unknown characters
    E("2+", kMsgMissingArgument),
    E("*2", kMsgMissingArgument),
    E("2#3", kMsgInvalidOperator, "#"),
    E("#3", kMsgNotANumber, "#3"),
    E("2;", kMsgInvalidOperator, ";"),
    E("(2)3", kMsgInvalidOperator, "3"),
    // domain errors: a message, never NaN or infinity
    EvalE("1/0", kMsgDivisionByZero),
    EvalE("0/0", kMsgDivisionByZero),
    EvalE("0^-1", kMsgDivisionByZero),
    EvalE("ctg(0)", kMsgDivisionByZero),
    EvalE("cth(0)", kMsgDivisionByZero),
    EvalE("sqrt(-1)", kMsgNotANumber, "sqrt(-1)"),
    EvalE("ln(0)", kMsgNotANumber, "ln(0)"),
    EvalE("arcsin(2)", kMsgNotANumber, "arcsin(2)"),
    EvalE("exp(1000)", kMsgNotANumber, "exp(1000)"),
    EvalE("1e308*10", kMsgNotANumber, "1e308*10"),
    EvalE("10^400", kMsgNotANumber, "10^400"),
};

// The calculator's own message of an error.
uint32_t CalcMsgId(int error) {
  // Errors without a code of their own, such as unbalanced parentheses or a missing argument,
  // share the default one.
  switch (error) {
    case kMsgDivisionByZero: return 0x305FF;
    case kMsgNegativeBase: return 0x30600;
    case kMsgUnknownSymbol: return 0x30604;
    default: return 0x305FB;
  }
}

// The text that value entry reports for an error: a name that is no
// function is a text that is no number.
int EntryStrId(const Case& c) { return c.error == kMsgUnknownSymbol ? kMsgNotANumber : c.error; }
std::string EntryMessage(const Case& c) {
  // This message is formatted from a number, not a text. The table's bases are whole numbers, so
  // std::stod meets no decimal separator that the locale could change.
  if (c.error == kMsgNegativeBase) return FormatMessageId(c.error, {std::stod(c.arg)});
  return FormatMessageId(EntryStrId(c), {c.arg});
}

void ExpectEveryCase(TRecordingMessageBoxes& boxes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    // The box counts further down are for one text, so those of the previous case have to go.
    boxes.Clear();
    // The grammar itself.
    double value = -7;
    const std::optional<TExpressionError> error = EvaluateExpression(c.text, value);
    // A mismatch must leave the function here, as the lines below dereference c.value or error
    // depending on this result.
    ASSERT_EQ(!error, c.value.has_value());
    if (!error) {
      EXPECT_DOUBLE_EQ(value, *c.value);
    } else {
      // A failed evaluation leaves the caller's variable alone. No case in the table gives -7, so
      // a stray write would show.
      EXPECT_EQ(value, -7);
      EXPECT_EQ(error->StrId, c.error);
      // The negative base is checked further down instead, through the message that EntryMessage
      // builds from its number.
      if (c.error != kMsgNegativeBase) {
        EXPECT_EQ(error->Text, c.arg);
      }
    }

    // The calculator: a parse error sets the flag, an evaluation error raises.
    TQKCalcExpress calc;
    calc.SetText(c.text);
    if (c.value) {
      EXPECT_FALSE(calc.Error());
      EXPECT_DOUBLE_EQ(calc.Value(), *c.value);
    } else {
      EXPECT_EQ(calc.Error(), !c.atEvaluation);
      try {
        calc.Value();
        ADD_FAILURE() << "no exception";
      } catch (const EFormulaException& e) {
        EXPECT_EQ(static_cast<uint32_t>(e.Code()), CalcMsgId(c.error));
      }
      // By now the flag is set for both kinds of error: a failure inside Value() raises it too.
      EXPECT_TRUE(calc.Error());
    }
    EXPECT_TRUE(boxes.Calls.empty());  // the calculator reports only when asked

    // Value entry, and its parser on its own: the same value, or the message.
    double entered = 42, simple = 42;
    EXPECT_EQ(StrToFloatValue(c.text, entered), c.value.has_value());
    EXPECT_EQ(ParseExpressionSimple(c.text, simple), c.value.has_value());
    if (c.value) {
      EXPECT_DOUBLE_EQ(entered, *c.value);
      EXPECT_DOUBLE_EQ(simple, *c.value);
      EXPECT_TRUE(boxes.Calls.empty());
    } else {
      EXPECT_EQ(entered, 42);
      EXPECT_EQ(simple, 42);
      // One box comes from StrToFloatValue and one from ParseExpressionSimple, in that order.
      ASSERT_EQ(boxes.Calls.size(), 2u);
      EXPECT_EQ(boxes.Calls[0].Text, EntryMessage(c));
      EXPECT_EQ(boxes.Calls[1].Text, EntryMessage(c));
      // An unknown name counts as a wrong text here, since EntryStrId turns it into
      // kMsgNotANumber. Errors such as a division by zero are described as free text.
      EXPECT_EQ(CheckResult().Kind(), EntryStrId(c) == kMsgNotANumber ? ckWrongText : ckFreeText);
      EXPECT_EQ(CheckResult().ValueKind, vkFloat);
      EXPECT_EQ(CheckResult().EnteredText, c.text);
      EXPECT_EQ(CheckResult().FreeText, EntryMessage(c));
    }
  }
}

TEST_F(CalcExpressTest, OneGrammarForCalculatorAndValueEntry) { ExpectEveryCase(boxes); }

// The program started on a Polish desktop, where Qt hands the C library the
// decimal comma, reads every text as anywhere else.
TEST_F(CalcExpressTest, OneGrammarOnAPolishDesktop) {
  test::TPolishLocale polish;
  HQZ_SKIP_WITHOUT_POLISH_LOCALE(polish);
  // The locale is in place before the start, so the start-up code runs under the decimal comma.
  // StopUtilities comes before polish goes out of scope.
  StartUtilities();
  ExpectEveryCase(boxes);
  StopUtilities();
}

TEST_F(CalcExpressTest, StartsWithZeroAndAnEmptyTextIsAnError) {
  TQKCalcExpress calc;
  EXPECT_FALSE(calc.Error());
  // A new calculator holds the text "0", which is why it has a value before any SetText.
  EXPECT_EQ(calc.Value(), 0);
  calc.SetText("");
  EXPECT_TRUE(calc.Error());
  EXPECT_THROW(calc.Value(), EFormulaException);
  // Blanks alone count as an empty text.
  calc.SetText("   ");
  EXPECT_TRUE(calc.Error());
}

TEST_F(CalcExpressTest, TextIsKeptInLowerCaseAndEvaluatedAgain) {
  TQKCalcExpress calc;
  calc.SetText("ABS(-2)*Sqrt(16)");
  EXPECT_EQ(calc.Text(), "abs(-2)*sqrt(16)");
  EXPECT_EQ(calc.Value(), 8);
  EXPECT_EQ(calc.Value(), 8);
}

TEST_F(CalcExpressTest, ReportingErrorsShowsAndDescribesThemOnce) {
  TQKCalcExpress calc;
  calc.ReportErrors = true;
  // With ReportErrors set, a parse error is shown from within SetText. The name appears as "abc"
  // because the text is put into lower case first.
  calc.SetText("2+Abc");
  EXPECT_TRUE(calc.Error());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.Calls[0].Text), "W wyrażeniu podano nieistniejący symbol zmiennej '!Babc!b'.");
  EXPECT_EQ(boxes.Calls[0].Flags, 16u | mbTaskModal);
  EXPECT_EQ(CheckResult().Kind(), ckFreeText);
  EXPECT_EQ(CheckResult().FreeText, boxes.Calls[0].Text);
  EXPECT_EQ(CheckResult().EnteredText, "2+abc");
  EXPECT_EQ(CheckResult().ValueKind, vkFloat);
  EXPECT_THROW(calc.Value(), EFormulaException);
  // The error was shown by SetText already, so Value() throws without a second box.
  EXPECT_EQ(boxes.Calls.size(), 1u);

  // A new text may be reported again. The calculator has no message of its own for a missing
  // parenthesis and uses the general one with the whole text, hence ckWrongText below.
  calc.SetText("2*(3");
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(ToUtf8(boxes.Calls[1].Text),
            "Wprowadzona wielkość '!B2*(3!b' nie jest liczbą lub nie mieści się w dopuszczalnym zakresie.");
  EXPECT_EQ(CheckResult().Kind(), ckWrongText);

  // This text parses, so its box appears at the first Value() and not in SetText.
  calc.SetText("(-2)^2");
  EXPECT_FALSE(calc.Error());
  EXPECT_THROW(calc.Value(), EFormulaException);
  ASSERT_EQ(boxes.Calls.size(), 3u);
  EXPECT_EQ(ToUtf8(boxes.Calls[2].Text), "Ujemna liczba !B-2!b nie może być podnoszona do potęgi");
  EXPECT_THROW(calc.Value(), EFormulaException);  // reported once per text
  EXPECT_EQ(boxes.Calls.size(), 3u);
}

TEST_F(CalcExpressTest, DeepOrLongTextsFailWithoutCrashing) {
  double v = 0;
  const std::string nested = std::string(100000, '(') + "1" + std::string(100000, ')');
  const auto deep = EvaluateExpression(nested, v);
  ASSERT_TRUE(deep);
  // Nesting this deep is refused with an ordinary error instead of using up the stack, and
  // WholeText marks that Text is the complete input.
  EXPECT_EQ(deep->StrId, kMsgNotANumber);
  EXPECT_TRUE(deep->WholeText);
  EXPECT_EQ(deep->Text, nested);
  std::string sum = "1";
  for (int i = 0; i < 100000; ++i) sum += "+1";
  // A returned error converts to true, so this sum must fail: the limit applies to long flat texts
  // as well as nested ones.
  EXPECT_TRUE(EvaluateExpression(sum, v));
  std::string moderate = "1";
  for (int i = 0; i < 999; ++i) moderate += "+1";
  // No error here: 999 additions are still accepted, and 1 + 999 = 1000.
  EXPECT_FALSE(EvaluateExpression(moderate, v));
  EXPECT_EQ(v, 1000);
  EXPECT_FALSE(EvaluateExpression(std::string(50, '(') + "2" + std::string(50, ')'), v));
}

TEST_F(CalcExpressTest, SharedCalculatorLivesInTheGlobals) {
  CalcExpress().SetText("1+1");
  EXPECT_EQ(CalcExpress().Value(), 2);
  ResetCoreGlobals();
  // After the reset the shared calculator is back at its initial text and has lost the "1+1" set
  // above.
  EXPECT_EQ(CalcExpress().Text(), "0");
}

}  // namespace
}  // namespace hqz
