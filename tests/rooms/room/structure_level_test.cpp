// What a tree list's drag rules ask of the building's parts: their level in
// the building structure.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"

namespace hqz {
namespace {

TEST(StructureLevel, FloorsZonesGroupsAndRoomsAnswerTheirPlace) {
  StartRooms();
  const std::unique_ptr<TLinesItem> parts[] = {
      std::make_unique<TDatFloor>(), std::make_unique<TDatBuildingZone>(),    std::make_unique<TDatRoomGroup>(),
      std::make_unique<TDatRoom>(),  std::make_unique<TDatGlobalBuildPart>(), std::make_unique<TLinesItem>()};
  int32_t levels[6];
  for (int i = 0; i < 6; ++i) levels[i] = parts[i]->GetStructureLevel();
  EXPECT_EQ(std::vector<int32_t>(levels, levels + 6), (std::vector<int32_t>{0, 1, 2, 3, 0, 0}));
  ResetBuildPartGlobals();
}

}  // namespace
}  // namespace hqz
