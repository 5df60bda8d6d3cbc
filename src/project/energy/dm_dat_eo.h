#pragma once
// The energy-need module: the project options of the seasonal heating
// energy E (norm, calculation variant, climate station, thermal bridges,
// natural ventilation), kept in part 40 of the project file before the
// building; the record through which the PN-B-02025 inputs of the current
// part's seasonal-demand object are edited; and the climate services the
// monthly calculations read, from the new climate data or from the older
// pair of meteorological and actinometric stations.
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/component.h"
#include "project/buildparts/build_part_globals.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCatStActiItem;
class TCatStMeteoItem;
class TCatStMeteoNewItem;
class TCustomQKField;
class TDataBooleanField;
class TDataLookUpField;
class TDataStringField;
class TDatEo;
class TEventBooleanField;
class TEventStringField;
class TLookUp;
class TQKDBRecord;
class TQKFieldsGroup;
class TStreamableObject;
class TSubLookUp;

// The norms of E (the calculation variants are the build parts' kCalcMode...).
inline constexpr int32_t kEoNormPNB02025 = 0;
inline constexpr int32_t kEoNorm13790Monthly = 1;
inline constexpr int32_t kEoNorm13790Hourly = 2;

class TDM_DatEo : public TComponent, public IEnergyStages {
  HQZ_CLASS(TDM_DatEo)
 public:
  TDM_DatEo();
  ~TDM_DatEo() override;

  std::string StageName() const override { return "DM_DatEo"; }

  // ---- records ----
  TQKDBRecord& R_Data() const { return *data_; }
  // The PN-B-02025 inputs of the linked seasonal-demand object, bound by
  // property name; R_Data13790 has no fields.
  TQKDBRecord& R_Data2025() const { return *data2025_; }
  TQKDBRecord& R_Data13790() const { return *data13790_; }
  TCustomQKField* Field(const std::string& name) const;

  TDataLookUpField *PF_EoNorm = nullptr, *PF_CalcMode = nullptr, *PF_VventCalcVariant = nullptr;
  TDataStringField *PF_MeteoStation = nullptr, *PF_MeteoStationNew = nullptr;
  TEventStringField* PF_ActinometricalStation = nullptr;
  TDataBooleanField *PF_PhaseDifference_Calc = nullptr, *PF_CalcdUoinEo = nullptr,
                    *PF_CalcEoOtherBuildingAsUnheated = nullptr, *PF_CalcNatInf12831 = nullptr;
  TEventBooleanField *PF_CalcdUoinE13790 = nullptr, *PF_Use2025NewMeteoData = nullptr,
                     *PF_PN2025_Items_Visible = nullptr, *PF_PN_EN_ISO_13790_Items_Visible = nullptr;
  TLookUp *LUp_EoNorm = nullptr, *LUp_CalcMode = nullptr, *LUp_VventCalcVariant = nullptr,
          *LUp_FlatsWithChild = nullptr;
  TSubLookUp *SLUp_EoNorm = nullptr, *SLUp_BuildingFlatsWithChild = nullptr;
  // The per-resident and per-flat gain values; the resident and flat counts.
  TQKFieldsGroup *FG_DefaultData2025_ = nullptr, *PFG_EoFlatAndPeopleData = nullptr;

  // ---- stages ----
  void Clear() override;
  void ReadPart(TObjectStream& stream, IProjectParts& parts) override;
  void WritePart(TObjectStream& stream, IProjectParts& parts) override;
  void WriteResults(TObjectStream& stream, IProjectParts& parts) override;
  // After a load or a new project: the fields of the norm and data in force shown.
  void RefreshValues() override;
  void RecalculateFormulas() override;
  bool CheckData1() override { return CheckData(); }
  void LinkToBuilding() override;
  void ClearChangeCallbacks() override;
  double MonthMeanTe(int32_t month) const override { return GetStationMonthValue(month); }
  double MinMonthTe() const override { return GetMinMonthTe(); }

  // Only while E is calculated (false, checking nothing, otherwise): the
  // stations the chosen data read (a missing one named, fatally; with the
  // new data after PN-B-02025 a station without a heating-season day too),
  // then R_Data and, when it passes, the inputs of the building's object.
  bool CheckData();

  // ---- option queries ----
  bool IsPNB02025() const;
  // E is calculated after PN-B-02025; after EN ISO 13790 never.
  bool IsCalcE2025() const;
  static bool IsCalcE13790() { return false; }
  // The module's flag, or a norm of EN ISO 13790.
  bool UseNewMeteoData() const;
  void SetUseNewMeteoData(bool value) { useNewMeteoData_ = value; }
  int32_t CalcMode() const;
  // Set by the calculation run while the certificate pass reads the yearly
  // values: they come from the new data then.
  bool CertificatePass = false;

  // ---- climate services (month 1..12, any other a range error; no value
  // without the station they read) ----
  // The heating-season days of the month x 24 (new data: Ldh, older: Nd).
  int32_t GetMonthHours(int32_t month) const;
  int32_t GetMonthSeconds(int32_t month) const;
  // The month's mean outdoor temperature (new data: MDBT, older: Te_m).
  double GetStationMonthValue(int32_t month) const;
  // The yearly mean, its amplitude and the lowest monthly mean.
  double GetYearMeanTe() const;
  double GetYearAmplitudeTe() const;
  double GetMinMonthTe() const;
  // The irradiation [Wh/(m² month)] of the run's current month on a plane
  // of the orientation and tilt class (climate_months.h); May and
  // September count only their heating-season days.
  double GetIrradiance(int32_t orientation, int32_t kind) const;

  // The stations by the names their fields show, each looked up once (also
  // when none is found) until its station changes.
  TCatStMeteoNewItem* GetStationNew() const;
  TCatStMeteoItem* GetStationOld() const;
  TCatStActiItem* GetStationActi() const;
  void ForgetNewStation() { newLooked_ = false; }
  void ForgetStations();

  // The seasonal-demand object linked to R_Data2025; none for another class.
  TDatEo* GetCurrentEo() const;

  // ---- visibility ----
  void UpdateNormVisibility();
  void UpdateFlatsGroup();

  // ---- hooks ----
  // The document's check of all data.
  std::function<void()> OnCheckAllData;
  // The current part's check (set by the zone and room-group modules while
  // they show a part); a change of an input runs it, else the data check.
  std::function<void()> OnCheckCurrentPart;
  std::function<void()> OnCalcCurrentPart;

  // ---- handlers ----
  void PF_EoNormChange(TCustomQKField& sender);
  void PF_CalcModeChange(TCustomQKField& sender);
  void PF_MeteoStationChange(TCustomQKField& sender);
  void PF_MeteoStationNewChange(TCustomQKField& sender);
  // The certificate's stored station.
  void PF_MeteoStationNewGetDefaultValue(TCustomQKField& sender, std::string& text) const;
  void OnChangePartInput(TCustomQKField& sender);
  void OnChangeCheckData(TCustomQKField& sender);
  void PF_CalcdUoinEoCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                               uint8_t& result, bool& useDefaultProc) const;
  // The counts show "Oblicz" while empty.
  static void PF_CountGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);

 private:
  void BuildLookUps();
  void BuildData();
  void BuildData2025();
  void RunDataCheck() const;
  bool CheckStations() const;
  TStreamableObject* BuildingEo() const;
  // The heating-season days of the month in the data in force; no value
  // without a station.
  int32_t HeatingDays(int32_t month) const;

  TQKDBRecord *data_ = nullptr, *data2025_ = nullptr, *data13790_ = nullptr;  // owned as components
  mutable TCatStMeteoNewItem* newStation_ = nullptr;                          // the catalogues'
  mutable TCatStMeteoItem* oldStation_ = nullptr;
  mutable TCatStActiItem* actiStation_ = nullptr;
  mutable bool newLooked_ = false, oldLooked_ = false, actiLooked_ = false;
  bool useNewMeteoData_ = false;
  TProjectModuleSlot<IEnergyStages> slot_;
};

// The program's energy-need module; null while none exists.
TDM_DatEo* DM_DatEo();

}  // namespace hqz
