#pragma once
// Start-up of the climate, usage and energy-parameter catalogues: registers
// their stream classes (calling it again changes nothing), and makes and
// frees the program's catalogue modules.

namespace hqz {

// TCatWiItem 501, TCatBuildingItem 535, the schedules' mode cell 384 and
// schedule 382, the stations, the gains, lighting, insulation, hot-water
// reference, person-gain and usage-type items.
void RegisterClimateClasses();
void StartClimate();

// The primary-energy factor, building-type, gains and lighting, the two
// schedule and the three station modules, made once; freed in the reverse
// order.
void CreateClimateModules();
void FreeClimateModules();
// The internal-gain, device-gain, person-gain, usage-type, hot-water
// reference and lighting modules (the lighting-power groups over the
// building types of DM_CatBuilding when it exists).
void CreateGainsAndLightingModules();
void FreeGainsAndLightingModules();

}  // namespace hqz
