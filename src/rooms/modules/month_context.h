#pragma once
// The month a calculation run is in, as the room, component and build-part
// month operations read it: the month index of the 13-row balances (0 the
// year or season, 1..12 the months; kept in BuildPartGlobals().CalcMonth,
// where the energy modules' climate services read it too), the month's
// outdoor temperature and length for heating, the station's dry-bulb and
// sky temperatures for the cooling balance, and the tolerance of the
// balance iterations.
#include <cstdint>

#include "core/values/no_value.h"

namespace hqz {

struct TMonthContext {
  static constexpr double kBalanceTolerance = 0.01;  // K
  // The Stefan-Boltzmann constant times 4.
  static constexpr double kFourSigma = 2.268e-7;

  double MonthTe = kNoValueFloat, MonthSeconds = kNoValueFloat, MonthHours = kNoValueFloat;
  double MonthTeC = kNoValueFloat, MonthTsky = kNoValueFloat, MonthDTsky = kNoValueFloat, MonthHr = kNoValueFloat;
  double BalanceTolerance = kBalanceTolerance;

  // BuildPartGlobals().CalcMonth := Month, 0..12; any other index is a
  // range error, since every month operation indexes its 13 rows with it.
  static void SetMonth(int32_t month);
  static uint8_t CalcMonth();
  // The cooling balance's climate: MonthTeC, MonthTsky, their difference and
  // the radiative coefficient 4σT³ at their mean temperature.
  void SetCoolingClimate(double teC, double tsky);
};

}  // namespace hqz
