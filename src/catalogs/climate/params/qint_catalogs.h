#pragma once
// The internal-gains catalogue "Wewnetrzne_zyski_ciepla.qint" (per kind of
// building, the mean unit power of internal heat gains q_int in W/m² of
// floor area) and the device-gains catalogue (per kind of device, the heat
// gain of one device in W), each a range: minimum, recommended, maximum.
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_catalogue.h"
#include "catalogs/climate/params/param_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatLookUp;

inline constexpr char kQintCatFile[] = "Wewnetrzne_zyski_ciepla.qint";
inline constexpr char kQintSignature[] = "VTRCDQIN1.60";
inline constexpr char kQDevCatFile[] = "Zyski_ciepla_wytwarzane_przez_typy_urzadzen.zctu";

class TCatQintItem : public TCatParamItem {
  HQZ_CLASS(TCatQintItem)
 public:
  static void Publish(TPropertyTable& t);
  double QintMin = kNoValueFloat, D_QintRec = kNoValueFloat, QintMax = kNoValueFloat;
  // The typed value, else the mean of the range, else its one end given.
  double GetQintRec() const { return RecommendedValue(QintMin, D_QintRec, QintMax); }
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&QintMin, &D_QintRec, &QintMax}; }
};

class TCatQDevItem : public TCatParamItem {
  HQZ_CLASS(TCatQDevItem)
 public:
  static void Publish(TPropertyTable& t);
  double QDevMin = kNoValueFloat, D_QDevRec = kNoValueFloat, QDevMax = kNoValueFloat;
  double GetQDevRec() const { return RecommendedValue(QDevMin, D_QDevRec, QDevMax); }
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&QDevMin, &D_QDevRec, &QDevMax}; }
};

class TDM_CatQint : public TDM_CatParamsOf<TCatQintItem> {
  HQZ_CLASS(TDM_CatQint)
 public:
  TDM_CatQint();
  void DataModuleCreate() override;
  // q_int of the building kind of the symbol CRC-32; no value for a miss.
  double GetQintRec(int32_t crc);
  // The catalogue as the look-up of the q_int fields of rooms and build
  // parts (the items by the CRC-32 of their symbols).
  TCatLookUp& CLUp_Qint() const { return *lookUp_; }

 private:
  TCatLookUp* lookUp_ = nullptr;  // owned as a component
};

class TDM_CatQDev : public TDM_CatParamsOf<TCatQDevItem> {
  HQZ_CLASS(TDM_CatQDev)
 public:
  TDM_CatQDev();
  void DataModuleCreate() override;
  // The gain of one device of the kind of the symbol CRC-32; no value for a miss.
  double GetQDevRec(int32_t crc);
};

// The program's modules; null before they are made.
inline TDM_CatQint* DM_CatQint() { return ProgramParamModule<TDM_CatQint>(); }
inline TDM_CatQDev* DM_CatQDev() { return ProgramParamModule<TDM_CatQDev>(); }

}  // namespace hqz
