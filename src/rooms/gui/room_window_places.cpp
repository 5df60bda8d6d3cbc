/*
 * Keeps the single shared set of places, created on first use.
 */
#include "rooms/gui/room_window_places.h"

namespace hqz {

TRoomWindowPlaces& RoomWindowPlaces() {
  static TRoomWindowPlaces places;
  return places;
}

}  // namespace hqz
