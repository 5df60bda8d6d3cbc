#pragma once
// What both energy modules' climate services share: the month a calculation
// run is in, the month lengths in whole hours and seconds, and the factors
// that turn a vertical irradiation into that of a tilted plane.
#include <cstdint>

namespace hqz {

// The orientations of the services: 0..7 N, NE, E, SE, S, SW, W, NW; 8 the
// horizontal. Their tilt classes: 0 horizontal, 1..4 30°, 45°, 60°, 90°.
inline constexpr int32_t kHorizontalOrientation = 8;
inline constexpr int32_t kTilt90 = 4;

// The month of the run's monthly loops (BuildPartGlobals().CalcMonth);
// outside 1..12 a range error.
int32_t CurrentCalcMonth();
// Month 1..12 as given; any other a range error.
int32_t CheckedMonth(int32_t month);
// Days x 24 and hours x 3600, raising the overflow error when the product
// leaves the integer range.
int32_t HoursOfDays(int32_t days);
int32_t SecondsOfHours(int32_t hours);
// The factor of tilt class Tilt for orientation 0..8 (8 counts as
// horizontal): 1 for the horizontal and for 90° and above; 30°, 45° and 60°
// from the table; a negative tilt, or an orientation outside 0..7 with a
// tilt 1..3, is a range error.
double TiltFactor(int32_t orientation, int32_t tilt);

}  // namespace hqz
