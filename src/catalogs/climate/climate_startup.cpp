#include "catalogs/climate/climate_startup.h"

#include "catalogs/climate/params/building_catalog.h"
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
}

void StartClimate() { RegisterClimateClasses(); }

void CreateClimateModules() {
  CreateBuildingModule();
  CreateWiModule();
  CreateScheduleModules();
  CreateStationModules();
}

void FreeClimateModules() {
  FreeStationModules();
  FreeScheduleModules();
  FreeWiModule();
  FreeBuildingModule();
}

}  // namespace hqz
