#include "catalogs/climate/climate_startup.h"

#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/vcw_catalog.h"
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
       {&TCatWiItem::StaticClass(),       &TCatBuildingItem::StaticClass(),   &TLookUpScheduleItem::StaticClass(),
        &TCatScheduleItem::StaticClass(), &TCatStMeteoNewItem::StaticClass(), &TCatHourMeteoItem::StaticClass(),
        &TCatStMeteoItem::StaticClass(),  &TCatStActiItem::StaticClass(),     &TCatEtaHgItem::StaticClass(),
        &TCatEtaHdItem::StaticClass(),    &TCatEtaHeItem::StaticClass(),      &TCatEtaHsItem::StaticClass(),
        &TCatEtaWgItem::StaticClass(),    &TCatEtaWdItem::StaticClass(),      &TCatEtaWsItem::StaticClass(),
        &TCatQelItem::StaticClass(),      &TCatVcwItem::StaticClass(),        &TCatESEERItem::StaticClass(),
        &TCatEtaCeItem::StaticClass(),    &TCatEtaCdItem::StaticClass(),      &TCatEtaCsItem::StaticClass()})
    RegisterStreamable(*cls);
}

void StartClimate() { RegisterClimateClasses(); }

void CreateEfficiencyModules() {
  CreateParamModule<TDM_CatEtaHs>();
  CreateParamModule<TDM_CatEtaHg>();
  CreateParamModule<TDM_CatEtaHe>();
  CreateParamModule<TDM_CatEtaHd>();
  CreateParamModule<TDM_CatEtaWg>();
  CreateParamModule<TDM_CatEtaWs>();
  CreateParamModule<TDM_CatEtaWd>();
  CreateParamModule<TDM_CatESEER>();
  CreateParamModule<TDM_CatEtaCe>();
  CreateParamModule<TDM_CatEtaCs>();
  CreateParamModule<TDM_CatEtaCd>();
  CreateParamModule<TDM_CatVcw>();
  CreateParamModule<TDM_CatQel>();
}

void FreeEfficiencyModules() {
  FreeParamModule<TDM_CatQel>();
  FreeParamModule<TDM_CatVcw>();
  FreeParamModule<TDM_CatEtaCd>();
  FreeParamModule<TDM_CatEtaCs>();
  FreeParamModule<TDM_CatEtaCe>();
  FreeParamModule<TDM_CatESEER>();
  FreeParamModule<TDM_CatEtaWd>();
  FreeParamModule<TDM_CatEtaWs>();
  FreeParamModule<TDM_CatEtaWg>();
  FreeParamModule<TDM_CatEtaHd>();
  FreeParamModule<TDM_CatEtaHe>();
  FreeParamModule<TDM_CatEtaHg>();
  FreeParamModule<TDM_CatEtaHs>();
}

void CreateClimateModules() {
  CreateBuildingModule();
  CreateWiModule();
  CreateEfficiencyModules();
  CreateScheduleModules();
  CreateStationModules();
}

void FreeClimateModules() {
  FreeStationModules();
  FreeScheduleModules();
  FreeEfficiencyModules();
  FreeWiModule();
  FreeBuildingModule();
}

}  // namespace hqz
