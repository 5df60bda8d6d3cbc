#include "core/core_classes.h"

#include "core/sorted_collection.h"
#include "core/tree_item.h"

namespace hqz {

void RegisterCoreClasses() {
  RegisterStreamable(TObjectCollection::StaticClass());
  RegisterStreamable(TCompareObjectSortedCollection::StaticClass());
  RegisterStreamable(TCompareEventSortedCollection::StaticClass());
  RegisterStreamable(TTreeItemObjectLink::StaticClass());
}

}  // namespace hqz
