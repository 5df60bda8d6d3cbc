#pragma once
// A room group: in a residential building one flat (its flat count lets one
// group stand for several like flats). It sits between a zone (or the
// building) and its rooms, gives its rooms their default inputs, sums their
// loads, air flows and energy, and checks the air balance of its mechanical
// ventilation system over its rooms.
//
// Its inputs fall back to the parent zone when the group sits directly in a
// zone, else to the global building data. Formula texts are evaluated by
// the like-named fields of the room-group module's R_Data.
#include <cstdint>
#include <memory>
#include <string>

#include "project/buildparts/energy_parts.h"
#include "project/groups/room_group_objects.h"

namespace hqz {

class TCustomErrorsWriter;
class TDatHeatGains;

class TDatRoomGroup : public TDatBuildPartWithEAndChildren {
  HQZ_CLASS(TDatRoomGroup)
 public:
  static void Publish(TPropertyTable& t);
  static constexpr int32_t kItemType = 2;

  TDatRoomGroup();
  ~TDatRoomGroup() override;

  // ---- own inputs ----
  int32_t D_FlatsNo = kNoValueInt;
  const std::string& GetD_ForFlatsNo() const { return forFlatsNo_; }
  // Stores the trimmed text; an unchanged text changes nothing.
  void SetD_ForFlatsNo(const std::string& text);
  int32_t GetD_FlatsNo() const { return D_FlatsNo; }
  void SetD_FlatsNo(int32_t value) { D_FlatsNo = value; }

  // ---- kind ----
  bool IsRoomGroup() const override { return true; }
  bool SumsRoomValuesForBuilding() const override { return false; }
  std::string GetProdDescription() const;

  // ---- the tree ----
  // The owner when it is a zone; none under the building or a floor.
  TCustomDatBuildPart* GetParentZone() override;
  TCustomDatBuildPart* ParentZone() const;

  // ---- effective inputs ----
  int32_t GetUseType() const override;
  int32_t GetTight() const override;
  int32_t GetConstrType() const override;
  int32_t GetHeatingType() const override;
  int32_t GetCoolingType() const override;
  int32_t GetHeatImpairment() const override;
  double GetHeatingTime() const override;
  double GetHeatImpairmentdT() const override;
  int32_t GetQregType() const override;
  int32_t GetBuildingType() const override;
  int32_t GetBuildingWTType() const override;
  double GetN50() const override;
  double GetCmA() const override;
  // The reheat factor; sets the state (0 none, 3 not needed for a light
  // residential group, else the code of the reheat table).
  double GetFrh() const override;
  // The state of the last reheat factor, the factor computed again when
  // the group is outdated.
  int32_t GetFrhState() const;

  // ---- flats ----
  // 1 without a stored value, else the stored value and at least 0.
  int32_t FlatsNo() const override;
  int32_t GetFlatsNo() const { return FlatsNo(); }
  double GetFlatAf();
  double GetAreaPerFlat();
  bool IsSmallFlatsGroup() const;
  bool IsMediumFlatsGroup() const;
  bool IsLargeFlatsGroup() const;
  bool HasFlatsWithChildren() const;

  // ---- residents: those of the seasonal-energy object ----
  TDatEoRoomGroup* EoRoomGroup() const;
  int32_t GetD_Nres() const;
  void SetD_Nres(int32_t value);
  int32_t GetNres() const;
  std::string GetD_ForNres() const;
  void SetD_ForNres(const std::string& text);

  // ---- owned objects ----
  TDatRoomGroupECer* Certificate() const { return ecer_.get(); }
  TDatHeatGains* HeatGains() const { return gains_.get(); }
  TCustom0DatECer* GetECer() override;
  TCustom0DatECer* GetParentECer() override;
  TDatHeatGainsContainer* GetParentHeatGainsContainer() override;
  TDatHeatGainsContainer* GetHeatGainsContainer() override { return nullptr; }
  // The group's own gains whatever the index.
  TDatHeatGains* GetHeatGains(int32_t index) override;
  double GetQHGAf_H() const override;
  double GetQHGAf_C() const override;
  TGroupGains GetGroupGains() const override;
  // Recalculates the group's heat gains when they are outdated.
  void CalcHeatGains() override;

  // ---- checks ----
  // The data check: the group's record, under EN 12831 its ventilation
  // system's record, the placement in the per-zone energy variant.
  bool CheckData();
  bool CheckEoData();
  // The result check: the air balance of a mechanical group system.
  bool CheckResults();
  // The air balance written for the current room of the room window.
  void CheckMechanicalVentilationForRoom(TCustomErrorsWriter& writer, const std::string& roomName);
  int32_t GetCalcValue(int32_t& flag, int32_t& value) override;
  int32_t GetCalcValue2(int32_t& flag, int32_t& value) override;

  // ---- calculation ----
  void NotifyChanged() override;
  void Recalc() override;
  void RecalcVentSystem() override;
  bool InVentRecalc() const { return inVentRecalc_; }
  void RecalcEnergy() override;
  // The monthly energy steps of the calculation run for its current month.
  void CalcSeasonalEnergyMonth() override;
  void CalcHeatingMonth() override;
  void SumHeatingYear() override;
  void CalcCoolingMonth() override;
  void CalcMonthFractions(bool heating, bool cooling) override;
  void SumCoolingYear() override;
  // The losses and solar gains of the month's rows of the rooms (the
  // seasonal, the certificate heating and, of the rooms cooled for the
  // certificate, the cooling ones) added into the group's rows.
  void AddRoomsEoRows();
  void AddRoomsEcerHRows();
  void AddRoomsEcerCRows();
  // The rooms' transfer coefficients of the month into the group's rows.
  void AddRoomsEcerHConductances();
  void AddRoomsEcerCConductances();
  void ClearCalcValues() override;
  void Reset() override;
  void Pack() override;

  // ---- streams ----
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void StoreResults(TObjectStream& s) const override;
  bool IsEmpty() const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  // "QHGAf_H|$|QHGAf_C|$>remarks", the two numbers with two decimals and a
  // point whatever the program's decimal separator: the results reader
  // takes them off the front again.
  static std::string PackResultsRemarks(double qhgAfH, double qhgAfC, const std::string& remarks);

 protected:
  std::string ResultsRemarks() const override;

 private:
  // The area of the group per flat class test: the area and the count when
  // both are positive.
  bool FlatArea(double& perFlat) const;

  bool inVentRecalc_ = false;
  std::unique_ptr<TDatRoomGroupECer> ecer_;
  std::unique_ptr<TDatHeatGains> gains_;
  std::string forFlatsNo_;
  mutable uint8_t frhState_ = 0;
};

// Registers the room group and its energy objects with the object stream.
void RegisterRoomGroupClasses();

}  // namespace hqz
