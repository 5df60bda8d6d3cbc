/*
 * Answers the settings the systems and certificate objects ask for by fetching the module at the
 * moment of the call and reading one field or look-up from it. No module or field pointer is kept
 * between calls, so modules may come and go after InstallProjectHooks has run. The module is
 * tested first and the field second, because either may be null. Installing and uninstalling touch
 * the same hooks.
 */
#include "energy/records/project_hooks.h"

#include <string>

#include "core/values/no_value.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/systems/system_globals.h"
#include "project/common/dat_common.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

namespace {

bool EcerOption(TDataBooleanField* TDM_DatECer::*field) {
  const TDM_DatECer* module = DM_DatECer();
  return module && module->*field && (module->*field)->GetAsBoolean();
}

// The type is looked up by id in the catalogue behind the field, whatever the field's own value
// is; an id without an item gives an empty text.
std::string BuildingTypeCaption(int32_t type) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  const TCustomLookUp* lookUp =
      global && global->PF_DefBuildingType ? global->PF_DefBuildingType->GetLookUp() : nullptr;
  const TCustomLookUpItem* item = lookUp ? lookUp->ItemById(type) : nullptr;
  return item ? item->GetCaption() : std::string();
}

std::string CommonText(TDataStringField* TDM_DatCommon::*field) {
  const TDM_DatCommon* common = DM_DatCommon();
  return common && common->*field ? (common->*field)->GetAsString() : std::string();
}

}  // namespace

void InstallProjectHooks() {
  TSystemGlobals& systems = SystemGlobals();
  systems.TelFromLH = [] { return EcerOption(&TDM_DatECer::PF_TelFromLH); };
  systems.TelFromLC = [] { return EcerOption(&TDM_DatECer::PF_TelFromLC); };
  systems.HasCooling = [] {
    const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
    return global && global->PF_HasCooling && global->PF_HasCooling->GetAsBoolean();
  };
  TECerGlobals& ecer = ECerGlobals();
  ecer.BuildingTypeCaption = BuildingTypeCaption;
  ecer.Place1 = [] { return CommonText(&TDM_DatCommon::PF_Place1); };
  ecer.Place2 = [] { return CommonText(&TDM_DatCommon::PF_Place2); };
  ecer.Designer = [] { return CommonText(&TDM_DatCommon::PF_Designer); };
  ecer.MeteoStation = [] {
    const TDM_DatECer* module = DM_DatECer();
    return module && module->PF_MeteoStation ? module->PF_MeteoStation->GetDisplayText() : std::string();
  };
}

// Leaves the hooks null, not set to functions that answer nothing. A hook added to
// InstallProjectHooks needs its line here too, or it would stay set after the uninstall.
void UninstallProjectHooks() {
  TSystemGlobals& systems = SystemGlobals();
  systems.TelFromLH = nullptr;
  systems.TelFromLC = nullptr;
  systems.HasCooling = nullptr;
  TECerGlobals& ecer = ECerGlobals();
  ecer.BuildingTypeCaption = nullptr;
  ecer.Place1 = nullptr;
  ecer.Place2 = nullptr;
  ecer.Designer = nullptr;
  ecer.MeteoStation = nullptr;
}

}  // namespace hqz
