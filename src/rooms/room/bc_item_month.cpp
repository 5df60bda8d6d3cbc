/*
 * Every caller shares one mutable month record, created without values on first call.
 */
#include "rooms/room/bc_item_month.h"

namespace hqz {

TComponentMonth& ComponentMonth() {
  static TComponentMonth month;
  return month;
}

}  // namespace hqz
