/*
 * Defines the class TDatRoomECer on top of TCustomDatECer through HQZ_DEFINE_CLASS.
 */
#include "rooms/room/room_stand_ins.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatRoomECer, TCustomDatECer)

}  // namespace hqz
