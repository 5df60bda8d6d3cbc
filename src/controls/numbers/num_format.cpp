/*
 * Pure arithmetic and text fitting for the numeric edit, without shared state. The missing value
 * is sorted out first in each conversion, so that it is not rounded, clamped or stepped like a
 * number.
 */
#include "controls/numbers/num_format.h"

#include <cmath>

#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"

namespace hqz {

double RoundIntegerKindValue(double x) { return std::round(x + std::copysign(1e-11, x)); }

std::string FormatNumValue(double x, const TNumFormat& f) {
  if (IsNoValueFloat(x)) return {};
  if (IsIntegerKind(f.ValueKind) && std::fabs(x) <= 2147483647.0) x = RoundIntegerKindValue(x);
  return FloatValueToStr(f.NumLen, f.NumFP, x);
}

int32_t NumAsInteger(double x) {
  if (IsNoValueFloat(x) || std::isnan(x)) return kNoValueInt;
  // Both limits are tested before the cast, because casting a double outside the int32_t range is
  // undefined. Halves go to even: 2.5 reads as 2 and 3.5 as 4.
  if (x > 2147483647.0) return 2147483647;
  if (x < -2147483646.0) return -2147483646;
  return static_cast<int32_t>(RoundHalfEven(x));
}

uint8_t NumAsByte(double x) {
  if (IsNoValueFloat(x) || std::isnan(x) || x > 255.0) return kNoValueByte;
  if (x < 0) return 0;
  return static_cast<uint8_t>(RoundHalfEven(x));
}

std::string FitToNumLen(std::string_view text, int numLen, TLookUpAlignment alignment) {
  if (numLen <= 0) return TrimStr(text);
  switch (alignment) {
    case laRightJustify: return PadStrLeft(text, numLen, true);
    case laCenter: return CenterStr(text, numLen);
    case laLeftJustify: break;
  }
  return PadStrRight(text, numLen, true);
}

TSpinStep SpinStep(double value, double increment, double min, double max, bool up) {
  const bool range = RangeApplies(min, max);
  if (IsNoValueFloat(value)) return {range ? min : 0.0, false};
  const double i = increment;
  // From 7 with an increment of 5, 7 / 5 rounds to 1, the grid point is 5, and a step gives 10 up
  // or 0 down.
  if (std::fabs(i) > 1e-300 && i != -2147483647.0) value = i * RoundHalfEven(value / i) + (up ? i : -i);
  // Just the bound in the direction of the step is tested, so a step up from far below the minimum
  // may still end below it.
  if (range && up && value > max) return {max, true};
  if (range && !up && value < min) return {min, true};
  return {value, false};
}

}  // namespace hqz
