/*
 * Registers the item classes for streaming and builds and tears down the catalogue modules. A
 * single type list fixes the order of the energy-parameter modules, and creating, freeing and
 * listing them are all generated from it, so a module added to the list joins all three. The outer
 * create and free functions place that group between the other modules and run in mirrored order.
 */
#include "catalogs/climate/climate_startup.h"

#include <iterator>
#include <vector>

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
  // The list holds addresses because an initializer list cannot hold references; they are
  // dereferenced again for RegisterStreamable. A new item class of these catalogues has to be
  // added here to be registered by this function.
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

// Start-up registers classes and makes no modules; those wait for a separate call of
// CreateClimateModules().
void StartClimate() { RegisterClimateClasses(); }

namespace {

// The energy-parameter modules, in the program's order of creation.
template <class... M>
struct TParamModuleList {
  // The fold over the comma operator evaluates from left to right, so TDM_CatBuildingsUsageTypes
  // is created first and TDM_CatQint last. Reordering the type list therefore changes the order of
  // creation.
  static void Create() { (CreateParamModule<M>(), ...); }
  static void Free() {
    // The addresses are stored in list order and walked from the end: for modules A, B, C the
    // calls free C, then B, then A. The list must name at least one module, since an array cannot
    // have zero elements.
    void (*const free[])() = {&FreeParamModule<M>...};
    for (auto it = std::rbegin(free); it != std::rend(free); ++it) (*it)();
  }
  static std::vector<TDM_CatParams*> Made() {
    std::vector<TDM_CatParams*> made;
    // The cast gives the braced list one element type, as the pointers belong to different
    // classes. Null pointers are skipped, so the result can be shorter than the type list, and a
    // position in it does not identify a module.
    for (TDM_CatParams* module : {static_cast<TDM_CatParams*>(ProgramParamModule<M>())...})
      if (module) made.push_back(module);
    // The vector holds plain pointers and owns nothing, so a result kept past FreeParamModules()
    // must not be used.
    return made;
  }
};
using TParamModules = TParamModuleList<TDM_CatBuildingsUsageTypes,
                                     TDM_CatQLight,
                                     TDM_CatEtaHs,
                                     TDM_CatEtaHg,
                                     TDM_CatEtaHe,
                                     TDM_CatEtaHd,
                                     TDM_CatEtaWg,
                                     TDM_CatEtaWs,
                                     TDM_CatEtaWd,
                                     TDM_CatESEER,
                                     TDM_CatEtaCe,
                                     TDM_CatEtaCs,
                                     TDM_CatEtaCd,
                                     TDM_CatQPerson,
                                     TDM_CatBetaL,
                                     TDM_CatQDev,
                                     TDM_CatPNL,
                                     TDM_CatVcw,
                                     TDM_CatQel,
                                     TDM_CatFO,
                                     TDM_CatFD,
                                     TDM_CatTLUsage,
                                     TDM_CatEPW,
                                     TDM_CatMF,
                                     TDM_CatQint>;

}  // namespace

void CreateParamModules() { TParamModules::Create(); }

void FreeParamModules() { TParamModules::Free(); }

std::vector<TDM_CatParams*> ParamModules() { return TParamModules::Made(); }

// The building module is made before the parameter modules because the lighting-power groups are
// set up over its building types when it exists. Moving it behind CreateParamModules() would take
// those types away from them.
void CreateClimateModules() {
  CreateBuildingModule();
  CreateWiModule();
  CreateParamModules();
  CreateScheduleModules();
  CreateStationModules();
}

// Mirrors CreateClimateModules() step by step, so the parameter modules are gone before the
// building module they can draw on. A module added to one of the two functions needs its
// counterpart at the mirrored place in the other.
void FreeClimateModules() {
  FreeStationModules();
  FreeScheduleModules();
  FreeParamModules();
  FreeWiModule();
  FreeBuildingModule();
}

}  // namespace hqz
