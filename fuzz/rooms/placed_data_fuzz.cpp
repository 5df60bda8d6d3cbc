// Feeds arbitrary bytes to the readers of the data placed in rooms: the
// first byte picks the form (0 a bridge, 1 the default-bridge list, 2 a
// radiator, 3 a radiator of the old 16-bit program), the rest is the record.
// What is read is queried and written again. Every failure must end as an
// hqz::Exception; anything else (a crash, a sanitizer report, a leak, a
// hang) is a finding.
#include <cstdint>
#include <string>

#include "../core/fuzz_support.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "rooms/placed/default_bridges.h"
#include "rooms/placed/radiator_data.h"
#include "rooms/placed/thermal_bridge_data.h"

namespace {

using namespace hqz;

void Rewrite(const TStreamableObject& obj) {
  auto out = TObjectStream::CreateMemory();
  obj.Store(*out);
  obj.StoreExt(*out);
}

void ReadBridge(TObjectStream& in) {
  TDatThermalBridge0 bridge;
  bridge.Load(in);
  (void)bridge.GetQt();
  (void)bridge.GetTyp();
  (void)bridge.IsEmpty();
  Rewrite(bridge);
}

void ReadDefaults(TObjectStream& in) {
  TDefaultBridgeLists lists;
  lists.Read(in);
  lists.Fill({0, 1, 2, 15, 254});
  auto out = TObjectStream::CreateMemory();
  lists.Write(*out);
  lists.WriteResults(*out);
}

void ReadRadiator(TObjectStream& in, bool old16) {
  TDatRad_Data rad;
  if (old16)
    rad.Load16(in);
  else
    rad.Load(in);
  (void)rad.GetShareWeight();
  (void)rad.GetHmax();
  (void)rad.GetHasTV();
  Rewrite(rad);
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
    switch (data[0] % 4) {
      case 0: ReadBridge(*in); break;
      case 1: ReadDefaults(*in); break;
      case 2: ReadRadiator(*in, false); break;
      default: ReadRadiator(*in, true); break;
    }
  } catch (const Exception&) {
  }
  return 0;
}
