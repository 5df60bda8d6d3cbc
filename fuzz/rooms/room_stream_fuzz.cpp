// Feeds arbitrary bytes to the room stream reader: the first byte picks the
// mode (even: the project file, odd: a paste against a project holding the
// rooms P1 and 1_P1), the rest is the stream. The program's project modules
// exist, so floors and room groups are read with their fields. What is
// read is written again and freed. Every failure must end as an hqz::Exception; anything else (a
// crash, a sanitizer report, a leak, a double free of a shared component, a
// hang) is a finding.
#include <cstdint>
#include <memory>
#include <string>

#include "../core/fuzz_support.h"
#include "../project/project_program.h"
#include "core/base/exception.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "rooms/modules/room_stream.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"

namespace {

using namespace hqz;

void AddRoom(TObjectCollection& parts, const char* symbol) {
  auto room = std::make_unique<TDatRoom>();
  room->SetSymbol(symbol);
  parts.Add(std::move(room));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hqz::fuzz::ProjectProgram();
  if (size == 0) return 0;
  TRoomStreamContext context;
  ShareRooms().Pending = &context.PendingShareTargets;
  BCItemModuleLinks().RemoveUnlinked = [&context](TDatBCItem* c) { context.PendingOtherSideRooms.Remove(*c); };
  {
    TObjectCollection all;
    AddRoom(all, "P1");
    AddRoom(all, "1_P1");
    context.CatAll = &all;
    const bool paste = data[0] % 2 != 0;
    auto in = TObjectStream::CreateMemory(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    TObjectCollection read;
    try {
      ReadRoomStream(context, *in, read, paste ? TRoomStreamMode::Paste : TRoomStreamMode::Project);
      auto out = TObjectStream::CreateMemory();
      WriteRoomStream(context, *out, read);
    } catch (const Exception&) {
    }
  }
  BCItemModuleLinks() = TBCItemModuleLinks{};
  ResetShareRooms();
  return 0;
}
