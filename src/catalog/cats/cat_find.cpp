/*
 * Finds items by symbol, display symbol, CRC or id along a chain of catalogues, using hash indexes
 * that are built when a look-up needs them and then follow the item changes. FindRaw asks the own
 * items of each linked catalogue first and the indexed catalogues after that, whose stubs are
 * exchanged for full items. FindResolved then follows replacement markers to the item meant.
 * Changes raise a stamp, so a larger LookUpStamp says that an earlier answer may no longer hold.
 */
#include <algorithm>
#include <atomic>
#include <climits>
#include <vector>

#include "catalog/base/catalog_messages.h"
#include "catalog/cats/custom_cat.h"
#include "core/checks/check_result.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// An item of this type is a marker: its producer field holds the symbol of the item to use
// instead, as ResolveReplacement reads it.
constexpr int32_t kReplacementTyp = 255;

// One counter for all catalogues, so a new stamp is larger than each one given before. Relaxed
// order is enough, since only the number counts and no other memory depends on it.
std::atomic<uint64_t> lastLookUpStamp{0};

}  // namespace

void TCustomCat::RaiseLookUpStamp() { lookUpStamp_ = lastLookUpStamp.fetch_add(1, std::memory_order_relaxed) + 1; }

// Covers what a look-up from here can reach. With own stamp 7 and linked stamp 4, a change in the
// linked catalogue gives it 8 and the result moves from 7 to 8; with a counter per catalogue it
// would become 5 and stay hidden behind the 7.
uint64_t TCustomCat::LookUpStamp() const {
  uint64_t stamp = lookUpStamp_;
  if (linkedCat_) stamp = std::max(stamp, linkedCat_->LookUpStamp());
  if (indCat_) stamp = std::max(stamp, indCat_->LookUpStamp());
  return stamp;
}

// Files the item under its keys and remembers their hashes. When a key changes, the item already
// holds the new text, so the old slots can be found only through the remembered hashes.
void TCustomCat::IndexItem(TCatItem& item) {
  const bool marker = item.GetTyp() == kReplacementTyp;
  TIndexedKeys keys;
  TCatKeyIndex::TKey key;
  TCatKeyIndex::FormTextKey(item.GetSymbol(), key);
  keys.Symbol = key.Hash;
  bySymbol_.Add(key, &item, marker);
  TCatKeyIndex::FormTextKey(item.GetDisplaySymbol(), key);
  keys.Display = key.Hash;
  byDisplay_.Add(key, &item, marker);
  // An item without a type has no CRC and stays out of this table; FindByCRC32 refuses the same
  // value.
  if (const int32_t crc = item.GetSymbolCRC(); crc != kNoValueInt) {
    TCatKeyIndex::FormNumberKey(crc, key);
    keys.HasCrc = true;
    keys.Crc = key.Hash;
    byCrc_.Add(key, &item, marker);
  }
  indexed_[&item] = keys;
}

void TCustomCat::UnindexItem(const TCatItem& item) {
  const auto at = indexed_.find(&item);
  if (at == indexed_.end()) return;
  // A copy, because erasing the entry ends the life of the original.
  const TIndexedKeys keys = at->second;
  indexed_.erase(at);
  bySymbol_.Remove(keys.Symbol, &item);
  byDisplay_.Remove(keys.Display, &item);
  if (keys.HasCrc) byCrc_.Remove(keys.Crc, &item);
}

void TCustomCat::ItemChanged(TCatItem& item, TCatCollection::TItemChange change) {
  RaiseLookUpStamp();
  if (!indexValid_) return;  // the next look-up builds it whole
  switch (change) {
    case TCatCollection::TItemChange::Added: IndexItem(item); break;
    case TCatCollection::TItemChange::Removed: UnindexItem(item); break;
    case TCatCollection::TItemChange::Keys:
      // A changed key files no new item; that is left to Added.
      if (!indexed_.contains(&item)) break;
      // Taking out comes first: IndexItem overwrites the remembered hashes, and the old slots
      // could not be found any more.
      UnindexItem(item);
      IndexItem(item);
      break;
  }
}

// The tables keep their old slots until BuildIndex resets them, so they must not be read while
// indexValid_ is false.
void TCustomCat::DropIndex() {
  RaiseLookUpStamp();
  indexValid_ = false;
  indexed_.clear();
}

void TCustomCat::BuildIndex(int32_t count) {
  // A valid index that no longer fits: the list changed past its notifications.
  if (indexValid_) RaiseLookUpStamp();
  for (TCatKeyIndex* table : {&bySymbol_, &byDisplay_, &byCrc_}) table->Reset(static_cast<size_t>(count));
  indexed_.clear();
  indexed_.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i)
    if (TCatItem* item = AsCatItem(items_->At(i))) IndexItem(*item);
  indexValid_ = true;
}

// A text that is empty after trimming still gives a key; the callers test Text and return null, so
// a blank symbol never matches items without one.
TCustomCat::TLookUp TCustomCat::TextKey(TKey kind, std::string_view text) {
  const std::string_view trimmed = KeyText(text);
  // Upper-cased once for the whole chain of catalogues: they all probe with this key.
  TLookUp key;
  key.Key = kind;
  key.Text = trimmed;
  TCatKeyIndex::FormTextKey(trimmed, key.Index);
  return key;
}

TCustomCat::TLookUp TCustomCat::NumberKey(TKey kind, int32_t number) {
  TLookUp key;
  key.Key = kind;
  key.Number = number;
  TCatKeyIndex::FormNumberKey(number, key.Index);
  return key;
}

// The exact kinds use the same upper-case index as the others and are told apart here: "ab1" and
// "AB1" share a hash, but SymbolExact with "ab1" accepts only the first.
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

// Gives the first matching item in collection order, from this catalogue alone, and notes in
// MaybeMarker whether it can be a replacement marker.
TCatItem* TCustomCat::FindOwn(const TLookUp& key) {
  const int32_t count = GetCount();
  if (count == 0) return nullptr;
  auto accept = [&](const TCatItem* item) {
    return item != key.Excluded && Matches(*item, key) && (!key.Pipe || AnsiSameText(item->GetPipeSymbol(), *key.Pipe));
  };
  // The slots hold the upper-case keys and the CRC-32 in their hash: only
  // the exact look-ups and the pipe symbol need the item itself.
  const bool slotDecides = key.Key == TKey::Symbol || key.Key == TKey::Display || key.Key == TKey::Crc;
  if (key.Key == TKey::Id) {
    // Ids have no index, so no slot tells whether the item is a marker; true makes FindResolved
    // look at the type itself.
    key.MaybeMarker = true;
    for (int32_t i = 0; i < count; ++i)
      if (TCatItem* item = AsCatItem(items_->At(i)); item && accept(item)) return item;
    return nullptr;
  }
  EnsureIndex(count);
  const bool bySymbol = key.Key == TKey::Symbol || key.Key == TKey::SymbolExact;
  const TCatKeyIndex& table = key.Key == TKey::Crc ? byCrc_ : bySymbol ? bySymbol_ : byDisplay_;
  TCatItem* found = nullptr;
  int32_t foundAt = INT32_MAX;
  table.ForEachMatch(key.Index, [&](TCatItem* item, bool marker) {
    if (slotDecides ? item == key.Excluded || (key.Pipe && !AnsiSameText(item->GetPipeSymbol(), *key.Pipe))
                    : !accept(item))
      return;
    if (!found) {
      found = item;
      // The flag has to change together with found. Left at false for a marker, FindResolved would
      // hand out the marker itself.
      key.MaybeMarker = marker;
      return;
    }
    // Several items share the key: the first in collection order wins.
    if (foundAt == INT32_MAX) foundAt = items_->IndexOf(found);
    // For matches met at positions 7, 3 and 5, the 3 replaces the 7 and the 5 is passed over.
    // Positions are fetched only from the second match on, so a unique key costs no IndexOf.
    if (const int32_t itemAt = items_->IndexOf(item); itemAt < foundAt) {
      found = item;
      foundAt = itemAt;
      key.MaybeMarker = marker;
    }
  });
  return found;
}

// Replacement markers are returned as they are; following them is left to the caller.
TCatItem* TCustomCat::FindRaw(const TLookUp& key) {
  // Every catalogue of the chain answers from its own items before any
  // indexed catalogue does: a key of the chain is found in one pass along it.
  for (TCustomCat* cat = this; cat; cat = cat->linkedCat_)
    if (TCatItem* own = cat->FindOwn(key)) return own;
  return FindInIndCats(key);
}

TCatItem* TCustomCat::FindInIndCats(const TLookUp& key) {
  // The one behind first: its indexed catalogue answers before this one's.
  if (linkedCat_)
    if (TCatItem* linked = linkedCat_->FindInIndCats(key)) return linked;
  if (!indCat_) return nullptr;
  TCatItem* found = indCat_->FindRaw(key);
  // Set again after the inner look-up, which wrote its own value. True is the cautious one: it
  // costs a type test, and ResolveReplacement returns null and ordinary items unchanged.
  key.MaybeMarker = true;
  return IsIndexStub(found) ? AdoptFullItem(found) : found;
}

TCatItem* TCustomCat::FindResolved(const TLookUp& key) {
  // Must run before the next line, because the look-up itself writes MaybeMarker.
  TCatItem* found = FindRaw(key);
  return key.MaybeMarker && FollowsReplacements() ? ResolveReplacement(found) : found;
}

TCatItem* TCustomCat::FindByDisplayKey(const TLookUp& key) {
  // The own indexes of the chain probed in one pass, each for the one item
  // of the key; the indexed catalogues, and a key that several items of a
  // catalogue share, take the whole look-up.
  for (TCustomCat* cat = this; cat; cat = cat->linkedCat_) {
    const int32_t count = cat->GetCount();
    if (count == 0) continue;
    cat->EnsureIndex(count);
    bool marker = true, several = false;
    TCatItem* found = cat->byDisplay_.FindOnly(key.Index, marker, several);
    if (several) break;
    // The marker is resolved from this catalogue, not from the one that held it, so the
    // replacement may come from anywhere in the chain.
    if (found) return marker && FollowsReplacements() ? ResolveReplacement(found) : found;
  }
  return FindResolved(key);
}

// ResolveReplacement passes false for resolve: it follows markers in its own loop, where it can
// notice a circle.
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
  // Lets CheckDuplicateSymbol ask about an item's symbol without finding that same item.
  key.Excluded = excluded;
  return FindResolved(key);
}

TCatItem* TCustomCat::FindByCRC32(int32_t crc) {
  if (crc == kNoValueInt) return nullptr;
  return FindResolved(NumberKey(TKey::Crc, crc));
}

TCatItem* TCustomCat::FindById(int32_t id) { return FindResolved(NumberKey(TKey::Id, id)); }

TCatItem* TCustomCat::FindBySymbolAndPipe(const std::string& symbol, const std::string& pipe) {
  // A handler takes the place of the whole look-up. Whatever it leaves in item, null included, is
  // the answer once markers are followed.
  if (OnFindCatItemEx) {
    TCatItem* item = nullptr;
    OnFindCatItemEx(symbol, pipe, item);
    return ResolveReplacement(item);
  }
  TLookUp key = TextKey(TKey::Symbol, symbol);
  if (key.Text.empty()) return nullptr;
  // A named local, since the key keeps only its address and needs it until the look-up returns.
  const std::string trimmedPipe = TrimStr(pipe);
  key.Pipe = &trimmedPipe;
  return FindResolved(key);
}

// Follows markers until an item of another type is reached, trying the new name as a symbol and
// then as a display symbol. Null when a name leads nowhere.
TCatItem* TCustomCat::ResolveReplacement(TCatItem* item) {
  std::vector<const TCatItem*> seen;
  while (item && item->GetTyp() == kReplacementTyp) {
    // Markers that name each other, A to B and B to A, would loop forever; meeting A a second time
    // ends it with null.
    if (std::find(seen.begin(), seen.end(), item) != seen.end()) return nullptr;
    seen.push_back(item);
    const std::string newSymbol = item->GetProducer();
    TCatItem* next = nullptr;
    // A marker that names its own key would only find itself, so that kind of look-up is left out.
    if (newSymbol != item->GetSymbol()) next = Find(TKey::Symbol, newSymbol, false);
    if (!next && newSymbol != item->GetDisplaySymbol()) next = Find(TKey::Display, newSymbol, false);
    item = next;
  }
  return item;
}

// Exchanges a stub for its full item, which this catalogue then owns; other items come back
// unchanged. Null when the full item cannot be loaded.
TCatItem* TCustomCat::AdoptFullItem(TCatItem* item) {
  if (!IsIndexStub(item)) return item;
  std::unique_ptr<TCatItem> full = static_cast<TIndCatItem*>(item)->LoadFullItem();
  if (!full) return nullptr;
  TCatItem* raw = full.get();
  // The item enters the list without a catalogue and gets this one afterwards. Links are resolved
  // last, when the item is both owned and attached.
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

// Searches the own items only, first those marked as default and then, if allowed, the recommended
// ones. A stub that is picked is exchanged for its full item.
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
    // Tried from strict to loose, each over all candidates: a recommended item that needs ordering
    // (second rule) beats an unrecommended one that does not (third). Removed and disabled items
    // fail all four, so the result can be null although candidates exist.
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
  // The other item may belong to a linked catalogue, and the message should name that one.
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

// -1 means that no item was found; a found item whose type is unknown gives 0.
int32_t TCustomCat::GetTypImageIndexOf(const std::string& displaySymbol) {
  TCatItem* item = FindByDisplaySymbol(displaySymbol);
  return item ? item->GetTypImageIndex() : -1;
}

TCatItem* TCustomCat::GetBlockPictureOf(const std::string& displaySymbol) {
  TCatItem* item = FindByDisplaySymbol(displaySymbol);
  return item ? item->GetBlockPicture() : nullptr;
}

// The id is the item's address, so it holds only as long as the item lives and means nothing in a
// saved file.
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
  // Cleared first, so that a form left over from the caller is not taken for the handler's answer.
  form = nullptr;
  if (OnGetFormEx) OnGetFormEx(sender, displayMode, item, form);
  return form != nullptr;
}
}  // namespace hqz
