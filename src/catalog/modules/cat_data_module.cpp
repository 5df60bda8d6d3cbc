#include "catalog/modules/cat_data_module.h"

#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/settings/config_store.h"
#include "records/base/scope_guards.h"
#include "records/binding/record_globals.h"
#include "shell/errors_module.h"

namespace hqz {
namespace {

constexpr int kUserFamilyStore = 1;
// The value of the program-wide run state while a calculation runs.
constexpr int32_t kCalculationRunning = 1;

// Both counters move by Step, or neither does.
void StepCounters(int32_t& busy, int32_t step) {
  int32_t& lock = RecordsGlobals().RefreshSuspend;
  const int64_t newBusy = int64_t{busy} + step, newLock = int64_t{lock} + step;
  if (newBusy != static_cast<int32_t>(newBusy) || newLock != static_cast<int32_t>(newLock)) RaiseIntOverflow();
  busy = static_cast<int32_t>(newBusy);
  lock = static_cast<int32_t>(newLock);
}

}  // namespace

HQZ_DEFINE_CLASS(TCatDataModule, TComponent)

void UpdateItemErrorLevel() {
  if (TDM_Errors* errors = DM_Errors()) errors->UpdateErrorLevel();
}

void TCatDataModule::IncUseCount() { StepCounters(useCount_, 1); }

void TCatDataModule::DecUseCount() { StepCounters(useCount_, -1); }

void ReadCatSettings(TCustomCat& cat, const std::string& section, const std::string& initialDir) {
  cat.SelectEx = ConfigReadBool(section, "SelectEx", kUserFamilyStore, true);
  cat.ViewEx = ConfigReadBool(section, "ViewEx", kUserFamilyStore, true);
  cat.InitialDir = ConfigReadString(section, "InitialDir", kUserFamilyStore, initialDir);
}

void WriteCatSettings(const TCustomCat& cat, const std::string& section) {
  ConfigWriteBool(cat.SelectEx, section, "SelectEx", kUserFamilyStore);
  ConfigWriteBool(cat.ViewEx, section, "ViewEx", kUserFamilyStore);
  ConfigWriteString(cat.InitialDir, section, "InitialDir", kUserFamilyStore);
}

void TCatDataModule::ItemChanged(TCatItem* item, const std::function<void()>& check,
                                 const std::function<void()>& refresh) {
  if (!item || InUse() || CoreGlobals().RunMode == kCalculationRunning) return;
  check();
  TFinally after([&] {
    UpdateItemErrorLevel();
    refresh();
  });
  TCatModuleBusy busy(*this);
  item->DataChanged();
}

void TCatDataModule::WithContentRefresh(const std::function<void()>& changed) {
  if (CoreGlobals().RunMode == kCalculationRunning) return;
  TScopedValue<uint8_t> mode(RecordsGlobals().TabRefreshMode, kTabRefreshRepaint);
  changed();
}

}  // namespace hqz
