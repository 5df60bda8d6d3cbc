/*
 * Holds the one shared set of radiator and producer globals, filled at start and dropped at stop.
 * StartRadiators registers the stream classes, then creates just the members that are still empty,
 * while StopRadiators swaps in a fresh empty set that a later start can fill again.
 */
#include "catalogs/physics/radiators/radiators_startup.h"

#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics/radiators/prod_item_record.h"
#include "catalogs/physics/radiators/rad_series.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

std::unique_ptr<TRadiatorsGlobals>& Holder() {
  static std::unique_ptr<TRadiatorsGlobals> globals = std::make_unique<TRadiatorsGlobals>();
  return globals;
}

}  // namespace

TRadiatorsGlobals& RadiatorsGlobals() { return *Holder(); }
// The old object is destroyed here, so a reference obtained earlier from RadiatorsGlobals() must
// not be used afterwards.
void ResetRadiatorsGlobals() { Holder() = std::make_unique<TRadiatorsGlobals>(); }

void RegisterRadiatorClasses() {
  for (const TClassRef* cls :
       {&TCatRadSeriesItem::StaticClass(), &TCatRadItem::StaticClass(), &TCatProdItem::StaticClass()})
    RegisterStreamable(*cls);
}

void StartRadiators() {
  RegisterRadiatorClasses();
  TRadiatorsGlobals& g = RadiatorsGlobals();
  if (!g.RadiatorSignatures)
    g.RadiatorSignatures = std::make_shared<TFileVerInfo>("QVLCDRAD1.60", "", "", "", "", true, nullptr);
  if (!g.ProducerSignatures)
    g.ProducerSignatures = std::make_shared<TFileVerInfo>("QVLCDPRO1.60", "", "", "", "", true, nullptr);
  if (!g.ProducerFields) g.ProducerFields = std::make_unique<TProducerItemRecord>();
}

void StopRadiators() { ResetRadiatorsGlobals(); }

}  // namespace hqz
