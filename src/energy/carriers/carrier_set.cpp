/*
 * Keeps one item per energy carrier, found by its WSymbolCRC32, with five energy values for each
 * use. AddToCarrier and Merge reach their item through ItemOf, which creates it when the carrier
 * is new. Clear moves the items to a spare list that ItemOf draws on before allocating, so
 * refilling a set reuses its objects. Load and Store share one stream layout, while StoreExt
 * leaves the writing of items to the hook in CarrierGlobals.
 */
#include "energy/carriers/carrier_set.h"

#include <algorithm>
#include <vector>

#include "core/stream/object_stream.h"
#include "energy/carriers/carrier_globals.h"
#include "energy/systems/ecer_owner.h"

namespace hqz {

HQZ_DEFINE_CLASS(TEnergyCarrierSystemData, TDatObject)
HQZ_DEFINE_CLASS(TDatEnergyCarrierSetItem, TDatObject)
HQZ_DEFINE_CLASS(TDatEnergyCarrierSet, TDatObject)

// ---- one use ----

void TEnergyCarrierSystemData::AddFrom(const TEnergyCarrierSystemData& other) {
  for (size_t v = 0; v < Values.size(); ++v) AddToFloatValue(Values[v], other.Values[v]);
}

// True while nothing has been added since ItemOf filled the values with no-value; a stored 0
// counts as content.
bool TEnergyCarrierSystemData::IsEmpty() const {
  return std::all_of(Values.begin(), Values.end(), [](double v) { return IsNoValueFloat(v); });
}

// ---- one carrier ----

TDatEnergyCarrierSetItem::TDatEnergyCarrierSetItem() {
  for (TEnergyCarrierSystemData& use : Uses) use.Owner = this;
}

TDatEnergyCarrierSet* TDatEnergyCarrierSetItem::Set() const { return ClassCast<TDatEnergyCarrierSet>(Owner); }

// Climbs from the item to its set and on to the set's owner, which must implement IDatECerOwner;
// if a link is missing the area is no-value.
double TDatEnergyCarrierSetItem::Area() const {
  const TDatEnergyCarrierSet* set = Set();
  const auto* ecer = set ? dynamic_cast<const IDatECerOwner*>(set->Owner) : nullptr;
  return ecer ? ecer->GetObjAfforEP() : kNoValueFloat;
}

// ---- the set ----

TDatEnergyCarrierSetItem* TDatEnergyCarrierSet::FindItem(int32_t crc) const {
  for (TStreamableObject* obj : Items) {
    auto* item = static_cast<TDatEnergyCarrierSetItem*>(obj);
    if (item->WSymbolCRC32 == crc) return item;
  }
  return nullptr;
}

TDatEnergyCarrierSetItem& TDatEnergyCarrierSet::ItemOf(int32_t crc) {
  if (TDatEnergyCarrierSetItem* found = FindItem(crc)) return *found;
  std::unique_ptr<TStreamableObject> kept;
  if (!spare_.empty()) {
    kept = std::move(spare_.back());
    spare_.pop_back();
  } else {
    kept = std::make_unique<TDatEnergyCarrierSetItem>();
  }
  auto& item = static_cast<TDatEnergyCarrierSetItem&>(*kept);
  item.Owner = this;
  item.WSymbolCRC32 = crc;
  // A spare item still holds the numbers of its last use, which would otherwise be added to the
  // new ones.
  for (TEnergyCarrierSystemData& use : item.Uses) use.Values.fill(kNoValueFloat);
  return static_cast<TDatEnergyCarrierSetItem&>(*Items.Add(std::move(kept)));
}

void TDatEnergyCarrierSet::Clear() {
  // Going from the back keeps the remaining indices valid as items are taken out. An object of
  // another class does not go to the spares and is freed here.
  for (int32_t i = Items.Count() - 1; i >= 0; --i)
    if (std::unique_ptr<TStreamableObject> item = Items.Take(i); dynamic_cast<TDatEnergyCarrierSetItem*>(item.get()))
      spare_.push_back(std::move(item));
}

void TDatEnergyCarrierSet::AddToCarrier(int32_t use, int32_t crc, bool auxiliary, double qn, double qk, double qp) {
  if (IsNoValueInt(crc)) return;
  // Comes before the check of the use, so a carrier has its item even if the use is out of range
  // and no value is added.
  TDatEnergyCarrierSetItem& item = ItemOf(crc);
  if (use < 0 || use >= kCarrierUseCount) return;
  std::array<double, 5>& v = item.Uses[static_cast<size_t>(use)].Values;
  using D = TEnergyCarrierSystemData;
  // Auxiliaries have final and primary energy only, so qn is not used in this branch.
  if (auxiliary) {
    AddToFloatValue(v[D::QK_stools], qk);
    AddToFloatValue(v[D::QP_stools], qp);
  } else {
    AddToFloatValue(v[D::QN_system], qn);
    AddToFloatValue(v[D::QK_system], qk);
    AddToFloatValue(v[D::QP_system], qp);
  }
}

void TDatEnergyCarrierSet::Merge(const TDatEnergyCarrierSet& other) {
  for (TStreamableObject* obj : other.Items) {
    const auto& from = static_cast<const TDatEnergyCarrierSetItem&>(*obj);
    if (IsNoValueInt(from.WSymbolCRC32)) continue;
    // A carrier new to this set starts from no-value; one already here has its values added use by
    // use.
    TDatEnergyCarrierSetItem& to = ItemOf(from.WSymbolCRC32);
    for (size_t u = 0; u < to.Uses.size(); ++u) to.Uses[u].AddFrom(from.Uses[u]);
  }
}

void TDatEnergyCarrierSet::Load(TObjectStream& s) {
  const int32_t count = s.ReadInteger();
  // Checked against the stored size of an item before the count is used to reserve memory.
  s.CheckCount(count, TDatEnergyCarrierSetItem::kStoredBytes);
  std::vector<std::unique_ptr<TDatEnergyCarrierSetItem>> read;
  read.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    auto item = std::make_unique<TDatEnergyCarrierSetItem>();
    item->Owner = this;
    item->WSymbolCRC32 = s.ReadInteger();
    for (TEnergyCarrierSystemData& use : item->Uses)
      for (double& v : use.Values) v = s.ReadDouble();
    read.push_back(std::move(item));
  }
  // The old items go only after the whole list has been read, so an exception while reading leaves
  // the set as it was.
  Items.FreeAll();
  Items.SetLimit(count);
  for (auto& item : read) Items.Insert(std::move(item));
}

// Writes the count, then for each item its carrier and the values use by use; Load reads in this
// same order, so the two must change together.
void TDatEnergyCarrierSet::Store(TObjectStream& s) const {
  s.WriteInteger(Items.Count());
  for (TStreamableObject* obj : Items) {
    const auto& item = static_cast<const TDatEnergyCarrierSetItem&>(*obj);
    s.WriteInteger(item.WSymbolCRC32);
    for (const TEnergyCarrierSystemData& use : item.Uses)
      for (double v : use.Values) s.WriteDouble(v);
  }
}

// Without the record that writes an item's texts no item can be written,
// and the count says so.
void TDatEnergyCarrierSet::StoreExt(TObjectStream& s) const {
  const auto& write = CarrierGlobals().WriteItemResultTexts;
  s.WriteInteger(write ? Items.Count() : 0);
  if (!write) return;
  for (TStreamableObject* obj : Items) write(static_cast<const TDatEnergyCarrierSetItem&>(*obj), s);
}

void TDatEnergyCarrierSet::Assign(const TDatEnergyCarrierSet& from) {
  Items.FreeAll();
  for (TStreamableObject* obj : from.Items) {
    const auto& source = static_cast<const TDatEnergyCarrierSetItem&>(*obj);
    auto item = std::make_unique<TDatEnergyCarrierSetItem>();
    item->Owner = this;
    item->WSymbolCRC32 = source.WSymbolCRC32;
    // Only the numbers are copied, so each use keeps the Owner its new item gave it in the
    // constructor.
    for (size_t u = 0; u < item->Uses.size(); ++u) item->Uses[u].Values = source.Uses[u].Values;
    Items.Insert(std::move(item));
  }
}

void TDatEnergyCarrierSet::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // A dest handed in by the caller must already be a TDatEnergyCarrierSet, as the cast below does
  // not check it.
  if (!dest) dest = ClassType().CreateInstance();
  TDatObject::GetCopy(dest);
  static_cast<TDatEnergyCarrierSet&>(*dest).Assign(*this);
}

}  // namespace hqz
