// The room's share of the monthly energy balances through the real rooms of
// the module's tree: the booking of a component's loss by the kind of its
// border (into the room's row, its floor's, zone's and flat's, the type and
// catalogue rows), the ground's heat spread over the ground components, the
// certificate's transfer coefficients and their year, the gains an unheated
// room hands on and the internal heat capacity.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogs/physics/building/bc_base.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/common/dat_common.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/room_module_fixture.h"

namespace hqz::test {
namespace {

using TBalance = TDatRoom::TEnergyBalance;
using V = TBCQ_EResSetItem::TValue;

constexpr int32_t kMonth = 3;
constexpr double kSeconds = 31 * 86400.0, kTe = 2.0;

bool Has(double v) { return !IsNoValueFloat(v); }
double Or0(double v) { return Has(v) ? v : 0; }

class RoomEnergyMonth : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    AddComponent("PG2", 16);
    AddComponent("PGP1", 6);
    AddComponent("SZG1", 13);
    BuildPartGlobals().CalcMonth = kMonth;
    BuildPartGlobals().MonthTeH = kTe;
    ComponentMonth().Seconds = kSeconds;
  }
  void TearDown() override {
    ComponentMonth() = {};
    ResetBuildPartGlobals();
    TRoomModuleTest::TearDown();
  }
  // A component of the room (no neighbour) of the catalogue symbol.
  static TDatBCItem_InRoom& AddEntry(TDatRoom& room, const std::string& symbol) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = 5, c.SetD_ForL_F("5");
    c.D_H = 2, c.SetD_ForH("2");
    c.D_No = 1, c.SetD_ForNo("1");
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    Edited();
    return ref;
  }
  static TECalcResItem& MonthRow(TDatBuildPartWithE& part, TBalance balance) {
    TCustomDatE* rows = balance == TBalance::Seasonal ? part.Eo() : balance == TBalance::Heating ? part.EcerH() : part.EcerC();
    return rows->Row(kMonth);
  }
  static TECalcResItem& MonthRow(TDatRoom& room, TBalance balance) {
    TCustomDatE* rows = balance == TBalance::Seasonal ? room.Eo() : balance == TBalance::Heating ? room.EcerH() : room.EcerC();
    return rows->Row(kMonth);
  }
  static double CatValue(const TDatBCItem_InRoom& entry, int set, V value) {
    return entry.Component()->GetCatBC()->ResultSet(set).Values[value];
  }
};

// Floor K1 with flat G1 (rooms A and C) and flat G2 (room B); a second
// floor K2 holds room D of flat G3.
class RoomEnergyBooking : public RoomEnergyMonth {
 protected:
  void SetUp() override {
    RoomEnergyMonth::SetUp();
    k1 = &AddPart(std::make_unique<TDatFloor>(), "K1", 0);
    g1 = &AddPart(std::make_unique<TDatRoomGroup>(), "G1", 1);
    a = &AddRoom("A", 20, 20, 2);
    c = &AddRoom("C", 20, 20, 2);
    u = &AddRoom("U", 20, kNoValueFloat, 2);
    g2 = &AddPart(std::make_unique<TDatRoomGroup>(), "G2", 1);
    b = &AddRoom("B", 20, 20, 2);
    k2 = &AddPart(std::make_unique<TDatFloor>(), "K2", 0);
    AddPart(std::make_unique<TDatRoomGroup>(), "G3", 1);
    d = &AddRoom("D", 20, 20, 2);
  }
  TDatFloor *k1 = nullptr, *k2 = nullptr;
  TDatRoomGroup *g1 = nullptr, *g2 = nullptr;
  TDatRoom *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *u = nullptr;
};

TEST_F(RoomEnergyBooking, AWallToAHeatedRoomOfAnotherFlatCountsInTheRoomsAndTheFlatsRow) {
  TDatBCItem_InRoom& wall = AddWall(*a, 4, b);
  TDatRoom::TMonthBooking booking = a->BeginMonthBooking(TBalance::Seasonal, true);
  a->BookComponent(booking, wall, {1000, kNoValueFloat, kNoValueFloat});
  const TECalcResItem& row = MonthRow(*a, TBalance::Seasonal);
  EXPECT_DOUBLE_EQ(row.Qw, 1000);
  EXPECT_DOUBLE_EQ(row.Qworg, 1000);
  EXPECT_DOUBLE_EQ(MonthRow(*g1, TBalance::Seasonal).Qworg, 1000);
  // The same floor and no zone: no other border.
  for (double v : {row.Qwof, row.Qwobz, row.Qwu, row.Qwob, row.Qz, MonthRow(*k1, TBalance::Seasonal).Qwof})
    EXPECT_FALSE(Has(v)) << v;
  // The other flat's row is its own rooms' business.
  EXPECT_FALSE(Has(MonthRow(*g2, TBalance::Seasonal).Qworg));
  for (V value : {V::vQEoT, V::vQEo}) {
    EXPECT_DOUBLE_EQ(a->Eo()->Line(bcSW).Values[value], 1000);
    EXPECT_DOUBLE_EQ(CatValue(wall, 0, value), 1000);
  }
}

TEST_F(RoomEnergyBooking, EachBorderItsOwnSum) {
  // The wall of A towards: C (same flat and floor), D (another floor and
  // flat), U (unheated), outside, another building (heat-off type 2).
  TDatBCItem_InRoom& toC = AddWall(*a, 4, c);
  TDatBCItem_InRoom& toD = AddWall(*a, 4, d);
  TDatBCItem_InRoom& toU = AddWall(*a, 4, u);
  TDatBCItem_InRoom& outside = AddWall(*a, 4);
  TDatBCItem_InRoom& otherBuilding = AddEntry(*a, "SW1");
  otherBuilding.Component()->SetD_HeatOffType(2);
  Edited();
  TDatRoom::TMonthBooking booking = a->BeginMonthBooking(TBalance::Seasonal, true);
  a->BookComponent(booking, toC, {1, kNoValueFloat, kNoValueFloat});
  a->BookComponent(booking, toD, {10, kNoValueFloat, kNoValueFloat});
  a->BookComponent(booking, toU, {100, kNoValueFloat, kNoValueFloat});
  a->BookComponent(booking, outside, {1000, kNoValueFloat, kNoValueFloat});
  a->BookComponent(booking, otherBuilding, {10000, kNoValueFloat, kNoValueFloat});
  const TECalcResItem& row = MonthRow(*a, TBalance::Seasonal);
  EXPECT_DOUBLE_EQ(row.Qw, 1 + 10 + 100 + 10000);
  EXPECT_DOUBLE_EQ(row.Qz, 1000);
  EXPECT_DOUBLE_EQ(row.Qwof, 10);
  EXPECT_DOUBLE_EQ(row.Qworg, 10);
  EXPECT_DOUBLE_EQ(MonthRow(*k1, TBalance::Seasonal).Qwof, 10);
  EXPECT_DOUBLE_EQ(MonthRow(*g1, TBalance::Seasonal).Qworg, 10);
  EXPECT_DOUBLE_EQ(row.Qwu, 100);
  EXPECT_DOUBLE_EQ(row.Qwob, 10000);
  const TBCQ_EResSetItem& walls = a->Eo()->Line(bcSW);
  EXPECT_DOUBLE_EQ(walls.Values[V::vQEoT], 1 + 10 + 100 + 10000);
  EXPECT_DOUBLE_EQ(walls.Values[V::vQEoTu], 100);
  EXPECT_DOUBLE_EQ(walls.Values[V::vQEoTob], 10000);
  EXPECT_DOUBLE_EQ(a->Eo()->Line(bcSZ).Values[V::vQEo], 1000);
  // The catalogue row of the internal wall holds all four of its entries.
  EXPECT_DOUBLE_EQ(CatValue(toC, 0, V::vQEoTu), 100);
  EXPECT_DOUBLE_EQ(CatValue(toC, 0, V::vQEoTob), 10000);
}

// Zone S1 holds room E, zone S2 room F: a wall between them is a border
// of the zones, in E's row and in S1's.
TEST_F(RoomEnergyMonth, AWallToAHeatedRoomOfAnotherZoneCountsInTheRoomsAndTheZonesRow) {
  auto& s1 = AddPart(std::make_unique<TDatBuildingZone>(), "S1", 0);
  TDatRoom& e = AddRoom("E", 20, 20, 1);
  auto& s2 = AddPart(std::make_unique<TDatBuildingZone>(), "S2", 0);
  TDatRoom& f = AddRoom("F", 20, 20, 1);
  TDatBCItem_InRoom& wall = AddWall(e, 4, &f);
  TDatRoom::TMonthBooking booking = e.BeginMonthBooking(TBalance::Seasonal, true);
  e.BookComponent(booking, wall, {1000, kNoValueFloat, kNoValueFloat});
  EXPECT_DOUBLE_EQ(MonthRow(e, TBalance::Seasonal).Qwobz, 1000);
  EXPECT_DOUBLE_EQ(MonthRow(s1, TBalance::Seasonal).Qwobz, 1000);
  EXPECT_FALSE(Has(MonthRow(s2, TBalance::Seasonal).Qwobz));
  EXPECT_FALSE(Has(MonthRow(e, TBalance::Seasonal).Qworg));
  EXPECT_FALSE(Has(MonthRow(e, TBalance::Seasonal).Qwof));
}

TEST_F(RoomEnergyBooking, TheCertificatesFirstPassBooksTheRoomsSumsAndGainsOnly) {
  TDatBCItem_InRoom& wall = AddWall(*a, 4, b);
  TDatBCItem_InRoom& outside = AddWall(*a, 4);
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset);
    a->ClearEnergyRows();
    g1->EcerH()->ResetRows();
    TDatRoom::TMonthBooking booking = a->BeginMonthBooking(TBalance::Heating, reset);
    a->BookComponent(booking, wall, {1000, kNoValueFloat, kNoValueFloat});
    a->BookComponent(booking, outside, {500, kNoValueFloat, 70});
    const TECalcResItem& row = MonthRow(*a, TBalance::Heating);
    // Without the certificate's option a heated neighbour is no loss.
    EXPECT_FALSE(Has(row.Qw));
    EXPECT_DOUBLE_EQ(row.Qz, 500);
    EXPECT_EQ(Has(row.Qworg), reset);
    EXPECT_EQ(Has(MonthRow(*g1, TBalance::Heating).Qworg), reset);
    EXPECT_EQ(Has(a->EcerH()->Line(bcSZ).Values[V::vQEo]), reset);
    EXPECT_EQ(Has(row.QHGs), !reset);
  }
  // The seasonal rows are the first result set of the catalogue component,
  // the certificate's heating the second.
  EXPECT_DOUBLE_EQ(Or0(CatValue(outside, 0, V::vQEo)), 0);
  EXPECT_DOUBLE_EQ(CatValue(outside, 1, V::vQEo), 500);
  EXPECT_DOUBLE_EQ(CatValue(outside, 1, V::vQEos), 70);
}

TEST_F(RoomEnergyBooking, TheGroundsHeatIsSpreadOverTheGroundComponentsByTheirWeights) {
  TDatBCItem_InRoom& slab = AddEntry(*a, "PG1");
  TDatBCItem_InRoom& second = AddEntry(*a, "PG2");
  TDatRoom::TMonthBooking booking = a->BeginMonthBooking(TBalance::Seasonal, true);
  a->BookComponent(booking, slab, {kNoValueFloat, 30, kNoValueFloat});
  a->BookComponent(booking, second, {kNoValueFloat, 10, kNoValueFloat});
  EXPECT_DOUBLE_EQ(booking.FloorWeight, 40);
  TDatRoom::TGroundMonth ground;
  ground.Hg = 50, ground.Q = 800, ground.QSlab = 800, ground.Qfloor = 0, ground.Qwall = 0;
  a->BookGround(booking, ground, true);
  EXPECT_DOUBLE_EQ(a->Eo()->Line(bcPG).Values[V::vQEoT], 800 * 30 / 40.0);
  EXPECT_DOUBLE_EQ(a->Eo()->Line(bcPG2).Values[V::vQEo], 800 * 10 / 40.0);
  EXPECT_DOUBLE_EQ(CatValue(slab, 0, V::vQEo), 800 * 30 / 40.0);
  const TECalcResItem& row = MonthRow(*a, TBalance::Seasonal);
  EXPECT_DOUBLE_EQ(row.Qg, 800);
  EXPECT_DOUBLE_EQ(row.QPg, 800);
  EXPECT_DOUBLE_EQ(row.QPgPiw, 0);
  EXPECT_DOUBLE_EQ(row.QSZg, 0);
  // Without weights nothing is spread, the row still takes the ground.
  TDatRoom::TMonthBooking none = c->BeginMonthBooking(TBalance::Seasonal, true);
  c->BookGround(none, ground, true);
  EXPECT_FALSE(Has(c->Eo()->Line(bcPG).Values[V::vQEoT]));
  EXPECT_DOUBLE_EQ(MonthRow(*c, TBalance::Seasonal).Qg, 800);
}

// A heated basement's heat is its floor's and its walls': the floor's goes
// to the basement floor once, the walls' to the walls at the ground.
TEST_F(RoomEnergyBooking, ABasementsFloorAndWallsEachTakeTheirOwnHeatOnce) {
  TDatBCItem_InRoom& floor = AddEntry(*a, "PGP1");
  TDatBCItem_InRoom& wall = AddEntry(*a, "SZG1");
  TDatRoom::TMonthBooking booking = a->BeginMonthBooking(TBalance::Seasonal, true);
  a->BookComponent(booking, floor, {kNoValueFloat, 20, kNoValueFloat});
  a->BookComponent(booking, wall, {kNoValueFloat, 10, kNoValueFloat});
  EXPECT_DOUBLE_EQ(booking.FloorWeight, 20);
  EXPECT_DOUBLE_EQ(booking.WallWeight, 10);
  TDatRoom::TGroundMonth ground;
  ground.Hg = 40, ground.Q = 900, ground.QSlab = 0, ground.Qfloor = 600, ground.Qwall = 300;
  a->BookGround(booking, ground, true);
  EXPECT_DOUBLE_EQ(a->Eo()->Line(bcPGP).Values[V::vQEo], 600);
  EXPECT_DOUBLE_EQ(a->Eo()->Line(bcSZG).Values[V::vQEo], 300);
  EXPECT_DOUBLE_EQ(CatValue(floor, 0, V::vQEoT), 600);
  const TECalcResItem& row = MonthRow(*a, TBalance::Seasonal);
  EXPECT_DOUBLE_EQ(row.Qg, 900);
  EXPECT_DOUBLE_EQ(row.QPg + row.QPgPiw + row.QSZg, row.Qg);
}

TEST_F(RoomEnergyBooking, TheCoolingBalanceBooksIntoItsRowsAndTheThirdResultSet) {
  TDatBCItem_InRoom& outside = AddWall(*a, 4);
  TDatRoom::TMonthBooking booking = a->BeginMonthBooking(TBalance::Cooling, true);
  a->BookComponent(booking, outside, {-500, kNoValueFloat, kNoValueFloat});
  EXPECT_DOUBLE_EQ(MonthRow(*a, TBalance::Cooling).Qz, -500);
  EXPECT_DOUBLE_EQ(a->EcerC()->Line(bcSZ).Values[V::vQEo], -500);
  EXPECT_DOUBLE_EQ(CatValue(outside, 2, V::vQEo), -500);
  EXPECT_FALSE(Has(MonthRow(*a, TBalance::Heating).Qz));
}

TEST_F(RoomEnergyBooking, WithoutTheGroundsMonthTheCertificateTakesTheGroundComponentsLosses) {
  TDatBCItem_InRoom& slab = AddEntry(*a, "PG1");
  TDatBCItem_InRoom& second = AddEntry(*a, "PG2");
  TDatRoom::TMonthBooking booking = a->BeginMonthBooking(TBalance::Heating, true);
  ASSERT_TRUE(booking.GroundByComponents);
  a->BookComponent(booking, slab, {300, 30, kNoValueFloat});
  a->BookComponent(booking, second, {200, 10, kNoValueFloat});
  EXPECT_DOUBLE_EQ(booking.Ground, 500);
  EXPECT_DOUBLE_EQ(booking.Slab, 300);
  EXPECT_DOUBLE_EQ(booking.BasementFloor, 200);
  EXPECT_FALSE(Has(booking.Walls));
  EXPECT_DOUBLE_EQ(booking.FloorWeight, 0);
}

TEST_F(RoomEnergyBooking, AMonthOutsideTheRowsIsARangeError) {
  for (const int32_t month : {0, 13}) {
    BuildPartGlobals().CalcMonth = static_cast<uint8_t>(month);
    EXPECT_ANY_THROW(a->BeginMonthBooking(TBalance::Seasonal, true)) << month;
  }
}

TEST_F(RoomEnergyBooking, AnUnheatedRoomHandsItsGainsToItsHeatedNeighboursByTheirShareOfItsH) {
  // U: 4 m of wall to A, 3 m to B, 2 m outside, all 3 m high and U 1.3.
  AddWall(*u, 4, a);
  AddWall(*u, 3, b);
  AddWall(*u, 2);
  u->GetQHL();
  const double hSum = 1.3 * 3 * (4 + 3 + 2);
  ASSERT_NEAR(u->GetHTEcerSum(), hSum, 1e-9);
  TECalcResItem& own = MonthRow(*u, TBalance::Heating);
  own.QHGs = 900;
  own.QHGi = 300;
  MonthRow(*a, TBalance::Heating).QHGi = 100;
  u->PassGainsEcerH();
  EXPECT_NEAR(MonthRow(*a, TBalance::Heating).QHGi, 100 + 300 * 1.3 * 12 / hSum, 1e-9);
  EXPECT_NEAR(MonthRow(*a, TBalance::Heating).QHGs, 900 * 1.3 * 12 / hSum, 1e-9);
  EXPECT_NEAR(MonthRow(*b, TBalance::Heating).QHGs, 900 * 1.3 * 9 / hSum, 1e-9);
  EXPECT_FALSE(Has(own.QHGs));
  EXPECT_FALSE(Has(own.QHGi));
  // A heated room keeps its gains.
  MonthRow(*a, TBalance::Heating).QHGs = 5;
  a->PassGainsEcerH();
  EXPECT_DOUBLE_EQ(MonthRow(*a, TBalance::Heating).QHGs, 5);
}

TEST_F(RoomEnergyBooking, WithoutHeatTransferAnUnheatedRoomKeepsItsGains) {
  u->GetQHL();
  ASSERT_FALSE(u->GetHTEcerSum() > 0);
  TECalcResItem& own = MonthRow(*u, TBalance::Heating);
  own.QHGs = 900;
  u->PassGainsEcerH();
  EXPECT_DOUBLE_EQ(own.QHGs, 900);
}

TEST_F(RoomEnergyBooking, TheInternalCapacityOfHeatedRoomsGoesToTheirOwner) {
  for (TDatRoom* room : {a, u}) room->SetD_ForCmA("x"), room->D_CmA = 165;
  Edited();
  a->CalcInternalCapacity(false);
  EXPECT_DOUBLE_EQ(a->CMH, 165 * 20 * 1000.0);
  EXPECT_FALSE(Has(g1->CMH));
  a->CalcInternalCapacity(true);
  u->CalcInternalCapacity(true);
  EXPECT_DOUBLE_EQ(g1->CMH, 165 * 20 * 1000.0);
  // An unheated room has no heated area.
  EXPECT_FALSE(Has(u->CMH));
}

// The certificate's month of a heated room 20 °C at the month's outdoor
// temperature: its transfer coefficients are its losses per K and second.
TEST_F(RoomEnergyBooking, TheMonthsTransferCoefficientsAreItsLossesPerKelvinAndSecond) {
  common->Te = kTe;
  TECalcResItem& row = MonthRow(*a, TBalance::Heating);
  row.Qz = 4e6;
  row.Qw = 1e6;
  a->CalcMonthEcerH(false);
  const double dT = (20 - kTe) * kSeconds;
  EXPECT_DOUBLE_EQ(row.dTLdm86400, dT);
  EXPECT_DOUBLE_EQ(row.HtEcer, 5e6 / dT);
  EXPECT_NEAR(row.HvEcer * dT, row.Qa, 1e-6);
  // The flat has no internal gains yet: none.
  EXPECT_DOUBLE_EQ(row.QHGi, 0);
  // At the outdoor temperature there is no difference to divide by.
  TECalcResItem& still = MonthRow(*c, TBalance::Heating);
  common->Te = 20;
  still.Qz = 4e6;
  c->CalcMonthEcerH(false);
  EXPECT_FALSE(Has(still.HtEcer));
  EXPECT_FALSE(Has(still.HvEcer));
  EXPECT_FALSE(Has(still.dTLdm86400));
}

TEST_F(RoomEnergyBooking, TheResetPassClearsTheLossesAndLeavesTheCoefficients) {
  common->Te = kTe;
  TECalcResItem& row = MonthRow(*a, TBalance::Heating);
  row.Qz = 4e6;
  row.HtEcer = 7;
  a->CalcMonthEcerH(true);
  EXPECT_FALSE(Has(row.Qz));
  EXPECT_DOUBLE_EQ(row.HtEcer, 7);
  EXPECT_FALSE(Has(row.dTLdm86400));
}

TEST_F(RoomEnergyBooking, TheYearsTransferCoefficientsByTheMonths) {
  struct TMonth {
    int32_t Id;
    double HtEcer, HvEcer, dT;
  };
  struct TCase {
    const char* Name;
    std::vector<TMonth> Months;
    double HtEcer, HvEcer;
  };
  const TCase cases[] = {
      {"weighted by dT·t", {{1, 10, 2, 3}, {2, 20, 4, 1}}, (10 * 3 + 20 * 1) / 4.0, (2 * 3 + 4 * 1) / 4.0},
      {"a month without Hv does not count", {{1, 10, 2, 3}, {2, 20, kNoValueFloat, 1}}, 10, 2},
      {"no weights: the largest month, the first on ties", {{1, 5, 1, 0}, {4, 8, 2, 0}, {6, 9, 1, 0}}, 8, 2},
      {"no month with both: unchanged", {{1, 10, kNoValueFloat, 3}, {2, kNoValueFloat, 4, 1}}, 70, 80},
      {"nothing above 0: unchanged", {{1, 0, 0, 0}}, 70, 80},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (TCustomDatE* rows : {a->EcerH(), a->EcerC()}) {
      rows->ResetRows();
      rows->YearRow().HtEcer = 70;
      rows->YearRow().HvEcer = 80;
      for (const TMonth& m : c.Months) {
        TECalcResItem& r = rows->Row(m.Id);
        r.HtEcer = m.HtEcer, r.HvEcer = m.HvEcer, r.dTLdm86400 = m.dT;
      }
    }
    a->SumHeatingYear();
    a->SumCoolingYear();
    for (TCustomDatE* rows : {a->EcerH(), a->EcerC()}) {
      EXPECT_DOUBLE_EQ(rows->YearRow().HtEcer, c.HtEcer);
      EXPECT_DOUBLE_EQ(rows->YearRow().HvEcer, c.HvEcer);
    }
  }
}

}  // namespace
}  // namespace hqz::test
