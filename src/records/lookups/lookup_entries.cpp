/*
 * Turns a table of fixed entries into lookup items and adds them within one update, without
 * clearing the list first.
 */
#include "records/lookups/lookup_entries.h"

#include <memory>
#include <string>
#include <utility>

#include "records/lookups/lookup_item.h"

namespace hqz {

void FillLookUp(TLookUp0& list, std::initializer_list<TListEntry> entries) {
  list.BeginUpdate();
  for (const TListEntry& e : entries) {
    auto item = std::make_unique<TLookUpItem>(e.Caption, e.Id, e.IdStr, e.Hint);
    // Stores without notifying, unlike SetImageIndex.
    item->StoreImageIndex(e.ImageIndex);
    list.GetItemList().Add(std::move(item));
  }
  list.EndUpdate();
}

}  // namespace hqz
