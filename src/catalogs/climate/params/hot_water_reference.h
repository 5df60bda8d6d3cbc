#pragma once
// The hot-water reference catalogue "Wartosci_referencyjne_energii_dla_wody.epw":
// per building or dwelling type, the values of a reference building for hot
// water, which the user keeps and edits as a catalogue.
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_catalogue.h"
#include "catalogs/climate/params/param_item.h"
#include "core/values/no_value.h"

namespace hqz {

inline constexpr char kEPWCatFile[] = "Wartosci_referencyjne_energii_dla_wody.epw";
inline constexpr char kEPWSignature[] = "VTRCDEPW1.60";

class TCatEPWItem : public TCatParamItem {
  HQZ_CLASS(TCatEPWItem)
 public:
  static void Publish(TPropertyTable& t);
  double AreaForPerson = kNoValueFloat;  // m² per reference unit
  double EPWRef = kNoValueFloat;         // kWh/(m²·year), primary energy
  double HotWater = kNoValueFloat;       // dm³ per unit and day
  double QKWRef = kNoValueFloat;         // kWh/(m²·year), for heating the water
  double TReduct = kNoValueFloat;        // reduction factor of the use time

  // The sum of those of the area, hot water, water-heating and primary
  // energy that have values; no value when none has.
  double GetSum() const;
  // The same sum as the item keeps it, renewed on every data change and
  // before it is read.
  double GetSum3() const;
  void DataChanged() override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&AreaForPerson, &EPWRef, &HotWater, &QKWRef, &TReduct}; }

 private:
  mutable double sum3_ = kNoValueFloat;
};

class TDM_CatEPW : public TDM_CatParamsOf<TCatEPWItem> {
  HQZ_CLASS(TDM_CatEPW)
 public:
  TDM_CatEPW();
  void DataModuleCreate() override;
  // The water-heating energy may exceed the primary energy by 50 at most
  // (text 1881 with both fields).
  void PF_QKWRefCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                          uint8_t& result, bool& useDefaultProc);
};

inline TDM_CatEPW* DM_CatEPW() { return ProgramParamModule<TDM_CatEPW>(); }

}  // namespace hqz
