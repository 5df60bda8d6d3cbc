#pragma once
// Puts the rooms of a project under one floor "K1" holding one zone "S1"
// with one room group "G1": the smallest tree with every kind of build part.
#include <memory>

#include "catalog/cats/custom_cat.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "rooms/modules/dat_room_module.h"

namespace hqz::test {

inline void PutRoomsUnderOneGroup(TDM_DatRoom& rooms) {
  for (int32_t i = 0; i < rooms.CatAll().GetCount(); ++i)
    rooms.CatAll().GetItemAt(i)->SetTreeLevel(rooms.CatAll().GetItemAt(i)->GetTreeLevel() + 3);
  std::unique_ptr<TCustomDatBuildPart> parts[] = {std::make_unique<TDatFloor>(), std::make_unique<TDatBuildingZone>(),
                                                  std::make_unique<TDatRoomGroup>()};
  const char* const symbols[] = {"K1", "S1", "G1"};
  for (int32_t level = 0; level < 3; ++level) {
    parts[level]->SetSymbol(symbols[level]);
    parts[level]->SetTreeLevel(level);
    rooms.CatAll().InsertItemAt(level, std::move(parts[level]));
  }
  rooms.SyncTree();
}

}  // namespace hqz::test
