#pragma once
// The data modules of building physics and radiators, made once by the
// program in the program's start-up order (producers, radiators, the
// heterogeneous and homogeneous materials, the material module, thermal
// bridges, components, standard and multilayer components; each uses only
// those before it), tied to one another, and freed in the reverse order. Each is reached through its own accessor
// (DM_CatProd(), DM_CatMat(), DM_CatThermalBridge(), DM_CatBC(),
// DM_CatRad()); their catalogues are loaded by the main window.
namespace hqz {

class TDM_CatBCMultyLayer;
class TDM_CatBCStandard;
class TDM_CatMatLam;
class TDM_CatMatR;

// Nothing when the modules exist already.
void CreatePhysicsModules();
void FreePhysicsModules();

// The modules that have no accessor of their own; null while the modules
// do not exist.
TDM_CatMatLam* DM_CatMatLam();
TDM_CatMatR* DM_CatMatR();
TDM_CatBCStandard* DM_CatBCStandard();
TDM_CatBCMultyLayer* DM_CatBCMultyLayer();

}  // namespace hqz
