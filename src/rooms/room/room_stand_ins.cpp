#include "rooms/room/room_stand_ins.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatRoomVentSystem, TDatBuildingItemVentSystem, .Code = TDatRoomVentSystem::kClassId)
HQZ_DEFINE_CLASS(TDatVVent_InRoom, TDatObject, .Code = TDatVVent_InRoom::kClassId)
HQZ_DEFINE_CLASS(TDatRoomECer, TCustomDatECer)

void RegisterRoomStandIns() {
  RegisterStreamable(TDatRoomVentSystem::StaticClass());
  RegisterStreamable(TDatVVent_InRoom::StaticClass());
}

}  // namespace hqz
