#pragma once
// The result twins of the thermal bridges: a bridge bound by its display
// symbol to the catalogue bridge whose Ψ it shows, the default bridge of a
// bridge type, the one a component lists and the building-wide default.
#include <cstdint>
#include <memory>

#include "project/items/project_item.h"

namespace hqz {

class TCatResBCItem;
class TCatThermalBridgeItem;

class TResCustomThermalBridge : public TResCustomProjectItem {
  HQZ_CLASS(TResCustomThermalBridge)
 public:
  static void Publish(TPropertyTable& t);

  // The catalogue bridge of the display symbol, found again when the item is
  // out of date; null without one.
  TCatItem* GetCatItem() const override;
  // Ψ of the catalogue bridge; no value without one.
  double GetPsil() const;
  void DataChanged() override;
  void LoadExt(TObjectStream& s) override;

 private:
  TCatThermalBridgeItem* item_ = nullptr;  // not owned
};

class TResDefThermalBridge : public TResCustomThermalBridge {
  HQZ_CLASS(TResDefThermalBridge)
 public:
  // The display symbol, the price and Typ.
  static constexpr int64_t kMinBytes = 2 + 8 + 4;

  int32_t GetTyp() const override { return typ_; }
  void LoadExt(TObjectStream& s) override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  int32_t typ_ = kNoValueInt;
};

class TResDefBCThermalBridge : public TResDefThermalBridge {
  HQZ_CLASS(TResDefBCThermalBridge)
 public:
  // The component that lists the bridge (not owned); it sets itself.
  TCatResBCItem* Component = nullptr;
};

class TResGlobalDefThermalBridge : public TResDefThermalBridge {
  HQZ_CLASS(TResGlobalDefThermalBridge)
};

}  // namespace hqz
