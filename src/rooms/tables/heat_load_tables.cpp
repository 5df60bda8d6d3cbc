/*
 * Looks up design heat load defaults in constant tables and classifies a typed heat capacity.
 * Direct lookups clamp or reject their indexes. The reheat factor instead checks its ranges, picks
 * one of four tables by building kind and construction class, and interpolates in it with
 * BicubicSpline.
 */
#include "rooms/tables/heat_load_tables.h"

#include "core/values/no_value.h"
#include "rooms/tables/spline.h"

namespace hqz {
namespace {

// n50 rows: building type 0 (single-family house), then types 1..8.
constexpr double kN50[9][4] = {{4.0, 7.0, 10.0, 4.0}, {2.0, 3.5, 5.0, 4.0}, {2.0, 3.5, 5.0, 4.0},
                               {2.0, 3.5, 5.0, 4.0},  {2.0, 3.5, 5.0, 4.0}, {2.0, 3.5, 5.0, 4.0},
                               {2.0, 3.5, 5.0, 4.0},  {2.0, 3.5, 5.0, 4.0}, {2.0, 3.5, 5.0, 4.0}};

constexpr double kReheatTimes[4] = {1, 2, 3, 4};
constexpr double kResidentialDrops[3] = {1, 2, 3};
constexpr double kOtherDrops[3] = {2, 3, 4};

// Reheat factors in W/m2: rows reheat time 1..4 h, columns the drops of the kind.
const TSplineMatrix kFrhResidential{4, 3, {11, 22, 45, 6, 11, 22, 4, 9, 16, 2, 7, 13}};
const TSplineMatrix kFrhLowMass{4, 3, {18, 27, 36, 9, 18, 22, 6, 11, 18, 4, 6, 11}};
const TSplineMatrix kFrhMediumMass{4, 3, {23, 30, 27, 16, 20, 24, 13, 16, 18, 11, 13, 16}};
const TSplineMatrix kFrhHighMass{4, 3, {25, 27, 31, 22, 23, 25, 18, 18, 18, 16, 16, 16}};

// The tolerance above a grid's last point.
constexpr double kGridTolerance = 0.0001;

}  // namespace

// Types above 8 share the last row: type 12 with tightness 1 reads row 8 and gives 3.5.
double GetN50Default(int32_t buildingType, int32_t tightness) {
  if (buildingType < 0 || tightness < 0 || tightness > 3) return kNoValueFloat;
  const int32_t row = buildingType > 8 ? 8 : buildingType;
  return kN50[row][tightness];
}

// The limits are the midpoints of neighbouring kCmATable values in kJ, such as (80 + 110) / 2 =
// 95. A value on a limit goes to the heavier class, so 95 is light.
int32_t GetHeatCapacityClass(double cmA) {
  if (IsNoValueFloat(cmA)) return kNoValueInt;
  if (cmA < 95) return kConstrVeryLight;
  if (cmA < 137.5) return kConstrLight;
  if (cmA < 212.5) return kConstrMedium;
  if (cmA < 315) return kConstrHeavy;
  return kConstrVeryHeavy;
}

int32_t GetFrhDefault(bool residential, int32_t constrClass, double drop, double reheatTime, double& frh) {
  frh = kNoValueFloat;
  if (IsNoValueInt(constrClass)) return kFrhOk;
  // The tolerance widens just the upper end: 4.00005 h passes, while 0.99995 h is rejected.
  if (reheatTime < 1 || reheatTime > 4 + kGridTolerance) return kFrhTimeOutside;
  const double lowest = residential ? 1 : 2;
  if (drop < lowest || drop > lowest + 2 + kGridTolerance) return kFrhDropOutside;
  // Outside residential buildings, a class that is neither light, very light nor medium stays with
  // this table.
  const TSplineMatrix* table = &kFrhHighMass;
  if (residential) {
    if (constrClass != kConstrVeryHeavy && constrClass != kConstrHeavy) return kFrhResidentialNotHeavy;
    table = &kFrhResidential;
  } else if (constrClass == kConstrLight || constrClass == kConstrVeryLight) {
    table = &kFrhLowMass;
  } else if (constrClass == kConstrMedium) {
    table = &kFrhMediumMass;
  }
  double value = kNoValueFloat;
  // On a grid point the table value comes back: a medium, non-residential room with 2 h and a drop
  // of 3 K gives 20.
  const int32_t code = BicubicSpline(kReheatTimes, 4, residential ? kResidentialDrops : kOtherDrops, 3, *table,
                                     reheatTime, drop, value);
  if (code == 0) frh = value;
  return code;
}

}  // namespace hqz
