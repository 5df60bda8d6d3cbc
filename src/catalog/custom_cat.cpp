#include "catalog/custom_cat.h"

#include <algorithm>
#include <cstring>

#include "catalog/catalog_globals.h"
#include "catalog/catalog_messages.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/collections/comparer.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/files/file_ops.h"
#include "core/files/safe_file.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "core/base/exception.h"

namespace hqz {
namespace {

constexpr int32_t kReplacementTyp = 255;
constexpr int32_t kDefaultCapacity = 10;

bool IsStub(const TCatItem* item) { return item && (item->ObjectState & TCatItem::kStateIndexStub) != 0; }

// The check words of a protected block: a CRC-32 of the protection byte and
// the block, and the block's length.
uint32_t BlockCheckWord(const std::string& block, uint8_t protectionByte) {
  uint32_t crc = Crc32Update(protectionByte, 0xFFFFFFFFu);
  for (unsigned char c : block) crc = Crc32Update(c, crc);
  return ~crc;
}

// A published property naming a component of class T, through a getter and a setter of C.
template <class G, class C, class T>
void PublishObject(TPropertyTable& t, std::string name, T* (G::*get)() const, void (C::*set)(T*)) {
  t.Add({std::move(name), TPropKind::Object,
         [get](const TStreamableObject& o) {
           return TPropValue(static_cast<TStreamableObject*>((static_cast<const C&>(o).*get)()));
         },
         [set](TStreamableObject& o, const TPropValue& v) {
           (static_cast<C&>(o).*set)(dynamic_cast<T*>(v.IsNone() ? nullptr : v.AsObject()));
         }});
}

// The published properties by which a referrer names a catalogue.
constexpr const char* kReferrerProps[] = {"Cat", "PicturesCat"};

class TWaitCursor {
 public:
  TWaitCursor() {
    if (CoreGlobals().SetWaitCursor) CoreGlobals().SetWaitCursor(true);
  }
  ~TWaitCursor() {
    if (CoreGlobals().SetWaitCursor) CoreGlobals().SetWaitCursor(false);
  }
};

}  // namespace

HQZ_DEFINE_CLASS(TCustomCat, TComponent)
HQZ_DEFINE_CLASS(TCat, TCustomCat)
HQZ_DEFINE_CLASS(TIndCat, TCustomCat)

void TCustomCat::Publish(TPropertyTable& t) {
  t.Boolean("DataProtected", &TCustomCat::GetDataProtected, &TCustomCat::SetDataProtected);
  t.Boolean("Sorted", &TCustomCat::GetSorted, &TCustomCat::SetSorted);
  t.Integer("TabImageIndex", &TCustomCat::GetTabImageIndex, &TCustomCat::SetTabImageIndex);
  t.String("Caption", &TCustomCat::GetCaption, &TCustomCat::SetCaption);
  t.String("Hint", &TCustomCat::GetHint, &TCustomCat::SetHint);
  t.Event("OnItemSelChange", &TCustomCat::OnItemSelChange);
  t.Event("OnGetDataFromControls", &TCustomCat::OnGetDataFromControls);
  t.Event("OnFindCatItemEx", &TCustomCat::OnFindCatItemEx);
  t.Event("OnGetDocItems", &TCustomCat::OnGetDocItems);
  t.Event("OnGetNewItem", &TCustomCat::OnGetNewItem);
  t.Event("OnGetFormEx", &TCustomCat::OnGetFormEx);
  t.Event("OnInsertItem", &TCustomCat::OnInsertItem);
  t.Event("OnDeleteItem", &TCustomCat::OnDeleteItem);
  t.Event("OnLoadItems", &TCustomCat::OnLoadItems);
  t.Event("OnLoadItemsExt", &TCustomCat::OnLoadItemsExt);
  t.Event("OnLoadedNewItem", &TCustomCat::OnLoadedNewItem);
  t.Event("OnLoadedItems", &TCustomCat::OnLoadedItems);
  t.Event("OnDeletedItems", &TCustomCat::OnDeletedItems);
  t.Event("OnMovedItems", &TCustomCat::OnMovedItems);
  t.Event("OnStoreItems", &TCustomCat::OnStoreItems);
  t.Event("OnCopyItems", &TCustomCat::OnCopyItems);
  t.Event("OnPasteItems", &TCustomCat::OnPasteItems);
  t.Event("OnAfterSeach", &TCustomCat::OnAfterSeach);
  t.Event("OnBeforeCancelEdit", &TCustomCat::OnBeforeCancelEdit);
  t.Event("OnAfterCancelEdit", &TCustomCat::OnAfterCancelEdit);
  t.Event("OnBeginSQLExport", &TCustomCat::OnBeginSQLExport);
}

TCustomCat::TCustomCat() : NewCatItemClassTypeId(kNoValueInt) {}

TCustomCat::~TCustomCat() {
  while (!referrers_.empty()) ClearReferrer(referrers_.back());
  SetLinkedCat(nullptr);
  if (backLink_) backLink_->linkedCat_ = nullptr;
  // The items go while the catalogue they tell of their going is whole.
  items_.reset();
  for (auto& item : detached_) item->SetCat(nullptr);
  currentItem_ = nullptr;
}

// ---- settings ----

void TCustomCat::SetItemsTypeLookUp(const ICatTypeLookUp* lookUp) {
  itemsTypeLookUp_ = lookUp;
  // The component is kept aside: when it goes away it is no longer a lookup.
  itemsTypeLookUpComponent_ = dynamic_cast<const TComponent*>(lookUp);
  if (itemsTypeLookUpComponent_) FreeNotification(const_cast<TComponent*>(itemsTypeLookUpComponent_));
}

void TCustomCat::SetPicturesCat(TCustomCat* cat) {
  picturesCat_ = cat;
  FreeNotification(cat);
}

// ---- referrers and notification ----

void TCustomCat::AddReferrer(TComponent* component) {
  if (!component || std::find(referrers_.begin(), referrers_.end(), component) != referrers_.end()) return;
  referrers_.push_back(component);
  FreeNotification(component);
}

void TCustomCat::RemoveReferrer(TComponent* component) { std::erase(referrers_, component); }

void TCustomCat::ClearReferrer(TComponent* component) {
  if (!component) return;
  // Forgotten first: the referrer's setter may remove itself as well.
  RemoveReferrer(component);
  for (const char* prop : kReferrerProps) {
    const TPropValue value = GetPropValue(*component, prop);
    if (value.Kind() == TPropKind::Object && value.AsObject() == this)
      SetPropValue(*component, prop, TPropValue(static_cast<TStreamableObject*>(nullptr)));
  }
}

void TCustomCat::Notification(TComponent* component) {
  TComponent::Notification(component);
  if (component == linkedCat_) linkedCat_ = nullptr;
  if (component == backLink_) backLink_ = nullptr;
  if (component == indCat_) indCat_ = nullptr;
  if (component == picturesCat_) picturesCat_ = nullptr;
  if (component == itemsTypeLookUpComponent_) {
    itemsTypeLookUp_ = nullptr;
    itemsTypeLookUpComponent_ = nullptr;
  }
  RemoveReferrer(component);
  // Copies of a catalogue's items kept here (the recent-items cache) go with
  // it: their catalogue and the links they resolved in it are gone.
  if (items_ && component != this)
    for (int32_t i = GetCount() - 1; i >= 0; --i)
      if (GetItemAt(i)->GetCat() == component) FreeItemAt(i);
}

void TCustomCat::SetDataProtected(bool on) { dataProtected_ = on; }

void TCustomCat::SetSorted(bool on) {
  sorted_ = on;
  if (items_) items_->SetSorted(on);
}

void TCustomCat::SetSortedQuiet(bool on) {
  sorted_ = on;
  if (items_) items_->NotSorted = !on;
}

void TCustomCat::Resort() {
  if (!sorted_) return;
  SetSorted(false);
  SetSorted(true);
}

void TCustomCat::SetCompareObject(TCompare* compare) {
  compareObject_ = compare;
  if (items_) {
    items_->CompareObject = compare;
    if (sorted_) items_->Resort();
  }
}

void TCustomCat::SetCompareObjectQuiet(TCompare* compare) {
  compareObject_ = compare;
  if (items_) items_->CompareObject = compare;
}

bool TCustomCat::GetModified() const { return modified_ || (items_ && items_->Modified); }

void TCustomCat::SetModified(bool on) {
  modified_ = on;
  if (!on && items_) items_->Modified = false;
}

// ---- items ----

int32_t TCustomCat::GetCount() const { return items_ ? items_->Count() : 0; }

TCatCollection& TCustomCat::GetItems() {
  if (!items_) {
    items_ = std::make_unique<TCatCollection>(kDefaultCapacity);
    items_->Cat = this;
    items_->Configure(compareObject_, sorted_);
  }
  return *items_;
}

TCatItem* TCustomCat::GetItemAt(int32_t index) const {
  if (!items_) RaiseListIndexError(index);
  return items_->ItemAt(index);
}

TCatItem* TCustomCat::GetItem(int32_t index) const {
  if (!linkedCat_ || index < GetCount()) return GetItemAt(index);
  return linkedCat_->GetItem(index - GetCount());
}

int32_t TCustomCat::IndexOfItem(const TCatItem* item) const { return items_ ? items_->IndexOf(item) : -1; }

int32_t TCustomCat::IndexOf(const TCatItem* item) const {
  const int32_t own = IndexOfItem(item);
  if (own >= 0 || !linkedCat_) return own;
  const int32_t linked = linkedCat_->IndexOf(item);
  return linked < 0 ? -1 : linked + GetCount();
}

int32_t TCustomCat::InsertItem(std::unique_ptr<TCatItem> item) {
  if (!item) return -1;
  if (!item->GetCat()) item->SetCat(this);
  ChangeStamp = CoreGlobals().DataVersion;
  return GetItems().InsertItem(std::move(item));
}

void TCustomCat::InsertItemAt(int32_t index, std::unique_ptr<TCatItem> item) {
  if (!item) return;
  if (!item->GetCat()) item->SetCat(this);
  GetItems().AtInsert(index, std::move(item));
}

std::unique_ptr<TCatItem> TCustomCat::DeleteItemAt(int32_t index) {
  TCatItem* item = GetItemAt(index);
  std::unique_ptr<TStreamableObject> taken = items_->Take(index);
  if (item->GetCat() == this) item->SetCat(nullptr);
  if (currentItem_ == item) currentItem_ = nullptr;
  return std::unique_ptr<TCatItem>(static_cast<TCatItem*>(taken.release()));
}

std::unique_ptr<TCatItem> TCustomCat::RemoveItem(TCatItem* item) {
  const int32_t index = IndexOfItem(item);
  if (index < 0) return nullptr;
  return DeleteItemAt(index);
}

void TCustomCat::FreeItemAt(int32_t index) { DeleteItemAt(index).reset(); }

void TCustomCat::FreeItem(TCatItem* item) { RemoveItem(item).reset(); }

void TCustomCat::Clear() {
  currentItem_ = nullptr;
  if (!items_) return;
  try {
    items_->FreeAll();
  } catch (const std::exception&) {
    items_.reset();
    GetItems();
  }
  items_->ForceCloseStream();
}

std::vector<std::unique_ptr<TCatItem>> TCustomCat::ReleaseItems() {
  std::vector<std::unique_ptr<TCatItem>> released;
  while (GetCount() > 0) released.push_back(DeleteItemAt(0));
  if (items_) items_->ForceCloseStream();
  return released;
}

void TCustomCat::Reset() {
  currentItem_ = nullptr;
  items_.reset();
  auxLists_.reset();
  notLoaded_ = true;
}

bool TCustomCat::IsEmpty() const { return !items_ || (notLoaded_ && items_->Count() == 0); }

void TCustomCat::Pack() {
  if (items_) items_->Pack();
}

void TCustomCat::FreeItemsWithoutFlags(uint32_t mask) {
  for (int32_t i = GetCount() - 1; i >= 0; --i)
    if ((GetItemAt(i)->FlagWord() & mask) == 0) FreeItemAt(i);
}

void TCustomCat::MoveMaskedItems(uint32_t mask, TObjectCollection& target) {
  for (int32_t i = 0; i < GetCount();) {
    if ((GetItemAt(i)->ObjectState & mask) != mask) {
      ++i;
      continue;
    }
    target.Insert(DeleteItemAt(i));
  }
}

void TCustomCat::MoveMaskedItems(uint32_t mask, TItemRefs& target) const {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (TCatItem* item = GetItemAt(i); (item->ObjectState & mask) == mask) target.push_back(item);
}

// ---- item passes ----

bool TCustomCat::CalcPass(const std::function<bool(TCatItem&)>& query) {
  bool all = true;
  const int32_t count = GetCount();
  for (int32_t i = 0; i < count && i < GetCount(); ++i) {
    all = query(*GetItemAt(i)) && all;
    if (!items_->Progress((i + 1) * 100.0 / count)) break;
  }
  return all;
}

bool TCustomCat::CalcAll() {
  return CalcPass([](TCatItem& item) {
    int32_t flag = 0, value = 0;
    return item.GetCalcValue(flag, value) != 0;
  });
}

bool TCustomCat::CalcAll2() {
  return CalcPass([](TCatItem& item) { return item.GetCalcState() != 0; });
}

bool TCustomCat::CalcAll3() {
  return CalcPass([](TCatItem& item) {
    int32_t flag = 0, value = 0;
    return item.GetCalcValue2(flag, value) != 0;
  });
}

bool TCustomCat::CalcAll4() {
  return CalcPass([](TCatItem& item) { return item.GetCalcState2() != 0; });
}

void TCustomCat::ForEachDataChanged() {
  for (int32_t i = 0; i < GetCount(); ++i) GetItemAt(i)->DataChanged();
}

void TCustomCat::ForEachItemHook(TProcessArgs& args) {
  for (int32_t i = 0; i < GetCount(); ++i) GetItemAt(i)->ProcessItem(args);
}

void TCustomCat::ResetAndRecalcAll() {
  for (int32_t i = 0; i < GetCount(); ++i) GetItemAt(i)->ResetAndRecalc();
}

void TCustomCat::ResetAll() {
  for (int32_t i = 0; i < GetCount(); ++i) GetItemAt(i)->Reset();
}

// ---- auxiliary lists ----

namespace {

// Inserts Entry in text order unless an entry of the same text (without case) is there.
void AddDistinctSorted(TCatAuxList& list, TCatAuxEntry entry) {
  auto at = std::lower_bound(list.begin(), list.end(), entry.Text, [](const TCatAuxEntry& e, const std::string& text) {
    return AnsiCompareText(e.Text, text) < 0;
  });
  if (at != list.end() && AnsiCompareText(at->Text, entry.Text) == 0) return;
  list.insert(at, std::move(entry));
}

}  // namespace

void TCustomCat::BuildAuxLists() {
  auto lists = std::make_unique<TAuxLists>();
  std::vector<int32_t> types;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TCatItem* item = GetItemAt(i);
    if (!item->GetVisible()) continue;
    lists->Symbols.push_back({item->GetListSymbol(), item});
    const std::string producer = item->GetProducer();
    if (!producer.empty()) {
      const std::string shown = item->GetDisplayProducer();
      AddDistinctSorted(lists->Producers, {shown == producer ? producer : shown + "\t" + producer, nullptr});
    }
    const int32_t typ = item->GetTypExt();
    if (std::find(types.begin(), types.end(), typ) != types.end()) continue;
    types.push_back(typ);
    AddDistinctSorted(lists->Types, {GetTypCaption(typ), item});
  }
  auxLists_ = std::move(lists);
}

void TCustomCat::ItemDestroyed(const TCatItem* item) {
  if (currentItem_ == item) currentItem_ = nullptr;
  indexValid_ = false;
}

// ---- chain ----

void TCustomCat::SetLinkedCat(TCustomCat* cat) {
  if (cat == linkedCat_) return;
  if (linkedCat_) linkedCat_->backLink_ = nullptr;
  linkedCat_ = cat;
  if (!cat) return;
  FreeNotification(cat);
  cat->backLink_ = this;
  cat->SelectEx = SelectEx;
  cat->ViewEx = ViewEx;
  if (!cat->OnItemSelChange) cat->OnItemSelChange = OnItemSelChange;
  if (!cat->OnGetDocItems) cat->OnGetDocItems = OnGetDocItems;
  if (!cat->OnGetFormEx) cat->OnGetFormEx = OnGetFormEx;
}

TCustomCat* TCustomCat::GetFirstInChain() {
  TCustomCat* cat = this;
  for (int guard = 0; cat->backLink_ && guard < 1000; ++guard) cat = cat->backLink_;
  return cat;
}

// ---- look-ups ----

namespace {

// Eight bytes at a time, each step mixed so that the low bits that pick a
// slot depend on every byte.
uint64_t TextKeyHash(std::string_view upper) {
  auto mix = [](uint64_t h) {
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
  };
  uint64_t h = 0x9E3779B97F4A7C15ull ^ upper.size();
  const char* p = upper.data();
  size_t n = upper.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = mix(h ^ word);
  }
  uint64_t tail = 0;
  std::memcpy(&tail, p, n);
  h = mix(mix(h ^ tail));
  return h ^ (h >> 29);
}
uint64_t NumberKeyHash(int32_t n) { return static_cast<uint64_t>(static_cast<uint32_t>(n)) * 0x9E3779B97F4A7C15ull; }

}  // namespace

void TCustomCat::TIndexTable::Reset(size_t size) {
  Tags.assign(size, 0);
  Slots.assign(size, TIndexSlot{});
  Keys.clear();
}

void TCustomCat::TIndexTable::Add(uint64_t hash, TCatItem* item, std::string key, bool marker) {
  const size_t mask = Slots.size() - 1;
  size_t at = hash & mask;
  while (Tags[at]) at = (at + 1) & mask;
  Tags[at] = TagOf(hash);
  TIndexSlot& slot = Slots[at];
  slot = {hash, item, static_cast<uint32_t>(Keys.size()), marker};
  slot.InlineLength = key.size() <= kInlineKey ? static_cast<uint8_t>(key.size()) : kLongKey;
  if (slot.InlineLength != kLongKey) std::copy(key.begin(), key.end(), slot.Inline);
  Keys.push_back(std::move(key));
}

bool TCustomCat::TIndexTable::KeyIs(const TIndexSlot& slot, const std::string& key) const {
  if (slot.InlineLength == kLongKey) return Keys[slot.KeyAt] == key;
  return slot.InlineLength == key.size() && std::equal(key.begin(), key.end(), slot.Inline);
}

void TCustomCat::EnsureIndex() {
  if (indexValid_) return;
  size_t size = 16;
  while (size < static_cast<size_t>(GetCount()) * 2 + 2) size *= 2;
  for (TIndexTable* table : {&bySymbol_, &byDisplay_, &byCrc_}) table->Reset(size);
  for (int32_t i = 0; i < GetCount(); ++i) {
    TCatItem* item = AsCatItem(items_->At(i));
    if (!item) continue;
    const bool marker = item->GetTyp() == kReplacementTyp;
    std::string symbol = AnsiUpperCase(item->GetSymbol());
    const uint64_t symbolHash = TextKeyHash(symbol);
    bySymbol_.Add(symbolHash, item, std::move(symbol), marker);
    std::string display = AnsiUpperCase(item->GetDisplaySymbol());
    const uint64_t displayHash = TextKeyHash(display);
    byDisplay_.Add(displayHash, item, std::move(display), marker);
    const int32_t crc = item->GetSymbolCRC();
    if (crc != kNoValueInt) byCrc_.Add(NumberKeyHash(crc), item, {}, marker);
  }
  indexValid_ = true;
}

TCustomCat::TLookUp TCustomCat::TextKey(TKey kind, std::string_view text) {
  std::string_view trimmed = text;
  while (!trimmed.empty() && trimmed.front() == ' ') trimmed.remove_prefix(1);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  TLookUp key{kind, trimmed, {}};
  if (key.Text.empty()) return key;
  key.Upper = AnsiUpperCase(trimmed);
  key.Hash = TextKeyHash(key.Upper);
  return key;
}

TCustomCat::TLookUp TCustomCat::NumberKey(TKey kind, int32_t number) {
  TLookUp key{kind, {}, {}, number};
  key.Hash = NumberKeyHash(number);
  return key;
}

bool TCustomCat::Matches(const TCatItem& item, const TLookUp& key) const {
  switch (key.Key) {
    case TKey::Symbol: return AnsiSameText(item.GetSymbol(), key.Text);
    case TKey::SymbolExact: return item.GetSymbol() == key.Text;
    case TKey::Display: return AnsiSameText(item.GetDisplaySymbol(), key.Text);
    case TKey::DisplayExact: return item.GetDisplaySymbol() == key.Text;
    case TKey::Crc: return item.GetSymbolCRC() == key.Number;
    case TKey::Id: return item.GetId() == key.Number;
  }
  return false;
}

TCatItem* TCustomCat::FindOwn(const TLookUp& key) {
  if (GetCount() == 0) return nullptr;
  auto accept = [&](const TCatItem* item) {
    return item != key.Excluded && Matches(*item, key) && (!key.Pipe || AnsiSameText(item->GetPipeSymbol(), *key.Pipe));
  };
  // The slots hold the upper-case keys and the CRC-32 in their hash: only
  // the exact look-ups and the pipe symbol need the item itself.
  const bool slotDecides = key.Key == TKey::Symbol || key.Key == TKey::Display || key.Key == TKey::Crc;
  if (key.Key == TKey::Id) {
    key.MaybeMarker = true;
    for (int32_t i = 0; i < GetCount(); ++i)
      if (TCatItem* item = AsCatItem(items_->At(i)); item && accept(item)) return item;
    return nullptr;
  }
  EnsureIndex();
  const bool bySymbol = key.Key == TKey::Symbol || key.Key == TKey::SymbolExact;
  const TIndexTable& table = key.Key == TKey::Crc ? byCrc_ : bySymbol ? bySymbol_ : byDisplay_;
  const std::vector<TIndexSlot>& slots = table.Slots;
  const uint64_t hash = key.Hash;
  TCatItem* found = nullptr;
  int32_t foundAt = INT32_MAX;
  const size_t mask = slots.size() - 1;
  const uint16_t tag = TIndexTable::TagOf(hash);
  for (size_t at = hash & mask; table.Tags[at]; at = (at + 1) & mask) {
    if (table.Tags[at] != tag) continue;
    const TIndexSlot& slot = slots[at];
    TCatItem* item = slot.Item;
    if (slot.Hash != hash || !table.KeyIs(slot, key.Upper)) continue;
    if (slotDecides ? item == key.Excluded || (key.Pipe && !AnsiSameText(item->GetPipeSymbol(), *key.Pipe))
                    : !accept(item))
      continue;
    if (!found) {
      found = item;
      key.MaybeMarker = slot.Marker;
      continue;
    }
    // Several items share the key: the first in collection order wins.
    if (foundAt == INT32_MAX) foundAt = items_->IndexOf(found);
    if (const int32_t itemAt = items_->IndexOf(item); itemAt < foundAt) {
      found = item;
      foundAt = itemAt;
      key.MaybeMarker = slot.Marker;
    }
  }
  return found;
}

TCatItem* TCustomCat::FindRaw(const TLookUp& key) {
  if (TCatItem* own = FindOwn(key)) return own;
  if (linkedCat_) {
    if (TCatItem* linked = linkedCat_->FindRaw(key)) return linked;
  }
  if (indCat_) {
    TCatItem* found = indCat_->FindRaw(key);
    key.MaybeMarker = true;
    return IsStub(found) ? AdoptFullItem(found) : found;
  }
  return nullptr;
}

TCatItem* TCustomCat::FindResolved(const TLookUp& key) {
  TCatItem* found = FindRaw(key);
  return key.MaybeMarker && FollowsReplacements() ? ResolveReplacement(found) : found;
}

TCatItem* TCustomCat::Find(TKey kind, const std::string& text, bool resolve) {
  const TLookUp key = TextKey(kind, text);
  if (key.Text.empty()) return nullptr;
  return resolve ? FindResolved(key) : FindRaw(key);
}

TCatItem* TCustomCat::FindBySymbol(const std::string& symbol, bool) { return Find(TKey::Symbol, symbol); }
TCatItem* TCustomCat::FindBySymbolExact(const std::string& symbol, bool) { return Find(TKey::SymbolExact, symbol); }
TCatItem* TCustomCat::FindByDisplaySymbol(const std::string& symbol, bool) { return Find(TKey::Display, symbol); }
TCatItem* TCustomCat::FindByDisplaySymbolExact(const std::string& symbol, bool) {
  return Find(TKey::DisplayExact, symbol);
}

TCatItem* TCustomCat::FindOtherByDisplaySymbol(const std::string& symbol, const TCatItem* excluded, bool) {
  TLookUp key = TextKey(TKey::Display, symbol);
  if (key.Text.empty()) return nullptr;
  key.Excluded = excluded;
  return FindResolved(key);
}

TCatItem* TCustomCat::FindByCRC32(int32_t crc) {
  if (crc == kNoValueInt) return nullptr;
  return FindResolved(NumberKey(TKey::Crc, crc));
}

TCatItem* TCustomCat::FindById(int32_t id) { return FindResolved(NumberKey(TKey::Id, id)); }

TCatItem* TCustomCat::FindBySymbolAndPipe(const std::string& symbol, const std::string& pipe) {
  if (OnFindCatItemEx) {
    TCatItem* item = nullptr;
    OnFindCatItemEx(symbol, pipe, item);
    return ResolveReplacement(item);
  }
  TLookUp key = TextKey(TKey::Symbol, symbol);
  if (key.Text.empty()) return nullptr;
  const std::string trimmedPipe = TrimStr(pipe);
  key.Pipe = &trimmedPipe;
  return FindResolved(key);
}

TCatItem* TCustomCat::ResolveReplacement(TCatItem* item) {
  std::vector<const TCatItem*> seen;
  while (item && item->GetTyp() == kReplacementTyp) {
    if (std::find(seen.begin(), seen.end(), item) != seen.end()) return nullptr;
    seen.push_back(item);
    const std::string newSymbol = item->GetProducer();
    TCatItem* next = nullptr;
    if (newSymbol != item->GetSymbol()) next = Find(TKey::Symbol, newSymbol, false);
    if (!next && newSymbol != item->GetDisplaySymbol()) next = Find(TKey::Display, newSymbol, false);
    item = next;
  }
  return item;
}

TCatItem* TCustomCat::AdoptFullItem(TCatItem* item) {
  if (!IsStub(item)) return item;
  std::unique_ptr<TCatItem> full = static_cast<TIndCatItem*>(item)->LoadFullItem();
  if (!full) return nullptr;
  TCatItem* raw = full.get();
  full->SetCat(nullptr);
  InsertItem(std::move(full));
  raw->SetCat(this);
  raw->ResolveLinks(this);
  return raw;
}

TCatItem* TCustomCat::FindFirstOfTyp(int32_t typ) {
  for (int32_t i = 0; i < GetCount(); ++i)
    if (GetItemAt(i)->GetTyp() == typ) return GetItemAt(i);
  if (linkedCat_)
    if (TCatItem* linked = linkedCat_->FindFirstOfTyp(typ)) return linked;
  if (indCat_) return AdoptFullItem(indCat_->FindFirstOfTyp(typ));
  return nullptr;
}

TCatItem* TCustomCat::FindDefaultItem(int32_t typ, bool fallBackToRecommended, bool includeHidden,
                                      const std::string& producer) {
  auto pick = [&](uint32_t markFlag) -> TCatItem* {
    std::vector<TCatItem*> found;
    for (int32_t i = 0; i < GetCount(); ++i) {
      TCatItem* item = GetItemAt(i);
      if (!item->HasFlag(markFlag) || (!includeHidden && !item->GetVisible()) || item->GetTyp() != typ) continue;
      if (!producer.empty() && item->GetDisplayProducer() != AnsiUpperCase(producer)) continue;
      found.push_back(item);
    }
    using P = bool (*)(const TCatItem*);
    static const P kRules[] = {
        [](const TCatItem* i) {
          return i->GetRecommended() && !i->GetNeedOrder() && !i->GetRemoved() && !i->GetDisabled();
        },
        [](const TCatItem* i) { return i->GetRecommended() && !i->GetRemoved() && !i->GetDisabled(); },
        [](const TCatItem* i) { return !i->GetNeedOrder() && !i->GetRemoved() && !i->GetDisabled(); },
        [](const TCatItem* i) { return !i->GetRemoved() && !i->GetDisabled(); },
    };
    for (P rule : kRules)
      for (TCatItem* item : found)
        if (rule(item)) return item;
    return nullptr;
  };
  TCatItem* picked = pick(TCatItem::kIsDefault);
  if (!picked && fallBackToRecommended) picked = pick(TCatItem::kRecommended);
  return picked ? AdoptFullItem(picked) : nullptr;
}

int32_t TCustomCat::CheckDuplicateSymbol(const std::string& symbol, const TCatItem* item) {
  TCatItem* other = FindOtherByDisplaySymbol(symbol, item, true);
  if (!other) return 0;
  const std::string caption = other->GetCat() ? other->GetCat()->Caption : Caption;
  CheckResult().SetMessageId(0, kMsgDuplicateSymbol, {caption, symbol});
  return kDuplicateSymbolCheck;
}

std::string TCustomCat::GetTypCaption(int32_t typ) const {
  const TCatTypeInfo* info = itemsTypeLookUp_ ? itemsTypeLookUp_->FindType(typ) : nullptr;
  return info ? info->Caption : std::string();
}

std::string TCustomCat::GetTypHint(int32_t typ) const {
  const TCatTypeInfo* info = itemsTypeLookUp_ ? itemsTypeLookUp_->FindType(typ) : nullptr;
  return info ? info->Hint : std::string();
}

int32_t TCustomCat::GetTypImageIndexOf(const std::string& displaySymbol) {
  TCatItem* item = FindByDisplaySymbol(displaySymbol);
  return item ? item->GetTypImageIndex() : -1;
}

TCatItem* TCustomCat::GetBlockPictureOf(const std::string& displaySymbol) {
  TCatItem* item = FindByDisplaySymbol(displaySymbol);
  return item ? item->GetBlockPicture() : nullptr;
}

int64_t TCustomCat::GetItemAsId(const std::string& displaySymbol) {
  TCatItem* item = FindByDisplaySymbol(displaySymbol);
  return item ? static_cast<int64_t>(reinterpret_cast<intptr_t>(item)) : -1;
}

int64_t TCustomCat::GetBlockPictureAsId(const std::string& displaySymbol) {
  TCatItem* picture = GetBlockPictureOf(displaySymbol);
  return picture ? static_cast<int64_t>(reinterpret_cast<intptr_t>(picture)) : -1;
}

bool TCustomCat::GetItemForm(TComponent* sender, TCatDisplayMode displayMode, TCustomCatItemForm0*& form,
                             TCatItem* item) {
  form = nullptr;
  if (OnGetFormEx) OnGetFormEx(sender, displayMode, item, form);
  return form != nullptr;
}

// ---- clipboard ----

void TCustomCat::RegisterClipboardFormat(uint32_t code, const std::string& caption, const std::string& hint) {
  RegisterClipboardDataType(code, caption.empty() ? Caption : caption, hint.empty() ? Hint : hint);
  clipboardCode_ = code;
}

void TCustomCat::SetClipboardCode(uint32_t code) {
  if (!FindClipboardDataType(code))
    throw EObjectStream(Format("Attempt add to unregistered clipboard code %D", {static_cast<int64_t>(code)}));
  clipboardCode_ = code;
}

bool TCustomCat::CanPaste() const {
  return HasClipboardCode() && IsEditMode() && ObjectClipboard().CurrentCode() == clipboardCode_;
}

void TCustomCat::ItemSelChange(TCatItem* item, bool getData) {
  if (OnItemSelChange) {
    try {
      OnItemSelChange(*this, item, getData);
    } catch (const Exception& e) {
      ShowError(e.Message());
    }
  }
  if (item && !item->IsEmpty()) currentItem_ = item;
}

bool TCustomCat::GetDataFromControls(TCatItem* item, bool& modified, bool validateMode, bool showErrMsg) {
  bool result = true;
  if (OnGetDataFromControls) OnGetDataFromControls(*this, item, showErrMsg, validateMode, modified, result);
  return result;
}

bool TCustomCat::RenameItemSymbol(TCatItem& item, const std::string& proposal) {
  const auto& ask = CatalogGlobals().AskNewSymbol;
  const std::string oldSymbol = item.GetSymbol();
  std::string newSymbol;
  if (!ask || !ask(oldSymbol, proposal, newSymbol)) return false;
  item.ObjectState = TCatItem::kStateRenamed;
  item.SetSymbol(newSymbol);
  for (int32_t i = 0; i < GetCount(); ++i) GetItemAt(i)->SymbolRenamed(oldSymbol, &item);
  return true;
}

std::string TCustomCat::MakeUniqueSymbol(const std::string& symbol, bool test) {
  if (test && !FindByDisplaySymbol(symbol)) return symbol;
  for (int32_t n = 1;; ++n) {
    std::string candidate = std::to_string(n) + "_" + symbol;
    if (MaxSymbolLength > 0 && static_cast<int32_t>(candidate.size()) > MaxSymbolLength)
      candidate.resize(static_cast<size_t>(MaxSymbolLength));
    if (!FindByDisplaySymbol(candidate) || n > GetCount() + 1000) return candidate;
  }
}

std::string TCustomCat::MakeNumberedSymbol(const std::string& symbol) {
  if (!FindByDisplaySymbol(symbol)) return symbol;
  for (int32_t n = 1;; ++n) {
    std::string candidate = symbol + std::to_string(n);
    if (!FindByDisplaySymbol(candidate)) return candidate;
  }
}

int32_t TCustomCat::CheckPasteItem(TCatItem*& existing, const TCatItem& newItem, bool ask) {
  if (existing && existing->GetSymbol() == newItem.GetSymbol()) return pdNothingToDecide;
  if (newItem.ObjectState == TCatItem::kStateRenamed) return pdNothingToDecide;
  TCatItem* const given = existing;
  TCatItem* found = GetFirstInChain()->FindByDisplaySymbol(newItem.GetSymbol(), false);
  if (AllowDuplicates || !found) return given && TrimStr(given->GetSymbol()).empty() ? pdNothingToDecide : pdInsertNew;
  existing = found;
  if (found->GetPredefinied()) {
    if (ask) ShowErrorId(kMsgPredefiniedNotReplaced, {newItem.GetSymbol()});
    return pdRefuse;
  }
  if (ask && AskYesNoId(kMsgReplaceExistingItem, {newItem.GetSymbol()}) != 6) {
    existing = given;
    return pdRefuse;
  }
  TCustomCat* owner = found->GetCat();
  if (owner == this) return pdReplaceOwn;
  // Project objects may still point at the replaced item: it leaves its
  // catalogue's look-ups but stays alive as long as the catalogue.
  if (owner) {
    if (std::unique_ptr<TCatItem> detached = owner->RemoveItem(found)) owner->detached_.push_back(std::move(detached));
  }
  existing = given;
  return pdReplacedInOther;
}

void TCustomCat::Relink() {
  TWaitCursor wait;
  for (int32_t i = 0; i < GetCount(); ++i) GetItemAt(i)->SetCat(this);
  for (int32_t i = 0; i < GetCount(); ++i) GetItemAt(i)->ResolveLinks(this);
}

std::unique_ptr<TCustomCat> TCustomCat::CloneTo() const {
  std::unique_ptr<TStreamableObject> obj = ClassType().CreateInstance();
  auto target = std::unique_ptr<TCustomCat>(static_cast<TCustomCat*>(obj.release()));
  target->compareObject_ = compareObject_;
  target->Id = Id;
  target->System = System;
  target->sorted_ = sorted_;
  target->is16Bit_ = is16Bit_;
  target->SetItemsTypeLookUp(itemsTypeLookUp_);
  target->HelpContext = HelpContext;
  target->GetItems().SetLimit(GetCount());
  for (int32_t i = 0; i < GetCount(); ++i) {
    std::unique_ptr<TStreamableObject> copy;
    GetItemAt(i)->GetCopy(copy);
    auto item = std::unique_ptr<TCatItem>(static_cast<TCatItem*>(copy.release()));
    item->SetCat(nullptr);
    target->InsertItem(std::move(item));
  }
  target->Relink();
  return target;
}

// ---- protection ----

void TCustomCat::WriteProtected(TObjectStream& s, const std::function<void(TObjectStream&)>& write) {
  const TCatalogGlobals& g = CatalogGlobals();
  if (!g.ProtectionCheck || !dataProtected_) {
    write(s);
    return;
  }
  const int64_t blockStart = s.GetPosition() + 8;
  auto mem = PositionedMemoryStream(blockStart, s);
  write(*mem);
  const std::string block = mem->MemoryData().substr(static_cast<size_t>(blockStart));
  s.WriteCardinal(BlockCheckWord(block, g.ProtectionByte));
  s.WriteCardinal(static_cast<uint32_t>(block.size()));
  s.Write(block.data(), block.size());
}

bool TCustomCat::CheckProtection(TObjectStream& s, std::string& block, int64_t& blockStart) {
  const TCatalogGlobals& g = CatalogGlobals();
  if (!g.ProtectionCheck || !dataProtected_) return false;
  const uint32_t check = s.ReadCardinal();
  const uint32_t length = s.ReadCardinal();
  blockStart = s.GetPosition();
  auto refuse = [&] { throw EObjectStream(Format("Can't read cat \"%S\" protected data.", {Caption})); };
  const int64_t size = s.GetSize();
  if (size >= 0 && length > size - blockStart) refuse();
  block.resize(length);
  try {
    s.Read(block.data(), length);
  } catch (const EReadError&) {
    refuse();
  }
  if (BlockCheckWord(block, g.ProtectionByte) != check) refuse();
  if (s.Decompressing()) return true;
  s.SetPosition(blockStart);
  block.clear();
  return false;
}

void TCustomCat::LoadItemsFromStream(TObjectStream& s, TCatCollection::TRecordForm form) {
  TCatCollection& items = GetItems();
  std::string block;
  int64_t blockStart = 0;
  if (form == TCatCollection::TRecordForm::Current && CheckProtection(s, block, blockStart)) {
    // A decompressing stream cannot go back: the tested block is read from memory.
    auto mem = PositionedMemoryStream(blockStart, s);
    mem->Write(block.data(), block.size());
    mem->SetPosition(blockStart);
    items.ReadRecords(*mem, form, true);
    return;
  }
  items.ReadRecords(s, form, true);
}

// ---- files and streams ----

std::unique_ptr<TObjectStream> TCustomCat::ReadFileBody(const std::string& fileName, TFileVerInfo& info) {
  // A full load reads every byte: the body is read at once and parsed in
  // memory at the positions it has in the file.
  auto file = TObjectStream::CreateVersionedNoFlag(0, fileName, info, fmOpenRead);
  const int64_t start = file->GetPosition();
  auto body = PositionedMemoryStream(start, *file);
  if (file->Decompressing()) {
    // Its length is unknown until its end (catalogue files are written uncompressed).
    for (char c;;) {
      try {
        file->Read(&c, 1);
      } catch (const EReadError&) {
        break;
      }
      body->Write(&c, 1);
    }
  } else {
    const int64_t size = file->GetSize() - start;
    std::string bytes(static_cast<size_t>(std::max<int64_t>(size, 0)), '\0');
    file->Read(bytes.data(), bytes.size());
    body->Write(bytes.data(), bytes.size());
  }
  body->SetPosition(start);
  return body;
}

void TCustomCat::ShowLoadError(const std::string& fileName, const std::exception& e) const {
  const auto* own = dynamic_cast<const Exception*>(&e);
  ShowErrorId(kMsgCatLoadError, {fileName, own ? own->Message() : std::string(e.what())});
}

void TCustomCat::LoadFromFile(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) {
  sorted_ = sorted;
  is16Bit_ = false;
  Reset();
  TCatCollection& items = GetItems();
  notLoaded_ = false;
  if (TrimStr(fileName).empty()) return;
  items.FileName = fileName;
  items.VerInfo = &info;
  TWaitCursor wait;
  try {
    LoadFromStream(*ReadFileBody(fileName, info));
  } catch (const std::exception& e) {
    if (showError) ShowLoadError(fileName, e);
  }
}

void TCustomCat::LoadFromFile16(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) {
  sorted_ = sorted;
  Reset();
  is16Bit_ = true;
  TCatCollection& items = GetItems();
  notLoaded_ = false;
  if (TrimStr(fileName).empty()) return;
  items.FileName = fileName;
  items.VerInfo = &info;
  TWaitCursor wait;
  try {
    LoadItemsFromStream(*ReadFileBody(fileName, info), TCatCollection::TRecordForm::Old);
  } catch (const std::exception& e) {
    if (showError) ShowLoadError(fileName, e);
  }
}

void TCustomCat::LoadFromStream(TObjectStream& s) {
  SetModified(false);
  notLoaded_ = false;
  LoadItemsFromStream(s, TCatCollection::TRecordForm::Current);
}

void TCustomCat::LoadFromStreamExt(TObjectStream& s) {
  SetModified(false);
  notLoaded_ = false;
  GetItems().ReadRecords(s, TCatCollection::TRecordForm::Ext, false);
}

void TCustomCat::ReadItems(TObjectStream& s) {
  notLoaded_ = false;
  GetItems().ReadRecords(s, TCatCollection::TRecordForm::Old, true);
}

void TCustomCat::StoreToStream(TObjectStream& s) {
  SetModified(false);
  WriteProtected(s, [this](TObjectStream& out) { GetItems().Store(out); });
}

void TCustomCat::StoreMaskedToStream(TObjectStream& s, uint32_t mask) {
  WriteProtected(s, [this, mask](TObjectStream& out) { GetItems().StoreMasked(out, mask); });
}

void TCustomCat::StoreToStream16(TObjectStream& s) {
  SetModified(false);
  GetItems().Store16(s);
}

void TCustomCat::StoreToStreamExt(TObjectStream& s) { GetItems().StoreExt(s); }

bool TCustomCat::SaveToFile(const std::string& fileName, TFileVerInfo& info) {
  if (CheckFileWritable(fileName)) return false;
  // A backup that cannot be made would lose the previous file: the save fails first.
  const std::string backup = BackupFileName(fileName);
  uint32_t attr = 0;
  if (GetFileAttr(fileName, attr) && IsReadOnlyFile(backup)) {
    ShowErrorId(kMsgFileNotWritable, {backup});
    return false;
  }
  TCatCollection& items = GetItems();
  items.FileName = fileName;
  items.VerInfo = &info;
  TSafeFileWriter writer(fileName, true);
  if (!writer.Open()) return false;
  try {
    bool compressed = false;
    auto s = TObjectStream::CreateVersioned(0, writer.TempName(), info, fmCreate, compressed);
    StoreToStream(*s);
    s->Close();
  } catch (const std::exception&) {
    writer.Discard();
    ShowErrorId(kMsgCatStoreError, {fileName});
    return false;
  }
  try {
    return writer.Commit();
  } catch (const std::exception&) {
    ShowErrorId(kMsgCatStoreError, {fileName});
    return false;
  }
}

// ---- stubs ----

std::string TCustomCat::ReadStubDescription(const TIndCatItem& stub) {
  TCatCollection& items = GetItems();
  TObjectStream& s = items.OpenStream();
  std::string description;
  try {
    s.SetPosition(stub.StreamPosition() + (is16Bit_ ? 4 : 18));
    s.ReadStr();  // the symbol
    description = s.ReadStr();
  } catch (...) {
    items.CloseStream();
    throw;
  }
  items.CloseStream();
  return description;
}

std::unique_ptr<TCatItem> TCustomCat::ReadFullItem(const TIndCatItem& stub) {
  TCatCollection& items = GetItems();
  TObjectStream& s = items.OpenStream();
  std::unique_ptr<TCatItem> full;
  try {
    s.SetPosition(stub.StreamPosition());
    full = s.Checked<TCatItem>(is16Bit_ ? s.Get16() : s.Get());
  } catch (...) {
    items.CloseStream();
    throw;
  }
  items.CloseStream();
  return full;
}

// ---- TCat ----

void TCat::Publish(TPropertyTable& t) {
  PublishObject(t, "IndCat", &TCat::GetIndCat, &TCat::SetIndCat);
  t.Event("OnTabEdit", &TCat::OnTabEdit);
  PublishObject(t, "PicturesCat", &TCustomCat::GetPicturesCat, &TCustomCat::SetPicturesCat);
}

void TCat::SetIndCat(TIndCat* indCat) {
  if (indCat == indCat_) return;
  indCat_ = indCat;
  FreeNotification(indCat);
  SyncIndCat();
}

void TCat::SetDataProtected(bool on) {
  const bool changed = on != GetDataProtected();
  TCustomCat::SetDataProtected(on);
  if (changed) SyncIndCat();
}

void TCat::SyncIndCat() {
  if (!indCat_) return;
  indCat_->SetDataProtected(GetDataProtected());
  indCat_->Id = Id;
  indCat_->HelpContext = HelpContext;
  indCat_->ImageIndex = ImageIndex;
  indCat_->SetTabImageIndex(GetTabImageIndex());
  indCat_->SetItemsTypeLookUp(GetItemsTypeLookUp());
  indCat_->SetPicturesCat(GetPicturesCat());
  if (indCat_->Caption.empty()) indCat_->Caption = Caption;
  if (indCat_->Hint.empty()) indCat_->Hint = Hint;
}

// ---- TIndCat ----

void TIndCat::Publish(TPropertyTable& t) {
  t.Boolean("KeepStreamOpen", &TIndCat::GetKeepStreamOpen, &TIndCat::SetKeepStreamOpen);
  PublishObject(t, "PicturesCat", &TCustomCat::GetPicturesCat, &TCustomCat::SetPicturesCat);
}

TIndCat::TIndCat() { GetItems().SetLimit(100); }

void TIndCat::SetKeepStreamOpen(bool on) {
  GetItems().KeepStreamOpen = on;
  if (!on) items_->CloseStream();
}

TCatItem* TIndCat::FindRaw(const TLookUp& key) {
  if (TCatItem* own = FindOwn(key)) return own;
  return GetLinkedCat() ? GetLinkedCat()->FindRaw(key) : nullptr;
}

void TIndCat::LoadIndex(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError, bool old) {
  const bool keepOpen = GetKeepStreamOpen();
  SetSortedQuiet(sorted);
  Reset();
  is16Bit_ = old;
  TCatCollection& items = GetItems();
  items.KeepStreamOpen = keepOpen;
  notLoaded_ = false;
  if (TrimStr(fileName).empty()) return;
  items.FileName = fileName;
  items.VerInfo = &info;
  TWaitCursor wait;
  try {
    items.SetStream(TObjectStream::CreateVersionedNoFlag(0, fileName, info, fmOpenRead));
    TObjectStream& s = items.OpenStream();
    if (s.Decompressing()) s.RaiseDamaged();  // stubs are read again by their positions
    std::string block;
    int64_t blockStart = 0;
    if (!old) CheckProtection(s, block, blockStart);
    items.ReadStubs(s, old ? TCatCollection::TRecordForm::Old : TCatCollection::TRecordForm::Current);
  } catch (const std::exception& e) {
    if (showError) ShowLoadError(fileName, e);
  }
  items.CloseStream();
}

void TIndCat::LoadFromFile(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) {
  LoadIndex(fileName, info, sorted, showError, false);
}

void TIndCat::LoadFromFile16(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) {
  LoadIndex(fileName, info, sorted, showError, true);
}

// ---- free functions ----

bool FindCatItemCached(const std::string& symbol, TCat& cache, TIndCat* indCat, TCatItem*& item) {
  item = nullptr;
  TIndCat* own = cache.GetIndCat();
  cache.SetIndCat(nullptr);
  TCatItem* hit = nullptr;
  try {
    hit = cache.FindBySymbol(symbol, true);
  } catch (...) {
    cache.SetIndCat(own);
    throw;
  }
  cache.SetIndCat(own);
  if (hit) {
    const int32_t at = cache.IndexOfItem(hit);
    if (at >= 0) {
      TCustomCat* linkedTo = hit->GetCat();
      std::unique_ptr<TCatItem> moved = cache.DeleteItemAt(at);
      moved->SetCat(linkedTo);
      cache.SetSortedQuiet(false);
      cache.GetItems().AtInsert(cache.GetCount(), std::move(moved));
    }
    item = hit;
    return true;
  }
  if (!indCat) return false;
  TCatItem* found = indCat->FindBySymbol(symbol, true);
  if (!found) return false;
  std::unique_ptr<TCatItem> full;
  if (IsStub(found)) {
    full = static_cast<TIndCatItem*>(found)->LoadFullItem();
  } else {
    std::unique_ptr<TStreamableObject> copy;
    found->GetCopy(copy);
    full.reset(static_cast<TCatItem*>(copy.release()));
  }
  if (!full) return false;
  cache.SetSortedQuiet(false);
  TCatItem* raw = full.get();
  cache.GetItems().AtInsert(cache.GetCount(), std::move(full));
  raw->SetCat(indCat);
  raw->ResolveLinks(indCat);
  cache.FreeNotification(indCat);
  if (cache.GetCount() > kCachedItems) cache.FreeItemAt(0);
  item = raw;
  return true;
}

std::string CatSymbolToDisplaySymbol(const std::string& text, TCustomCat* cat) {
  if (text.empty() || text == "\t") return {};
  const size_t tab = text.find('\t');
  const std::string symbol = tab == std::string::npos ? text : text.substr(0, tab);
  TCatItem* item = cat ? cat->FindBySymbol(symbol, true) : nullptr;
  if (item) return item->GetDisplaySymbol();
  return tab == std::string::npos ? text : text.substr(tab + 1);
}

std::string IntToCatStr(uint32_t value) { return std::to_string(value); }

}  // namespace hqz
