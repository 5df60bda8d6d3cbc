#pragma once
// The fields of a record by name, compared without case (equal exactly when
// their AnsiUpperCase forms are). The table holds the fields themselves with
// the hash of their names, open-addressed: it keeps no copy of a name, a
// look-up by a text makes none, and adding a field allocates only when the
// table doubles. A record registers every one of its fields at start-up.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace hqz {

class TCustomQKField;

class TFieldNameIndex {
 public:
  void Clear();
  // The field of that name; null when none.
  TCustomQKField* Find(std::string_view name) const;
  // Adds the field under its name unless a field of that name is there
  // (false then: the first field of a name stays).
  bool Insert(TCustomQKField* field);
  size_t Count() const { return count_; }

 private:
  struct TSlot {
    uint64_t Hash = 0;
    TCustomQKField* Field = nullptr;  // not owned; null for a free slot
  };
  size_t StartOf(uint64_t hash) const;
  // The slot that holds the name, or the free slot where it would go.
  size_t SlotOf(std::string_view name, uint64_t hash) const;
  void Grow();

  std::vector<TSlot> slots_;  // a power of two long, at most half full
  size_t count_ = 0;
  int shift_ = 64;  // 64 less the bits of a slot number
};

}  // namespace hqz
