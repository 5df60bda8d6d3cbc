#pragma once
// The catalogue item a project item found by a symbol, kept while neither
// the catalogue (with the catalogues behind it) nor the symbol changed: an
// item whose data changed binds again without asking the catalogue for the
// answer it gave before. The catalogue's look-up stamp tells every change of
// what it may answer; the symbol is the text that was looked up.
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

class TCatItem;
class TCustomCat;

class TKeptCatLink {
 public:
  // The item kept for Symbol in Cat when both are unchanged since, else
  // what Find() answers now, kept for the next time (a null answer too).
  template <class F>
  TCatItem* Find(const TCustomCat* cat, std::string_view symbol, F&& find) {
    // Taken before the look-up: a look-up that changes the catalogue (it
    // adopts a system item) makes the next one look up again.
    const uint64_t stamp = StampOf(cat);
    if (stamp != 0 && stamp == stamp_ && cat == cat_ && symbol == symbol_) return item_;
    TCatItem* found = find();
    cat_ = cat;
    stamp_ = stamp;
    symbol_ = symbol;
    item_ = found;
    return found;
  }
  // The next Find looks up again.
  void Forget() { stamp_ = 0; }

 private:
  // The catalogue's look-up stamp; 0 (never kept) without one.
  static uint64_t StampOf(const TCustomCat* cat);
  const TCustomCat* cat_ = nullptr;
  uint64_t stamp_ = 0;
  std::string symbol_;
  TCatItem* item_ = nullptr;
};

}  // namespace hqz
