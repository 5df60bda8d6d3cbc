// The seasonal-demand objects: a blank input takes the value of the part
// above, at the building a fixed default.
#include <gtest/gtest.h>

#include <memory>

#include "project/buildparts/energy_objects.h"
#include "project/energy/energy_fixture.h"
#include "project/zones/building_zone.h"

namespace hqz::test {
namespace {

class TSeasonalDemandTest : public TEnergyTest {
 protected:
  TDatEo& BuildingEo() { return *ClassCast<TDatEo>(building->Eo()); }
  TDatEo& EoOf(TDatBuildPartWithE& part) { return *ClassCast<TDatEo>(part.Eo()); }
};

TEST_F(TSeasonalDemandTest, ABlankZoneInputTakesTheBuildingsAndABlankBuildingOneTheDefault) {
  TDatBuildingZone* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  TDatEo& z = EoOf(*zone);
  TDatEo& b = BuildingEo();
  EXPECT_EQ(z.GetParentEo(), &b);
  EXPECT_EQ(b.GetParentEo(), nullptr);
  // The defaults at the top of the chain.
  EXPECT_EQ(z.Qc50(), 110);
  EXPECT_EQ(z.ResHG(), 65);
  EXPECT_EQ(z.ResHWHG(), 15);
  EXPECT_EQ(z.QlightChild(), 45);
  EXPECT_EQ(z.QHW50_100(), 25);
  EXPECT_EQ(z.Qlight50(), 15);
  EXPECT_EQ(z.Qlight50_100(), 30);
  EXPECT_EQ(z.Qlight100(), 45);
  EXPECT_EQ(z.Qel100(), 95);
  EXPECT_EQ(z.FlatsWithChild(), 1);
  // The building's values reach the blank zone; the zone's own stays.
  b.D_Qc50 = 130;
  b.D_ResHG = 70;
  b.D_FlatsWithChild = 0;
  EXPECT_EQ(z.Qc50(), 130);
  EXPECT_EQ(z.ResHG(), 70);
  EXPECT_EQ(z.FlatsWithChild(), 0);
  z.D_Qc50 = 90;
  EXPECT_EQ(z.Qc50(), 90);
  EXPECT_EQ(b.Qc50(), 130);
}

TEST_F(TSeasonalDemandTest, TheCountsAreTheTypedOnesElseTheCalculatedOnes) {
  TDatEo& b = BuildingEo();
  EXPECT_TRUE(IsNoValueInt(b.Nres()));
  b.CalcNres = 40;
  b.CalcNflat50 = 3;
  EXPECT_EQ(b.Nres(), 40);
  EXPECT_EQ(b.Nflat50(), 3);
  b.D_Nres = 12;
  EXPECT_EQ(b.Nres(), 12);
  b.SetD_ForNres("  2*6 ");
  EXPECT_EQ(b.D_ForNres, "2*6");
}

}  // namespace
}  // namespace hqz::test
