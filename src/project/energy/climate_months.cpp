/*
 * Turns days into hours and hours into seconds with an overflow check, checks month numbers, and
 * looks up the factor for a tilted plane. Values out of range raise instead of being clamped.
 */
#include "project/energy/climate_months.h"

#include <array>
#include <limits>

#include "core/base/exception.h"
#include "project/buildparts/build_part_globals.h"

namespace hqz {
namespace {

// The product is formed in 64 bits, so it is exact when compared with the limits. With factor
// 3600, 596523 still fits and 596524 raises.
int32_t CheckedProduct(int32_t value, int32_t factor) {
  const int64_t product = static_cast<int64_t>(value) * factor;
  if (product > std::numeric_limits<int32_t>::max() || product < std::numeric_limits<int32_t>::min())
    RaiseIntOverflow();
  return static_cast<int32_t>(product);
}

// 30°, 45°, 60° for N, NE, E, SE, S, SW, W, NW.
constexpr std::array<std::array<double, 3>, 8> kTiltFactors = {{{1.4, 1.2, 1.1},
                                                                {1.4, 1.2, 1.1},
                                                                {1.3, 1.2, 1.2},
                                                                {1.1, 1.1, 1.1},
                                                                {1.1, 1.1, 1.1},
                                                                {1.1, 1.1, 1.1},
                                                                {1.1, 1.1, 1.2},
                                                                {1.4, 1.2, 1.1}}};

}  // namespace

int32_t CheckedMonth(int32_t month) {
  if (month < 1 || month > 12) RaiseRangeError();
  return month;
}

int32_t CurrentCalcMonth() { return CheckedMonth(BuildPartGlobals().CalcMonth); }

int32_t HoursOfDays(int32_t days) { return CheckedProduct(days, 24); }

int32_t SecondsOfHours(int32_t hours) { return CheckedProduct(hours, 3600); }

double TiltFactor(int32_t orientation, int32_t tilt) {
  // Orientation 8 has no row in the table; tilt 0 makes it leave with 1 before the bounds check.
  if (orientation == kHorizontalOrientation) tilt = 0;
  if (tilt == 0 || tilt >= kTilt90) return 1;
  if (tilt < 0 || orientation < 0 || orientation >= static_cast<int32_t>(kTiltFactors.size())) RaiseRangeError();
  // Tilt is 1..3 here, so tilt - 1 is the column: east (2) at 30° (1) reads row 2, column 0, which
  // is 1.3.
  return kTiltFactors[static_cast<size_t>(orientation)][static_cast<size_t>(tilt - 1)];
}

}  // namespace hqz
