#pragma once
// A list of texts that can keep itself sorted (case-insensitively) and apply a
// duplicates rule while it is filled.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/exception.h"

namespace hqz {

enum class TDuplicates : uint8_t { dupIgnore = 0, dupAccept = 1, dupError = 2 };

class TStringList {
 public:
  bool Sorted() const { return sorted_; }
  // Switching sorting on sorts the list.
  void SetSorted(bool on);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }

  // Appends, or inserts in order when sorted; returns the index, or -1 when a
  // sorted list ignored a duplicate. A sorted list with dupError raises.
  int Add(std::string s);
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
  int IndexOf(std::string_view s) const;
  const std::vector<std::string>& Items() const { return items_; }
  bool operator==(const TStringList&) const = default;

 private:
  // Binary search of a sorted list: true and the index when found, else the insertion index.
  bool Find(std::string_view s, int& index) const;

  std::vector<std::string> items_;
  bool sorted_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

}  // namespace hqz
