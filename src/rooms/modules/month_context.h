#pragma once
// The month a calculation run is in, as the room, component and build-part
// month operations read it. It is the one place that sets it: the month
// index of the 13-row balances (0 the year or season, 1..12 the months) and
// the month's outdoor temperatures for heating and cooling in
// BuildPartGlobals(), where the energy modules' climate services read them
// too, and the month's length and the cooling balance's sky terms in
// ComponentMonth(). The module's own value is the tolerance of the balance
// iterations.
#include <cstdint>

namespace hqz {

struct TMonthContext {
  static constexpr double kBalanceTolerance = 0.01;  // K
  // The Stefan-Boltzmann constant times 4.
  static constexpr double kFourSigma = 2.268e-7;

  double BalanceTolerance = kBalanceTolerance;

  // BuildPartGlobals().CalcMonth := Month, 0..12; any other index is a
  // range error, since every month operation indexes its 13 rows with it.
  static void SetMonth(int32_t month);
  static uint8_t CalcMonth();
  // The heating balance's month: its outdoor temperature and its length in
  // hours (and seconds); no value, or a value that is not a finite number,
  // gives no value.
  static void SetHeatingMonth(double te, double hours);
  // The cooling balance's month: the station's dry-bulb and sky
  // temperatures, their difference, the radiative coefficient 4σT³ at
  // their mean temperature, and the month's length in hours.
  static void SetCoolingMonth(double teC, double tsky, double hours);
  // Outside the month loops: the year, and no month's values.
  static void Clear();
};

}  // namespace hqz
