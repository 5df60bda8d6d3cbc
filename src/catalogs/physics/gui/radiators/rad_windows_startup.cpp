/*
 * Fills two callback slots, one for the radiator module's drop-downs and one for the main window's
 * command. Each lambda asks for its target at call time and does nothing while that is null;
 * stopping empties both slots.
 */
#include "catalogs/physics/gui/radiators/rad_windows_startup.h"

#include "catalog/dialogs/cat_windows.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/modules/rad_module_seams.h"
#include "shell/gui/main_window.h"

namespace hqz {

void StartRadiatorWindows() {
  RadModuleSeams().DropDown = [](void* control, TCustomLookUp& lookUp, const TQKFieldSetTextCallback& onSetText) {
    if (ICatWindows* windows = CatWindows()) windows->DropDown(control, lookUp, onSetText);
  };
  MainCatalogueCommands().Radiators = [] {
    if (TDM_CatRad* radiators = DM_CatRad()) radiators->ViewItems({});
  };
}

void StopRadiatorWindows() {
  RadModuleSeams().DropDown = nullptr;
  MainCatalogueCommands().Radiators = nullptr;
}

}  // namespace hqz
