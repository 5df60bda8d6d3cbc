/*
 * Uses the length of items_ as the capacity and count_ as the number of entries in use, so GetItem
 * and SetItem check against count_ and not against the array.
 */
#include "core/collections/int_vector.h"

#include <algorithm>
#include <limits>

#include "core/base/format.h"
#include "core/text/string_table.h"

namespace hqz {

namespace {
constexpr int kMsgIndexOutOfRange = 1524;  // "Indeks w %S jest poza zakresem."
}  // namespace

TIntVector::TIntVector(int32_t capacity, int32_t delta)
    : items_(static_cast<size_t>(std::max(capacity, 0))), delta_(delta) {}

void TIntVector::Add(int32_t v) {
  if (count_ == std::numeric_limits<int32_t>::max()) RaiseIntOverflow();
  if (count_ == Capacity()) {
    // The sum is made in 64 bits and then capped; capacity 4 with delta 0 grows to 5.
    const int64_t grown = int64_t{Capacity()} + std::max(delta_, 1);
    items_.resize(static_cast<size_t>(std::min<int64_t>(grown, std::numeric_limits<int32_t>::max())));
  }
  items_[static_cast<size_t>(count_++)] = v;
}

void TIntVector::CheckIndex(int32_t i) const {
  if (i < 0 || i >= count_) throw EListError(Format(LoadStr(kMsgIndexOutOfRange), {"TIntVector"}));
}

int32_t TIntVector::GetItem(int32_t i) const {
  CheckIndex(i);
  return items_[static_cast<size_t>(i)];
}

void TIntVector::SetItem(int32_t i, int32_t v) {
  CheckIndex(i);
  items_[static_cast<size_t>(i)] = v;
}

int32_t TIntVector::VisibleIndexOf(int32_t n, const TIntVector* vector) {
  if (!vector || n < 0 || n >= vector->count_) return -1;
  const auto begin = vector->items_.begin();
  // For entries 5, 0, -1, 7, entry 3 has two hidden ones before it and gives 1. A hidden entry is
  // not refused: entry 1 also gives 1.
  return n - static_cast<int32_t>(std::count_if(begin, begin + n, [](int32_t e) { return e <= 0; }));
}

}  // namespace hqz
