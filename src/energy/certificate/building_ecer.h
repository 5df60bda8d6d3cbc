#pragma once
// The building's certificate object: the address, the kind of the building,
// the licence and the designer with the stamp picture. Its function follows
// the building type of the global data unless stored.
#include <cstdint>
#include <memory>
#include <string>

#include "energy/certificate/custom_ecer.h"

namespace hqz {

// Building types 0, 1 and 7: single-family, multi-family, other residential.
bool IsResidentialBuildingTypeForECer(int32_t buildingType);

class TDatBuildingECer : public TCustomDatECer {
  HQZ_CLASS(TDatBuildingECer)
 public:
  static void Publish(TPropertyTable& t);
  TDatBuildingECer();

  std::string D_BuildingAddress, D_BuildingPlace, D_BuildingKind;
  int8_t D_BuildingNew = 1, D_BuildingExists = kNoValueShortInt;
  double PowersDate = kNoValueFloat;
  std::string D_Designer, PowersNo;
  // Kept in the project file and copied; nothing reads it.
  std::string StoredText;
  TStoredVectPicture DesignerStampPicture;

  int32_t ObjFunction() const override;
  int32_t ECerMakingDataNeededOption() const override;
  // No value reads as "Nie wyznaczaj świadectw", as its combo shows it.
  int32_t GetObjMakeECer() const override;
  std::string GetObjPurpose() const override;
  double GetObjAresidential() const override;
  double GetObjANonResidential() const override;

  std::string GetBuildingAddress() const;
  std::string GetBuildingPlace() const;
  std::string GetDesigner() const;
  std::string GetBuildingMeteoStation() const;
  // Either flag set to a new value sets the other to its opposite.
  void SetD_BuildingNew(int8_t value);
  void SetD_BuildingExists(int8_t value);
  int32_t GetD_BuildingNew() const { return D_BuildingNew; }
  int32_t GetD_BuildingExists() const { return D_BuildingExists; }
  void SetD_BuildingNewValue(int32_t value) { SetD_BuildingNew(static_cast<int8_t>(value)); }
  void SetD_BuildingExistsValue(int32_t value) { SetD_BuildingExists(static_cast<int8_t>(value)); }
  std::string GetBuildingKind() const { return D_BuildingKind; }
  // The electricity system first.
  void Clear() override;
  std::string GetPowersDateStr() const { return DateText(PowersDate); }
  bool SetPowersDateStr(const std::string& text) { return SetDateText(text, PowersDate); }
  double GetA() const;
  double GetVe() const;
  double GetAVe() const;
  double GetAwe() const;
  double GetFheated() const;
  double EnergyArea() const override { return GetFheated(); }
  void UpdateIndicators() override {}

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

}  // namespace hqz
