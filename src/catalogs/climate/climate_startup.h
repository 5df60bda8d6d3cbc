#pragma once
// Start-up of the climate, usage and energy-parameter catalogues: registers
// their stream classes (calling it again changes nothing), and makes and
// frees the program's catalogue modules.

namespace hqz {

// TCatWiItem 501, TCatBuildingItem 535, the schedules' mode cell 384 and
// schedule 382, the efficiency items 502 to 504 and 508 to 511, the
// auxiliary power 506, the hot-water use 505 and the cooling items 541 to
// 544.
void RegisterClimateClasses();
void StartClimate();

// The primary-energy factor, building-type, efficiency, auxiliary-power,
// hot-water use, the two schedule and the three station modules, made
// once; freed in the reverse order.
void CreateClimateModules();
void FreeClimateModules();
// The heating, hot-water and cooling efficiency modules, the hot-water use
// and the auxiliary power, in the order the program makes them.
void CreateEfficiencyModules();
void FreeEfficiencyModules();

}  // namespace hqz
