#pragma once
// The auxiliary-power catalogue "Moce_jednostkowe_ukladow_pomocniczych.qel":
// per kind of auxiliary device (pumps, drives and controls of boilers and
// heat pumps, solar pumps, substation control, fans) the mean unit power
// related to the usable area and the mean yearly running time, each a range
// with a recommended value. The systems offer each device's items through
// a sub-look-up of the kinds.
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_item.h"
#include "catalogs/climate/params/param_module.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {

class TSubLookUp;

inline constexpr char kQelCatFile[] = "Moce_jednostkowe_ukladow_pomocniczych.qel";
inline constexpr char kQelSignature[] = "VTRCDQEL1.60";

// Kinds of auxiliary devices (LUp_Types; the no-id row is "Domyślny").
enum TQelDeviceType : int32_t {
  qtNone = 0,
  qtHeatingCirculationPumps = 1,
  qtHeatingBufferPumps = 5,
  qtHeatingBoilerDrives = 10,
  qtHeatingHeatPumpDrives = 15,
  qtHeatingSolarPumps = 20,
  qtHotWaterCirculationPumps = 25,
  qtHotWaterStorePumps = 30,
  qtHotWaterBoilerDrives = 35,
  qtHotWaterHeatPumpDrives = 40,
  qtHotWaterSolarPumps = 45,
  qtSubstationControl = 50,
  qtFans = 55,
  qtOtherHeating = 240,
  qtOtherHotWater = 241,
  qtOtherVentilation = 242,
  qtOtherSubstation = 243
};

class TCatQelItem : public TCatParamItem {
  HQZ_CLASS(TCatQelItem)
 public:
  static void Publish(TPropertyTable& t);
  double QelMin = kNoValueFloat, D_QelRec = kNoValueFloat, QelMax = kNoValueFloat;
  double TelMin = kNoValueFloat, D_TelRec = kNoValueFloat, TelMax = kNoValueFloat;
  // The recommended values; an item of the kinds "Inne ..." (240 to 243)
  // gives one only when it is typed.
  double GetQelRec() const;
  double GetTelRec() const;
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override {
    return {&QelMin, &D_QelRec, &QelMax, &TelMin, &D_TelRec, &TelMax};
  }

 private:
  double Recommended(double min, double typedRec, double max) const;
};

class TDM_CatQel : public TDM_CatParams {
  HQZ_CLASS(TDM_CatQel)
 public:
  TDM_CatQel();
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

  // The recommended unit power and running time of the item of the symbol
  // CRC-32; no value for a miss.
  double GetQelRec(int32_t crc);
  double GetTelRec(int32_t crc);

  const TRangeFields& Qel() const { return qel_; }
  const TRangeFields& Tel() const { return tel_; }
  // The kinds a system's auxiliary device offers: "Domyślny", "Brak" and
  // the device's own kinds.
  TSubLookUp& SLup_HPompCir() const { return *subLookUps_[0]; }
  TSubLookUp& SLup_HPompBuf() const { return *subLookUps_[1]; }
  TSubLookUp& SLup_HBoilerAut() const { return *subLookUps_[2]; }
  TSubLookUp& SLup_HHeatPompAut() const { return *subLookUps_[3]; }
  TSubLookUp& SLup_HSolPompAut() const { return *subLookUps_[4]; }
  TSubLookUp& SLup_WPompCir() const { return *subLookUps_[5]; }
  TSubLookUp& SLup_WPompBuf() const { return *subLookUps_[6]; }
  TSubLookUp& SLup_WBoilerAut() const { return *subLookUps_[7]; }
  TSubLookUp& SLup_WHeatPompAut() const { return *subLookUps_[8]; }
  TSubLookUp& SLup_WSolPompAut() const { return *subLookUps_[9]; }
  TSubLookUp& SLup_HWStation() const { return *subLookUps_[10]; }
  TSubLookUp& SLup_VFan() const { return *subLookUps_[11]; }

 private:
  TFileVerInfo signatures_{kQelSignature, "", "", "", "", true, nullptr};
  TRangeFields qel_{}, tel_{};
  TSubLookUp* subLookUps_[12] = {};  // owned as components
};

// The program's module; null before it is made.
inline TDM_CatQel* DM_CatQel() { return ProgramParamModule<TDM_CatQel>(); }

}  // namespace hqz
