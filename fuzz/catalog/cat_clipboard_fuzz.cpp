// Feeds arbitrary bytes to the program-wide clipboard as a block of a
// catalogue's format that another program put on the desktop clipboard,
// then pastes it into a small catalogue as the catalogue trees do: each
// catalogue item a copy under a free numbered symbol. The first byte picks
// the format (bits 2-4), a short symbol length (bit 1) and whether the bytes
// follow a valid head (bit 0). Every failure must end in nothing pasted or
// an hqz::Exception; anything else is a finding.
#include <cstdint>
#include <iterator>
#include <string>

#include "catalog/catalog_startup.h"
#include "catalog/cats/cat_paste.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/testing/recording_clipboard.h"

namespace {

using namespace hqz;

// The clipboard codes of the catalogues: materials of given resistance and
// of given conductivity, heating schedules, standard and multilayer
// components, the climate stations, cooling schedules, and a plain one.
constexpr uint32_t kCodes[] = {10000, 10001, 10003, 10004, 10005, 10020, 10066, 10099};

std::string Int(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TRecordingClipboard* desktop = [] {
    SetMessageBoxesEnabled(false);
    RegisterCoreClasses();
    StartCatalog();
    StartPhysics();
    StartRadiators();
    StartClimate();
    for (uint32_t code : kCodes) RegisterClipboardDataType(code, "Katalog " + std::to_string(code), "");
    return new TRecordingClipboard;  // lives as long as the process
  }();
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const uint32_t code = kCodes[(mode >> 2) % std::size(kCodes)];
  std::string block(reinterpret_cast<const char*>(data + 1), size - 1);
  if (mode & 1) block = Int(1) + Int(1) + Int(1) + Int(1) + Int(1) + Int(code) + block;

  TCustomClipboard& clipboard = ObjectClipboard();
  desktop->PutObjects(block);
  try {
    TCat cat;
    cat.SetSortedQuiet(false);
    cat.MaxSymbolLength = (mode & 2) ? 4 : 0;
    cat.SetClipboardCode(code);
    auto* payload = dynamic_cast<TCollectionClipboardData*>(clipboard.GetData());
    if (payload && clipboard.CheckType(code, true)) {
      const TObjectCollection& objects = payload->Collection();
      for (int32_t i = 0; i < objects.Count(); ++i)
        if (const TCatItem* source = AsCatItem(objects.At(i))) cat.InsertItem(PastedCopy(cat, *source));
      for (int32_t i = 0; i < cat.GetCount(); ++i) cat.FindBySymbol(cat.GetItemAt(i)->GetSymbol());
      auto out = TObjectStream::CreateMemory();
      cat.StoreToStream(*out);
    }
  } catch (const Exception&) {
  }
  clipboard.Clear();
  return 0;
}
