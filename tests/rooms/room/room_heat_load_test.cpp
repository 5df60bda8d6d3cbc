// The room's design heat load: a small building whose loads are worked out
// here from the formulas of EN 12831 (A·U·ΔT, 0.34·V·ΔT, f_RH·A and the
// high-room factor), the additions d1 and d2 of PN-B-03406 with the
// building's rotation, the balance of an unheated room, the geometry pass
// with its automatic bridges and the floor area and perimeter.
#include "rooms/room/room_heat_load.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_globals.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/placed/placed_links.h"
#include "rooms/records/room_records.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/bc_item_test_room.h"
#include "rooms/room/corner_bridge.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_vent_system.h"

namespace hqz::test {
namespace {

// A ventilation system with a given air flow of outdoor air at -20 °C, of
// which Infiltration is infiltration: its loss is 0.34·V·ΔT of its room, and
// the building counts half the infiltration.
class TFlowVent : public TDatRoomVentSystem {
 public:
  explicit TFlowVent(double flow, double infiltration = 0) : Flow(flow), Infiltration(infiltration) {}
  void Recalc() override {
    const auto* room = dynamic_cast<const TDatRoom*>(Owner);
    const double dT = room->GetTiH() + 20;
    Vv = Flow;
    Vinf = Infiltration;
    Tv = -20;
    Qv = 0.34 * Flow * dT;
    QvForBuildingSum = 0.34 * (Flow - Infiltration / 2) * dT;
  }
  double Flow, Infiltration;
};

// A room with a given reheat factor.
class TReheatRoom : public TDatRoom {
 public:
  double GetFrh() const override { return 11; }
};

class RoomHeatLoad : public TComponentTest {
 protected:
  void SetUp() override {
    TComponentTest::SetUp();
    SetBridgeOptions(false);
    AddComponent("SZG1", 13, "0.8", "0.4");
    AddComponent("PGP1", 6, "0.5", "0.3");
  }
  void TearDown() override {
    ResetRoomModuleHooks();
    TComponentTest::TearDown();
  }
  static void Prepare(TDatRoom& room, const std::string& symbol, double ti, double hs, double f, int32_t heating) {
    room.SetSymbol(symbol);
    room.SetD_HeatingType(heating);
    room.D_ForTiH = ti > -100 ? "x" : "";
    room.D_TiH = ti;
    room.D_ForHs = "x";
    room.D_Hs = hs;
    room.D_F = f;
    room.SetD_HeatImpairment(0);
    Edited();
  }
  static TDatBCItem_InRoom& Add(TDatRoom& room, const std::string& symbol, double l, double h, int32_t orient) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = l, c.SetD_ForL_F("x");
    c.D_H = h, c.SetD_ForH(IsNoValueFloat(h) ? "" : "x");
    c.D_No = 1, c.SetD_ForNo("x");
    c.SetD_Orient(orient);
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    Edited();
    return ref;
  }
  static double Load(TDatRoom& room) {
    Edited();
    return room.GetQHL();
  }
  static int32_t CountBridges(const TDatRoom& room, int32_t typ) {
    int32_t n = 0;
    for (int32_t i = 0; i < room.Bridges().Count(); ++i)
      if (static_cast<const TDatThermalBridge*>(room.Bridges().At(i))->GetPresetTyp() == typ) ++n;
    return n;
  }
};

TEST_F(RoomHeatLoad, ABuildingOfThreeRoomsUnderEN12831) {
  SetNorm(1);
  TReheatRoom p1;
  TDatRoom p2, p3;
  Prepare(p1, "P1", 20, 3, 20, 1);
  p1.SetD_HeatImpairment(1);
  Prepare(p2, "P2", 22, 6, 60, 0);  // a hall 6 m high, heating type 0
  Prepare(p3, "P3", -1000, 3, 16, 8);  // unheated
  p1.SetVentSystem(std::make_unique<TFlowVent>(30, 12));
  p2.SetVentSystem(std::make_unique<TFlowVent>(100));
  Add(p1, "SZ1", 5, 3, 4);
  TDatBCItem_InRoom& shared = Add(p1, "SW1", 4, 3, 9);
  shared.SetD_ForTeH("P3");
  hqz::AddComponent(p3, *shared.Component());
  Add(p2, "SZ1", 10, 6, 0);
  Add(p3, "SZ1", 8.0 / 3, 3, 4);

  // The unheated room: H_ext = 8·1.3, H_int = 12·1.3, no ventilation.
  const double hExt = 8 * 1.3, hInt = 12 * 1.3;
  const double t3 = (hExt * -20 + hInt * 20) / (hExt + hInt);
  Load(p3);
  EXPECT_NEAR(p3.GetTiH(), t3, 0.05);
  EXPECT_NEAR(p3.GetTiH(), 4, 0.05);
  EXPECT_TRUE(p3.BalanceSettled);

  // Φ_T = ΣA·U·ΔT, Φ_V = 0.34·V·ΔT, Φ_RH = f_RH·A.
  const double phiT1 = 15 * 1.3 * 40 + 12 * 1.3 * (20 - p3.GetTiH());
  const double phiV1 = 0.34 * 30 * 40, phiRH1 = 11 * 20;
  EXPECT_NEAR(Load(p1), phiT1 + phiV1 + phiRH1, 1e-6);
  EXPECT_NEAR(p1.QT, phiT1, 1e-6);
  EXPECT_NEAR(p1.QRH, phiRH1, 1e-9);
  EXPECT_NEAR(p1.GetHTSum(), (15 + 12) * 1.3, 1e-9);
  // The building counts half of P1's 12 m³/h of infiltration.
  const double phiV1Building = 0.34 * (30 - 6) * 40;
  EXPECT_NEAR(p1.GetQForBuilding(), phiT1 + phiV1Building, 1e-6);
  EXPECT_NEAR(p1.GetQHLForBuilding(), phiT1 + phiV1Building + phiRH1, 1e-6);
  EXPECT_NEAR(p1.GetRoomVentSystem()->QvfhForBuilding, phiV1Building, 1e-6);

  // The hall: (Φ_T + Φ_V) × 1.15 for a room from 5 to 10 m high.
  const double phiT2 = 60 * 1.3 * 42, phiV2 = 0.34 * 100 * 42;
  EXPECT_NEAR(Load(p2), 1.15 * (phiT2 + phiV2), 1e-6);
  EXPECT_NEAR(p2.GetQTfh(), 1.15 * phiT2, 1e-6);
  EXPECT_NEAR(p2.GetRoomVentSystem()->Qvfh, 1.15 * phiV2, 1e-6);
  EXPECT_NEAR(p2.GetQHLForBuilding(), 1.15 * (phiT2 + phiV2), 1e-6);
}

// The building's totals take the room's ventilation as the building counts
// it: Q_building = Q_T + Q_v - Q_Tho + (Q_v,building - Q_v), times the
// high-room factor, plus reheat.
TEST_F(RoomHeatLoad, TheBuildingTotalsCountTheVentilationForTheBuilding) {
  SetNorm(1);
  const struct {
    double Hs, F;
  } cases[] = {{3, 1}, {12, 1.15}};  // convective heating 12 m high: |-1.15|
  for (const auto& c : cases) {
    TDatRoom room;
    Prepare(room, "P1", 20, c.Hs, 20, 0);
    room.QT = 1000;
    room.QTho = 100;
    room.QRH = 50;
    TDatRoomVentSystem& vent = *room.GetRoomVentSystem();
    vent.Qv = 400;
    vent.QvForBuildingSum = 300;
    room.CalcTotals();
    const double forBuilding = 1000 + 400 - 100 + (300 - 400);
    EXPECT_NEAR(room.QForBuilding, forBuilding, 1e-9) << c.Hs;
    EXPECT_NEAR(room.QHLForBuilding, c.F * forBuilding + 50, 1e-9) << c.Hs;
    EXPECT_NEAR(room.QHL, c.F * 1400 + 50, 1e-9) << c.Hs;
    EXPECT_NEAR(vent.QvfhForBuilding, c.F * 300, 1e-9) << c.Hs;
    EXPECT_NEAR(vent.Qvfh, c.F * 400, 1e-9) << c.Hs;
  }
  EXPECT_NEAR(1.15 * 1200 + 50, 1430, 1e-9);
}

// The room type of the infiltration and gains tests: Nvmin 0.5 1/h,
// NvminOld 1.0 1/h (the values TiH, TiC, Nvmin, VeminShare, Vex, NvminOld).
class RoomHeatLoadWithType : public RoomHeatLoad {
 protected:
  void SetUp() override {
    RoomHeatLoad::SetUp();
    RoomModuleHooks().RoomTypeExists = [](int32_t type) { return type == 1; };
    RoomModuleHooks().RoomTypeValue = [this](int32_t, int32_t value) { return typeValues[value]; };
  }
  double typeValues[6] = {20, 26, 0.5, 100, kNoValueFloat, 1.0};
};

// A ground-floor room (ε 1.0) of 20 m² and 2.7 m, n50 10, no shielding, two
// windows in its outside wall: e 0.05, V_inf = 2·54·10·0.05·1 = 54 m³/h,
// above V_min = 0.5·54, so Φ_V = 0.34·54·40.
TEST_F(RoomHeatLoadWithType, TheWindowsOfTheRoomGiveItsInfiltration) {
  SetNorm(1);
  Global().PF_ScreeningClass->SetAsInteger(0);
  Global().PF_GroundLevel->SetAsFloat(0);
  TDatRoom room;
  Prepare(room, "P1", 20, 2.7, 20, 1);
  room.RoomType = 1;
  room.SetD_ForFloorLevel("0");
  room.D_FloorLevel = 0;
  room.D_ForN50 = "10";
  room.D_N50 = 10;
  Add(room, "SZ1", 5, 2.7, 4);
  for (int i = 0; i < 2; ++i) Add(room, "OK1", 1.5, 1.5, 4).Component()->SetD_InsertLevel(1);
  Load(room);
  const TDatRoomVentSystem& vent = *room.GetRoomVentSystem();
  EXPECT_EQ(vent.WindowAndDorCount, 2);
  EXPECT_DOUBLE_EQ(vent.EScreening, 0.05);
  EXPECT_NEAR(vent.Vinf, 2 * 54.0 * 10 * 0.05 * 1.0, 1e-9);
  EXPECT_NEAR(vent.Vv, 54, 1e-9);
  EXPECT_NEAR(vent.GetQv(), 0.34 * 54 * 40, 1e-9);
  EXPECT_NEAR(vent.GetQv(), 734.4, 1e-9);
}

// Under PN-B-03406 the gains of a heated room's use (7 W/m³ of 34.32 m³)
// come off its ventilation loss 0.34·34.32·44 (one air change at -24 °C);
// the room and its parents read them as the system's.
TEST_F(RoomHeatLoadWithType, TheGainsOfAHeatedRoomsUseComeOffItsVentilation) {
  SetNorm(0);
  common->Te = -24;
  TDatRoom room;
  Prepare(room, "P1", 20, 3.3, 10.4, 1);
  room.RoomType = 1;
  room.SetD_UseType(7);
  const double v = 10.4 * 3.3, gains = v * 7, qvold = 0.34 * v * 44;
  EXPECT_NEAR(Load(room), qvold - gains, 1e-9);
  const TDatRoomVentSystem& vent = *room.GetRoomVentSystem();
  EXPECT_NEAR(vent.QhgOld, gains, 1e-9);
  EXPECT_NEAR(vent.Qvold, qvold, 1e-9);
  EXPECT_NEAR(vent.GetQv(), 273.1872, 1e-4);
  EXPECT_NEAR(room.GetQhgAll(), gains, 1e-9);
  // Under EN 12831 the use gives no gains.
  SetNorm(1);
  Load(room);
  EXPECT_TRUE(IsNoValueFloat(vent.QhgOld));
  EXPECT_TRUE(IsNoValueFloat(room.GetQhgAll()));
}

TEST_F(RoomHeatLoad, AdditionsOfPNB03406AndTheRotation) {
  SetNorm(0);
  const struct {
    int32_t Storey, OrientA, OrientB, Rotation;
    double D1, D2;
  } cases[] = {
      {1, 0, 2, 0, 0.13, -0.025},   // N and E on the ground floor
      {2, 0, 2, 0, 0.03, -0.025},   // the same upstairs
      {1, 4, 0, 0, 0.13, -0.05},    // 10 m2 S and 10 m2 N
      {1, 0, 2, 2, 0.13, -0.075},   // turned by 90 degrees: E and S
  };
  for (const auto& c : cases) {
    Global().PF_BuildRot->SetAsInteger(c.Rotation);
    TDatRoom room;
    Prepare(room, "P1", 20, 3, 20, 1);
    room.SetD_Storey(c.Storey);
    Add(room, "SZ1", 10.0 / 3, 3, c.OrientA);
    Add(room, "SZ1", 10.0 / 3, 3, c.OrientB);
    const double qt = 20 * 1.3 * 40;
    EXPECT_NEAR(Load(room), qt * (1 + c.D1 + c.D2), 1e-6) << c.Storey << c.OrientA << c.OrientB;
    EXPECT_NEAR(room.d1, c.D1, 1e-12);
    EXPECT_NEAR(room.d2, c.D2, 1e-12);
    // A run turns the building the same way.
    Global().BeginCalculation();
    EXPECT_NEAR(Load(room), qt * (1 + c.D1 + c.D2), 1e-6);
    Global().EndCalculation();
  }
}

TEST_F(RoomHeatLoad, ARoomWithoutComponentsAndANegativeTransmission) {
  SetNorm(0);
  TDatRoom empty;
  Prepare(empty, "P1", 20, 3, 20, 1);
  EXPECT_DOUBLE_EQ(Load(empty), 0);
  EXPECT_DOUBLE_EQ(empty.QT, 0);
  EXPECT_DOUBLE_EQ(empty.d1, 0);
  EXPECT_DOUBLE_EQ(empty.d2, 0);
  // A wall towards a warmer space: QT < 0, no addition, clamped at 0.
  TDatBCItem_InRoom& wall = Add(empty, "SW1", 4, 3, 9);
  wall.SetD_ForTeH("T=30");
  empty.SetVentSystem(std::make_unique<TFlowVent>(20));
  const double qt = 12 * 1.3 * -10, qv = 0.34 * 20 * 40;
  EXPECT_NEAR(Load(empty), qt + qv, 1e-6);
  EXPECT_NEAR(empty.QT, qt, 1e-9);
  empty.SetVentSystem(std::make_unique<TFlowVent>(5));
  EXPECT_DOUBLE_EQ(Load(empty), 0);
}

TEST_F(RoomHeatLoad, TheUnheatedBalanceStartsFromZeroAndIsCapped) {
  SetNorm(1);
  TDatRoom room;
  Prepare(room, "P4", -1000, 3, 10, 8);
  TDatBCItem_InRoom& wall = Add(room, "SW1", 4, 3, 9);
  wall.SetD_ForTeH("BU=0.5");  // the other side follows the room's own temperature
  // Ti = Ti - (Ti - Te)·0.5 only at Ti = Te.
  for (double before : {kNoValueFloat, 15.0, -3.0}) {
    room.BalanceTiH = before;
    Load(room);
    EXPECT_NEAR(room.GetTiH(), -20, 0.1) << before;
    EXPECT_TRUE(room.BalanceSettled);
  }
  // A factor of 2 swings the balance between 0 and -40 without end: the
  // rounds stop, the last value stays and a warning is given.
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  wall.SetD_ForTeH("BU=2");
  Load(room);
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_FALSE(room.BalanceSettled);
  // Round r gives -40 when r is even and 0 when it is odd: the last round
  // of an even count is odd, and its value stays.
  static_assert(TDatRoom::kMaxBalanceRounds % 2 == 0);
  EXPECT_NEAR(room.GetTiH(), 0, 1e-9);
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->MsgId, static_cast<int32_t>(kMsgBalanceNotSettled));
  EXPECT_EQ(writer.Item(0)->GetLevel(), 6);  // a warning
}

// With detailed bridges a bridge's H = Ψ·l joins the H sum of a heated room
// as of an unheated one, whose balance reads the sum before the loss.
TEST_F(RoomHeatLoad, DetailedBridgesJoinTheHSumOfHeatedAndUnheatedRooms) {
  SetNorm(1);
  Global().PF_CalcThermalBridges->SetAsBoolean(true);
  test::TCornerBridge corner;
  const struct {
    int32_t Heating;
    double Ti;
  } cases[] = {{1, 20}, {8, -1000}};
  for (const auto& c : cases) {
    TDatRoom room;
    Prepare(room, "P1", c.Ti, 3, 20, c.Heating);
    Add(room, "SZ1", 5, 3, 4);
    auto made = std::make_unique<TDatThermalBridge>();
    TDatThermalBridge& bridge = *made;
    room.Bridges().Add(std::move(made));
    bridge.SetOwner(&room);
    bridge.SetD_DisplaySymbol("C1");
    bridge.SetD_ForLl("2.5");
    bridge.SetD_Ll(2.5);
    for (int pass = 0; pass < 2; ++pass) {
      Load(room);
      EXPECT_DOUBLE_EQ(bridge.GetHT(), 2.5 * 0.1) << c.Heating;
      EXPECT_DOUBLE_EQ(room.GetHTSum(), 15 * 1.3 + 2.5 * 0.1) << c.Heating << " " << pass;
      const double dT = room.GetTiH() + 20;
      EXPECT_NEAR(room.QTl, 2.5 * 0.1 * dT, 1e-9) << c.Heating;
      EXPECT_NEAR(room.QT, (15 * 1.3 + 2.5 * 0.1) * dT, 1e-9) << c.Heating;
    }
    // An unheated room with only the outside behind it settles at -20 °C.
    if (c.Heating == 8) {
      EXPECT_NEAR(room.GetTiH(), -20, 0.05);
    }
  }
}

// A wall of an unheated room towards a neighbouring building that may be
// unheated enters the balance at that building's heating-off temperature
// (the annual mean), not below the design external -20 °C; without the
// option, at the building's own 15 °C. 15 m² of SZ1 to the outside, 12 m²
// of SW1 to the building, U 1.3 both.
TEST_F(RoomHeatLoad, ANeighbouringBuildingEntersTheBalanceAtItsHeatingOffTemperature) {
  SetNorm(1);
  const struct {
    bool Unheated;
    double Tem, Te;
  } cases[] = {{false, 7.6, 15}, {true, 7.6, 7.6}, {true, -30, -20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tem);
    Global().PF_CalcQtoOtherBuildingAsUnheated->SetAsBoolean(c.Unheated);
    common->Tem = c.Tem;
    Edited();
    TDatRoom room;
    Prepare(room, "P6", -1000, 3, 20, 8);
    Add(room, "SZ1", 5, 3, 4);
    TDatBCItem_InRoom& wall = Add(room, "SW1", 4, 3, 9);
    wall.SetD_ForTeH("T=15");
    wall.Component()->SetD_HeatOffType(2);
    Load(room);
    EXPECT_DOUBLE_EQ(wall.GetTeHBilCalc(), c.Te);
    EXPECT_NEAR(room.GetTiH(), (15 * 1.3 * -20 + 12 * 1.3 * c.Te) / (27 * 1.3), 0.05);
  }
}

// The energy pass's months: the seasonal demand's option counts a
// neighbouring building as unheated at the month's outdoor temperature
// raised towards 20 °C by the common data's interpolation ratio (heating:
// 2 + 18·0.25, cooling: 18 + 2·0.25); without the option, outside EN 12831
// or outside the months the wall keeps its own temperature.
TEST_F(RoomHeatLoad, InTheMonthsANeighbouringBuildingCountedUnheatedTakesTheMonthsTemperature) {
  CreateStationModules();
  auto energy = std::make_unique<TDM_DatEo>();
  common->TeInterpolationFactor = 0.25;
  BuildPartGlobals().MonthTeH = 2;
  BuildPartGlobals().MonthTeC = 18;
  const struct {
    const char* Name;
    bool Option, InMonths;
    int32_t Norm;
    double TeH, TeC;
  } cases[] = {
      {"option on", true, true, 1, 2 + 18 * 0.25, 18 + 2 * 0.25},
      {"option off", false, true, 1, 15, 15},
      {"PN-B-03406", true, true, 0, 15, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetNorm(c.Norm);
    energy->PF_CalcEoOtherBuildingAsUnheated->SetAsBoolean(c.Option);
    BuildPartGlobals().InMonthLoop = c.InMonths;
    TDatRoom room;
    Prepare(room, "P6", -1000, 3, 20, 8);
    TDatBCItem_InRoom& wall = Add(room, "SW1", 4, 3, 9);
    wall.SetD_ForTeH("T=15");
    wall.Component()->SetD_HeatOffType(2);
    Edited();
    EXPECT_DOUBLE_EQ(wall.GetTeHBilCalc(), c.TeH);
    EXPECT_DOUBLE_EQ(wall.GetTeCBilCalc(), c.TeC);
  }
  ResetBuildPartGlobals();
  energy.reset();
  FreeStationModules();
}

// Within the energy pass's months the balance of an unheated room leaves
// its ground components to the ground's month (here without the month's
// climate, which adds nothing) and takes the seasonal or the certificate sums; the
// certificate's keeps its denominator as HTEcerSum. 15 m² of SZ1 outside
// at -20 °C, 12 m² of SW1 at 15 °C (U 1.3), 10 m² of PGP1 (U 0.5).
TEST_F(RoomHeatLoad, InTheEnergyModesTheBalanceLeavesTheGroundComponentsToTheGround) {
  SetNorm(1);
  CreateStationModules();
  auto energy = std::make_unique<TDM_DatEo>();
  const struct {
    const char* Name;
    bool InMonths, Certificate;
    double HTEcerSum;
  } cases[] = {
      {"design", false, false, 27 * 1.3 + 10 * 0.5},
      {"seasonal", true, false, 27 * 1.3 + 10 * 0.5},
      {"certificate", true, true, 27 * 1.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    BuildPartGlobals().InMonthLoop = c.InMonths;
    energy->CertificatePass = c.Certificate;
    TDatRoom room;
    Prepare(room, "P7", -1000, 3, 20, 8);
    Add(room, "SZ1", 5, 3, 4);
    Add(room, "SW1", 4, 3, 9).SetD_ForTeH("T=15");
    Add(room, "PGP1", 10, kNoValueFloat, 8);
    Load(room);
    EXPECT_NEAR(room.GetHTEcerSum(), c.HTEcerSum, 1e-9);
    if (c.InMonths) {
      EXPECT_NEAR(room.GetTiH(), (15 * 1.3 * -20 + 12 * 1.3 * 15) / (27 * 1.3), 0.05);
    }
  }
  ResetBuildPartGlobals();
  energy.reset();
  FreeStationModules();
}

// In the seasonal demand's month a detailed bridge of an unheated room
// counts with the energy module's option, its H = Ψ·l beside its Ψ·l·Te:
// 15 m² of SZ1 outside at -20 °C, 12 m² of SW1 at 15 °C (U 1.3), a corner
// bridge of Ψ 0.1 on 25 m at -20 °C.
TEST_F(RoomHeatLoad, InTheEnergyMonthsAnUnheatedRoomsBridgeCountsWithItsH) {
  SetNorm(1);
  Global().PF_CalcThermalBridges->SetAsBoolean(true);
  test::TCornerBridge corner;
  CreateStationModules();
  auto energy = std::make_unique<TDM_DatEo>();
  BuildPartGlobals().InMonthLoop = true;
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option);
    PlacedLinks().CalcdUoinEo = [option] { return option; };
    TDatRoom room;
    Prepare(room, "P8", -1000, 3, 20, 8);
    Add(room, "SZ1", 5, 3, 4);
    Add(room, "SW1", 4, 3, 9).SetD_ForTeH("T=15");
    auto made = std::make_unique<TDatThermalBridge>();
    TDatThermalBridge& bridge = *made;
    room.Bridges().Add(std::move(made));
    bridge.SetOwner(&room);
    bridge.SetD_DisplaySymbol("C1");
    bridge.SetD_ForLl("25");
    bridge.SetD_Ll(25);
    Load(room);
    const double h = option ? 0.1 * 25 : 0;
    EXPECT_NEAR(room.GetTiH(), (15 * 1.3 * -20 + 12 * 1.3 * 15 + h * -20) / (27 * 1.3 + h), 0.01);
  }
  PlacedLinks().CalcdUoinEo = nullptr;
  ResetBuildPartGlobals();
  energy.reset();
  FreeStationModules();
}

// The seasonal demand's month counts a detailed bridge of the room with the
// energy module's option: Ψ·l·(Ti - Te_m)·t into the losses to the outside
// (Ψ 0.1 on 2.5 m, 20 °C against the month's 2 °C, 31 days).
TEST_F(RoomHeatLoad, TheSeasonalMonthCountsTheRoomsBridgesWithItsOption) {
  SetNorm(1);
  Global().PF_CalcThermalBridges->SetAsBoolean(true);
  test::TCornerBridge corner;
  BuildPartGlobals().CalcMonth = 1;
  BuildPartGlobals().MonthTeH = 2;
  ComponentMonth().Seconds = 31 * 86400.0;
  for (const bool option : {false, true}) {
    SCOPED_TRACE(option);
    PlacedLinks().CalcdUoinEo = [option] { return option; };
    TDatRoom room;
    Prepare(room, "P1", 20, 3, 20, 1);
    auto made = std::make_unique<TDatThermalBridge>();
    TDatThermalBridge& bridge = *made;
    room.Bridges().Add(std::move(made));
    bridge.SetOwner(&room);
    bridge.SetD_DisplaySymbol("C1");
    bridge.SetD_ForLl("2.5");
    bridge.SetD_Ll(2.5);
    Load(room);
    room.CalcSeasonalEnergyMonth();
    const double qz = room.Eo()->Row(1).Qz;
    if (option) {
      EXPECT_NEAR(qz, 0.1 * 2.5 * (20 - 2) * 31 * 86400.0, 1e-6);
    } else {
      EXPECT_TRUE(IsNoValueFloat(qz));
    }
  }
  PlacedLinks().CalcdUoinEo = nullptr;
  ComponentMonth() = {};
  ResetBuildPartGlobals();
}

// While the module holds the H sums of a group computation, a bridge enters
// the balance at the H those sums hold, as the denominator does: the room
// keeps the temperature of its last full computation though the bridge's
// length moved. 15 m² of SZ1 outside, 12 m² of SW1 at 20 °C, a corner
// bridge of Ψ 0.1 on 2.5 m at -20 °C.
TEST_F(RoomHeatLoad, StoredHSumsGiveTheBalanceTheirBridgeH) {
  SetNorm(1);
  Global().PF_CalcThermalBridges->SetAsBoolean(true);
  test::TCornerBridge corner;
  TDatRoom room;
  Prepare(room, "P7", -1000, 3, 20, 8);
  Add(room, "SZ1", 5, 3, 4);
  Add(room, "SW1", 4, 3, 9).SetD_ForTeH("T=20");
  auto made = std::make_unique<TDatThermalBridge>();
  TDatThermalBridge& bridge = *made;
  room.Bridges().Add(std::move(made));
  bridge.SetOwner(&room);
  bridge.SetD_DisplaySymbol("C1");
  bridge.SetD_ForLl("2.5");
  bridge.SetD_Ll(2.5);
  const double h = 27 * 1.3 + 0.25;
  const double ti = (15 * 1.3 * -20 + 12 * 1.3 * 20 + 0.25 * -20) / h;
  Load(room);
  ASSERT_NEAR(room.GetTiH(), ti, 0.05);
  bridge.SetD_Ll(5);
  RoomModuleHooks().UseStoredHSums = [] { return true; };
  Load(room);
  EXPECT_DOUBLE_EQ(room.HTSum, h);
  EXPECT_NEAR(room.GetTiH(), ti, 0.05);
  RoomModuleHooks().UseStoredHSums = nullptr;
}

// The cooling balance of an unheated room: the certificate U of its
// components at their cooling temperatures, its bridges only when the
// certificate counts them, and the module hears that it ran. 15 m² of SZ1
// outside (at the common data's -20 °C for an outdoor component), 12 m² of
// SW1 at 26 °C, a bridge of 0.25 W/K on the outside wall.
TEST_F(RoomHeatLoad, TheCoolingBalanceCountsBridgesWhenTheCertificateDoesAndTellsTheModule) {
  SetNorm(1);
  Global().PF_CalcThermalBridges->SetAsBoolean(true);
  test::TCornerBridge corner;
  int32_t computed = 0;
  RoomModuleHooks().CoolingBalanceComputed = [&computed] { ++computed; };
  const struct {
    bool Bridges;
    double TiC;
  } cases[] = {{false, (15 * 1.3 * -20 + 12 * 1.3 * 26) / (27 * 1.3)},
               {true, (15 * 1.3 * -20 + 0.25 * -20 + 12 * 1.3 * 26) / (27 * 1.3 + 0.25)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bridges);
    PlacedLinks().CalcdUoinEcer = [&c] { return c.Bridges; };
    TDatRoom room;
    Prepare(room, "P8", -1000, 3, 20, 8);
    TDatBCItem_InRoom& outside = Add(room, "SZ1", 5, 3, 4);
    Add(room, "SW1", 4, 3, 9).SetD_ForTeH("T=26");
    auto made = std::make_unique<TDatThermalBridge>();
    TDatThermalBridge& bridge = *made;
    room.Bridges().Add(std::move(made));
    bridge.SetOwner(&outside);
    bridge.SetD_DisplaySymbol("C1");
    bridge.SetD_ForLl("2.5");
    bridge.SetD_Ll(2.5);
    Load(room);
    computed = 0;
    room.CalcUnheatedTiC();
    EXPECT_NEAR(room.BalanceTiC, c.TiC, 1e-9);
    EXPECT_EQ(computed, 1);
  }
  PlacedLinks().CalcdUoinEcer = nullptr;
}

// A room locked by its result check or by its own recalculation and made
// outdated meanwhile (as a neighbour whose component order it changes marks
// it) keeps its results when a getter reads them under the lock: the lock
// keeps the room from recalculating, and so from clearing them. Its load is
// A·U·ΔT of its wall, and its emitters stay to be selected.
TEST_F(RoomHeatLoad, ALockedRoomMadeOutdatedKeepsItsResults) {
  SetNorm(1);
  common->PF_RadSelect->SetAsBoolean(true);
  const double qhl = 10 * 1.3 * 40;
  for (const bool inCheck : {true, false}) {
    SCOPED_TRACE(inCheck ? "result check" : "recalculation");
    TDatRoom room;
    Prepare(room, "P1", 20, 3, 20, 1);
    Add(room, "SZ1", 10.0 / 3, 3, 4);
    ASSERT_NEAR(Load(room), qhl, 1e-9);
    ASSERT_TRUE(room.GetSelectRad());
    room.EmitterSelection = true;  // as the data check leaves it
    Edited();
    if (inCheck) {
      room.CheckResults();  // reads the load for the emitters' share
    } else {
      // Midway the room is marked outdated and a getter reads it.
      RoomModuleHooks().UseStoredHSums = [&room] {
        room.SetCalcState(true);
        room.GetQT();
        return false;
      };
      room.GetQHL();
      RoomModuleHooks().UseStoredHSums = nullptr;
    }
    EXPECT_NEAR(room.QHL, qhl, 1e-9) << "as the lock left it";
    EXPECT_NEAR(room.GetQHL(), qhl, 1e-9);
    EXPECT_NEAR(room.GetQHLc(), qhl, 1e-9);
    EXPECT_TRUE(room.EmitterSelection);
  }
}

TEST_F(RoomHeatLoad, AnUnheatedRoomGivesNoLoadShares) {
  TDatRoom room;
  Prepare(room, "P5", -1000, 3, 10, 8);
  room.SetHasLoadShares(true);
  Load(room);
  EXPECT_FALSE(room.GetHasLoadShares());
}

// The transmission statistics of two rooms, one unheated: the loss of each
// component into the row of its catalogue component (a component between
// two rooms counts its area once) and into the border sums.
TEST_F(RoomHeatLoad, TransmissionStatisticsIntoTheRowsAndTheBorderSums) {
  SetNorm(1);
  TDatRoom p1, p3, floor;
  Prepare(p1, "P1", 20, 3, 20, 1);
  Prepare(p3, "P3", -1000, 3, 16, 8);
  Add(p1, "SZ1", 5, 3, 4);
  TDatBCItem_InRoom& shared = Add(p1, "SW1", 4, 3, 9);
  shared.SetD_ForTeH("P3");
  hqz::AddComponent(p3, *shared.Component());
  TDatBCItem_InRoom& building = Add(p1, "SW1", 2, 3, 9);
  building.SetD_ForTeH("T=5");
  building.Component()->SetD_HeatOffType(2);  // towards another building
  Add(p3, "SZ1", 8.0 / 3, 3, 4);
  Load(p3);
  Load(p1);
  // P3 settles at (8·1.3·-20 + 12·1.3·20) / (20·1.3) = 4 °C.
  ASSERT_NEAR(p3.GetTiH(), 4, 1e-9);
  const double outside1 = 15 * 1.3 * 40, toP3 = 12 * 1.3 * 16, toBuilding = 6 * 1.3 * 15;
  const double outside3 = 8 * 1.3 * 24, toP1 = 12 * 1.3 * -16;
  // P1's floor is another than P3's (which lies in none).
  p1.AddTransmissionStatistics(&floor, nullptr, nullptr);
  p3.AddTransmissionStatistics(nullptr, nullptr, nullptr);

  using V = TBCQ_EResSetItem;
  const struct {
    const char* Symbol;
    double F, QT, QTu, QTob;
  } rows[] = {
      {"SZ1", 15 + 8, outside1 + outside3, 0, 0},
      {"SW1", 12 + 6, toP3 + toP1 + toBuilding, toP3, toBuilding},
  };
  for (const auto& r : rows) {
    auto* item = dynamic_cast<TCatBCItem*>(cat.FindByDisplaySymbol(r.Symbol));
    ASSERT_NE(item, nullptr) << r.Symbol;
    const auto& v = item->ResultSet(0).Values;
    EXPECT_NEAR(v[V::vF], r.F, 1e-9) << r.Symbol;
    EXPECT_NEAR(v[V::vQT], r.QT, 1e-9) << r.Symbol;
    EXPECT_NEAR(v[V::vQTu], r.QTu, 1e-9) << r.Symbol;
    EXPECT_NEAR(v[V::vQTob], r.QTob, 1e-9) << r.Symbol;
  }
  const struct {
    const char* Name;
    double Value, Expected;
  } sums[] = {
      {"P1 QTu", p1.QTu, toP3},
      {"P1 QTob", p1.QTob, toBuilding},
      // The unheated room on another floor: both its sums.
      {"P1 QTof", p1.QTof, toP3},
      {"floor QTof", floor.QTof, toP3},
      {"P1 Fwe", p1.ChildFwe, 15},
      {"P1 Fhwe", p1.ChildFhwe, 15},
      {"P1 FhBC", p1.ChildFhBC, 15 + 12 + 6},  // the wall towards another building too
      {"P3 Fwe", p3.ChildFwe, 8},
  };
  for (const auto& c : sums) EXPECT_NEAR(c.Value, c.Expected, 1e-9) << c.Name;
  for (double v : {p3.QTu, p3.QTob, p3.ChildFhwe, p3.ChildFhBC}) EXPECT_TRUE(IsNoValueFloat(v));
}

// A recalculation of the room shown in the editor marks the room on the
// other side of a wall outdated when its temperature, its storey height
// or the wall's area moved; not within the tolerances, not in a run and
// not for a room the editor does not show.
TEST_F(RoomHeatLoad, TheEditedRoomTellsItsNeighboursWhatMoved) {
  SetNorm(1);
  TDatRoom p1, p2;
  Prepare(p1, "P1", 20, 3, 20, 1);
  Prepare(p2, "P2", 16, 3, 20, 1);
  TDatBCItem_InRoom& shared = Add(p1, "SW1", 4, 3, 9);
  shared.SetD_ForTeH("P2");
  hqz::AddComponent(p2, *shared.Component());
  const TStreamableObject* edited = &p1;
  RoomModuleHooks().EditedRoom = [&edited] { return edited; };
  const struct {
    const char* Name;
    double TiH, Hs, Length;
    const TStreamableObject* Edited;
    int32_t Phase;
    bool Marked;
  } cases[] = {
      {"nothing moved", 20, 3, 4, &p1, 0, false},
      {"within 0.01 K", 20.005, 3, 4, &p1, 0, false},
      {"the temperature", 21, 3, 4, &p1, 0, true},
      {"the storey height", 20, 3.1, 4, &p1, 0, true},
      {"the wall's area", 20, 3, 4.5, &p1, 0, true},
      {"in a run", 22, 3, 4, &p1, 1, false},
      {"another room in the editor", 23, 3, 4, &p2, 0, false},
  };
  Load(p1);
  for (const auto& c : cases) {
    Load(p2);
    ASSERT_FALSE(p2.NeedsCalc()) << c.Name;
    // An edit of P1 alone: no rise of the data version.
    p1.D_TiH = c.TiH;
    p1.D_Hs = c.Hs;
    shared.Component()->D_L_F = c.Length;
    shared.ForgetKept();
    shared.Component()->SetCalcState(true);
    edited = c.Edited;
    CoreGlobals().CalcPhase = c.Phase;
    p1.SetCalcState(true);
    p1.Changed();
    CoreGlobals().CalcPhase = 0;
    EXPECT_EQ(p2.NeedsCalc(), c.Marked) << c.Name;
    EXPECT_DOUBLE_EQ(p1.LastTiH, c.TiH) << c.Name;
  }
}

// ---- geometry pass ----

class RoomGeometry : public RoomHeatLoad {
 protected:
  void SetUp() override {
    RoomHeatLoad::SetUp();
    SetNorm(1);
    Global().PF_CalcThermalBridges->SetAsBoolean(true);
    Global().PF_SimpleCalcThermalBridges->SetAsBoolean(false);
    Global().PF_CalcAutoThermalBridges->SetAsBoolean(true);
    Edited();
  }
};

TEST_F(RoomGeometry, OneFacadeGivesTwoInternalWallBridges) {
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  TDatBCItem_InRoom& wall = Add(room, "SZ1", 5, 3, 4);
  Load(room);
  ASSERT_EQ(CountBridges(room, 4), 2);
  EXPECT_NE(wall.GetBridgeAt(0), nullptr);
  EXPECT_NE(wall.GetBridgeAt(1), nullptr);
  EXPECT_DOUBLE_EQ(wall.GetBridgeAt(0)->GetLl(), 3);
  // Recalculated again: the same bridges, the same corrections.
  const TDatThermalBridge* first = wall.GetBridgeAt(0);
  const int32_t count = room.Bridges().Count();
  Load(room);
  EXPECT_EQ(room.Bridges().Count(), count);
  EXPECT_EQ(wall.GetBridgeAt(0), first);
}

TEST_F(RoomGeometry, CornersByTheAngleBetweenWalls) {
  const struct {
    int32_t First, Second, Typ;
  } cases[] = {{4, 6, 2}, {4, 2, 10}};  // S then W: 90 degrees, C; S then E: 270, CC
  for (const auto& c : cases) {
    TDatRoom room;
    Prepare(room, "P1", 20, 3, 20, 1);
    TDatBCItem_InRoom& a = Add(room, "SZ1", 5, 3, c.First);
    Add(room, "SZ1", 4, 2.8, c.Second);
    Load(room);
    ASSERT_NE(a.GetBridgeAt(1), nullptr) << c.Typ;
    EXPECT_EQ(a.GetBridgeAt(1)->GetPresetTyp(), c.Typ);
    EXPECT_DOUBLE_EQ(a.GetBridgeAt(1)->GetLl(), 2.8);
    // The corner's area correction: ±d·d/4.
    EXPECT_DOUBLE_EQ(room.FcorAdd[0], (c.Typ == 2 ? 1 : -1) * 0.5 * 0.5 / 4);
  }
}

TEST_F(RoomGeometry, AnInternalWallAndAWindowBetweenTwoExternalWalls) {
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  TDatBCItem_InRoom& south = Add(room, "SZ1", 5, 3, 4);
  TDatBCItem_InRoom& window = Add(room, "OK1", 1.2, 1.5, 4);
  window.Component()->SetD_InsertLevel(1);
  Add(room, "SW1", 4, 3, 4);
  TDatBCItem_InRoom& west = Add(room, "SZ1", 4, 3, 6);
  // The expected type (-1 none) and length in each slot: start, end, top,
  // bottom.
  const struct {
    TDatBCItem_InRoom* Entry;
    int32_t Typ[4];
    double Ll[4];
  } cases[] = {
      {&south, {-1, 4, 3, 3}, {0, 3, 5, 5}},       // the internal wall after it, floor junctions above and below
      {&window, {6, -1, -1, -1}, {5.4, 0, 0, 0}},  // round the window
      {&west, {4, 10, 3, 3}, {3, 3, 4, 4}},        // the internal wall before it, the concave corner to the first wall
  };
  for (int pass = 0; pass < 2; ++pass) {
    Load(room);
    EXPECT_EQ(room.Bridges().Count(), 8) << pass;
    for (const auto& c : cases)
      for (int32_t slot = 0; slot < 4; ++slot) {
        const TDatThermalBridge* b = c.Entry->GetBridgeAt(slot);
        if (c.Typ[slot] < 0) {
          EXPECT_EQ(b, nullptr) << pass << " " << slot;
          continue;
        }
        ASSERT_NE(b, nullptr) << pass << " " << slot;
        EXPECT_EQ(b->GetPresetTyp(), c.Typ[slot]) << pass << " " << slot;
        EXPECT_DOUBLE_EQ(b->GetLl(), c.Ll[slot]) << pass << " " << slot;
      }
  }
}

// A new automatic bridge takes the default bridge of its type of its
// component's catalogue component, else of the other component's; one the
// pass finds again keeps its symbol.
TEST_F(RoomGeometry, NewBridgesTakeTheDefaultBridgeOfTheirType) {
  TCatBCStandardItem& wall2 = AddComponent("SZ2", 15);
  wall2.DefaultBridgeByTyp(2)->SetD_DisplaySymbol("C-2");
  wall2.DefaultBridgeByTyp(4)->SetD_DisplaySymbol("IW-2");
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  TDatBCItem_InRoom& south = Add(room, "SZ1", 5, 3, 4);
  TDatBCItem_InRoom& west = Add(room, "SZ2", 4, 3, 6);
  const struct {
    TDatBCItem_InRoom* Entry;
    int32_t Slot, Typ;
    const char* Symbol;
  } cases[] = {
      {&south, 1, 2, "C-2"},  // the corner: the wall's own component has none, the other's has
      {&south, 2, 3, ""},     // the floor junction: neither has one
      {&west, 1, 4, "IW-2"},  // the internal wall after it: its own component's
  };
  for (int pass = 0; pass < 2; ++pass) {
    Load(room);
    for (const auto& c : cases) {
      const TDatThermalBridge* b = c.Entry->GetBridgeAt(c.Slot);
      ASSERT_NE(b, nullptr) << pass << " " << c.Typ;
      EXPECT_EQ(b->GetPresetTyp(), c.Typ) << pass;
      EXPECT_EQ(b->GetPresetSymbol(), c.Symbol) << pass << " " << c.Typ;
      EXPECT_EQ(b->GetDisplaySymbol(), c.Symbol) << pass << " " << c.Typ;
    }
  }
}

TEST_F(RoomGeometry, CorrectionsStayWithAutomaticBridgesOff) {
  Global().PF_CalcAutoThermalBridges->SetAsBoolean(false);
  Edited();
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  Add(room, "SZ1", 5, 3, 4);
  Add(room, "SZ1", 4, 3, 6);
  Load(room);
  EXPECT_EQ(room.Bridges().Count(), 0);
  EXPECT_DOUBLE_EQ(room.FcorAdd[0], 0.0625);
  // Two walls see each other on both sides: the second takes no corner.
  EXPECT_DOUBLE_EQ(room.FcorAdd[1], 0);
}

// Turned to face one way, two walls meet no more at a corner: the corner's
// slot takes the internal-wall bridge of the facade, and the bridges the
// first pass made where no junction is now leave the room.
TEST_F(RoomGeometry, BridgesNoJunctionAsksForLeaveTheRoom) {
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  TDatBCItem_InRoom& south = Add(room, "SZ1", 5, 3, 4);
  TDatBCItem_InRoom& west = Add(room, "SZ1", 4, 3, 6);
  Load(room);
  ASSERT_NE(south.GetBridgeAt(1), nullptr);
  ASSERT_EQ(south.GetBridgeAt(1)->GetPresetTyp(), 2);
  west.Component()->SetD_Orient(4);
  Load(room);
  // The expected type (-1 none) in each slot: start, end, top, bottom.
  const struct {
    TDatBCItem_InRoom* Entry;
    int32_t Typ[4];
  } cases[] = {{&south, {-1, 4, 3, 3}}, {&west, {4, -1, 3, 3}}};
  for (const auto& c : cases)
    for (int32_t slot = 0; slot < 4; ++slot) {
      const TDatThermalBridge* b = c.Entry->GetBridgeAt(slot);
      if (c.Typ[slot] < 0) {
        EXPECT_EQ(b, nullptr) << slot;
        continue;
      }
      ASSERT_NE(b, nullptr) << slot;
      EXPECT_EQ(b->GetPresetTyp(), c.Typ[slot]) << slot;
      EXPECT_GE(room.Bridges().IndexOf(b), 0) << slot;
    }
  EXPECT_EQ(room.Bridges().Count(), 6);
}

// A slot that refers to a bridge outside the room's list gets a bridge of
// the room's own; the other one leaves the slot and its owner.
TEST_F(RoomGeometry, ASlotBridgeOutsideTheRoomsListIsReplaced) {
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  TDatBCItem_InRoom& wall = Add(room, "SZ1", 5, 3, 4);
  Load(room);
  const int32_t count = room.Bridges().Count();
  auto outside = std::make_unique<TDatThermalBridge>();
  outside->SetPresetTyp(4);
  outside->SetOwner(&wall);
  wall.SetBridgeAt(0, outside.get());
  ASSERT_EQ(room.Bridges().Count(), count - 1);
  Load(room);
  const TDatThermalBridge* b = wall.GetBridgeAt(0);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, outside.get());
  EXPECT_EQ(b->GetPresetTyp(), 4);
  EXPECT_DOUBLE_EQ(b->GetLl(), 3);
  EXPECT_GE(room.Bridges().IndexOf(b), 0);
  EXPECT_EQ(room.Bridges().Count(), count);
  EXPECT_EQ(outside->Block(), nullptr);
  EXPECT_EQ(outside->OwnerEntry(), nullptr);
}

// A corner whose slot held a bridge outside the room's list takes a new
// bridge, and its dimension corrections count once, as in any other pass.
TEST_F(RoomGeometry, AReplacedCornerBridgeCorrectsTheWallsOnce) {
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  TDatBCItem_InRoom& south = Add(room, "SZ1", 5, 3, 4);
  TDatBCItem_InRoom& west = Add(room, "SZ1", 4, 2.8, 6);
  Load(room);
  ASSERT_NE(south.GetBridgeAt(1), nullptr);
  ASSERT_EQ(south.GetBridgeAt(1)->GetPresetTyp(), 2);
  const double southAdd = south.Component()->D_L_FAdd, westAdd = west.Component()->D_L_FAdd;
  const double corner = room.FcorAdd[0];
  auto outside = std::make_unique<TDatThermalBridge>();
  outside->SetPresetTyp(2);
  outside->SetOwner(&south);
  south.SetBridgeAt(1, outside.get());
  Load(room);
  const TDatThermalBridge* b = south.GetBridgeAt(1);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, outside.get());
  EXPECT_EQ(b->GetPresetTyp(), 2);
  EXPECT_DOUBLE_EQ(b->GetLl(), 2.8);
  EXPECT_GE(room.Bridges().IndexOf(b), 0);
  EXPECT_DOUBLE_EQ(south.Component()->D_L_FAdd, southAdd);
  EXPECT_DOUBLE_EQ(west.Component()->D_L_FAdd, westAdd);
  EXPECT_DOUBLE_EQ(room.FcorAdd[0], corner);
}

// An edit that moves a junction's dimension correction gives the same load
// whether or not a wall's area was read before the pass: the pass forgets
// the areas a component kept from its old corrections.
TEST_F(RoomGeometry, AnAreaReadBeforeThePassFollowsTheMovedCorrections) {
  const struct {
    const char* Edit;
    void (*Apply)(TDatRoom& room, TDatBCItem_InRoom& west);
  } cases[] = {
      // The roof junction goes: the walls are no longer of the room's height.
      {"storey height", [](TDatRoom& room, TDatBCItem_InRoom&) { room.D_Hs = 4; }},
      // The corner goes: both walls face south.
      {"orientation", [](TDatRoom&, TDatBCItem_InRoom& west) { west.Component()->SetD_Orient(4); }},
  };
  for (const auto& c : cases) {
    TDatRoom plain, read;
    TDatBCItem_InRoom* south[2];
    TDatBCItem_InRoom* west[2];
    TDatRoom* rooms[] = {&plain, &read};
    for (int i = 0; i < 2; ++i) {
      Prepare(*rooms[i], "P1", 20, 3, 20, 1);
      south[i] = &Add(*rooms[i], "SZ1", 5, 3, 4);
      west[i] = &Add(*rooms[i], "SZ1", 4, 3, 6);
      Add(*rooms[i], "DACH1", 20, kNoValueFloat, 8);
      Load(*rooms[i]);
    }
    const double before = south[0]->Component()->GetF();
    for (int i = 0; i < 2; ++i) c.Apply(*rooms[i], *west[i]);
    Edited();
    EXPECT_DOUBLE_EQ(south[1]->Component()->GetF(), before) << c.Edit;
    plain.GetQHL();
    read.GetQHL();
    EXPECT_NE(south[0]->Component()->GetF(), before) << c.Edit;
    EXPECT_DOUBLE_EQ(read.QT, plain.QT) << c.Edit;
    EXPECT_DOUBLE_EQ(read.HTSum, plain.HTSum) << c.Edit;
  }
}

// A bridge whose length, correction and count are typed hears of every
// edit: its formulas follow a variable they name, though the pass gives it
// nothing.
TEST_F(RoomGeometry, ATypedBridgeFollowsTheVariablesOfItsFormulas) {
  auto variable = std::make_unique<TCatVarItem>();
  variable->SetSymbol("H1");
  variable->SetFormula("1,4");
  variable->SetValue(1.4);
  common->VarDim().InsertItem(std::move(variable));
  TComponent holder;
  TRoomRecords& records = BuildRoomRecords(holder, nullptr, FindProjectModule);
  BCItemModuleLinks().BridgeRecord = &records.R_ThermalBridge();
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  TDatBCItem_InRoom& wall = Add(room, "SZ1", 5, 3, 4);
  Load(room);
  TDatThermalBridge* top = wall.GetBridgeAt(2);
  ASSERT_NE(top, nullptr);
  records.R_ThermalBridge().LinkObject(top);
  records.Field("PF_TBLl")->SetAsString("H1*2");
  records.Field("PF_TBLAdd")->SetAsString("0,5");
  records.Field("PF_TBNo")->SetAsString("2");
  records.R_ThermalBridge().LinkObject(nullptr);
  for (const double h : {1.4, 2.0, 2.5}) {
    common->VarDim().FindVariable("H1")->SetValue(h);
    Load(room);
    EXPECT_EQ(wall.GetBridgeAt(2), top) << h;
    EXPECT_DOUBLE_EQ(top->GetD_Ll(), 2 * h) << h;
    EXPECT_DOUBLE_EQ(top->GetLlSum(), 2 * (2 * h + 0.5)) << h;
  }
  BCItemModuleLinks().BridgeRecord = nullptr;
}

// Without a typed level a window sits in the wall before it: the pass,
// which knows each entry's parent from its walk, gives it the window's
// bridge, and the levels are those the entries give themselves.
TEST_F(RoomGeometry, AWindowWithoutATypedLevelSitsInTheWallBeforeIt) {
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  TDatBCItem_InRoom& south = Add(room, "SZ1", 5, 3, 4);
  TDatBCItem_InRoom& window = Add(room, "OK1", 1.2, 1.5, 4);
  TDatBCItem_InRoom& west = Add(room, "SZ1", 4, 3, 6);
  const struct {
    TDatBCItem_InRoom* Entry;
    int32_t Level;
  } cases[] = {{&south, 0}, {&window, 1}, {&west, 0}};
  for (int pass = 0; pass < 2; ++pass) {
    Load(room);
    const TDatThermalBridge* b = window.GetBridgeAt(0);
    ASSERT_NE(b, nullptr) << pass;
    EXPECT_EQ(b->GetPresetTyp(), 6) << pass;
    EXPECT_DOUBLE_EQ(b->GetLl(), 5.4) << pass;
    for (const auto& c : cases) EXPECT_EQ(c.Entry->Component()->InsertLevelFrom(c.Entry), c.Level) << pass;
  }
}

TEST_F(RoomGeometry, FloorAreaAndPerimeterOfABasementRoom) {
  TDatRoom room;
  Prepare(room, "P1", 20, 3, 20, 1);
  Add(room, "PGP1", 20, kNoValueFloat, 8);
  Add(room, "SZG1", 5, 3, 4);
  Add(room, "SZG1", 5, 3, 4);
  Load(room);
  EXPECT_TRUE(room.GroundFlags[TDatRoom::kGroundIsBasement]);
  EXPECT_NEAR(room.D_P, 10, 1e-12);
  EXPECT_NEAR(room.D_A, 18, 1e-12);
}

// The ground parameters of the pass, worked out here from the layers:
// a layer's R is d / λ, an insulating layer (λ below 0.2) adds to RInsul, all
// layers to RL. Standard components have no RInsul and count 0.
class RoomGroundValues : public RoomGeometry {
 protected:
  void SetUp() override {
    RoomGeometry::SetUp();
    PhysicsGlobals().FindMaterial = [this](const std::string& symbol) {
      return dynamic_cast<TCatMatItem0*>(materials.FindByDisplaySymbol(symbol));
    };
    for (auto [symbol, lambda] : {std::pair{"STY", 0.04}, {"BET", 1.0}, {"XPS", 0.035}}) {
      auto item = std::make_unique<TCatMatLamItem>();
      item->SetSymbol(symbol);
      item->LamSW = lambda;
      item->DeltaSW = 20;
      materials.InsertItem(std::move(item));
    }
    // A basement floor: 0.1 m STY (R 2.5) on 0.2 m BET (R 0.2), with both
    // edge insulations of XPS.
    TCatBCMultylayerItem& floor = Layered("PGPM", bcPGP, {{"STY", "0.1"}, {"BET", "0.2"}});
    floor.HorizInsulationDisplaySymbol = floor.VertInsulationDisplaySymbol = "XPS";
    floor.ForHorizInsulationLength.SetText("1");
    floor.ForHorizInsulationThickness.SetText("0.05");
    floor.ForVertInsulationLength.SetText("0.5");
    floor.ForVertInsulationThickness.SetText("0.08");
    // A wall at the ground: 0.3 m BET (R 0.3) and 0.08 m STY (R 2.0).
    Layered("SZGM", bcSZG, {{"BET", "0.3"}, {"STY", "0.08"}});
    // A floor on the ground without edge insulation.
    Layered("PGM", bcPG, {{"STY", "0.12"}, {"BET", "0.1"}});
  }
  void TearDown() override {
    PhysicsGlobals().FindMaterial = nullptr;
    RoomGeometry::TearDown();
  }
  TCatBCMultylayerItem& Layered(const std::string& symbol, int32_t typ,
                                std::initializer_list<std::pair<const char*, const char*>> layers) {
    auto item = std::make_unique<TCatBCMultylayerItem>();
    TCatBCMultylayerItem& ref = *item;
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    item->SetHumCond(kHumCondAverage);
    for (auto [material, d] : layers) item->AddLayer(item->CurrentLayers(), material, d);
    cat.InsertItem(std::move(item));
    return ref;
  }
  TCat materials;
};

TEST_F(RoomGroundValues, TheParametersByAreaAndLength) {
  constexpr double X = kNoValueFloat;
  const struct {
    const char* Name;
    bool Basement;
    double Values[TDatRoom::kGroundValueCount];
  } cases[] = {
      // Floors: 20 m2 PGPM (RInsul 2.5, d 0.3) and 10 m2 PGP1 (d 0.3).
      // Walls at the ground: 15 m2 SZGM (RInsul 2.0, d 0.38, RL 2.3, 5 m x
      // 3 m) and 10 m2 SZG1 (d 0.4, 4 m x 2.5 m). The edge insulations of
      // PGPM alone.
      {"basement", true,
       {20 * 2.5 / 30, 0.3, 15 * 2.0 / 25, (15 * 0.38 + 10 * 0.4) / 25, 2.3, (5 * 3 + 4 * 2.5) / 9.0, 1, 0.05,
        0.035, 0.5, 0.08, 0.035}},
      // A floor on the ground of 12 m2 (RInsul 3.0, d 0.22) and external walls
      // of 15 m2 (d 0.5): no RL, no depth, no edge insulation.
      {"slab", false, {3.0, 0.22, 0, 0.5, X, X, X, X, X, X, X, X}},
  };
  for (const auto& c : cases) {
    TDatRoom room;
    Prepare(room, "P1", 20, 3, 20, 1);
    if (c.Basement) {
      Add(room, "PGPM", 20, kNoValueFloat, 8);
      Add(room, "PGP1", 10, kNoValueFloat, 8);
      Add(room, "SZGM", 5, 3, 4);
      Add(room, "SZG1", 4, 2.5, 4);
    } else {
      Add(room, "PGM", 12, kNoValueFloat, 8);
      Add(room, "SZ1", 5, 3, 4);
    }
    Load(room);
    EXPECT_EQ(room.GroundFlags[TDatRoom::kGroundIsBasement], c.Basement) << c.Name;
    for (int32_t i = 0; i < TDatRoom::kGroundValueCount; ++i) {
      const double v = room.GroundValues[static_cast<size_t>(i)];
      if (IsNoValueFloat(c.Values[i]))
        EXPECT_TRUE(IsNoValueFloat(v)) << c.Name << " " << i;
      else
        EXPECT_NEAR(v, c.Values[i], 1e-12) << c.Name << " " << i;
    }
  }
  // A room above the ground has none.
  TDatRoom upper;
  Prepare(upper, "P2", 20, 3, 20, 1);
  Add(upper, "SZ1", 5, 3, 4);
  Load(upper);
  for (double v : upper.GroundValues) EXPECT_TRUE(IsNoValueFloat(v));
}

}  // namespace
}  // namespace hqz::test
