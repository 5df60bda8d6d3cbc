/*
 * A hash index of catalogue items using open addressing: tags mark the occupied slots, slots hold
 * the hash and item, and a separate list holds the full keys. Reset must size the table before
 * Add, which neither grows it nor looks for duplicates.
 */
#include "catalog/cat_key_index.h"

#include <algorithm>
#include <cstring>

namespace hqz {

uint64_t TCatKeyIndex::TextKeyHash(std::string_view upper) {
  auto mix = [](uint64_t h) {
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
  };
  // The length seeds the hash because the tail is padded with zeros: "A" and "A" plus a zero byte
  // share a tail word but differ here.
  uint64_t h = 0x9E3779B97F4A7C15ull ^ upper.size();
  const char* p = upper.data();
  size_t n = upper.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = mix(h ^ word);
  }
  uint64_t tail = 0;
  std::memcpy(&tail, p, n);
  h = mix(mix(h ^ tail));
  return h ^ (h >> 29);
}
uint64_t TCatKeyIndex::NumberKeyHash(int32_t n) {
  return static_cast<uint64_t>(static_cast<uint32_t>(n)) * 0x9E3779B97F4A7C15ull;
}

void TCatKeyIndex::Reset(size_t size) {
  tags_.assign(size, 0);
  slots_.assign(size, TSlot{});
  keys_.clear();
}

void TCatKeyIndex::Add(uint64_t hash, TCatItem* item, std::string key, bool marker) {
  // The mask works as a modulo just for a power of two: size 8 gives mask 7, so probing wraps from
  // 7 to 0. One slot must be free or the loop never ends.
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while (tags_[at]) at = (at + 1) & mask;
  tags_[at] = TagOf(hash);
  TSlot& slot = slots_[at];
  // The key's position is taken before the key is appended below, so it is the index the key will
  // get.
  slot = {hash, item, static_cast<uint32_t>(keys_.size()), marker};
  slot.InlineLength = key.size() <= kInlineKey ? static_cast<uint8_t>(key.size()) : kLongKey;
  if (slot.InlineLength != kLongKey) std::copy(key.begin(), key.end(), slot.Inline);
  keys_.push_back(std::move(key));
}

bool TCatKeyIndex::KeyIs(const TSlot& slot, const std::string& key) const {
  if (slot.InlineLength == kLongKey) return keys_[slot.KeyAt] == key;
  return slot.InlineLength == key.size() && std::equal(key.begin(), key.end(), slot.Inline);
}

}  // namespace hqz
