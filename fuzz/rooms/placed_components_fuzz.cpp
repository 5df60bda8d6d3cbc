// Feeds arbitrary bytes to the readers of components placed in rooms and of
// their shading: the first byte picks the form (bit 0: the component or the
// shading object alone; bit 1: the current or the 16-bit form), the rest is
// the record. A component read is converted, asked for its effective values
// and written again in the project and the results forms. Every failure
// must end as an hqz::Exception; anything else is a finding.
#include <cstdint>
#include <string_view>

#include "../core/fuzz_support.h"
#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/shading.h"
#include "rooms/rooms_startup.h"

namespace {

using namespace hqz;

void Exercise(TDatBC_Data& item) {
  item.ConvertOldAreaFormulas();
  (void)item.GetZ(), (void)item.GetAlfa(), (void)item.GetFr(), (void)item.GetNo(), (void)item.GetEk();
  (void)item.GetCorrectedOrient(), (void)item.GetAutoBridgeLength(), (void)item.GetAutoBridgeHeight();
  (void)item.IsEmpty();
  item.RecalculateFormulas();
  auto out = TObjectStream::CreateMemory();
  item.Store(*out);
  item.StoreExt(*out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  hqz::fuzz::StartUtilitiesOnce();
  StartRooms();
  const uint8_t mode = data[0];
  auto in = TObjectStream::CreateMemory(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    if (mode & 1) {
      TDatZac zac;
      if (mode & 2)
        zac.Load16(*in);
      else
        zac.Load(*in);
      (void)zac.GetZ(), (void)zac.GetAlfa();
      auto out = TObjectStream::CreateMemory();
      zac.Store(*out);
      zac.StoreExt(*out);
    } else {
      TDatBC_Data item;
      if (mode & 2)
        item.Load16(*in);
      else
        item.Load(*in);
      Exercise(item);
    }
  } catch (const Exception&) {
  }
  return 0;
}
