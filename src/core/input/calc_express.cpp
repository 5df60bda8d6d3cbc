/*
 * Computes the value of a formula text in two steps: a recursive-descent parser builds a tree of
 * nodes, and a recursive walk evaluates it. Both steps report trouble by throwing TFailure, which
 * ParseTree and EvaluateTree turn into a returned TExpressionError. EvaluateExpression runs both
 * steps once and only returns the error. TQKCalcExpress keeps the tree between calls: SetText
 * parses and remembers a parse error, Value evaluates and throws, and the user is shown at most
 * one message per text.
 */
#include "core/input/calc_express.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/messages/message_box.h"
#include "core/text/text_compare.h"

namespace hqz {

// Node kinds: the operators by their character, numbers, negation, functions.
enum class TNodeKind { Add, Sub, Mul, Div, Pow, Number, Negate, Function };

// A new function needs an entry here, at least one spelling in kFunctions and a case in Apply.
enum class TFunc {
  Cos,
  Sin,
  Tg,
  Ctg,
  Abs,
  Sgn,
  Sqrt,
  Ln,
  Exp,
  ArcSin,
  ArcCos,
  ArcTg,
  ArcCtg,
  Sh,
  Ch,
  Th,
  Cth,
  Heaviside
};

// Number nodes have no children, Negate and Function use Left only, and the other kinds need both,
// which Evaluate dereferences without a test. Func has a meaning only for Function nodes.
struct TCalcNode {
  TNodeKind Kind = TNodeKind::Number;
  TFunc Func = TFunc::Abs;
  double Number = 0;
  int Depth = 1;  // of the subtree, to keep evaluation within the stack
  std::unique_ptr<TCalcNode> Left, Right;
};

namespace {

// Deeper texts are refused: evaluation and freeing recurse over the tree.
constexpr int kMaxTreeDepth = 5000;
// Bounds the parser's own recursion. The tree limit cannot do that, as it is checked when a node
// is made, and "((((" descends before any node exists.
constexpr int kMaxParenDepth = 200;

// Not a std::exception, so handlers for those do not catch it; ParseTree and EvaluateTree do.
struct TFailure {
  TExpressionError Error;
};

[[noreturn]] void Fail(int strId, std::string text = {}, double number = 0) {
  throw TFailure{{strId, std::move(text), false, number}};
}
// For failures with no single culprit in the text: the flag makes EvaluateExpression fill in the
// whole text, which the evaluator does not know.
[[noreturn]] void FailWhole(int strId) { throw TFailure{{strId, {}, true, 0}}; }

struct TFuncName {
  const char* Name;
  TFunc Func;
};
// Names must be in lower case, because Function compares them with the lower-cased text. Several
// spellings may share one function.
constexpr TFuncName kFunctions[] = {
    {"cos", TFunc::Cos},     {"sin", TFunc::Sin},      {"tg", TFunc::Tg},         {"ctg", TFunc::Ctg},
    {"abs", TFunc::Abs},     {"sgn", TFunc::Sgn},      {"sign", TFunc::Sgn},      {"sqrt", TFunc::Sqrt},
    {"ln", TFunc::Ln},       {"exp", TFunc::Exp},      {"arcsin", TFunc::ArcSin}, {"arccos", TFunc::ArcCos},
    {"arctg", TFunc::ArcTg}, {"arctan", TFunc::ArcTg}, {"arcctg", TFunc::ArcCtg}, {"sh", TFunc::Sh},
    {"sinh", TFunc::Sh},     {"ch", TFunc::Ch},        {"cosh", TFunc::Ch},       {"th", TFunc::Th},
    {"tanh", TFunc::Th},     {"cth", TFunc::Cth},      {"coth", TFunc::Cth},      {"heaviside", TFunc::Heaviside},
    {"h", TFunc::Heaviside},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == '.' || c == ','; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Setting bit 0x20 folds upper case onto lower: 'A' is 0x41 and becomes 0x61, 'a'. Bytes from
  // 0x80 stay above 'z' and are judged by the next line.
  if ((u | 0x20) >= 'a' && (u | 0x20) <= 'z') return true;
  return u >= 0x80 && AnsiUpperChar(c) != AnsiLowerChar(c);
}
bool IsNameStart(char c) { return IsLetter(c) || c == '_'; }
// Ends the run of characters quoted in a "not a number" message.
bool IsDelimiter(char c) {
  return IsBlank(c) || c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')';
}

std::unique_ptr<TCalcNode> MakeNode(TNodeKind kind, std::unique_ptr<TCalcNode> left,
                                    std::unique_ptr<TCalcNode> right = nullptr) {
  auto n = std::make_unique<TCalcNode>();
  n->Kind = kind;
  // Read before the children are moved away. Chains count as well as nesting: 1+2+3 becomes
  // (1+2)+3 with depth 3, so a plain sum of 5001 numbers is refused.
  n->Depth = 1 + std::max(left ? left->Depth : 0, right ? right->Depth : 0);
  if (n->Depth > kMaxTreeDepth) FailWhole(kMsgNotANumber);
  n->Left = std::move(left);
  n->Right = std::move(right);
  return n;
}

// Each precedence level has its method, the loosest first: Expression (+ -), Term (* /), Signed,
// Power (^), Primary. All share the cursor i_, and each leaves it on the first character it does
// not use.
class TParser {
 public:
  explicit TParser(std::string_view text) : t_(text) {}

  std::unique_ptr<TCalcNode> ParseAll() {
    // These two scans cover the whole text before parsing, so their errors win over earlier ones:
    // "2x+-3" is reported for "+-", not for "2x".
    RefuseSignCombinations();
    CountParentheses();
    SkipBlanks();
    if (AtEnd()) Fail(kMsgMissingArgument);
    return Expression();  // Expression stops only at the end or at a ")" without "("
  }

 private:
  bool AtEnd() const { return i_ >= t_.size(); }
  char Peek() const { return AtEnd() ? '\0' : t_[i_]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(t_[i_])) ++i_;
  }
  // The run of characters from Start up to the next operator, parenthesis or blank.
  std::string RunFrom(size_t start) const {
    // The first character is taken even when it is a delimiter, so that a number's own minus is
    // quoted: "-5x+1" gives "-5x".
    size_t e = start;
    while (e < t_.size() && (e == start || !IsDelimiter(t_[e]))) ++e;
    return std::string(t_.substr(start, e - start));
  }
  // Two signs in a row (blanks between them do not count) are an error
  // wherever they stand.
  void RefuseSignCombinations() const {
    char previous = '\0';
    for (const char c : t_) {
      if (IsBlank(c)) continue;
      // "2 - - 3" fails with "--", while "2*-3" and "-(-3)" pass because another character stands
      // between.
      if (IsSign(previous) && IsSign(c)) Fail(kMsgSignCombination, std::string{previous, c});
      previous = c;
    }
  }
  // Unequal counts of "(" and ")" are an error whatever the order; with equal
  // counts a ")" out of place is a wrong operator.
  void CountParentheses() const {
    long balance = 0;
    for (const char c : t_) balance += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (balance > 0) Fail(kMsgMoreLeftParens);
    if (balance < 0) Fail(kMsgMoreRightParens);
  }

  std::unique_ptr<TCalcNode> Expression() {
    auto node = Term();
    for (;;) {
      SkipBlanks();
      if (AtEnd()) {
        if (depth_ > 0) Fail(kMsgMoreLeftParens);
        return node;
      }
      const char c = Peek();
      // The ")" is left for Parenthesised to step over.
      if (c == ')' && depth_ > 0) return node;
      if (!IsSign(c)) Fail(kMsgInvalidOperator, std::string(1, c));
      ++i_;
      // The tree so far becomes the left operand, which makes equal operators group from the left:
      // 8-3-2 is (8-3)-2 = 3.
      node = MakeNode(c == '+' ? TNodeKind::Add : TNodeKind::Sub, std::move(node), Term());
    }
  }

  std::unique_ptr<TCalcNode> Term() {
    auto node = Signed();
    for (;;) {
      SkipBlanks();
      const char c = Peek();
      if (c != '*' && c != '/') return node;
      ++i_;
      node = MakeNode(c == '*' ? TNodeKind::Mul : TNodeKind::Div, std::move(node), Signed());
    }
  }

  // An operand that may carry a sign: a "-" right before a number is part of
  // the number; before anything else it negates what Operand parses.
  template <class F>
  std::unique_ptr<TCalcNode> WithSign(F operand) {
    SkipBlanks();
    const char c = Peek();
    if (!IsSign(c)) return operand(nullptr);
    ++i_;
    // No blank is skipped after the sign, so only a minus touching the number belongs to it.
    // "-2^2" has the base -2, which Evaluate refuses, while "- 2^2" and "-(2)^2" negate the power
    // and give -4.
    const bool literal = c == '-' && (IsDigit(Peek()) || IsSeparator(Peek()));
    if (literal) return operand(Number(i_ - 1));
    if (c == '+') return operand(nullptr);
    return MakeNode(TNodeKind::Negate, operand(nullptr));
  }

  std::unique_ptr<TCalcNode> Signed() {
    return WithSign([this](std::unique_ptr<TCalcNode> base) { return Power(std::move(base)); });
  }

  // Base is a signed number already read by WithSign, or null when the operand is still to be
  // parsed. Powers group from the left: 2^3^2 is (2^3)^2 = 64.
  std::unique_ptr<TCalcNode> Power(std::unique_ptr<TCalcNode> base) {
    auto node = base ? std::move(base) : Primary();
    for (;;) {
      SkipBlanks();
      if (Peek() != '^') return node;
      ++i_;
      auto exponent =
          WithSign([this](std::unique_ptr<TCalcNode> literal) { return literal ? std::move(literal) : Primary(); });
      node = MakeNode(TNodeKind::Pow, std::move(node), std::move(exponent));
    }
  }

  std::unique_ptr<TCalcNode> Parenthesised() {
    ++i_;  // "("
    // 200 nested parentheses pass, the next one fails. Calls of functions count too, since their
    // arguments come through here.
    if (++depth_ > kMaxParenDepth) FailWhole(kMsgNotANumber);
    auto node = Expression();
    if (AtEnd()) Fail(kMsgMoreLeftParens);
    ++i_;  // ")"
    --depth_;
    return node;
  }

  std::unique_ptr<TCalcNode> Primary() {
    SkipBlanks();
    const char c = Peek();
    if (AtEnd() || c == ')' || c == '*' || c == '/' || c == '^') Fail(kMsgMissingArgument);
    if (c == '(') return Parenthesised();
    if (IsDigit(c) || IsSeparator(c)) return Number(i_);
    if (IsNameStart(c)) return Function();
    Fail(kMsgNotANumber, RunFrom(i_));
  }

  // A number from Start (which may hold its "-"): digits and optionally a
  // separator with more digits, at least one digit in all, optionally an
  // exponent.
  std::unique_ptr<TCalcNode> Number(size_t start) {
    auto bad = [&]() { Fail(kMsgNotANumber, RunFrom(start)); };
    size_t digits = 0;
    while (IsDigit(Peek())) ++i_, ++digits;
    if (IsSeparator(Peek())) {
      ++i_;
      while (IsDigit(Peek())) ++i_, ++digits;
    }
    // "5." and ".5" are numbers, a separator alone is not.
    if (digits == 0) bad();
    if (Peek() == 'e' || Peek() == 'E') {
      ++i_;
      if (IsSign(Peek())) ++i_;
      size_t expDigits = 0;
      while (IsDigit(Peek())) ++i_, ++expDigits;
      if (expDigits == 0) bad();
    }
    // A number run on into letters or digits ("2x", "2.5.3") is no number;
    // any other character is left to the operator that should follow.
    if (IsNameStart(Peek()) || IsDigit(Peek()) || IsSeparator(Peek())) bad();
    std::string text(t_.substr(start, i_ - start));
    for (char& ch : text)
      if (ch == ',') ch = '.';
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports too small and too large alike and leaves the value unset, so the text
    // itself has to decide.
    if (ec == std::errc::result_out_of_range) {
      // Below the smallest double is zero; above the largest is no number.
      if (!Underflows(text)) Fail(kMsgNotANumber, RunFrom(start));
      value = 0;
    } else if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
      bad();
    }
    auto node = std::make_unique<TCalcNode>();
    node->Number = value;
    return node;
  }

  // A number text that does not fit a double: true when it is too small.
  static bool Underflows(std::string_view text) {
    const size_t e = text.find_first_of("eE");
    long exponent = 0;
    if (e != std::string_view::npos) {
      for (const char ch : text.substr(e + 1))
        if (IsDigit(ch) && exponent < 100000) exponent = exponent * 10 + (ch - '0');
      if (text.substr(e + 1).starts_with('-')) exponent = -exponent;
    }
    // The decimal exponent of the first significant digit decides.
    long intDigits = 0, index = 0, first = -1;
    bool point = false;
    for (const char ch : text.substr(0, e)) {
      if (ch == '.') point = true;
      if (!IsDigit(ch)) continue;
      if (!point) ++intDigits;
      if (ch != '0' && first < 0) first = index;
      ++index;
    }
    // "0.001e-400" has one integer digit and its first non-zero digit at index 3: 1 - 1 - 3 - 400
    // = -403, too small. "12e400" gives 2 - 1 - 0 + 400 = 401, too large.
    return first >= 0 && intDigits - 1 - first + exponent < 0;
  }

  std::unique_ptr<TCalcNode> Function() {
    // Digits and separators belong to the name, so "sin2(1)" is reported as the unknown symbol
    // "sin2".
    const size_t start = i_;
    while (!AtEnd() && (IsNameStart(Peek()) || IsDigit(Peek()) || IsSeparator(Peek()))) ++i_;
    const std::string name(t_.substr(start, i_ - start));
    const std::string lower = AnsiLowerCase(name);
    const TFuncName* found = nullptr;
    for (const auto& f : kFunctions)
      if (lower == f.Name) found = &f;
    if (!found) Fail(kMsgUnknownSymbol, name);
    SkipBlanks();
    // Parentheses are required: "sin 30" lacks its argument.
    if (Peek() != '(') Fail(kMsgMissingArgument);
    auto node = MakeNode(TNodeKind::Function, Parenthesised());
    node->Func = found->Func;
    return node;
  }

  std::string_view t_;
  size_t i_ = 0;
  int depth_ = 0;
};

double Finite(double x) {
  if (!std::isfinite(x)) FailWhole(kMsgNotANumber);
  return x;
}

// Angles are in radians. Results outside a function's domain come back as NaN or infinity and are
// refused by Finite in Evaluate; only the two reciprocals test for zero themselves.
double Apply(TFunc f, double x) {
  switch (f) {
    case TFunc::Cos: return std::cos(x);
    case TFunc::Sin: return std::sin(x);
    case TFunc::Tg: return std::tan(x);
    case TFunc::Ctg: {
      const double t = std::tan(x);
      if (t == 0) Fail(kMsgDivisionByZero);
      return 1 / t;
    }
    case TFunc::Abs: return std::fabs(x);
    case TFunc::Sgn: return x > 0 ? 1 : x < 0 ? -1 : 0;
    case TFunc::Sqrt: return std::sqrt(x);
    case TFunc::Ln: return std::log(x);
    case TFunc::Exp: return std::exp(x);
    case TFunc::ArcSin: return std::asin(x);
    case TFunc::ArcCos: return std::acos(x);
    case TFunc::ArcTg: return std::atan(x);
    // Gives values between 0 and pi, also for negative x: arcctg(-1) is pi/2 + pi/4.
    case TFunc::ArcCtg: return std::numbers::pi / 2 - std::atan(x);
    case TFunc::Sh: return std::sinh(x);
    case TFunc::Ch: return std::cosh(x);
    case TFunc::Th: return std::tanh(x);
    case TFunc::Cth: {
      const double t = std::tanh(x);
      if (t == 0) Fail(kMsgDivisionByZero);
      return 1 / t;
    }
    case TFunc::Heaviside: return x >= 0 ? 1 : 0;
  }
  return 0;
}

double Evaluate(const TCalcNode& n) {
  switch (n.Kind) {
    case TNodeKind::Number: return n.Number;
    case TNodeKind::Negate: return -Evaluate(*n.Left);
    case TNodeKind::Function:
      // NaN (outside the domain) and infinities (poles, overflow) alike.
      return Finite(Apply(n.Func, Evaluate(*n.Left)));
    default: break;
  }
  // Only operators with two operands get here. The left side is evaluated first, so its error is
  // the one reported when both sides fail.
  const double a = Evaluate(*n.Left);
  const double b = Evaluate(*n.Right);
  switch (n.Kind) {
    case TNodeKind::Add: return Finite(a + b);
    case TNodeKind::Sub: return Finite(a - b);
    case TNodeKind::Mul: return Finite(a * b);
    case TNodeKind::Div:
      if (b == 0) Fail(kMsgDivisionByZero);
      return Finite(a / b);
    case TNodeKind::Pow:
      // Holds for whole exponents too: (-2)^2 is refused. 0^0 passes and gives 1, as std::pow
      // defines it.
      if (a < 0) Fail(kMsgNegativeBase, {}, a);
      if (a == 0 && b < 0) Fail(kMsgDivisionByZero);
      return Finite(std::pow(a, b));
    default: return 0;
  }
}

// Evaluates a tree; the reason when it has no value.
std::optional<TExpressionError> EvaluateTree(const TCalcNode& root, double& value) {
  try {
    // Evaluate throws before the assignment, so the caller's value is unchanged on failure.
    value = Evaluate(root);
    return std::nullopt;
  } catch (const TFailure& f) {
    return f.Error;
  }
}

// Parses Text into a tree; the reason when it does not parse.
std::optional<TExpressionError> ParseTree(std::string_view text, std::unique_ptr<TCalcNode>& root) {
  try {
    root = TParser(text).ParseAll();
    return std::nullopt;
  } catch (const TFailure& f) {
    return f.Error;
  }
}

}  // namespace

std::optional<TExpressionError> EvaluateExpression(std::string_view text, double& value) {
  std::unique_ptr<TCalcNode> root;
  std::optional<TExpressionError> error = ParseTree(text, root);
  if (!error) error = EvaluateTree(*root, value);
  if (error && error->WholeText) error->Text = std::string(text);
  return error;
}

// Gives a new object a valid tree, so Value returns 0 until another text is set.
TQKCalcExpress::TQKCalcExpress() { SetText("0"); }
TQKCalcExpress::~TQKCalcExpress() = default;

// A bad text does not throw here; the error is reported now and thrown by Value. Clearing raising_
// lets the new text show a message of its own. The text is kept in lower case, and messages quote
// it that way.
void TQKCalcExpress::SetText(std::string_view text) {
  root_.reset();
  error_ = raising_ = false;
  text_ = AnsiLowerCase(text);
  if (const auto error = ParseTree(text_, root_)) {
    // A failed parse leaves no tree and the error flag set.
    root_.reset();
    parseError_ = *error;
    ReportFormulaError(parseError_);
  }
}

double TQKCalcExpress::Value() {
  // RaiseFormulaError always throws, so the null tree is not reached below.
  if (!root_) RaiseFormulaError(parseError_);
  double value = 0;
  if (const auto error = EvaluateTree(*root_, value)) RaiseFormulaError(*error);
  return value;
}

// Reduces the parser's and evaluator's reasons to four messages: three have their own, the rest
// become "not a number" with the whole text. The id and message are returned even when nothing is
// shown, because RaiseFormulaError throws them.
std::pair<uint32_t, std::string> TQKCalcExpress::ReportFormulaError(const TExpressionError& error) {
  error_ = true;
  uint32_t msgId = kMsgCalcNotANumber;
  std::string message;
  switch (error.StrId) {
    case kMsgDivisionByZero:
      msgId = kMsgCalcDivisionByZero;
      message = FormatMessageId(msgId, {});
      break;
    case kMsgNegativeBase:
      msgId = kMsgCalcNegativeBase;
      message = FormatMessageId(msgId, {error.Number});
      break;
    case kMsgUnknownSymbol:
      msgId = kMsgUnknownVariable;
      message = FormatMessageId(msgId, {error.Text});
      break;
    default: message = FormatMessageId(msgId, {text_}); break;
  }
  if (ReportErrors && !raising_) {
    // Set before ShowError, so that a call of Value while the message is up shows no second one.
    // It stays set until the next SetText; later calls of Value still throw.
    raising_ = true;
    ShowError(message);
    TCheckResult& result = CheckResult();
    result.Clear();
    result.SetId(msgId == kMsgCalcNotANumber ? ckWrongText : ckFreeText);
    if (msgId != kMsgCalcNotANumber) result.FreeText = message;
    result.EnteredText = text_;
    result.ValueKind = vkFloat;
  }
  return {msgId, message};
}

void TQKCalcExpress::RaiseFormulaError(const TExpressionError& error) {
  const auto [msgId, message] = ReportFormulaError(error);
  throw EFormulaException(message, static_cast<int>(msgId));
}

// Created at the first call and then shared: a SetText by one caller replaces the text, tree and
// error state for all others.
TQKCalcExpress& CalcExpress() {
  auto& shared = CoreGlobals().SharedCalcExpress;
  if (!shared) shared = std::make_shared<TQKCalcExpress>();
  return *shared;
}

}  // namespace hqz
