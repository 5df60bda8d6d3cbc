#include "rooms/rooms_startup.h"

#include "core/objects/streamable.h"
#include "rooms/modules/room_type_data.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/shading.h"

namespace hqz {

void StartRooms() {
  static bool started = false;
  if (started) return;
  started = true;
  RegisterStreamable(TRoomTypeDefaultData::StaticClass());
  for (const TClassRef* cls : {&TDatProjectGraphItem::StaticClass(), &TDatBC_Data::StaticClass(),
                               &TCustomZac::StaticClass(), &TDatZac::StaticClass()})
    RegisterStreamable(*cls);
}

}  // namespace hqz
