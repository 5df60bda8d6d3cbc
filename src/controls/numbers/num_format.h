#pragma once
// The arithmetic of the numeric edit that needs no control: how a value is
// shown, how it reads as an integer or a byte, how a spin step moves it and
// how a shown text is fitted to the edit's width.
#include <cstdint>
#include <string>
#include <string_view>

#include "records/lookups/lookup.h"

namespace hqz {

// The number format and range of one numeric edit, as its virtual accessors
// give them.
struct TNumFormat {
  uint8_t ValueKind = 7;
  double ValMin = -1.1e17;
  double ValMax = 1.7e38;
  int NumLen = 0;
  int NumFP = 1;
};

// A range applies only when the minimum is not above the maximum.
inline bool RangeApplies(double min, double max) { return min <= max; }
inline bool RangeApplies(const TNumFormat& f) { return RangeApplies(f.ValMin, f.ValMax); }
inline bool IsIntegerKind(uint8_t kind) { return kind >= 2 && kind <= 5; }
inline bool IsLogicalKind(uint8_t kind) { return kind == 6 || kind == 12; }

// X as an integer kind shows it: moved 1e-11 away from zero (so that a
// formula result of 2.4999999999995 counts as the half it stands for), then
// rounded with halves away from zero. The move alone is lost from 131072.5
// on, where it is below half a unit in the last place.
double RoundIntegerKindValue(double x);

// The text of X in format F: empty for no value; an integer kind within
// the integer range rounded as RoundIntegerKindValue; then fixed-point with
// NumFP decimals, right-justified in NumLen characters with fewer decimals
// when it does not fit, and the program's decimal separator.
std::string FormatNumValue(double x, const TNumFormat& f);

// No value (or no number) the integer no-value; clamped to
// -2147483646 .. 2147483647; otherwise rounded halves to even.
int32_t NumAsInteger(double x);
// No value or above 255: 255; below 0: 0; otherwise rounded halves to even.
uint8_t NumAsByte(double x);

// Text trimmed and fitted to NumLen characters by Alignment (blanks after,
// in front, or split with the smaller half in front; a longer text cut);
// with NumLen 0 only trimmed.
std::string FitToNumLen(std::string_view text, int numLen, TLookUpAlignment alignment);

struct TSpinStep {
  double Value = 0;
  // The step passed a bound of the range and stopped on it.
  bool AtBound = false;
};
// One spin step from Value: snapped to the grid of Increment and moved one
// increment up or down (an increment of no size moves nothing); past a bound
// of an applying range the bound. From no value the minimum of an applying
// range, else 0.
TSpinStep SpinStep(double value, double increment, double min, double max, bool up);

}  // namespace hqz
