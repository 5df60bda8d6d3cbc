/*
 * Checks the U value of building components and the resistances it is made of, for walls, flat
 * roofs, ground components and components with a typed U. A test names materials by symbol, stacks
 * layers from them, calls GetU and then reads RL, R, Ri, Re and the corrected resistances of the
 * layers. Those fields are results that the calculation leaves behind, so the call that computes
 * them has to come before they are read. Norm settings in PhysicsGlobals() and the data version in
 * CoreGlobals() are shared state that also steers the outcome. Faults and missing data must end in
 * the no-value marker, not in a number.
 */
#include <gtest/gtest.h>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/building/resistance_tables.h"
#include "catalogs/physics/physics_test.h"
#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/collections/object_collection.h"

namespace hqz::test {
namespace {

// Supplies the materials and the reference wall whose resistance recurs as 3.329981 in the tests:
// 0.015 / 0.82 + 0.24 / 0.77 + 0.12 / 0.04. With the surface resistances 0.13 and 0.04 the total
// is 3.49998, so U is about 0.2857.
class TThermalTransmittanceTest : public TPhysicsTest {
 protected:
  // The base SetUp runs first, then the materials are added, because layers refer to them by
  // symbol only. Changing a lambda here shifts the expected numbers of nearly the whole file.
  void SetUp() override {
    TPhysicsTest::SetUp();
    AddLambda("TYNK", 0.82);
    AddLambda("CEGLA", 0.77);
    AddLambda("STYROPIAN", 0.04);
    AddLambda("OKLADZINA", 0.30);
  }
  // The wall of the example: plaster, brick, insulation, inside to outside.
  TCatBCMultylayerItem& Wall(const std::string& symbol = "SZ1") {
    // The order of the AddLayer calls is the order of the layers. Tests that append an air layer
    // afterwards rely on it landing on the outer side of the insulation.
    TCatBCMultylayerItem& wall = AddComponent(symbol, bcSZ);
    AddLayer(wall, "TYNK", "0.015");
    AddLayer(wall, "CEGLA", "0.24");
    AddLayer(wall, "STYROPIAN", "0.12");
    return wall;
  }
  // Appends to the layers of the cross that is current at the time of the call, so SetCurrentCross
  // changes where the next layer goes.
  TDatMatLayer* AddLayer(TCatBCMultylayerItem& bc, const std::string& symbol, const std::string& d) {
    return bc.AddLayer(bc.CurrentLayers(), symbol, d);
  }
  // The index counts within the current cross as well: after SetCurrentCross(1), index 0 is the
  // first layer of the second cross.
  TDatMatLayer* Layer(TCatBCMultylayerItem& bc, int32_t i) {
    return static_cast<TDatMatLayer*>(bc.CurrentLayers().At(i));
  }
};

// The component keeps what it read of its layers; every way the layers or
// their materials change reaches the next U.
TEST_F(TThermalTransmittanceTest, KeptLayerValuesFollowEveryChange) {
  // The steps build on each other, each starting from the wall the previous one left. Moving or
  // removing one changes the expected values of those after it.
  TCatBCMultylayerItem& wall = Wall();
  TDatMatLayer* plaster = Layer(wall, 0);
  EXPECT_NEAR(wall.GetU(), 1 / 3.49998, 1e-5);
  // Doubling the insulation from 0.12 to 0.24 adds another 0.12 / 0.04 = 3 to the resistance.
  Layer(wall, 2)->SetForD("0.24");
  EXPECT_NEAR(wall.GetU(), 1 / (3.49998 + 3), 1e-5);
  // A material edited in place: the edit raises the data version.
  static_cast<TCatMatLamItem*>(materials.FindByDisplaySymbol("STYROPIAN"))->LamSW = 0.08;
  // The material was written to directly, so the wall gets no notice of it; the raised version is
  // what makes it read the layers again. With lambda 0.08 the insulation gives 0.24 / 0.08 = 3,
  // which brings the total back to 3.49998.
  ++CoreGlobals().DataVersion;
  EXPECT_NEAR(wall.GetU(), 1 / 3.49998, 1e-5);
  AddLayer(wall, "TYNK", "0.015");
  EXPECT_NEAR(wall.GetU(), 1 / (3.49998 + 0.015 / 0.82), 1e-5);
  // The materials have no wet lambda, so the wet condition falls back on the average values and U
  // stays the same.
  wall.SetHumCond(kHumCondWet);
  EXPECT_NEAR(wall.GetU(), 1 / (3.49998 + 0.015 / 0.82), 1e-5);
  // The second cross holds a single brick layer of 0.77 / 0.77 = 1, which makes the expected total
  // easy to read: 1 + 0.13 + 0.04. Once it is current, the layers of the first cross no longer
  // count.
  TBCCross* second = wall.AddCross();
  wall.AddLayer(second->List1(), "CEGLA", "0.77");
  wall.SetCurrentCross(1);
  EXPECT_NEAR(wall.GetU(), 1 / (1 + 0.17), 1e-9);
  EXPECT_NEAR(Layer(wall, 0)->GetRcor(), 1, 1e-12);
  // A layer of another cross has no corrected resistance.
  EXPECT_TRUE(IsNoValueFloat(plaster->GetRcor()));
  // The type and the U norm choose the surface resistances.
  wall.SetTyp(bcSW);
  // An internal wall has 0.13 on both sides, hence 0.26 in place of 0.17. Under the other U norm,
  // set next, the two sides add up to 0.24.
  EXPECT_NEAR(wall.GetU(), 1 / (1 + 0.26), 1e-9);
  PhysicsGlobals().UNorm = 0;
  wall.ResetCalc();
  EXPECT_NEAR(wall.GetU(), 1 / (1 + 0.24), 1e-9);
  // Without a humidity condition nothing is computed.
  wall.SetHumCond(kNoValueInt);
  EXPECT_TRUE(IsNoValueFloat(wall.GetU()));
}

// A wall's results follow from its layers alone and are kept with them; a
// flat roof's also follow the air space and a ground component's the
// room's ground parameters, which every reset reads again.
TEST_F(TThermalTransmittanceTest, ResultsKeptWithTheLayersOnlyWhereNothingElseEnters) {
  TCatBCMultylayerItem& wall = Wall();
  const double u = wall.GetU();
  // Room parameters are passed to a wall that has no use for them. After the reset both U and Ri
  // must be what they were before.
  wall.CalculateU(0.5, 1, 30, 60);
  wall.ResetCalc();
  EXPECT_DOUBLE_EQ(wall.GetU(), u);
  EXPECT_DOUBLE_EQ(wall.Ri, 0.13);

  // With the air space at 0.05 the roof part counts with a factor of 0.8; at 0.25 it is dropped
  // and R becomes 3.0 + 0.10 + 0.09 = 3.19. U therefore rises, yet stays below 1 / 3.
  TCatBCMultylayerItem& roof = AddComponent("STDW", bcSTDW);
  AddLayer(roof, "STYROPIAN", "0.12");
  roof.AddLayer(roof.CurrentRoofLayers(), "CEGLA", "0.077");
  roof.ForHWP.SetText("0.05");
  const double low = roof.GetU();
  roof.ForHWP.SetText("0.25");
  roof.ResetCalc();
  // Still the old value: ResetCalc only marks the results as outdated, and Re moves to 0.09 with
  // the GetU call that follows.
  EXPECT_DOUBLE_EQ(roof.Re, 0.04);
  EXPECT_LT(roof.GetU(), 1 / 3.0);
  EXPECT_GT(roof.GetU(), low) << "the roof part above a wide air space no longer counts";
  EXPECT_DOUBLE_EQ(roof.Re, 0.09);

  PhysicsGlobals().QNorm = 0;
  TCatBCMultylayerItem& basement = AddComponent("SZG", bcSZG);
  AddLayer(basement, "CEGLA", "0.4");
  // Only the depth of 2.5 m is passed, the other three parameters being the no-value marker. The
  // Ri found for it must not survive the reset, after which the table is read for 1 m.
  basement.CalculateU(kNoValueFloat, 2.5, kNoValueFloat, kNoValueFloat);
  const double deep = basement.Ri;
  basement.ResetCalc();
  basement.GetU();
  EXPECT_NE(basement.Ri, deep) << "its own depth (none: 1 m) again";
  EXPECT_DOUBLE_EQ(basement.Ri, GroundWallTableRg(1.0));
}

TEST_F(TThermalTransmittanceTest, ExternalWallOfThreeLayers) {
  TCatBCMultylayerItem& wall = Wall();
  EXPECT_NEAR(wall.GetU(), 0.2857, 5e-5);
  EXPECT_NEAR(wall.RL, 3.32998, 5e-6);
  EXPECT_NEAR(wall.R, 3.49998, 5e-6);
  EXPECT_DOUBLE_EQ(wall.Ri, 0.13);
  EXPECT_DOUBLE_EQ(wall.Re, 0.04);
  // Of the three layers only the one with lambda 0.04 counts as insulation, so its 0.12 m and its
  // resistance of 3.0 are the whole result, while GetD sums all layers to 0.375.
  EXPECT_NEAR(wall.GetDInsul(), 0.12, 1e-12);
  EXPECT_NEAR(wall.GetRInsul(), 3.0, 1e-12);
  EXPECT_NEAR(wall.GetD(), 0.375, 1e-12);
  EXPECT_NEAR(Layer(wall, 1)->GetRcor(), 0.24 / 0.77, 1e-12);
}

TEST_F(TThermalTransmittanceTest, WellVentilatedAirLayerDropsTheOuterPart) {
  // The cladding alone would give 0.12 / 0.30 = 0.4. Behind the well ventilated layer it counts as
  // 0, the air layer itself adds just 0.00001, and the outer surface takes the inner value, so
  // both surfaces together give 0.26.
  TCatBCMultylayerItem& wall = Wall();
  AddLayer(wall, "WAR.POW.DW", "0.03");
  TDatMatLayer* cladding = AddLayer(wall, "OKLADZINA", "0.12");
  wall.GetU();
  EXPECT_NEAR(wall.RL, 3.32998 + 0.00001, 5e-6);
  EXPECT_DOUBLE_EQ(cladding->GetRcor(), 0);
  EXPECT_DOUBLE_EQ(wall.Re, 0.13);
  EXPECT_NEAR(wall.R, wall.RL + 0.26, 1e-12);
}

TEST_F(TThermalTransmittanceTest, SlightlyVentilatedAirLayerLimitsTheOuterPart) {
  // The two outer layers give 0.2 + 0.2 = 0.4, which is more than the 0.15 allowed outside a
  // slightly ventilated layer. Both are scaled by 0.15 / 0.4 = 0.375, so each keeps 0.075 and
  // their sum is exactly the limit.
  AddResistance("R02", 0.2, 10);
  TCatBCMultylayerItem& wall = Wall();
  TDatMatLayer* air = AddLayer(wall, "WAR.POW.SW", "0.03");
  TDatMatLayer* outer1 = AddLayer(wall, "R02", "0.02");
  TDatMatLayer* outer2 = AddLayer(wall, "R02", "0.02");
  wall.GetU();
  EXPECT_DOUBLE_EQ(air->GetR(), 0.09);  // half of 0.18
  EXPECT_NEAR(wall.RL, 3.329981 + 0.09 + 0.15, 1e-6);
  EXPECT_NEAR(outer1->GetRcor(), 0.2 * 0.375, 1e-12);
  EXPECT_NEAR(outer2->GetRcor(), 0.2 * 0.375, 1e-12);
  EXPECT_DOUBLE_EQ(outer1->GetRpcor(), 0);
  EXPECT_DOUBLE_EQ(wall.Re, 0.04);
}

TEST_F(TThermalTransmittanceTest, VentilatedLayersOfAnInternalWallAreOrdinaryLayers) {
  // Same air layer as in the cladding test, but on an internal wall: the plaster outside it keeps
  // its full 0.015 / 0.82, and the 0.26 comes from the ordinary 0.13 on either side.
  TCatBCMultylayerItem& wall = AddComponent("SW1", bcSW);
  AddLayer(wall, "CEGLA", "0.24");
  AddLayer(wall, "WAR.POW.DW", "0.03");
  TDatMatLayer* last = AddLayer(wall, "TYNK", "0.015");
  wall.GetU();
  EXPECT_NEAR(last->GetRcor(), 0.015 / 0.82, 1e-12);
  EXPECT_DOUBLE_EQ(wall.Re, 0.13);
  EXPECT_NEAR(wall.R, 0.24 / 0.77 + 0.00001 + 0.015 / 0.82 + 0.26, 1e-12);
}

TEST_F(TThermalTransmittanceTest, VentilatedFlatRoofByHeightOfTheAirSpace) {
  struct TCase {
    const char* Hwp;
    double Factor;  // of R2 + RWP; below 0: the roof part is dropped
  } const cases[] = {{"0.05", 0.8}, {"0.15", 0.5}, {"0.25", -1}};
  for (const TCase& c : cases) {
    // The height is part of the symbol so that each case has a component of its own.
    TCatBCMultylayerItem& roof = AddComponent(std::string("STDW") + c.Hwp, bcSTDW);
    roof.AddLayer(roof.CurrentLayers(), "STYROPIAN", "0.12");
    roof.AddLayer(roof.CurrentRoofLayers(), "CEGLA", "0.077");
    roof.ForHWP.SetText(c.Hwp);
    roof.GetU();
    // Taken from the table function and not written as a number, so this test checks how the air
    // space resistance is used and not its size. The 0.1 below is the brick of the roof part,
    // 0.077 / 0.77.
    const double rwp = AirLayerResistance(bcSTDW, roof.GetHWP());
    if (c.Factor < 0) {
      EXPECT_DOUBLE_EQ(roof.RPDcor, 0) << c.Hwp;
      EXPECT_DOUBLE_EQ(roof.Re, 0.09) << c.Hwp;
    } else {
      EXPECT_NEAR(roof.RPDcor, (0.1 + rwp) * c.Factor, 1e-12) << c.Hwp;
      EXPECT_DOUBLE_EQ(roof.Re, 0.04) << c.Hwp;
    }
    EXPECT_NEAR(roof.R, 3.0 + roof.RPDcor + 0.10 + roof.Re, 1e-12) << c.Hwp;
    // DStr covers the lower layers only, whereas GetD adds the roof part and the air space, even
    // where the roof part is dropped from the resistance.
    EXPECT_NEAR(roof.DStr, 0.12, 1e-12) << c.Hwp;
    EXPECT_NEAR(roof.GetD(), 0.12 + 0.077 + roof.GetHWP(), 1e-12) << c.Hwp;
  }
}

TEST_F(TThermalTransmittanceTest, DiagramDataAndEdgeInsulation) {
  AddLambda("CEGLA", 0.77);
  AddLambda("STYRO", 0.04);
  // A material given by its resistance, without a vapour resistance. It is enough for U but leaves
  // the vapour data incomplete.
  AddResistance("PUSTAK", 0.5, kNoValueFloat);
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  EXPECT_FALSE(wall.HasUAndRi()) << "no layers, no U";
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
  EXPECT_TRUE(wall.HasUAndRi());
  EXPECT_TRUE(wall.HasCompleteVapourData());
  wall.AddLayer(wall.CurrentLayers(), "PUSTAK", "0.25");
  EXPECT_TRUE(wall.HasUAndRi());
  EXPECT_FALSE(wall.HasCompleteVapourData()) << "a layer with R and without Rp";

  TCatBCMultylayerItem& floor = AddComponent("PG", bcPG);
  floor.AddLayer(floor.CurrentLayers(), "CEGLA", "0.1");
  EXPECT_TRUE(IsNoValueFloat(floor.GetHorizInsulationR()));
  floor.HorizInsulationDisplaySymbol = "STYRO";
  floor.ForHorizInsulationThickness.SetText("0.05");
  EXPECT_TRUE(IsNoValueFloat(floor.GetHorizInsulationR())) << "without a length";
  // The length is required but does not enter the value: 0.05 / 0.04 = 1.25 is thickness over
  // lambda alone.
  floor.ForHorizInsulationLength.SetText("1");
  EXPECT_DOUBLE_EQ(floor.GetHorizInsulationR(), 0.05 / 0.04);
  floor.VertInsulationDisplaySymbol = "STYRO";
  floor.ForVertInsulationThickness.SetText("0.1");
  floor.ForVertInsulationLength.SetText("0.5");
  EXPECT_DOUBLE_EQ(floor.GetVertInsulationR(), 0.1 / 0.04);
}

TEST_F(TThermalTransmittanceTest, MissingDataLeaveNoValue) {
  TCatBCMultylayerItem& empty = AddComponent("EMPTY", bcSZ);
  EXPECT_TRUE(IsNoValueFloat(empty.GetU()));
  EXPECT_TRUE(IsNoValueFloat(empty.GetD()));
  TCatBCMultylayerItem& noHum = Wall("NOHUM");
  noHum.SetHumCond(kNoValueInt);
  EXPECT_TRUE(IsNoValueFloat(noHum.GetU()));
  // Under the PN norm a floor on ground gets Rg 0.5 whatever a room passes.
  PhysicsGlobals().QNorm = 0;
  TCatBCMultylayerItem& floor = AddComponent("PG", bcPG);
  AddLayer(floor, "STYROPIAN", "0.1");
  floor.CalculateU(0.5, 1, 30, 60);
  EXPECT_NEAR(floor.R, 2.5 + 0.5, 1e-12);
}

// A layer without thickness and a material of λ 0 are faults of the layer:
// reported by its check, and no value instead of arithmetic with a marker.
TEST_F(TThermalTransmittanceTest, LayerFaultsAreReportedAndGiveNoValue) {
  AddLambda("ZERO", 0);
  AddResistance("RLAYER", 0.5, 100);
  TCatBCMultylayerItem& wall = Wall();
  // The two faults differ in effect. Lambda 0 leaves the layer without a resistance, so it adds
  // nothing to RL; the layer without thickness still brings its fixed 0.5 but leaves the wall's
  // total thickness unknown.
  TDatMatLayer* zero = AddLayer(wall, "ZERO", "0.1");
  TDatMatLayer* noD = AddLayer(wall, "RLAYER", "");
  EXPECT_TRUE(IsNoValueFloat(zero->GetR()));
  EXPECT_TRUE(IsNoValueFloat(wall.GetD()));
  EXPECT_NEAR(wall.RL, 3.329981 + 0.5, 1e-6);
  TErrorsWriter writer;
  // Collecting is switched on just for the two AddErrors calls and off again before the ASSERT,
  // which leaves the test at once when it fails.
  SetCollectingErrors(true);
  EXPECT_EQ(zero->AddErrors(&writer), 1);
  EXPECT_EQ(noD->AddErrors(&writer), 1);
  SetCollectingErrors(false);
  ASSERT_EQ(writer.Count(), 2);
  EXPECT_EQ(writer.Item(0)->MsgId, static_cast<int32_t>(kMsgLayerLambdaZero));
  EXPECT_EQ(writer.Item(1)->MsgId, static_cast<int32_t>(kMsgLayerWithoutThickness));
}

TEST_F(TThermalTransmittanceTest, AirLayersAndLayerValues) {
  struct TCase {
    int32_t Typ, Norm;
    double D, R;
  } const cases[] = {
      {bcSZ, kUNormEN6946, 0.03, 0.18},          {bcSZ, 0, 0.03, 0.17},
      {bcDACH, kUNormEN6946, 0.012, 0.154},      {bcSTRD, kUNormEN6946, 0.5, 0.23},
      {bcDW, kUNormEN6946, 0.03, kNoValueFloat},
  };
  for (const TCase& c : cases) EXPECT_NEAR(AirLayerResistanceForNorm(c.Typ, c.D, c.Norm), c.R, 1e-12) << c.Typ;

  // Three kinds of air layer in a roof: the still one has the full 0.154, the slightly ventilated
  // one half of it, and the well ventilated one a token 0.00001 whatever its thickness.
  TCatBCMultylayerItem& roof = AddComponent("DACH", bcDACH);
  TDatMatLayer* still = AddLayer(roof, "WAR.POW", "0.012");
  TDatMatLayer* slightly = AddLayer(roof, "WAR.POW.SW", "0.012");
  TDatMatLayer* well = AddLayer(roof, "WAR.POW.DW", "0.3");
  EXPECT_NEAR(still->GetR(), 0.154, 1e-12);
  EXPECT_NEAR(slightly->GetR(), 0.077, 1e-12);
  EXPECT_DOUBLE_EQ(well->GetR(), 0.00001);
  EXPECT_DOUBLE_EQ(still->GetRp(), 0.00001);
  EXPECT_NEAR(still->GetMi(), 1000000, 1e-6);
  EXPECT_DOUBLE_EQ(well->GetMi(), 9999999);

  AddLambda("WELNA", 0.04);
  // 1388.888888888889 is 1 / 0.00072, chosen so that Sd comes out as 1.
  AddResistance("SD1", 0.3, 1388.888888888889);
  TCatBCMultylayerItem& wet = AddComponent("WET", bcSZ);
  wet.SetHumCond(kHumCondWet);
  TDatMatLayer* wool = AddLayer(wet, "WELNA", "0.1");
  TDatMatLayer* sd = AddLayer(wet, "SD1", "0.05");
  EXPECT_DOUBLE_EQ(wool->GetLambda(), 0.04);  // no wet value: the average one
  EXPECT_DOUBLE_EQ(wool->GetR(), 2.5);
  EXPECT_DOUBLE_EQ(sd->GetSd(), 1);
}

TEST_F(TThermalTransmittanceTest, ImposedThicknessOfAMaterialWins) {
  // The material carries its own thickness of 0.02, which beats the 0.5 typed into the layer.
  // NotifyChanged then writes the imposed value back into the text, with four decimals.
  AddLambda("PLYTA", 0.2)->D = 0.02;
  TCatBCMultylayerItem& wall = AddComponent("W", bcSZ);
  TDatMatLayer* layer = AddLayer(wall, "PLYTA", "0.5");
  EXPECT_DOUBLE_EQ(layer->GetD(), 0.02);
  layer->NotifyChanged();
  EXPECT_EQ(layer->GetForD(), "0.0200");
}

// The neighbour's RL is read after it is brought up to date.
TEST_F(TThermalTransmittanceTest, GroundFloorReadsItsNeighbourUpToDate) {
  TCatBCMultylayerItem& wall = AddComponent("SZG", bcSZG);
  AddLayer(wall, "CEGLA", "0.4");
  TCatBCMultylayerItem& floor = AddComponent("PGP", bcPGP);
  AddLayer(floor, "STYROPIAN", "0.1");
  floor.SetSZGOnPGPiwDisplaySymbol("SZG");
  wall.SetPGPiwBySZGDisplaySymbol("PGP");
  // Guards the test itself: if the wall were already calculated, the check after floor.GetU()
  // would prove nothing.
  ASSERT_TRUE(wall.NeedsRecalc());
  const double fresh = floor.GetU();
  EXPECT_FALSE(wall.NeedsRecalc());
  EXPECT_NEAR(wall.RL, 0.4 / 0.77, 1e-12);
  // The second calculation finds the wall up to date while the first had to calculate it. Equal
  // results show that the order does not matter.
  floor.ResetCalc();
  EXPECT_DOUBLE_EQ(floor.GetU(), fresh);
  // Two components naming each other are calculated once each.
  EXPECT_FALSE(IsNoValueFloat(wall.GetU()));
}

TEST_F(TThermalTransmittanceTest, StandardComponentTakesItsTypedU) {
  TCatBCStandardItem item;
  item.SetTyp(bcOKZ);
  // A comma is accepted as the decimal separator, next to the point used in the other inputs.
  item.ForU.SetText("1,1");
  EXPECT_DOUBLE_EQ(item.GetU(), 1.1);
  item.SetFSet(true);
  item.ForL.SetText("1.5");
  item.ForH.SetText("1.2");
  // Without a glass area the share is 60. With one it is computed: 1.26 / (1.5 * 1.2) = 70
  // percent.
  EXPECT_DOUBLE_EQ(item.GetGlassShare(), 60);
  item.D_ForFGlass.SetText("1.26");
  EXPECT_NEAR(item.GetGlassShare(), 70, 1e-12);
}

TEST_F(TThermalTransmittanceTest, StandardComponentWithOnlyItsOwnTextsIsNotEmpty) {
  // Runs over pointers to members and takes a new item each time, so exactly one input is filled.
  // The humidity condition set before does not count as content.
  for (TFormulaInput TCatBCStandardItem::*input :
       {&TCatBCStandardItem::ForU, &TCatBCStandardItem::ForUp, &TCatBCStandardItem::ForD,
        &TCatBCStandardItem::D_ForDforLadd}) {
    TCatBCStandardItem item;
    item.SetHumCond(0);
    ASSERT_TRUE(item.IsEmpty());
    (item.*input).SetText("0.3");
    EXPECT_FALSE(item.IsEmpty());
  }
}

}  // namespace
}  // namespace hqz::test
