#pragma once
// Registration of the object framework's own stream classes, called once at
// start-up (calling it again changes nothing).

namespace hqz {

// TObjectCollection (150), TCompareObjectSortedCollection (250),
// TCompareEventSortedCollection (251) and TTreeItemObjectLink (155), in that order.
void RegisterCoreClasses();

}  // namespace hqz
