/*
 * Registers the stream classes of the rooms subsystem once per process, some directly and the
 * ventilation and group classes through their own functions. A static flag inside the function
 * makes repeated calls harmless.
 */
#include "rooms/rooms_startup.h"

#include "core/objects/streamable.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "rooms/modules/room_type_data.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

void StartRooms() {
  static bool started = false;
  if (started) return;
  // Set before the registrations, so a call made from within one of them returns at once.
  started = true;
  RegisterStreamable(TRoomTypeDefaultData::StaticClass());
  RegisterStreamable(TDatBCItem_InRoom::StaticClass());
  RegisterStreamable(TDatDivideTo::StaticClass());
  RegisterStreamable(TDatRad_InRoom::StaticClass());
  RegisterStreamable(TDatRoom::StaticClass());
  // CatAll holds the floors of the building tree beside the rooms.
  RegisterStreamable(TDatFloor::StaticClass());
  RegisterRoomVentClasses();
  RegisterRoomGroupClasses();
}

}  // namespace hqz
