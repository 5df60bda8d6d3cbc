/*
 * Prepares the physics catalogues for use: it registers their streamable classes and fills the
 * shared globals with file signatures and field records. StartPhysics does both, and
 * RegisterPhysicsClasses can also be called by itself.
 */
#include "catalogs/physics/physics_startup.h"

#include "catalogs/physics/base/item_record.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

// Only the signature text differs between the catalogue files; the other version details are the
// same for each.
std::shared_ptr<TFileVerInfo> Signature(const char* signature) {
  return std::make_shared<TFileVerInfo>(signature, "", "", "", "", true, nullptr);
}

}  // namespace

void RegisterPhysicsClasses() {
  for (const TClassRef* cls :
       {&TCatMatLamItem::StaticClass(), &TCatMatRItem::StaticClass(), &TCatMatWPItem::StaticClass(),
        &TCatMatWPSWItem::StaticClass(), &TCatMatWPDWItem::StaticClass(), &TDatMatLayer::StaticClass(),
        &TCatBCMultylayerItem::StaticClass(), &TCatBCStandardItem::StaticClass(),
        &TCatThermalBridgeItem::StaticClass()})
    RegisterStreamable(*cls);
}

void StartPhysics() {
  RegisterPhysicsClasses();
  TPhysicsGlobals& g = PhysicsGlobals();
  // Only empty globals are filled, so values set earlier survive and a repeated start keeps the
  // existing objects.
  if (!g.MatLamFileVerInfo) g.MatLamFileVerInfo = Signature("VTRCDMLA1.60");
  // The trailing blank belongs to the signature and brings it to 12 characters, the length of the
  // other four.
  if (!g.MatRFileVerInfo) g.MatRFileVerInfo = Signature("VTRCDMR1.60 ");
  if (!g.StandardBCFileVerInfo) g.StandardBCFileVerInfo = Signature("VTRCDTBC1.00");
  if (!g.MultilayerBCFileVerInfo) g.MultilayerBCFileVerInfo = Signature("VTRCDLBC1.00");
  if (!g.WTFileVerInfo) g.WTFileVerInfo = Signature("VTRCD_WT1.00");
  if (!g.WTRequirementFields) g.WTRequirementFields = MakeWTRequirementRecord();
  if (!g.ThermalBridgeFields) g.ThermalBridgeFields = MakeThermalBridgeItemRecord();
}

}  // namespace hqz
