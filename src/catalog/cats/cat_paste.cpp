#include "catalog/cats/cat_paste.h"

#include "catalog/cats/custom_cat.h"

namespace hqz {

std::unique_ptr<TCatItem> PastedCopy(TCustomCat& cat, const TCatItem& source) {
  std::unique_ptr<TStreamableObject> object;
  source.GetCopy(object);
  std::unique_ptr<TCatItem> copy(AsCatItem(object.get()));
  if (!copy) return nullptr;
  static_cast<void>(object.release());
  copy->ForgetCat();
  copy->SetOwnerItem(nullptr);
  copy->SetDisplaySymbol(cat.MakeUniqueSymbol(source.GetDisplaySymbol(), false));
  return copy;
}

}  // namespace hqz
