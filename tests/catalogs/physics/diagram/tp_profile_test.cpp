#include "catalogs/physics/diagram/tp_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogs/physics/building/bc_types.h"
#include "core/values/no_value.h"
#include "core/values/property_formulas.h"

namespace hqz::test {
namespace {

TEST(TPProfile, AirZoneSteps) {
  const double inner[] = {1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1};
  const double outer[] = {15.0 / 32, 7.0 / 32, 3.0 / 32, 1.0 / 32, 0};
  for (int32_t i = 1; i <= kAirZoneSteps; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(InnerZoneShare(i), inner[i - 1]);
    EXPECT_DOUBLE_EQ(OuterZoneShare(i), outer[i - 1]);
  }
}

TEST(TPProfile, AirSpaceFactorByHeight) {
  const struct {
    int32_t Typ;
    double Hwp, K;
  } cases[] = {{bcSTDW, 0.07, 0.8}, {bcSTDW, 0.08, 0.5}, {bcSTDW, 0.2, 0.5},
               {bcSTDW, 0.21, 0},   {bcSTDNW, 0.3, 1},   {bcDACH, 0.3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Typ << " " << c.Hwp);
    EXPECT_EQ(AirSpaceFactor(c.Typ, c.Hwp), c.K);
  }
}

TEST(TPProfile, SaturationStepsPerFiftieth) {
  EXPECT_EQ(SaturationSteps(0.001, 0.3), 2);
  EXPECT_EQ(SaturationSteps(0.030, 0.3), 5);
  EXPECT_EQ(SaturationSteps(0.3, 0.3), 50);
  // No extent to divide: the least number.
  EXPECT_EQ(SaturationSteps(0.1, 0), 2);
}

TEST(TPProfile, PartialPressure) {
  EXPECT_NEAR(VapourSaturationPressure(20), 2338.46, 0.005);
  EXPECT_NEAR(PartialVapourPressure(20, 50), 1169.23, 0.005);
  EXPECT_TRUE(IsNoValueFloat(PartialVapourPressure(20, kNoValueFloat)));
}

// A layer 0.1 wide in a component 0.4 wide, range 0..30: slope 75, strokes 2 apart.
TEST(TPProfile, HatchingSlopeSpacingAndClip) {
  const auto rising = HatchStrokes(0.1, 0.2, 0, 30, 0.4, true);
  // Starts from ymin + j·2 for j = -3 .. 14; j = -4 only touches the corner.
  ASSERT_EQ(rising.size(), 18u);
  for (const TSegment& s : rising) {
    EXPECT_NEAR((s.Y2 - s.Y1) / (s.X2 - s.X1), 75, 1e-9);
    EXPECT_GE(s.X1, 0.1 - 1e-12);
    EXPECT_LE(s.X2, 0.2 + 1e-12);
    EXPECT_GE(std::min(s.Y1, s.Y2), -1e-12);
    EXPECT_LE(std::max(s.Y1, s.Y2), 30 + 1e-12);
  }
  // j = 0 runs from the lower left corner to the right edge at 7.5.
  const TSegment& corner = rising[3];
  EXPECT_DOUBLE_EQ(corner.X1, 0.1);
  EXPECT_DOUBLE_EQ(corner.Y1, 0);
  EXPECT_NEAR(corner.X2, 0.2, 1e-12);
  EXPECT_NEAR(corner.Y2, 7.5, 1e-9);
  // The next stroke starts 2 higher on the left edge.
  EXPECT_NEAR(rising[4].Y1, 2, 1e-9);
  // Falling strokes mirror the rising ones.
  const auto falling = HatchStrokes(0.1, 0.2, 0, 30, 0.4, false);
  ASSERT_EQ(falling.size(), rising.size());
  EXPECT_NEAR(falling[3].Y1, 30, 1e-9);
  EXPECT_NEAR(falling[3].Y2, 22.5, 1e-9);
  EXPECT_NEAR((falling[5].Y2 - falling[5].Y1) / (falling[5].X2 - falling[5].X1), -75, 1e-9);
  // Nothing to hatch.
  EXPECT_TRUE(HatchStrokes(0.1, 0.1, 0, 30, 0.4, true).empty());
  EXPECT_TRUE(HatchStrokes(0, 0.1, 0, 30, 0, true).empty());
  EXPECT_TRUE(HatchStrokes(0, 0.1, 5, 5, 0.4, true).empty());
}

}  // namespace
}  // namespace hqz::test
