#pragma once
// The catalogue item a project item found by its display symbol, kept while
// neither the catalogue (with the catalogues behind it) nor the symbol's
// look-up key changed: an item whose data changed binds again without
// asking the catalogue for the answer it gave before. The catalogue's
// look-up stamp tells every change of what it may answer. The answer
// depends on the key alone (the trimmed, upper-cased symbol), so the link
// keeps the key's words, not a copy of the symbol: a short symbol is packed
// again and compared in two words, and a changed catalogue is asked again
// with the hash of those words. A symbol longer than an index slot holds
// keeps its own text, and its key is formed for each look-up.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/cats/cat_key_index.h"
#include "catalog/cats/custom_cat.h"

namespace hqz {

class TKeptCatLink {
 public:
  TKeptCatLink() = default;
  // A copy keeps the answer but not the key: it asks on its first look-up.
  TKeptCatLink(const TKeptCatLink& other) : item_(other.item_) {}
  TKeptCatLink& operator=(const TKeptCatLink& other) {
    Forget();
    item_ = other.item_;
    return *this;
  }

  // The item of Symbol by display symbol in Cat (null without one): the
  // kept one when neither changed since, else Find(key) answers it, Key
  // being the display look-up of Symbol; a null answer is kept too.
  template <class F>
  TCatItem* Find(TCustomCat* cat, std::string_view symbol, F&& find) {
    return Find(cat, symbol, false, find);
  }
  // Likewise; SymbolKept: Symbol is unwritten since the last Find of this
  // link, so that its kept key (if it has one: a copy has none) is Symbol's
  // without packing Symbol again.
  template <class F>
  TCatItem* Find(TCustomCat* cat, std::string_view symbol, bool symbolKept, F&& find) {
    // Taken before the look-up: a look-up that changes the catalogue (it
    // adopts a system item) makes the next one look up again.
    const uint64_t stamp = cat ? cat->LookUpStamp() : 0;
    const std::string_view text = TCustomCat::KeyText(symbol);
    bool sameKey = symbolKept && packed_[1] != kNoKey;
    if (!sameKey) {
      uint64_t packed[2];
      const bool isShort = TCatKeyIndex::PackTextKey(text, packed);
      // A short key's second word never equals kNoKey or kLongKey (its last byte is its length).
      sameKey = isShort ? packed[0] == packed_[0] && packed[1] == packed_[1]
                        : packed_[1] == kLongKey && *longText_ == text;
      if (!sameKey) Keep(text, isShort, packed);
    }
    if (sameKey && stamp != 0 && stamp == stamp_ && cat == cat_) return item_;
    cat_ = cat;
    stamp_ = stamp;
    if (!cat || text.empty()) return item_ = nullptr;
    if (packed_[1] == kLongKey) return item_ = find(TCustomCat::TextKey(TCustomCat::TKey::Display, text));
    TCustomCat::TLookUp key;
    key.Key = TCustomCat::TKey::Display;
    key.Text = text;
    key.Index.Hash = TCatKeyIndex::HashOfPacked(packed_);
    key.Index.Packed[0] = packed_[0];
    key.Index.Packed[1] = packed_[1];
    return item_ = find(std::as_const(key));
  }
  // What the last Find answered (or what a copy's original had answered).
  TCatItem* Item() const { return item_; }
  // The next Find looks up again.
  void Forget() {
    packed_[1] = kNoKey;
    stamp_ = 0;
  }

 private:
  // The second key word when no key is kept, and when the key is longText_.
  static constexpr uint64_t kNoKey = ~uint64_t{0};
  static constexpr uint64_t kLongKey = kNoKey - 1;

  void Keep(std::string_view text, bool isShort, const uint64_t (&packed)[2]) {
    if (isShort) {
      if (packed_[1] == kLongKey) longText_.reset();
      packed_[0] = packed[0];
      packed_[1] = packed[1];
    } else {
      longText_ = std::make_unique<std::string>(text);
      packed_[1] = kLongKey;
    }
  }

  // What a look-up compares and answers, 40 bytes together; a long key's
  // text last, read only for a long key.
  const TCustomCat* cat_ = nullptr;
  uint64_t stamp_ = 0;
  TCatItem* item_ = nullptr;
  uint64_t packed_[2] = {0, kNoKey};
  std::unique_ptr<std::string> longText_;
};

}  // namespace hqz
