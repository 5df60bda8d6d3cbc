#pragma once
// Numbers without a value. Each numeric width reserves one value as its
// "no value" marker instead of carrying a separate flag; these functions
// convert between widths without losing the marker, test for it, write values
// as text for tables and printouts, and do arithmetic in which a missing
// operand is skipped (sums) or carried into the result (products, quotients).
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

// The markers, by width.
inline constexpr double kNoValueFloat = -1e17;
inline constexpr int32_t kNoValueInt = -2147483647;  // 0x80000001; 0x80000000 is an ordinary value
inline constexpr uint16_t kNoValueWord = 0xFFFF;
inline constexpr uint8_t kNoValueByte = 255;
inline constexpr int16_t kNoValueSmallInt = -1;
inline constexpr int8_t kNoValueShortInt = -1;

// X rounded to the nearest integer, halves to the even neighbour (2.5 gives 2,
// 3.5 gives 4), whatever the floating-point rounding mode. Every conversion of
// a double to an integer goes through it. NaN and infinities come back as they are.
double RoundHalfEven(double x);

// Tests and setters.
inline bool IsNoValueFloat(double x) { return x == kNoValueFloat; }
inline bool IsNoValueInt(int32_t i) { return i == kNoValueInt; }
inline bool IsNoValueSmallInt(int16_t s) { return s == kNoValueSmallInt; }
inline bool IsNoValueShortInt(int8_t s) { return s == kNoValueShortInt; }
inline void SetNoValueFloat(double& x) { x = kNoValueFloat; }
inline void SetNoValueByte(uint8_t& b) { b = kNoValueByte; }
inline void NoValueFloatToZero(double& x) {
  if (IsNoValueFloat(x)) x = 0.0;
}
void NoValueIntToZero(int32_t& i);

// Conversions between widths; the marker of the source becomes the marker of
// the target. Rounding is halves to even. ERangeError where noted.
double IntValueToFloat(int32_t i);
int32_t FloatValueToInt(double x);  // ERangeError outside the 32-bit range
int32_t ByteValueToInt(uint8_t b);
int32_t WordValueToInt(uint16_t w);
uint8_t FloatValueToByte(double x);   // below 0 or above 255: no value
uint8_t IntValueToByte(int32_t i);    // below 0 or above 255: no value
uint16_t FloatValueToWord(double x);  // ERangeError outside 0..65535
uint16_t IntValueToWord(int32_t i);   // below 0: no value; above 65535: ERangeError
int8_t ShortIntOfByte(uint8_t b);     // the low seven bits
inline int32_t IntValueToInt(int32_t i) { return i; }
inline uint8_t ByteValueToByte(uint8_t b) { return b; }
double ScaleFloatValue(double x, double factor);

// Range tests: a missing double counts as in range, a missing integer as out of range.
bool IsFloatInRange(double x, double min, double max);
bool IsIntInRange(int32_t i, int32_t min, int32_t max);
// |I| > Limit: I becomes Limit when it was positive, -Limit otherwise.
void ClampMagnitude(int32_t& i, int32_t limit);

// Arithmetic with missing values. The sums of the calculation run add
// millions of values, so the plain addition is inline.
inline void AddToFloatValue(double& acc, double x) {
  // The positive marker (1e17) is skipped like the marker itself; one
  // comparison of the magnitude tests both (NaN is added, as before).
  if (std::fabs(x) == -kNoValueFloat) return;
  NoValueFloatToZero(acc);
  acc += x;
}
// A long sum of values that may be missing, formed in a plain double that
// knows whether any value entered: the program's one helper for loops that
// add many values and store the sum once at the end. Adding the values one by
// one gives what AddToFloatValue gives on an accumulator starting without a
// value, except that a partial sum landing exactly on the marker is carried
// on instead of being dropped.
struct TNoValueSum {
  double Sum = 0.0;
  bool Any = false;
  void Add(double x) {
    if (std::fabs(x) == -kNoValueFloat) return;
    Sum += x;
    Any = true;
  }
  double Value() const { return Any ? Sum : kNoValueFloat; }
};
void AddToIntValue(int32_t& acc, int32_t i);  // EIntOverflow when the sum leaves the 32-bit range
void DivFloatValueBy(double& acc, double x);
void MulFloatValueBy(double& acc, double x);
double AddValues(double a, double b);
double MulValues(double a, double b);
double DivValues(double a, double b);
double MulValuesFunc(double a, double b);
double DivValuesFunc(double a, double b);

}  // namespace hqz
