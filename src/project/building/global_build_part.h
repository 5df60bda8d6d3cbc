#pragma once
// The building: the root of the building tree, with what only the building
// as a whole has (the external heated volume and the ratio Ve/Vi, the
// envelope and facade-wall areas, the compactness A/Ve, the volume printed
// in the certificate) and its certificate object.
#include <cstdint>
#include <memory>
#include <string>

#include "project/buildparts/energy_parts.h"

namespace hqz {

class TDatBuildingECer;
class TDM_DatGlobalHQZ;
class TPropertyFloatField;

class TDatGlobalBuildPart : public TDatMultyGroupBuildPart {
  HQZ_CLASS(TDatGlobalBuildPart)
 public:
  static void Publish(TPropertyTable& t);
  TDatGlobalBuildPart();
  ~TDatGlobalBuildPart() override;

  double D_Vhe = kNoValueFloat, D_VeToVi = kNoValueFloat, D_Fhwe = kNoValueFloat, D_Fwe = kNoValueFloat,
         D_FhBC = kNoValueFloat;
  std::string D_ForFhwe, D_ForFwe;
  double C_FhBC = kNoValueFloat, C_Fwe = kNoValueFloat;
  // The number of storeys the last calculation run counted (the floors summed
  // into the building); no value when it found none.
  int32_t FloorNo = kNoValueInt;

  const std::string& GetD_ForVhe() const { return forVhe_; }
  // Stores the text, then drops a typed Ve/Vi when Vhe and Vh are known.
  void SetD_ForVhe(const std::string& text);
  int32_t GetD_VeToViType() const { return ByteValueToInt(veToViType_); }
  // Another kind drops a typed Ve/Vi; the same kind keeps it.
  void SetD_VeToViType(int32_t value);
  const std::string& GetD_ForVeToVi() const { return forVeToVi_; }
  void SetD_ForVeToVi(const std::string& text) { forVeToVi_ = text; }
  const std::string& GetD_ForFhBC() const { return forFhBC_; }
  void SetD_ForFhBC(const std::string& text);
  const std::string& GetD_ForBuildingV() const { return forBuildingV_; }
  void SetD_ForBuildingV(const std::string& text);
  int32_t GetD_BuildingVType() const { return ByteValueToInt(buildingVType_); }
  // Choosing a kind blanks the user's volume formula.
  void SetD_BuildingVType(int32_t value);
  // Reading it gives BuildingV; writing stores the user's value.
  double GetD_BuildingV() const { return GetBuildingV(); }
  void SetD_BuildingV(double value) { buildingV_ = value; }

  double GetFhBC() const override;
  double GetFhwe() const override;
  double GetFwe() const override;
  double GetC_FhBCShown() const;
  double GetC_FweShown() const;
  double GetVhe() const;
  double ECerBuildingA() const override { return GetFhBC(); }
  double ECerBuildingVe() const override { return GetVhe(); }
  double ECerBuildingAVe() const override { return GetAVe(); }
  double ECerBuildingAwe() const override { return GetFwe(); }
  double GetC_Vhe();
  int32_t GetVeToViType() const;
  double GetVeToVi() const;
  double GetC_VeToVi();
  double GetAVe() const;
  double GetC_AVe();
  int32_t GetBuildingVType() const;
  // The building record's formulas are evaluated again first.
  double GetBuildingV() const;
  double GetC_BuildingV();
  // The ratio of a kind of Ve/Vi, the number in the id text of the global
  // data's LUp_VeToViType item of that id; no value for an unknown kind or
  // while no global data exists.
  static double VeToViOfType(int32_t type);

  TDatBuildingECer* Certificate() const { return ecer_.get(); }
  TCustom0DatECer* GetECer() override;
  bool IsBuilding() const override { return true; }
  bool HasEnergy() const override { return false; }
  bool HasOwnVentSystem() const override { return false; }
  std::string GetDisplaySymbol() const override { return "~~"; }

  void ResetInputs();
  // From 4.50 on: a new certificate object read from the stream.
  void LoadCertificate(TObjectStream& s);
  void ResetVeToViInput();
  // The building's direct children: floors are transparent.
  void GetChildParts(bool clearFirst, TBuildParts& list) override;
  void NotifyOwnerChanged();
  void ClearCalcValues() override;
  void NotifyChanged() override;
  void Reset() override;
  void Pack() override;
  bool CheckData();
  void Recalc() override;
  // The given area and volume inputs evaluate their formulas again, then
  // the children are summed.
  void RecalcEnergy() override;
  // With the whole building carrying the internal gains of the seasonal
  // demand, the gains and the balance of the run's month.
  void CalcSeasonalEnergyMonth() override;

  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreResults(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  void RecalcBuildingFormulas() const;
  void RecalcBuildingField(TPropertyFloatField* TDM_DatGlobalHQZ::*field);
  void RefreshBuildingField(TPropertyFloatField* TDM_DatGlobalHQZ::*field);

  std::string forVhe_, forVeToVi_, forFhBC_, forBuildingV_;
  uint8_t veToViType_ = kNoValueByte, buildingVType_ = kNoValueByte;
  double buildingV_ = kNoValueFloat;
  std::unique_ptr<TDatBuildingECer> ecer_;
  mutable bool recalcBusy_ = false;
};

}  // namespace hqz
