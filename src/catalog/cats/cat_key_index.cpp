#include "catalog/cats/cat_key_index.h"

#include <algorithm>
#include <cstring>

namespace hqz {

uint64_t TCatKeyIndex::TextKeyHash(std::string_view upper) {
  auto mix = [](uint64_t h) {
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
  };
  uint64_t h = 0x9E3779B97F4A7C15ull ^ upper.size();
  const char* p = upper.data();
  size_t n = upper.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = mix(h ^ word);
  }
  // The last bytes in two fixed-size reads that may overlap (the length,
  // mixed in above, tells the tails apart): no loop and no call.
  uint64_t tail = 0;
  if (n >= 4) {
    uint32_t lo, hi;
    std::memcpy(&lo, p, 4);
    std::memcpy(&hi, p + n - 4, 4);
    tail = lo | static_cast<uint64_t>(hi) << 32;
  } else if (n > 0) {
    auto byte = [&](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
    tail = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
  }
  h = mix(mix(h ^ tail));
  return h ^ (h >> 29);
}
uint64_t TCatKeyIndex::NumberKeyHash(int32_t n) {
  return static_cast<uint64_t>(static_cast<uint32_t>(n)) * 0x9E3779B97F4A7C15ull;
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

void TCatKeyIndex::Add(uint64_t hash, TCatItem* item, const std::string& key, bool marker) {
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  TSlot slot{hash, item, 0, marker};
  if (key.size() <= kInlineKey) {
    slot.InlineLength = static_cast<uint8_t>(key.size());
    std::copy(key.begin(), key.end(), slot.Inline);
  } else {
    slot.InlineLength = kLongKey;
    if (freeKeys_.empty()) {
      slot.KeyAt = static_cast<uint32_t>(keys_.size());
      keys_.push_back(key);
    } else {
      slot.KeyAt = freeKeys_.back();
      freeKeys_.pop_back();
      keys_[slot.KeyAt] = key;
    }
  }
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
  if (slots_[at].InlineLength == kLongKey) {
    keys_[slots_[at].KeyAt].clear();
    freeKeys_.push_back(slots_[at].KeyAt);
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
