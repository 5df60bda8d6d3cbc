/*
 * Turns a catalogue into tree nodes in one pass that also sorts out hidden items, applies the
 * filter and gathers the combo box rows. The catalogue is not owned: a free notification clears
 * the pointer when it goes. The tree supplies the filter, the depth limit and the combo box
 * requests, and gets the hidden items back for its StoreOrder.
 */
#include "catalog/gui/trees/cat_tree_list_data.h"

#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/cat_filter.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "core/base/core_globals.h"
#include "core/objects/published.h"

namespace hqz {

HQZ_DEFINE_CLASS(TQKCatTreeListData, TQKCustomTreeListData)

void TQKCatTreeListData::Publish(TPropertyTable& t) {
  using T = TQKCatTreeListData;
  t.Add(ObjectProp<T, TCustomCat>("Cat", &T::GetCat, &T::SetCat));
}

TQKCatTreeListData::TQKCatTreeListData() = default;

TQKCatTreeListData::~TQKCatTreeListData() {
  if (cat_) RemoveFreeNotification(cat_);
}

void TQKCatTreeListData::SetCat(TCustomCat* cat) {
  // The old catalogue is unsubscribed before the pointer changes, so that a catalogue no longer
  // shown does not notify this object.
  if (cat_) RemoveFreeNotification(cat_);
  cat_ = cat;
  if (cat_) {
    FreeNotification(cat_);
    SetFormatEnabled(cat_->GetFormatEnabled());
    SetSortEnabled(cat_->GetSortEnabled());
  }
  UpdateMaxDisplayLevel();
}

std::string TQKCatTreeListData::GetCaption() const { return cat_ ? cat_->Caption : std::string(); }

void TQKCatTreeListData::FillNodes(ITreeListViewer& viewer) {
  if (auto* tree = dynamic_cast<TCustomCatTreeList*>(&viewer)) Fill(*tree);
}

void TQKCatTreeListData::Fill(TCustomCatTreeList& tree) {
  if (filling_) return;
  // Also makes the tree's own Refill return early. The guard below resets the flag on every way
  // out, an exception included.
  filling_ = true;
  struct TDone {
    bool& flag;
    ~TDone() { flag = false; }
  } done{filling_};
  TWaitCursorScope wait;
  TProdComboBox* producers = tree.ProducersFillRequested() ? tree.GetProducerCombo() : nullptr;
  TTypesComboBox* types = tree.TypesFillRequested() ? tree.GetTypesCombo() : nullptr;
  TCatFilterCombosFill combos(producers != nullptr, types != nullptr);
  const TCatItemFilter& filter = tree.Filter();
  const bool filtered = filter.Active();
  const int32_t maxLevel = tree.MaxDisplayLevel();
  tree.SetShowRoot(maxLevel > 0);
  const bool untypedHidden = CatalogGlobals().UntypedItemsHidden();
  BeginFill(tree);
  // Without a catalogue the loop does nothing, but BeginFill and EndFill still run around it.
  for (int32_t i = 0; cat_ && i < cat_->GetCount(); ++i) {
    TCatItem* item = cat_->GetItemAt(i);
    if (!item) continue;
    // Tested before the filter, so the hidden list is complete whatever filter is set. Items that
    // only fail the filter are not put on it.
    if (!item->GetVisible() || (untypedHidden && item->GetTyp() == kNoValueInt)) {
      tree.AddHiddenItem(item);
      continue;
    }
    if (filtered && !filter.Passes(*item)) continue;
    // The item keeps its own level: the one it is shown at is the tree's.
    const int32_t level = item->GetTreeLevel();
    // With a maximum of 3, an item of level 5 is shown at level 3; under a filter, or with a
    // maximum of 0, it is shown at level 0.
    AddNode(filtered || maxLevel <= 0 ? 0 : std::clamp(level, 0, maxLevel), item);
    item->SetTreeLevel(level);
    if (combos.FillsAny()) combos.Add(*item, *cat_);
  }
  EndFill();
  if (producers) producers->TakeProducers(combos.SortedProducers());
  if (types) types->TakeTypes(combos.SortedTypes());
  // Drops the requests, so later fills leave the combo box rows alone until RefillWithCombos asks
  // again.
  tree.CombosFilled();
}

void TQKCatTreeListData::ColumnsBuilt(ITreeListViewer& viewer) { FixSymbolBand(viewer, GetSortEnabled()); }

void TQKCatTreeListData::Notification(TComponent* component) {
  TQKCustomTreeListData::Notification(component);
  if (component == cat_) cat_ = nullptr;
}

}  // namespace hqz
