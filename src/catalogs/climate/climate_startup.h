#pragma once
// Start-up of the climate, usage and energy-parameter catalogues: registers
// their stream classes (calling it again changes nothing), and makes and
// frees the program's catalogue modules.

#include <vector>

namespace hqz {

class TDM_CatParams;

// TCatWiItem 501, TCatBuildingItem 535, the schedules' mode cell 384 and
// schedule 382, the stations, the efficiency items 502 to 504 and 508 to
// 511, the auxiliary power 506, the hot-water use 505, the cooling items 541
// to 544, the gains, lighting, insulation, hot-water reference, person-gain
// and usage-type items.
void RegisterClimateClasses();
void StartClimate();

// The primary-energy factor, building-type, energy-parameter, the two
// schedule and the three station modules, made once; freed in the reverse
// order.
void CreateClimateModules();
void FreeClimateModules();
// The energy-parameter modules in the order the program makes them: the
// efficiencies of heating, hot water and cooling, the hot-water use, the
// auxiliary power, the internal, device and person gains, the usage types,
// the hot-water reference values and the lighting (the lighting-power groups
// over the building types of DM_CatBuilding when it exists).
void CreateParamModules();
void FreeParamModules();
// The energy-parameter modules that exist, in that order.
std::vector<TDM_CatParams*> ParamModules();

}  // namespace hqz
