/*
 * Hands out one shared, mutable set of links, whose hooks start empty.
 */
#include "rooms/room/bc_item_room.h"

namespace hqz {

TBCItemModuleLinks& BCItemModuleLinks() {
  static TBCItemModuleLinks links;
  return links;
}

}  // namespace hqz
