// The room's monthly result rows and what it hands its parent: three
// calculation objects of 13 rows and 20 component-group lines made with the
// room, copied with it and reset with its computed values; the loads towards
// its group or the building.
#include <gtest/gtest.h>

#include <memory>

#include "core/base/core_globals.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/global_data_scope.h"
#include "rooms/room/dat_room.h"

namespace hqz::test {
namespace {

// Checks the monthly rows and component-group lines a room owns, and the loads it passes to a
// group or a building through IRoomContribution. The fixture opens a global data scope before
// making a heated room (heating type 1), and teardown frees the room before the hooks, the globals
// and the scope it was made in. Tests that need loads call GiveLoads, which writes results
// straight into the room instead of calculating them.
class RoomMonthRows : public ::testing::Test {
 protected:
  void SetUp() override {
    scope = std::make_unique<TGlobalDataScope>();
    CoreGlobals().DataVersion = 1;
    room = std::make_unique<TDatRoom>();
    room->SetD_HeatingType(1);
  }
  void TearDown() override {
    room.reset();
    ResetRoomModuleHooks();
    ResetBuildPartGlobals();
    scope.reset();
  }
  // The heat-load results as a pass would leave them, the room up to date.
  void GiveLoads() {
    // The figures all differ, so a mixed-up field shows. QT = 90 is expected nowhere below: the
    // loads handed on take QTfh (100) or QTfhForBuilding (80) instead.
    room->QT = 90;
    room->Q = 120;
    room->Qfh = 130;
    room->QHL = 140;
    room->QTfh = 100;
    room->QTfhForBuilding = 80;
    room->QForBuilding = 110;
    room->QfhForBuilding = 115;
    room->QHLForBuilding = 125;
    // Comes last, so that the room counts as calculated and the figures above are read as they
    // stand.
    room->SetCalcState(false);
  }

  std::unique_ptr<TGlobalDataScope> scope;
  std::unique_ptr<TDatRoom> room;
};

TEST_F(RoomMonthRows, ANewRoomHasThreeObjectsOfThirteenRowsAndTwentyLines) {
  const TCustomDatE* objects[] = {room->Eo(), room->EcerH(), room->EcerC()};
  EXPECT_TRUE(dynamic_cast<const TDatEo*>(objects[0]));
  EXPECT_TRUE(dynamic_cast<const TDatEcerH*>(objects[1]));
  EXPECT_TRUE(dynamic_cast<const TDatEcerC*>(objects[2]));
  for (const TCustomDatE* e : objects) {
    ASSERT_TRUE(e);
    EXPECT_EQ(e->OwnerPart(), room.get());
    // Each row's MonthId equals its index, 0 to 12; the lines below follow the same rule with
    // types 0 to 19.
    for (int32_t m = 0; m < TCustomDatE::kRowCount; ++m) EXPECT_EQ(e->Row(m).MonthId, m);
    for (int32_t t = 0; t < TCustomDatE::kLineCount; ++t) EXPECT_EQ(e->Line(t).GetTyp(), t);
  }
  // The parent sees the room through this interface, which must return the room's own objects, not
  // duplicates.
  const IRoomContribution* contribution = room->RoomContribution();
  ASSERT_TRUE(contribution);
  EXPECT_EQ(contribution->RoomEo(), room->Eo());
  EXPECT_EQ(contribution->RoomEcerH(), room->EcerH());
  EXPECT_EQ(contribution->RoomEcerC(), room->EcerC());
}

TEST_F(RoomMonthRows, ACopyHasItsOwnRowsWithTheSameValues) {
  room->EcerH()->Row(3).Qh = 12.5;
  room->EcerC()->Line(15).Values[TBCQ_EResSetItem::vQT] = 7;
  room->Eo()->L = 200;
  std::unique_ptr<TStreamableObject> dest;
  room->GetCopy(dest);
  const auto& copy = static_cast<const TDatRoom&>(*dest);
  // Each copied object must point back to the copy; an owner pointer carried over would still lead
  // to the source room.
  for (const TCustomDatE* e : {copy.Eo(), copy.EcerH(), copy.EcerC()}) EXPECT_EQ(e->OwnerPart(), &copy);
  EXPECT_NE(copy.EcerH(), room->EcerH());
  EXPECT_DOUBLE_EQ(copy.EcerH()->Row(3).Qh, 12.5);
  EXPECT_DOUBLE_EQ(copy.EcerC()->Line(15).Values[TBCQ_EResSetItem::vQT], 7);
  EXPECT_EQ(copy.EcerC()->Line(15).GetTyp(), 15);
  EXPECT_DOUBLE_EQ(copy.Eo()->L, 200);
  // The test never sets this mark: it comes with the rows of EcerH and must still be there after
  // copying.
  EXPECT_TRUE(copy.EcerH()->Row(3).IsCerHeatingRow);
}

TEST_F(RoomMonthRows, ClearingTheComputedValuesResetsEveryRowAndLine) {
  // One value goes into each object, at the first row, the last row (12) and the last line (19),
  // so a reset that skips an object or stops short is noticed.
  room->Eo()->Row(0).Qh = 1;
  room->EcerH()->Row(12).Qh = 2;
  room->EcerC()->Line(19).Values[TBCQ_EResSetItem::vF] = 3;
  room->ClearCalcValues();
  EXPECT_TRUE(IsNoValueFloat(room->Eo()->Row(0).Qh));
  EXPECT_TRUE(IsNoValueFloat(room->EcerH()->Row(12).Qh));
  EXPECT_TRUE(IsNoValueFloat(room->EcerC()->Line(19).Values[TBCQ_EResSetItem::vF]));
  // Clearing removes values only; the line keeps its type, which ties it to its index.
  EXPECT_EQ(room->EcerC()->Line(19).GetTyp(), 19);
}

TEST_F(RoomMonthRows, TheRoomHandsItsGroupAndTheBuildingTheirLoads) {
  GiveLoads();
  const IRoomContribution& contribution = *room->RoomContribution();
  const struct {
    bool ForGroup;
    double QT, Q, Qfh, QHL;
  } cases[] = {{true, 100, 120, 130, 140}, {false, 80, 110, 115, 125}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ForGroup);
    const TRoomLoads loads = contribution.Loads(c.ForGroup);
    EXPECT_DOUBLE_EQ(loads.QT, c.QT);
    EXPECT_DOUBLE_EQ(loads.Q, c.Q);
    EXPECT_DOUBLE_EQ(loads.Qfh, c.Qfh);
    EXPECT_DOUBLE_EQ(loads.QHL, c.QHL);
    // For this heated room the fields ending in h carry the same figures as the plain ones.
    EXPECT_DOUBLE_EQ(loads.QTh, c.QT);
    EXPECT_DOUBLE_EQ(loads.Qh, c.Q);
    EXPECT_DOUBLE_EQ(loads.Qfhh, c.Qfh);
  }
}

TEST_F(RoomMonthRows, HeatedAndVentilationAnswersComeFromTheRoomAndItsSystem) {
  const IRoomContribution& contribution = *room->RoomContribution();
  EXPECT_TRUE(contribution.IsHeatedRoom());
  room->SetD_HeatingType(8);
  EXPECT_FALSE(contribution.IsHeatedRoom());
  // Compared with the room's own answers rather than constants: the interface must only pass them
  // on.
  EXPECT_EQ(contribution.IsCooledRoom(), room->IsCooledPart());
  EXPECT_EQ(contribution.IsCooledForECer(), room->IsCooledForEcer());
  // Before its first calculation the system has no calculation type; a
  // natural system has no exhaust flow; the efficiencies are the building's
  // defaults (0.7 x 70 %, 0.5 x 0 %, no recirculation).
  EXPECT_EQ(contribution.VentType(), kNoValueInt);
  EXPECT_TRUE(IsNoValueFloat(contribution.Vex()));
  EXPECT_DOUBLE_EQ(contribution.EtaRecupEo(), 49);
  EXPECT_DOUBLE_EQ(contribution.EtaWGEo(), 0);
  EXPECT_TRUE(IsNoValueFloat(contribution.EtaRecirEo()));
}

TEST_F(RoomMonthRows, APartAddsTheRoomsLoadsTowardsTheBuilding) {
  // Volume and temperature are given both as text and as number, so that the two agree.
  room->SetD_ForV("30");
  room->D_V = 30;
  room->D_ForTiH = "20";
  room->D_TiH = 20;
  GiveLoads();
  TDatBuildPartWithE part;
  part.AddRoom(*room, false, true);
  // The sums are the building figures, 80 rather than the group's 100 for QT. The part is new, so
  // the first room's load must come out as it is.
  EXPECT_DOUBLE_EQ(part.QT, 80);
  EXPECT_DOUBLE_EQ(part.Q, 110);
  EXPECT_DOUBLE_EQ(part.QHL, 125);
  EXPECT_DOUBLE_EQ(part.QTh, 80);
  EXPECT_EQ(part.RoomNo, 1);
}

}  // namespace
}  // namespace hqz::test
