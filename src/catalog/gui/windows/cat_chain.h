#pragma once
// What the catalogue windows share about the chain of linked catalogues:
// the chain in order, its tabs, a search of each catalogue alone and the
// stored tab index read as typed input.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hqz {

class TCatItem;
class TCustomCat;
class TQKTabSetExt;

// First and the catalogues linked behind it, in chain order.
std::vector<TCustomCat*> CatChain(TCustomCat* first);
// Whether the chain gets tabs: the first catalogue has a linked catalogue
// that is shown even when empty or holds items.
bool ChainHasTabs(const std::vector<TCustomCat*>& chain);
// One tab per catalogue (caption, hint, its tab image or image 4 of the
// shared glyphs); the tabs are shown when ChainHasTabs.
void FillChainTabs(TQKTabSetExt& tabs, const std::vector<TCustomCat*>& chain);
// The first catalogue of the chain for which Holds answers true while it is
// searched alone (its link to the next catalogue cut); null when none. The
// links are restored on every path, also when Holds raises.
TCustomCat* FindInChainAlone(const std::vector<TCustomCat*>& chain, const std::function<bool(TCustomCat&)>& holds);
// FindInChainAlone for a look-up: the catalogue answers an item. A look-up
// that raises (a stub read from a damaged file) shows its message and
// finds nothing in that catalogue.
TCustomCat* FindChainHolder(const std::vector<TCustomCat*>& chain, const std::function<TCatItem*(TCustomCat&)>& find);
// A stored tab index as the tabs can take it: an index outside the tabs or
// of a hidden tab gives the first visible tab (0 without any).
int32_t LimitedTabIndex(const TQKTabSetExt& tabs, int32_t stored);

}  // namespace hqz
