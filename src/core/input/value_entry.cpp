#include "core/input/value_entry.h"

#include <chrono>

#include "core/input/calc_express.h"
#include "core/checks/check_result.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/values/no_value.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

constexpr int kMaxExpressionLength = 1024;

std::string Trimmed(std::string_view S) {
  const size_t b = S.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(S.substr(b, S.find_last_not_of(' ') - b + 1));
}

// Fills the check result for a text that is no number (1531) or another
// failure of the expression parser, and shows the message.
template <class... A>
bool ExpressionFailed(std::string_view S, int StrId, const A&... Args) {
  TCheckResult& result = CheckResult();
  result.Clear();
  result.SetId(StrId == exNotANumber ? ckWrongText : ckFreeText);
  result.ValueKind = vkFloat;
  result.EnteredText = std::string(S);
  result.FreeText = FormatMessageId(static_cast<uint32_t>(StrId), {Args...});
  ShowErrorId(static_cast<uint32_t>(StrId), {Args...});
  return false;
}

// A whole number within Min..Max from a typed text; NoValue for a blank one.
template <class T>
bool ToWhole(std::string_view S, double Min, double Max, T NoValue, T& Out) {
  double x = NoValueFloat;
  if (!StrToFloatValue(S, x)) return false;
  if (IsNoValueFloat(x)) {
    Out = NoValue;
    return true;
  }
  const double r = RoundHalfEven(x);
  if (!(r >= Min && r <= Max)) return CheckFloatRange(0, x, Min, Max);
  Out = static_cast<T>(r);
  return true;
}

bool IsDigits(std::string_view s, size_t maxLen) {
  if (s.empty() || s.size() > maxLen) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int ToInt(std::string_view s) {
  int v = 0;
  for (const char c : s) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

bool StrToFloatValue(std::string_view S, double& X) {
  if (IsBlankStr(S)) {
    X = NoValueFloat;
    return true;
  }
  const std::string& sep = CoreGlobals().DecimalSeparator;
  std::string text;
  text.reserve(S.size());
  for (size_t i = 0; i < S.size(); ++i) {
    if (S[i] == '=') continue;
    // The calculator reads "." and ","; any other separator of the locale becomes ".".
    if (sep.size() > 0 && sep != "." && sep != "," && S.substr(i).starts_with(sep)) {
      text += '.';
      i += sep.size() - 1;
      continue;
    }
    text += S[i];
  }
  TQKCalcExpress& calc = CalcExpress();
  calc.SetText(text);
  if (!calc.Error()) {
    try {
      X = calc.Value();
      return true;
    } catch (const EFormulaException&) {
      // Reported below, with the specific reason.
    }
  }
  return ParseExpressionSimple(S, X);
}

bool StrToFloatValueMsg(std::string_view S, bool ShowMessages, double& X) {
  TMessageBoxesSwitch boxes(ShowMessages);
  return StrToFloatValue(S, X);
}

double StrToFloatOrNoValue(std::string_view S) {
  double x = NoValueFloat;
  return StrToFloatValue(S, x) ? x : NoValueFloat;
}

bool StrToIntValue(std::string_view S, int32_t& I) {
  return ToWhole<int32_t>(S, -2147483646.0, 2147483647.0, NoValueInt, I);
}

bool StrToIntValueMsg(std::string_view S, bool ShowMessages, int32_t& I) {
  TMessageBoxesSwitch boxes(ShowMessages);
  return StrToIntValue(S, I);
}

bool StrToWordValue(std::string_view S, uint16_t& W) { return ToWhole<uint16_t>(S, 0, 65534, NoValueWord, W); }

bool StrToLongWordValue(std::string_view S, uint32_t& L) {
  return ToWhole<uint32_t>(S, 0, 4294967294.0, 4294967295u, L);
}

bool StrToByteValue(std::string_view S, uint8_t& B) { return ToWhole<uint8_t>(S, 0, 254, NoValueByte, B); }

bool StrToFloatInRange(std::string_view S, int32_t MsgId, double Min, double Max) {
  double x = NoValueFloat;
  if (StrToFloatValue(S, x) && CheckFloatRange(MsgId, x, Min, Max)) return true;
  CheckResult().EnteredText = std::string(S);
  return false;
}

bool StrToBoolValue(std::string_view S, const TBoolCaptions& Captions, bool& B) {
  const std::string s = Trimmed(S);
  auto beginsCaption = [&](const std::string& caption) {
    return s.size() <= caption.size() && AnsiSameText(s, std::string_view(caption).substr(0, s.size()));
  };
  bool value = false;
  if (AnsiSameText(s, "true") || s == "1" || s == "-1") {
    value = true;
  } else if (AnsiSameText(s, "false") || s == "0" || s.empty()) {
    value = false;
  } else if (beginsCaption(Captions.FalseCaption)) {
    value = false;
  } else if (beginsCaption(Captions.TrueCaption)) {
    value = true;
  } else {
    TCheckResult& result = CheckResult();
    result.Clear();
    result.SetId(ckWrongText);
    result.ValueKind = vkBoolean;
    result.EnteredText = std::string(S);
    ShowErrorId(1483, {S});
    return false;
  }
  B = value;
  CheckResult().Clear();
  return true;
}

bool StrToBoolRequired(std::string_view S, const TBoolCaptions& Captions, bool& B) {
  if (!IsBlankStr(S)) return StrToBoolValue(S, Captions, B);
  TCheckResult& result = CheckResult();
  result.Clear();
  result.SetId(ckMissingValue);
  result.ValueKind = vkBoolean;
  ShowErrorId(1495);
  return false;
}

bool IsDateText(std::string_view S, bool Required) {
  if (IsBlankStr(S)) return !Required;
  const std::string s = Trimmed(S);
  std::string_view parts[3];
  int n = 0;
  size_t start = 0;
  for (;;) {
    if (n == 3) return false;
    const size_t dot = s.find('.', start);
    parts[n++] = std::string_view(s).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (n < 2 || !IsDigits(parts[0], 2) || !IsDigits(parts[1], 2)) return false;
  int year;
  if (n == 3) {
    if (!IsDigits(parts[2], 4)) return false;
    year = ToInt(parts[2]);
    if (parts[2].size() <= 2) year += 2000;
  } else {
    year = static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(
                                                            std::chrono::system_clock::now()))
                                .year());
  }
  if (year < 1) return false;
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(ToInt(parts[1]))),
                                         std::chrono::day(static_cast<unsigned>(ToInt(parts[0])))};
  return date.ok();
}

bool ParseExpressionSimple(std::string_view S, double& X) {
  if (IsBlankStr(S)) {
    X = NoValueFloat;
    return true;
  }
  std::string t(S.substr(0, kMaxExpressionLength));
  const size_t first = t.find_first_not_of(' ');
  if (first != std::string::npos && t[first] == '=') t[first] = ' ';
  std::string text;
  for (const char c : t) {
    if (c == ' ') continue;
    text += c == ',' ? '.' : c;
  }
  auto isSign = [](char c) { return c == '+' || c == '-'; };
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (isSign(text[i]) && isSign(text[i + 1])) return ExpressionFailed(S, exSignCombination, text.substr(i, 2));
  long balance = 0;
  for (const char c : text) balance += c == '(' ? 1 : c == ')' ? -1 : 0;
  if (balance > 0) return ExpressionFailed(S, exMoreLeftParens);
  if (balance < 0) return ExpressionFailed(S, exMoreRightParens);

  double value = 0;
  TExpressionError e;
  if (EvaluateExpression(text, value, e)) {
    if (IsNoValueFloat(value)) return ExpressionFailed(S, exNotANumber, S);
    X = value;
    return true;
  }
  if (e.WholeText) return ExpressionFailed(S, e.StrId, S);
  switch (e.StrId) {
    case exNegativeBase:
      return ExpressionFailed(S, e.StrId, e.Number);
    case exNotANumber:
    case exSignCombination:
    case exInvalidOperator:
    case exUnknownSymbol:
      return ExpressionFailed(S, e.StrId, e.Text);
    default:
      return ExpressionFailed(S, e.StrId);
  }
}

bool CheckFloatRange(int32_t MsgId, double X, double Min, double Max) {
  TCheckResult& result = CheckResult();
  if (IsNoValueFloat(X) || (Min <= X && X <= Max) || Min > Max) {
    result.Clear();
    return true;
  }
  result.Clear();
  result.SetId(ckOutOfRange);
  result.ValueKind = vkFloat;
  result.Value = X;
  result.MinValue = Min;
  result.MaxValue = Max;
  if (MsgId >= 0) ShowErrorId(static_cast<uint32_t>(MsgId > 0 ? MsgId : 1506), {X, Min, Max});
  return false;
}

bool CheckFloatRequired(int32_t MsgId, double X, double Min, double Max) {
  if (!CheckFloatRange(MsgId, X, Min, Max)) return false;
  if (!IsNoValueFloat(X)) return true;
  TCheckResult& result = CheckResult();
  result.Clear();
  result.SetId(ckMissingValue);
  result.ValueKind = vkFloat;
  result.Value = X;
  ShowErrorId(1493);
  return false;
}

}  // namespace hqz
