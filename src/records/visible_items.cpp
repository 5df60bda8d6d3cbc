/*
 * Maps the devices iv_Screen to iv_Excel to slots 0 to 3 by subtracting iv_Screen; the range check
 * comes before each index, since iv_All or iv_No would fall below slot 0.
 */
#include "records/visible_items.h"

#include "core/base/exception.h"

namespace hqz {

namespace {
bool IsOutputDevice(TDisplayDevice device) { return device >= iv_Screen && device <= iv_Excel; }
}  // namespace

TObjectCollection* TVisibleItemsCollections::Get(TDisplayDevice device) const {
  return IsOutputDevice(device) ? lists_[device - iv_Screen].get() : nullptr;
}

void TVisibleItemsCollections::Set(TDisplayDevice device, std::unique_ptr<TObjectCollection> collection) {
  if (!IsOutputDevice(device)) RaiseRangeError();
  lists_[device - iv_Screen] = std::move(collection);
}

void TVisibleItemsCollections::Clear() {
  for (auto& list : lists_) list.reset();
}

}  // namespace hqz
