#include "catalogs/physics/diagram/tp_profile.h"

#include <algorithm>
#include <cmath>

#include "catalogs/physics/building/bc_types.h"
#include "core/values/no_value.h"
#include "core/values/property_formulas.h"

namespace hqz {

namespace {

// 2^n, exact; the zones' steps ask for small n at every redraw.
double PowerOfTwo(int32_t n) { return n >= 0 && n < 31 ? static_cast<double>(int32_t{1} << n) : std::ldexp(1.0, n); }

}  // namespace

double InnerZoneShare(int32_t i) { return PowerOfTwo(i) / 32; }

double OuterZoneShare(int32_t i) { return (PowerOfTwo(kAirZoneSteps - i) - 1) / 32; }

double AirSpaceFactor(int32_t typ, double hwp) {
  if (typ != bcSTDW || IsNoValueFloat(hwp)) return 1;
  if (hwp < 0.08) return 0.8;
  if (hwp <= 0.2) return 0.5;
  return 0;
}

int32_t SaturationSteps(double e, double w) {
  if (!(w > 0) || !std::isfinite(e)) return 2;
  return std::max<int32_t>(2, static_cast<int32_t>(std::lround(e / (w / 50))));
}

double PartialVapourPressure(double t, double phi) {
  if (IsNoValueFloat(t) || IsNoValueFloat(phi)) return kNoValueFloat;
  return VapourSaturationPressure(t) * phi / 100;
}

void HatchStrokes(double x0, double x1, double ymin, double ymax, double w, bool rising,
                  std::vector<TSegment>& strokes) {
  strokes.clear();
  const double h = ymax - ymin, e = x1 - x0;
  if (!(w > 0) || !(e > 0) || !(h > 0)) return;
  const double slope = h / w, dy = h / kHatchDivisions;
  // Rising strokes start at ymin + j·dy on the left edge; those that enter
  // the rectangle have -slope·e < j·dy < h. Falling ones mirror them.
  const auto first = static_cast<int32_t>(std::floor(-slope * e / dy)) + 1;
  for (int32_t j = first; j < kHatchDivisions; ++j) {
    const double c = ymin + j * dy;
    const double xa = std::max(x0, x0 + (ymin - c) / slope), xb = std::min(x1, x0 + (ymax - c) / slope);
    if (!(xb - xa > e * 1e-9)) continue;
    double ya = c + slope * (xa - x0), yb = c + slope * (xb - x0);
    if (!rising) {
      ya = ymin + ymax - ya;
      yb = ymin + ymax - yb;
    }
    strokes.push_back({xa, ya, xb, yb});
  }
}

}  // namespace hqz
