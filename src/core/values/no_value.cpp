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

// Skipped by double sums like the marker itself.
constexpr double PositiveNoValueFloat = 1e17;
// Skipped by integer sums; written as blanks in base-36 text.
constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

}  // namespace

double RoundHalfEven(double X) {
  if (!std::isfinite(X)) return X;
  const double whole = std::floor(X);
  const double fraction = X - whole;  // exact for every double
  if (fraction > 0.5) return whole + 1;
  if (fraction < 0.5) return whole;
  return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

void NoValueFloatToZero(double& X) {
  if (IsNoValueFloat(X)) X = 0.0;
}

void NoValueIntToZero(int32_t& I) {
  if (IsNoValueInt(I)) I = 0;
}

double IntValueToFloat(int32_t I) { return IsNoValueInt(I) ? NoValueFloat : static_cast<double>(I); }

int32_t FloatValueToInt(double X) {
  if (IsNoValueFloat(X)) return NoValueInt;
  const double r = RoundHalfEven(X);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) RaiseRangeError();
  return static_cast<int32_t>(r);
}

int32_t ByteValueToInt(uint8_t B) { return B == NoValueByte ? NoValueInt : B; }

int32_t WordValueToInt(uint16_t W) { return W == NoValueWord ? NoValueInt : W; }

uint8_t FloatValueToByte(double X) {
  if (!(X >= 0 && X <= 255)) return NoValueByte;  // also the marker and NaN
  return static_cast<uint8_t>(RoundHalfEven(X));
}

uint8_t IntValueToByte(int32_t I) { return I < 0 || I > 255 ? NoValueByte : static_cast<uint8_t>(I); }

uint16_t FloatValueToWord(double X) {
  if (IsNoValueFloat(X)) return NoValueWord;
  const double r = RoundHalfEven(X);
  if (!(r >= 0 && r <= 65535)) RaiseRangeError();
  return static_cast<uint16_t>(r);
}

uint16_t IntValueToWord(int32_t I) {
  if (I < 0) return NoValueWord;  // also the marker
  if (I > 65535) RaiseRangeError();
  return static_cast<uint16_t>(I);
}

int8_t ShortIntOfByte(uint8_t B) { return static_cast<int8_t>(B & 0x7F); }

double ScaleFloatValue(double X, double Factor) { return IsNoValueFloat(X) ? NoValueFloat : X * Factor; }

bool IsFloatInRange(double X, double Min, double Max) { return IsNoValueFloat(X) || (Min <= X && X <= Max); }

bool IsIntInRange(int32_t I, int32_t Min, int32_t Max) { return !IsNoValueInt(I) && Min <= I && I <= Max; }

void ClampMagnitude(int32_t& I, int32_t Limit) {
  // In 64 bits, so that the magnitude of the smallest integer is right.
  const int64_t magnitude = std::abs(static_cast<int64_t>(I));
  if (magnitude > Limit) I = I > 0 ? Limit : static_cast<int32_t>(-static_cast<int64_t>(Limit));
}

void AddToFloatValue(double& Acc, double X) {
  if (X == NoValueFloat || X == PositiveNoValueFloat) return;
  NoValueFloatToZero(Acc);
  Acc += X;
}

void AddToIntValue(int32_t& Acc, int32_t I) {
  if (I == NoValueInt || I == MaxInt) return;
  NoValueIntToZero(Acc);
  const int64_t sum = static_cast<int64_t>(Acc) + I;
  if (sum < std::numeric_limits<int32_t>::min() || sum > MaxInt) RaiseIntOverflow();
  Acc = static_cast<int32_t>(sum);
}

void DivFloatValueBy(double& Acc, double X) {
  if (!IsNoValueFloat(Acc) && !IsNoValueFloat(X) && X != 0)
    Acc /= X;
  else
    Acc = NoValueFloat;
}

void MulFloatValueBy(double& Acc, double X) {
  if (!IsNoValueFloat(Acc) && !IsNoValueFloat(X)) Acc *= X;
}

double AddValues(double A, double B) {
  AddToFloatValue(A, B);
  return A;
}

double MulValues(double A, double B) {
  return IsNoValueFloat(A) || IsNoValueFloat(B) ? NoValueFloat : A * B;
}

double DivValues(double A, double B) {
  return IsNoValueFloat(A) || IsNoValueFloat(B) || B == 0 ? NoValueFloat : A / B;
}

double MulValuesFunc(double A, double B) {
  MulFloatValueBy(A, B);
  return A;
}

double DivValuesFunc(double A, double B) {
  DivFloatValueBy(A, B);
  return A;
}

}  // namespace hqz
