#pragma once
// A list of 32-bit integers with the duplicates rule of a sorted list. Unlike
// TStringList it does not keep itself ordered: switching Sorted on sorts it
// once, later values are appended, and a caller that needs order again calls
// Sort.
#include <cstdint>
#include <vector>

#include "core/base/exception.h"
#include "core/text/string_list.h"

namespace hqz {

class TIntList {
 public:
  // Returns the index of the value. Unsorted: appends. Sorted, with the value
  // present: dupIgnore gives the present index, dupAccept inserts at it,
  // dupError raises EIntListError; a value not present is appended.
  int Add(int32_t v);
  // Linear search: true and the first index of V.
  bool Find(int32_t v, int& index) const;
  // Ascending.
  void Sort();
  // The value at I; EListError outside 0..Count-1.
  int32_t Items(int i) const;
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }

  bool Sorted() const { return sorted_; }
  // Switching sorting on sorts the list.
  void SetSorted(bool on);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }

 private:
  std::vector<int32_t> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

}  // namespace hqz
