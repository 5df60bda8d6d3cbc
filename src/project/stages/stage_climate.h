#pragma once
// The climate station modules in their project slot: clearing a project
// empties the user catalogues of the meteorological, actinometric and
// new-data stations. The program installs the adapter once the modules
// exist and removes it before they go, which gives the slot its stand-in
// back.
#include "project/stages/project_modules.h"

namespace hqz {

// After CreateStationModules: the slot gets the adapter.
void InstallClimateStages(TProjectModules& modules);
// Before FreeStationModules: the adapter goes and the slot gets the
// stand-in again (a slot that holds another module by then keeps it).
void RemoveClimateStages(TProjectModules& modules);

}  // namespace hqz
