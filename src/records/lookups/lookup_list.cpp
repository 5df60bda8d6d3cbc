/*
 * Owns a lookup's items and finds them by id, id string, caption or hint. An item comes in through
 * TLookUpItems, and the collection's Notify ties it to the lookup; when it leaves, Notify first
 * makes the lookup let go of it. A search compares a temporary item with the list, but only while
 * the sort method matches the value searched for; otherwise the base class searches. Changes to
 * the list end in Changed, which tells the clients unless the lookup is updating.
 */
#include "records/lookups/lookup_list.h"

#include "core/objects/published.h"
#include "core/text/text_compare.h"
#include "records/lookups/lookup_group.h"

namespace hqz {

HQZ_DEFINE_CLASS(TLookUpItemsCollection, TCustomSortedCollection)
HQZ_DEFINE_CLASS(TLookUp0, TCustomLookUp)
HQZ_DEFINE_CLASS(TLookUp, TLookUp0)

// ---- the collection ----

TLookUpItemsCollection::TLookUpItemsCollection(TLookUp0* owner) : owner_(owner) {
  // Items with equal keys, such as two with the same caption, may both stay. Add counts on this,
  // since it returns a raw pointer after giving up ownership.
  Duplicates = true;
  NotSorted = true;
}

// The casts are unchecked, so both keys must be TCustomLookUpItem objects. With lsNoSort nothing
// counts as equal: even an item compared with itself gives -1.
int32_t TLookUpItemsCollection::Compare(const TStreamableObject* key1, const TStreamableObject* key2) const {
  const auto& a = static_cast<const TCustomLookUpItem&>(*key1);
  const auto& b = static_cast<const TCustomLookUpItem&>(*key2);
  switch (Method) {
    case lsSortById: return CompareInt(a.GetId(), b.GetId());
    case lsSortByIdStr: return CompareStrLocale(a.GetIdStr(), b.GetIdStr());
    case lsSortByCaption: return CompareStrLocale(a.GetCaption(), b.GetCaption());
    case lsSortByHint: return CompareStrLocale(a.GetHint(), b.GetHint());
    case lsNoSort: break;
  }
  return -1;
}

void TLookUpItemsCollection::Notify(TStreamableObject* item, bool removed) {
  auto* lookUpItem = ClassCast<TCustomLookUpItem>(item);
  if (!lookUpItem) return;
  // Sub-lookups hold the items: they let go of one before it can be freed,
  // even while the lookup is in update mode and tells them of nothing else.
  if (removed && owner_) owner_->ItemLeaving(*lookUpItem);
  lookUpItem->SetLookUp(removed ? nullptr : owner_);
}

// ---- TLookUpItems ----

TLookUpItems::TLookUpItems(TLookUp0& owner) : owner_(owner), list_(&owner) {}

// Freed here because Notify is virtual and must run while list_ is still whole. The lookup's
// TCustomLookUp base outlives its members, so ItemLeaving still has a live object.
TLookUpItems::~TLookUpItems() { list_.FreeAll(); }

void TLookUpItems::Changed() {
  if (!owner_.Updating()) owner_.NotifyClients();
}

TCustomLookUpItem* TLookUpItems::Add(std::unique_ptr<TCustomLookUpItem> item) {
  TCustomLookUpItem* raw = item.get();
  list_.Insert(std::move(item));  // duplicates allowed: never refused
  Changed();
  return raw;
}

TCustomLookUpItem* TLookUpItems::Insert(int32_t index, std::unique_ptr<TCustomLookUpItem> item) {
  TCustomLookUpItem* raw = item.get();
  list_.AtInsert(index, std::move(item));
  Changed();
  return raw;
}

void TLookUpItems::Delete(int32_t index) {
  list_.AtFree(index);
  Changed();
}

std::unique_ptr<TCustomLookUpItem> TLookUpItems::Remove(TCustomLookUpItem* item) {
  const int32_t index = list_.IndexOf(item);
  if (index < 0) return nullptr;
  std::unique_ptr<TCustomLookUpItem> taken(static_cast<TCustomLookUpItem*>(list_.Take(index).release()));
  Changed();
  return taken;
}

void TLookUpItems::Clear() {
  list_.FreeAll();
  Changed();
}

TCustomLookUpItem* TLookUpItems::Item(int32_t index) const {
  return static_cast<TCustomLookUpItem*>(list_.At(index));
}

void TLookUpItems::SetSortMethod(TLookUpSortMethod method) {
  if (method == list_.Method) return;
  // Method comes first because Compare reads it while sorting. Switching the order off and on
  // again sorts afresh a list that was already sorted, as from lsSortById to lsSortByCaption.
  list_.Method = method;
  list_.SetSorted(false);
  if (method != lsNoSort) list_.SetSorted(true);
  Changed();
}

int32_t TLookUpItems::SortedIndexOf(const TCustomLookUpItem& key) const {
  int32_t index = -1;
  return list_.Search(&key, index) ? index : -1;
}

// ---- TLookUp0 ----

TLookUp0::TLookUp0() : items_(std::make_unique<TLookUpItems>(*this)) {}

TLookUp0::~TLookUp0() = default;

TCustomLookUpItem* TLookUp0::Items(int32_t index) const { return items_->Item(index); }

void TLookUp0::Clear() {
  items_->Clear();
  NotifyClients();
}

void TLookUp0::RemoveItem(TCustomLookUpItem* item) {
  // The caller holds the item: it gives it up here (an item being freed leaves this way too).
  items_->Remove(item).release();
}

void TLookUp0::RemoveItemById(int32_t id) {
  // When several items share the id, only the one found goes.
  const int32_t index = IndexOfId(id);
  if (index >= 0) items_->Delete(index);
}

int32_t TLookUp0::IndexOfCaption(std::string_view text) const {
  if (items_->SortMethod() != lsSortByCaption) return TCustomLookUp::IndexOfCaption(text);
  // The probe belongs to no lookup, and the Store methods set values without notifying clients, so
  // the search leaves no trace.
  TLookUpItem probe;
  probe.StoreCaption(std::string(text));
  const int32_t index = items_->SortedIndexOf(probe);
  // Without an equal caption IndexOfInitial decides, so a miss here does not yet mean -1.
  return index >= 0 ? index : IndexOfInitial(text);
}

int32_t TLookUp0::IndexOfHint(std::string_view text) const {
  if (items_->SortMethod() != lsSortByHint) return TCustomLookUp::IndexOfHint(text);
  TLookUpItem probe;
  // The probe's own hint stays empty, so GetHint answers with this caption and Compare sees the
  // text as the effective hint.
  probe.StoreCaption(std::string(text));
  const int32_t index = items_->SortedIndexOf(probe);
  return index >= 0 ? index : kNoValueInt;
}

int32_t TLookUp0::IndexOfIdStr(std::string_view text) const {
  if (items_->SortMethod() != lsSortByIdStr) return TCustomLookUp::IndexOfIdStr(text);
  TLookUpItem probe;
  probe.StoreIdStr(std::string(text));
  return items_->SortedIndexOf(probe);
}

int32_t TLookUp0::IndexOfId(int32_t id) const {
  if (items_->SortMethod() != lsSortById) return TCustomLookUp::IndexOfId(id);
  TLookUpItem probe;
  probe.StoreId(id);
  // With ids 3, 7 and 9 in the list, 7 gives index 1 and 8 gives -1.
  return items_->SortedIndexOf(probe);
}

void TLookUp0::DeleteItem(int32_t index) {
  // A -1 from a failed search is ignored, while an index past the end still raises EListError.
  if (index >= 0) items_->Delete(index);
}

// ---- TLookUp ----

void TLookUp::Publish(TPropertyTable& t) {
  t.Boolean("AddEditItem", &TLookUp::GetAddEditItem, &TLookUp::SetAddEditItem);
  t.Add(ObjectProp<TCustomLookUp, TComponent>("PicturesCat", &TCustomLookUp::GetPicturesCat,
                                               &TCustomLookUp::SetPicturesCat));
  t.Integer("DisplayStyle", &TLookUp::GetDisplayStyle, &TLookUp::SetDisplayStyle);
  t.Event("OnEditItems", &TLookUp::OnEditItems);
  t.Add(ObjectProp<TCustomLookUp, TCustomLookUpGroup>("LookUpGroup", &TCustomLookUp::GetLookUpGroup,
                                                       &TCustomLookUp::SetLookUpGroup));
  // Setting this property sorts the items already present at once and notifies the clients.
  t.Integer("RuntimeSortMethod", &TLookUp::GetRuntimeSortMethod, &TLookUp::SetRuntimeSortMethod);
}

}  // namespace hqz
