/*
 * Registers a form creator for each of the two component item classes and withdraws them on
 * stopping. Each creator chooses, when a form is opened, the module whose fields the form will
 * edit.
 */
#include "catalogs/physics/gui/building/bc_forms_startup.h"

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/gui/building/bc_multilayer_item.h"
#include "catalogs/physics/gui/building/bc_standard_item.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/physics_modules.h"

namespace hqz {

namespace {

// The project's component catalogues belong to the project's module, so the
// kind module is the catalogue's owner only for its own catalogues.
template <class TForm, class TModule>
TCatItemFormFactory::TCreator ComponentForm(TModule* (*program)()) {
  // The owner is tried first; the program's module is asked for only when there is no catalogue or
  // its owner is of another class. With neither, the creator returns null and no form is made.
  return [program](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
    TModule* module = cat ? dynamic_cast<TModule*>(cat->Owner()) : nullptr;
    if (!module) module = program();
    return module ? new TForm(parent, cat, *module) : nullptr;
  };
}

// Start and stop both take the code from here, so they address the same factory entry.
uint32_t StandardClass() { return TCatBCStandardItem::StaticClass().GetRegistrationCode(); }
uint32_t MultilayerClass() { return TCatBCMultylayerItem::StaticClass().GetRegistrationCode(); }

}  // namespace

void StartBuildingForms() {
  TCatItemFormFactory& forms = CatItemFormFactory();
  forms.Register(StandardClass(), ComponentForm<TF_CatBCStandardItem, TDM_CatBCStandard>(&DM_CatBCStandard));
  forms.Register(MultilayerClass(), ComponentForm<TF_CatBCExtMultyLayerItem, TDM_CatBCMultyLayer>(&DM_CatBCMultyLayer));
}

void StopBuildingForms() {
  TCatItemFormFactory& forms = CatItemFormFactory();
  // A null creator replaces the one registered at start.
  forms.Register(StandardClass(), nullptr);
  forms.Register(MultilayerClass(), nullptr);
}

}  // namespace hqz
