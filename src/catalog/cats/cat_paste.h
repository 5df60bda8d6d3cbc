#pragma once
// What a paste makes of an item of the clipboard for a catalogue: a copy
// that belongs to no catalogue and no owner yet, under a free numbered
// symbol, so that it never takes the place of an item the catalogue has.
#include <memory>

namespace hqz {

class TCatItem;
class TCustomCat;

// The copy's symbol is n, "_" and the source's display symbol (cut to the
// catalogue's maximum symbol length), with the smallest n >= 1 whose text
// no item of the catalogue uses.
std::unique_ptr<TCatItem> PastedCopy(TCustomCat& cat, const TCatItem& source);

}  // namespace hqz
