#include "catalog/cats/custom_cat.h"

#include "core/base/core_globals.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "records/lookups/lookup.h"
#include "records/base/scope_guards.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCat, TCustomCat)
HQZ_DEFINE_CLASS(TIndCat, TCustomCat)

// ---- TCat ----

void TCat::Publish(TPropertyTable& t) {
  t.Add(ObjectProp("IndCat", &TCat::GetIndCat, &TCat::SetIndCat));
  t.Event("OnTabEdit", &TCat::OnTabEdit);
  t.Add(ObjectProp("PicturesCat", &TCustomCat::GetPicturesCat, &TCustomCat::SetPicturesCat));
  t.Add(ObjectProp("ItemsClassTypeLookUp", &TCat::GetItemsClassTypeLookUp, &TCat::SetItemsClassTypeLookUp));
}

void TCat::SetItemsClassTypeLookUp(TCustomLookUp* lookUp) {
  if (lookUp == itemsClassTypeLookUp_) return;
  itemsClassTypeLookUp_ = lookUp;
  if (lookUp) FreeNotification(lookUp);
}

void TCat::Notification(TComponent* component) {
  TCustomCat::Notification(component);
  if (component == itemsClassTypeLookUp_) itemsClassTypeLookUp_ = nullptr;
}

void TCat::SetIndCat(TIndCat* indCat) {
  if (indCat == indCat_) return;
  RaiseLookUpStamp();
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
  indCat_->SetImages(GetImages());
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
  t.Add(ObjectProp("PicturesCat", &TCustomCat::GetPicturesCat, &TCustomCat::SetPicturesCat));
}

TIndCat::TIndCat() { GetItems().SetLimit(100); }

std::unique_ptr<TCatCollection> TIndCat::CreateItems() const {
  auto items = std::make_unique<TIndCatCollection>(kItemsCapacity);
  items->KeepStreamOpen = keepStreamOpen_;
  return items;
}

void TIndCat::SetKeepStreamOpen(bool on) {
  keepStreamOpen_ = on;
  if (!items_) return;
  items_->KeepStreamOpen = on;
  if (!on) items_->CloseStream();
}

void TIndCat::LoadIndex(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError, bool old) {
  SetSortedQuiet(sorted);
  Reset();
  is16Bit_ = old;
  TCatCollection& items = GetItems();
  notLoaded_ = false;
  if (old) {
    items.LoadIndexFromFile16(fileName, this, GetCompareObject(), sorted, showError, info);
    return;
  }
  auto checkWords = [this](TObjectStream& s) {
    std::string block;
    int64_t blockStart = 0;
    CheckProtection(s, block, blockStart);
  };
  items.LoadIndexFromFile(fileName, this, checkWords, GetCompareObject(), sorted, showError, info);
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
  {
    TFinally restore([&] { cache.SetIndCat(own); });
    hit = cache.FindBySymbol(symbol, true);
  }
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
  if (IsIndexStub(found)) {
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
