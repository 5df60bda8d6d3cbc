/*
 * Binds a tree view to one catalogue through its data object and keeps focus, filters and attached
 * controls in step with it. A new catalogue or an effective change of filter leads to Refill,
 * after which the formerly focused item is looked up again. Focus moves reach SelectionChanged,
 * which hands the item out through DoChangeItem and shows its texts. handedOut_ holds the index
 * last handed out, and -1 makes any focused node count as new; settingCat_, refillDepth_ and
 * selecting_ hold back nested calls. StoreOrder goes the other way and writes the node order back
 * into the catalogue.
 */
#include "catalog/gui/trees/cat_tree_list.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <unordered_map>

#include "catalog/cats/cat_collection.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/lists/cat_filter_combos.h"
#include "catalog/gui/trees/cat_tree_list_data.h"
#include "catalog/gui/trees/cat_tree_painter.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

QString Qs(const std::string& cp1250) { return QString::fromStdString(ToUtf8(cp1250)); }

// Counts a running refill or catalogue change for its lifetime.
class TDepth {
 public:
  explicit TDepth(int& depth) : depth_(depth) { ++depth_; }
  ~TDepth() { --depth_; }
  TDepth(const TDepth&) = delete;
  TDepth& operator=(const TDepth&) = delete;

 private:
  int& depth_;
};

}  // namespace

TCustomCatTreeList::TCustomCatTreeList(QWidget* parent)
    : TQKCustomcxTreeList(parent), catData_(std::make_unique<TQKCatTreeListData>()) {
  SetCellDelegate(new TCatcxTreeListControlPainter(*this));
  SetTreeListData(catData_.get());
}

// The combo boxes hold this list, so they let go of it first. The data is detached here because
// catData_ is destroyed before the base class destructor runs, which would otherwise still see it.
TCustomCatTreeList::~TCustomCatTreeList() {
  if (producerCombo_) producerCombo_->DetachList(this);
  if (typesCombo_) typesCombo_->DetachList(this);
  SetTreeListData(nullptr);
}

// ---- catalogue ----

TCustomCat* TCustomCatTreeList::GetCat() const { return catData_->GetCat(); }

TCatDlgTreeList* TCustomCatTreeList::TreeDialog() const {
  TCustomCat* cat = GetCat();
  return cat ? dynamic_cast<TCatDlgTreeList*>(cat->ChooseDialog()) : nullptr;
}

void TCustomCatTreeList::SetCat(TCustomCat* cat) {
  if (cat == GetCat()) return;
  // Keeps Refill from running while data, columns and combo boxes are exchanged step by step; the
  // single fill is the RefillWithCombos after the flag is dropped.
  settingCat_ = true;
  BeginUpdate();
  loadedFull_.reset();
  handedOut_ = -1;
  TCatDlgTreeList* dialog = cat ? dynamic_cast<TCatDlgTreeList*>(cat->ChooseDialog()) : nullptr;
  TCustomQKDBRecord* columns = nullptr;
  // The data takes the catalogue's settings apart from the tree, which then
  // builds its columns once, for all of them.
  SetTreeListData(nullptr);
  if (dialog) {
    catData_->SetMaxDisplayLevel(dialog->MaxDisplayTreeLevel);
    catData_->SetShowUnits(dialog->ShowUnits);
    SetDragAutomatic(dialog->DragEnabled && cat->IsEditMode());
    SetGraphPaintStyle(dialog->GraphPaintStyle);
    columns = dialog->QKDBColumnsRecord;
  }
  catData_->SetCat(cat);
  if (!columns && DM_System()) columns = &DM_System()->R_CatTreeListColumns();
  catData_->SetQKDBColumnsRecord(columns);
  SetTreeListData(catData_.get());
  // The data ran this in its SetCat while no tree was attached, so it is repeated now that this
  // one is.
  catData_->UpdateMaxDisplayLevel();
  if (producerCombo_) producerCombo_->SetCat(cat);
  if (typesCombo_) typesCombo_->SetCat(cat);
  EndUpdate();
  settingCat_ = false;
  RefillWithCombos();
  if (!FocusedNode() && Nodes().First()) FocusNode(Nodes().First());
}

// ---- filters ----

void TCustomCatTreeList::SetProducerFilter(const std::string& text) {
  if (!filter_.SetProducerText(text)) return;
  Refill();
  SelectionChanged();
}

void TCustomCatTreeList::SetTypeFilter(const TIntSet* types) {
  // Sets are compared by address: changing the contents of the set already in use and passing it
  // again does not refill the tree.
  if (types == filter_.Types) return;
  // From no types to none (an empty set lets every type through) the nodes
  // stay as they are.
  const bool wasActive = filter_.TypesActive();
  filter_.Types = types;
  if (!wasActive && !filter_.TypesActive()) return;
  Refill();
  SelectionChanged();
}

void TCustomCatTreeList::RefillWithCombos() {
  // The requests stay pending when Refill returns early, and are dropped only when a fill calls
  // CombosFilled.
  fillProducers_ = producerCombo_ != nullptr;
  fillTypes_ = typesCombo_ != nullptr;
  Refill();
}

// ---- filling ----

void TCustomCatTreeList::Refill() {
  if (settingCat_ || !TreeListData() || catData_->Filling()) return;
  {
    // While the depth is above zero, currentChanged does not call SelectionChanged, so the focus
    // jumping about during the rebuild is not handed out. The block ends before the events below,
    // whose handlers therefore run with the refill finished.
    TDepth depth(refillDepth_);
    hidden_.clear();
    TLinesItem* remembered = FocusedItem();
    const std::string rememberedText = remembered ? remembered->GetDisplaySymbol() : std::string();
    // Indexes of the old nodes mean nothing after the rebuild, so the next SelectionChanged hands
    // out again even when the focused index happens to be the same.
    handedOut_ = -1;
    TQKCustomcxTreeList::Refill();
    TTreeListNode* again = NodeOfLine(remembered);
    // The former item may have no node now, for example when the filter drops it; the first line
    // in display order with the same display symbol then takes the focus.
    if (!again && keepSelectionByText_ && !rememberedText.empty())
      for (TTreeListNode* n = Nodes().First(); n && !again; n = n->NextInDisplayOrder())
        if (n->Line() && n->Line()->GetDisplaySymbol() == rememberedText) again = n;
    if (again) FocusNode(again);
  }
  ShowItemData();
  ApplyExpandLevel();
  if (OnListUpdateEnd) OnListUpdateEnd(*this);
  if (OnChange) OnChange(*this);
}

void TCustomCatTreeList::ApplyExpandLevel() {
  TCatDlgTreeList* dialog = TreeDialog();
  const int32_t level = dialog ? dialog->GetExpandLevel() : -1;
  if (level == 0) return;
  if (level < 0) {
    ExpandAll();
    return;
  }
  // With level 2 the nodes of levels 0 and 1 are opened, which brings levels 0 to 2 into view.
  for (TTreeListNode* n = Nodes().First(); n; n = n->NextInDisplayOrder())
    if (n->Level() < level && n->HasChildren()) setExpanded(IndexOf(n), true);
}

// ---- the focused item ----

TLinesItem* TCustomCatTreeList::FocusedItem() const {
  const TTreeListNode* node = FocusedNode();
  return node ? node->Line() : nullptr;
}

TCatItem* TCustomCatTreeList::FocusedCatItem() const {
  // A group line is no catalogue item, so the search climbs until an ancestor is one.
  for (const TTreeListNode* n = FocusedNode(); n && !n->IsRoot(); n = n->Parent())
    if (TCatItem* item = NodeItem(n)) return item;
  return nullptr;
}

TCatItem* TCustomCatTreeList::NodeItem(const TTreeListNode* node) { return node ? AsCatItem(node->Line()) : nullptr; }

TTreeListNode* TCustomCatTreeList::NodeOfLine(const TLinesItem* line) const {
  if (!line) return nullptr;
  auto* node = dynamic_cast<TTreeListNode*>(line->GetTreeNode());
  // A line refers to a single node, which may belong to another tree showing the same item;
  // comparing the roots rules that out.
  return node && &node->Root() == &Nodes() ? node : nullptr;
}

int32_t TCustomCatTreeList::IndexOfItem(const TCatItem* item) const {
  const TTreeListNode* node = NodeOfLine(item);
  return node ? node->AbsoluteIndex() : -1;
}

int32_t TCustomCatTreeList::IndexOfSymbol(const std::string& symbol) const {
  TCustomCat* cat = GetCat();
  return cat ? IndexOfItem(cat->FindBySymbol(symbol)) : -1;
}

int32_t TCustomCatTreeList::IndexOfId(int32_t id) const {
  for (TTreeListNode* n = Nodes().First(); n; n = n->NextInDisplayOrder())
    if (n->Line() && n->Line()->Id == id) return n->AbsoluteIndex();
  return -1;
}

void TCustomCatTreeList::TellCatalogue(TCatItem* item) {
  if (OnCatWindow || SuppressCatNotify) return;
  if (TCustomCat* cat = GetCat()) cat->ItemSelChange(item, false);
}

// Returns true in each case here, also when nothing is handed out for want of a catalogue or of
// NeedAllItemData. An override that returns false makes SelectionChanged keep the former index and
// leave the item data alone, so the next call tries again.
bool TCustomCatTreeList::DoChangeItem(int32_t /*previousIndex*/) {
  TCustomCat* cat = GetCat();
  if (!cat || !NeedAllItemData) return true;
  TCatItem* item = FocusedCatItem();
  if (!item) {
    if (OnChangeItem) OnChangeItem(*this, nullptr);
    cat->ResetCurrentItem();
  } else if (IsIndexStub(item)) {
    // A stub is read in full from its own catalogue's file; a damaged one
    // hands out nothing and names the file.
    TCustomCat* owner = item->GetCat() ? item->GetCat() : cat;
    std::unique_ptr<TCatItem> full;
    try {
      full = owner->ReadFullItem(static_cast<const TIndCatItem&>(*item));
    } catch (const std::exception& e) {
      ShowCatalogueLoadError(owner->FileName, e);
    }
    // Frees the full item read before, so a pointer received through OnChangeItem for a stub is
    // good only until the next stub is read or the catalogue changes. After a failed read this
    // becomes null, and null is what the handlers get.
    loadedFull_ = std::move(full);
    if (loadedFull_) loadedFull_->SetCat(owner);
    if (OnChangeItem) OnChangeItem(*this, loadedFull_.get());
    TellCatalogue(loadedFull_.get());
  } else {
    if (OnChangeItem) OnChangeItem(*this, item);
    TellCatalogue(item);
  }
  handedOut_ = TreeListFocusedAbsoluteIndex();
  return true;
}

void TCustomCatTreeList::SelectionChanged() {
  if (selecting_) return;
  // A handler that moves the focus would come back in here; the flag stops that, and the index is
  // read again after the hand-out to take in such a move.
  selecting_ = true;
  const int32_t index = TreeListFocusedAbsoluteIndex();
  bool moved = true;
  if (index != handedOut_) moved = DoChangeItem(handedOut_);
  if (moved) {
    ShowItemData();
    handedOut_ = TreeListFocusedAbsoluteIndex();
  }
  selecting_ = false;
  // Fires even when the index did not change or the move was refused, unlike the hand-out itself.
  if (OnChange) OnChange(*this);
}

void TCustomCatTreeList::ShowItemData() {
  const TCatItem* item = FocusedCatItem();
  if (memo_) memo_->setPlainText(item ? Qs(item->GetDescription()) : QString());
  if (producer_) producer_->setText(item ? Qs(item->GetDisplayProducer()) : QString());
}

void TCustomCatTreeList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  TQKCustomcxTreeList::currentChanged(current, previous);
  if (!Refilling()) SelectionChanged();
}

// ---- order ----

void TCustomCatTreeList::StoreOrder(bool clearLinks) {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode()) return;
  // A filtered tree is flat and leaves out the items that fail the filter, so storing from it
  // would set shown items to level 0 and lose the order of the rest.
  if (filter_.Active()) {
    filter_ = TCatItemFilter();
    RefillWithCombos();
  }
  // Every item is held here until it is back in the catalogue in the
  // tree's order, so that none is lost: an item the tree neither shows nor
  // keeps hidden follows the hidden ones in its former order.
  std::vector<std::unique_ptr<TCatItem>> owned(static_cast<size_t>(cat->GetCount()));
  std::unordered_map<const TCatItem*, size_t> slot;
  // Taking items from the end keeps the lower indexes valid, so each slot number equals the item's
  // former position. The items keep their addresses, which is why nodes and hidden_ can still be
  // looked up in slot.
  for (int32_t i = cat->GetCount() - 1; i >= 0; --i) {
    owned[static_cast<size_t>(i)] = cat->DeleteItemAt(i);
    slot[owned[static_cast<size_t>(i)].get()] = static_cast<size_t>(i);
  }
  const auto putBack = [&](const TCatItem* item, int32_t level) {
    const auto it = item ? slot.find(item) : slot.end();
    // A slot is empty once its item went back, so an item met a second time is skipped. Group
    // lines arrive as null and end here too.
    if (it == slot.end() || !owned[it->second]) return;
    if (level >= 0) owned[it->second]->SetTreeLevel(level);
    cat->InsertItemAt(cat->GetCount(), std::move(owned[it->second]));
  };
  for (TTreeListNode* n = Nodes().First(); n; n = n->NextInDisplayOrder())
    putBack(NodeItem(n), std::clamp(n->Level(), 0, 65535));
  // Level -1 leaves the stored tree level alone, as a hidden item has no node to take one from.
  for (const TCatItem* hidden : hidden_) putBack(hidden, -1);
  for (std::unique_ptr<TCatItem>& rest : owned)
    if (rest) cat->InsertItemAt(cat->GetCount(), std::move(rest));
  // Only the lines forget their nodes; the nodes keep their lines. NodeOfLine then finds none of
  // these items until they are linked to nodes again.
  if (clearLinks)
    for (TTreeListNode* n = Nodes().First(); n; n = n->NextInDisplayOrder())
      if (n->Line()) n->Line()->SetTreeNode(nullptr);
}

}  // namespace hqz
