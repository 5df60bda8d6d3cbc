#pragma once
// One look-up index of a catalogue: its items by a 64-bit hash of a key and,
// for text keys, by the upper-case key itself. Open addressing over the hash:
// a look-up touches one run of slots and only the slots whose hash matches.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hqz {

class TCatItem;

class TCatKeyIndex {
 public:
  // Eight bytes at a time, each step mixed so that the low bits that pick a
  // slot depend on every byte.
  static uint64_t TextKeyHash(std::string_view upper);
  static uint64_t NumberKeyHash(int32_t n);

  // Empty, with room for Count items before it grows.
  void Reset(size_t count);
  // Grows to keep at most half of its slots used.
  void Add(uint64_t hash, TCatItem* item, const std::string& key, bool marker);
  // Takes out the entry of Item under Hash (the hash it was added with).
  void Remove(uint64_t hash, const TCatItem* item);
  size_t Count() const { return count_; }

  // Calls Visit(item, marker) for every item of the hash and key, in probe order.
  template <class F>
  void ForEachMatch(uint64_t hash, const std::string& key, F&& visit) const {
    if (slots_.empty()) return;
    const size_t mask = slots_.size() - 1;
    const uint16_t tag = TagOf(hash);
    for (size_t at = hash & mask; tags_[at]; at = (at + 1) & mask) {
      if (tags_[at] != tag) continue;
      const TSlot& slot = slots_[at];
      if (slot.Hash == hash && KeyIs(slot, key)) visit(slot.Item, slot.Marker);
    }
  }

 private:
  // A short key is held in the slot itself, so that a hit reads one place.
  static constexpr size_t kInlineKey = 18;
  static constexpr uint8_t kLongKey = 255;
  struct TSlot {
    uint64_t Hash = 0;
    TCatItem* Item = nullptr;  // null: free
    uint32_t KeyAt = 0;        // the upper-case text key in keys_
    bool Marker = false;       // the item is a replacement marker
    uint8_t InlineLength = 0;  // kLongKey: the key is only in keys_
    char Inline[kInlineKey] = {};
  };
  // Beside every slot a small tag of its hash (0: free): a probe reads the
  // dense tags and only the slots whose tag matches.
  static uint16_t TagOf(uint64_t hash) { return static_cast<uint16_t>(hash >> 48) | 1; }
  bool KeyIs(const TSlot& slot, const std::string& key) const {
    if (slot.InlineLength == kLongKey) return keys_[slot.KeyAt] == key;
    return slot.InlineLength == key.size() && std::equal(key.begin(), key.end(), slot.Inline);
  }
  // Puts Slot into the first free slot of its run.
  void Place(const TSlot& slot);
  void Grow();

  std::vector<uint16_t> tags_;
  std::vector<TSlot> slots_;
  size_t count_ = 0;
  // The long keys; a removed one leaves its place free for the next.
  std::vector<std::string> keys_;
  std::vector<uint32_t> freeKeys_;
};

}  // namespace hqz
