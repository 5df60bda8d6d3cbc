// The H sums of a room: every recalculation computes them from its
// components, unless the rooms module works with the sums the rooms keep
// (its flag, which the end of the calculation pass clears).
#include <gtest/gtest.h>

#include "rooms/room/room_module_fixture.h"

namespace hqz::test {
namespace {

class RoomHSums : public TRoomModuleTest {};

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

}  // namespace
}  // namespace hqz::test
