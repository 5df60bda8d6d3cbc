#pragma once
// The electricity supply of the building: its items are the electricity
// carriers with their shares and factors w_i. It prices every auxiliary and
// lighting electricity (only the building's system does), and at the year
// step of the room pass it sums the building's auxiliary and lighting
// electricity into its own usable energy.
#include <memory>

#include "energy/systems/common_system.h"
#include "energy/systems/system_item.h"

namespace hqz {

class TDatESystemItem : public TDatCommonSystemItem {
  HQZ_CLASS(TDatESystemItem)
 public:
  using TDatCommonSystemItem::TDatCommonSystemItem;
};

class TDatESystem : public TDatCommonSystem {
  HQZ_CLASS(TDatESystem)
 public:
  static void Publish(TPropertyTable& t);
  explicit TDatESystem(bool storedTotals = true);

  // Set only while SumElectricity runs.
  bool SummingElectricity = false;

  const TClassRef* ItemClass() const override { return &TDatESystemItem::StaticClass(); }
  TDatCommonSystem* FindParentSystem() const override;
  // While summing, the owner's auxiliary electricity of heating,
  // ventilation and hot water plus its lighting electricity; otherwise no value.
  double GetQN_System() const override;
  // The share-weighted factor of the items; no value when no item has both
  // a share and a factor. It keeps its value until the next calculation.
  double GetWequ() const override { return wequ_; }
  double GetWequ_System() const override { return wequ_; }
  void SumItems() override;
  // The items' shares of the summed electricity, without computing Wequ again.
  void SumElectricity();

  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  double wequ_ = kNoValueFloat;
};

}  // namespace hqz
