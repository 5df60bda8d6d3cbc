#pragma once
// The electricity supply of the building: its items are the electricity
// carriers with their shares and factors w_i. It prices every auxiliary and
// lighting electricity (only the building's system does), and at the year
// step of the room pass it sums the building's auxiliary and lighting
// electricity into its own usable energy.
#include <memory>
#include <vector>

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

  // What every auxiliary electricity is priced with: the share, w_i and
  // carrier of each counted item, resolved together once per fixed-tree scope.
  struct TPriceRow {
    double Share, W;
    int32_t WSymbolCRC32;
  };
  const std::vector<TPriceRow>& PriceRows() const {
    return priceRows_.Ref([this] { return PriceRowsOf(); });
  }

  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  void DropMemos() override {
    TDatCommonSystem::DropMemos();
    priceRows_.Drop();
  }

 private:
  double wequ_ = kNoValueFloat;
  TFixedTreeMemo<std::vector<TPriceRow>> priceRows_;
  std::vector<TPriceRow> PriceRowsOf() const;
};

}  // namespace hqz
