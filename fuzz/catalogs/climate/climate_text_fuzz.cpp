// Feeds arbitrary text to the climate text readers: the first byte picks the
// reader (the monthly station file, the hourly file, the older
// meteorological and actinometric layouts), the rest is the file. Every item
// read is checked, written, read back, copied and written again, which must
// give the same bytes. Every failure must end as an hqz::Exception; anything
// else (a crash, a sanitizer report, a leak, a hang) is a finding.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "../../core/fuzz_support.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/stations/station_hour_item.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

std::string Written(const TStreamableObject& obj) {
  auto s = TObjectStream::CreateMemory();
  obj.Store(*s);
  return s->MemoryData();
}

template <class T>
void RoundTrip(const T& item) {
  const std::string bytes = Written(item);
  auto in = TObjectStream::CreateMemory(bytes);
  T back;
  back.Load(*in);
  std::unique_ptr<TStreamableObject> copy;
  back.GetCopy(copy);
  if (Written(back) != bytes || Written(*copy) != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hqz::fuzz::StartUtilitiesOnce();
  static const bool started = [] {
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    return true;
  }();
  (void)started;
  if (size == 0) return 0;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  try {
    switch (data[0] % 4) {
      case 0: {
        const auto st = TCatStMeteoNewItem::CreateFromText(in, "fuzz.txt");
        (void)st->InvalidField();
        RoundTrip(*st);
        break;
      }
      case 1: {
        const auto hours = TCatHourMeteoItem::CreateFromText(in, "fuzz.txt");
        if (hours->Months().size() != 12) std::abort();
        RoundTrip(*hours);
        break;
      }
      case 2: {
        const auto st = TCatStMeteoItem::CreateFromText(in, "fuzz.txt");
        (void)st->InvalidField(), (void)st->GetTemmin();
        RoundTrip(*st);
        break;
      }
      default: {
        const auto st = TCatStActiItem::CreateFromText(in, "fuzz.txt");
        (void)st->InvalidField();
        RoundTrip(*st);
        break;
      }
    }
  } catch (const Exception&) {
  }
  return 0;
}
