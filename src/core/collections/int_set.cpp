/*
 * Holds a set of 32-bit integers in three places and routes each value to one of them: 0..255 to
 * low_, the no-value marker to a flag, the rest to a subset found by key in a sorted collection.
 * Include and Exclude first ask Contains, so the later steps can rely on the value being absent or
 * present. quick256_ points into the collection at the subset of key 1 and must be set or cleared
 * whenever that subset comes or goes. WriteData and ReadData turn the same three parts into bytes
 * and back.
 */
#include "core/collections/int_set.h"

#include <algorithm>
#include <limits>

#include "core/base/format.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

// Every key a 32-bit value can have.
constexpr int32_t kMinKey = std::numeric_limits<int32_t>::min() / 256;
constexpr int32_t kMaxKey = std::numeric_limits<int32_t>::max() / 256;

// The sizes count the bytes after the size field: the long head is 32 bytes of low bits, 1 flag
// and a 4-byte count, 37 in all; a subset is a 4-byte key and 32 bytes of bits. Two subsets give
// 37 + 72 = 109.
constexpr int32_t kShortSize = 32;
constexpr int32_t kLongHead = 37;
constexpr int32_t kSubsetSize = 36;

bool TestBit(const TByteSet256& bits, int n) { return (bits[static_cast<size_t>(n >> 3)] >> (n & 7)) & 1; }
void SetBit(TByteSet256& bits, int n) { bits[static_cast<size_t>(n >> 3)] |= static_cast<uint8_t>(1u << (n & 7)); }
void ClearBit(TByteSet256& bits, int n) { bits[static_cast<size_t>(n >> 3)] &= static_cast<uint8_t>(~(1u << (n & 7))); }
bool NoBits(const TByteSet256& bits) {
  return std::all_of(bits.begin(), bits.end(), [](uint8_t b) { return b == 0; });
}

int32_t ClampToInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

[[noreturn]] void RaiseNotInRange(int32_t v) { throw EIntSetError(Format("Item value %d not in ByteSet range.", {v})); }

}  // namespace

// ---- TIntSetByteSubSet ----

int TIntSetByteSubSet::BitOf(int32_t v) const {
  // Division truncates toward zero, so -300 has key -1 and remainder -44, which becomes bit 44.
  // Key 0 covers -255..255, where 5 and -5 would share bit 5; TIntSet avoids that by keeping
  // 0..255 in low_, so its key 0 subset holds negatives.
  if (v / 256 != Key) RaiseNotInRange(v);
  const int r = v % 256;  // the sign of v
  return r < 0 ? -r : r;
}

void TIntSetByteSubSet::Include(int32_t v) {
  if (Key == kNoKey) Key = v / 256;
  SetBit(Bits, BitOf(v));
}

void TIntSetByteSubSet::Exclude(int32_t v) { ClearBit(Bits, BitOf(v)); }

bool TIntSetByteSubSet::Contains(int32_t v) const { return v / 256 == Key && TestBit(Bits, BitOf(v)); }

bool TIntSetByteSubSet::IsEmpty() const { return NoBits(Bits); }

void TIntSetByteSubSet::AssignTo(TIntSetByteSubSet& dest) const {
  dest.Key = Key;
  dest.Bits = Bits;
}

// ---- TByteSetsCollection ----

bool TByteSetsCollection::Search(int32_t key, int& index) const {
  auto it = std::lower_bound(items_.begin(), items_.end(), key,
                             [](const std::unique_ptr<TIntSetByteSubSet>& s, int32_t k) { return s->Key < k; });
  // lower_bound gives the first subset whose key is not smaller, which is both the match and the
  // place where a new key keeps the order: key 3 among 1, 2, 7 gives index 2.
  index = static_cast<int>(it - items_.begin());
  return it != items_.end() && (*it)->Key == key;
}

TIntSetByteSubSet* TByteSetsCollection::Find(int32_t key) const {
  int index;
  return Search(key, index) ? items_[static_cast<size_t>(index)].get() : nullptr;
}

TIntSetByteSubSet* TByteSetsCollection::Insert(std::unique_ptr<TIntSetByteSubSet> subset) {
  int index;
  if (Search(subset->Key, index)) return nullptr;
  return items_.insert(items_.begin() + index, std::move(subset))->get();
}

void TByteSetsCollection::Free(const TIntSetByteSubSet* subset) {
  // Compares addresses, so a pointer that is not in the collection removes nothing. A removed
  // subset is destroyed, and pointers to it must be dropped by the caller.
  std::erase_if(items_, [subset](const std::unique_ptr<TIntSetByteSubSet>& s) { return s.get() == subset; });
}

// ---- TIntSet ----

TIntSet& TIntSet::operator=(TIntSet&& other) noexcept {
  if (this != &other) {
    low_ = other.low_;
    hasNoValue_ = other.hasNoValue_;
    subsets_ = std::move(other.subsets_);
    // The subsets are held by pointer and keep their addresses when the collection changes owner,
    // so the copied quick256_ stays valid. Clearing the source then drops its pointer to a subset
    // it no longer owns.
    quick256_ = other.quick256_;
    other.Clear();
  }
  return *this;
}

void TIntSet::Clear() {
  hasNoValue_ = false;
  subsets_.reset();
  quick256_ = nullptr;
  low_.fill(0);
}

bool TIntSet::Contains(int32_t v) const {
  if (v >= 0 && v <= 255) return TestBit(low_, v);
  // With quick256_ set, members 256..511 are answered without a key search; without it they fall
  // through to Find.
  if (v >= 256 && v <= 511 && quick256_) return TestBit(quick256_->Bits, v - 256);
  if (v == kNoValueInt) return hasNoValue_;
  const TIntSetByteSubSet* s = subsets_ ? subsets_->Find(v / 256) : nullptr;
  return s && s->Contains(v);
}

void TIntSet::Include(int32_t v) {
  if (Contains(v)) return;
  if (v >= 0 && v <= 255) {
    SetBit(low_, v);
    return;
  }
  if (v == kNoValueInt) {
    hasNoValue_ = true;
    return;
  }
  if (!subsets_) subsets_ = std::make_unique<TByteSetsCollection>();
  TIntSetByteSubSet* s = subsets_->Find(v / 256);
  if (!s) {
    auto created = std::make_unique<TIntSetByteSubSet>();
    // The first member must go in before Insert, because the collection sorts by the key that this
    // member fixes. Insert cannot return null here, as Find has just shown the key to be free.
    created->Include(v);
    s = subsets_->Insert(std::move(created));
  } else {
    s->Include(v);
  }
  if (!quick256_ && s->Key == 1) quick256_ = s;
}

void TIntSet::Exclude(int32_t v) {
  if (!Contains(v)) return;
  if (v >= 0 && v <= 255) {
    ClearBit(low_, v);
    return;
  }
  if (v == kNoValueInt) {
    hasNoValue_ = false;
    return;
  }
  TIntSetByteSubSet* s = subsets_->Find(v / 256);
  s->Exclude(v);
  // Just the subset of key 1 is freed when its last bit goes. Other subsets stay with no bits set,
  // which is why IsEmpty looks into each subset instead of counting them.
  if (s == quick256_ && s->IsEmpty()) {
    subsets_->Free(s);
    quick256_ = nullptr;
    if (subsets_->Count() == 0) subsets_.reset();
  }
}

bool TIntSet::IsEmpty() const {
  if (hasNoValue_ || !NoBits(low_)) return false;
  if (subsets_)
    for (int i = 0; i < subsets_->Count(); ++i)
      if (!subsets_->At(i).IsEmpty()) return false;
  return true;
}

// The lowest member of key k is k * 256 - 255 for k <= 0, so a walk from Low
// meets the negative members too.
int32_t TIntSet::Low() const {
  if (!subsets_ || subsets_->Count() == 0) return 0;
  // Key -2 gives -767. For the smallest key the 64-bit result lies below the 32-bit range, so it
  // is clamped instead of wrapping.
  return ClampToInt32(std::min<int64_t>(0, int64_t{subsets_->At(0).Key} * 256 - 255));
}

int32_t TIntSet::High() const {
  if (!subsets_ || subsets_->Count() == 0) return 255;
  const int64_t last = subsets_->At(subsets_->Count() - 1).Key;
  // The last key 3 gives 1023; a last key of 0 or less still gives 255, so that low_ is covered.
  return ClampToInt32(std::max<int64_t>(255, (last + 1) * 256 - 1));
}

void TIntSet::AssignTo(std::unique_ptr<TIntSet>& dest) const {
  if (dest.get() == this) return;
  if (!dest)
    dest = std::make_unique<TIntSet>();
  else
    dest->Clear();
  dest->hasNoValue_ = hasNoValue_;
  dest->low_ = low_;
  if (!subsets_) return;
  dest->subsets_ = std::make_unique<TByteSetsCollection>();
  for (int i = 0; i < subsets_->Count(); ++i) {
    auto copy = std::make_unique<TIntSetByteSubSet>();
    subsets_->At(i).AssignTo(*copy);
    TIntSetByteSubSet* s = dest->subsets_->Insert(std::move(copy));
    // The shortcut must point at the copy's own subset, not at the source's, which may be
    // destroyed earlier.
    if (s && s->Key == 1) dest->quick256_ = s;
  }
}

void TIntSet::WriteData(TObjectStream& writer) const {
  const int n = subsets_ ? subsets_->Count() : 0;
  // The short form has no place for the flag, so a set with the no-value marker takes the long
  // form even with no subsets.
  if (n == 0 && !hasNoValue_) {
    writer.WriteInteger(kShortSize);
    writer.Write(low_.data(), low_.size());
    return;
  }
  writer.WriteInteger(kLongHead + kSubsetSize * n);
  writer.Write(low_.data(), low_.size());
  writer.WriteBoolean(hasNoValue_);
  writer.WriteInteger(n);
  for (int i = 0; i < n; ++i) {
    const TIntSetByteSubSet& s = subsets_->At(i);
    writer.WriteInteger(s.Key);
    writer.Write(s.Bits.data(), s.Bits.size());
  }
}

void TIntSet::ReadData(TObjectStream& reader) {
  // Everything is read into a local set and moved over at the end, so an exception on the way
  // leaves this set untouched.
  TIntSet read;
  auto readSubsets = [&](int64_t n) {
    reader.CheckCount(n, kSubsetSize);
    read.subsets_ = std::make_unique<TByteSetsCollection>();
    for (int64_t i = 0; i < n; ++i) {
      auto s = std::make_unique<TIntSetByteSubSet>();
      s->Key = reader.ReadInteger();
      reader.Read(s->Bits.data(), s->Bits.size());
      // No member has a key beyond these; such a subset cannot come from a set.
      if (s->Key < kMinKey || s->Key > kMaxKey) reader.RaiseDamaged();
      // A second subset of one key is dropped, as the sorted collection does.
      TIntSetByteSubSet* kept = read.subsets_->Insert(std::move(s));
      if (kept && kept->Key == 1) read.quick256_ = kept;
    }
  };

  const int32_t size = reader.ReadInteger();
  reader.Read(read.low_.data(), read.low_.size());
  if (size > kShortSize) {
    read.hasNoValue_ = reader.ReadBoolean();
    const int32_t n = reader.ReadInteger();
    if (n > 0) readSubsets(n);
  } else if (size <= 0) {
    // The older form: the negated size counts the subsets, no count field.
    read.hasNoValue_ = reader.ReadBoolean();
    // The size is widened before it is negated, since the smallest 32-bit value has no positive
    // counterpart. A size of -2 means two subsets.
    readSubsets(-int64_t{size});
  }
  *this = std::move(read);
}

}  // namespace hqz
