/*
 * Builds the physics and radiator modules in dependency order and takes them down in reverse. Six
 * modules are owned here; producers, radiators and thermal bridges are made and freed through
 * their own functions, interleaved with the others. The accessors return null outside the time
 * between creation and release.
 */
#include "catalogs/physics/physics_modules.h"

#include <memory>

#include "catalog/modules/cat_custom_module.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/modules/rad_module.h"

namespace hqz {

namespace {

struct TPhysicsModules {
  std::unique_ptr<TDM_CatMatLam> MatLam;
  std::unique_ptr<TDM_CatMatR> MatR;
  std::unique_ptr<TDM_CatMat> Mat;
  std::unique_ptr<TDM_CatBC> BC;
  std::unique_ptr<TDM_CatBCStandard> BCStandard;
  std::unique_ptr<TDM_CatBCMultyLayer> BCMultyLayer;
};

std::unique_ptr<TPhysicsModules> modules;

}  // namespace

void CreatePhysicsModules() {
  if (modules) return;
  // The set is published only at the end, so until then the accessors still return null.
  auto made = std::make_unique<TPhysicsModules>();
  CreateProdModule();
  CreateRadModule();
  made->MatR = CreateCatModule<TDM_CatMatR>();
  made->MatLam = CreateCatModule<TDM_CatMatLam>();
  // The material module is given references to both others, so they are made before it and freed
  // after it.
  made->Mat = CreateMatModule(*made->MatLam, *made->MatR);
  TDM_CatThermalBridge& bridges = CreateThermalBridgeModule();
  made->BC = std::make_unique<TDM_CatBC>();
  // These look-ups belong to the material and bridge modules, which is why the components must be
  // freed before either.
  made->BC->SetBCTypesLookUp(&made->Mat->LUp_BCTypes());
  made->BC->SetBridgeTypesLookUp(&bridges.LUp_Types());
  made->BCStandard = std::make_unique<TDM_CatBCStandard>(*made->BC);
  made->BCMultyLayer = std::make_unique<TDM_CatBCMultyLayer>(*made->BC);
  modules = std::move(made);
}

// Explicit resets are needed because the bridge module, which is not a member, has to go between
// BC and Mat.
void FreePhysicsModules() {
  if (!modules) return;
  modules->BCMultyLayer.reset();
  modules->BCStandard.reset();
  modules->BC.reset();
  FreeThermalBridgeModule();
  modules->Mat.reset();
  modules->MatLam.reset();
  modules->MatR.reset();
  FreeRadModule();
  FreeProdModule();
  modules.reset();
}

TDM_CatMatLam* DM_CatMatLam() { return modules ? modules->MatLam.get() : nullptr; }
TDM_CatMatR* DM_CatMatR() { return modules ? modules->MatR.get() : nullptr; }
TDM_CatBCStandard* DM_CatBCStandard() { return modules ? modules->BCStandard.get() : nullptr; }
TDM_CatBCMultyLayer* DM_CatBCMultyLayer() { return modules ? modules->BCMultyLayer.get() : nullptr; }

}  // namespace hqz
