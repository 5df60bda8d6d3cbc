#include "catalog/modules/cat_data_module.h"

#include "catalog/cats/custom_cat.h"
#include "core/base/exception.h"
#include "core/settings/config_store.h"
#include "records/binding/record_globals.h"

namespace hqz {
namespace {

constexpr int kUserFamilyStore = 1;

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

void TCatDataModule::IncUseCount() { StepCounters(useCount_, 1); }

void TCatDataModule::DecUseCount() { StepCounters(useCount_, -1); }

void TCatDataModule::ReadCatSettings(TCustomCat& cat, const std::string& prefix, const std::string& initialDir) const {
  const std::string section = prefix + Name();
  cat.SelectEx = ConfigReadBool(section, "SelectEx", kUserFamilyStore, true);
  cat.ViewEx = ConfigReadBool(section, "ViewEx", kUserFamilyStore, true);
  cat.InitialDir = ConfigReadString(section, "InitialDir", kUserFamilyStore, initialDir);
}

void TCatDataModule::WriteCatSettings(const TCustomCat& cat, const std::string& prefix) const {
  const std::string section = prefix + Name();
  ConfigWriteBool(cat.SelectEx, section, "SelectEx", kUserFamilyStore);
  ConfigWriteBool(cat.ViewEx, section, "ViewEx", kUserFamilyStore);
  ConfigWriteString(cat.InitialDir, section, "InitialDir", kUserFamilyStore);
}

}  // namespace hqz
