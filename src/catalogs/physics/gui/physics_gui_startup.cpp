/*
 * Starts and stops the windows of the physics catalogues: it registers the two radiator item forms
 * itself and calls the start-up functions of the building, material, bridge, producer and radiator
 * parts. Stopping calls their counterparts in reverse order and clears its own two factory entries
 * last. A part added to one function needs its counterpart in the other.
 */
#include "catalogs/physics/gui/physics_gui_startup.h"

#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalogs/physics/gui/bridges/bridge_forms_startup.h"
#include "catalogs/physics/gui/building/bc_forms_startup.h"
#include "catalogs/physics/gui/materials/mat_forms_startup.h"
#include "catalogs/physics/gui/producers/prod_forms_startup.h"
#include "catalogs/physics/gui/radiators/rad_item_forms.h"
#include "catalogs/physics/gui/radiators/rad_windows_startup.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "catalogs/physics/radiators/rad_series.h"

namespace hqz {

namespace {

// Makes a creator for either radiator form; TForm needs a constructor taking the parent, the
// catalogue and the module.
template <class TForm>
TCatItemFormFactory::TCreator RadiatorForm() {
  return [](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
    // The module that owns the catalogue; the program's one otherwise.
    TDM_CatRad* module = cat ? dynamic_cast<TDM_CatRad*>(cat->Owner()) : nullptr;
    // Reached with a null catalogue, or with one whose owner is not a TDM_CatRad.
    if (!module) module = DM_CatRad();
    // Without either module no form is made, so the creator's caller can receive null.
    return module ? new TForm(parent, cat, *module) : nullptr;
  };
}

uint32_t RadiatorClass() { return TCatRadItem::StaticClass().GetRegistrationCode(); }
uint32_t SeriesClass() { return TCatRadSeriesItem::StaticClass().GetRegistrationCode(); }

}  // namespace

void StartPhysicsGui() {
  TCatItemFormFactory& forms = CatItemFormFactory();
  forms.Register(RadiatorClass(), RadiatorForm<TF_CatRadItem>());
  forms.Register(SeriesClass(), RadiatorForm<TF_CatRadSeriesItem>());
  StartBuildingForms();
  StartMaterialForms();
  StartBridgeForms();
  StartProducerForms();
  StartRadiatorWindows();
}

void StopPhysicsGui() {
  StopRadiatorWindows();
  StopProducerForms();
  StopBridgeForms();
  StopMaterialForms();
  StopBuildingForms();
  TCatItemFormFactory& forms = CatItemFormFactory();
  forms.Register(RadiatorClass(), nullptr);
  forms.Register(SeriesClass(), nullptr);
}

}  // namespace hqz
