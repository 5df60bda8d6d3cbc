#pragma once
// Start-up of the climate, usage and energy-parameter catalogues: registers
// their stream classes (calling it again changes nothing), and makes and
// frees the program's catalogue modules.

namespace hqz {

// TCatWiItem 501 and TCatBuildingItem 535.
void RegisterClimateClasses();
void StartClimate();

// The primary-energy factor and building-type modules, made once; freed in
// the reverse order.
void CreateClimateModules();
void FreeClimateModules();

}  // namespace hqz
