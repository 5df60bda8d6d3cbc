/*
 * Carries a typed text through evaluation, formatting and range checking, and picks the text that
 * explains a failure. NumEditExit does this without boxes and returns the outcome as a record,
 * while the two Check functions report by message box and return a plain verdict, sharing
 * CheckedValue and CheckInRange. On both paths kNoValueFloat marks a missing value, so a result is
 * tested with IsNoValueFloat before it counts as a number. The reason for a failed evaluation is
 * taken from CheckResult right after the failure.
 */
#include "controls/numbers/num_entry.h"

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/checks/check_result.h"
#include "core/input/calc_express.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/fields/field_typed.h"

namespace hqz {

bool EvaluateNumText(std::string_view text, IVariablesCatalogue* varCat, double& value) {
  if (EvaluateFormulaText(varCat, std::string(text), value)) return true;
  value = kNoValueFloat;
  return false;
}

// The verdict of EvaluateNumText can be dropped because a failure leaves kNoValueFloat in value.
double NumTextValue(std::string_view text, IVariablesCatalogue* varCat) {
  double value = kNoValueFloat;
  EvaluateNumText(text, varCat, value);
  return value;
}

std::string FormatRangeText(std::string_view text, double value, double min, double max) {
  try {
    return Format(text, {value, min, max});
  } catch (const EConvertError&) {
    return std::string(text);
  }
}

// The order of the tests decides the hint: a logical kind is settled before the text is evaluated,
// and evalError is used just when the text has no value and there is a catalogue.
std::string NumErrorHint(std::string_view text, const TNumHintSource& source, std::string_view evalError) {
  if (IsLogicalKind(source.ValueKind))
    return source.Required ? FormatMessageId(kMsgMissingBoolean, {}) : FormatMessageId(kMsgNotABoolean, {text});
  const double value = NumTextValue(text, source.VarCat);
  if (!IsNoValueFloat(value)) {
    if (!source.ErrorMsg.empty()) return FormatRangeText(source.ErrorMsg, value, source.ValMin, source.ValMax);
    return FormatMessageId(kMsgValueOutOfRange, {value, source.ValMin, source.ValMax});
  }
  if (source.VarCat) return std::string(evalError);
  return FormatMessageId(static_cast<uint32_t>(kMsgNotANumber), {text});
}

TNumExit NumEditExit(std::string_view text, const TNumFormat& format, const TNumHintSource& source) {
  TMessageBoxesSwitch quiet(false);
  TNumExit exit;
  exit.Value = kNoValueFloat;
  // A blank entry leaves as valid, with an empty text and no value, even when the source is
  // Required.
  if (IsBlankStr(text)) return exit;
  std::string evalError;
  double value = kNoValueFloat;
  if (!EvaluateNumText(text, source.VarCat, value)) {
    exit.Text = std::string(text);
    exit.Valid = false;
    if (source.VarCat) evalError = CheckResult().GetText();
  } else {
    exit.Text = FormatNumValue(value, format);
    exit.Value = value;
    // The check reads the formatted text, not value: with a maximum of 10 and one decimal, 10.04
    // is shown as 10.0 and passes.
    exit.Valid = source.VarCat ? source.VarCat->CheckFieldValue(exit.Text, format.ValMin, format.ValMax)
                               : StrToFloatInRange(exit.Text, -1, format.ValMin, format.ValMax);
  }
  if (exit.Valid) return exit;
  const bool outOfRange = !IsNoValueFloat(exit.Value);
  // Without a value ErrorMsg is taken as it stands, since there is nothing to fill its
  // placeholders with. With one, NumErrorHint evaluates exit.Text again, so the hint names the
  // value as rounded for display.
  exit.Hint = !source.ErrorMsg.empty() && !outOfRange ? source.ErrorMsg : NumErrorHint(exit.Text, source, evalError);
  return exit;
}

std::string FormulaShownText(std::string_view formula, const TNumFormat& format, IVariablesCatalogue* varCat,
                             const TBoolCaptions& captions, TLookUpAlignment alignment) {
  std::string text;
  if (format.ValueKind < 2 || format.ValueKind == 11) {
    text = std::string(formula);
  } else if (IsLogicalKind(format.ValueKind)) {
    TMessageBoxesSwitch quiet(false);
    bool value = false;
    text = StrToBoolValue(formula, captions, value) ? (value ? captions.TrueCaption : captions.FalseCaption)
                                                    : std::string(formula);
  } else {
    // A formula that does not evaluate gives no value and so an empty text, which FitToNumLen then
    // pads with blanks when NumLen is above 0.
    text = FormatNumValue(NumTextValue(formula, varCat), format);
  }
  return FitToNumLen(text, format.NumLen, alignment);
}

namespace {

// The value of Text for a check: the parser shows its own box; the
// variables catalogue shows some faults and raises others, so it runs
// quietly and its failure is shown here, once.
bool CheckedValue(std::string_view text, IVariablesCatalogue* varCat, double& value) {
  value = kNoValueFloat;
  if (!varCat) return StrToFloatValue(text, value);
  if (EvaluateNumText(text, varCat, value)) return true;
  ShowCheckResult();
  return false;
}

// A non-empty ErrorMsg replaces msgId by 0 and is shown here after the check has failed. A missing
// value that fails under required skips that text, as it has no number to put in it.
bool CheckInRange(double value, const TNumHintSource& source, int32_t msgId, bool required) {
  const int32_t id = source.ErrorMsg.empty() ? msgId : 0;
  const bool ok = required ? CheckFloatRequired(id, value, source.ValMin, source.ValMax)
                           : CheckFloatRange(id, value, source.ValMin, source.ValMax);
  if (!ok && id == 0 && !source.ErrorMsg.empty() && !IsNoValueFloat(value))
    ShowError(FormatRangeText(source.ErrorMsg, value, source.ValMin, source.ValMax));
  return ok;
}

}  // namespace

bool CheckNumText(std::string_view text, const TNumHintSource& source, bool showMessages, int32_t msgId) {
  TMessageBoxesSwitch boxes(showMessages);
  double value = kNoValueFloat;
  if (!CheckedValue(text, source.VarCat, value)) return false;
  // With the minimum above the maximum, evaluating is enough to pass. Both bounds at 0, the
  // defaults of TNumHintSource, do form a range.
  if (!RangeApplies(source.ValMin, source.ValMax)) return true;
  return CheckInRange(value, source, msgId, false);
}

bool CheckRequiredNumText(std::string_view text, const TNumHintSource& source, bool showMessages, int32_t msgId) {
  // Handing over before the switch is made leaves the message setting to CheckNumText alone.
  if (!source.Required) return CheckNumText(text, source, showMessages, msgId);
  TMessageBoxesSwitch boxes(showMessages);
  double value = kNoValueFloat;
  if (!CheckedValue(text, source.VarCat, value)) return false;
  if (!RangeApplies(source.ValMin, source.ValMax)) return true;
  return CheckInRange(value, source, msgId, true);
}

}  // namespace hqz
