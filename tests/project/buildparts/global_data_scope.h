#pragma once
// The global building data for the build-part tests, over the modules it
// asks (the component module's norm, the building types), made as the
// program makes them and freed in reverse order.
#include <memory>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "project/global/dat_global.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"

namespace hqz::test {

class TGlobalDataScope {
 public:
  TGlobalDataScope() {
    ResetRecordsGlobals();
    ResetPhysicsGlobals();
    RegisterCatalogClasses();
    StartPhysics();
    StartRadiators();
    CreatePhysicsModules();
    StartClimate();
    CreateClimateModules();
    Global = std::make_unique<TDM_DatGlobalHQZ>();
    Global->Clear();
  }
  ~TGlobalDataScope() {
    Global.reset();
    FreeClimateModules();
    FreePhysicsModules();
    StopRadiators();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    ResetRecordsGlobals();
  }
  TGlobalDataScope(const TGlobalDataScope&) = delete;
  TGlobalDataScope& operator=(const TGlobalDataScope&) = delete;

  void SetHasCooling(bool value) { Global->PF_HasCooling->SetAsBoolean(value); }

  std::unique_ptr<TDM_DatGlobalHQZ> Global;
};

}  // namespace hqz::test
