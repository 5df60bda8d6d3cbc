#pragma once
// The numeric edit's way from a typed text to a shown value: evaluation
// (with the variables catalogue when the edit has one, else the number
// parser), formatting, the range check on the value as shown, the texts of
// the error hint, and the value checks a window runs over its inputs.
// Nothing here raises.
#include <cstdint>
#include <string>
#include <string_view>

#include "controls/numbers/num_format.h"
#include "core/input/value_entry.h"

namespace hqz {

class IVariablesCatalogue;

// The value of Text as the edit reads it, message boxes off: blank gives no
// value and true; a text that does not evaluate gives no value and false,
// with the failure in CheckResult().
bool EvaluateNumText(std::string_view text, IVariablesCatalogue* varCat, double& value);
// The value, or no value when the text does not evaluate.
double NumTextValue(std::string_view text, IVariablesCatalogue* varCat);

// What BuildErrorHint needs of the edit.
struct TNumHintSource {
  uint8_t ValueKind = 7;
  bool Required = false;
  double ValMin = 0;
  double ValMax = 0;
  std::string ErrorMsg;
  IVariablesCatalogue* VarCat = nullptr;
};
// The hint of an invalid entry Text: the logical-value texts for logical
// kinds; when the text has a value the range text (or ErrorMsg formatted
// with the value and both bounds); with the variables catalogue the reason
// its evaluation gave (EvalError); otherwise "not a number" with the text.
std::string NumErrorHint(std::string_view text, const TNumHintSource& source, std::string_view evalError);

// The outcome of leaving the edit with Text.
struct TNumExit {
  std::string Text;  // what the edit shows: the formatted value, or Text when it did not evaluate
  double Value = 0;  // the value shown; no value when blank or not evaluated
  bool Valid = true;
  std::string Hint;  // the error hint when not valid
};
// Evaluates Text, formats the value by Source's kind and Format, and checks
// the shown text against the range (so a value is checked as rounded to
// NumFP decimals). Message boxes are off meanwhile. An invalid entry gets
// its hint from NumErrorHint, a non-empty ErrorMsg taking its place.
TNumExit NumEditExit(std::string_view text, const TNumFormat& format, const TNumHintSource& source);

// The value check of a numeric entry (message boxes as ShowMessages asks):
// the text must evaluate; with a range the value must lie in it, shown by
// message MsgId (0 the range text, > 0 that text, < 0 none); a non-empty
// ErrorMsg makes MsgId 0 and is shown as well, formatted with the value and
// both bounds.
bool CheckNumText(std::string_view text, const TNumHintSource& source, bool showMessages, int32_t msgId);
// As CheckNumText; with Required and a range a missing value fails as well.
bool CheckRequiredNumText(std::string_view text, const TNumHintSource& source, bool showMessages, int32_t msgId);

// What an edit that is not focused shows of its Formula (not blank): as it
// stands for kinds below 2 and lookups; for logical kinds the caption of its
// value when it reads as one; for the others its value formatted. Then
// fitted to NumLen by Alignment.
std::string FormulaShownText(std::string_view formula, const TNumFormat& format, IVariablesCatalogue* varCat,
                             const TBoolCaptions& captions, TLookUpAlignment alignment);

// Text formatted with the value and both bounds; as it stands when its
// placeholders do not fit them.
std::string FormatRangeText(std::string_view text, double value, double min, double max);

}  // namespace hqz
