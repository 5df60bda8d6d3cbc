#include "rooms/rooms_startup.h"

namespace hqz {

void StartRooms() {
  static bool started = false;
  if (started) return;
  started = true;
}

}  // namespace hqz
