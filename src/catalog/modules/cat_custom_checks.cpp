// The checks and the recalculation of the current item of the generic
// catalogue module, each in a busy bracket that returns the counter, the
// refresh lock and the record link to their values however it ends.
#include "catalog/base/catalog_globals.h"
#include "catalog/modules/cat_custom_module.h"
#include "core/base/core_globals.h"
#include "records/base/scope_guards.h"
#include "records/binding/record_globals.h"
#include "shell/errors_module.h"

namespace hqz {

void TDM_CatCustom::CheckCurrentItem() {
  TCatItem* item = CurrentItem();
  if (!item || InUse() || CatalogGlobals().TreeHoverCount > 0) return;
  // However the checks end: the link popped (while still busy), the module
  // idle again, the error level shown.
  TFinally level([] { UpdateItemErrorLevel(); });
  TCatModuleBusy busy(*this);
  PushItemLink();
  TFinally pop([this] { PopItemLink(); });
  ItemControlsAccept(false);
  if (TDM_Errors* errors = DM_Errors()) errors->ItemErrData().CheckObject(item, true);
}

void TDM_CatCustom::CurrentItemChanged() {
  ItemChanged(CurrentItem(), [this] { CheckCurrentItem(); }, [this] { RefreshItemViews(); });
}

void TDM_CatCustom::RecalcCurrentItem() {
  WithContentRefresh([this] { CurrentItemChanged(); });
}

}  // namespace hqz
