#include "catalogs/climate/climate_startup.h"

#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/insulation_items.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "catalogs/climate/schedules/schedule_cells.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "catalogs/climate/stations/station_hour_item.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"

namespace hqz {

void RegisterClimateClasses() {
  for (const TClassRef* cls :
       {&TCatWiItem::StaticClass(), &TCatBuildingItem::StaticClass(), &TLookUpScheduleItem::StaticClass(),
        &TCatScheduleItem::StaticClass(), &TCatStMeteoNewItem::StaticClass(), &TCatHourMeteoItem::StaticClass(),
        &TCatStMeteoItem::StaticClass(), &TCatStActiItem::StaticClass()})
    RegisterStreamable(*cls);
  for (const TClassRef* cls :
       {&TCatQintItem::StaticClass(), &TCatQDevItem::StaticClass(), &TCatPNLItem::StaticClass(),
        &TCatTLUsageItem::StaticClass(), &TCatFDItem::StaticClass(), &TCatFOItem::StaticClass(),
        &TCatMFItem::StaticClass(), &TCatBetaLItem::StaticClass(), &TCatQLightItem::StaticClass(),
        &TCatInsulItem::StaticClass(), &TCatEPWItem::StaticClass(), &TCatQPersonItem::StaticClass(),
        &TCatBuildingsUsageTypesItem::StaticClass()})
    RegisterStreamable(*cls);
}

void StartClimate() { RegisterClimateClasses(); }

// In the program's order of creation.
void CreateGainsAndLightingModules() {
  CreateUsageTypesModule();
  CreateQLightModule();
  CreateQPersonModule();
  CreateBetaLModule();
  CreateQDevModule();
  CreatePNLModule();
  CreateFOModule();
  CreateFDModule();
  CreateTLUsageModule();
  CreateEPWModule();
  CreateMFModule();
  CreateQintModule();
}

void FreeGainsAndLightingModules() {
  FreeQintModule();
  FreeMFModule();
  FreeEPWModule();
  FreeTLUsageModule();
  FreeFDModule();
  FreeFOModule();
  FreePNLModule();
  FreeQDevModule();
  FreeBetaLModule();
  FreeQPersonModule();
  FreeQLightModule();
  FreeUsageTypesModule();
}

void CreateClimateModules() {
  CreateBuildingModule();
  CreateWiModule();
  CreateGainsAndLightingModules();
  CreateScheduleModules();
  CreateStationModules();
}

void FreeClimateModules() {
  FreeStationModules();
  FreeScheduleModules();
  FreeGainsAndLightingModules();
  FreeWiModule();
  FreeBuildingModule();
}

}  // namespace hqz
