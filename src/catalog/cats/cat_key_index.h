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
  // The most bytes of a key a slot holds itself, so that a hit reads one place.
  static constexpr size_t kInlineKey = 15;

  // A key as the index compares it: the upper-case text packed into two
  // words (up to kInlineKey bytes, zero-padded, the length in the last byte)
  // or, when longer, kept whole in Long; and its hash. The look-up compares
  // words formed in registers: nothing it just wrote is read back in pieces.
  struct TKey {
    uint64_t Hash = 0;
    uint64_t Packed[2] = {};
    std::string Long;
  };
  // Key becomes the key of Text, upper-cased as it is packed and hashed
  // (eight bytes at a time, each step mixed so that the low bits that pick a
  // slot depend on every byte). Formed in place: a copy would read back in
  // one piece the words just written in two.
  static void FormTextKey(std::string_view text, TKey& key);
  // The words FormTextKey packs of Text, without the hash: false (and the
  // words untouched) when Text is longer than a slot holds.
  static bool PackTextKey(std::string_view text, uint64_t (&packed)[2]);
  // The hash FormTextKey gives the text whose words PackTextKey packed: a
  // short key's hash follows from its words alone.
  static uint64_t HashOfPacked(const uint64_t (&packed)[2]) {
    // The words FormTextKey mixes in: the first when there is a byte, the
    // second (without its length byte) when there are more than eight.
    const uint64_t n = packed[1] >> kLengthShift & kLongKey;
    uint64_t h = kSeed ^ n;
    if (n > 0) h = Mix(h ^ packed[0]);
    if (n > 8) h = Mix(h ^ (packed[1] & ~(uint64_t{0xFF} << kLengthShift)));
    return Finish(h);
  }
  // Key becomes the key of a number: no text, the number's hash.
  static void FormNumberKey(int32_t n, TKey& key);

  // Empty, with room for Count items before it grows.
  void Reset(size_t count);
  // Grows to keep at most half of its slots used.
  void Add(const TKey& key, TCatItem* item, bool marker);
  // Takes out the entry of Item under Hash (the hash it was added with).
  void Remove(uint64_t hash, const TCatItem* item);
  size_t Count() const { return count_; }

  // Calls Visit(item, marker) for every item of the key, in probe order.
  template <class F>
  void ForEachMatch(const TKey& key, F&& visit) const {
    ForEachSlot(key, [&](const TSlot& slot) { visit(slot.Item, (slot.Packed[1] & kMarkerBit) != 0); });
  }
  // The one item of Key (Marker: whether its entry is marked); null when no
  // item has the key, and when several have it (then Several is set).
  TCatItem* FindOnly(const TKey& key, bool& marker, bool& several) const {
    const TSlot* found = nullptr;
    several = false;
    ForEachSlot(key, [&](const TSlot& slot) {
      several = found != nullptr;
      found = &slot;
    });
    if (!found || several) return nullptr;
    marker = (found->Packed[1] & kMarkerBit) != 0;
    return found->Item;
  }

 private:
  // The last byte of a key's second word: its length (kLongKey: only in
  // keys_, at the place the first word gives), and the marker bit of a slot.
  static constexpr uint64_t kLengthShift = 56;
  static constexpr uint64_t kLongKey = 0x7F;
  static constexpr uint64_t kMarkerBit = uint64_t{0x80} << kLengthShift;
  // The hash's steps: each mixes every bit into the low bits that pick a slot.
  static constexpr uint64_t kSeed = 0x9E3779B97F4A7C15ull;
  static uint64_t Mix(uint64_t h) {
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
  }
  static uint64_t Finish(uint64_t h) {
    h = Mix(Mix(h));
    return h ^ (h >> 29);
  }
  // 32 bytes, so that a slot never straddles two cache lines.
  struct alignas(32) TSlot {
    uint64_t Hash = 0;
    TCatItem* Item = nullptr;  // null: free
    uint64_t Packed[2] = {};   // the key's words, with the marker bit
  };
  // Beside every slot a small tag of its hash (0: free): a probe reads the
  // dense tags and only the slots whose tag matches.
  static uint16_t TagOf(uint64_t hash) { return static_cast<uint16_t>(hash >> 48) | 1; }
  bool KeyIs(const TSlot& slot, const TKey& key) const {
    if (key.Long.empty())
      return slot.Packed[0] == key.Packed[0] && ((slot.Packed[1] ^ key.Packed[1]) & ~kMarkerBit) == 0;
    return (slot.Packed[1] >> kLengthShift & kLongKey) == kLongKey && keys_[slot.Packed[0]] == key.Long;
  }
  // Calls Visit(slot) for every slot of the key, in probe order.
  template <class F>
  void ForEachSlot(const TKey& key, F&& visit) const {
    if (slots_.empty()) return;
    const size_t mask = slots_.size() - 1;
    const uint16_t tag = TagOf(key.Hash);
    for (size_t at = key.Hash & mask; tags_[at]; at = (at + 1) & mask) {
      if (tags_[at] != tag) continue;
      const TSlot& slot = slots_[at];
      if (slot.Hash == key.Hash && KeyIs(slot, key)) visit(slot);
    }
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
