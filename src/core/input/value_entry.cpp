#include "core/input/value_entry.h"

#include <initializer_list>
#include <optional>

#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/input/calc_express.h"
#include "core/messages/message_box.h"
#include "core/text/date_text.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr int kMaxExpressionLength = 1024;

// How a typed text becomes the text of the one parse. Value entry (All)
// removes every "=" and reads the program's decimal separator; the simple
// parser (Leading) reads at most kMaxExpressionLength characters and removes
// only an "=" that follows nothing but blanks. Both remove the blanks (so
// "1 000" is 1000).
enum class TEqualsRule { All, Leading };

std::string NormalisedExpression(std::string_view s, TEqualsRule rule) {
  if (rule == TEqualsRule::Leading) s = s.substr(0, kMaxExpressionLength);
  const size_t first = s.find_first_not_of(' ');
  const std::string& sep = CoreGlobals().DecimalSeparator;
  // The grammar reads "." and ","; any other separator of the locale becomes ".".
  const bool ownSeparator = rule == TEqualsRule::All && !sep.empty() && sep != "." && sep != ",";
  std::string text;
  text.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == ' ') continue;
    if (c == '=' && (rule == TEqualsRule::All || i == first)) continue;
    if (ownSeparator && s.substr(i).starts_with(sep)) {
      text += '.';
      i += sep.size() - 1;
      continue;
    }
    text += c == ',' && rule == TEqualsRule::Leading ? '.' : c;
  }
  return text;
}

// Fills the check result for a text that is no number (1531) or another
// failure of the expression parser, and shows the message.
bool ExpressionFailed(std::string_view s, int strId, std::initializer_list<TFormatArg> args) {
  const auto msgId = static_cast<uint32_t>(strId);
  TCheckResult& result = CheckResult();
  result.Clear();
  result.SetId(strId == kMsgNotANumber ? ckWrongText : ckFreeText);
  result.ValueKind = vkFloat;
  result.EnteredText = std::string(s);
  result.FreeText = FormatMessageId(msgId, args);
  ShowErrorId(msgId, args);
  return false;
}

// The value of S, typed as it stands, from Text, its normalised form. A name
// that is no function is a text that is no number here, and a result equal to
// the no-value marker is refused: typing the marker must not clear a value.
bool EnteredExpression(std::string_view s, const std::string& text, double& x) {
  double value = 0;
  const std::optional<TExpressionError> error = EvaluateExpression(text, value);
  if (!error) {
    if (IsNoValueFloat(value)) return ExpressionFailed(s, kMsgNotANumber, {s});
    x = value;
    return true;
  }
  if (error->WholeText) return ExpressionFailed(s, error->StrId, {s});
  switch (error->StrId) {
    case kMsgNegativeBase: return ExpressionFailed(s, error->StrId, {error->Number});
    case kMsgUnknownSymbol: return ExpressionFailed(s, kMsgNotANumber, {error->Text});
    case kMsgNotANumber:
    case kMsgSignCombination:
    case kMsgInvalidOperator: return ExpressionFailed(s, error->StrId, {error->Text});
    default: return ExpressionFailed(s, error->StrId, {});
  }
}

// A whole number within Min..Max from a typed text; NoValue for a blank one.
template <class T>
bool ToWhole(std::string_view s, double min, double max, T noValue, T& out) {
  double x = kNoValueFloat;
  if (!StrToFloatValue(s, x)) return false;
  if (IsNoValueFloat(x)) {
    out = noValue;
    return true;
  }
  const double r = RoundHalfEven(x);
  if (!(r >= min && r <= max)) return CheckFloatRange(0, x, min, max);
  out = static_cast<T>(r);
  return true;
}

}  // namespace

bool StrToFloatValue(std::string_view s, double& x) {
  if (IsBlankStr(s)) {
    x = kNoValueFloat;
    return true;
  }
  return EnteredExpression(s, NormalisedExpression(s, TEqualsRule::All), x);
}

bool StrToFloatValueMsg(std::string_view s, bool showMessages, double& x) {
  TMessageBoxesSwitch boxes(showMessages);
  return StrToFloatValue(s, x);
}

double StrToFloatOrNoValue(std::string_view s) {
  double x = kNoValueFloat;
  return StrToFloatValue(s, x) ? x : kNoValueFloat;
}

bool StrToIntValue(std::string_view s, int32_t& i) {
  return ToWhole<int32_t>(s, -2147483646.0, 2147483647.0, kNoValueInt, i);
}

bool StrToIntValueMsg(std::string_view s, bool showMessages, int32_t& i) {
  TMessageBoxesSwitch boxes(showMessages);
  return StrToIntValue(s, i);
}

bool StrToWordValue(std::string_view s, uint16_t& w) { return ToWhole<uint16_t>(s, 0, 65534, kNoValueWord, w); }

bool StrToLongWordValue(std::string_view s, uint32_t& l) {
  return ToWhole<uint32_t>(s, 0, 4294967294.0, 4294967295u, l);
}

bool StrToByteValue(std::string_view s, uint8_t& b) { return ToWhole<uint8_t>(s, 0, 254, kNoValueByte, b); }

bool StrToFloatInRange(std::string_view s, int32_t msgId, double min, double max) {
  double x = kNoValueFloat;
  if (StrToFloatValue(s, x) && CheckFloatRange(msgId, x, min, max)) return true;
  CheckResult().EnteredText = std::string(s);
  return false;
}

bool StrToBoolValue(std::string_view s, const TBoolCaptions& captions, bool& b) {
  const std::string trimmed = TrimStr(s);
  auto beginsCaption = [&](const std::string& caption) {
    return trimmed.size() <= caption.size() &&
           AnsiSameText(trimmed, std::string_view(caption).substr(0, trimmed.size()));
  };
  bool value = false;
  if (AnsiSameText(trimmed, "true") || trimmed == "1" || trimmed == "-1") {
    value = true;
  } else if (AnsiSameText(trimmed, "false") || trimmed == "0" || trimmed.empty()) {
    value = false;
  } else if (beginsCaption(captions.FalseCaption)) {
    value = false;
  } else if (beginsCaption(captions.TrueCaption)) {
    value = true;
  } else {
    TCheckResult& result = CheckResult();
    result.Clear();
    result.SetId(ckWrongText);
    result.ValueKind = vkBoolean;
    result.EnteredText = trimmed;
    ShowErrorId(kMsgNotABoolean, {trimmed});
    return false;
  }
  b = value;
  CheckResult().Clear();
  return true;
}

bool StrToBoolRequired(std::string_view s, const TBoolCaptions& captions, bool& b) {
  if (!IsBlankStr(s)) return StrToBoolValue(s, captions, b);
  TCheckResult& result = CheckResult();
  result.Clear();
  result.SetId(ckMissingValue);
  result.ValueKind = vkBoolean;
  ShowErrorId(kMsgMissingBoolean);
  return false;
}

bool IsDateText(std::string_view s, bool required) {
  if (IsBlankStr(s)) return !required;
  double date = 0;
  return ParseShortDate(s, date);
}

bool ParseExpressionSimple(std::string_view s, double& x) {
  if (IsBlankStr(s)) {
    x = kNoValueFloat;
    return true;
  }
  return EnteredExpression(s, NormalisedExpression(s, TEqualsRule::Leading), x);
}

bool CheckFloatRange(int32_t msgId, double x, double min, double max) {
  TCheckResult& result = CheckResult();
  if (IsNoValueFloat(x) || (min <= x && x <= max) || min > max) {
    result.Clear();
    return true;
  }
  result.Clear();
  result.SetId(ckOutOfRange);
  result.ValueKind = vkFloat;
  result.Value = x;
  result.MinValue = min;
  result.MaxValue = max;
  if (msgId >= 0) ShowErrorId(msgId > 0 ? static_cast<uint32_t>(msgId) : kMsgValueOutOfRange, {x, min, max});
  return false;
}

bool CheckFloatRequired(int32_t msgId, double x, double min, double max) {
  if (!CheckFloatRange(msgId, x, min, max)) return false;
  if (!IsNoValueFloat(x)) return true;
  TCheckResult& result = CheckResult();
  result.Clear();
  result.SetId(ckMissingValue);
  result.ValueKind = vkFloat;
  result.Value = x;
  ShowErrorId(kMsgMissingNumber);
  return false;
}

}  // namespace hqz
