#pragma once
// A growable array of 32-bit integers that grows by a fixed step.
#include <cstdint>
#include <vector>

#include "core/collections/int_list.h"

namespace hqz {

class TIntVector {
 public:
  // Count 0 with room for Capacity items; a full vector grows by Delta (at least one).
  explicit TIntVector(int32_t capacity = 0, int32_t delta = 0);

  void Add(int32_t v);
  // 0 <= I < Count, else EListError with text 1524 naming the class.
  int32_t GetItem(int32_t i) const;
  void SetItem(int32_t i, int32_t v);

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return static_cast<int32_t>(items_.size()); }
  int32_t Delta() const { return delta_; }

  // The position of entry N when the entries 0 or less are hidden: N minus
  // the number of such entries among 0..N-1; -1 without a vector or when N is
  // not an index of it.
  static int32_t VisibleIndexOf(int32_t n, const TIntVector* vector);

 private:
  void CheckIndex(int32_t i) const;

  std::vector<int32_t> items_;  // Capacity entries, the first Count in use
  int32_t count_ = 0;
  int32_t delta_;
};

}  // namespace hqz
