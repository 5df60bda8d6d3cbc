/*
 * Follows the links between catalogues into a flat list, shows that list as tabs and searches it
 * one catalogue at a time. CatChain comes first, as the other chain functions work on its result,
 * whose order is also the tab order. The catalogues are not owned and must outlive the list.
 */
#include "catalog/gui/windows/cat_chain.h"

#include "catalog/cats/custom_cat.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/base/exception.h"
#include "core/drawing/image_list.h"
#include "core/messages/message_box.h"
#include "records/lookups/lookup_glyphs.h"

namespace hqz {
namespace {

// The glyph of a catalogue's tab when it has no image of its own.
constexpr int kDefaultTabGlyph = 4;
// A chain longer than this is taken for a cycle.
constexpr size_t kMaxChain = 64;

// Cuts a catalogue's link to the next one for as long as it lives.
class TLinkCut {
 public:
  // The next catalogue is stored before the link is cleared, and the destructor restores it even
  // when the search throws.
  explicit TLinkCut(TCustomCat& cat) : cat_(cat), next_(cat.GetLinkedCat()) { cat_.SetLinkedCat(nullptr); }
  ~TLinkCut() { cat_.SetLinkedCat(next_); }
  TLinkCut(const TLinkCut&) = delete;
  TLinkCut& operator=(const TLinkCut&) = delete;

 private:
  TCustomCat& cat_;
  TCustomCat* next_;
};

}  // namespace

std::vector<TCustomCat*> CatChain(TCustomCat* first) {
  std::vector<TCustomCat*> chain;
  for (TCustomCat* cat = first; cat && chain.size() < kMaxChain; cat = cat->GetLinkedCat()) {
    // A link back into the chain ends it: A linked to B and B to A gives A, B.
    for (const TCustomCat* seen : chain)
      if (seen == cat) return chain;
    chain.push_back(cat);
  }
  return chain;
}

bool ChainHasTabs(const std::vector<TCustomCat*>& chain) {
  if (chain.size() < 2) return false;
  // The second catalogue alone decides; a third with items does not bring up the tabs when the
  // second is empty and not VisibleIfEmpty.
  const TCustomCat& linked = *chain[1];
  return linked.VisibleIfEmpty || linked.GetCount() > 0;
}

void FillChainTabs(TQKTabSetExt& tabs, const std::vector<TCustomCat*>& chain) {
  tabs.Tabs().Clear();
  for (TCustomCat* cat : chain) {
    const int32_t position = tabs.Tabs().Add(cat->GetCaption() + "|" + cat->GetHint());
    const TImageList* images = cat->GetImages();
    const int32_t image = cat->GetTabImageIndex();
    const TBitmap* glyph =
        images && image >= 0 && image < images->Count() ? &images->Image(image) : SharedGlyph(kDefaultTabGlyph);
    if (glyph) tabs.Tabs().TabObjectAt(position).SetGlyph(glyph);
  }
  tabs.setVisible(ChainHasTabs(chain));
}

TCustomCat* FindInChainAlone(const std::vector<TCustomCat*>& chain, const std::function<bool(TCustomCat&)>& holds) {
  for (TCustomCat* cat : chain) {
    // With the link cut, a search that follows links cannot answer for a later catalogue. The link
    // is back in place by the time the caller gets the result.
    TLinkCut cut(*cat);
    if (holds(*cat)) return cat;
  }
  return nullptr;
}

TCustomCat* FindChainHolder(const std::vector<TCustomCat*>& chain, const std::function<TCatItem*(TCustomCat&)>& find) {
  return FindInChainAlone(chain, [&find](TCustomCat& cat) {
    try {
      return find(cat) != nullptr;
    } catch (const Exception& e) {
      // The error is shown and counts as not found, so one failing catalogue does not stop the
      // search in the rest.
      ShowError(e.Message());
      return false;
    }
  });
}

int32_t LimitedTabIndex(const TQKTabSetExt& tabs, int32_t stored) {
  const TTabs& list = tabs.Tabs();
  // A stored index of 3 with two tabs, or one of a hidden tab, gives the first visible tab
  // instead, and 0 when none is visible.
  if (stored >= 0 && stored < list.Count() && list.VisibleAt(stored)) return stored;
  for (int32_t i = 0; i < list.Count(); ++i)
    if (list.VisibleAt(i)) return i;
  return 0;
}

}  // namespace hqz
