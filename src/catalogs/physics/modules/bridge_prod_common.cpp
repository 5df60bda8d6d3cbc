#include "catalogs/physics/modules/bridge_prod_common.h"

#include <memory>

#include "core/base/codepage.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatTypesLookUp, TLookUp)

const TCatTypeInfo* TCatTypesLookUp::FindType(int32_t id) const {
  const TCustomLookUpItem* item = ItemById(id);
  if (!item) return nullptr;
  info_ = {item->GetCaption(), item->GetHint(), item->GetImageIndex()};
  return &info_;
}

void FillLookUp(TLookUp0& list, std::initializer_list<TListEntry> entries) {
  list.BeginUpdate();
  for (const TListEntry& e : entries)
    list.GetItemList().Add(std::make_unique<TLookUpItem>(ToCp1250(e.Caption), e.Id, ToCp1250(e.IdStr)));
  list.EndUpdate();
}

}  // namespace hqz
