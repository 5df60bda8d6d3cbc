#include "catalogs/climate/climate_startup.h"

#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/insulation_items.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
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
  for (const TClassRef* cls : {&TCatWiItem::StaticClass(),          &TCatBuildingItem::StaticClass(),
                               &TLookUpScheduleItem::StaticClass(), &TCatScheduleItem::StaticClass(),
                               &TCatStMeteoNewItem::StaticClass(),  &TCatHourMeteoItem::StaticClass(),
                               &TCatStMeteoItem::StaticClass(),     &TCatStActiItem::StaticClass(),
                               &TCatEtaHgItem::StaticClass(),       &TCatEtaHdItem::StaticClass(),
                               &TCatEtaHeItem::StaticClass(),       &TCatEtaHsItem::StaticClass(),
                               &TCatEtaWgItem::StaticClass(),       &TCatEtaWdItem::StaticClass(),
                               &TCatEtaWsItem::StaticClass(),       &TCatQelItem::StaticClass(),
                               &TCatVcwItem::StaticClass(),         &TCatESEERItem::StaticClass(),
                               &TCatEtaCeItem::StaticClass(),       &TCatEtaCdItem::StaticClass(),
                               &TCatEtaCsItem::StaticClass(),       &TCatQintItem::StaticClass(),
                               &TCatQDevItem::StaticClass(),        &TCatPNLItem::StaticClass(),
                               &TCatTLUsageItem::StaticClass(),     &TCatFDItem::StaticClass(),
                               &TCatFOItem::StaticClass(),          &TCatMFItem::StaticClass(),
                               &TCatBetaLItem::StaticClass(),       &TCatQLightItem::StaticClass(),
                               &TCatInsulItem::StaticClass(),       &TCatEPWItem::StaticClass(),
                               &TCatQPersonItem::StaticClass(),     &TCatBuildingsUsageTypesItem::StaticClass()})
    RegisterStreamable(*cls);
}

void StartClimate() { RegisterClimateClasses(); }

// In the program's order of creation.
void CreateParamModules() {
  CreateParamModule<TDM_CatBuildingsUsageTypes>();
  CreateParamModule<TDM_CatQLight>();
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
  CreateParamModule<TDM_CatQPerson>();
  CreateParamModule<TDM_CatBetaL>();
  CreateParamModule<TDM_CatQDev>();
  CreateParamModule<TDM_CatPNL>();
  CreateParamModule<TDM_CatVcw>();
  CreateParamModule<TDM_CatQel>();
  CreateParamModule<TDM_CatFO>();
  CreateParamModule<TDM_CatFD>();
  CreateParamModule<TDM_CatTLUsage>();
  CreateParamModule<TDM_CatEPW>();
  CreateParamModule<TDM_CatMF>();
  CreateParamModule<TDM_CatQint>();
}

void FreeParamModules() {
  FreeParamModule<TDM_CatQint>();
  FreeParamModule<TDM_CatMF>();
  FreeParamModule<TDM_CatEPW>();
  FreeParamModule<TDM_CatTLUsage>();
  FreeParamModule<TDM_CatFD>();
  FreeParamModule<TDM_CatFO>();
  FreeParamModule<TDM_CatQel>();
  FreeParamModule<TDM_CatVcw>();
  FreeParamModule<TDM_CatPNL>();
  FreeParamModule<TDM_CatQDev>();
  FreeParamModule<TDM_CatBetaL>();
  FreeParamModule<TDM_CatQPerson>();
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
  FreeParamModule<TDM_CatQLight>();
  FreeParamModule<TDM_CatBuildingsUsageTypes>();
}

void CreateClimateModules() {
  CreateBuildingModule();
  CreateWiModule();
  CreateParamModules();
  CreateScheduleModules();
  CreateStationModules();
}

void FreeClimateModules() {
  FreeStationModules();
  FreeScheduleModules();
  FreeParamModules();
  FreeWiModule();
  FreeBuildingModule();
}

}  // namespace hqz
