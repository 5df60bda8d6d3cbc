#pragma once
// The expression calculator of numeric input: numbers, + - * / ^, parentheses
// and named functions, no variables. One grammar serves the calculator and the
// value-entry parser:
//   expression := term { ("+" | "-") term }              left to right
//   term       := signed { ("*" | "/") signed }          left to right: a/b*c = (a/b)*c
//   signed     := [sign] power                           a sign before a parenthesis
//                                                        or function negates the power
//   power      := primary { "^" [sign] primary }         left to right: 2^3^2 = (2^3)^2
//   primary    := number | "(" expression ")" | function "(" expression ")"
// A sign is allowed at the start, after "(" and after "*", "/" and "^"; two
// signs in a row are an error. A "-" written right before a number belongs to
// the number, so -2^2 raises -2 (an error: a negative base) while -(2)^2 is -4.
// Numbers take "." or "," as decimal separator, may end in it ("5." is 5) and
// may carry an exponent ("1,5e-3").
// Function names are matched in any case. Any character outside the grammar
// is an error, and so is every result that is not a finite number: division
// by zero, a negative base, a function outside its domain, an overflow.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/exception.h"
#include "core/messages/message_ids.h"

namespace hqz {

// The texts of the reasons why a typed expression has no value (string-table ids).
inline constexpr int kMsgMoreLeftParens = 1529;   // more "(" than ")"
inline constexpr int kMsgMoreRightParens = 1530;  // more ")" than "("
inline constexpr int kMsgNotANumber = 1531;       // %S: not a number or out of range
inline constexpr int kMsgSignCombination = 1532;  // %S: two signs in a row
inline constexpr int kMsgMissingArgument = 1533;
inline constexpr int kMsgInvalidOperator = 1534;  // %S
inline constexpr int kMsgDivisionByZero = 1535;
inline constexpr int kMsgNegativeBase = 1536;   // %G
inline constexpr int kMsgUnknownSymbol = 1540;  // %S: a name that is no function

// The calculator reports its errors with the level code of program errors:
// division by zero, a negative base, an unknown name (kMsgUnknownVariable of
// the check result), and every other reason as "not a number" with the whole
// text.
inline constexpr uint32_t kMsgCalcNotANumber = MakeMessageId(kLevelCodeProgramError, kMsgNotANumber);
inline constexpr uint32_t kMsgCalcDivisionByZero = MakeMessageId(kLevelCodeProgramError, kMsgDivisionByZero);
inline constexpr uint32_t kMsgCalcNegativeBase = MakeMessageId(kLevelCodeProgramError, kMsgNegativeBase);

// Why a text gave no value: a text of the string table with its argument.
struct TExpressionError {
  int StrId = 0;
  // The %S argument: the characters at fault, or the whole text (WholeText).
  std::string Text;
  bool WholeText = false;
  // The %G argument of a negative base.
  double Number = 0;
};

// The one parse of typed expressions: parses and evaluates Text. On success
// no error and Value set; otherwise the reason, Value untouched. Two signs in
// a row anywhere and unbalanced parentheses are found before the grammar.
std::optional<TExpressionError> EvaluateExpression(std::string_view text, double& value);

struct TCalcNode;

// A text parsed once into an expression tree and evaluated on demand.
class TQKCalcExpress {
 public:
  TQKCalcExpress();  // the text "0"
  ~TQKCalcExpress();
  TQKCalcExpress(const TQKCalcExpress&) = delete;
  TQKCalcExpress& operator=(const TQKCalcExpress&) = delete;

  // Stores the text in lower case and parses it; Error() tells whether that failed.
  void SetText(std::string_view text);
  const std::string& Text() const { return text_; }
  bool Error() const { return error_; }
  // The value of the text; EFormulaException when the text did not parse or
  // does not evaluate.
  double Value();

  // When set, an error is also shown in an error box and described in
  // CheckResult() (once per text) before EFormulaException is raised.
  bool ReportErrors = false;

 private:
  // Sets the error flag and, when errors are reported and no report of this
  // text is under way, shows the error and describes it in CheckResult().
  // Answers the message id and its text.
  std::pair<uint32_t, std::string> ReportFormulaError(const TExpressionError& error);
  [[noreturn]] void RaiseFormulaError(const TExpressionError& error);

  std::string text_;
  bool error_ = false;
  bool raising_ = false;
  std::unique_ptr<TCalcNode> root_;
  TExpressionError parseError_;
};

// The program-wide calculator (created on first use; ResetCoreGlobals drops it).
TQKCalcExpress& CalcExpress();

}  // namespace hqz
