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
// Numbers take "." or "," as decimal separator and an exponent ("1,5e-3").
// Function names are matched in any case. Any character outside the grammar
// is an error, and so is every result that is not a finite number: division
// by zero, a negative base, a function outside its domain, an overflow.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/exception.h"

namespace hqz {

// Why a text gave no value: a text of the string table with its argument.
struct TExpressionError {
  int StrId = 0;
  // The %S argument: the characters at fault, or the whole text (WholeText).
  std::string Text;
  bool WholeText = false;
  // The %G argument of a negative base.
  double Number = 0;
};

// The string-table texts of the errors.
enum : int {
  exMoreLeftParens = 1529,   // "(" without ")"
  exMoreRightParens = 1530,  // ")" without "("
  exNotANumber = 1531,       // %S: not a number or out of range
  exSignCombination = 1532,  // %S: two signs in a row
  exMissingArgument = 1533,
  exInvalidOperator = 1534,  // %S
  exDivisionByZero = 1535,
  exNegativeBase = 1536,   // %G
  exUnknownSymbol = 1540,  // %S
};

// Parses and evaluates Text; on failure false with the reason, Value untouched.
bool EvaluateExpression(std::string_view text, double& value, TExpressionError& error);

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
