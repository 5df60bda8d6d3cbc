/*
 * Implements a series: a catalogue item made of member symbols, each linked to a real item.
 * Loading brings in only the symbols; SetCat then finds the items through FindSeriesMember, takes
 * type and producer from them and drops members that found none. Walks over sub-items and
 * processing go through these links, so they reach members only after SetCat. Links are plain
 * pointers to items owned elsewhere, while the series owns its member entries.
 */
#include "catalog/items/series_items.h"

#include "catalog/cats/custom_cat.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// The same number as TCatReplaceItem::kTyp; the two must stay equal for markers to be recognised.
constexpr int32_t kReplacementTyp = 255;

bool IsMarker(const TCatItem* item) { return item && item->GetTyp() == kReplacementTyp; }

}  // namespace

HQZ_DEFINE_CLASS(TSymbol, TLinesItem, .Code = 356)
HQZ_DEFINE_CLASS(TSymbolAndCatItem, TSymbol)
HQZ_DEFINE_CLASS(TSeriesItem, TSymbolAndCatItem, .Code = 304)
HQZ_DEFINE_CLASS(TCatSeriesItem, TSDPPicBloCatItem, .Code = 396)

// ---- TSymbol ----

void TSymbol::SetSymbol(const std::string& text) { symbol_ = TrimStr(text); }
bool TSymbol::IsEmpty() const { return TrimStr(symbol_).empty(); }

void TSymbol::Load(TObjectStream& s) {
  std::string field = s.ReadStr();
  // A field may carry a display symbol after a TAB; "A1", TAB, "A-1" is loaded as "A1".
  if (const size_t tab = field.find('\t'); tab != std::string::npos) field.resize(tab);
  SetSymbol(field);
}

void TSymbol::Load16(TObjectStream& s) { SetSymbol(s.ReadStr()); }
void TSymbol::Store(TObjectStream& s) const { s.WriteStr(symbol_); }
void TSymbol::Store16(TObjectStream& s) const { s.WriteStr(symbol_); }

void TSymbol::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TLinesItem::GetCopy(dest);
  static_cast<TSymbol&>(*dest).symbol_ = symbol_;
}

// While linked, the item's present symbol is written, so a symbol changed in the catalogue reaches
// the stream although symbol_ still holds the old one.
void TSymbolAndCatItem::Store(TObjectStream& s) const { s.WriteStr(Link ? Link->GetSymbol() : symbol_); }
void TSymbolAndCatItem::Store16(TObjectStream& s) const { Store(s); }

void TSymbolAndCatItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSymbol::GetCopy(dest);
  static_cast<TSymbolAndCatItem&>(*dest).Link = Link;
}

// ---- TSeriesItem ----

void TSeriesItem::SetSymbol(const std::string& text) {
  TSymbol::SetSymbol(text);
  // Cleared first, so a member without a series or catalogue does not keep a link that belongs to
  // its former symbol.
  Link = nullptr;
  TCustomCat* cat = Series ? Series->GetCat() : nullptr;
  if (!cat) return;
  try {
    Link = cat->FindBySymbol(symbol_, true);
  } catch (const std::exception&) {
    // A search that throws counts as not found; the symbol itself has already been set.
    Link = nullptr;
  }
}

void TSeriesItem::GetLineText(int32_t, std::string& text) const { text = "%P" + PadStrRight(symbol_, 6, true) + " "; }

void TSeriesItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSymbolAndCatItem::GetCopy(dest);
  static_cast<TSeriesItem&>(*dest).Series = Series;
}

// ---- TCatSeriesItem ----

TCatSeriesItem::TCatSeriesItem() : members_(std::make_unique<TObjectCollection>(2)) {}

// An entry of another class raises an error here, whereas the loops below skip such entries.
TSeriesItem* TCatSeriesItem::GetMember(int32_t index) const {
  auto* member = dynamic_cast<TSeriesItem*>(members_->At(index));
  if (!member) throw EConvertError("Invalid class typecast");
  return member;
}

void TCatSeriesItem::InsertMember(int32_t index, std::unique_ptr<TSeriesItem> member) {
  member->Series = this;
  // An index past the end appends: 9 with two members becomes 2.
  members_->AtInsert(std::min(index, members_->Count()), std::move(member));
}

// The item returned belongs to a catalogue, not to the caller. Full items are returned directly,
// and a full marker counts as not found. Only index stubs are followed to their replacement or
// read in full, and the latter can add an item to Own.
TCatItem* FindSeriesMember(const std::string& symbol, TCustomCat* own, TCustomCat* given) {
  auto lookUp = [&](auto find) -> TCatItem* {
    TCatItem* found = own ? find(own) : nullptr;
    // Own has precedence; Given is asked only if it is another catalogue and Own had no match.
    if (!found && given && given != own) found = find(given);
    return found;
  };
  TCatItem* found = lookUp([&](TCustomCat* c) { return c->FindBySymbol(symbol, true); });
  if (!found) return nullptr;
  if (!IsIndexStub(found)) return IsMarker(found) ? nullptr : found;
  auto resolve = [&](TCatItem* marker) { return lookUp([&](TCustomCat* c) { return c->ResolveReplacement(marker); }); };
  // Any other kind of catalogue, or none, is content with the stub or with the marker's target,
  // and nothing is read or inserted.
  if (!dynamic_cast<TCat*>(own)) return IsMarker(found) ? resolve(found) : found;
  // A working catalogue holds full items: the stub's item is read and adopted.
  std::unique_ptr<TCatItem> full = static_cast<TIndCatItem*>(found)->LoadFullItem();
  if (IsMarker(full.get())) {
    // The target is sought before the marker is released, because the marker is the argument of
    // the search.
    TCatItem* target = resolve(full.get());
    full.reset();
    if (IsIndexStub(target))
      full = static_cast<TIndCatItem*>(target)->LoadFullItem();
    else
      return target;
  }
  // A failed read, or a replacement that is itself a marker, gives no member.
  if (!full || IsMarker(full.get())) return nullptr;
  // The pointer is kept because the next line gives ownership to the catalogue. Links are resolved
  // last, once the item is in the catalogue and knows it.
  TCatItem* raw = full.get();
  own->InsertItem(std::move(full));
  raw->SetCat(own);
  raw->ResolveLinks(own);
  return raw;
}

void TCatSeriesItem::SetCat(TCustomCat* cat) {
  // A catalogue already set stays; the one passed in then serves only as the second place to
  // search.
  TCustomCat* own = GetCat() ? GetCat() : cat;
  TSDPPicBloCatItem::SetCat(own);
  for (int32_t i = 0; i < members_->Count(); ++i) {
    auto* member = dynamic_cast<TSeriesItem*>(members_->At(i));
    if (!member) continue;
    member->Link = FindSeriesMember(member->GetSymbol(), own, cat);
    member->Series = this;
    TCatItem* link = member->Link;
    if (!link || IsIndexStub(link)) continue;
    // The type comes from the first full member if the series has none, but the producer is
    // overwritten by each, so the last one counts. Members of types 3 and 5 make a series of type
    // 3.
    if (GetTyp() == kNoValueInt) SetTyp(link->GetTyp());
    SetProducer(link->GetProducer());
    // A used series marks its members as used; the flag is only added here, not taken away.
    if (!IsMarker(link)) link->ObjectState |= ObjectState & kStateUsed;
  }
  // Runs backwards so that freeing an entry does not shift those still to be visited.
  for (int32_t i = members_->Count() - 1; i >= 0; --i) {
    auto* member = dynamic_cast<TSeriesItem*>(members_->At(i));
    if (!member || !member->Link) members_->AtFree(i);
  }
}

void TCatSeriesItem::Pack() {
  TSDPPicBloCatItem::Pack();
  members_->Pack();
  // Clearing the type lets the SetCat below take it afresh from the members that remain.
  SetTyp(kNoValueInt);
  SetCat(GetCat());
  ResolveLinks(GetCat());
}

void TCatSeriesItem::ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) {
  TSDPPicBloCatItem::ForEachSubItem(level, limit, skip, callback);
  // Members are visited one level deeper: with Limit 1, a call at level 0 reaches them, and a
  // nested series stops at its own members.
  if (level >= limit) return;
  for (int32_t i = 0; i < members_->Count(); ++i)
    if (auto* member = dynamic_cast<TSeriesItem*>(members_->At(i)); member && member->Link)
      member->Link->ForEachSubItem(level + 1, limit, false, callback);
}

// The base class is not called; processing is passed entirely to the linked items.
void TCatSeriesItem::ProcessItem(TProcessArgs& args) {
  for (int32_t i = 0; i < members_->Count(); ++i)
    if (auto* member = dynamic_cast<TSeriesItem*>(members_->At(i)); member && member->Link)
      member->Link->ProcessItem(args);
}

void TCatSeriesItem::Load(TObjectStream& s) {
  TSDPPicBloCatItem::Load(s);
  members_->Load(s);
  // Only the way back to the series is set here; finding the items is left to SetCat.
  for (int32_t i = 0; i < members_->Count(); ++i)
    if (auto* member = dynamic_cast<TSeriesItem*>(members_->At(i))) member->Series = this;
}

void TCatSeriesItem::Store(TObjectStream& s) const {
  TSDPPicBloCatItem::Store(s);
  members_->Store(s);
}

void TCatSeriesItem::Store16(TObjectStream& s) const {
  // Only the plain item part is written, without the members; the user is then told that the
  // series cannot be saved in this form.
  TSDPCatItem::Store16(s);
  ShowError(Format("Element o symbolu %S z katalogu %S nie może być zapisany w wersji 16 bitowej."_cp,
                   {GetSymbol(), GetCat() ? GetCat()->Caption : std::string()}));
}

void TCatSeriesItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDPPicBloCatItem::GetCopy(dest);
  auto& d = static_cast<TCatSeriesItem&>(*dest);
  std::unique_ptr<TStreamableObject> list;
  members_->GetCopy(list);
  d.members_.reset(static_cast<TObjectCollection*>(list.release()));
  // The copied entries still point to the source series and must be turned to the new one. Their
  // links go on sharing the same catalogue items.
  for (int32_t i = 0; i < d.members_->Count(); ++i)
    if (auto* member = dynamic_cast<TSeriesItem*>(d.members_->At(i))) member->Series = &d;
}

}  // namespace hqz
