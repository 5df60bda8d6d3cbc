/*
 * Checks the ground heat loss calculator, the thermal bridge allowances and the rules for default
 * bridges. The calculator's results are compared with formulas written out separately below, to
 * 1e-12, so both sides must choose the same branch and the same limits. The calculator and
 * allowance tests use local objects only. The bridge tests share a small catalogue, which the
 * checked code reaches through PhysicsGlobals, so the fixture has to set those hooks first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/soil_heat_transfer.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/physics_test.h"
#include "core/checks/check_result.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// EN ISO 13370 written out here on its own, to check the calculator against.
constexpr double kPi = 3.141592653589793;
double SlabU(double lambda, double b, double dt) {
  if (dt < b) return 2 * lambda / (kPi * b + dt) * std::log(kPi * b / dt + 1);
  return lambda / (0.457 * b + dt);
}
// Half the depth is added before the branch is chosen, so a deep floor can move from the logarithm
// to the quotient.
double BasementFloorU(double lambda, double b, double dt, double z) { return SlabU(lambda, b, dt + 0.5 * z); }
double BasementWallU(double lambda, double dw, double dt, double z) {
  // The smaller thickness counts. In the cases below dw 3 with dt 2.8 gives 2.8, and dw 1.6 with
  // dt 6.3 gives 1.6.
  const double m = std::min(dw, dt);
  return 2 * lambda / (kPi * z) * (1 + 0.5 * m / (m + z)) * std::log(z / dw + 1);
}

TEST(SoilHeatTransferTest, ExampleOfTheSlab) {
  TSoilHeatTransfer soil;
  soil.A = 100, soil.P = 40, soil.W = 0.4, soil.Rf = 0.17 + 2.0 + 0.04;
  // A depth of 0 is raised to 0.001, which is why the transmittance below uses 4.82 + 0.0005 =
  // 4.8205.
  soil.SetZ(0);
  EXPECT_DOUBLE_EQ(soil.Z(), 0.001);
  EXPECT_DOUBLE_EQ(soil.CharacteristicDimension(), 5);
  EXPECT_NEAR(soil.FloorEquivalentThickness(), 4.82, 1e-12);
  EXPECT_NEAR(soil.FloorTransmittance(), 2 * 2.0 / (kPi * 5 + 4.8205) * std::log(kPi * 5 / 4.8205 + 1), 1e-12);
}

TEST(SoilHeatTransferTest, SlabsAndBasementsAgainstTheNorm) {
  struct TCase {
    double A, P, W, Rf, Rw, Z;
  } const cases[] = {
      {100, 40, 0.4, 2.21, 0, 0},    {300, 50, 0.3, 0.5, 0, 0},    {50, 30, 0.25, 4.0, 0, 0},
      {120, 44, 0.4, 1.2, 1.5, 2.5}, {80, 36, 0.3, 3.0, 0.8, 1.2}, {400, 80, 0.5, 0.3, 3.0, 3.0},
  };
  for (const TCase& c : cases) {
    TSoilHeatTransfer soil;
    soil.A = c.A, soil.P = c.P, soil.W = c.W, soil.Rf = c.Rf, soil.Rw = c.Rw;
    soil.SetZ(c.Z);
    const double b = 2 * c.A / c.P, dt = c.W + 2.0 * c.Rf, z = std::max(c.Z, 0.001);
    EXPECT_NEAR(soil.FloorTransmittance(), BasementFloorU(2.0, b, dt, z), 1e-12) << c.A;
    // Without Rw the wall thickness dw would be 0 and z / dw would divide by it.
    if (c.Rw > 0) {
      EXPECT_NEAR(soil.WallTransmittance(), BasementWallU(2.0, 2.0 * c.Rw, dt, z), 1e-12) << c.A;
    }
  }
}

TEST(SoilHeatTransferTest, BoundariesAndEdgeInsulation) {
  TSoilHeatTransfer soil;
  soil.A = 10, soil.P = 4, soil.W = 0, soil.Rf = 1.25;  // B' 5 = dt 2.5 + 0.5·z 5
  soil.SetZ(5);
  // Equality belongs to the quotient, 2 / 7.285 ≈ 0.27454; the logarithm would give about 0.27450,
  // far outside the tolerance.
  EXPECT_NEAR(soil.FloorU0(), 2.0 / (0.457 * 5 + 5), 1e-12);
  // Without an insulation width the correction is 0.
  EXPECT_DOUBLE_EQ(soil.EdgeCorrection(), 0);
  soil.DH = 1.0, soil.DNH = 0.1, soil.LambdaNH = 0.04;
  const double dt = 2.5, d = 0.1 * 2.0 / 0.04 - 0.1;
  // With dt 2.5 and d 4.9 psi is about -0.1335, so the insulation lowers the transmittance. Unlike
  // the floor formula, dt here leaves out the half depth.
  const double psi = -(2.0 / kPi) * (std::log(1.0 / dt + 1) - std::log(1.0 / (dt + d) + 1));
  EXPECT_NEAR(soil.EdgeCorrection(), psi, 1e-12);
  EXPECT_NEAR(soil.FloorTransmittance(), soil.FloorU0() + 2 * psi / 5, 1e-12);
  TSoilHeatTransfer tight;
  tight.A = 1e6, tight.P = 1, tight.Rf = 1e6, tight.Rw = 1e6;
  // The formula alone would give about 7e-7; results are held at 0.001 or more.
  EXPECT_DOUBLE_EQ(tight.FloorTransmittance(), 0.001);
  EXPECT_DOUBLE_EQ(tight.WallTransmittance(), 0.001);
}

TEST(ThermalBridgeAllowanceTest, WallsAndRoofs) {
  EXPECT_DOUBLE_EQ(WallBridgeAllowance(1, 3, 150), 0.20);  // index 3·1 + 2
  EXPECT_DOUBLE_EQ(WallBridgeAllowance(5, 100.05), 0.20);  // the second column
  // The column changes between 100.04 and 100.05, not at 100 itself.
  EXPECT_DOUBLE_EQ(WallBridgeAllowance(5, 100.04), 0.30);
  EXPECT_TRUE(IsNoValueFloat(WallBridgeAllowance(kNoValueByte, 1, 50)));
  EXPECT_TRUE(IsNoValueFloat(WallBridgeAllowance(9, 50)));
  EXPECT_DOUBLE_EQ(RoofBridgeAllowance(2, 7), 0.20);
  // Here 0 is a real allowance, unlike the no-value result for a missing argument.
  EXPECT_DOUBLE_EQ(RoofBridgeAllowance(0, 7), 0);
  EXPECT_DOUBLE_EQ(RoofBridgeAllowance(1, 2), 0.10);
  EXPECT_TRUE(IsNoValueFloat(RoofBridgeAllowance(1, kNoValueByte)));
}

class TBridgeCheckTest : public test::TPhysicsTest {
 protected:
  void SetUp() override {
    TPhysicsTest::SetUp();
    for (const auto& [symbol, typ] : {std::pair{"MW1", 1}, std::pair{"MW2", 2}, std::pair{"NC", kBridgeTypNotCalculated}}) {
      auto item = std::make_unique<TCatThermalBridgeItem>();
      item->SetSymbol(symbol);
      item->SetTyp(typ);
      bridges.InsertItem(std::move(item));
    }
    // Captures the fixture, so the hook may be called only while the fixture lives. An item of
    // another class is given as null.
    PhysicsGlobals().FindThermalBridge = [this](const std::string& symbol) {
      return dynamic_cast<TCatThermalBridgeItem*>(bridges.FindByDisplaySymbol(symbol));
    };
    PhysicsGlobals().BridgeTypeCaption = [](int32_t typ) { return "typ " + std::to_string(typ); };
  }
  TCat bridges;
};

TEST_F(TBridgeCheckTest, ADefaultBridgeMustBeOfItsRowsTypeOrNotCalculated) {
  TCheckResult result;
  EXPECT_TRUE(CheckDefaultBridgeSymbol("MW1", 1, result));
  EXPECT_TRUE(CheckDefaultBridgeSymbol("NC", 1, result));
  // A symbol that is not found has no type to compare, so it passes this check.
  EXPECT_TRUE(CheckDefaultBridgeSymbol("UNKNOWN", 1, result));
  EXPECT_EQ(result.Kind(), 0);
  EXPECT_FALSE(CheckDefaultBridgeSymbol("MW2", 1, result));
  EXPECT_EQ(result.Kind(), ckMessage);
  EXPECT_EQ(result.GetText(),
            "Mostek cieplny o symbolu '!BMW2!b' typu '!Btyp 2!b' jest niezgodny z wymaganym w tym miejscu mostkiem "
            "typu '!Btyp 1!b'.");
}

TEST_F(TBridgeCheckTest, LookUpsGoToTheSystemCatalogueBehindTheBridge) {
  TDatDefThermalBridge bridge;
  bridge.SetD_DisplaySymbol("MW1");
  EXPECT_EQ(bridge.GetCatForLookUps(), nullptr);  // no system catalogue anywhere
  TIndCat system;
  PhysicsGlobals().ThermalBridgeCat = &bridges;
  bridges.SetIndCat(&system);
  EXPECT_EQ(bridge.GetCatForLookUps(), &system);
  bridge.SetD_DisplaySymbol("UNKNOWN");
  // Looks the item up again under the new symbol; none is found, so the answer comes through
  // ThermalBridgeCat.
  bridge.RelinkCatItem();
  EXPECT_EQ(bridge.GetCatForLookUps(), &system) << "the module's";
  // The local system catalogue is destroyed before the fixture's bridges, which must not keep its
  // address.
  bridges.SetIndCat(nullptr);
}

}  // namespace
}  // namespace hqz
