/*
 * Shared helpers for catalogue modules: type information drawn from a lookup list, the block
 * picture of a symbol, and a dialog call that clears the current item.
 */
#include "catalogs/physics/modules/bridge_prod_common.h"

#include "catalog/dialogs/cat_windows.h"
#include "core/text/text_utils.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatTypesLookUp, TLookUp)

const TCatTypeInfo* TCatTypesLookUp::FindType(int32_t id) const {
  const TCustomLookUpItem* item = ItemById(id);
  if (!item) return nullptr;
  // The result points into the single info_ member, so the next successful call overwrites it;
  // copy what must last.
  info_ = {item->GetCaption(), item->GetHint(), item->GetImageIndex()};
  return &info_;
}

TCatItem* PictureBlock(TCustomCat& pictures, const std::string& symbol) {
  if (TrimStr(symbol).empty()) return nullptr;
  TCatItem* item = pictures.FindByDisplaySymbol(symbol, true);
  return item && item->IsBlockItem() ? item : nullptr;
}

std::string RunCatDialog(TCustomCat& cat, TCatDisplayMode mode, const std::string& symbol) {
  // The destructor runs on return and on an exception alike, after the returned string has been
  // built, so symbol may even refer to text of the current item.
  struct TResetCurrent {
    TCustomCat& Cat;
    ~TResetCurrent() { Cat.ResetCurrentItem(); }
  } reset{cat};
  const std::string chosen = mode == cdmSelectItem  ? cat.SelectItem(symbol, nullptr)
                             : mode == cdmViewItems ? cat.ViewItems(symbol, nullptr)
                                                    : cat.EditItems(symbol);
  return chosen == kCatDialogCancelled ? symbol : chosen;
}

}  // namespace hqz
