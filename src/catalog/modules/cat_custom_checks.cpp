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
namespace {

// The value of the program-wide run state while a calculation runs.
constexpr int32_t kCalculationRunning = 1;

// The error level of the item being edited shown anew (nothing before the
// program has made its errors module).
void UpdateItemErrorLevel() {
  if (TDM_Errors* errors = DM_Errors()) errors->UpdateErrorLevel();
}

}  // namespace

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
  TCatItem* item = CurrentItem();
  if (!item || InUse() || CoreGlobals().RunMode == kCalculationRunning) return;
  CheckCurrentItem();
  TFinally after([this] {
    UpdateItemErrorLevel();
    RefreshItemViews();
  });
  TCatModuleBusy busy(*this);
  item->DataChanged();
}

void TDM_CatCustom::RecalcCurrentItem() {
  if (CoreGlobals().RunMode == kCalculationRunning) return;
  TScopedValue<uint8_t> mode(RecordsGlobals().TabRefreshMode, kTabRefreshRepaint);
  CurrentItemChanged();
}

}  // namespace hqz
