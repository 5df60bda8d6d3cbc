// What the material module opens: the catalogue's edit dialog to choose a
// material, the material windows, and the settings of both catalogue
// modules written back when the main window closes.
#include "catalog/dialogs/cat_windows.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"

namespace hqz {
namespace {

// Reads the catalogue of the module when it is empty and puts it in edit mode.
void PrepareForEditing(TDM_CatCustom& module) {
  if (module.Cat().GetCount() == 0) module.LoadCat(true, false, false, false);
  module.Cat().DisplayMode = cdmEditItems;
}

}  // namespace

std::string TDM_CatMat::SelectMaterial(const std::string& symbol) {
  PrepareForEditing(lam_);
  PrepareForEditing(r_);
  const std::string chosen = lam_.Cat().EditItems(symbol);
  return chosen == kCatDialogCancelled ? std::string() : chosen;
}

void TDM_CatMat::ViewMaterials() { lam_.Cat().ViewItems({}, nullptr); }

bool TDM_CatMat::EditMaterialsInPanel(void* panel) {
  PrepareForEditing(lam_);
  PrepareForEditing(r_);
  lam_.Cat().EditItemsInPanel({}, false, nullptr, panel, false);
  return SaveUserMaterials();
}

void TDM_CatMat::SaveSettings() const {
  for (const TDM_CatCustom* module :
       {static_cast<const TDM_CatCustom*>(&lam_), static_cast<const TDM_CatCustom*>(&r_)}) {
    module->WriteCatSettings(module->Cat(), "Cat\\");
    module->WriteCatSettings(module->IndCat(), "IndCat\\");
  }
}

}  // namespace hqz
