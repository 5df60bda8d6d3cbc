#include "core/values/numeric.h"

#include <algorithm>
#include <cmath>

#include "core/base/exception.h"
#include "core/values/no_value.h"

namespace hqz {

double PowerOf(double Base, double Exponent) {
  if (!(Base > 0)) RaiseMathError();
  return std::pow(Base, Exponent);
}

double RoundToDecimals(double Value, uint8_t Decimals) {
  if (IsNoValueFloat(Value)) return Value;
  if (Decimals >= 10) RaiseRangeError();
  double scale = 1;
  for (int i = 0; i < Decimals; ++i) scale *= 10;  // exact powers of ten
  const double scaled = Value * scale;
  // Too large to have any decimals left (or not a number at all).
  if (!std::isfinite(scaled)) return Value;
  return RoundHalfEven(scaled) / scale;
}

double RoundUpToStep(double Value, double Step) {
  if (IsNoValueFloat(Value) || Step == 0) return Value;
  // The tolerance is in steps, so that it scales with the step: 0.2 / 0.1 may
  // come out a hair above 2 and must not move up to 3.
  constexpr double Tolerance = 1e-7;
  return Step * std::ceil(Value / Step - Tolerance);
}

double InterpolateTable(std::span<const double> Xs, std::span<const double> Ys, int N, double X) {
  const size_t n = std::min({static_cast<size_t>(std::max(N, 0)), Xs.size(), Ys.size()});
  if (n == 0) return NoValueFloat;
  // The first point beyond X: at a table x (also a repeated one) the
  // interpolation then starts from the last point with that x.
  size_t i = 0;
  while (i < n && !(X < Xs[i])) ++i;
  if (i == 0) return Ys[0];
  if (i == n) return Ys[n - 1];
  if (Xs[i] == Xs[i - 1]) return Ys[i];
  return Ys[i - 1] + (Ys[i] - Ys[i - 1]) * (X - Xs[i - 1]) / (Xs[i] - Xs[i - 1]);
}

void ZeroToNoValueFloat(double& Value) {
  if (Value == 0) Value = NoValueFloat;
}

void ZeroToNoValueInt(int32_t& Value) {
  if (Value == 0) Value = NoValueInt;
}

int32_t MaxOfIntArray(std::span<const int32_t> Values) {
  bool any = false;
  int32_t result = NoValueInt;
  for (const int32_t v : Values) {
    if (IsNoValueInt(v)) continue;
    result = any ? std::max(result, v) : v;
    any = true;
  }
  return result;
}

int32_t MinOfIntArray(std::span<const int32_t> Values) {
  bool any = false;
  int32_t result = NoValueInt;
  for (const int32_t v : Values) {
    if (IsNoValueInt(v)) continue;
    result = any ? std::min(result, v) : v;
    any = true;
  }
  return result;
}

double RoundHalfAway(int Decimals, double X) {
  const double f = Decimals == 0 ? 1.0 : std::pow(10.0, Decimals);
  const double y = X * f;
  const double t = std::trunc(y);
  if (std::fabs(y - t) - 0.5 < -0.001) return t / f;
  return y > 0 ? (t + 1) / f : (t - 1) / f;
}


}  // namespace hqz
