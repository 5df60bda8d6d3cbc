// Feeds arbitrary bytes to the room's readers: the first byte picks the
// form (0 to 5: the project-file record of stream version 0 down to -5;
// 6 and above: the old generation's record), the rest is the record. A room
// read is asked for its effective values, packed, copied and written again
// in the project and the results forms. Every failure must end as an
// hqz::Exception; anything else is a finding.
#include <cstdint>
#include <memory>
#include <string_view>

#include "../core/fuzz_support.h"
#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"

namespace {

using namespace hqz;

void Exercise(TDatRoom& room) {
  (void)room.GetTiH(), (void)room.GetTiC(), (void)room.GetHs(), (void)room.GetHK(), (void)room.GetV();
  (void)room.GetFloorLevel(), (void)room.GetStorey(), (void)room.GetFhcor(), (void)room.GetTGrad();
  (void)room.GetQhgOldPerm3(), (void)room.GetP(), (void)room.GetA(), (void)room.GetFrh(), (void)room.GetCmA();
  (void)room.GetRoomTypeStr(), (void)room.GetProdDescription(), (void)room.ListIcon();
  room.NormaliseComponentOrder();
  room.Pack();
  std::unique_ptr<TStreamableObject> copy;
  room.GetCopy(copy);
  auto out = TObjectStream::CreateMemory();
  room.Store(*out);
  room.StoreResults(*out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  hqz::fuzz::StartUtilitiesOnce();
  StartRooms();
  const uint8_t mode = data[0];
  auto in = TObjectStream::CreateMemory(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    TDatRoom room;
    if (mode >= 6) {
      room.Load16(*in);
    } else {
      in->Version = -static_cast<int>(mode);
      room.Load(*in);
    }
    Exercise(room);
  } catch (const Exception&) {
  }
  return 0;
}
