#include "core/values/property_formulas.h"

namespace hqz {

double WaterSpecificHeat(double T) {
  if (T > 20) return 0.0107 * T * T - 0.7983 * T + 4190.2;
  return 0.065 * T * T - 2.75 * T + 4212;
}

double AirDensity(double T) { return 1.822844e-5 * T * T - 0.00485636364 * T + 1.29268065268; }

double AirSpecificHeat(double /*T*/) { return 1020.0; }

double VapourSaturationPressure(double T) {
  return (((4.6183e-4 * T + 0.02446) * T + 1.36267886) * T + 45.98310695) * T + 604.15072194;
}

}  // namespace hqz
