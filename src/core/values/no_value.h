#pragma once
// Numbers without a value. Each numeric width reserves one value as its
// "no value" marker instead of carrying a separate flag; these functions
// convert between widths without losing the marker, test for it, write values
// as text for tables and printouts, and do arithmetic in which a missing
// operand is skipped (sums) or carried into the result (products, quotients).
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

// The markers, by width.
inline constexpr double NoValueFloat = -1e17;
inline constexpr int32_t NoValueInt = -2147483647;  // 0x80000001; 0x80000000 is an ordinary value
inline constexpr uint16_t NoValueWord = 0xFFFF;
inline constexpr uint8_t NoValueByte = 255;
inline constexpr int16_t NoValueSmallInt = -1;
inline constexpr int8_t NoValueShortInt = -1;

// X rounded to the nearest integer, halves to the even neighbour (2.5 gives 2,
// 3.5 gives 4), whatever the floating-point rounding mode. Every conversion of
// a double to an integer goes through it. NaN and infinities come back as they are.
double RoundHalfEven(double X);

// Tests and setters.
inline bool IsNoValueFloat(double X) { return X == NoValueFloat; }
inline bool IsNoValueInt(int32_t I) { return I == NoValueInt; }
inline bool IsNoValueSmallInt(int16_t S) { return S == NoValueSmallInt; }
inline bool IsNoValueShortInt(int8_t S) { return S == NoValueShortInt; }
inline void SetNoValueFloat(double& X) { X = NoValueFloat; }
inline void SetNoValueByte(uint8_t& B) { B = NoValueByte; }
void NoValueFloatToZero(double& X);
void NoValueIntToZero(int32_t& I);

// Conversions between widths; the marker of the source becomes the marker of
// the target. Rounding is halves to even. ERangeError where noted.
double IntValueToFloat(int32_t I);
int32_t FloatValueToInt(double X);  // ERangeError outside the 32-bit range
int32_t ByteValueToInt(uint8_t B);
int32_t WordValueToInt(uint16_t W);
uint8_t FloatValueToByte(double X);  // below 0 or above 255: no value
uint8_t IntValueToByte(int32_t I);   // below 0 or above 255: no value
uint16_t FloatValueToWord(double X);  // ERangeError outside 0..65535
uint16_t IntValueToWord(int32_t I);   // below 0: no value; above 65535: ERangeError
int8_t ShortIntOfByte(uint8_t B);     // the low seven bits
inline int32_t IntValueToInt(int32_t I) { return I; }
inline uint8_t ByteValueToByte(uint8_t B) { return B; }
double ScaleFloatValue(double X, double Factor);

// Range tests: a missing double counts as in range, a missing integer as out of range.
bool IsFloatInRange(double X, double Min, double Max);
bool IsIntInRange(int32_t I, int32_t Min, int32_t Max);
// |I| > Limit: I becomes Limit when it was positive, -Limit otherwise.
void ClampMagnitude(int32_t& I, int32_t Limit);

// Arithmetic with missing values.
void AddToFloatValue(double& Acc, double X);
void AddToIntValue(int32_t& Acc, int32_t I);  // EIntOverflow when the sum leaves the 32-bit range
void DivFloatValueBy(double& Acc, double X);
void MulFloatValueBy(double& Acc, double X);
double AddValues(double A, double B);
double MulValues(double A, double B);
double DivValues(double A, double B);
double MulValuesFunc(double A, double B);
double DivValuesFunc(double A, double B);

}  // namespace hqz
