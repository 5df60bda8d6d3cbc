#include "catalog/cats/cat_key_index.h"

#include <algorithm>
#include <cstring>

#include "core/text/text_compare.h"

namespace hqz {

void TCatKeyIndex::FormTextKey(std::string_view text, TKey& key) {
  const auto& upper = AnsiUpperTable();
  const size_t n = text.size();
  const bool isLong = n > kInlineKey;
  key.Packed[0] = key.Packed[1] = 0;
  key.Long.resize(isLong ? n : 0);
  uint64_t h = kSeed ^ n;
  uint64_t word = 0;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = upper[static_cast<unsigned char>(text[i])];
    if (isLong) key.Long[i] = static_cast<char>(c);
    word |= uint64_t{c} << (i % 8 * 8);
    if (i % 8 == 7 || i + 1 == n) {
      if (isLong)
        h = Mix(h ^ word);
      else
        key.Packed[i / 8] = word;
      word = 0;
    }
  }
  key.Packed[1] |= (isLong ? kLongKey : n) << kLengthShift;
  // A short key hashes from its packed words alone, as a kept link does.
  key.Hash = isLong ? Finish(h) : HashOfPacked(key.Packed);
}

bool TCatKeyIndex::PackTextKey(std::string_view text, uint64_t (&packed)[2]) {
  const size_t n = text.size();
  if (n > kInlineKey) return false;
  const auto& upper = AnsiUpperTable();
  uint64_t words[2] = {0, 0};
  for (size_t i = 0; i < n; ++i) words[i / 8] |= uint64_t{upper[static_cast<unsigned char>(text[i])]} << (i % 8 * 8);
  packed[0] = words[0];
  packed[1] = words[1] | uint64_t{n} << kLengthShift;
  return true;
}

void TCatKeyIndex::FormNumberKey(int32_t n, TKey& key) {
  key.Hash = static_cast<uint64_t>(static_cast<uint32_t>(n)) * 0x9E3779B97F4A7C15ull;
  key.Packed[0] = key.Packed[1] = 0;
  key.Long.clear();
}

void TCatKeyIndex::Reset(size_t count) {
  size_t size = 16;
  while (size < count * 2 + 2) size *= 2;
  tags_.assign(size, 0);
  slots_.assign(size, TSlot{});
  count_ = 0;
  keys_.clear();
  freeKeys_.clear();
}

void TCatKeyIndex::Place(const TSlot& slot) {
  const size_t mask = slots_.size() - 1;
  size_t at = slot.Hash & mask;
  while (tags_[at]) at = (at + 1) & mask;
  tags_[at] = TagOf(slot.Hash);
  slots_[at] = slot;
}

void TCatKeyIndex::Grow() {
  std::vector<TSlot> old = std::move(slots_);
  const size_t size = std::max<size_t>(16, old.size() * 2);
  tags_.assign(size, 0);
  slots_.assign(size, TSlot{});
  for (const TSlot& slot : old)
    if (slot.Item) Place(slot);
}

void TCatKeyIndex::Add(const TKey& key, TCatItem* item, bool marker) {
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  TSlot slot{key.Hash, item, {key.Packed[0], key.Packed[1]}};
  if (!key.Long.empty()) {
    if (freeKeys_.empty()) {
      slot.Packed[0] = keys_.size();
      keys_.push_back(key.Long);
    } else {
      slot.Packed[0] = freeKeys_.back();
      freeKeys_.pop_back();
      keys_[slot.Packed[0]] = key.Long;
    }
  }
  if (marker) slot.Packed[1] |= kMarkerBit;
  Place(slot);
  ++count_;
}

void TCatKeyIndex::Remove(uint64_t hash, const TCatItem* item) {
  if (slots_.empty()) return;
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  for (; tags_[at]; at = (at + 1) & mask)
    if (slots_[at].Item == item && slots_[at].Hash == hash) break;
  if (!tags_[at]) return;
  if ((slots_[at].Packed[1] >> kLengthShift & kLongKey) == kLongKey) {
    keys_[slots_[at].Packed[0]].clear();
    freeKeys_.push_back(static_cast<uint32_t>(slots_[at].Packed[0]));
  }
  --count_;
  // Linear probing without tombstones: the later entries of the run move
  // up into the gap unless their home slot lies behind it.
  size_t gap = at;
  for (size_t next = (gap + 1) & mask; tags_[next]; next = (next + 1) & mask) {
    const size_t home = slots_[next].Hash & mask;
    const bool stays = gap <= next ? gap < home && home <= next : gap < home || home <= next;
    if (stays) continue;
    tags_[gap] = tags_[next];
    slots_[gap] = slots_[next];
    gap = next;
  }
  tags_[gap] = 0;
  slots_[gap] = TSlot{};
}

}  // namespace hqz
