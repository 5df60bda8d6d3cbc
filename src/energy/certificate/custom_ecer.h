#pragma once
// The certificate object of a building, zone or room group: the descriptive
// data the certificate prints, with the effective values that fall back to
// the certificate parent, the owner part or the project's data.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "energy/carriers/carrier_set.h"
#include "energy/certificate/custom0_ecer.h"
#include "energy/certificate/stored_picture.h"
#include "energy/systems/c_system.h"
#include "energy/systems/e_system.h"
#include "energy/systems/h_system.h"
#include "energy/systems/v_system.h"
#include "energy/systems/w_system.h"

namespace hqz {

class TCustomDatECer : public TCustom0DatECer, public IDatECerSystemsOwner {
  HQZ_CLASS(TCustomDatECer)
 public:
  static void Publish(TPropertyTable& t);
  // The systems keep stored totals, except those a room group computes.
  explicit TCustomDatECer(bool storedTotals = true);

  std::unique_ptr<TDatHSystem> H;
  std::unique_ptr<TDatWSystem> W;
  std::unique_ptr<TDatVSystem> V;
  std::unique_ptr<TDatESystem> E;
  std::unique_ptr<TDatCSystem> C;
  // H, W, V, E, C in their stored order.
  std::array<TDatCommonSystem*, 5> Systems() const;

  TStoredVectPicture ObjPicture;
  TDatEnergyCarrierSet CarrierSet;
  std::string ObjNo, D_ObjHeaderType, D_ObjDescription, D_ObjPart;
  int32_t D_ObjYearBuild = kNoValueInt, D_ObjYearSettlement = kNoValueInt;
  int32_t D_ObjNFlat = kNoValueInt;
  std::string D_ForObjNFlat;
  int32_t D_ObjECerPurpose = 0;
  std::string D_ObjPurpose;
  int32_t D_ObjNFloor = kNoValueInt;
  std::string D_ForObjNFloor, D_ForObjTiWinter;
  double D_ObjTiWinter = kNoValueFloat;
  std::string D_ForObjTiSummer;
  double D_ObjTiSummer = kNoValueFloat;
  double D_ObjAresidential = 100;
  std::string D_ForObjAresidential;
  double D_ObjANonResidential = kNoValueFloat;
  std::string D_ForObjANonResidential, ObjLocation, ObjADiv, D_ObjConstrType;
  int32_t D_ObjNres = kNoValueInt, UsersSum = kNoValueInt;
  std::string D_ForObjNres;
  std::string D_ObjCoverDescription, D_ObjCoverChanges, D_ObjInstAndHSourceChanges, D_ObjLInstChanges,
      D_ObjUsageChanges, D_ObjWUsageChanges, D_ObjCerRemarks;
  double QN = kNoValueFloat, QK = kNoValueFloat, QP = kNoValueFloat;
  int32_t D_ObjMakeECer = 1;
  double RequirementSum = kNoValueFloat;
  int32_t D_CheckWT2008For = kNoValueInt;
  std::string CertNumber;
  // Kept in the project file and copied; nothing reads it.
  double StoredDate = kNoValueFloat;
  double SignDate = kNoValueFloat;

  // The proposal and description texts that fall back to the parent's.
  enum TInheritedText : uint8_t {
    kHeaderType,
    kPurpose,
    kConstrType,
    kCoverDescription,
    kCoverChanges,
    kInstAndHSourceChanges,
    kLInstChanges,
    kUsageChanges,
    kWUsageChanges,
    kCerRemarks
  };
  std::string InheritedText(TInheritedText which) const;
  std::string GetObjNo() const;
  std::string GetObjHeaderType() const { return InheritedText(kHeaderType); }
  virtual std::string GetObjPurpose() const { return InheritedText(kPurpose); }
  std::string GetObjConstrType() const { return InheritedText(kConstrType); }
  std::string GetObjDescription() const;
  std::string GetObjPart() const;
  int32_t GetObjYearBuild() const;
  int32_t GetObjYearSettlement() const;
  int32_t GetObjNFlat() const;
  int32_t GetObjNFloor() const { return D_ObjNFloor; }
  double ObjNres() const override;
  double GetD_ObjNres() const override { return IntValueToFloat(D_ObjNres); }
  std::string GetD_ForObjNres() const override { return D_ForObjNres; }
  // A number of users outside the integers keeps no value.
  void SetD_ObjNres(double users) override;
  void SetD_ForObjNres(const std::string& text) override;
  double GetObjTiWinter() const;
  double GetObjTiSummer() const;
  virtual double GetObjAresidential() const;
  virtual double GetObjANonResidential() const;
  int32_t GetObjECerPurpose() const;
  int32_t GetObjForRentSale() const { return GetObjECerPurpose() == 0 ? 1 : 0; }
  int32_t GetObjExpansion() const { return GetObjECerPurpose() == 1 ? 1 : 0; }
  int32_t GetObjOther() const { return GetObjECerPurpose() == 2 ? 1 : 0; }
  int32_t GetObjPubl() const { return GetObjECerPurpose() == 3 ? 1 : 0; }
  virtual int32_t GetObjMakeECer() const;
  int32_t GetCheckWT2008For() const;
  // The limit of the building regulations: the requirement sum over Af, a
  // room group's own evaluation; 15 % more for a rebuilt building.
  virtual double GetEPWT2008_Raw_Ah() const;
  double GetEPWT2008NewBuilding_Ah() const { return GetEPWT2008_Raw_Ah(); }
  double GetEPWT2008ExpBuilding_Ah() const { return MulValues(1.15, GetEPWT2008_Raw_Ah()); }
  double GetEPWT2008_Ah() const;
  // 1 when the limit is at least EP_Ah, no value counting as its marker.
  int32_t GetObjECerStatus() const;
  // The divisor of EN_Ah, EK_Ah and EP_Ah.
  virtual double EnergyArea() const { return GetObjAfforEP(); }
  // As a zone: into the parent when a certificate is made at any level.
  void UpdateIndicators() override;
  void AddFrom(const TCustom0DatECer& other) override;
  // The carrier set emptied and made from the systems; another's merged in.
  void FillCarrierSet();
  void MergeCarrierSet(const TCustomDatECer& other);
  // The building's "Nie wyznaczaj świadectw".
  bool IsNoCertificate() const { return GetObjMakeECer() == 0; }

  // The sign date: the own one unless missing or 0, else the parent's, at
  // the top today.
  double GetSignDate() const;
  std::string GetSignDateStr() const { return DateText(GetSignDate()); }
  std::string GetD_SignDateStr() const;
  // A blank text clears the date. A text that names no day keeps the date
  // and is refused: false, with the program's check result saying why.
  bool SetD_SignDateStr(const std::string& text);
  double GetCerValidToDate() const;
  std::string GetCerValidToDateStr() const { return DateText(GetCerValidToDate()); }
  // The installation years of the systems: one year, "min - max", or blank.
  std::string GetObjYearInstBuild() const;
  std::string GetObjHinstDescription() const { return H->InstSumDescription; }
  std::string GetObjVinstDescription() const { return V->InstSumDescription; }
  std::string GetObjWinstDescription() const { return W->InstSumDescription; }
  std::string GetObjCinstDescription() const { return C->InstSumDescription; }
  std::string GetObjLinstDescription() const { return L->InstSumDescription; }

  // What the systems ask of their certificate object.
  double GetFhVmech() const override { return TCustom0DatECer::GetFhVmech(); }
  double GetVhVmech() const override { return TCustom0DatECer::GetVhVmech(); }
  double GetQHN() const override;
  double GetQCN() const override;
  double GetQVHN() const override;
  TDatHSystem* GetParentHSystem() const override;
  TDatVSystem* GetParentVSystem() const override;
  TDatWSystem* GetParentWSystem() const override;
  TDatCSystem* GetParentCSystem() const override;
  int32_t ObjFunction() const override { return TCustom0DatECer::ObjFunction(); }
  int32_t ObjYearBuild() const override { return GetObjYearBuild(); }
  double GetL_SToolsH() const override;
  double GetL_SToolsC() const override;
  double GetQNH_stools() const override { return H->GetEel(); }
  double GetQNV_stools() const override { return V->GetEel(); }
  double GetQNW_stools() const override { return W->GetEel(); }
  double GetQNL_system() const override { return L->GetQN_System(); }
  void AnnounceSystemsCalcData() const override;
  bool IsLocalHSystem() const override { return H->IsLocalSystem(); }
  bool IsLocalCSystem() const override { return C->IsLocalSystem(); }
  bool CoolingInstExists() const override { return C->GetInstExist() == 1; }
  void NotifyChanged() override;
  int32_t GetC_NFloor() const;
  int32_t GetC_NRoomGroup() const;
  const TStoredVectPicture* GetBuildingPicture() const;

  void Clear() override;
  // The ventilation's items follow the heating's on every reset.
  void Reset() override {
    TCustom0DatECer::Reset();
    V->CopyItemsFrom(*H);
  }
  void AfterLoad() override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreExt(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 protected:
  static std::string DateText(double date);
  static bool SetDateText(const std::string& text, double& date);
  const TCustomDatECer* ParentCustom() const;
  // The picture, the three energies, the requirement sum, EPW and EPL.
  void StoreExtValues(TObjectStream& s) const;

 private:
  // The H, W, V and E systems, then C from the newest version on.
  void LoadSystems(TObjectStream& s);
  void StoreSystems(TObjectStream& s) const;
  void CopySystems(TCustomDatECer& d) const;
  void ClearSystems();
};

}  // namespace hqz
