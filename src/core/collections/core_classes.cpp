/*
 * Passes the class object of each of the framework's own stream classes to RegisterStreamable, one
 * after another, in a fixed order.
 */
#include "core/collections/core_classes.h"

#include "core/collections/sorted_collection.h"
#include "core/collections/tree_item.h"

namespace hqz {

void RegisterCoreClasses() {
  RegisterStreamable(TObjectCollection::StaticClass());
  RegisterStreamable(TCompareObjectSortedCollection::StaticClass());
  RegisterStreamable(TCompareEventSortedCollection::StaticClass());
  RegisterStreamable(TTreeItemObjectLink::StaticClass());
}

}  // namespace hqz
