/*
 * Compares the water, air and vapour formulas with worked values, some with their polynomial
 * written out term by term.
 */
#include "core/values/property_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hqz {
namespace {

TEST(PropertyFormulas, Water) {
  EXPECT_EQ(kWaterHeatCapacity, 4186.0);
  EXPECT_NEAR(WaterSpecificHeat(20), 4183.0, 1e-9);  // the lower branch up to and including 20
  // At 20 this upper polynomial would give 4178.514, so the 4183.0 above pins which branch owns
  // the boundary.
  EXPECT_NEAR(WaterSpecificHeat(20.5), 0.0107 * 20.5 * 20.5 - 0.7983 * 20.5 + 4190.2, 1e-9);
  EXPECT_NEAR(WaterSpecificHeat(20.5), 4178.331525, 1e-6);
  EXPECT_NEAR(WaterSpecificHeat(0), 4212.0, 1e-9);
  EXPECT_NEAR(WaterSpecificHeat(70), 4186.749, 1e-6);
}

TEST(PropertyFormulas, AirAndVapour) {
  EXPECT_NEAR(AirDensity(20), 1.2028, 1e-4);
  EXPECT_NEAR(AirDensity(0), 1.29268065268, 1e-12);
  EXPECT_EQ(AirSpecificHeat(-20), 1020.0);
  EXPECT_EQ(AirSpecificHeat(40), 1020.0);
  EXPECT_NEAR(VapourSaturationPressure(20), 2338.45, 0.01);
  EXPECT_NEAR(VapourSaturationPressure(0), 604.15072194, 1e-9);
  // At -10 the odd powers turn negative, which a wrong sign would not survive.
  EXPECT_NEAR(VapourSaturationPressure(-10), 4.6183e-4 * 1e4 - 24.46 + 136.267886 - 459.8310695 + 604.15072194, 1e-9);
}

}  // namespace
}  // namespace hqz
