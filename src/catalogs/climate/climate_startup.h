#pragma once
// Start-up of the climate, usage and energy-parameter catalogues: registers
// their stream classes (calling it again changes nothing), and makes and
// frees the program's catalogue modules.

namespace hqz {

// TCatWiItem 501, TCatBuildingItem 535, the schedules' mode cell 384 and
// schedule 382.
void RegisterClimateClasses();
void StartClimate();

// The primary-energy factor, building-type, the two schedule and the three
// station modules, made once; freed in the reverse order.
void CreateClimateModules();
void FreeClimateModules();

}  // namespace hqz
