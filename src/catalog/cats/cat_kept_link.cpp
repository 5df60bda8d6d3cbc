#include "catalog/cats/cat_kept_link.h"

#include "catalog/cats/custom_cat.h"

namespace hqz {

uint64_t TKeptCatLink::StampOf(const TCustomCat* cat) { return cat ? cat->LookUpStamp() : 0; }

}  // namespace hqz
