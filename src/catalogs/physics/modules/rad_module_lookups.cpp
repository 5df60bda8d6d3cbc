/*
 * Keeps a user's choice of catalogue items as two lists: entries that hold a display symbol with
 * its item, and bare texts the catalogue does not know. Revalidate sorts every text into one of
 * the two, and loading, adding and reading a stale list all go through it. Reading starts at
 * Count, which compares the catalogue's change stamp with the stored one, and Items calls Count
 * first. Saving writes both lists as one sequence, which loading reads back.
 */
#include "catalogs/physics/modules/rad_module_lookups.h"

#include <algorithm>

#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TRadSelectionLookUp, TCustomLookUp)

TRadSelectionLookUp::TRadSelectionLookUp() : shown_(std::make_unique<TLookUpItem>()) {}

TRadSelectionLookUp::~TRadSelectionLookUp() = default;

// The entries point to items of the old catalogue and are dropped, while the unresolved texts stay
// for the next Revalidate.
void TRadSelectionLookUp::SetCat(TCustomCat* cat) {
  if (cat == cat_) return;
  if (cat_) RemoveFreeNotification(cat_);
  cat_ = cat;
  if (cat_) FreeNotification(cat_);
  entries_.clear();
  stamp_ = cat_ ? cat_->ChangeStamp : 0;
}

void TRadSelectionLookUp::SetSubLookUp(TCustomLookUp* subLookUp) {
  auto* sub = dynamic_cast<TSubLookUp*>(subLookUp);
  if (sub == subLookUp_) return;
  if (subLookUp_) RemoveFreeNotification(subLookUp_);
  subLookUp_ = sub;
  if (subLookUp_) FreeNotification(subLookUp_);
}

// The entries hold pointers to the catalogue's items, so they must go together with it.
void TRadSelectionLookUp::Notification(TComponent* component) {
  TCustomLookUp::Notification(component);
  if (component == cat_) {
    cat_ = nullptr;
    entries_.clear();
  }
  if (component == subLookUp_) subLookUp_ = nullptr;
}

int32_t TRadSelectionLookUp::Count() const {
  if (IsStale()) const_cast<TRadSelectionLookUp*>(this)->Revalidate();
  return static_cast<int32_t>(entries_.size());
}

TCustomLookUpItem* TRadSelectionLookUp::Items(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  // Read only after Count, which may have replaced entries_.
  const TCatAuxEntry& entry = entries_[static_cast<size_t>(index)];
  // One shared item is overwritten at each call, so a returned pointer shows its entry only until
  // the next call.
  TLookUpItem& shown = *shown_;
  TCatItem* item = entry.Item;
  shown.StoreCaption(item ? item->GetDisplaySymbol() : entry.Text);
  shown.StoreId(item ? item->GetTypExt() : kNoValueInt);
  const ICatTypeLookUp* types = cat_ ? cat_->GetItemsTypeLookUp() : nullptr;
  shown.StoreIdStr(item && types ? cat_->GetTypHint(item->GetTypExt()) : entry.Text);
  shown.StoreHint(item ? "\xA4@" + IntToCatStr(cat_ ? cat_->Id : 0) + "." + item->GetSymbol() + "\xA4!B" +
                             item->GetDisplaySymbol() + "!b\r\n" + item->GetDescription()
                       : std::string());
  shown.ItemData = item;
  return &shown;
}

void TRadSelectionLookUp::Clear() {
  entries_.clear();
  unresolved_.clear();
  CurrentText.clear();
}

void TRadSelectionLookUp::Revalidate() {
  // The stamp is raised before the clients are told, so a client that asks for Count in reply does
  // not start another pass.
  stamp_ = CoreGlobals().DataVersion;
  if (cat_) stamp_ = std::max(stamp_, cat_->ChangeStamp);
  TCatAuxList kept;
  std::vector<std::string> missing;
  const auto take = [&](const std::string& text) {
    if (TCatItem* item = cat_ ? cat_->FindByDisplaySymbol(text, true) : nullptr)
      kept.push_back({text, item});
    else
      missing.push_back(text);
  };
  // Known entries come first and recovered texts are appended: entries A, C and a recovered B
  // become A, C, B.
  for (const TCatAuxEntry& entry : entries_) take(entry.Text);
  for (const std::string& text : unresolved_) take(text);
  entries_ = std::move(kept);
  unresolved_ = std::move(missing);
  NotifyClients();
}

bool TRadSelectionLookUp::AddEntry(TCatItem& item) {
  Revalidate();
  for (const TCatAuxEntry& entry : entries_)
    if (entry.Item == &item) return false;
  const std::string text = item.GetDisplaySymbol();
  // The item goes before the first entry with a greater symbol: B added to A, C stops at C and
  // lands between them.
  auto at = entries_.begin();
  while (at != entries_.end() && !(at->Item && at->Item->GetDisplaySymbol() > text)) ++at;
  entries_.insert(at, {text, &item});
  NotifyClients();
  return true;
}

void TRadSelectionLookUp::LoadFromGroupStream(TObjectStream& stream) {
  entries_.clear();
  unresolved_.clear();
  CurrentText = stream.ReadStr();
  const int32_t count = stream.ReadInteger();
  stream.CheckCount(count, 2);
  for (int32_t i = 0; i < count; ++i) unresolved_.push_back(stream.ReadStr());
  Revalidate();
}

void TRadSelectionLookUp::StoreToGroupStream(TObjectStream& stream) const {
  stream.WriteStr(CurrentText);
  // The count covers both lists, as loading reads exactly that many texts.
  stream.WriteInteger(static_cast<int32_t>(entries_.size() + unresolved_.size()));
  for (const TCatAuxEntry& entry : entries_) stream.WriteStr(entry.Text);
  for (const std::string& text : unresolved_) stream.WriteStr(text);
}

}  // namespace hqz
