// The room's ventilation system: infiltration, the room balances of both
// norms, the room-type defaults and the monthly split of the flows, with
// the numbers of the design rules.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "catalogs/physics/modules/bc_module.h"
#include "core/values/property_formulas.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/global_data_scope.h"
#include "project/common/dat_common.h"
#include "project/global/dat_global.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_vent_system.h"

namespace hqz::test {
namespace {

// Each test works on the ventilation system that a heated room owns. The fixture builds the
// globals, routes the room-type queries into its own array and brings the room up to date. A test
// then picks a ventilation type, types in flows where it needs them, recalculates and compares the
// flows and losses with hand-worked numbers. The hooks, links and globals are process-wide state,
// so whatever a test changes there has to be put back before the next one runs.
constexpr int32_t kType = 1;

// A room of 50 m3 at 20 °C, n50 3, one window, no shielding, its floor 2 m
// above the ground and 2.7 m high; the design outdoor temperature is -20 °C.
class RoomVentSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    scope = std::make_unique<TGlobalDataScope>();
    common = std::make_unique<TDM_DatCommon>();
    common->Clear();
    common->Te = -20;
    scope->Global->PF_ScreeningClass->SetAsInteger(0);
    scope->Global->PF_GroundLevel->SetAsFloat(0);
    TRoomModuleHooks& hooks = RoomModuleHooks();
    hooks.RoomTypeExists = [](int32_t type) { return type == kType; };
    // The hook reads the array at each call, so a test that changes an element sees it in the next
    // recalculation. It captures the fixture, which is why TearDown has to reset the hooks before
    // the fixture dies.
    hooks.RoomTypeValue = [this](int32_t, int32_t value) { return typeValues[value]; };
    room = std::make_unique<TDatRoom>();
    room->SetD_HeatingType(1);
    room->RoomType = kType;
    // The entry text and its number are set separately here and in the lines below; change both
    // together, or the room holds a text that disagrees with its value.
    room->SetD_ForV("50");
    room->D_V = 50;
    room->D_ForN50 = "3";
    room->D_N50 = 3;
    room->D_ForHs = "2.7";
    room->D_Hs = 2.7;
    room->SetD_ForFloorLevel("2");
    room->D_FloorLevel = 2;
    room->D_ForTiH = "20";
    room->D_TiH = 20;
    vent = room->GetRoomVentSystem();
    // The room's recalculation hands its system the openings its geometry
    // pass counts (none here): once the room is current, the system keeps
    // the one window given to it.
    room->GetQHL();
    vent->WindowAndDorCount = 1;
  }
  void TearDown() override {
    // The room goes first, while the hooks and the global objects it was built on still exist. It
    // owns the ventilation system, so vent dangles from here on.
    room.reset();
    ResetRoomVentLinks();
    ResetRoomModuleHooks();
    common.reset();
    scope.reset();
  }
  // Marks a value as typed by giving it a non-empty text, then writes the number straight into the
  // field. The "x" is only a marker and is no number; the value is assigned last so that it stands
  // whatever the setter does.
  static void Type(TDatVentSystem& system, TDatVentSystem::TFormulaText text, double& value, double typed) {
    system.SetFormulaText(text, "x");
    value = typed;
  }

  // TiH, TiC, Nvmin, VeminShare, Vex, NvminOld of the room type.
  double typeValues[6] = {20, 26, 0.5, 100, 60, 1.5};
  std::unique_ptr<TGlobalDataScope> scope;
  std::unique_ptr<TDM_DatCommon> common;
  std::unique_ptr<TDatRoom> room;
  TDatRoomVentSystem* vent = nullptr;
};

// The 9 m3/h come from 2 x 50 m3 x n50 3 x shielding 0.03 x height factor 1.0. No flow correction
// has run, so the reduced value is the same.
TEST_F(RoomVentSystem, OneWindowWithoutShieldingGivesNineCubicMetresOfInfiltration) {
  vent->CalcInfiltration();
  EXPECT_DOUBLE_EQ(vent->EScreening, 0.03);
  EXPECT_DOUBLE_EQ(vent->EtaWind, 1.0);
  EXPECT_DOUBLE_EQ(vent->Vinf, 9);
  EXPECT_DOUBLE_EQ(vent->VinfVRed, 9);
}

// The height factor goes by the middle of the room above ground, floor level plus half of 2.7 m.
// So 8.6 gives 9.95 m and still 1.0, 8.7 gives 10.05 m and 1.2, and 28.7 gives 30.05 m and 1.5.
// Two or more openings share one shielding column, and without openings the coefficient is 0.
TEST_F(RoomVentSystem, ScreeningAndHeightFollowTheirTables) {
  const struct {
    int32_t Openings, Class;
    double Floor, EScreening, EtaWind;
  } cases[] = {
      {0, 2, 2, 0, 1.0},      {1, 1, 2, 0.02, 1.0},  {1, 2, 8.6, 0.01, 1.0}, {2, 0, 8.7, 0.05, 1.2},
      {3, 1, 28.6, 0.03, 1.2}, {5, 2, 28.7, 0.02, 1.5},
  };
  for (const auto& c : cases) {
    vent->WindowAndDorCount = c.Openings;
    scope->Global->PF_ScreeningClass->SetAsInteger(c.Class);
    room->D_FloorLevel = c.Floor;
    vent->CalcInfiltration();
    EXPECT_DOUBLE_EQ(vent->EScreening, c.EScreening) << c.Openings << " " << c.Class;
    EXPECT_DOUBLE_EQ(vent->EtaWind, c.EtaWind) << c.Floor;
  }
}

// The room takes the larger of minimum flow and infiltration, the building sum the larger of
// minimum flow and half the infiltration. With a minimum of 5 the room has max(5, 9) = 9, the
// building max(5, 4.5) = 5. The 40 is the difference between 20 and -20 °C.
TEST_F(RoomVentSystem, NaturalVentilationTakesTheLargerFlowAndCountsHalfTheInfiltrationForTheBuilding) {
  const struct {
    double Vmin, Vv, Qv, ForBuilding;
  } cases[] = {
      {25, 25, 0.34 * 25 * 40, 0.34 * 25 * 40},
      {5, 9, 0.34 * 9 * 40, 0.34 * 5 * 40},
  };
  for (const auto& c : cases) {
    Type(*vent, TDatVentSystem::ftVmin, vent->D_Vmin, c.Vmin);
    vent->Recalc();
    // No type was set, so this also pins individual natural ventilation as the default.
    EXPECT_EQ(vent->GetCalcVtype(), kIVN);
    EXPECT_DOUBLE_EQ(vent->Vv, c.Vv) << c.Vmin;
    EXPECT_DOUBLE_EQ(vent->Qv, c.Qv);
    EXPECT_DOUBLE_EQ(vent->GetQvForBuildingSum(), c.ForBuilding);
    EXPECT_DOUBLE_EQ(vent->HVbtr, c.Qv / 40);
  }
}

// This type has no minimum flow at all, hence no value rather than 0. The infiltration enters at
// the outdoor temperature, and the building counts 4.5 of its 9 m3/h.
TEST_F(RoomVentSystem, NoVentilationHasOnlyInfiltration) {
  vent->SetD_Vtype(kIVNO);
  vent->Recalc();
  EXPECT_DOUBLE_EQ(vent->Vv, 9);
  EXPECT_DOUBLE_EQ(vent->Tv, -20);
  EXPECT_DOUBLE_EQ(vent->Qv, 0.34 * 9 * 40);
  EXPECT_DOUBLE_EQ(vent->GetQvForBuildingSum(), 0.34 * 9 * 40 / 2);
  EXPECT_TRUE(IsNoValueFloat(vent->GetVmin()));
}

TEST_F(RoomVentSystem, ATypedSupplyLiftsTheDefaultExhaust) {
  vent->SetD_Vtype(kIVMNW);
  Type(*vent, TDatVentSystem::ftVsu, vent->D_Vsu, 100);
  Type(*vent, TDatVentSystem::ftTsu, vent->D_Tsu, 16);
  vent->Recalc();
  // The room type's 60 remains the minimum exhaust; only the exhaust in use rises to the supply of
  // 100. Nothing is then left to be drawn through the envelope.
  EXPECT_DOUBLE_EQ(vent->GetVexmin(), 60);
  EXPECT_DOUBLE_EQ(vent->GetVex(), 100);
  EXPECT_DOUBLE_EQ(vent->GetVc(), 0);
  EXPECT_DOUBLE_EQ(vent->GetVmechinf(), 0);
  EXPECT_DOUBLE_EQ(vent->Vv, 109);
  EXPECT_DOUBLE_EQ(vent->Qv, 0.34 * (9 * 40 + 100 * (20 - 16)));
}

// With transfer air the typed supply is reduced by it, and the balance
// closes with what is left: the inflows equal the exhaust.
TEST_F(RoomVentSystem, TransferAirReducesTheTypedSupplyInTheWholeBalance) {
  vent->SetD_Vtype(kIVMNW);
  Type(*vent, TDatVentSystem::ftVsu, vent->D_Vsu, 100);
  Type(*vent, TDatVentSystem::ftTsu, vent->D_Tsu, 16);
  Type(*vent, TDatVentSystem::ftVc, vent->D_Vc, 20);
  vent->Recalc();
  EXPECT_DOUBLE_EQ(vent->GetVex(), 100);
  EXPECT_DOUBLE_EQ(vent->GetVc(), 20);
  EXPECT_DOUBLE_EQ(vent->CVsu, 80);
  EXPECT_DOUBLE_EQ(vent->GetVmechinf(), 0);
  EXPECT_DOUBLE_EQ(vent->Vv, 109);
  // The supply temperature is the mean weighted by flow: (1280 + 400 - 180) / 109, about 13.8 °C.
  EXPECT_DOUBLE_EQ(vent->Tv, (80 * 16 + 20 * 20 + 9 * -20) / 109.0);
  // Transfer air arrives at room temperature, so its term is zero: it adds to the flow but not to
  // the loss.
  EXPECT_DOUBLE_EQ(vent->Qv, 0.34 * (9 * 40 + 20 * (20 - 20) + 80 * (20 - 16)));
}

// A value of 2.0 is an air change and gives 2 x 50 = 100 m3/h, while 30 is already a flow. 2.6 is
// a flow too, but lies below the minimum of 0.5 x 50 = 25, which then stands.
TEST_F(RoomVentSystem, ARoomTypeExhaustUpToTwoAndAHalfIsAnAirChange) {
  const struct {
    double TypeVex, Vexmin;
  } cases[] = {{2.0, 100}, {30, 30}, {2.6, 25}};
  vent->SetD_Vtype(kIVMW);
  for (const auto& c : cases) {
    typeValues[4] = c.TypeVex;
    vent->Recalc();
    EXPECT_DOUBLE_EQ(vent->GetVexmin(), c.Vexmin) << c.TypeVex;
  }
}

TEST_F(RoomVentSystem, AnExhaustUnitDrawsItsExhaustInThroughTheEnvelope) {
  vent->SetD_Vtype(kIVMW);
  vent->Recalc();
  EXPECT_DOUBLE_EQ(vent->GetVex(), 60);
  EXPECT_DOUBLE_EQ(vent->GetVmechinf(), 60);
  EXPECT_DOUBLE_EQ(vent->Vv, 69);
  EXPECT_DOUBLE_EQ(vent->Qv, 0.34 * 69 * 40);
  // The building halves only the 9 m3/h of infiltration; the 60 drawn in by the exhaust count in
  // full.
  EXPECT_DOUBLE_EQ(vent->GetQvForBuildingSum(), 0.34 * (60 + 4.5) * 40);
}

TEST_F(RoomVentSystem, WithoutOpeningsTheCertificateCountsNoInfiltrationWhenAsked) {
  scope->Global->CertificateQuery = [] { return true; };
  vent->WindowAndDorCount = 0;
  const struct {
    bool Option;
    double VinfEcer;
  } cases[] = {{true, 0}, {false, 0.05 * 3 * 50}};
  for (const auto& c : cases) {
    // The link reads the current case by reference, so it must not outlive this test; TearDown
    // resets the links.
    RoomVentLinks().CalcInfOnlyIfWindowOrDor = [&c] { return c.Option; };
    vent->CalcInfiltration();
    EXPECT_DOUBLE_EQ(vent->VinfEcer, c.VinfEcer) << c.Option;
    EXPECT_DOUBLE_EQ(vent->VinfVoEcer, c.VinfEcer);
  }
}

TEST_F(RoomVentSystem, UnderTheOlderNormARoomWithoutAirItemsGetsTheRoomTypesOne) {
  DM_CatBC()->PF_QNorm->SetAsInteger(0);
  vent->Recalc();
  // An assertion that stops the test, because the next line reads element 0.
  ASSERT_EQ(room->AirItems().Count(), 1);
  const auto* item = dynamic_cast<const TDatVVent_InRoom*>(room->AirItems().At(0));
  ASSERT_NE(item, nullptr);
  // The air change is the last room-type value, 1.5, and gives 1.5 x 50 = 75 m3/h of outdoor air.
  EXPECT_DOUBLE_EQ(item->GetNVv(), 1.5);
  EXPECT_DOUBLE_EQ(item->GetTv(), -20);
  EXPECT_FALSE(item->IsEmpty());
  EXPECT_EQ(vent->GetVtype(), kVOld);
  EXPECT_DOUBLE_EQ(vent->Vv, 75);
  EXPECT_DOUBLE_EQ(vent->Qvold, 0.34 * 75 * 40);
  // The project's default use (90: 9 W/m³) gives the heated room its gains,
  // which its ventilation loss is reduced by.
  EXPECT_DOUBLE_EQ(vent->QhgOld, 50 * 9.0);
  // 1020 W of ventilation loss less 450 W of gains leaves 570 W.
  EXPECT_DOUBLE_EQ(vent->Qv, 0.34 * 75 * 40 - 50 * 9.0);
  EXPECT_TRUE(IsNoValueFloat(vent->Vinf));
}

TEST_F(RoomVentSystem, TheFlowsOfAMonthSplitByOperatingTime) {
  vent->SetD_Vtype(kIVMNW);
  vent->Recalc();
  const struct {
    double BetaV;
    TReducedFlows Expected;
  } cases[] = {{100, {0, 5, 10, 100}}, {80, {12, 5.2, 8, 80}}};
  // At 80 % operation x and m shrink to 0.8 of 10 and 100, while i mixes both states: 0.8 x 5 +
  // 0.2 x 6 = 5.2. At 100 % the share of the idle time drops out.
  for (const auto& c : cases) {
    Type(*vent, TDatVentSystem::ftBetaV, vent->D_BetaV, c.BetaV);
    const TReducedFlows r = vent->SplitReducedFlows(0, 10, 4, 6, 5, 100);
    EXPECT_DOUBLE_EQ(r.o, c.Expected.o) << c.BetaV;
    EXPECT_DOUBLE_EQ(r.i, c.Expected.i);
    EXPECT_DOUBLE_EQ(r.x, c.Expected.x);
    EXPECT_DOUBLE_EQ(r.m, c.Expected.m);
  }
}

TEST_F(RoomVentSystem, UnbalancedFlowsLowerTheCorrectedInfiltration) {
  vent->CalcInfiltration();
  const struct {
    bool Correct;
    int32_t Openings;
    // The 0.2 in the formula is the imbalance over twice the n50 flow, (60 - 0) / 300. Equal flows
    // make it zero and leave 9; without openings the result is 0, and with the correction off the
    // value is not touched.
    double Vex, Vsu, Vinf;
  } cases[] = {
      // 300 x 0.03 / (1 + (15 / 0.03) x 0.2^2)
      {true, 1, 60, 0, 9.0 / 21},
      {true, 1, 30, 30, 9},
      {true, 0, 60, 0, 0},
      {false, 1, 60, 0, 9},
  };
  for (const auto& c : cases) {
    vent->WindowAndDorCount = c.Openings;
    // The call overwrites Vinf, so it is set anew for each case; otherwise the last case would
    // start from the 0 of the one before.
    vent->Vinf = 9;
    vent->CalcInfiltrationWithFlows(c.Correct, c.Vex, c.Vsu);
    EXPECT_DOUBLE_EQ(vent->Vinf, c.Vinf) << c.Correct << " " << c.Vex;
    EXPECT_DOUBLE_EQ(vent->VinfVRed, c.Vinf);
  }
}

TEST_F(RoomVentSystem, WithoutVentilationTheMonthLosesHalfTheInfiltration) {
  vent->SetD_Vtype(kIVNO);
  vent->Recalc();
  ComponentMonth().Seconds = 31 * 86400;
  BuildPartGlobals().MonthTeH = 0;
  const TVentMonthLoss loss = vent->GetQveMonthEo();
  // Density times specific heat times 20 K times the 744 hours of 31 days, so that only the flow
  // remains as a factor.
  const double f = AirDensity(20) * AirSpecificHeat(20) * 20 * 744;
  EXPECT_DOUBLE_EQ(loss.Total, f * 4.5);
  EXPECT_DOUBLE_EQ(loss.Infiltration, f * 4.5);
  EXPECT_DOUBLE_EQ(loss.Mechanical, 0);
  // Expectations do not stop a test when they fail, so the month's globals are restored in either
  // case.
  ComponentMonth().Seconds = kNoValueFloat;
  ResetBuildPartGlobals();
}

// The seasonal demand's month of the room books its system's loss and its
// parts: half the infiltration of 9 m3/h at 20 °C against 0 °C, 31 days.
TEST_F(RoomVentSystem, TheSeasonalMonthBooksTheSystemsLossAndItsParts) {
  vent->SetD_Vtype(kIVNO);
  vent->Recalc();
  ComponentMonth().Seconds = 31 * 86400;
  BuildPartGlobals().MonthTeH = 0;
  // The month selects the row of results that the booking goes to, read back below as row 1.
  BuildPartGlobals().CalcMonth = 1;
  room->CalcSeasonalEnergyMonth();
  const double f = AirDensity(20) * AirSpecificHeat(20) * 20 * 744;
  const TECalcResItem& row = room->Eo()->Row(1);
  EXPECT_DOUBLE_EQ(row.Qa, f * 4.5);
  EXPECT_DOUBLE_EQ(row.QaVInf, f * 4.5);
  EXPECT_DOUBLE_EQ(row.QaVmech, 0);
  EXPECT_DOUBLE_EQ(row.QaVmechinf, 0);
  ComponentMonth().Seconds = kNoValueFloat;
  ResetBuildPartGlobals();
}

TEST_F(RoomVentSystem, AnUnheatedRoomIsAnIndividualNaturalOne) {
  // The heating type has to come first: the setter then meets an unheated room, and the stored
  // type itself becomes the natural one, not just the type reported.
  room->SetD_HeatingType(8);
  vent->SetD_Vtype(kIVMNW);
  EXPECT_EQ(vent->D_Vtype, kIVN);
  EXPECT_EQ(vent->GetVtype(), kIVN);
  EXPECT_EQ(vent->GetVtypeVisible(), kIVN);
}

TEST_F(RoomVentSystem, ClearingTheRoomEmptiesTheFlowsAndLossesOfItsOwnSystem) {
  EXPECT_EQ(vent->Room(), room.get());
  vent->Recalc();
  double* const values[] = {&vent->Bvsu, &vent->Bvc, &vent->EScreening, &vent->EtaWind, &vent->Qvfh,
                            &vent->QvForBuildingSum, &vent->QvfhForBuilding, &vent->QvvfhForBuilding, &vent->Vinf,
                            &vent->Vv, &vent->Qv};
  // Filling every field with 1 makes sure that a missing value afterwards comes from Clear and not
  // from a field that was never calculated. A failure prints the index into the list.
  for (double* x : values) *x = 1;
  room->Clear();
  for (size_t i = 0; i < std::size(values); ++i) EXPECT_TRUE(IsNoValueFloat(*values[i])) << i;
}

}  // namespace
}  // namespace hqz::test
