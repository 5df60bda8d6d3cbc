/*
 * Weights the electricity carriers' factors by their shares and splits the building's auxiliary
 * and lighting electricity among them. SumItems is the ordinary calculation and also sets the
 * weighted factor; SumElectricity repeats only the summing, with a flag that makes GetQN_System
 * answer the owner's needs.
 */
#include "energy/systems/e_system.h"

#include <algorithm>

#include "core/objects/published.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatESystemItem, TDatCommonSystemItem)
HQZ_DEFINE_CLASS(TDatESystem, TDatCommonSystem)

void TDatESystem::Publish(TPropertyTable& t) {
  t.Add(ReadOnlyFieldProp<&TDatESystem::SummingElectricity>("SummingElectricity", TPropKind::Boolean));
}

// The first item can be added here because ItemClass already resolves to this class.
TDatESystem::TDatESystem(bool storedTotals) : TDatCommonSystem(storedTotals) { AddNewItem(); }

TDatCommonSystem* TDatESystem::FindParentSystem() const {
  const IDatECerOwner* owner = ECerOwner();
  return owner ? owner->GetParentESystem() : nullptr;
}

double TDatESystem::GetQN_System() const {
  if (!SummingElectricity) return kNoValueFloat;
  const IDatECerSystemsOwner* owner = SystemsOwner();
  if (!owner) return kNoValueFloat;
  TNoValueSum sum;
  for (double q : {owner->GetQNH_stools(), owner->GetQNV_stools(), owner->GetQNW_stools(), owner->GetQNL_system()})
    sum.Add(q);
  return sum.Value();
}

void TDatESystem::SumItems() {
  if (!CanCalc()) return;
  SumCalcItems();
  TNoValueSum wequ;
  const bool all = CountsAllItems();
  for (int32_t i = 0; i < ItemCount(); ++i) {
    const TDatCommonSystemItem* item = Item(i);
    const double w = item->GetW(), share = item->GetShare();
    // The share is a percentage: 60 at 2.5 and 40 at 0 give 1.5 + 0 = 1.5. An item lacking either
    // number is skipped, and the remaining shares are not scaled up.
    if (!IsNoValueFloat(w) && !IsNoValueFloat(share)) wequ.Add(share * w / 100);
    if (!all) break;
  }
  wequ_ = wequ.Value();
}

void TDatESystem::SumElectricity() {
  struct TFlag {
    bool& Flag;
    // The destructor clears the flag on every way out, an exception included.
    ~TFlag() { Flag = false; }
  } flag{SummingElectricity};
  SummingElectricity = true;
  // The qualified call bypasses this class's SumItems, leaving wequ_ untouched.
  TDatCommonSystem::SumItems();
}

std::vector<TDatESystem::TPriceRow> TDatESystem::PriceRowsOf() const {
  const int32_t count = CountsAllItems() ? ItemCount() : std::min(ItemCount(), 1);
  std::vector<TPriceRow> rows;
  rows.reserve(count);
  for (int32_t i = 0; i < count; ++i) {
    const TDatCommonSystemItem* item = Item(i);
    rows.push_back({item->GetShare(), item->GetW(), item->GetWSymbolCRC32()});
  }
  return rows;
}

void TDatESystem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TDatCommonSystem::GetCopy(dest);
  // Copied so that the duplicate answers GetWequ before its own first calculation.
  static_cast<TDatESystem&>(*dest).wequ_ = wequ_;
}

}  // namespace hqz
