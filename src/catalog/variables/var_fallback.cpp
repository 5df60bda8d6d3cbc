/*
 * Evaluates a text with numbers and variables by reading it once from left to right, computing
 * values as it goes and building no tree. The text is first normalised and checked as a whole,
 * then Chain applies the operators while Operand reads signs, parentheses and single values,
 * calling Chain again for a nested expression. Failures travel as a TFallbackError up to
 * VarFallbackValue, which shows the error and fills the shared check result. The describing
 * functions can also be called alone, for errors found elsewhere.
 */
#include "catalog/variables/var_fallback.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "catalog/base/catalog_messages.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "core/checks/check_result.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// The cut also bounds the recursion of Chain and Operand: each level uses up a pair of
// parentheses, so there are at most 512.
constexpr size_t kMaxText = 1024;
constexpr std::string_view kOperandEnds = "(*+-/^";

// A failure of the evaluation: its message and the argument of its text.
struct TFallbackError {
  uint32_t MsgId;
  std::string Text;
  // Read only for the negative base message, whose argument is a number.
  double Number = 0;
  // Text is then a variable's symbol, which Report passes on to the check result.
  bool IsVariable = false;
};

bool IsSign(char c) { return c == '+' || c == '-'; }


bool StartsOperand(char c) {
  return c == '(' || IsSign(c) || c == ',' || c == '.' || (c >= '0' && c <= '9') || IsVarSymbolLetter(c);
}

class TFallback {
 public:
  TFallback(std::string_view given, TVarCat* cat) : given_(given), cat_(cat) {}

  // Keeps a running value and applies each operator once its right operand is complete. In 2+3*4
  // the right side grows to 12 before the addition, giving 14.
  double Chain(std::string_view t) {
    size_t pos = 0;
    double running = Operand(t, pos);
    if (IsNoValueFloat(running)) return running;
    while (pos < t.size()) {
      const char op = t[pos];
      // "(" ends an operand but joins nothing, so 2(3) fails here with "(" as the invalid
      // operator.
      if (kOperandEnds.find(op) == std::string_view::npos || op == '(')
        throw TFallbackError{kMsgVarInvalidOperator, std::string(1, op)};
      ++pos;
      if (pos >= t.size()) throw TFallbackError{kMsgVarMissingArgument, {}};
      double right = Operand(t, pos);
      // Powers of the right operand are folded first: 2*3^2 is 2*9, and 2^3^2 is 2^9, or 512.
      while (pos < t.size() && t[pos] == '^') {
        ++pos;
        const double exponent = Operand(t, pos);
        right = Power(right, exponent);
      }
      // With "*" or "/" pending this step is skipped, which keeps such chains running left to
      // right: 12/3*2 is 4*2 = 8, where folding would give 12/6.
      if (op == '+' || op == '-' || op == '^') {
        while (pos < t.size() && (t[pos] == '*' || t[pos] == '/')) {
          const char inner = t[pos++];
          const double x = Operand(t, pos);
          right = inner == '*' ? right * x : Divide(right, x);
        }
      }
      switch (op) {
        case '+': running += right; break;
        case '-': running -= right; break;
        case '*': running *= right; break;
        case '/': running = Divide(running, right); break;
        default: running = Power(running, right); break;
      }
    }
    return running;
  }

 private:
  static double Divide(double a, double b) {
    if (b == 0) throw TFallbackError{kMsgVarDivisionByZero, {}};
    return a / b;
  }
  static double Power(double base, double exponent) {
    // Refused whatever the exponent, so (-2)^2 fails too; the base goes along for the message.
    if (base < 0) throw TFallbackError{kMsgVarNegativeBase, {}, base};
    return std::pow(base, exponent);
  }

  // Reads one operand at pos and leaves pos just behind it, on the next operator or at the end.
  double Operand(std::string_view t, size_t& pos) {
    if (pos >= t.size()) throw TFallbackError{kMsgVarMissingArgument, {}};
    if (!StartsOperand(t[pos])) throw TFallbackError{kMsgVarNotANumber, std::string(given_)};
    bool negate = false;
    if (IsSign(t[pos])) negate = t[pos++] == '-';
    if (pos >= t.size()) throw TFallbackError{kMsgVarMissingArgument, {}};
    double value = 0;
    if (t[pos] == '(') {
      // Matching by level rather than taking the first ")" keeps (2*(3+1)) whole.
      const size_t close = MatchingParen(t, pos);
      const std::string_view inner = t.substr(pos + 1, close - pos - 1);
      if (inner.empty()) throw TFallbackError{kMsgVarMissingArgument, {}};
      // A sign in front ("(-2)") is the operand's own, which the chain takes off.
      const bool chain =
          inner[0] == '(' || IsSign(inner[0]) || inner.find_first_of(kOperandEnds, 1) != std::string_view::npos;
      value = chain ? Chain(inner) : Single(inner);
      pos = close + 1;
    } else {
      // The search starts one character further on, so the piece handed to Single is never empty
      // and its s[0] can be read.
      size_t end = t.find_first_of(kOperandEnds, pos + 1);
      if (end == std::string_view::npos) end = t.size();
      value = Single(t.substr(pos, end - pos));
      pos = end;
    }
    // The no-value marker is not negated, or later tests would not recognise it.
    return negate && !IsNoValueFloat(value) ? -value : value;
  }

  static size_t MatchingParen(std::string_view t, size_t open) {
    int32_t level = 0;
    for (size_t i = open; i < t.size(); ++i) {
      if (t[i] == '(') ++level;
      if (t[i] == ')' && --level == 0) return i;
    }
    throw TFallbackError{kMsgVarMoreLeftParens, {}};
  }

  double Single(std::string_view s) {
    // Without a catalogue a name falls through to the number test, where its first letter fails
    // it.
    if (IsVarSymbolLetter(s[0]) && cat_) {
      const TCatVarItem* item = cat_->FindVariable(s);
      if (!item) throw TFallbackError{kMsgVarUnknown, std::string(s), 0, true};
      if (!item->HasUsableValue()) throw TFallbackError{kMsgVarWithoutValue, std::string(s), 0, true};
      return item->GetValue();
    }
    // A number with "." as decimal point; "inf" and "nan" are none.
    double x = 0;
    const bool plain = (s[0] >= '0' && s[0] <= '9') || s[0] == '.';
    const auto r = std::from_chars(s.data(), s.data() + s.size(), x);
    // The whole piece must be used up: 2X stops at X and is refused, not read as 2.
    if (!plain || r.ec != std::errc() || r.ptr != s.data() + s.size())
      throw TFallbackError{kMsgVarNotANumber, std::string(s)};
    return x;
  }

  std::string_view given_;
  TVarCat* cat_;
};

// The text as the chain reads it.
std::string Prepared(std::string_view given) {
  std::string t(given.substr(0, kMaxText));
  // Only one leading "=" is dropped, by turning it into a blank that the loop skips.
  if (const size_t first = t.find_first_not_of(' '); first != std::string::npos && t[first] == '=') t[first] = ' ';
  std::string out;
  out.reserve(t.size());
  for (char c : t) {
    if (c == ' ') continue;
    if (c == ',') c = '.';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    out += c;
  }
  return out;
}

// Needs the prepared text: with blanks gone, "2 - -3" shows its adjacent signs, while 2*-3 and
// 2-(-3) pass. Parentheses are only counted here; their order comes out while evaluating.
void Check(const std::string& t) {
  for (size_t i = 1; i < t.size(); ++i)
    if (IsSign(t[i - 1]) && IsSign(t[i])) throw TFallbackError{kMsgVarSignCombination, t.substr(i - 1, 2)};
  const auto opened = std::count(t.begin(), t.end(), '(');
  const auto closed = std::count(t.begin(), t.end(), ')');
  if (opened > closed) throw TFallbackError{kMsgVarMoreLeftParens, {}};
  if (opened < closed) throw TFallbackError{kMsgVarMoreRightParens, {}};
}

void Report(const TFallbackError& error, std::string_view given, TVarCat* cat) {
  const TFormatArg arg = error.MsgId == kMsgVarNegativeBase ? TFormatArg(error.Number) : TFormatArg(error.Text);
  const std::string message = FormatMessageId(error.MsgId, {arg});
  ShowErrorId(error.MsgId, {arg});
  DescribeVarError(error.MsgId, message, given, error.IsVariable ? error.Text : std::string(), cat);
}

}  // namespace

void DescribeVarError(uint32_t msgId, const std::string& message, std::string_view text, const std::string& symbol,
                      const TVarCat* cat) {
  TCheckResult& result = CheckResult();
  // Cleared first because the symbol and caption are set only for some errors, and old ones would
  // otherwise remain.
  result.Clear();
  switch (msgId) {
    case kMsgVarWithoutValue: result.SetId(ckVariableWithoutValue); break;
    case kMsgVarUnknown: result.SetId(ckUnknownVariable); break;
    case kMsgVarNotANumber: result.SetId(ckWrongText); break;
    default:
      result.SetId(ckFreeText);
      result.FreeText = message;
      break;
  }
  result.MessageText = message;
  result.Level = LevelOfMessageId(msgId);
  result.EnteredText.assign(text);
  if (!symbol.empty()) {
    result.VarSymbol = symbol;
    if (cat) result.CatalogueName = cat->Caption;
  }
  result.ValueKind = vkFloat;
}

void DescribeCalculationError(uint32_t msgId, double base, std::string_view text) {
  // Each message gets the argument it takes: the base, the text or none.
  const std::string message = msgId == kMsgVarNegativeBase ? FormatMessageId(msgId, {base})
                              : msgId == kMsgVarNotANumber ? FormatMessageId(msgId, {std::string(text)})
                                                           : FormatMessageId(msgId, {});
  DescribeVarError(msgId, message, text, {}, nullptr);
}

bool VarFallbackValue(std::string_view text, TVarCat* cat, double& value, uint32_t& msgId) {
  value = kNoValueFloat;
  msgId = 0;
  if (IsBlankStr(text)) {
    CheckResult().Clear();
    return true;
  }
  // Stands for exceptions other than TFallbackError, which carry no message id of their own.
  TFallbackError error{kMsgVarNotANumber, std::string(text)};
  try {
    const std::string t = Prepared(text);
    // A lone "=" ends here, valid and without a value.
    if (t.empty()) return true;
    Check(t);
    const double x = TFallback(text, cat).Chain(t);
    if (IsNoValueFloat(x)) return false;
    // Catches results such as 0^-1, where the power is infinite; value is assigned only after this
    // test.
    if (!std::isfinite(x)) throw TFallbackError{kMsgVarNotANumber, std::string(text)};
    value = x;
    return true;
  } catch (const TFallbackError& e) {
    error = e;
  } catch (const std::exception&) {
    // Anything else: the text is no number.
  }
  Report(error, text, cat);
  msgId = error.MsgId;
  return false;
}

bool IsVarSymbolLetter(char c) {
  if (c >= 'A' && c <= 'Z') return true;
  // A plain char may be signed, and codes above 0x7F would then be negative and match no case.
  switch (static_cast<unsigned char>(c)) {
    case 0xA5:  // Ą
    case 0xC6:  // Ć
    case 0xCA:  // Ę
    case 0xA3:  // Ł
    case 0xD1:  // Ń
    case 0xD3:  // Ó
    case 0x8C:  // Ś
    case 0x8F:  // Ź
    case 0xAF:  // Ż
      return true;
    default: return false;
  }
}

}  // namespace hqz
