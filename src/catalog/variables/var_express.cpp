/*
 * Evaluates a formula text by parsing it into a tree of nodes and then computing that tree.
 * VarExpressionValue normalises the text, tries the short way for a plain number and otherwise
 * runs the recursive parser: Expression handles sums, Term products and Factor operands, functions
 * and powers. A text the parser refuses goes to the fallback evaluator, whereas an error in the
 * calculation itself is raised as EFormulaException. One static evaluator serves the calls, so a
 * new text replaces the tree of the one before.
 */
#include "catalog/variables/var_express.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "catalog/base/catalog_messages.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_fallback.h"
#include "catalog/variables/var_item.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {

// Functions and the negation use Left only, leaves neither side. A variable node keeps the item,
// not its value, so the tree must not outlive the catalogue's items.
struct TVarNode {
  uint8_t Kind = vtEnd;
  TCatVarItem* Item = nullptr;  // not owned
  double Number = 0;
  int32_t Height = 1;  // of the subtree
  std::unique_ptr<TVarNode> Left, Right;
};

namespace {

// Deeper texts go to the fallback evaluator: they would exhaust the stack of
// the parser, of the evaluation or of freeing the tree. No text a field
// takes comes near either bound.
constexpr int32_t kMaxNesting = 200;
// A separate bound because long chains grow the tree without nesting: every "+" puts the sum so
// far one level lower, so 1000 added numbers reach height 1000 and pass, and one more fails.
constexpr int32_t kMaxTreeHeight = 1000;

struct TFunctionName {
  std::string_view Name;
  uint8_t Kind;
};
// Names are in lower case because LoadText lowers the text. They are compared whole, so "sinh" is
// not taken for "sin".
constexpr TFunctionName kFunctions[] = {
    {"cos", vtCos},     {"sin", vtSin},      {"tg", vtTg},         {"ctg", vtCtg},
    {"abs", vtAbs},     {"sgn", vtSgn},      {"sign", vtSgn},      {"sqrt", vtSqrt},
    {"ln", vtLn},       {"exp", vtExp},      {"arcsin", vtArcSin}, {"arccos", vtArcCos},
    {"arctg", vtArcTg}, {"arctan", vtArcTg}, {"arcctg", vtArcCtg}, {"sh", vtSh},
    {"sinh", vtSh},     {"ch", vtCh},        {"cosh", vtCh},       {"th", vtTh},
    {"tanh", vtTh},     {"cth", vtCth},      {"coth", vtCth},      {"heaviside", vtHeaviside},
    {"h", vtHeaviside},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
// Relies on the function kinds lying together between vtCos and vtHeaviside; a new function kind
// has to go inside that span.
bool IsFunction(uint8_t kind) { return kind >= vtCos && kind <= vtHeaviside; }

// The program's decimal separator (one character).
char DecimalSeparatorChar() {
  const std::string& sep = CoreGlobals().DecimalSeparator;
  return sep.empty() ? '.' : sep[0];
}

double Sinh(double x) { return (std::exp(x) - std::exp(-x)) / 2; }
double Cosh(double x) { return (std::exp(x) + std::exp(-x)) / 2; }

// Arguments outside a function's domain are not refused here: they give an infinity or NaN, which
// Calculate turns into an error.
double Function(uint8_t kind, double x) {
  switch (kind) {
    case vtCos: return std::cos(x);
    case vtSin: return std::sin(x);
    case vtTg: return std::tan(x);
    case vtCtg: return 1 / std::tan(x);
    case vtAbs: return std::fabs(x);
    case vtSgn: return x < 0 ? -1 : (x > 0 ? 1 : 0);
    case vtSqrt: return std::sqrt(x);
    case vtLn: return std::log(x);
    case vtExp: return std::exp(x);
    // The second argument is the cosine belonging to x, so x = 1 gives atan2(1, 0), a quarter
    // turn. Beyond -1 .. 1 the root is NaN.
    case vtArcSin: return std::atan2(x, std::sqrt(1 - x * x));
    case vtArcCos: return std::atan2(std::sqrt(1 - x * x), x);
    case vtArcTg: return std::atan(x);
    // Keeps the result between 0 and pi: for x = -1 it is pi/2 + pi/4.
    case vtArcCtg: return std::numbers::pi / 2 - std::atan(x);
    case vtSh: return Sinh(x);
    case vtCh: return Cosh(x);
    case vtTh: return Sinh(x) / Cosh(x);
    case vtCth: return Cosh(x) / Sinh(x);
    // Heaviside, the one kind left, with the value 1 at 0.
    default: return x >= 0 ? 1 : 0;
  }
}

}  // namespace

HQZ_DEFINE_CLASS(TQKCalcVarExpress, TComponent)

TQKCalcVarExpress::TQKCalcVarExpress() { Parse("0"); }

TQKCalcVarExpress::~TQKCalcVarExpress() = default;

void TQKCalcVarExpress::SetCatalogue(TVarCat* cat) {
  if (cat == cat_) return;
  if (cat_) RemoveFreeNotification(cat_);
  cat_ = cat;
  if (cat) FreeNotification(cat);
}

void TQKCalcVarExpress::Notification(TComponent* component) {
  TComponent::Notification(component);
  if (component && component == cat_) {
    cat_ = nullptr;
    // The tree may point at variables of the catalogue that is going, so it is dropped as well;
    // Calculate then raises an error until the next parse.
    root_.reset();
  }
}

void TQKCalcVarExpress::Fail(uint32_t msgId, std::string_view text) {
  // The details are stored before the throw, because TFailure carries none. The throw leaves the
  // whole recursion at once and is caught in Parse or ParsePlainNumber.
  error_ = true;
  parseErrorId_ = msgId;
  parseErrorText_.assign(text);
  throw TFailure{};
}

// ---- tokens ----

void TQKCalcVarExpress::ReadToken() {
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  if (pos_ >= text_.size()) {
    // The position and the two remembered kinds stay as they are, so reading on at the end just
    // gives vtEnd again.
    token_ = vtEnd;
    return;
  }
  const size_t start = pos_;
  const char c = text_[pos_];
  const char sep = DecimalSeparatorChar();
  auto startsNumber = [sep](char ch) { return IsDigit(ch) || ch == sep || ch == ',' || ch == '.'; };
  uint8_t kind = vtEnd;
  switch (c) {
    case '(': kind = vtOpen; break;
    case ')': kind = vtClose; break;
    case '+': kind = vtPlus; break;
    case '*': kind = vtTimes; break;
    case '/': kind = vtDivide; break;
    case '^': kind = vtPower; break;
    case '-':
      kind = vtMinus;
      // A "-" at the start or after "(" that a number follows is its sign.
      if (pos_ + 1 < text_.size() && startsNumber(text_[pos_ + 1]) && (curKind_ == vtEnd || curKind_ == vtOpen))
        kind = vtNumber;
      break;
    default:
      if (startsNumber(c))
        kind = vtNumber;
      else if (IsLower(c) || c == '_')
        kind = vtVariable;
      // Any other character is no token: the parse fails. It is not passed
      // over, so failing here is the only way on.
      else
        Fail(kMsgVarNotANumber, text_);
  }
  if (kind == vtNumber) {
    ReadNumber(start);
  } else if (kind == vtVariable) {
    ReadName(start);
    // ReadName has decided between a variable and one of the functions.
    kind = token_;
  } else {
    pos_ = start + 1;
  }
  token_ = kind;
  // Shifted only now, since the sign rule above needs curKind_ to be the kind before this token:
  // in "2-3" it is a number and the "-" subtracts, in "(-3)" it is vtOpen and the "-" belongs to
  // the number. From here on prevKind_ is the kind before the current token.
  prevKind_ = curKind_;
  curKind_ = kind;
}

void TQKCalcVarExpress::ReadNumber(size_t start) {
  const char sep = DecimalSeparatorChar();
  size_t p = start;
  if (text_[p] == '-') ++p;
  while (p < text_.size() && IsDigit(text_[p])) ++p;
  auto digitAt = [this](size_t at) { return at < text_.size() && IsDigit(text_[at]); };
  size_t sepAt = std::string::npos;
  if (p < text_.size() && text_[p] == sep) {
    // A separator needs a digit behind it but none before: ".5" is a number where "." is the
    // separator, "5." is not.
    if (!digitAt(p + 1)) Fail(kMsgVarNotANumber, text_);
    sepAt = p++;
    while (digitAt(p)) ++p;
  }
  if (p < text_.size() && text_[p] == 'e') {
    ++p;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
    if (!digitAt(p)) Fail(kMsgVarNotANumber, text_);
    while (digitAt(p)) ++p;
  }
  // A "," or "." that is not the separator ends the number here (and then
  // fails as no token).
  if (p == start || (p == start + 1 && text_[start] == '-')) Fail(kMsgVarNotANumber, text_);
  const char* first = text_.data() + start;
  const char* last = text_.data() + p;
  std::from_chars_result r{};
  if (sepAt == std::string::npos || sep == '.') {
    r = std::from_chars(first, last, tokenNumber_);
  } else {
    // The separator as "." for the conversion, without touching the text.
    std::string number(first, last);
    // With "," as separator, "1,5e3" is converted from the copy "1.5e3" and gives 1500.
    number[sepAt - start] = '.';
    r = std::from_chars(number.data(), number.data() + number.size(), tokenNumber_);
    // Translates the end of the copy back to the text, so that one test below serves both ways.
    r.ptr = r.ec == std::errc() && r.ptr == number.data() + number.size() ? last : first;
  }
  // Out of the range of doubles: no number the tree can hold.
  if (r.ec != std::errc() || r.ptr != last) Fail(kMsgVarNotANumber, text_);
  pos_ = p;
}

void TQKCalcVarExpress::ReadName(size_t start) {
  size_t p = start + 1;
  while (p < text_.size()) {
    const char ch = text_[p];
    // Separators belong to a name, so "a.b" is one symbol and not a name followed by a number.
    if (!(IsLower(ch) || IsDigit(ch) || ch == '_' || ch == ',' || ch == '.')) break;
    ++p;
  }
  const std::string_view name(text_.data() + start, p - start);
  pos_ = p;
  // Functions are looked up first, so such a name never reaches the catalogue.
  for (const TFunctionName& f : kFunctions)
    if (f.Name == name) {
      token_ = f.Kind;
      return;
    }
  TCatVarItem* item = cat_ ? cat_->FindVariable(name) : nullptr;
  if (!item) Fail(kMsgVarUnknown, name);
  // Refused while parsing, so that Evaluate can read the item's value without a test.
  if (!item->HasUsableValue()) Fail(kMsgVarWithoutValue, name);
  tokenItem_ = item;
  token_ = vtVariable;
}

// ---- grammar ----

std::unique_ptr<TVarNode> TQKCalcVarExpress::Join(uint8_t kind, std::unique_ptr<TVarNode> left,
                                                  std::unique_ptr<TVarNode> right) {
  auto node = std::make_unique<TVarNode>();
  node->Kind = kind;
  node->Height = 1 + std::max(left ? left->Height : 0, right ? right->Height : 0);
  if (node->Height > kMaxTreeHeight) Fail(kMsgVarNotANumber, text_);
  node->Left = std::move(left);
  node->Right = std::move(right);
  return node;
}

std::unique_ptr<TVarNode> TQKCalcVarExpress::Leaf() {
  auto node = std::make_unique<TVarNode>();
  node->Kind = token_;
  if (token_ == vtNumber)
    node->Number = tokenNumber_;
  else
    node->Item = tokenItem_;
  return node;
}

std::unique_ptr<TVarNode> TQKCalcVarExpress::Expression() {
  // The outermost expression counts as one, so 199 nested parentheses pass and the 200th fails. A
  // failure skips the decrement below; LoadText resets the counter.
  if (++nesting_ > kMaxNesting) Fail(kMsgVarNotANumber, text_);
  std::unique_ptr<TVarNode> node = Term();
  while (token_ != vtEnd && token_ != vtClose) {
    const uint8_t op = token_;
    if (op != vtPlus && op != vtMinus) Fail(kMsgVarNotANumber, text_);
    // The sum so far becomes the left side, so "8-3-2" is (8-3)-2 = 3.
    node = Join(op, std::move(node), Term());
  }
  // Factor counts up at "(" and the expression that ends at ")" counts down. The ")" stays the
  // current token; Factor steps over it.
  if (token_ == vtClose) --depth_;
  --nesting_;
  return node;
}

std::unique_ptr<TVarNode> TQKCalcVarExpress::Term() {
  ReadToken();
  bool negate = false;
  // A sign is accepted only at the start or after "(". In "2+-3" the second term follows a "+", so
  // its "-" reaches Factor and fails.
  if (token_ != vtEnd && (prevKind_ == vtEnd || prevKind_ == vtOpen)) {
    if (token_ == vtMinus) {
      negate = true;
      ReadToken();
    }
    if (token_ == vtPlus) ReadToken();
  }
  std::unique_ptr<TVarNode> node = Factor();
  while (token_ == vtTimes || token_ == vtDivide) {
    const uint8_t op = token_;
    ReadToken();
    node = Join(op, std::move(node), Factor());
  }
  // The sign is applied after the whole product and its powers: "-a^2" is -(a^2).
  if (negate) node = Join(vtNegate, std::move(node), nullptr);
  return node;
}

std::unique_ptr<TVarNode> TQKCalcVarExpress::Factor() {
  std::unique_ptr<TVarNode> node;
  if (token_ == vtOpen) {
    ++depth_;
    node = Expression();
  } else if (token_ == vtNumber || token_ == vtVariable) {
    node = Leaf();
  } else if (IsFunction(token_)) {
    const uint8_t function = token_;
    ReadToken();
    // A function needs its parenthesis: "sin(1)" parses, "sin 1" fails.
    if (token_ != vtOpen) Fail(kMsgVarNotANumber, text_);
    ++depth_;
    node = Join(function, Expression(), nullptr);
  } else {
    Fail(kMsgVarNotANumber, text_);
  }
  // Steps past the leaf or the ")"; the callers expect the token after the factor to be current.
  ReadToken();
  while (token_ == vtPower) {
    ReadToken();
    const bool parenthesised = token_ == vtOpen;
    if (parenthesised) ReadToken();
    // An exponent is a single number or variable, in parentheses or not: "2^(-1)" gives 0.5, while
    // "2^-1" and "2^(1+1)" fail. These parentheses are matched right here and leave depth_ alone.
    if (token_ != vtNumber && token_ != vtVariable) Fail(kMsgVarNotANumber, text_);
    // Powers group from the left: "2^3^2" is (2^3)^2 = 64.
    node = Join(vtPower, std::move(node), Leaf());
    if (parenthesised) {
      ReadToken();
      if (token_ != vtClose) Fail(kMsgVarNotANumber, text_);
    }
    ReadToken();
  }
  return node;
}

void TQKCalcVarExpress::LoadText(std::string_view text) {
  text_.assign(text);
  // Only ASCII letters are lowered. No token takes the bytes of other letters, so a text with them
  // fails here and goes to the fallback.
  for (char& c : text_)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  prevKind_ = curKind_ = token_ = vtEnd;
  pos_ = 0;
  depth_ = 0;
  nesting_ = 0;
  tokenItem_ = nullptr;
}

bool TQKCalcVarExpress::ParsePlainNumber(std::string_view text) {
  const char sep = DecimalSeparatorChar();
  LoadText(text);
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  if (pos_ >= text_.size()) return false;
  // What the tokenizer takes for a number: a "-" at the start counts when
  // a number follows it.
  auto startsNumber = [sep](char ch) { return IsDigit(ch) || ch == sep || ch == ',' || ch == '.'; };
  const char first = text_[pos_];
  const bool signedNumber = first == '-' && pos_ + 1 < text_.size() && startsNumber(text_[pos_ + 1]);
  if (!signedNumber && !startsNumber(first)) return false;
  try {
    ReadNumber(pos_);
  } catch (const TFailure&) {
    // The error flag may be left set by ReadNumber; false means only that the full parse has to
    // follow, and Parse clears it.
    return false;
  }
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  // Anything after the number, as in "1+2", makes it an expression for Parse.
  if (pos_ != text_.size()) return false;
  const double number = tokenNumber_;
  error_ = false;
  parseErrorId_ = 0;
  parseErrorText_.clear();
  // A lone leaf is reused: plain numbers come one after another.
  if (!root_ || root_->Left || root_->Right) root_ = std::make_unique<TVarNode>();
  root_->Kind = vtNumber;
  root_->Item = nullptr;
  root_->Number = number;
  root_->Height = 1;
  return true;
}

void TQKCalcVarExpress::Parse(std::string_view text) {
  // The old tree goes first, so a failed parse leaves no tree rather than the one of an earlier
  // text.
  root_.reset();
  error_ = false;
  parseErrorId_ = 0;
  parseErrorText_.clear();
  LoadText(text);
  try {
    root_ = Expression();
  } catch (const TFailure&) {
    root_.reset();
  }
  // Catches what the grammar lets through: "(1" ends with depth 1 and "1)" with -1.
  if (depth_ != 0 && !error_) {
    error_ = true;
    parseErrorId_ = kMsgVarNotANumber;
    parseErrorText_ = text_;
  }
}

// ---- evaluation ----

void TQKCalcVarExpress::RaiseCalcError(uint32_t msgId) {
  error_ = true;
  // The message id travels as the exception's code with an empty text; the catalogue's field
  // methods build the description from it.
  throw EFormulaException(std::string(), static_cast<int>(msgId));
}

double TQKCalcVarExpress::Evaluate(const TVarNode& node) {
  switch (node.Kind) {
    case vtNumber: return node.Number;
    case vtVariable: return node.Item->GetValue();
    case vtNegate: return -Evaluate(*node.Left);
    case vtPlus: {
      // Evaluated in a statement of its own because C++ leaves the order of the operands of "+"
      // open: when both sides fail, the error of the left one is raised.
      const double a = Evaluate(*node.Left);
      return a + Evaluate(*node.Right);
    }
    case vtMinus: {
      const double a = Evaluate(*node.Left);
      return a - Evaluate(*node.Right);
    }
    case vtTimes: {
      const double a = Evaluate(*node.Left);
      return a * Evaluate(*node.Right);
    }
    case vtDivide: {
      const double a = Evaluate(*node.Left);
      const double b = Evaluate(*node.Right);
      // Tested before dividing, so that this case gets its own message instead of the general one
      // for an infinity.
      if (b == 0) RaiseCalcError(kMsgVarDivisionByZero);
      return a / b;
    }
    case vtPower: {
      const double base = Evaluate(*node.Left);
      const double exponent = Evaluate(*node.Right);
      // Any negative base is refused, even with a whole exponent, and kept for the message. A base
      // of 0 passes; with a negative exponent it gives an infinity, which Calculate refuses.
      if (base < 0) {
        calcErrorBase_ = base;
        RaiseCalcError(kMsgVarNegativeBase);
      }
      return std::pow(base, exponent);
    }
    default: return Function(node.Kind, Evaluate(*node.Left));
  }
}

double TQKCalcVarExpress::Calculate() {
  if (!root_) RaiseCalcError(kMsgVarNotANumber);
  const double value = Evaluate(*root_);
  // An infinity or NaN (sqrt(-1), ln(0), exp(1000)) is no number a field could hold.
  if (!std::isfinite(value)) RaiseCalcError(kMsgVarNotANumber);
  return value;
}

TQKCalcVarExpress& VarCalcExpress() {
  static TQKCalcVarExpress instance;
  return instance;
}

// ---- the entry point ----

bool VarExpressionValue(std::string_view text, TVarCat* cat, double& value, uint32_t& msgId) {
  msgId = 0;
  value = kNoValueFloat;
  if (IsBlankStr(text)) return true;
  TQKCalcVarExpress& calc = VarCalcExpress();
  const char sep = DecimalSeparatorChar();
  // The normalised text lives in the parser; only its own copy is built.
  static std::string normalised;
  normalised.clear();
  for (char c : text) {
    // An "=" is dropped wherever it stands, and both "," and "." become the program's separator:
    // with "," set, "=1.5" turns into "1,5".
    if (c == '=') continue;
    if (sep == '.' && c == ',')
      c = '.';
    else if (sep != '.' && c == '.')
      c = sep;
    normalised += c;
  }
  // A plain number needs no variables, so the catalogue is set only for the full parse, and before
  // it, because names are resolved while parsing.
  if (!calc.ParsePlainNumber(normalised)) {
    calc.SetCatalogue(cat);
    calc.Parse(normalised);
  }
  // The fallback gets the text as it came, not the normalised one, and decides on value, message
  // and result.
  if (calc.Error()) return VarFallbackValue(text, cat, value, msgId);
  // An exception from here passes through to the caller, with value still the no-value set at the
  // top.
  value = calc.Calculate();
  return true;
}

}  // namespace hqz
