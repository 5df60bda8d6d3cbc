#pragma once
// The hot-water use catalogue "Zuzycie_cieplej_wody.vcw": per building type
// the daily hot-water use per reference unit (user, passenger, resident,
// bed ...) and the reference values of that building type. The reference
// unit is kept as one byte among the item's doubles.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/climate/params/param_item.h"
#include "catalogs/climate/params/param_module.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {

class TPropertyStringField;

inline constexpr char kVcwCatFile[] = "Zuzycie_cieplej_wody.vcw";
inline constexpr char kVcwSignature[] = "VTRCDVCW1.60";

// The building type a new item takes (LUp_Type of the module: 1
// "Budynki jednorodzinne").
inline constexpr int32_t kVcwNewItemType = 1;

// Reference units (LUp_RUnits; its no-id row has an empty caption).
enum TVcwReferenceUnit : int32_t {
  ruUser = 0,
  ruPassenger = 1,
  ruResident = 2,
  ruSleepingPlace = 3,
  ruBed = 4,
  ruPupil = 5,
  ruEmployee = 6,
  ruVisitor = 7
};

class TCatVcwItem : public TCatParamItem {
  HQZ_CLASS(TCatVcwItem)
 public:
  static void Publish(TPropertyTable& t);
  TCatVcwItem() { SetTyp(kVcwNewItemType); }

  double Vcw = kNoValueFloat;     // dm³ per reference unit and day
  double RefVcw = kNoValueFloat;  // reference daily use, dm³ per unit and day
  double Refa1 = kNoValueFloat;   // reference usable area per unit, m²
  double Refbt = kNoValueFloat;   // reference dimensionless use time, days per year

  // The reference unit; the integer no value for none. A unit that one
  // byte cannot hold is stored as none.
  int32_t GetRUnit() const;
  void SetRUnit(int32_t unit);
  // The caption of the reference unit; empty for none and for a unit that
  // LUp_RUnits does not know.
  std::string GetRUnitStr() const;
  // The units of the use per reference unit: those of PF_RUnit with "#" the
  // unit's caption, and those of PF_Vcw for an unknown unit.
  std::string GetUnits() const;

  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&Vcw, &rUnit_, &RefVcw, &Refa1, &Refbt}; }

 private:
  uint8_t rUnit_ = kNoValueByte;
};

class TDM_CatVcw : public TDM_CatParams {
  HQZ_CLASS(TDM_CatVcw)
 public:
  TDM_CatVcw();
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

  // The use per reference unit of the item of the symbol CRC-32; no value
  // for a miss.
  double GetVcw(int32_t crc);
  // The caption of a reference unit; nothing for none and for a unit
  // without a row.
  std::optional<std::string> RUnitCaption(int32_t unit) const;

  // The building types of the hot-water catalogue (its LUp_Types).
  TParamTypesLookUp& LUp_Type() const { return LUp_Types(); }
  TLookUp& LUp_RUnits() const { return *rUnits_; }
  TPropertyFloatField& PF_Vcw() const { return *vcw_; }
  TPropertyLookUpField& PF_RUnit() const { return *rUnit_; }
  TPropertyStringField& PF_Units() const { return *units_; }

 private:
  TFileVerInfo signatures_{kVcwSignature, "", "", "", "", true, nullptr};
  TLookUp* rUnits_ = nullptr;              // owned as a component
  TPropertyFloatField* vcw_ = nullptr;     // owned as a component
  TPropertyLookUpField* rUnit_ = nullptr;  // owned as a component
  TPropertyStringField* units_ = nullptr;  // owned as a component
};

// The program's module; null before it is made.
inline TDM_CatVcw* DM_CatVcw() { return ProgramParamModule<TDM_CatVcw>(); }

}  // namespace hqz
