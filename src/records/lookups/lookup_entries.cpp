#include "records/lookups/lookup_entries.h"

#include <memory>
#include <string>

#include "records/lookups/lookup_item.h"

namespace hqz {

void FillLookUp(TLookUp0& list, std::initializer_list<TListEntry> entries) {
  list.BeginUpdate();
  for (const TListEntry& e : entries)
    list.GetItemList().Add(std::make_unique<TLookUpItem>(std::string(e.Caption), e.Id, std::string(e.IdStr)));
  list.EndUpdate();
}

}  // namespace hqz
