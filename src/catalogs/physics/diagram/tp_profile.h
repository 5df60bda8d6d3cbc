#pragma once
// The shape of a component's temperature and vapour-pressure profile that
// does not depend on the chart: the curves through the air either side of
// the component, the share of thermal resistance the layers above a
// ventilated air space keep, the points of the saturation curve through a
// layer, and the hatching strokes of a layer's rectangle.
#include <cstdint>
#include <vector>

namespace hqz {

// The points of each air zone after its first one.
inline constexpr int32_t kAirZoneSteps = 5;
// The inner air zone reaches from -kAirZoneShare·W to the inner surface, the
// outer one from W to (1 + kAirZoneShare)·W; each step is a fifth of it.
inline constexpr double kAirZoneShare = 0.2;
// The hatching strokes of a layer lie this part of the vertical range apart.
inline constexpr int32_t kHatchDivisions = 15;
// Fixed surface resistances of the diagram: the condensation check's and
// that of the inner surface of a ground component, m²·K/W.
inline constexpr double kCondensationCheckRsi = 0.167;
inline constexpr double kGroundProfileRsi = 0.04;

// Step i (1..5) of the inner air zone goes 2^i/32 of the way from the air
// to the surface: 1/16 ... 1, so the curve meets the surface at step 5.
double InnerZoneShare(int32_t i);
// Step i (1..5) of the outer air zone lies (2^(5-i) - 1)/32 of the
// difference back from the air value: steepest at the surface.
double OuterZoneShare(int32_t i);
// The factor of the thermal resistance of the air space and the layers
// above it: for a ventilated flat roof 0.8 below 0.08 m of air, 0.5 up to
// 0.2 m, 0 above; 1 for every other type.
double AirSpaceFactor(int32_t typ, double hwp);
// The points of the saturation curve through a layer of extent E in a
// component of extent W: one per fiftieth of W, at least 2.
int32_t SaturationSteps(double e, double w);
// p = Ps(t)·φ/100 in Pa; no value when either has none.
double PartialVapourPressure(double t, double phi);

struct TSegment {
  double X1, Y1, X2, Y2;
};
// The hatching of the rectangle X0..X1 × Ymin..Ymax: parallel strokes of
// slope ±(Ymax - Ymin)/W (rising or falling), (Ymax - Ymin)/15 apart
// vertically, clipped to the rectangle; none for an empty rectangle or W <= 0.
// Strokes receives them.
void HatchStrokes(double x0, double x1, double ymin, double ymax, double w, bool rising,
                  std::vector<TSegment>& strokes);

}  // namespace hqz
