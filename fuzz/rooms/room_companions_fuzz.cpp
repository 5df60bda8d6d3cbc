// Feeds arbitrary bytes to the readers of a room's load shares and emitter
// entries: the first byte picks the form (0 a share, 1 a share of the old
// 16-bit program, 2 a share's results, 3 an emitter entry, 4 an emitter
// entry of the old 16-bit program), the rest is the record. What is read is
// queried and written again. Every failure must end as an hqz::Exception;
// anything else (a crash, a sanitizer report, a leak, a hang) is a finding.
#include <cstdint>
#include <string>

#include "../core/fuzz_support.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"

namespace {

using namespace hqz;

void Rewrite(const TStreamableObject& obj) {
  auto out = TObjectStream::CreateMemory();
  obj.Store(*out);
  obj.StoreExt(*out);
}

void ReadShare(TObjectStream& in, int form) {
  TDatDivideTo share;
  if (form == 0)
    share.Load(in);
  else if (form == 1)
    share.Load16(in);
  else
    share.LoadExt(in);
  (void)share.GetShare();
  (void)share.GetQHLc();
  (void)share.IsEmpty();
  Rewrite(share);
}

void ReadEmitter(TObjectStream& in, bool old16) {
  TDatRad_InRoom entry;
  if (old16)
    entry.Load16(in);
  else
    entry.Load(in);
  (void)entry.IsEmpty();
  (void)entry.Item().GetBetaTV();
  (void)entry.Item().GetRoomHeight();
  Rewrite(entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    hqz::fuzz::StartUtilitiesOnce();
    RegisterCoreClasses();
    return true;
  }();
  (void)started;
  if (size == 0) return 0;
  auto in = TObjectStream::CreateMemory(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    switch (data[0] % 5) {
      case 0: ReadShare(*in, 0); break;
      case 1: ReadShare(*in, 1); break;
      case 2: ReadShare(*in, 2); break;
      case 3: ReadEmitter(*in, false); break;
      default: ReadEmitter(*in, true); break;
    }
  } catch (const Exception&) {
  }
  return 0;
}
