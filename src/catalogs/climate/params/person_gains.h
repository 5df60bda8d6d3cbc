#pragma once
// The gains-per-person catalogue "Zyski_ciepla_od_osoby.zcoo": per level of
// physical activity, the heat flow from one person at the air temperatures
// 15 to 35 °C, read at a design temperature by linear interpolation.
#include <array>
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_catalogue.h"
#include "catalogs/climate/params/param_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TDBTabData;
class TEventFloatField;
class TQKDBRecord;

inline constexpr char kQPersonCatFile[] = "Zyski_ciepla_od_osoby.zcoo";

class TCatQPersonItem : public TCatParamItem {
  HQZ_CLASS(TCatQPersonItem)
 public:
  static constexpr int32_t kFirstTemp = 15, kLastTemp = 35;
  static constexpr size_t kTemps = kLastTemp - kFirstTemp + 1;

  TCatQPersonItem() { values_.fill(kNoValueFloat); }
  // Empty by the inherited content alone: the values do not count.
  bool IsEmpty() const override;
  TDM_CatParams* ParamModule() const override;

  // The heat flow, W, at a whole temperature 15..35 °C; another temperature
  // raises ERangeError.
  double GetValueAt(int32_t temp) const;
  void SetValueAt(int32_t temp, double value);
  // The heat flow at air temperature X (clamped to 15..35): from the value at
  // the whole degree below down by the difference to the next one's, in
  // proportion, whichever way the table runs. No value where either value
  // is missing, and for a temperature that is no number.
  double GainAtAirTemp(double x) const;

 protected:
  // The 21 values in temperature order: one block of 168 bytes.
  std::vector<TStoredValue> StoredValues() override;

 private:
  static size_t IndexOf(int32_t temp);
  std::array<double, kTemps> values_;
};

class TDM_CatQPerson : public TDM_CatParamsOf<TCatQPersonItem> {
  HQZ_CLASS(TDM_CatQPerson)
 public:
  // The table's fields bound to the current item, its one row.
  TDM_CatQPerson();
  // The table shows the new current item.
  void CurrentItemChanged() override;

  // The gain of one person of the activity of the symbol CRC-32 at air
  // temperature X; no value for a miss.
  double GainAtAirTemp(int32_t crc, double x);

  // One row: the 21 values of the current item, PF_AirTemp15 .. PF_AirTemp35.
  TQKDBRecord& R_TempAir() const { return *tempAir_; }
  TDBTabData& TD_AirTemp() const { return *airTemp_; }

 private:
  TQKDBRecord* tempAir_ = nullptr;  // owned as components
  TDBTabData* airTemp_ = nullptr;
};

inline TDM_CatQPerson* DM_CatQPerson() { return ProgramParamModule<TDM_CatQPerson>(); }

}  // namespace hqz
