#pragma once
// The global building data: the project-wide defaults that zones, room
// groups and rooms inherit (use, building type, construction and heat
// capacity, heating and cooling, night setback, tightness, heights and
// levels), the building's own areas and volumes, and the calculation
// options. It answers the option queries of the other modules (the norm,
// thermal bridges, seasonal energy, certificate, cooling) and switches the
// norm-dependent fields of every module through its field groups.
//
// R_Data holds the module's own values (its part of the project file) and,
// through property fields, inputs of the building; R_DatBuilding shows
// further inputs of the building. Both are linked to the building object
// that the building module hands over (LinkToBuilding).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogs/climate/params/building_types.h"
#include "core/base/core_globals.h"
#include "core/objects/component.h"
#include "core/values/no_value.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCalculatedField;
class TCustomLookUp;
class TCustomQKField;
class TDataBooleanField;
class TDataFloatField;
class TDataLookUpField;
class TLabelField;
class TLookUp;
class TObjectStream;
class TPropertyFloatField;
class TPropertyIntegerField;
class TPropertyLookUpField;
class TPropertyStringField;
class TQKDBRecord;
class TQKFieldsGroup;
class TStreamableObject;
class TSubLookUp;

// The error type of the global data's checks.
inline constexpr int32_t kErrTypeGlobalData = 130;
// Its part of the project file.
inline constexpr int32_t kPartGlobalData = 30;
// The construction type whose heat capacity the user types.
inline constexpr int32_t kConstrTypeTyped = 5;
// The tightness whose n50 the user types.
inline constexpr int32_t kTightTyped = 254;
// The building type "none" of the building catalogue.
inline constexpr int32_t kBuildingTypeNone = 254;
// A heat capacity per area from this value on counts as heavy (kJ/(K m2)).
inline constexpr double kHeavyCmA = 212.5;
// The component type whose heat flows the minimum difference never cuts.
inline constexpr int32_t kBCTypeNoMinDifference = 8;

// The options a heat-load calculation reads for every component and bridge,
// read once per data version (TDM_DatGlobalHQZ::CalcOptions).
struct TGlobalCalcOptions {
  bool EN12831 = false;
  bool CalcThermalBridges = false;
  bool DetailedBridges = false;    // UseDetailedThermalBridges
  bool SimplifiedBridges = false;  // UseSimplifiedThermalBridges
  bool AutoBridges = false;        // UseAutoThermalBridges
  bool LossToNeighbourGroups = false;  // CalcLossToNeighbourGroups
  bool OtherBuildingAsUnheated = false;
  int32_t NeighbourLossVariant = kNoValueInt;  // PF_CalcQtoOtherGroup
  double TjuhMin = kNoValueFloat;
  // The norm's minimum temperature difference to an adjacent space.
  double dTMin = kNoValueFloat;
  // The building's rotation in steps of 45 degrees, 0..7 (0 when none).
  int32_t RotationSteps = 0;
};

class TDM_DatGlobalHQZ : public TComponent, public IGlobalDataStages {
  HQZ_CLASS(TDM_DatGlobalHQZ)
 public:
  TDM_DatGlobalHQZ();
  ~TDM_DatGlobalHQZ() override;

  std::string StageName() const override { return Name(); }

  // ---- option queries ----
  // The heat-load norm of the component module is EN 12831.
  bool IsEN12831() const;
  bool IsNormEN12831() const { return IsEN12831(); }
  bool IsEN12831OrCalcE0() const;
  bool GetCalcE0() const;
  bool GetHasCooling() const;
  bool GetCalcThermalBridges() const;
  // The building's certificate object asks for a certificate; false until
  // the building hands over an answer (CertificateQuery).
  bool GetMakeECer() const;
  bool GetCheckHeatGains() const { return GetMakeECer(); }
  bool GetMakeCertificate() const { return GetMakeECer(); }
  // A certificate is made, the certificate option of non-transparent solar
  // gains in cooling is on (CalcNonTransparentQsolCQuery) and there is cooling.
  bool CalcNonTransparentSolarInCooling() const;
  bool UseDetailedThermalBridges() const;
  bool UseSimplifiedThermalBridges() const;
  bool UseSimplifiedThermalBridgesEN12831() const;
  bool UseThermalBridgesPN() const;
  bool UseAutoThermalBridges() const;
  bool CalcLossToNeighbourGroups() const;
  static bool ExtendedBCTypesSwitch() { return false; }
  static bool GroundInsulationOptionsSwitch() { return false; }
  static int32_t ThermalBridgeSumCategory1() { return 1; }
  static int32_t ThermalBridgeSumCategory2() { return 1; }
  static int32_t ThermalBridgeSumCategory3() { return 2; }
  static int32_t ThermalBridgeSumCategory4() { return 2; }
  // The default building type is one of the building catalogue's residential types.
  bool IsResidentialBuilding() const;
  // kJ/(K m2) of the default construction type; the typed type gives
  // PF_DefCM; no type gives no value.
  double GetCmA() const;
  bool IsHeavyConstruction() const;
  // Value, or 0 when the temperature difference DT to the adjacent space is
  // below the norm's minimum (component type 8 and a missing DT keep Value).
  double ApplyMinTemperatureDifference(int32_t bcType, double value, double dT) const;
  // The options above as a calculation reads them: read from the fields once
  // per data version (every edit of project data raises it), and again after
  // the module's data changed or were cleared. The windows read the fields.
  const TGlobalCalcOptions& CalcOptions() const {
    const uint32_t version = CoreGlobals().DataVersion;
    return calcOptionsVersion_ == version && version != 0 ? calcOptions_ : ReadCalcOptions();
  }
  // The building's heat-gain object of the kind (1 the first, any other the
  // second); none while the building has no heat-gain container.
  TStreamableObject* BuildingHeatGains(int32_t kind) const;
  // The building recomputes its envelope areas; A and Aw,e back to their defaults.
  void RecomputeEnvelopeAreas();
  // The field sets of the norm in force shown, the others hidden.
  void UpdateNormVisibility();
  // The seasonal-energy norm field and the certificate's component fields
  // follow the energy options.
  void UpdateEnergyVisibility();
  void UpdateFrhVisibility();
  void UpdateVolumeFields();

  // The building's seasonal-energy inputs of an old-format file, kept for
  // the building's seasonal-energy object: the meteorological station, the
  // five counts, the fifteen energies and their twenty formula texts.
  struct TOldEnergyInputs {
    std::string StationName;
    std::array<int32_t, 5> Counts{};
    std::array<double, 15> Values{};
    std::array<std::string, 20> Formulas;
  };
  TOldEnergyInputs OldEnergyInputs;

  // Run values: the building is turned during a calculation run.
  bool BuildRotationActive = false;
  int32_t BuildRotation = kNoValueInt;

  // ---- what the building module and the later modules set ----
  // The building object the records are linked to (not owned; none while
  // no building exists).
  std::function<TStreamableObject*()> CurrentBuilding;
  // The building's certificate object asks for a certificate.
  std::function<bool()> CertificateQuery;
  // The certificate option of non-transparent solar gains in cooling.
  std::function<bool()> CalcNonTransparentQsolCQuery;
  // The building's heat-gain object of a kind.
  std::function<TStreamableObject*(int32_t kind)> HeatGainsQuery;
  // The building's envelope areas computed again.
  std::function<void()> OnRecomputeEnvelopeAreas;
  // The document's check of all data (every change handler ends with it).
  std::function<void()> OnCheckAllData;
  // The field of that name of the rooms' records, which some options show
  // or hide; none while the rooms module does not exist.
  std::function<TCustomQKField*(const std::string& name)> RoomField;

  // ---- stages ----
  bool CalcE0() const override { return GetCalcE0(); }
  bool CertificateWanted() const override { return GetMakeECer(); }
  void Clear() override;
  void ReadPart(TObjectStream& stream, IProjectParts& parts) override;
  void WritePart(TObjectStream& stream, IProjectParts& parts) override;
  void ReadOldFormatPart(TObjectStream& stream, IProjectParts& parts) override;
  void WriteResults(TObjectStream& stream, IProjectParts& parts) override;
  void RefreshValues() override;
  void RecalculateFormulas() override;
  void TakeValuesFromControls() override;
  bool CheckData1() override;
  bool CheckData2() override;
  bool CheckResults1() override;
  bool CheckResults2() override;
  void BeginCalculation() override;
  void EndCalculation() override;
  void LinkStep() override;
  void LinkToBuilding(bool refresh) override;
  void ThermalBridgeOptionChanged() override;
  void ShowCoolingFields() override;
  void ShowNeighbourLossFields() override;

  // ---- records ----
  TQKDBRecord& R_Data() const { return *data_; }
  TQKDBRecord& R_DatBuilding() const { return *building_; }

  // ---- building-level defaults (R_Data) ----
  TDataLookUpField *PF_DefUseType = nullptr, *PF_DefBuildingType = nullptr, *PF_DefBuildingWTType = nullptr,
                   *PF_DefConstrType = nullptr;
  TDataFloatField* PF_DefCM = nullptr;
  TPropertyFloatField* PF_C_CM = nullptr;
  TPropertyStringField *PF_ScheduleH = nullptr, *PF_ScheduleC = nullptr;
  TDataLookUpField *PF_DefHeatingType = nullptr, *PF_DefCoolingType = nullptr, *PF_DefHeatImpairment = nullptr;
  TDataFloatField *PF_DefHeatImpairmentdT = nullptr, *PF_DefHeatingTime = nullptr;
  TCalculatedField* PF_Frh = nullptr;
  TLabelField* PF_LFhrErr = nullptr;
  TDataLookUpField* PF_DefTight = nullptr;
  TDataFloatField* PF_DefN50 = nullptr;
  TDataLookUpField* PF_ScreeningClass = nullptr;
  TDataFloatField *PF_GroundLevel = nullptr, *PF_DefFloorLevel = nullptr, *PF_GroundWaterLevel = nullptr,
                  *PF_DefHK = nullptr, *PF_DefHS = nullptr;
  TDataLookUpField *PF_DefStorey = nullptr, *PF_DefQregType = nullptr;
  // Inputs of the building shown in R_Data.
  TPropertyFloatField *PF_Fheated = nullptr, *PF_Vheated = nullptr, *PF_FcooledEcer = nullptr,
                      *PF_VcooledEcer = nullptr, *PF_F = nullptr, *PF_V = nullptr;
  TPropertyIntegerField* PF_FloorNo = nullptr;

  // ---- calculation options (R_Data) ----
  TDataLookUpField* PF_BuildRot = nullptr;
  TDataFloatField *PF_dTMinPN_B_03406 = nullptr, *PF_dTMinEN_12831 = nullptr;
  TDataBooleanField* PF_CalcQtoOtherBuildingAsUnheated = nullptr;
  TDataLookUpField* PF_CalcQtoOtherGroup = nullptr;
  TDataFloatField* PF_TjuhMin = nullptr;
  TDataBooleanField *PF_CalcThermalBridges = nullptr, *PF_CalcAutoThermalBridges = nullptr,
                    *PF_SimpleCalcThermalBridges = nullptr;
  TDataBooleanField *PF_DefTBRoofCutInsulation = nullptr, *PF_DefTBFloorCutInsulation = nullptr,
                    *PF_DefTBWallCutInsulation = nullptr, *PF_DefTBFloorECutInsulation = nullptr,
                    *PF_DefTBGFloorGWallCutInsulation = nullptr, *PF_DefTBPiwFloorGWallCutInsulation = nullptr,
                    *PF_DefTBFloorGWallCutInsulation = nullptr, *PF_DefTBWallGWallCutInsulation = nullptr,
                    *PF_DefTBEWallCCutInsulation = nullptr, *PF_DefTBEWallGCCutInsulation = nullptr;
  TDataBooleanField *PF_CalcE0 = nullptr, *PF_EoDataInBuildingZone = nullptr, *PF_EoDataInRoomGroup = nullptr,
                    *PF_Showekel = nullptr, *PF_ClacVinfnatEcer = nullptr, *PF_CheckWT2008InUnhitedRooms = nullptr,
                    *PF_HasCooling = nullptr;
  TLabelField *PFL_DefTBCatItems = nullptr, *PFL_CalcQtoOtherGroup = nullptr, *PFL_DefhermalBridges = nullptr,
              *PFL_CalcThermalBridges = nullptr, *PFL_Cooling = nullptr, *PFL_TBCutInsulation = nullptr;

  // ---- inputs of the building (R_DatBuilding) ----
  TPropertyFloatField *PF_BuildingFh = nullptr, *PF_BuildingVh = nullptr;
  TPropertyLookUpField* PF_BuildingVType = nullptr;
  TPropertyFloatField *PF_BuildingV = nullptr, *PF_FhBC = nullptr, *PF_Fwe = nullptr, *PF_Vhe = nullptr,
                      *PF_AVe = nullptr;
  TPropertyLookUpField* PF_VeToViType = nullptr;
  TPropertyFloatField *PF_VeToVi = nullptr, *PF_BuildingF_use = nullptr, *PF_BuildingFh_use = nullptr,
                      *PF_BuildingFc_useEcer = nullptr;

  // ---- look-ups ----
  // The building types and their WT2008 categories: the building-type
  // module's look-ups, which must exist before the global data is made.
  const TBuildingTypeLookUps& BuildingTypes() const { return *buildingTypes_; }
  TLookUp *LUp_HeatingType = nullptr, *LUp_CoolingType = nullptr, *LUp_HeatImpairmentType = nullptr,
          *LUp_ConstrType = nullptr, *LUp_Tight = nullptr, *LUp_QregType = nullptr, *LUp_ScreeningClass = nullptr,
          *LUp_BuildRot = nullptr, *LUp_CalcQtoOtherGroup = nullptr, *LUp_Storey = nullptr,
          *LUp_GlobalStorey = nullptr, *LUp_UseType = nullptr, *LUp_GlobalUseType = nullptr,
          *LUp_VeToViType = nullptr;
  TSubLookUp *SLUp_Tight = nullptr, *SLUp_ConstrType = nullptr, *SLUp_HeatingType = nullptr,
             *SUp_HeatImpairmentType = nullptr, *SLUp_QregType = nullptr, *SLUp_CoolingType = nullptr;

  // ---- field groups across the project modules ----
  TQKFieldsGroup *FG_Only_EN_12831 = nullptr, *FG_Only_PN_B03406 = nullptr, *FG_Only_EN_12831Required = nullptr,
                 *FG_Only_EN_13790 = nullptr, *FG_Only_PN_02025_ = nullptr, *FG_Only_Eo_ = nullptr,
                 *FG_EN_12831_OrEo = nullptr, *FG_ThermalBridges = nullptr,
                 *FG_SimpleThermalBridgesCalcEN_12831 = nullptr, *FG_DetailedThermalBridgesCalcEN_12831 = nullptr,
                 *FG_CalcQtoOtherGroup = nullptr, *FG_CalcQtoOtherGroupBC = nullptr,
                 *FG_GlobalDataRequiredForBC = nullptr, *FG_GlobalDataRequiredForRoom = nullptr,
                 *FG_NotVisibleInV1_0 = nullptr, *FG_ECerOnlyVisible = nullptr, *FG_CoolingEcerVisible = nullptr,
                 *FG_CoolingVisible = nullptr;

  // ---- handlers ----
  void OnChangeCheckcurrentItem(TCustomQKField& sender);
  void PF_CalcE0Change(TCustomQKField& sender);
  void PF_ShowekelChange(TCustomQKField& sender);
  void PF_UNormChange(TCustomQKField& sender);
  void PF_DefN50GetDefaultValue(TCustomQKField& sender, double& value);
  void PF_DefN50Change(TCustomQKField& sender);
  void PF_FrhCalculate(TCustomQKField& sender, double& result);
  void PF_DefBuildingTypeChange(TCustomQKField& sender);
  void PF_DefTightChange(TCustomQKField& sender);
  void PF_DefHSCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                         uint8_t& result, bool& useDefaultProc);
  void PF_CalcQtoOtherGroupChange(TCustomQKField& sender);
  void PF_CalcThermalBridgesChange(TCustomQKField& sender);
  void FG_Only_EN_12831AfterVisibilityChange();
  void PF_GroundWaterLevelCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                    const std::string& text, uint8_t& result, bool& useDefaultProc);
  void PF_BuildingFh_useCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict,
                                  const std::string& text, uint8_t& result, bool& useDefaultProc);
  void PF_BuildingF_useCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                                 uint8_t& result, bool& useDefaultProc);
  void PF_DefBuildingWTTypeGetDefaultValue(TCustomQKField& sender, int32_t& value);
  void PF_DefCMChange(TCustomQKField& sender);
  void PF_DefConstrTypeChange(TCustomQKField& sender);
  void PF_DefCMGetDefaultValue(TCustomQKField& sender, double& value);

 private:
  void BuildLookUps();
  void BuildDefaultFields();
  void BuildBuildingFields();
  void BuildOptionFields();
  void BuildBuildingRecord();
  void BuildFieldGroups();
  void NotifyChanged();
  // The rooms' field of that name (RoomField); none without the rooms.
  TCustomQKField* FindRoomField(const std::string& name) const;
  void SetRoomFieldVisible(const std::string& name, bool visible) const;

  const TBuildingTypeLookUps* buildingTypes_ = nullptr;  // DM_CatBuilding()'s
  TQKDBRecord* data_ = nullptr;      // owned as a component
  TQKDBRecord* building_ = nullptr;  // owned as a component
  TProjectModuleSlot<IGlobalDataStages> slot_;
  const TGlobalCalcOptions& ReadCalcOptions() const;

  mutable TGlobalCalcOptions calcOptions_;
  mutable uint32_t calcOptionsVersion_ = 0;  // 0: not read
};

// Value, or 0 when the temperature difference dT to the adjacent space is
// below Minimum (TDM_DatGlobalHQZ::ApplyMinTemperatureDifference with the
// norm's minimum; a calculation passes CalcOptions().dTMin).
double ApplyMinTemperatureDifferenceOf(double minimum, int32_t bcType, double value, double dT);

// A zero-terminated text in a field of Width bytes; without a terminator
// the text is cut at the width.
std::string ReadFixedText(TObjectStream& stream, size_t width);

// The program's global building data module; null while none exists.
// Inline: every component of a room pass asks it for the options.
namespace global_data {
extern TDM_DatGlobalHQZ* Current;  // set and cleared by the module itself
}  // namespace global_data
inline TDM_DatGlobalHQZ* DM_DatGlobalHQZ() { return global_data::Current; }
// Its CalcOptions(); every option off (no value) while no module exists.
inline const TGlobalCalcOptions& GlobalCalcOptions() {
  static constexpr TGlobalCalcOptions kNone;
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global ? global->CalcOptions() : kNone;
}

// The look-up Member of the global data, as the field tables of the modules
// below it name it; none while the module is missing.
template <auto Member>
TCustomLookUp* GlobalLookUp() {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global ? global->*Member : nullptr;
}

// The entry check of a field bounded by another: the field's own check, then
// the text is refused (code 11, message MsgId with both values, the text's
// value first unless ValueFirst is false) when its value lies above the
// bound's value + 0.001.
void CheckNotAbove(TCustomQKField& sender, bool showErrMsg, const std::string& text, const TCustomQKField& bound,
                   uint32_t msgId, bool valueFirst, uint8_t& result, bool& useDefaultProc);

}  // namespace hqz
