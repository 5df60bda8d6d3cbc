/*
 * Keeps a filtered view of a parent lookup: a set of keys says which of the parent's items to
 * list, and a vector of borrowed pointers holds the result. Include, RemoveItemById and a change
 * of parent end in Refresh, whereas SetSubSetType calls UpdateItems directly. UpdateItems rebuilds
 * both the vector and the set from the parent. Callbacks take effect only when they come from the
 * current parent.
 */
#include "records/lookups/sub_lookup.h"

#include "core/objects/published.h"
#include "records/lookups/lookup_group.h"

namespace hqz {

HQZ_DEFINE_CLASS(TSubLookUp, TCustomLookUp)

void TSubLookUp::Publish(TPropertyTable& t) {
  t.Add(ObjectProp<TCustomLookUp, TCustomLookUpGroup>("LookUpGroup", &TCustomLookUp::GetLookUpGroup,
                                                       &TCustomLookUp::SetLookUpGroup));
  t.Boolean("AddEditItem", &TSubLookUp::GetAddEditItem, &TSubLookUp::SetAddEditItem);
  t.Add(ObjectProp<TSubLookUp, TCustomLookUp>("LookUp", &TSubLookUp::GetLookUp, &TSubLookUp::SetLookUp));
  t.Integer("DisplayStyle", &TSubLookUp::GetDisplayStyle, &TSubLookUp::SetDisplayStyle);
  t.Integer("SubSetType", &TSubLookUp::GetSubSetType, &TSubLookUp::SetSubSetType);
  t.Event("OnEditItems", &TSubLookUp::OnEditItems);
}

TSubLookUp::~TSubLookUp() {
  if (parent_) parent_->RemoveClient(this);
  items_.clear();
}

void TSubLookUp::SetLookUp(TCustomLookUp* parent) {
  // Being its own parent would make UpdateItems read the list it has just cleared, so it counts as
  // no parent, and the lines below then detach the old one.
  if (parent == this) parent = nullptr;
  if (parent == parent_) return;
  if (parent_) parent_->RemoveClient(this);
  parent_ = parent;
  if (parent_) parent_->AddClient(this);
  Refresh();
}

void TSubLookUp::Notification(TComponent* component) {
  TCustomLookUp::Notification(component);
  if (component != parent_) return;
  parent_ = nullptr;
  Refresh();
}

void TSubLookUp::LookUpChanged(TCustomLookUp& lookUp) {
  if (&lookUp == parent_) Refresh();
}

void TSubLookUp::LookUpItemLeaving(TCustomLookUp& lookUp, const TCustomLookUpItem& item) {
  if (&lookUp == parent_) std::erase(items_, &item);
}

void TSubLookUp::SetSubSetType(TSubSetType type) {
  if (type == subSetType_) return;
  TIntSet converted;
  if (parent_) {
    // The same set is read with the old kind of key and written with the other. With parent ids
    // 10, 20, 30 the positions {0, 2} become the ids {10, 30}, and the id {20} becomes the
    // position {1}.
    for (int32_t p = 0; p < parent_->Count(); ++p) {
      const TCustomLookUpItem* item = parent_->Items(p);
      if (!item) continue;
      if (subSetType_ == ss_OrdSubset ? GetSubSet().Contains(p) : GetSubSet().Contains(item->GetId()))
        converted.Include(subSetType_ == ss_OrdSubset ? item->GetId() : p);
    }
  }
  GetSubSet() = std::move(converted);
  // Changed only after the conversion, which reads it as the old type, and before UpdateItems,
  // which reads it as the new one.
  subSetType_ = type;
  UpdateItems();
}

void TSubLookUp::SetItemsSubSet(const TIntSet& set) {
  if (&set != &GetSubSet()) {
    std::unique_ptr<TIntSet> copy;
    set.AssignTo(copy);
    GetSubSet() = std::move(*copy);
  }
  Refresh();
}

void TSubLookUp::Include(int32_t value) {
  GetSubSet().Include(value);
  Refresh();
}

void TSubLookUp::RemoveItemById(int32_t value) {
  GetSubSet().Exclude(value);
  Refresh();
}

void TSubLookUp::Clear() { GetSubSet().Clear(); }

bool TSubLookUp::HasId(int32_t value) const { return itemsSubSet_.SubSet().Contains(value); }

TCustomLookUpItem* TSubLookUp::Items(int32_t index) const {
  return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)] : nullptr;
}

int32_t TSubLookUp::GetPictureWidth() const {
  if (PictureWidth <= 0 && parent_) return parent_->PictureWidth;
  return TCustomLookUp::GetPictureWidth();
}

int32_t TSubLookUp::GetItemHeight(TCanvas& canvas) const {
  // Only a negative height defers to the parent; 0 counts as a height of its own, whereas a
  // picture width of 0 defers.
  if (ItemHeight < 0 && parent_) return parent_->ItemHeight;
  return TCustomLookUp::GetItemHeight(canvas);
}

void TSubLookUp::UpdateItems() {
  items_.clear();
  if (!parent_) {
    GetSubSet().Clear();
    return;
  }
  // The kept set holds what names a listed item; walking the parent keeps
  // its order and reaches every member, however negative.
  TIntSet kept;
  for (int32_t p = 0; p < parent_->Count(); ++p) {
    TCustomLookUpItem* item = parent_->Items(p);
    if (!item) continue;
    // With parent ids 5, 7, 5 and the id subset {5, 9}, the item at 0 is listed, the second 5 is
    // skipped and 9 is dropped.
    const int32_t key = subSetType_ == ss_OrdSubset ? p : item->GetId();
    if (!GetSubSet().Contains(key) || kept.Contains(key)) continue;  // an id lists its first item
    kept.Include(key);
    items_.push_back(item);
  }
  GetSubSet() = std::move(kept);
}

}  // namespace hqz
