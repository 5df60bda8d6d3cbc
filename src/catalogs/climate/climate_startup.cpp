#include "catalogs/climate/climate_startup.h"

#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/params/wi_catalog.h"

namespace hqz {

void RegisterClimateClasses() {
  for (const TClassRef* cls : {&TCatWiItem::StaticClass(), &TCatBuildingItem::StaticClass()}) RegisterStreamable(*cls);
}

void StartClimate() { RegisterClimateClasses(); }

void CreateClimateModules() {
  CreateBuildingModule();
  CreateWiModule();
}

void FreeClimateModules() {
  FreeWiModule();
  FreeBuildingModule();
}

}  // namespace hqz
