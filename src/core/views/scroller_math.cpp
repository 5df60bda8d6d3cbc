/*
 * Converts between positions and scroll-bar thumbs and works out page, auto-scroll and
 * character-cell sizes. The functions keep no state; products are formed in double and brought
 * back to 32 bits by ToInt32.
 */
#include "core/views/scroller_math.h"

#include <cmath>
#include <limits>

#include "core/values/no_value.h"

namespace hqz {

namespace {

int32_t ToInt32(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (x <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}

}  // namespace

// For a range of 1024000, position 250000 becomes thumb 125000 and ScrollThumbToPos returns
// 250000. Neighbouring positions can share a thumb: position 1 gives 0.5, rounds to 0 and comes
// back as 0.
int32_t ScrollPosToThumb(int32_t pos, int32_t range) {
  if (range <= kMaxScrollBarPos) return pos;
  return ToInt32(RoundHalfEven(static_cast<double>(pos) * kMaxScrollBarPos / range));
}

int32_t ScrollThumbToPos(int32_t thumb, int32_t range) {
  if (range <= kMaxScrollBarPos) return thumb;
  return ToInt32(RoundHalfEven(static_cast<double>(thumb) * range / kMaxScrollBarPos));
}

int32_t ScrollBarRange(int32_t range) { return range < kMaxScrollBarPos ? range : kMaxScrollBarPos; }

bool PageInUnits(int32_t clientExtent, int32_t unit, int32_t& page) {
  // On false the caller's page keeps its old value.
  if (clientExtent <= 0 || unit <= 0) return false;
  page = clientExtent / unit - 1;
  return true;
}

int32_t AutoScrollStep(int32_t distance) {
  if (distance == 0) return 0;
  const double d = distance;
  // Distance 10 gives 8 + 1 = 9. The added 1 keeps the window moving at distance 1, where 0.08
  // rounds to 0.
  const int32_t step = ToInt32(RoundHalfEven(0.08 * d * d)) + 1;
  return distance < 0 ? -step : step;
}

int32_t DistanceOutside(int32_t pos, int32_t low, int32_t high) {
  if (pos < low) return pos - low;
  if (pos > high) return pos - high;
  return 0;
}

int32_t CharWidthOfSample(int32_t sampleWidth) { return ToInt32(RoundHalfEven(sampleWidth / 6.0)); }

int32_t RowHeightOf(int32_t charHeight, int32_t externalLeading, double yMul) {
  return ToInt32(std::trunc((static_cast<double>(charHeight) + externalLeading) * yMul));
}

}  // namespace hqz
