#pragma once
// The building-physics modules in their project slots: the material module
// (DM_CatMat) as the project's materials, the component module (DM_CatBC)
// as the component-catalogue data, the radiator module (DM_CatRad) as the
// project's radiators. The adapters turn the stages into the modules' own
// operations; the program installs them once the modules exist and removes
// them before the modules go, which gives the slots their stand-ins back.
#include "project/stages/project_modules.h"

namespace hqz {

// After CreatePhysicsModules: a slot whose module exists gets its adapter.
void InstallPhysicsStages(TProjectModules& modules);
// Before FreePhysicsModules: the adapters go and their slots get the
// stand-ins again (a slot that holds another module by then keeps it).
void RemovePhysicsStages(TProjectModules& modules);

}  // namespace hqz
