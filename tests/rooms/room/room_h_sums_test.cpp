// The H sums of a room: every recalculation computes them from its
// components, unless the rooms module works with the sums the rooms keep
// (its flag, which the end of the calculation pass clears). The heated
// envelope area the run sums for the building.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rooms/room/room_module_fixture.h"

namespace hqz::test {

namespace {

class RoomHSums : public TRoomModuleTest {
 protected:
  // A row of L x H m (an area of L m2 without H) of the catalogue component.
  static TDatBCItem_InRoom& AddRow(TDatRoom& room, const std::string& symbol, double l, double h, int32_t orient) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = l, c.SetD_ForL_F(FloatToTextTrim(l));
    if (!IsNoValueFloat(h)) c.D_H = h, c.SetD_ForH(FloatToTextTrim(h));
    c.D_No = 1, c.SetD_ForNo("1");
    c.SetD_Orient(orient);
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    Edited();
    return ref;
  }
};

TEST_F(RoomHSums, TheRecalculationKeepsTheSumsWhileTheModuleWorksWithStoredOnes) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  TDatBCItem_InRoom& wall = AddWall(room, 5);
  // A wall of 5 m x 3 m at U 1.3: H = 19.5 W/K, 40 K across.
  Edited();
  EXPECT_DOUBLE_EQ(room.GetHTSum(), 15 * 1.3);

  const struct {
    bool Stored;
    double Length;
    double HTSum;
  } cases[] = {
      {true, 10, 15 * 1.3},  // kept from before, the loss follows the wall
      {true, 8, 15 * 1.3},
      {false, 8, 24 * 1.3},  // computed again
      {false, 10, 30 * 1.3},
  };
  for (const auto& c : cases) {
    module->UseStoredHSums = c.Stored;
    TDatBCItem& data = *wall.Component();
    data.D_L_F = c.Length;
    data.SetD_ForL_F(FloatToTextTrim(c.Length));
    Edited();
    EXPECT_NEAR(room.GetQHL(), c.Length * 3 * 1.3 * 40, 1e-9) << c.Length;
    EXPECT_DOUBLE_EQ(room.GetHTSum(), c.HTSum) << c.Stored << " " << c.Length;
  }

  module->UseStoredHSums = true;
  EXPECT_TRUE(module->CalculateAll());
  EXPECT_FALSE(module->UseStoredHSums);
}

// The heated envelope: the outside walls with their window and the floor on
// the ground, and an internal wall only when it borders another building;
// a wall to another flat of the same building stays inside.
TEST_F(RoomHSums, TheEnvelopeAreaTakesAnInternalWallOnlyTowardsAnotherBuilding) {
  const double outside = 5 * 2.7 + 4 * 2.7, ground = 20, internal = 5 * 2.4;
  const struct {
    int32_t HeatOffType;  // of the internal wall
    double FhBC;
  } cases[] = {{0, outside + ground}, {1, outside + ground}, {2, outside + ground + internal}};
  for (const auto& c : cases) {
    module.reset();
    module = std::make_unique<TDM_DatRoom>();
    TDatRoom& room = AddRoom("P1", 20, 20);
    TDatRoom& flat = AddRoom("P2", 15, 20);
    AddRow(room, "SZ1", 5, 2.7, 0);
    AddRow(room, "OK1", 1.5, 1.5, 0).Component()->SetD_InsertLevel(1);
    AddRow(room, "SZ1", 4, 2.7, 0);
    AddRow(room, "PG1", ground, kNoValueFloat, 8);
    TDatBCItem_InRoom& wall = AddRow(room, "SW1", 5, 2.4, 9);
    wall.SetD_ForTeH("P2");
    hqz::AddComponent(flat, *wall.Component());
    wall.Component()->SetD_HeatOffType(c.HeatOffType);
    Edited();
    ASSERT_TRUE(module->CalculateAll()) << c.HeatOffType;
    EXPECT_NEAR(room.ChildFhBC, c.FhBC, 1e-9) << c.HeatOffType;
  }
}

}  // namespace
}  // namespace hqz::test
