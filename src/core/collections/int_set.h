#pragma once
// A set of arbitrary 32-bit integers. Members 0..255 live in a 256-bit set,
// the integer no-value marker in a flag of its own, and every other member in
// a 256-bit subset keyed by the member divided by 256 (truncated toward zero).
// Window descriptions keep such sets as binary property values.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/exception.h"

namespace hqz {

class TObjectStream;

// 256 bits: bit n mod 8 of byte n div 8 stands for n.
using TByteSet256 = std::array<uint8_t, 32>;

// The members of one key: value v has bit |v - Key * 256|.
class TIntSetByteSubSet {
 public:
  // The key a subset has before its first member fixes it.
  static constexpr int32_t kNoKey = -2147483647;

  int32_t Key = kNoKey;
  TByteSet256 Bits{};

  // The first member fixes the key; a value of another key raises EIntSetError.
  void Include(int32_t v);
  void Exclude(int32_t v);
  // False for a value of another key.
  bool Contains(int32_t v) const;
  bool IsEmpty() const;
  // Gives Dest the same key and bits.
  void AssignTo(TIntSetByteSubSet& dest) const;

 private:
  int BitOf(int32_t v) const;
};

// The subsets of a set, sorted by key ascending, one per key; owns them.
class TByteSetsCollection {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const TIntSetByteSubSet& At(int index) const { return *items_.at(static_cast<size_t>(index)); }
  // True and the index when a subset has the key, else false and the insertion index.
  bool Search(int32_t key, int& index) const;
  TIntSetByteSubSet* Find(int32_t key) const;
  // Takes the subset in key order; one whose key is present already is freed
  // and the result is null, else the inserted subset.
  TIntSetByteSubSet* Insert(std::unique_ptr<TIntSetByteSubSet> subset);
  void Free(const TIntSetByteSubSet* subset);

 private:
  std::vector<std::unique_ptr<TIntSetByteSubSet>> items_;
};

class TIntSet {
 public:
  // An empty set.
  TIntSet() = default;
  // A set whose members 0..255 are the given bits.
  explicit TIntSet(const TByteSet256& low) : low_(low) {}
  TIntSet(const TIntSet&) = delete;
  TIntSet& operator=(const TIntSet&) = delete;
  TIntSet(TIntSet&& other) noexcept { *this = std::move(other); }
  TIntSet& operator=(TIntSet&& other) noexcept;
  ~TIntSet() = default;

  void Clear();
  // Nothing happens when V is already in (Include) or not in (Exclude).
  void Include(int32_t v);
  void Exclude(int32_t v);
  bool Contains(int32_t v) const;
  bool IsEmpty() const;
  // Bounds of a walk with Contains that meets every member.
  int32_t Low() const;
  int32_t High() const;
  // Makes Dest (created when null) an equal, independent copy.
  void AssignTo(std::unique_ptr<TIntSet>& dest) const;

  // The binary property value: a 32-bit size and that many bytes (the
  // property's value-type tag is the window-description writer's).
  void WriteData(TObjectStream& writer) const;
  // Replaces the contents with a value in any of the stored forms; on an
  // error the set keeps its previous contents.
  void ReadData(TObjectStream& reader);

  bool HasNoValue() const { return hasNoValue_; }
  const TByteSet256& LowSet() const { return low_; }
  // Null when no member outside 0..255 (other than the no-value marker) was kept.
  const TByteSetsCollection* Subsets() const { return subsets_.get(); }
  // The subset of key 1 (members 256..511), which Contains consults directly.
  const TIntSetByteSubSet* Quick256() const { return quick256_; }

 private:
  TByteSet256 low_{};
  bool hasNoValue_ = false;
  std::unique_ptr<TByteSetsCollection> subsets_;
  const TIntSetByteSubSet* quick256_ = nullptr;  // not owned: a subset in subsets_
};

}  // namespace hqz
