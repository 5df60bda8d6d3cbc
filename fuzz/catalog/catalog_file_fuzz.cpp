// Feeds arbitrary bytes to the catalogue loaders: the first byte picks the
// load (full current-form, full 16-bit, index, 16-bit index, ext; bit 3 the
// protected form; bit 4 with mode 4 the WT2008 requirement lists; bit 5 a
// compressed file, whose body the loaders inflate), the rest is the body of
// a catalogue file behind its header, in a file of the run's folder. What was loaded is then looked up, read in full and written
// again. Every failure must end as a message or an hqz::Exception; anything
// else (a crash, a sanitizer report, a leak, a hang) is a finding.
#include <cstdint>
#include <string>

#include "../core/fuzz_support.h"
#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/items/address_items.h"
#include "catalog/items/mat_cat_item.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

class TFuzzCatItem : public TSDPPicBloCatItem {
  HQZ_CLASS(TFuzzCatItem)
};
class TFuzzAddressItem : public TCustomCatFirmOrPersonItem {
  HQZ_CLASS(TFuzzAddressItem)
};
HQZ_DEFINE_CLASS(TFuzzCatItem, TSDPPicBloCatItem, .Code = 0x0104F001, .Code16 = 901)
HQZ_DEFINE_CLASS(TFuzzAddressItem, TCustomCatFirmOrPersonItem, .Code = 0x0104F003, .Code16 = 903)

TFileVerInfo& Signatures() {
  static TFileVerInfo info("VTRCDFUZ1.00", "", "", "", "", true, nullptr);
  return info;
}

const std::string& FileName() {
  static const std::string name = hqz::fuzz::RunDir() + "/catalog.cat";
  return name;
}

void Exercise(TCustomCat& cat) {
  for (int32_t i = 0; i < cat.GetCount() && i < 8; ++i) {
    TCatItem* item = cat.GetItemAt(i);
    (void)item->GetFullDescription();
    cat.FindBySymbol(item->GetSymbol());
    cat.FindByCRC32(item->GetSymbolCRC());
  }
  cat.Relink();
  auto out = TObjectStream::CreateMemory();
  cat.StoreToStream(*out);
  auto again = TObjectStream::CreateMemory(out->MemoryData());
  TCat back;
  back.LoadFromStream(*again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    SetMessageBoxesEnabled(false);
    RegisterCoreClasses();
    StartCatalog();
    RegisterStreamable(TFuzzCatItem::StaticClass());
    RegisterStreamable(TFuzzAddressItem::StaticClass());
    RegisterStreamable(TMatCatItem::StaticClass());
    // Materials, layers, components, bridges and producers read in full by the loaders.
    StartPhysics();
    StartRadiators();
    // The items of the energy-parameter catalogues.
    StartClimate();
    return true;
  }();
  (void)started;
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    hqz::fuzz::WriteVersionedFile(FileName(), Signatures(), body, (mode & 32) != 0);
    const bool isProtected = (mode & 8) != 0;
    switch (mode % 5) {
      case 0:
      case 1: {
        TCat cat;
        cat.SetDataProtected(isProtected);
        if (mode % 5 == 0)
          cat.LoadFromFile(FileName(), Signatures(), true, true);
        else
          cat.LoadFromFile16(FileName(), Signatures(), true, true);
        Exercise(cat);
        break;
      }
      case 2:
      case 3: {
        TIndCat index;
        index.SetDataProtected(isProtected);
        if (mode % 5 == 2)
          index.LoadFromFile(FileName(), Signatures(), true, true);
        else
          index.LoadFromFile16(FileName(), Signatures(), true, true);
        TCat work;
        work.SetIndCat(&index);
        for (int32_t i = 0; i < index.GetCount() && i < 8; ++i) {
          (void)index.GetItemAt(i)->GetFullDescription();
          work.FindBySymbol(index.GetItemAt(i)->GetSymbol());
        }
        Exercise(work);
        break;
      }
      case 4:
        if (mode & 16) {
          // The requirement lists of the WT2008 file.
          auto s = TObjectStream::CreateMemory(body);
          TWTRequirements requirements;
          requirements.Load(*s);
          (void)requirements.CheckComponent(15, 0, 0.3, 2, 20, -20);
          break;
        }
        [[fallthrough]];
      default: {
        auto s = TObjectStream::CreateMemory(body);
        TCat cat;
        cat.LoadFromStreamExt(*s);
        Exercise(cat);
        break;
      }
    }
  } catch (const Exception&) {
  }
  return 0;
}
