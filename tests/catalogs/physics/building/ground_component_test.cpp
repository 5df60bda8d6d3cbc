// The ground path of components against the ground: under EN 12831 through
// the EN ISO 13370 calculator with the groundwater factor and the limit of
// Rg, under PN-B-03406 through the ground tables. Every number below is
// worked out by hand from the formulas, with λ of the ground 2.0 and the
// defaults A = 100 m², P = 40 m unless a room passes its own.
#include <gtest/gtest.h>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/physics_test.h"
#include "core/values/no_value.h"

namespace hqz::test {
namespace {

class TGroundComponentTest : public TPhysicsTest {
 protected:
  void SetUp() override {
    TPhysicsTest::SetUp();
    AddLambda("CEGLA", 0.77);
    AddLambda("STYROPIAN", 0.04);
  }
  // A wall of 0.385 m brick (RL 0.385 / 0.77 = 0.5, D 0.385).
  TCatBCMultylayerItem& Wall(const std::string& symbol, int32_t typ) {
    TCatBCMultylayerItem& wall = AddComponent(symbol, typ);
    wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.385");
    return wall;
  }
  // A floor of 0.08 m insulation (RL 0.08 / 0.04 = 2.0).
  TCatBCMultylayerItem& Floor(const std::string& symbol, int32_t typ) {
    TCatBCMultylayerItem& floor = AddComponent(symbol, typ);
    floor.AddLayer(floor.CurrentLayers(), "STYROPIAN", "0.08");
    return floor;
  }
};

// Floor on ground beside an external wall, A 100 m², P 40 m:
//   B' = 2·100 / 40 = 5; Rf = 0.17 + RL 2.0 + 0.04 = 2.21; w = 0.385 (the wall's D);
//   dt = w + λ·Rf = 0.385 + 4.42 = 4.805; z = 0 counts as 0.001: dt + 0.5·z = 4.8055 < B', so
//   U0 = 2λ / (π·B' + 4.8055) · ln(π·B' / 4.8055 + 1) = 4 / 20.5134633 · ln(4.2687469) = 0.28299859;
//   Rg = 1 / U0 − RL = 3.53358645 − 2.0 = 1.53358645 and R = 3.53358645.
// Groundwater 0.8 m below the floor (closer than 1 m): R / 1.15, U = 1.15·U0 = 0.32544838;
// at 1.0 m U stays U0. Rg limited to 1.0: R = 3.0, U = 1/3, or 1.15/3 with the high groundwater.
TEST_F(TGroundComponentTest, FloorOnGroundWithGroundwaterAndTheLimitOfRg) {
  Wall("SZ", bcSZ);
  TCatBCMultylayerItem& floor = Floor("PG", bcPG);
  floor.SetSZOnPGDisplaySymbol("SZ");
  const double u0 = 0.2829985948489315;
  // Its own read: the module's defaults for A and P, no groundwater level known.
  EXPECT_NEAR(floor.GetU(), u0, 1e-12);
  EXPECT_NEAR(floor.Ri, 1.5335864495504428, 1e-12);
  EXPECT_NEAR(floor.R, 3.5335864495504428, 1e-12);

  floor.CalculateU(1.0, kNoValueFloat, 40, 100);
  EXPECT_NEAR(floor.GetU(), u0, 1e-12);
  floor.CalculateU(0.8, kNoValueFloat, 40, 100);
  EXPECT_NEAR(floor.GetU(), 1.15 * u0, 1e-12);
  EXPECT_NEAR(floor.R, 3.5335864495504428 / 1.15, 1e-12);
  EXPECT_NEAR(floor.Ri, 1.5335864495504428, 1e-12) << "the factor divides R, not Rg";

  PhysicsGlobals().CorrectRg = true;
  PhysicsGlobals().CorrectedRGmax = 1.0;
  floor.CalculateU(1.0, kNoValueFloat, 40, 100);
  EXPECT_DOUBLE_EQ(floor.Ri, 1.0);
  EXPECT_NEAR(floor.GetU(), 1 / 3.0, 1e-12);
  floor.CalculateU(0.8, kNoValueFloat, 40, 100);
  EXPECT_NEAR(floor.GetU(), 1.15 / 3.0, 1e-12);
  // The default limit 2.0 is above this Rg.
  PhysicsGlobals().CorrectedRGmax = 2.0;
  floor.CalculateU(1.0, kNoValueFloat, 40, 100);
  EXPECT_NEAR(floor.GetU(), u0, 1e-12);
}

// A basement wall and a basement floor naming each other, both 2 m below ground (HSG):
// wall: z = 2; Rf = 0.17 + 2.0 (the floor's RL) + 0.04 = 2.21; Rw = 0.13 + 0.5 + 0.04 = 0.67;
//   w = 0.385 (its own D); dt = 4.805; dw = λ·Rw = 1.34 < dt, so m = dw = 1.34;
//   Uw = 2λ / (π·z) · (1 + 0.5·m / (m + z)) · ln(z / dw + 1)
//      = 0.63661977 · 1.20059880 · 0.91330119 = 0.69805888; Rg = 1 / Uw − 0.5 = 0.93254392.
// floor: z = 2; w = 0.385 (the wall's D); dt = 4.805; dt + 0.5·z = 5.805 > B' = 5, so
//   U0 = λ / (0.457·B' + dt + 0.5·z) = 2 / 8.09 = 0.24721879; Rg = 8.09 / 2 − 2.0 = 2.045.
// Z with the project's ground level 100.0 and groundwater level 97.5: 100 − 97.5 − HSG 2 = 0.5,
// below 1 m: the floor's U becomes 1.15 · 2 / 8.09 = 0.28430161; the wall's is never raised.
// A typed D_Z of 3 m wins over the levels: not raised.
TEST_F(TGroundComponentTest, BasementWallAndFloorUnderEN) {
  TCatBCMultylayerItem& wall = Wall("SZG", bcSZG);
  TCatBCMultylayerItem& floor = Floor("PGP", bcPGP);
  wall.SetPGPiwBySZGDisplaySymbol("PGP");
  floor.SetSZGOnPGPiwDisplaySymbol("SZG");
  wall.ForHSG.SetText("2");
  floor.ForHSG.SetText("2");
  EXPECT_NEAR(wall.GetU(), 0.6980588761690253, 1e-12);
  EXPECT_NEAR(wall.Ri, 0.9325439216360081, 1e-12);
  EXPECT_NEAR(floor.GetU(), 2 / 8.09, 1e-12);
  EXPECT_NEAR(floor.Ri, 2.045, 1e-12);
  EXPECT_TRUE(IsNoValueFloat(floor.GetZ()));

  PhysicsGlobals().GroundLevel = 100.0;
  PhysicsGlobals().GroundwaterLevel = 97.5;
  wall.ResetCalc();
  floor.ResetCalc();
  EXPECT_DOUBLE_EQ(floor.GetZ(), 0.5);
  EXPECT_NEAR(floor.GetU(), 1.15 * 2 / 8.09, 1e-12);
  EXPECT_NEAR(wall.GetU(), 0.6980588761690253, 1e-12);
  // A room passing its groundwater distance overrides Z.
  floor.CalculateU(1.2, kNoValueFloat, kNoValueFloat, kNoValueFloat);
  EXPECT_NEAR(floor.GetU(), 2 / 8.09, 1e-12);

  floor.ForD_Z.SetText("3");
  floor.ResetCalc();
  EXPECT_DOUBLE_EQ(floor.GetZ(), 3);
  EXPECT_NEAR(floor.GetU(), 2 / 8.09, 1e-12);
}

// The tables of PN-B-03406 (linear between their points):
//   wall against the ground, Rg by its depth: HSG 2 m gives 0.6 (R = 0.5 + 0.6 = 1.1); a room's
//   2.5 m lies between 2 → 0.6 and 3 → 0.8: 0.7 (R = 1.2);
//   basement floor (type 6), Rg = min(table at B, 0.57·Z + 0.09): B 6 m → 0.9 and Z 1 m → 0.66
//   give 0.66 (R = 2.66); B 5 m → between 4 → 0.6 and 6 → 0.9: 0.75, Z 2 m → 1.23, give 0.75;
//   second-zone floor (type 16): B 12 m → between 10 → 1.1 and 15 → 1.5: 1.26, Z 3 m → 1.8,
//   give 1.26 (R = 3.26); without a typed D_Z (the levels count under EN only) Rg and U are no value.
TEST_F(TGroundComponentTest, GroundTablesUnderPN) {
  PhysicsGlobals().QNorm = 0;
  PhysicsGlobals().GroundLevel = 100.0;
  PhysicsGlobals().GroundwaterLevel = 97.5;
  TCatBCMultylayerItem& wall = Wall("SZG", bcSZG);
  wall.ForHSG.SetText("2");
  EXPECT_NEAR(wall.GetU(), 1 / 1.1, 1e-12);
  EXPECT_NEAR(wall.Ri, 0.6, 1e-12);
  wall.CalculateU(kNoValueFloat, 2.5, 40, 100);
  EXPECT_NEAR(wall.Ri, 0.7, 1e-12);
  EXPECT_NEAR(wall.GetU(), 1 / 1.2, 1e-12);

  struct TCase {
    int32_t Typ;
    const char *B, *Z;
    double Rg;
  } const cases[] = {
      {bcPGP, "6", "1", 0.66},
      {bcPGP, "5", "2", 0.75},
      {bcPG2, "12", "3", 1.26},
      {bcPG2, "12", "", kNoValueFloat},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Typ) + " B " + c.B + " Z " + c.Z);
    TCatBCMultylayerItem& floor = Floor(std::string("F") + c.B + c.Z, c.Typ);
    floor.ForBPG.SetText(c.B);
    floor.ForD_Z.SetText(c.Z);
    const double u = floor.GetU();
    if (IsNoValueFloat(c.Rg)) {
      EXPECT_TRUE(IsNoValueFloat(floor.Ri));
      EXPECT_TRUE(IsNoValueFloat(u));
    } else {
      EXPECT_NEAR(floor.Ri, c.Rg, 1e-12);
      EXPECT_NEAR(u, 1 / (2.0 + c.Rg), 1e-12);
    }
  }
}

}  // namespace
}  // namespace hqz::test
