// Feeds arbitrary bytes to the reader of a project's schedule catalogue (a
// catalogue item collection of schedules, as parts 90 and 91 hold it). Every
// schedule read is asked for its computed values, limited to the band the
// room calculation uses, changed in type and reset, and the catalogue is
// written again. Every failure must end as an hqz::Exception; anything else
// (a crash, a sanitizer report, a leak, a hang) is a finding.
#include <cstdint>
#include <string_view>

#include "../../core/fuzz_support.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

void Exercise(TCustomCatScheduleItem& schedule) {
  (void)schedule.GetAverValue(), (void)schedule.GetReductionTimeMin(), (void)schedule.GetReductionTimeMax();
  (void)schedule.GetMinReduction(), (void)schedule.GetMaxReduction();
  (void)schedule.SetClampAndGetAverage(2.995, 0);
  for (int32_t r = 0; r < schedule.RowCount(); ++r)
    if (const TScheduleRow* row = schedule.Row(r))
      for (int32_t h = 0; h < row->CellCount(); ++h) (void)schedule.CellLevelValue(row->Cell(h));
  schedule.SetTyp(kScheduleOneDay);
  schedule.SetTyp(kScheduleFourWeeks);
  schedule.Reset();
  (void)schedule.GetAverValue();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hqz::fuzz::StartUtilitiesOnce();
  static const bool started = [] {
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    CreateScheduleModules();
    return true;
  }();
  (void)started;
  auto in = TObjectStream::CreateMemory(std::string_view(reinterpret_cast<const char*>(data), size));
  TCat cat;
  try {
    cat.LoadFromStream(*in);
    cat.Relink();
    for (int32_t i = 0; i < cat.GetCount(); ++i)
      if (auto* schedule = dynamic_cast<TCustomCatScheduleItem*>(cat.GetItemAt(i))) Exercise(*schedule);
    auto out = TObjectStream::CreateMemory();
    cat.StoreToStream(*out);
  } catch (const Exception&) {
  }
  return 0;
}
