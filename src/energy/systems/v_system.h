#pragma once
// The mechanical ventilation system: it turns the energy need of heating
// the ventilation air (QVHN) into final and primary energy with copies of
// the heating system's items, and adds the electricity of its fans.
#include <memory>

#include "energy/systems/h_system.h"
#include "energy/systems/pom_system.h"

namespace hqz {

class TDatVSystemItem : public TDatHSystemItem {
  HQZ_CLASS(TDatVSystemItem)
 public:
  static void Publish(TPropertyTable& t);
  using TDatHSystemItem::TDatHSystemItem;
  // The item's share of the mechanically ventilated area.
  double GetItemFhVmech() const;
  void StoreExt(TObjectStream& s) const override;
};

class TDatVSystem : public TDatCommonPomSystem {
  HQZ_CLASS(TDatVSystem)
 public:
  static void Publish(TPropertyTable& t);
  explicit TDatVSystem(bool storedTotals = true);

  static constexpr size_t vFan = 0;
  // q_el x t_el x FhVmech / 1000 of the fans [kWh/year].
  double GetQN_VFan_STools() const;

  const TClassRef* ItemClass() const override { return &TDatVSystemItem::StaticClass(); }
  TDatCommonSystem* FindParentSystem() const override;
  // The stored total, or while the totals are not stored the owner's QVHN.
  double GetQN_System() const override;
  // The ventilation heat is calculated with or without an installation.
  bool CanCalc() const override { return true; }
  void SumItems() override;
  // The summary text, also without an installation.
  void UpdateInstSumDescription() override;
  // The heating system's items, copied with empty working parameters, and
  // its choice of several systems.
  void CopyItemsFrom(const TDatHSystem& heating);

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;

 protected:
  bool DeviceFollowsResolvedParent() const override { return true; }
};

}  // namespace hqz
