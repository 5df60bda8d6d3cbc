/*
 * Runs the heat need of the ventilation air through items taken over from the heating system and
 * adds the electricity of one fan device. The owner supplies the ventilated area, the heat need
 * and the parent system, so these results have no value while there is no owner. SumItems sums in
 * the base class first, then sets the fan electricity and distributes it.
 */
#include "energy/systems/v_system.h"

#include "core/objects/published.h"
#include "core/stream/object_stream.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatVSystemItem, TDatHSystemItem)
HQZ_DEFINE_CLASS(TDatVSystem, TDatCommonPomSystem)

void TDatVSystemItem::Publish(TPropertyTable& t) { t.Float("ItemFhVmech", &TDatVSystemItem::GetItemFhVmech); }

// The share is a percentage: a share of 25 with an owner's FhVmech of 200 gives 25 x 200 / 100 =
// 50. An item outside a TDatCommonPomSystem has no value.
double TDatVSystemItem::GetItemFhVmech() const {
  const TDatCommonSystem* system = System();
  const IDatECerSystemsOwner* owner =
      system && ClassCast<TDatCommonPomSystem>(system) ? system->SystemsOwner() : nullptr;
  return owner ? DivValues(MulValues(GetShare(), owner->GetFhVmech()), 100.0) : kNoValueFloat;
}

void TDatVSystem::Publish(TPropertyTable& t) {
  PublishDevice<TDatVSystem>(t, "VFan", vFan);
  t.Float("QN_VFan_STools", &TDatVSystem::GetQN_VFan_STools);
}

TDatVSystem::TDatVSystem(bool storedTotals) : TDatCommonPomSystem(storedTotals) {
  // The slot that vFan, index 0, refers to must exist before a fan is read or loaded.
  Devices.resize(1);
  AddNewItem();
}

TDatCommonSystem* TDatVSystem::FindParentSystem() const {
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->GetParentVSystem() : nullptr;
}

double TDatVSystem::GetQN_System() const {
  if (StoredTotals) return qnSystem_;
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? owner->GetQVHN() : kNoValueFloat;
}

double TDatVSystem::GetQN_VFan_STools() const {
  const IDatECerSystemsOwner* owner = SystemsOwner();
  return owner ? DeviceEnergy(vFan, owner->GetFhVmech()) : kNoValueFloat;
}

void TDatVSystem::SumItems() {
  TDatCommonPomSystem::SumItems();
  // Any state of GetInstExist other than 1 clears the electricity, and DistributeEel runs after it
  // to work with the new figure.
  SetCalcEel(GetInstExist() == 1 ? GetQN_VFan_STools() : kNoValueFloat);
  DistributeEel();
}

void TDatVSystem::UpdateInstSumDescription() { WriteSummaryText(InstSumDescription); }

void TDatVSystem::CopyItemsFrom(const TDatHSystem& heating) {
  // The present items go first, including the one the constructor added, so a heating system
  // without items leaves none here.
  Items.FreeAll();
  D_MultiSystem = heating.D_MultiSystem;
  // The year step copies inside its fixed-tree scope.
  DropMemos();
  for (int32_t i = 0; i < heating.ItemCount(); ++i) {
    auto item = std::make_unique<TDatVSystemItem>(this);
    heating.Item(i)->CopyFieldsTo(*item);
    item->D_WorkParameters.clear();
    Items.Insert(std::move(item));
  }
}

void TDatVSystem::Load(TObjectStream& s) {
  TDatCommonPomSystem::Load(s);
  // The devices follow the base data, in the order Store writes them.
  LoadDevices(s);
}

void TDatVSystem::Store(TObjectStream& s) const {
  TDatCommonPomSystem::Store(s);
  StoreDevices(s);
}

bool TDatVSystem::IsEmpty() const { return TDatCommonPomSystem::IsEmpty() && DevicesEmpty(); }

}  // namespace hqz
