/*
 * Makes a list of radiator entries act as one catalogue radiator. Loading and copying restore each
 * entry's Series pointer, and SetCat resolves each entry's symbol to its Link. The other methods
 * then answer through the linked members: single values from First(), limits from all members, and
 * a size by trying members in stored order. Until SetCat has run, entries without a Link
 * contribute nothing to these answers.
 */
#include "catalogs/physics/radiators/rad_series.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "catalog/cats/custom_cat.h"
#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// Radiator types whose series ignore the height limit when they pick the
// member to start from: bathroom radiators (6, 21), vertical smooth pipes
// (15 to 18) and the heating wall (22).
bool IgnoresHeightClass(int32_t typ) { return typ == 6 || (typ >= 15 && typ <= 18) || typ == 21 || typ == 22; }

// A height in whole millimetres.
double Millimetres(double metres) { return RoundHalfEven(metres * 1000); }

// The best of the members' selections that did not succeed.
struct TCandidate {
  TCatRadItem0* Item = nullptr;
  TRadSelection Selection;
  // Output minus load in W, negative when short, and length minus the length limit.
  double DQ = 0, DL = 0;

  // Whether Other is better than this candidate.
  bool ReplacedBy(double dQ, double dL, double load) const {
    if (!Item) return true;
    // A short newcomer wins by being less short, or by missing under 5% of the load with a smaller
    // excess length. At a load of 1000 W, one that is 40 W short and shorter in length replaces
    // even a candidate with 50 W to spare.
    if (dQ < 0) return dQ > DQ || (load > 0 && std::fabs(dQ) / load < 0.05 && dL < DL);
    // A newcomer that reaches the load wins with a smaller surplus, against any candidate that
    // falls short, or with a real surplus and a smaller excess length.
    return dQ < DQ || DQ < 0 || (dQ > 0 && dL < DL);
  }
};

}  // namespace

HQZ_DEFINE_CLASS(TCatRadSeriesItem, TCatRadItem0, .Code = 305)

TCatRadSeriesItem::TCatRadSeriesItem() : entries_(std::make_unique<TObjectCollection>(2)) {}
TCatRadSeriesItem::~TCatRadSeriesItem() = default;

int32_t TCatRadSeriesItem::GetMemberCount() const { return entries_->Count(); }

TSeriesItem* TCatRadSeriesItem::GetEntry(int32_t i) const {
  auto* entry = dynamic_cast<TSeriesItem*>(entries_->At(i));
  if (!entry) throw EConvertError("Invalid class typecast");
  return entry;
}

// Unlike GetEntry, this does not throw on an entry of another class: it gives null for that, for a
// missing link and for a link that is not a radiator, so callers must test the result.
TCatRadItem0* TCatRadSeriesItem::GetMember(int32_t i) const {
  auto* entry = dynamic_cast<TSeriesItem*>(entries_->At(i));
  return entry ? dynamic_cast<TCatRadItem0*>(entry->Link) : nullptr;
}

void TCatRadSeriesItem::InsertMember(int32_t i, std::unique_ptr<TSeriesItem> entry) {
  entry->Series = this;
  // The clamp turns a negative index into an insertion at the front and one past the end into an
  // append.
  entries_->AtInsert(std::clamp(i, 0, entries_->Count()), std::move(entry));
}

void TCatRadSeriesItem::DeleteMember(int32_t i) { entries_->AtFree(i); }

// ---- answers through the members ----

uint32_t TCatRadSeriesItem::GetConnTypes() const { return First() ? First()->GetConnTypes() : 0; }
std::string TCatRadSeriesItem::GetDztSymbol() const { return First() ? First()->GetDztSymbol() : std::string(); }

// Members without a value are passed over, so 0.4, no value and 0.6 give a smallest of 0.4. Only
// when no member has a value is the result no value.
double TCatRadSeriesItem::Extreme(double (TCatRadItem0::*get)() const, bool smallest) const {
  std::optional<double> best;
  for (int32_t i = 0; i < GetMemberCount(); ++i) {
    const TCatRadItem0* member = GetMember(i);
    if (!member) continue;
    const double v = (member->*get)();
    if (IsNoValueFloat(v)) continue;
    if (!best || (smallest ? v < *best : v > *best)) best = v;
  }
  return best.value_or(kNoValueFloat);
}

double TCatRadSeriesItem::GetMinLength() const { return Extreme(&TCatRadItem0::GetMinLength, true); }
double TCatRadSeriesItem::GetMinHeight() const { return Extreme(&TCatRadItem0::GetMinHeight, true); }
double TCatRadSeriesItem::GetMinDepth() const { return Extreme(&TCatRadItem0::GetMinDepth, true); }
double TCatRadSeriesItem::GetMaxLength() const { return Extreme(&TCatRadItem0::GetMaxLength, false); }
double TCatRadSeriesItem::GetMaxHeight() const { return Extreme(&TCatRadItem0::GetMaxHeight, false); }
double TCatRadSeriesItem::GetMaxDepth() const { return Extreme(&TCatRadItem0::GetMaxDepth, false); }
double TCatRadSeriesItem::GetLength(int32_t i) const { return First() ? First()->GetLength(i) : kNoValueFloat; }
double TCatRadSeriesItem::GetDepth(int32_t i) const { return First() ? First()->GetDepth(i) : kNoValueFloat; }
double TCatRadSeriesItem::GetHeight(int32_t i) const { return First() ? First()->GetHeight(i) : kNoValueFloat; }
double TCatRadSeriesItem::GetConnLength(int32_t i) const { return First() ? First()->GetConnLength(i) : kNoValueFloat; }
double TCatRadSeriesItem::GetConnHeight(int32_t i) const { return First() ? First()->GetConnHeight(i) : kNoValueFloat; }
double TCatRadSeriesItem::GetBeta3(int32_t v) const { return First() ? First()->GetBeta3(v) : 1; }

// ---- selection ----

TCatRadItem0* TCatRadSeriesItem::SelectSize(TRadSelection& result, double ts, double ti, double m, double load,
                                            double beta, double lMax, double hMax) {
  result = TRadSelection{};
  std::vector<TCatRadItem0*> members;
  for (int32_t i = 0; i < GetMemberCount(); ++i)
    if (TCatRadItem0* member = GetMember(i)) members.push_back(member);
  if (members.empty()) return nullptr;
  const int32_t last = static_cast<int32_t>(members.size()) - 1;
  const bool hasHmax = !IsNoValueFloat(hMax);
  const double hx = hasHmax ? Millimetres(hMax) : 0;
  // Rounding to whole millimetres lets heights be compared for equality: 0.5999999 m and 0.6 m
  // fall into the same class.
  auto height = [&](int32_t j) { return Millimetres(members[static_cast<size_t>(j)]->GetHeight(0)); };

  // The lowest member of the tallest height class within Hmax starts the walk.
  int32_t start = 0;
  if (hasHmax && !IgnoresHeightClass(GetTyp())) {
    std::optional<double> heightClass;
    // Walks down from the end and stops at the first change of height below Hmax, so it relies on
    // heights rising with the index. For 300, 500, 500, 600 and a limit of 500, start becomes 1,
    // the first of the two 500s.
    for (int32_t j = last; j >= 0; --j) {
      const double h = height(j);
      if (h > hx) continue;
      if (heightClass && h != *heightClass) break;
      heightClass = h;
      start = j;
    }
  }

  TCandidate best;
  auto tryMember = [&](int32_t j) {
    TCatRadItem0* member = members[static_cast<size_t>(j)];
    TRadSelection own;
    TCatRadItem0* chosen = member->SelectSize(own, ts, ti, m, load, beta, lMax, hMax);
    if (!chosen) return false;
    // A missing load also counts as success, so the first member to report it ends the walk.
    if (own.Status == rsFound || own.Status == rsNoLoad) {
      best = {chosen, own, 0, 0};
      return true;
    }
    const double dQ = own.Q - load, dL = chosen->GetLength(own.Index) - lMax;
    if (best.ReplacedBy(dQ, dL, load)) best = {chosen, own, dQ, dL};
    return false;
  };

  bool tried = false, found = false;
  if (hx > 0)
    for (int32_t j = start; j <= last && !found; ++j)
      if (height(j) <= hx) {
        tried = true;
        found = tryMember(j);
      }
  // Reached with no usable Hmax or when no member fits under it; the height limit is then dropped
  // so that a member can still be offered.
  if (!tried)
    for (int32_t j = start; j <= last && !found; ++j) found = tryMember(j);
  if (!best.Item) return nullptr;
  result = best.Selection;
  return best.Item;
}

// ---- members and catalogue ----

void TCatRadSeriesItem::SetCat(TCustomCat* cat) {
  // The catalogue already set takes precedence; the argument serves as owner only when there is
  // none, but is passed to the lookup either way.
  TCustomCat* own = GetCat() ? GetCat() : cat;
  TCatRadItem0::SetCat(own);
  for (int32_t i = 0; i < entries_->Count(); ++i) {
    auto* entry = dynamic_cast<TSeriesItem*>(entries_->At(i));
    if (!entry) continue;
    TCatItem* link = FindSeriesMember(entry->GetSymbol(), own, cat);
    // Only radiators count; a stub stands for its item until that is read.
    if (link && !IsIndexStub(link) && !dynamic_cast<TCatRadItem0*>(link)) link = nullptr;
    entry->Link = link;
    entry->Series = this;
    if (!link || IsIndexStub(link)) continue;
    // The type comes from the first linked member that is not a stub, and only while it is 0;
    // flags, by contrast, accumulate over the members.
    if (GetTyp() == 0) SetTyp(link->GetTyp());
    SetProducer(link->GetProducer());
    SetRadFlags(GetRadFlags() | static_cast<TCatRadItem0*>(link)->GetRadFlags());
    link->ObjectState |= ObjectState & kStateUsed;
  }
  // Goes backwards so that a removal does not shift entries still to be visited. An entry whose
  // symbol was not resolved is dropped from the series here.
  for (int32_t i = entries_->Count() - 1; i >= 0; --i) {
    auto* entry = dynamic_cast<TSeriesItem*>(entries_->At(i));
    if (!entry || !entry->Link) entries_->AtFree(i);
  }
}

void TCatRadSeriesItem::Pack() {
  TCatRadItem0::Pack();
  entries_->Pack();
  // Clearing the type lets SetCat take it afresh from the members left; a type other than 0 would
  // be kept.
  SetTyp(0);
  SetCat(GetCat());
}

void TCatRadSeriesItem::ForEachSubItem(int32_t level, int32_t limit, bool skip, const TSubItemCallback& callback) {
  TCatRadItem0::ForEachSubItem(level, limit, skip, callback);
  // Members sit one level below the series, so at the limit they are not visited.
  if (level >= limit) return;
  for (int32_t i = 0; i < entries_->Count(); ++i)
    if (auto* entry = dynamic_cast<TSeriesItem*>(entries_->At(i)); entry && entry->Link)
      entry->Link->ForEachSubItem(level + 1, limit, false, callback);
}

void TCatRadSeriesItem::Load(TObjectStream& s) {
  TCatRadItem0::Load(s);
  entries_->Load(s);
  AdoptEntries();
}

void TCatRadSeriesItem::Store(TObjectStream& s) const {
  TCatRadItem0::Store(s);
  entries_->Store(s);
}

void TCatRadSeriesItem::Load16(TObjectStream& s) {
  TCatRadItem0::Load16(s);
  SetVisible(true);
  entries_->Load16(s);
  AdoptEntries();
}

void TCatRadSeriesItem::Store16(TObjectStream& s) const {
  TCatRadItem0::Store16(s);
  entries_->Store16(s);
}

void TCatRadSeriesItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCatRadItem0::GetCopy(dest);
  auto& d = static_cast<TCatRadSeriesItem&>(*dest);
  std::unique_ptr<TStreamableObject> list;
  entries_->GetCopy(list);
  d.entries_.reset(static_cast<TObjectCollection*>(list.release()));
  // The copied entries must point back to the new series, not to the source.
  d.AdoptEntries();
}

void TCatRadSeriesItem::AdoptEntries() {
  for (int32_t i = 0; i < entries_->Count(); ++i)
    if (auto* entry = dynamic_cast<TSeriesItem*>(entries_->At(i))) entry->Series = this;
}

}  // namespace hqz
