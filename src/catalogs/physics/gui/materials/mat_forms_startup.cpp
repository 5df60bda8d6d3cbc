/*
 * Puts a form creator for the material item classes into the shared form factory, keyed by class
 * registration code, and sets the main window's materials command. The three air layers take their
 * data from the homogeneous materials' module. Stopping puts nullptr into the same slots, so a
 * class added on one side has to be added on the other.
 */
#include "catalogs/physics/gui/materials/mat_forms_startup.h"

#include <array>

#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/gui/materials/mat_item_forms.h"
#include "catalogs/physics/gui/materials/wp_item_form.h"
#include "catalogs/physics/gui/radiators/module_form.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "shell/gui/main_window.h"

namespace hqz {

namespace {

// Null while there is no materials module, so MatLam() is not reached through a null pointer.
TDM_CatMatLam* ProgramMatLam() { return DM_CatMat() ? &DM_CatMat()->MatLam() : nullptr; }
TDM_CatMatR* ProgramMatR() { return DM_CatMat() ? &DM_CatMat()->MatR() : nullptr; }

uint32_t ClassOf(const TClassRef& info) { return info.GetRegistrationCode(); }

// The three air layers' classes.
std::array<uint32_t, 3> AirLayers() {
  return {ClassOf(TCatMatWPItem::StaticClass()), ClassOf(TCatMatWPSWItem::StaticClass()),
          ClassOf(TCatMatWPDWItem::StaticClass())};
}

}  // namespace

void StartMaterialForms() {
  TCatItemFormFactory& forms = CatItemFormFactory();
  forms.Register(ClassOf(TCatMatLamItem::StaticClass()), ModuleForm<TF_CatMatLamItem, TDM_CatMatLam>(ProgramMatLam));
  forms.Register(ClassOf(TCatMatRItem::StaticClass()), ModuleForm<TF_CatMatRItem, TDM_CatMatR>(ProgramMatR));
  for (const uint32_t air : AirLayers()) forms.Register(air, ModuleForm<TF_CatWPItem, TDM_CatMatLam>(ProgramMatLam));
  // The module is looked up at each call, so the command does nothing while there is none.
  MainCatalogueCommands().Materials = [] {
    if (TDM_CatMat* materials = DM_CatMat()) materials->ViewMaterials();
  };
}

void StopMaterialForms() {
  TCatItemFormFactory& forms = CatItemFormFactory();
  forms.Register(ClassOf(TCatMatLamItem::StaticClass()), nullptr);
  forms.Register(ClassOf(TCatMatRItem::StaticClass()), nullptr);
  // Walks the same list as the start, so a class added to AirLayers() is registered and cleared
  // alike.
  for (const uint32_t air : AirLayers()) forms.Register(air, nullptr);
  MainCatalogueCommands().Materials = nullptr;
}

}  // namespace hqz
