#pragma once
// The catalogue item a project item found by its display symbol, kept while
// neither the catalogue (with the catalogues behind it) nor the symbol
// changed: an item whose data changed binds again without asking the
// catalogue for the answer it gave before. The catalogue's look-up stamp
// tells every change of what it may answer. The look-up key formed of the
// symbol (trimmed, upper-cased, hashed) is kept until the symbol changes, so
// that a changed catalogue is asked again without forming it anew.
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/cats/custom_cat.h"

namespace hqz {

class TKeptCatLink {
 public:
  TKeptCatLink() = default;
  // A copy starts empty: the key refers into the link's own symbol.
  TKeptCatLink(const TKeptCatLink&) {}
  TKeptCatLink& operator=(const TKeptCatLink&) {
    Forget();
    return *this;
  }

  // The item of Symbol by display symbol in Cat (null without one): the
  // kept one when neither changed since, else Find(key) answers it, Key
  // being the display look-up of Symbol; a null answer is kept too.
  template <class F>
  TCatItem* Find(TCustomCat* cat, std::string_view symbol, F&& find) {
    // Taken before the look-up: a look-up that changes the catalogue (it
    // adopts a system item) makes the next one look up again.
    const uint64_t stamp = cat ? cat->LookUpStamp() : 0;
    if (symbol != symbol_ || !formed_) {
      symbol_ = symbol;
      key_ = TCustomCat::TextKey(TCustomCat::TKey::Display, symbol_);
      formed_ = true;
    } else if (stamp != 0 && stamp == stamp_ && cat == cat_) {
      return item_;
    }
    key_.MaybeMarker = true;
    item_ = cat && !key_.Text.empty() ? find(static_cast<const TCustomCat::TLookUp&>(key_)) : nullptr;
    cat_ = cat;
    stamp_ = stamp;
    return item_;
  }
  // The next Find looks up again.
  void Forget() {
    formed_ = false;
    stamp_ = 0;
  }

 private:
  const TCustomCat* cat_ = nullptr;
  uint64_t stamp_ = 0;
  TCatItem* item_ = nullptr;
  bool formed_ = false;
  std::string symbol_;
  TCustomCat::TLookUp key_{};
};

}  // namespace hqz
