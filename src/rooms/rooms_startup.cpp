#include "rooms/rooms_startup.h"

#include "core/objects/streamable.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/shading.h"

namespace hqz {

void StartRooms() {
  static bool started = false;
  if (started) return;
  started = true;
  for (const TClassRef* cls : {&TDatProjectGraphItem::StaticClass(), &TDatBC_Data::StaticClass(),
                               &TCustomZac::StaticClass(), &TDatZac::StaticClass()})
    RegisterStreamable(*cls);
}

}  // namespace hqz
