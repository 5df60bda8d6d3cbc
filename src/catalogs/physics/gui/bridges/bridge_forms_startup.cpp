/*
 * Connects the bridge catalogue's item form and the main window's command at start-up, and
 * disconnects both on stopping.
 */
#include "catalogs/physics/gui/bridges/bridge_forms_startup.h"

#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/gui/bridges/bridge_item_form.h"
#include "catalogs/physics/gui/radiators/module_form.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "shell/gui/main_window.h"

namespace hqz {

namespace {
uint32_t BridgeClass() { return TCatThermalBridgeItem::StaticClass().GetRegistrationCode(); }
}  // namespace

void StartBridgeForms() {
  CatItemFormFactory().Register(BridgeClass(),
                                ModuleForm<TF_CatThermalBridgeItem, TDM_CatThermalBridge>(DM_CatThermalBridge));
  MainCatalogueCommands().ThermalBridges = [] {
    // The module is asked for at each command, so without one the command does nothing.
    if (TDM_CatThermalBridge* bridges = DM_CatThermalBridge()) RunCatDialog(bridges->Cat(), cdmViewItems, {});
  };
}

void StopBridgeForms() {
  // The null creator goes in under the same class code that StartBridgeForms registered.
  CatItemFormFactory().Register(BridgeClass(), nullptr);
  MainCatalogueCommands().ThermalBridges = nullptr;
}

}  // namespace hqz
