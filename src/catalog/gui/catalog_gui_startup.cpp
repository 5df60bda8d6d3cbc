#include "catalog/gui/catalog_gui_startup.h"

namespace hqz {

void StartCatalogGui() {}

void StopCatalogGui() {}

}  // namespace hqz
