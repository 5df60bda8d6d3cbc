#include "core/values/numeric.h"

#include <algorithm>
#include <cmath>

#include "core/base/exception.h"
#include "core/values/no_value.h"

namespace hqz {

double PowerOf(double base, double exponent) {
  if (!(base > 0)) RaiseMathError();
  return std::pow(base, exponent);
}

double RoundToDecimals(double value, uint8_t decimals) {
  if (IsNoValueFloat(value)) return value;
  if (decimals >= 10) RaiseRangeError();
  double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;  // exact powers of ten
  const double scaled = value * scale;
  // Too large to have any decimals left (or not a number at all).
  if (!std::isfinite(scaled)) return value;
  return RoundHalfEven(scaled) / scale;
}

double RoundUpToStep(double value, double step) {
  if (IsNoValueFloat(value) || step == 0) return value;
  // The tolerance is in steps, so that it scales with the step: 0.2 / 0.1 may
  // come out a hair above 2 and must not move up to 3.
  constexpr double kTolerance = 1e-7;
  return step * std::ceil(value / step - kTolerance);
}

double InterpolateTable(std::span<const double> xs, std::span<const double> ys, int n, double x) {
  const size_t count = std::min({static_cast<size_t>(std::max(n, 0)), xs.size(), ys.size()});
  if (count == 0) return kNoValueFloat;
  // The first point beyond X: at a table x (also a repeated one) the
  // interpolation then starts from the last point with that x.
  size_t i = 0;
  while (i < count && !(x < xs[i])) ++i;
  if (i == 0) return ys[0];
  if (i == count) return ys[count - 1];
  if (xs[i] == xs[i - 1]) return ys[i];
  return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
}

void ZeroToNoValueFloat(double& value) {
  if (value == 0) value = kNoValueFloat;
}

void ZeroToNoValueInt(int32_t& value) {
  if (value == 0) value = kNoValueInt;
}

int32_t MaxOfIntArray(std::span<const int32_t> values) {
  bool any = false;
  int32_t result = kNoValueInt;
  for (const int32_t v : values) {
    if (IsNoValueInt(v)) continue;
    result = any ? std::max(result, v) : v;
    any = true;
  }
  return result;
}

int32_t MinOfIntArray(std::span<const int32_t> values) {
  bool any = false;
  int32_t result = kNoValueInt;
  for (const int32_t v : values) {
    if (IsNoValueInt(v)) continue;
    result = any ? std::min(result, v) : v;
    any = true;
  }
  return result;
}

double RoundHalfAway(int decimals, double x) {
  const double f = decimals == 0 ? 1.0 : std::pow(10.0, decimals);
  const double y = x * f;
  const double t = std::trunc(y);
  if (std::fabs(y - t) - 0.5 < -0.001) return t / f;
  return y > 0 ? (t + 1) / f : (t - 1) / f;
}

}  // namespace hqz
