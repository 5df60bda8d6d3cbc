/*
 * Converts values between numeric widths and does arithmetic on them while honouring each width's
 * marker. Where a range check could raise, the marker is tested first, since -1e17 would otherwise
 * fail it. Conversions from double round through RoundHalfEven. Some operations change their first
 * argument in place; AddValues, MulValuesFunc and DivValuesFunc wrap these on by-value copies, so
 * the caller's operands stay unchanged.
 */
#include "core/values/no_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/base/format.h"

namespace hqz {
namespace {

// Skipped by integer sums; written as blanks in base-36 text.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

}  // namespace

double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double whole = std::floor(x);
  const double fraction = x - whole;  // exact for every double
  if (fraction > 0.5) return whole + 1;
  if (fraction < 0.5) return whole;
  // On a tie the even neighbour is taken: -2.5 has floor -3, whose remainder -1 is not 0, so the
  // result is -2.
  return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

void NoValueIntToZero(int32_t& i) {
  if (IsNoValueInt(i)) i = 0;
}

double IntValueToFloat(int32_t i) { return IsNoValueInt(i) ? kNoValueFloat : static_cast<double>(i); }

int32_t FloatValueToInt(double x) {
  if (IsNoValueFloat(x)) return kNoValueInt;
  const double r = RoundHalfEven(x);
  // The rounded value is tested, in negated form so that NaN raises too: 2147483647.4 passes,
  // 2147483647.5 rounds up and raises.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) RaiseRangeError();
  return static_cast<int32_t>(r);
}

int32_t ByteValueToInt(uint8_t b) { return b == kNoValueByte ? kNoValueInt : b; }

int32_t WordValueToInt(uint16_t w) { return w == kNoValueWord ? kNoValueInt : w; }

uint8_t FloatValueToByte(double x) {
  // Tested before rounding, so -0.3 gives no value instead of 0.
  if (!(x >= 0 && x <= 255)) return kNoValueByte;  // also the marker and NaN
  return static_cast<uint8_t>(RoundHalfEven(x));
}

uint8_t IntValueToByte(int32_t i) { return i < 0 || i > 255 ? kNoValueByte : static_cast<uint8_t>(i); }

uint16_t FloatValueToWord(double x) {
  if (IsNoValueFloat(x)) return kNoValueWord;
  const double r = RoundHalfEven(x);
  // Tested after rounding, unlike the byte conversion: -0.3 gives 0, and 65535.5 raises.
  if (!(r >= 0 && r <= 65535)) RaiseRangeError();
  return static_cast<uint16_t>(r);
}

uint16_t IntValueToWord(int32_t i) {
  if (i < 0) return kNoValueWord;  // also the marker
  if (i > 65535) RaiseRangeError();
  return static_cast<uint16_t>(i);
}

// Clearing the top bit keeps the result in 0..127: 200 gives 72.
int8_t ShortIntOfByte(uint8_t b) { return static_cast<int8_t>(b & 0x7F); }

double ScaleFloatValue(double x, double factor) { return IsNoValueFloat(x) ? kNoValueFloat : x * factor; }

bool IsFloatInRange(double x, double min, double max) { return IsNoValueFloat(x) || (min <= x && x <= max); }

bool IsIntInRange(int32_t i, int32_t min, int32_t max) { return !IsNoValueInt(i) && min <= i && i <= max; }

void ClampMagnitude(int32_t& i, int32_t limit) {
  // In 64 bits, so that the magnitude of the smallest integer is right.
  const int64_t magnitude = std::abs(static_cast<int64_t>(i));
  if (magnitude > limit) i = i > 0 ? limit : static_cast<int32_t>(-static_cast<int64_t>(limit));
}

void AddToIntValue(int32_t& acc, int32_t i) {
  // Returning before acc is touched keeps a missing total missing until a real value arrives.
  if (i == kNoValueInt || i == kMaxInt) return;
  NoValueIntToZero(acc);
  const int64_t sum = static_cast<int64_t>(acc) + i;
  // The 64-bit sum cannot overflow, and acc is stored only after this check.
  if (sum < std::numeric_limits<int32_t>::min() || sum > kMaxInt) RaiseIntOverflow();
  acc = static_cast<int32_t>(sum);
}

void DivFloatValueBy(double& acc, double x) {
  if (!IsNoValueFloat(acc) && !IsNoValueFloat(x) && x != 0)
    acc /= x;
  else
    acc = kNoValueFloat;
}

// A missing operand on either side leaves acc as it was, so MulValuesFunc(5, missing) gives 5
// where MulValues gives no value.
void MulFloatValueBy(double& acc, double x) {
  if (!IsNoValueFloat(acc) && !IsNoValueFloat(x)) acc *= x;
}

double AddValues(double a, double b) {
  AddToFloatValue(a, b);
  return a;
}

double MulValues(double a, double b) { return IsNoValueFloat(a) || IsNoValueFloat(b) ? kNoValueFloat : a * b; }

double DivValues(double a, double b) {
  return IsNoValueFloat(a) || IsNoValueFloat(b) || b == 0 ? kNoValueFloat : a / b;
}

double MulValuesFunc(double a, double b) {
  MulFloatValueBy(a, b);
  return a;
}

double DivValuesFunc(double a, double b) {
  DivFloatValueBy(a, b);
  return a;
}

}  // namespace hqz
