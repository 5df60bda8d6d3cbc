#pragma once
// Entering values: the numbers, counts and yes/no values a user types. A text
// may be a plain number (either decimal separator) or a small arithmetic
// expression (calc_express.h); a blank text is "no value" of the target width.
// Nothing here raises: a text that does not parse or does not fit its target
// returns false, describes the failure in CheckResult() and shows the
// program's error message (while message boxes are on); the value passed in
// is then left as it was, so a caller that parses into its current value
// keeps it.
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

// "Wprowadzona wartość %G nie mieści się w przedziale %G .. %G.": the range
// check's own message.
inline constexpr uint32_t kMsgValueOutOfRange = 1506;

// The value of a typed number: blank gives NoValueFloat. The text, without
// its blanks and "=" signs and with the program's decimal separator read as
// ".", goes through the expression grammar (calc_express.h); a failure
// reports the specific reason as ParseExpressionSimple does. A result equal
// to the no-value marker is refused (it would clear the value silently).
bool StrToFloatValue(std::string_view s, double& x);
// The same with message boxes switched to ShowMessages for the call.
bool StrToFloatValueMsg(std::string_view s, bool showMessages, double& x);
// The value, or NoValueFloat when the text does not parse.
double StrToFloatOrNoValue(std::string_view s);

// Whole numbers: parsed as a double and rounded (halves to even); blank gives
// the target's no-value; a value outside the target's range (its no-value
// marker excluded) fails the range check with message 1506.
//   integer  -2147483646 .. 2147483647     word  0 .. 65534
//   longword 0 .. 4294967294 (4294967295 is its no-value)   byte  0 .. 254
bool StrToIntValue(std::string_view s, int32_t& i);
bool StrToIntValueMsg(std::string_view s, bool showMessages, int32_t& i);
bool StrToWordValue(std::string_view s, uint16_t& w);
bool StrToLongWordValue(std::string_view s, uint32_t& l);
bool StrToByteValue(std::string_view s, uint8_t& b);

// S parsed, then checked by CheckFloatRange(MsgId, value, Min, Max); on a
// failure of either the check result's entered text is S.
bool StrToFloatInRange(std::string_view s, int32_t msgId, double min, double max);

// The captions of the two states of a yes/no value.
struct TBoolCaptions {
  std::string FalseCaption;
  std::string TrueCaption;
};
// "true"/"false" (any case), "1" and "-1", "0", blank (false), or the
// beginning of one of the captions (false caption first, without case).
bool StrToBoolValue(std::string_view s, const TBoolCaptions& captions, bool& b);
// As StrToBoolValue, but a blank text fails as a missing value.
bool StrToBoolRequired(std::string_view s, const TBoolCaptions& captions, bool& b);
// Blank: not Required; else whether S is a date "dd.mm.yyyy" (the year may be
// left out or given in two digits). Shows nothing.
bool IsDateText(std::string_view s, bool required);

// Reads a typed expression with the calculator's grammar and reports the
// specific reason when it fails (two signs in a row, unbalanced parentheses,
// a text that is no number, a missing operand, a wrong operator, division by
// zero, a negative base). The first "=" after leading blanks is ignored,
// "," is a decimal point, blanks are removed (so "1 000" is 1000), and at
// most 1024 characters are read. Blank gives NoValueFloat; a result equal to
// the no-value marker fails, and so does a name that is no function (as a
// text that is no number).
bool ParseExpressionSimple(std::string_view s, double& x);

// Passes (and clears the check result) when X is no value, within Min..Max,
// or when Min > Max. Otherwise fails as "number out of range" with X, Min and
// Max, showing the error box of MsgId (> 0), of message 1506 (0) or none (< 0).
bool CheckFloatRange(int32_t msgId, double x, double min, double max);
// CheckFloatRange, then a missing X fails as a missing value (message 1493).
bool CheckFloatRequired(int32_t msgId, double x, double min, double max);

}  // namespace hqz
