#pragma once
// The lighting catalogues of the energy certificate and the internal gains:
// the maximum unit lighting power of public buildings with its reference
// values (PNL), the yearly use times of lighting (TLUsage), the daylight
// factor (FD), the absence factor (FO), the maintenance factor (MF), the
// luminaire factor beta (BetaL) and the installed general lighting power
// per room purpose with its illuminance (QLight). The PNL module maps the
// building types onto its six building groups.
#include <bitset>
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_catalogue.h"
#include "catalogs/climate/params/param_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TLookUpGroup;
class TSubLookUp;

inline constexpr char kPNLCatFile[] = "max_wartosci_mocy_jednostkowych_oswietlenia.pnl";
inline constexpr char kTLUsageCatFile[] = "Czasy_uzytkowania_oswietlenia.tlusage";
inline constexpr char kFDCatFile[] = "Wplyw_swiatla_dziennego.fd";
inline constexpr char kFOCatFile[] = "Wplyw_nieobecnosci_pracownikow.fo";
inline constexpr char kMFCatFile[] = "wspolczynnik_utrzymania_poziomu_oswietlenia.mf";
inline constexpr char kBetaLCatFile[] = "Wartosci_wspolczynnika_B.Beta";
inline constexpr char kQLightCatFile[] = "Wartosci_oswietlenia_ogolnego.QLight";
inline constexpr char kPNLSignature[] = "VTRCDPNL1.60";
inline constexpr char kTLUsageSignature[] = "VTRCDTLU1.60";
inline constexpr char kFDSignature[] = "VTRCDFD_1.60";
inline constexpr char kFOSignature[] = "VTRCDF0_1.60";  // a digit zero after F
inline constexpr char kMFSignature[] = "VTRCDMF_1.60";

// ---- items ----

class TCatPNLItem : public TCatParamItem {
  HQZ_CLASS(TCatPNLItem)
 public:
  static void Publish(TPropertyTable& t);
  double PNL = kNoValueFloat;     // W/m², maximum unit lighting power
  double RefPNL = kNoValueFloat;  // W/m², reference power
  double Reft0 = kNoValueFloat;   // h/year, reference use time
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&PNL, &RefPNL, &Reft0}; }
};

class TCatTLUsageItem : public TCatParamItem {
  HQZ_CLASS(TCatTLUsageItem)
 public:
  static void Publish(TPropertyTable& t);
  double TDUsage = kNoValueFloat, TNUsage = kNoValueFloat;  // h/year, day and night
  // Day and night together; no value unless both are given.
  double GetTOUsage() const;
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&TDUsage, &TNUsage}; }
};

class TCatFDItem : public TCatParamItem {
  HQZ_CLASS(TCatFDItem)
 public:
  static void Publish(TPropertyTable& t);
  double FD = kNoValueFloat;
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&FD}; }
};

class TCatFOItem : public TCatParamItem {
  HQZ_CLASS(TCatFOItem)
 public:
  static void Publish(TPropertyTable& t);
  double FO = kNoValueFloat;
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&FO}; }
};

class TCatMFItem : public TCatParamItem {
  HQZ_CLASS(TCatMFItem)
 public:
  static void Publish(TPropertyTable& t);
  double MFMin = kNoValueFloat, D_MFRec = kNoValueFloat, MFMax = kNoValueFloat;
  double GetMFRec() const { return RecommendedValue(MFMin, D_MFRec, MFMax); }
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&MFMin, &D_MFRec, &MFMax}; }
};

class TCatBetaLItem : public TCatParamItem {
  HQZ_CLASS(TCatBetaLItem)
 public:
  static void Publish(TPropertyTable& t);
  double Beta = kNoValueFloat;
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&Beta}; }
};

class TCatQLightItem : public TCatParamItem {
  HQZ_CLASS(TCatQLightItem)
 public:
  static void Publish(TPropertyTable& t);
  // W/m², installed power; lx, illuminance.
  double QLightMin = kNoValueFloat, D_QLightRec = kNoValueFloat, QLightMax = kNoValueFloat, Lux = kNoValueFloat;
  double GetQLightRec() const { return RecommendedValue(QLightMin, D_QLightRec, QLightMax); }
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&QLightMin, &D_QLightRec, &QLightMax, &Lux}; }
};

// ---- modules ----

// The building groups of PNL (its item types).
enum TPNLBuildingGroup : int32_t {
  pgOffices = 1,
  pgSchools = 2,
  pgHospitals = 3,
  pgRestaurants = 4,
  pgSports = 5,
  pgShopping = 6
};

class TDM_CatPNL : public TDM_CatParamsOf<TCatPNLItem> {
  HQZ_CLASS(TDM_CatPNL)
 public:
  // The group sub-look-ups over the building types of DM_CatBuilding when
  // it exists, each on its row of LUp_Types.
  TDM_CatPNL();
  void DataModuleCreate() override;

  // The building group of a building type: the one group whose sub-look-up
  // holds it; no value when it lies in several (type 8 lies in all) or in
  // none. Groups gets the tags of every group that holds it.
  int32_t GetPNLTypeOfBuildingType(int32_t buildingType, std::bitset<256>& groups) const;
  // The catalogue's preferred item of the building type's group; null
  // without group or item.
  TCatPNLItem* FindItemForBuildingType(int32_t buildingType);

  TLookUpGroup& LUpG_TypeToBuildingType() const { return *groups_; }

 private:
  TLookUpGroup* groups_ = nullptr;  // owned as a component, as are its members
};

class TDM_CatTLUsage : public TDM_CatParamsOf<TCatTLUsageItem> {
  HQZ_CLASS(TDM_CatTLUsage)
 public:
  TDM_CatTLUsage();
  void DataModuleCreate() override;
};

class TDM_CatFD : public TDM_CatParamsOf<TCatFDItem> {
  HQZ_CLASS(TDM_CatFD)
 public:
  TDM_CatFD();
  void DataModuleCreate() override;
};

class TDM_CatFO : public TDM_CatParamsOf<TCatFOItem> {
  HQZ_CLASS(TDM_CatFO)
 public:
  TDM_CatFO();
  void DataModuleCreate() override;
};

class TDM_CatMF : public TDM_CatParamsOf<TCatMFItem> {
  HQZ_CLASS(TDM_CatMF)
 public:
  TDM_CatMF();
  void DataModuleCreate() override;
  // The inherited loading: the catalogue with its documents, pictures and
  // blocks as the switches ask.
  void LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;
};

class TDM_CatBetaL : public TDM_CatParamsOf<TCatBetaLItem> {
  HQZ_CLASS(TDM_CatBetaL)
 public:
  TDM_CatBetaL();
  void DataModuleCreate() override;
};

class TDM_CatQLight : public TDM_CatParamsOf<TCatQLightItem> {
  HQZ_CLASS(TDM_CatQLight)
 public:
  TDM_CatQLight();
  void DataModuleCreate() override;
};

inline TDM_CatPNL* DM_CatPNL() { return ProgramParamModule<TDM_CatPNL>(); }
inline TDM_CatTLUsage* DM_CatTLUsage() { return ProgramParamModule<TDM_CatTLUsage>(); }
inline TDM_CatFD* DM_CatFD() { return ProgramParamModule<TDM_CatFD>(); }
inline TDM_CatFO* DM_CatFO() { return ProgramParamModule<TDM_CatFO>(); }
inline TDM_CatMF* DM_CatMF() { return ProgramParamModule<TDM_CatMF>(); }
inline TDM_CatBetaL* DM_CatBetaL() { return ProgramParamModule<TDM_CatBetaL>(); }
inline TDM_CatQLight* DM_CatQLight() { return ProgramParamModule<TDM_CatQLight>(); }

}  // namespace hqz
