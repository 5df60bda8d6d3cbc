/*
 * Gives each bridge module test fresh global state and its own shipped, document and user data
 * folders under a temporary directory, and takes the state down again afterwards. The resets
 * precede the start calls, so that they do not wipe what those set up.
 */
#include "catalogs/physics/modules/bridge_prod_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "records/binding/record_globals.h"

namespace hqz::test {

void TBridgeProdModuleTest::SetUp() {
  TPhysicsTest::SetUp();
  ResetCatalogGlobals();
  ResetRecordsGlobals();
  ResetCatModuleHooks();
  ResetThermalBridgeSeams();
  StartCatalog();
  StartRadiators();
  for (const std::string& folder : {Shipped(), Docs(), dir_.Path() + "/data"})
    std::filesystem::create_directories(folder);
  ::setenv("XDG_DATA_HOME", (dir_.Path() + "/data").c_str(), 1);
  CoreGlobals().CatalogueFolder = dir_.Path() + "/shipped";
  CoreGlobals().CatalogueDocFolder = dir_.Path() + "/docs";
}

// The module goes first: on its way out it still uses the seams to leave the picture list, and
// clears its entries in the globals.
void TBridgeProdModuleTest::TearDown() {
  FreeThermalBridgeModule();
  ResetThermalBridgeSeams();
  ResetCatModuleHooks();
  ResetRecordsGlobals();
  ResetCatalogGlobals();
  StopRadiators();
  TPhysicsTest::TearDown();
}

}  // namespace hqz::test
