#include "catalog/modules/cat_data_module.h"

#include "core/base/exception.h"
#include "records/binding/record_globals.h"

namespace hqz {
namespace {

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

}  // namespace hqz
