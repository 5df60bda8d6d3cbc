#pragma once
// The expression evaluator of texts that name variables ("TE+2", "2*H1").
//
// TQKCalcVarExpress parses a text into a tree and evaluates it. Its grammar
// is the one project files were written with, and its precedence is kept
// as it is: a "-" right before a number at the start or after "(" belongs
// to the number (-2^2 raises -2), a leading "-" before anything else negates
// the whole term (-a*b is -(a*b)), powers chain to the left and take a single
// number or variable as exponent, optionally in one pair of parentheses.
// Function names match the lower-cased text exactly, so a variable named
// like a function (H, SH, LN) is reached only by the fallback evaluator.
//
// A text the tree parser does not take goes to the fallback evaluator
// (var_fallback.h), which decides validity and value and shows its errors.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/objects/component.h"

namespace hqz {

class TCatVarItem;
class TVarCat;

// Kinds of tokens and tree nodes.
enum TVarTokenKind : uint8_t {
  vtEnd = 0,
  vtOpen = 1,
  vtClose = 2,
  vtPlus = 3,
  vtMinus = 4,
  vtTimes = 5,
  vtDivide = 6,
  vtNumber = 7,
  vtVariable = 8,
  vtNegate = 9,  // nodes only
  vtCos = 10,
  vtSin = 11,
  vtTg = 12,
  vtCtg = 13,
  vtAbs = 14,
  vtSgn = 15,
  vtSqrt = 16,
  vtLn = 17,
  vtExp = 18,
  vtArcSin = 19,
  vtArcCos = 20,
  vtArcTg = 21,
  vtArcCtg = 22,
  vtSh = 23,
  vtCh = 24,
  vtTh = 25,
  vtCth = 26,
  vtHeaviside = 27,
  vtPower = 31,
};

struct TVarNode;

class TQKCalcVarExpress : public TComponent {
  HQZ_CLASS(TQKCalcVarExpress)
 public:
  // Parsed "0".
  TQKCalcVarExpress();
  ~TQKCalcVarExpress() override;

  // The catalogue variables are looked up in (not owned; null: none, so
  // every name that is no function fails). When it goes, it is forgotten
  // with the tree, whose leaves may name its variables.
  TVarCat* GetCatalogue() const { return cat_; }
  void SetCatalogue(TVarCat* cat);

  // Parses Text into the tree; Error() tells whether it failed. Shows
  // nothing and fills no check result.
  void Parse(std::string_view text);
  // Parses Text as Parse would when it is a single number (a sign, digits,
  // the separator, an exponent; blanks around) and returns true; otherwise
  // returns false, and the text is Parse's to decide. Most texts are plain
  // numbers, and they need neither the grammar nor the catalogue.
  bool ParsePlainNumber(std::string_view text);
  bool Error() const { return error_; }
  // Why the last Parse failed: 198139 (with the whole text), 198148 or 198150 (with the name).
  uint32_t ParseErrorId() const { return parseErrorId_; }
  const std::string& ParseErrorText() const { return parseErrorText_; }

  // The value of the last parsed tree, the variables' values read now. A
  // division by zero (198143) or a power of a negative base (198144, the
  // base kept in CalcErrorBase) sets the error flag and raises
  // EFormulaException with an empty message and the message id as code;
  // so do a result that is no finite number (198139) and a call without a tree.
  double Calculate();
  double CalcErrorBase() const { return calcErrorBase_; }

 protected:
  void Notification(TComponent* component) override;

 private:
  struct TFailure {};
  [[noreturn]] void Fail(uint32_t msgId, std::string_view text);
  void LoadText(std::string_view text);
  void ReadToken();
  void ReadNumber(size_t start);
  void ReadName(size_t start);
  std::unique_ptr<TVarNode> Expression();
  std::unique_ptr<TVarNode> Term();
  std::unique_ptr<TVarNode> Factor();
  std::unique_ptr<TVarNode> Join(uint8_t kind, std::unique_ptr<TVarNode> left, std::unique_ptr<TVarNode> right);
  std::unique_ptr<TVarNode> Leaf();
  double Evaluate(const TVarNode& node);
  [[noreturn]] void RaiseCalcError(uint32_t msgId);

  bool error_ = false;
  int32_t depth_ = 0;    // open parentheses
  int32_t nesting_ = 0;  // expression levels entered, bounded against deep recursion
  // The token the grammar looks at, and the kinds of the last two tokens
  // read (the end of the text changes neither).
  uint8_t token_ = vtEnd;
  uint8_t prevKind_ = vtEnd, curKind_ = vtEnd;
  size_t pos_ = 0;
  double tokenNumber_ = 0;
  TCatVarItem* tokenItem_ = nullptr;  // not owned
  std::string text_;
  std::unique_ptr<TVarNode> root_;
  TVarCat* cat_ = nullptr;  // not owned
  uint32_t parseErrorId_ = 0;
  std::string parseErrorText_;
  double calcErrorBase_ = 0;
};

// The program-wide evaluator.
TQKCalcVarExpress& VarCalcExpress();

// The value of Text with the variables of Cat (null: none). A blank text is
// valid and gives no value. The text, "," or "." read as the program's
// decimal separator and every "=" removed, goes to the tree parser; a text
// it does not take is decided by the fallback evaluator on the text as
// given, which shows its error and fills the check result (MsgId the
// message, 0 when valid). An EFormulaException of Calculate (division by
// zero, negative base, no finite result) reaches the caller.
bool VarExpressionValue(std::string_view text, TVarCat* cat, double& value, uint32_t& msgId);

}  // namespace hqz
