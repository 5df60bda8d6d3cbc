#include "catalog/gui/catalog_gui_startup.h"

#include "catalog/gui/blocks/cat_picture_item.h"
#include "catalog/gui/forms/cat_item_form_factory.h"

namespace hqz {

void StartCatalogGui() {
  InstallCatItemFormFactory();
  RegisterCatPictureItemForm();
}

void StopCatalogGui() {
  UnregisterCatPictureItemForm();
  UninstallCatItemFormFactory();
}

}  // namespace hqz
