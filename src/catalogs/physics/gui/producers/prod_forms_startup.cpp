/*
 * Connects the producer form, the generic material form and the producer window to the places that
 * open them: the form factory, the producer module's seam and the main window's command. Stopping
 * empties the same places, but the window's seam only while it still holds this window.
 */
#include "catalogs/physics/gui/producers/prod_forms_startup.h"

#include "catalog/gui/forms/cat_mat_item.h"
#include "catalog/items/mat_cat_item.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalogs/physics/gui/producers/prod_item_form.h"
#include "catalogs/physics/gui/radiators/module_form.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "records/binding/record.h"
#include "shell/gui/main_window.h"

namespace hqz {

namespace {

uint32_t ProducerClass() { return TCatProdItem::StaticClass().GetRegistrationCode(); }
uint32_t MaterialClass() { return TMatCatItem::StaticClass().GetRegistrationCode(); }

// Made at the first call and kept until the program ends, so the address put into the seam stays
// valid and can be compared when stopping.
TProducerWindow& ProducerWindow() {
  static TProducerWindow window;
  return window;
}

// The generic form of a material item, bound to the record of the module
// that owns its catalogue.
TCatItemForm* MaterialItemForm(TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) {
  // The form is returned even when no module owns the catalogue; its fields are then left
  // unlinked.
  auto* form = new TF_CatMatItem(parent, cat);
  if (auto* module = cat ? dynamic_cast<TDM_CatCustom*>(cat->Owner()) : nullptr) form->LinkFields(module->R_CatItem());
  return form;
}

}  // namespace

void StartProducerForms() {
  TCatItemFormFactory& forms = CatItemFormFactory();
  forms.Register(ProducerClass(), ModuleForm<TF_CatProdItem, TDM_CatProd>(DM_CatProd));
  forms.Register(MaterialClass(), MaterialItemForm);
  ProdModuleSeams().ProducerWindow = &ProducerWindow();
  MainCatalogueCommands().Producers = [] {
    // Looked up at each call; without a producer module the command does nothing.
    if (TDM_CatProd* producers = DM_CatProd()) producers->ViewItems({});
  };
}

void StopProducerForms() {
  TCatItemFormFactory& forms = CatItemFormFactory();
  forms.Register(ProducerClass(), nullptr);
  forms.Register(MaterialClass(), nullptr);
  // A window that another caller has put into the seam since is left in place.
  if (ProdModuleSeams().ProducerWindow == &ProducerWindow()) ProdModuleSeams().ProducerWindow = nullptr;
  MainCatalogueCommands().Producers = nullptr;
}

}  // namespace hqz
