#pragma once
// A building zone: the part of the building tree that gives its room
// groups and rooms their defaults (building type, tightness and n50,
// construction type and heat capacity, heating and cooling, night set-back
// with its reheat factor, heat-supply regulation, use type, schedules,
// ventilation). A value the zone was not given falls back to the project
// defaults of the global building data. The zone owns a certificate object.
//
// Its typed inputs are kept by the zone module's record R_Data: the zone
// writes and reads them as that record's value stream.
#include <cstdint>
#include <memory>
#include <string>

#include "project/buildparts/energy_parts.h"

namespace hqz {

class TDatBuildingZoneECer;

class TDatBuildingZone : public TDatMultyGroupBuildPart {
  HQZ_CLASS(TDatBuildingZone)
 public:
  static constexpr uint32_t kClassId = 0x0400026C;
  // The catalogue item type of a zone.
  static constexpr int32_t kItemType = 1;
  // The states of the reheat factor besides those of the reheat-factor
  // table: 3, the factor does not apply (residential, not heavy).
  static constexpr int32_t kFrhStateNormal = 0;
  static void Publish(TPropertyTable& t);

  TDatBuildingZone();
  ~TDatBuildingZone() override;

  // The zone's own building types (no value: the project's).
  int32_t D_BuildingType = kNoValueInt;
  int32_t D_BuildingWTType = kNoValueInt;

  // ---- effective values: the zone's own, else the project defaults ----
  int32_t GetBuildingType() const override;
  int32_t GetBuildingWTType() const override;
  double GetN50() const override;
  double GetCmA() const override;
  int32_t GetTight() const override;
  int32_t GetUseType() const override;
  int32_t GetConstrType() const override;
  int32_t GetHeatingType() const override;
  int32_t GetCoolingType() const override;
  int32_t GetHeatImpairment() const override;
  double GetHeatingTime() const override;
  double GetHeatImpairmentdT() const override;
  int32_t GetQregType() const override;
  // The reheat factor fRH (W/m²); sets the state byte on the way.
  double GetFrh() const override;
  int32_t GetFrhState() const { return frhState_; }
  // The effective building type is a residential one of the building catalogue.
  bool IsResidential() const;
  // The description, else "Strefa" and the display symbol.
  std::string GetProdDescription() const;

  // ---- links ----
  bool IsZone() const override { return true; }
  TCustomDatBuildPart* GetParentZone() override { return nullptr; }
  TCustom0DatECer* GetECer() override;
  TCustom0DatECer* GetParentECer() override;
  TDatHeatGainsContainer* GetParentHeatGainsContainer() override;
  TDatBuildingZoneECer* Certificate() const { return ecer_.get(); }

  // ---- the monthly energy steps of the calculation run ----
  // Before the month loop: the residents and the flats of the seasonal
  // demand counted from the room groups among the children. With each zone
  // carrying its gains a count the zone was given stays; a count still
  // missing becomes 0.
  void PrepareEnergyMonth() override;
  // The seasonal rows of the rooms outside room groups and of the groups
  // into the zone's row of the month (the groups' gains when each group
  // carries its own); with each zone carrying its gains, then its gains and
  // balance.
  void CalcSeasonalEnergyMonth() override;
  // The certificate's heating (cooling) rows of the same children: their
  // transfer coefficients and balances, and after the month fractions their
  // corrected values. The zone only gathers; it balances when the run asks.
  void CalcHeatingMonth() override;
  void CollectHeatingMonth() override;
  void CalcCertificate() override;
  void CalcCoolingMonth() override;
  void CollectCoolingMonth() override;

  // ---- life cycle ----
  // Ignored while the zone is being updated; otherwise the inherited
  // recalculation, the reheat factor, the outdated marks of its seasonal
  // object and its ventilation system.
  void Recalc() override;
  void ClearCalcValues() override;
  void NotifyChanged() override;
  void Reset() override;
  void Pack() override;
  // The checks of the zone's records; the diagnostics go to the current writer.
  bool CheckData();
  // The data check of the walk over all build parts.
  int32_t GetCalcValue(int32_t& flag, int32_t& value) override;

  // ---- streams ----
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreResults(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::unique_ptr<TDatBuildingZoneECer> ecer_;
  mutable int32_t frhState_ = kFrhStateNormal;
};

// Registers the zone's stream class.
void RegisterZoneClasses();

}  // namespace hqz
