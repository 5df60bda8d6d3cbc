/*
 * Keeps a sorted list of distinct display symbols and resolves a symbol to its material only when
 * a caller asks for the entry. The catalogue is watched through free notifications, and the list
 * is emptied when another catalogue is set or the current one goes. Adding and revalidating
 * entries tell the clients.
 */
#include "catalogs/physics/modules/mat_used_lookup.h"

#include <algorithm>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "core/stream/object_stream.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

// Presents one catalogue item as a look-up item: its display symbol, its
// description and its extended type.
class TUsedMatLookUpItem : public TCustomLookUpItem {
 public:
  // Set by Items just before the object is handed out, so the next Items call changes what an
  // earlier result shows.
  TCatItem* Item = nullptr;  // not owned
  std::string GetCaption() const override { return Item ? Item->GetDisplaySymbol() : std::string(); }
  std::string GetHint() const override { return Item ? Item->GetDescription() : std::string(); }
  int32_t GetId() const override { return Item ? Item->GetTypExt() : kNoValueInt; }
};

HQZ_DEFINE_CLASS(TUsedMatLookUp, TCustomLookUp)

TUsedMatLookUp::TUsedMatLookUp() : shown_(std::make_unique<TUsedMatLookUpItem>()) {}

TUsedMatLookUp::~TUsedMatLookUp() { SetCat(nullptr); }

void TUsedMatLookUp::SetCat(TCustomCat* cat) {
  // Setting the same catalogue again must not lose the entries, which are cleared for a real
  // change.
  if (cat == cat_) return;
  if (cat_) cat_->RemoveFreeNotification(this);
  cat_ = cat;
  if (cat_) cat_->FreeNotification(this);
  entries_.clear();
}

void TUsedMatLookUp::Notification(TComponent* component) {
  TCustomLookUp::Notification(component);
  if (component == cat_) {
    cat_ = nullptr;
    entries_.clear();
  }
}

TCatItem* TUsedMatLookUp::Find(const std::string& displaySymbol) const {
  return cat_ ? cat_->FindByDisplaySymbol(displaySymbol, true) : nullptr;
}

bool TUsedMatLookUp::AddEntry(const TCatItem& item) {
  const std::string symbol = item.GetDisplaySymbol();
  if (std::find(entries_.begin(), entries_.end(), symbol) != entries_.end()) return false;
  entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), symbol), symbol);
  NotifyClients();
  return true;
}

// Without a catalogue Find answers null for every symbol, which empties the list. Since loading
// ends here, the catalogue must be set before the list is read.
void TUsedMatLookUp::Revalidate() {
  std::erase_if(entries_, [this](const std::string& symbol) { return !Find(symbol); });
  NotifyClients();
}

TCustomLookUpItem* TUsedMatLookUp::Items(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  // An index below Count() can still give null when the material is gone, so callers must test the
  // result.
  shown_->Item = Find(entries_[static_cast<size_t>(index)]);
  return shown_->Item ? shown_.get() : nullptr;
}

void TUsedMatLookUp::Clear() {
  entries_.clear();
  CurrentText.clear();
}

void TUsedMatLookUp::LoadFromGroupStream(TObjectStream& stream) {
  std::string current = stream.ReadStr();
  const int32_t count = stream.ReadInteger();
  // The count is checked before memory is reserved for it; 2 matches the 16-bit length that
  // precedes each string. Everything is read into locals first, so a read that throws leaves the
  // current text and entries as they were.
  stream.CheckCount(count, 2);
  std::vector<std::string> entries;
  entries.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) entries.push_back(stream.ReadStr());
  CurrentText = std::move(current);
  entries_ = std::move(entries);
  Revalidate();
}

void TUsedMatLookUp::StoreToGroupStream(TObjectStream& stream) const {
  stream.WriteStr(CurrentText);
  stream.WriteInteger(static_cast<int32_t>(entries_.size()));
  for (const std::string& entry : entries_) stream.WriteStr(entry);
}

}  // namespace hqz
