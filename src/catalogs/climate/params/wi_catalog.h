#pragma once
// The primary-energy factor catalogue "Nosniki_energii_koncowej.wi": the
// final-energy carriers with the factor w_i of non-renewable primary energy
// needed to produce and deliver one unit of the carrier to the building.
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_item.h"
#include "catalogs/climate/params/param_module.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {

inline constexpr char kWiCatFile[] = "Nosniki_energii_koncowej.wi";
inline constexpr char kWiSignature[] = "VTRCDWI_1.60";

// Carrier types of LUp_Types (the no-id row is "Domyślny").
enum TWiCarrierType : int32_t {
  ctNone = 0,
  ctFuel = 2,
  ctCogeneration = 3,
  ctLocalSystem = 4,
  ctElectricity = 5,
  ctOther = 240
};

class TCatWiItem : public TCatParamItem {
  HQZ_CLASS(TCatWiItem)
 public:
  static void Publish(TPropertyTable& t);
  double Wi = kNoValueFloat;
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&Wi}; }
};

class TDM_CatWi : public TDM_CatParams {
  HQZ_CLASS(TDM_CatWi)
 public:
  TDM_CatWi();
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

  // The factor of the carrier of the symbol CRC-32; no value for a miss.
  double GetWi(int32_t crc);

  TPropertyFloatField& PF_Wi() const { return *wi_; }

 private:
  TFileVerInfo signatures_{kWiSignature, "", "", "", "", true, nullptr};
  TPropertyFloatField* wi_ = nullptr;  // owned as a component
};

// The program's module; null before CreateClimateModules.
TDM_CatWi* DM_CatWi();
TDM_CatWi& CreateWiModule();
void FreeWiModule();

}  // namespace hqz
