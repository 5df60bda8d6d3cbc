#include "catalog/cats/custom_cat.h"

#include <algorithm>

#include "catalog/base/catalog_globals.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// The published properties by which a referrer names a catalogue.
constexpr const char* kReferrerProps[] = {"Cat", "PicturesCat"};

}  // namespace

HQZ_DEFINE_CLASS(TCustomCat, TComponent)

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

TCustomCat::TCustomCat() : NewCatItemClassTypeId(kNoValueInt) { RaiseLookUpStamp(); }

TCustomCat::~TCustomCat() {
  // From here on no item reaches this catalogue through its link.
  alive_.reset();
  while (!referrers_.empty()) ClearReferrer(referrers_.back());
  ReleaseListedItems();
  SetLinkedCat(nullptr);
  if (backLink_) {
    backLink_->linkedCat_ = nullptr;
    backLink_->RaiseLookUpStamp();
  }
  // The items go while the catalogue they tell of their going is whole.
  DropIndex();
  items_.reset();
  for (auto& item : detached_) item->ForgetCat();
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
  if (component == linkedCat_ || component == indCat_) RaiseLookUpStamp();
  if (component == linkedCat_) linkedCat_ = nullptr;
  if (component == backLink_) backLink_ = nullptr;
  if (component == indCat_) indCat_ = nullptr;
  if (component == picturesCat_) picturesCat_ = nullptr;
  DialogGoing(component);
  if (component == itemsTypeLookUpComponent_) {
    itemsTypeLookUp_ = nullptr;
    itemsTypeLookUpComponent_ = nullptr;
  }
  RemoveReferrer(component);
  // Copies of a catalogue's items kept here (the recent-items cache) go with
  // it: their catalogue and the links they resolved in it are gone.
  if (items_ && component != this)
    for (int32_t i = GetCount() - 1; i >= 0; --i)
      if (GetItemAt(i)->WasLinkedTo(component)) FreeItemAt(i);
}

void TCustomCat::SetDataProtected(bool on) { dataProtected_ = on; }

void TCustomCat::SetSorted(bool on) {
  // The first of several items of one key may change.
  RaiseLookUpStamp();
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
    if (sorted_) RaiseLookUpStamp(), items_->Resort();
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

std::unique_ptr<TCatCollection> TCustomCat::CreateItems() const {
  return std::make_unique<TCatCollection>(kItemsCapacity);
}

TCatCollection& TCustomCat::GetItems() {
  if (!items_) {
    items_ = CreateItems();
    items_->OnKeysChanged = [this](TCatItem& item, TCatCollection::TItemChange change) { ItemChanged(item, change); };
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

void TCustomCat::TakeOwnership(TCatItem& item) {
  if (item.GetCat() == this) return;
  // A copy still names the catalogue of its original: it forgets it first,
  // so that a class which keeps a catalogue it has takes this one.
  item.ForgetCat();
  item.SetCat(this);
}

int32_t TCustomCat::InsertItem(std::unique_ptr<TCatItem> item) {
  if (!item) return -1;
  TakeOwnership(*item);
  ChangeStamp = CoreGlobals().DataVersion;
  return GetItems().InsertItem(std::move(item));
}

void TCustomCat::InsertItemAt(int32_t index, std::unique_ptr<TCatItem> item) {
  if (!item) return;
  TakeOwnership(*item);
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
  ReleaseListedItems();
  currentItem_ = nullptr;
  if (!items_) return;
  DropIndex();
  try {
    items_->FreeAll();
  } catch (const std::exception&) {
    items_.reset();
    GetItems();
  }
  items_->ForceCloseStream();
}

void TCustomCat::ListItem(TCatItem& item) {
  if (std::find(listed_.begin(), listed_.end(), &item) != listed_.end()) return;
  TCatCollection* owner = item.GetList();
  listed_.push_back(&item);
  ChangeStamp = CoreGlobals().DataVersion;
  GetItems().InsertItem(std::unique_ptr<TCatItem>(&item));
  item.SetList(owner);
}

void TCustomCat::ReleaseListedItems() {
  while (!listed_.empty()) {
    TCatItem* item = listed_.back();
    listed_.pop_back();
    if (currentItem_ == item) currentItem_ = nullptr;
    const int32_t index = items_ ? items_->IndexOf(item) : -1;
    if (index < 0) continue;
    TCatCollection* owner = item->GetList();
    // Owned by its own catalogue: taken out here, never freed.
    (void)items_->Take(index).release();
    item->SetList(owner);
  }
}

std::vector<std::unique_ptr<TCatItem>> TCustomCat::ReleaseItems() {
  ReleaseListedItems();
  std::vector<std::unique_ptr<TCatItem>> released;
  while (GetCount() > 0) released.push_back(DeleteItemAt(0));
  if (items_) items_->ForceCloseStream();
  return released;
}

void TCustomCat::Reset() {
  ReleaseListedItems();
  currentItem_ = nullptr;
  DropIndex();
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
  RaiseLookUpStamp();
  if (currentItem_ == item) currentItem_ = nullptr;
}

// ---- chain ----

void TCustomCat::SetLinkedCat(TCustomCat* cat) {
  if (cat == linkedCat_) return;
  RaiseLookUpStamp();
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

// ---- selection, editing and symbols ----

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

void TCustomCat::Relink() {
  TWaitCursorScope wait;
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
}  // namespace hqz
