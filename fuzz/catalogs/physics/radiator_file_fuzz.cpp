// Feeds arbitrary bytes to the radiator and producer catalogue readers: the
// first byte picks the file (bit 0: radiators or producers) and the load
// (bits 1-2: full current form, full 16-bit form, index, 16-bit index; bit
// 3 a compressed file, whose body the loaders inflate), the rest is the
// body of the file behind its header, in a file of the run's folder. Every radiator read is
// then measured, sized and written again in both forms, every producer
// written again. Every failure must end as a message or an hqz::Exception;
// anything else (a crash, a sanitizer report, a leak, a hang) is a finding.
#include <cstdint>
#include <string>

#include "../../core/fuzz_support.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics/radiators/rad_series.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

const std::string& FileName() {
  static const std::string name = hqz::fuzz::RunDir() + "/radiators.cat";
  return name;
}

void ExerciseRadiator(TCatRadItem0& rad) {
  TRadSelection selection;
  (void)rad.SelectSize(selection, 70, 20, 0.05, 800, 1, 1.2, 0.6);
  (void)rad.GetMaxHeight();
  (void)rad.GetBeta3(200);
  if (auto* type = dynamic_cast<TCatRadItem*>(&rad)) {
    int32_t index = 0;
    (void)type->FindSize(index, 10);
    (void)type->GetSizeCatSymbol(0);
    (void)type->GetOutput(0, 75, 20, 0.02, 1);
    auto old = TObjectStream::CreateMemory();
    type->Store16(*old);
    auto in = TObjectStream::CreateMemory(old->MemoryData());
    TCatRadItem back;
    back.Load16(*in);
  }
}

void Exercise(TCustomCat& cat) {
  cat.Relink();
  for (int32_t i = 0; i < cat.GetCount() && i < 8; ++i) {
    TCatItem* item = cat.GetItemAt(i);
    if (auto* rad = dynamic_cast<TCatRadItem0*>(item)) {
      try {
        ExerciseRadiator(*rad);
      } catch (const Exception&) {
      }
    }
    (void)item->GetDisplayProducer();
  }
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
    StartRadiators();
    return true;
  }();
  (void)started;
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  TFileVerInfo& info = (mode & 1) ? *RadiatorsGlobals().ProducerSignatures : *RadiatorsGlobals().RadiatorSignatures;
  try {
    hqz::fuzz::WriteVersionedFile(FileName(), info, body, (mode & 8) != 0);
    TCat producers;
    InstallProducerCatalog(&producers);
    switch ((mode >> 1) % 4) {
      case 0:
      case 1: {
        TCat cat;
        if ((mode >> 1) % 4 == 0)
          cat.LoadFromFile(FileName(), info, true, true);
        else
          cat.LoadFromFile16(FileName(), info, true, true);
        Exercise(cat);
        break;
      }
      default: {
        TIndCat index;
        if ((mode >> 1) % 4 == 2)
          index.LoadFromFile(FileName(), info, true, true);
        else
          index.LoadFromFile16(FileName(), info, true, true);
        TCat work;
        work.SetIndCat(&index);
        for (int32_t i = 0; i < index.GetCount() && i < 8; ++i) work.FindBySymbol(index.GetItemAt(i)->GetSymbol());
        Exercise(work);
        break;
      }
    }
    InstallProducerCatalog(nullptr);
  } catch (const Exception&) {
    InstallProducerCatalog(nullptr);
  }
  return 0;
}
