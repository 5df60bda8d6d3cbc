/*
 * Computes each property straight from its argument, keeping no state between calls.
 */
#include "core/values/property_formulas.h"

namespace hqz {

double WaterSpecificHeat(double t) {
  // 20 itself takes the lower curve: 26 - 55 + 4212 = 4183.
  if (t > 20) return 0.0107 * t * t - 0.7983 * t + 4190.2;
  return 0.065 * t * t - 2.75 * t + 4212;
}

double AirDensity(double t) { return 1.822844e-5 * t * t - 0.00485636364 * t + 1.29268065268; }

double AirSpecificHeat(double /*T*/) { return 1020.0; }

double VapourSaturationPressure(double t) {
  return (((4.6183e-4 * t + 0.02446) * t + 1.36267886) * t + 45.98310695) * t + 604.15072194;
}

}  // namespace hqz
