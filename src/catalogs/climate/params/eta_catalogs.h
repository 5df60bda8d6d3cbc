#pragma once
// The efficiency catalogues of heating and hot water: generation (H,g; W,g),
// distribution (H,d; W,d), regulation and use (H,e) and storage (H,s; W,s).
// Each item names a kind of source, installation or store and gives its
// efficiency as a range with a recommended value; the hot-water
// distribution gives one value.
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_item.h"
#include "catalogs/climate/params/param_module.h"
#include "catalogs/climate/params/range_catalog.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"

namespace hqz {

inline constexpr char kEtaHgCatFile[] = "Sprawnosci_wytwarzania_ciepla.etahg";
inline constexpr char kEtaHdCatFile[] = "Sprawnosci_przesylu_ciepla.etahd";
inline constexpr char kEtaHeCatFile[] = "Sprawnosci_regulacji_ciepla.etahe";
inline constexpr char kEtaHsCatFile[] = "Sprawnosci_akumulacji_ciepla.etahs";
inline constexpr char kEtaWgCatFile[] = "Sprawnosci_wytwarzania_cieplej_wody.etawg";
inline constexpr char kEtaWdCatFile[] = "Sprawnosci_przesylu_cieplej_wody.etawd";
inline constexpr char kEtaWsCatFile[] = "Sprawnosci_akumulacji_cieplej_wody.etaws";

// The type a new heat source takes: it has no row in the type look-up and
// hides the values until a type is chosen.
inline constexpr int32_t kEtaHgNewItemType = 254;

class TCatEtaHgItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaHgItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaHg"); }
  TCatEtaHgItem() { SetTyp(kEtaHgNewItemType); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaHdItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaHdItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaHd"); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaHeItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaHeItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaHe"); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaHsItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaHsItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaHs"); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaWgItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaWgItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaWg"); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaWsItem : public TCatRangeItem {
  HQZ_CLASS(TCatEtaWsItem)
 public:
  static void Publish(TPropertyTable& t) { PublishRange(t, "EtaWs"); }
  TDM_CatParams* ParamModule() const override;
};

class TCatEtaWdItem : public TCatParamItem {
  HQZ_CLASS(TCatEtaWdItem)
 public:
  static void Publish(TPropertyTable& t);
  double EtaWd = kNoValueFloat;
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&EtaWd}; }
};

class TDM_CatEtaHg : public TDM_CatRange {
  HQZ_CLASS(TDM_CatEtaHg)
 public:
  TDM_CatEtaHg();
  void DataModuleCreate() override;
};

class TDM_CatEtaHd : public TDM_CatRange {
  HQZ_CLASS(TDM_CatEtaHd)
 public:
  TDM_CatEtaHd();
};

class TDM_CatEtaHe : public TDM_CatRange {
  HQZ_CLASS(TDM_CatEtaHe)
 public:
  TDM_CatEtaHe();
};

class TDM_CatEtaHs : public TDM_CatRange {
  HQZ_CLASS(TDM_CatEtaHs)
 public:
  TDM_CatEtaHs();
};

class TDM_CatEtaWg : public TDM_CatRange {
  HQZ_CLASS(TDM_CatEtaWg)
 public:
  TDM_CatEtaWg();
};

// Its maximum field also keeps the typed recommended value in range.
class TDM_CatEtaWs : public TDM_CatRange {
  HQZ_CLASS(TDM_CatEtaWs)
 public:
  TDM_CatEtaWs();
};

class TDM_CatEtaWd : public TDM_CatParams {
  HQZ_CLASS(TDM_CatEtaWd)
 public:
  TDM_CatEtaWd();
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

  // The efficiency of the item of the symbol CRC-32; no value for a miss.
  double GetEtaWd(int32_t crc);

  TPropertyFloatField& PF_EtaWd() const { return *etaWd_; }

 private:
  TFileVerInfo signatures_{"VTRCDWD_1.60", "", "", "", "", true, nullptr};
  TPropertyFloatField* etaWd_ = nullptr;  // owned as a component
};

// The program's modules; null before they are made.
inline TDM_CatEtaHg* DM_CatEtaHg() { return ProgramParamModule<TDM_CatEtaHg>(); }
inline TDM_CatEtaHd* DM_CatEtaHd() { return ProgramParamModule<TDM_CatEtaHd>(); }
inline TDM_CatEtaHe* DM_CatEtaHe() { return ProgramParamModule<TDM_CatEtaHe>(); }
inline TDM_CatEtaHs* DM_CatEtaHs() { return ProgramParamModule<TDM_CatEtaHs>(); }
inline TDM_CatEtaWg* DM_CatEtaWg() { return ProgramParamModule<TDM_CatEtaWg>(); }
inline TDM_CatEtaWs* DM_CatEtaWs() { return ProgramParamModule<TDM_CatEtaWs>(); }
inline TDM_CatEtaWd* DM_CatEtaWd() { return ProgramParamModule<TDM_CatEtaWd>(); }

}  // namespace hqz
