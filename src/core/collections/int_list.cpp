/*
 * Keeps 32-bit integers in a vector; after the one sort in SetSorted, the sorted flag merely
 * switches on the duplicates rule in Add, and lookups stay linear because appended values may be
 * out of order.
 */
#include "core/collections/int_list.h"

#include <algorithm>

#include "core/base/exception.h"

namespace hqz {

int TIntList::Add(int32_t v) {
  int index;
  if (sorted_ && Find(v, index)) {
    if (duplicates_ == TDuplicates::dupIgnore) return index;
    if (duplicates_ == TDuplicates::dupError) throw EIntListError("Int list does not allow duplicates");
    // With 2, 5, 9 stored, dupAccept puts a second 5 at index 1, before the first.
    items_.insert(items_.begin() + index, v);
    return index;
  }
  items_.push_back(v);
  return Count() - 1;
}

bool TIntList::Find(int32_t v, int& index) const {
  auto it = std::find(items_.begin(), items_.end(), v);
  index = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  return index >= 0;
}

void TIntList::Sort() { std::sort(items_.begin(), items_.end()); }

void TIntList::SetSorted(bool on) {
  sorted_ = on;
  if (on) Sort();
}

int32_t TIntList::Items(int i) const {
  if (i < 0 || i >= Count()) RaiseListIndexError(i);
  return items_[static_cast<size_t>(i)];
}

}  // namespace hqz
