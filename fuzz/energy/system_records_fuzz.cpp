// Feeds arbitrary bytes to the readers of the building-services systems'
// results records and of a room group's certificate object with its
// carrier set. The first byte picks the reader (% 8: 0 heating, 1 hot
// water, 2 ventilation, 3 cooling, 4 lighting, 5 electricity, 6 the
// certificate object's project record, 7 a carrier set alone) and the
// version (/ 8 % 3: 0 the newest, -1, -2); the rest is the record. What is
// read is queried and written again. Every failure must end as an
// hqz::Exception; anything else (a crash, a sanitizer report, a leak, a
// hang) is a finding.
#include <cstdint>
#include <memory>
#include <string>

#include "../core/fuzz_support.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "energy/carriers/carrier_set.h"
#include "energy/certificate/part_ecers.h"
#include "energy/systems/res_systems.h"

namespace {

using namespace hqz;

void QueryAll(const TStreamableObject& obj) {
  for (const TClassRef* c = &obj.ClassType(); c; c = c->Parent())
    for (const TPropInfo& p : c->Properties().Items())
      if (p.Kind != TPropKind::Object && p.Kind != TPropKind::Event) (void)GeneralPropValue(&p, obj);
}

std::unique_ptr<TResCommonSystem> MakeTwin(int kind) {
  switch (kind) {
    case 0: return std::make_unique<TResHSystem>();
    case 1: return std::make_unique<TResWSystem>();
    case 2: return std::make_unique<TResVSystem>();
    case 3: return std::make_unique<TResCSystem>();
    case 4: return std::make_unique<TResLSystem>();
    default: return std::make_unique<TResESystem>();
  }
}

void ReadTwin(TObjectStream& in, int kind) {
  std::unique_ptr<TResCommonSystem> twin = MakeTwin(kind);
  twin->LoadOwned(nullptr, in);
  QueryAll(*twin);
  for (TStreamableObject* item : twin->Items) QueryAll(*item);
  if (const auto* pom = ClassCast<TResCommonPomSystem>(twin.get())) {
    for (TStreamableObject* row : pom->ElectricItems) QueryAll(*row);
    for (TStreamableObject* row : pom->SToolItems) QueryAll(*row);
  }
}

void Rewrite(const TStreamableObject& obj) {
  auto out = TObjectStream::CreateMemory();
  obj.Store(*out);
  obj.StoreExt(*out);
}

void ReadCarriers(TObjectStream& in) {
  TDatEnergyCarrierSet set;
  set.Load(in);
  TDatEnergyCarrierSet merged;
  merged.Merge(set);
  merged.Merge(set);
  for (TStreamableObject* item : merged.Items) QueryAll(*item);
  Rewrite(merged);
}

void ReadCertificate(TObjectStream& in) {
  TDatRoomGroupECer ecer;
  ecer.Load(in);
  (void)ecer.IsEmpty();
  for (TStreamableObject* item : ecer.CarrierSet.Items) QueryAll(*item);
  Rewrite(ecer);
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
  in->Version = -((data[0] / 8) % 3);
  try {
    const int kind = data[0] % 8;
    if (kind < 6)
      ReadTwin(*in, kind);
    else if (kind == 6)
      ReadCertificate(*in);
    else
      ReadCarriers(*in);
  } catch (const Exception&) {
  }
  return 0;
}
