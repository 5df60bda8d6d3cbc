#pragma once
// The certificate options of a project: the climate station of the
// certificate (a station of the new climate data) and the switches of the
// monthly heating and cooling balance, in part 41 of the project file; the
// month services that hand the station's values to the balance; and the one
// data-change callback through which the certificate windows ask the module
// that shows them to recheck.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "project/stages/project_modules.h"

namespace hqz {

class TCatStMeteoNewItem;
class TCustomQKField;
class TDataBooleanField;
class TDataStringField;
class TLabelField;
class TQKDBRecord;
class TQKDBRecordsGroup;

class TDM_DatECer : public TComponent, public ICertOptionsStages {
  HQZ_CLASS(TDM_DatECer)
 public:
  TDM_DatECer();
  ~TDM_DatECer() override;

  std::string StageName() const override { return "DM_DatECer"; }

  // ---- records ----
  TQKDBRecord& R_Data() const { return *data_; }
  // R_Data and those of the certificate records of the building-services
  // data that exist (JoinCertificateRecords).
  TQKDBRecordsGroup& RG_Data() const { return *group_; }
  // The certificate records made since join RG_Data (each once).
  void JoinCertificateRecords();

  TDataStringField* PF_MeteoStation = nullptr;
  TDataBooleanField *PF_PhaseDifference_Calc = nullptr, *PF_CalcdUoinEcer = nullptr, *PF_CalcQg13370 = nullptr,
                    *PF_CalcEcerOtherBuildingAsUnheated = nullptr, *PF_CalcInfOnlyIfWindowOrDor = nullptr,
                    *PF_CalcQsExt = nullptr, *PF_CalcQW = nullptr, *PF_CalcQCAll = nullptr, *PF_CalcQCW = nullptr,
                    *PF_CalcEcerOtherBuildingAsUncooled = nullptr, *PF_CalcQhAsfh = nullptr, *PF_CalcQcAsfc = nullptr,
                    *PF_CalcNonTransparentQsolC = nullptr, *PF_CalcScheduleHIfNoCooling = nullptr,
                    *PF_TelFromLH = nullptr, *PF_TelFromLC = nullptr, *PF_CalcTauForMath = nullptr;
  TLabelField *PFL_Heating = nullptr, *PFL_Cooling = nullptr;

  // ---- stages ----
  // No station, and the regulation defaults.
  void Clear() override;
  // The values from files of 4.50 on; before 4.70 the auxiliary devices run
  // through the cooling season but not through the computed heating season.
  void ReadPart(TObjectStream& stream, IProjectParts& parts) override;
  void WritePart(TObjectStream& stream, IProjectParts& parts) override;
  void WriteResults(TObjectStream& stream, IProjectParts& parts) override;
  void RefreshValues() override;
  void RecalculateFormulas() override;
  // Every field checked (error type 136, text 1024), and the station: a
  // station the catalogue lacks is named, fatally, before any month service
  // would read through it.
  bool CheckData1() override;
  void SetChangeCallback(std::function<void()> callback) override { SetOnDataChanged(std::move(callback)); }
  double MonthMeanTe(int32_t month) const override { return GetMonthTemperatureH(month); }

  // ---- option sets ----
  void ApplyRegulationDefaults();
  void ApplyEN13790Defaults() {}

  // ---- services (month 1..12, any other a range error) ----
  // Days of the month of a year without 29 February x 24, resp. x 3600 s.
  static int32_t GetMonthHoursH(int32_t month);
  static int32_t GetMonthHoursC(int32_t month) { return GetMonthHoursH(month); }
  static int32_t GetMonthSecondsH(int32_t month);
  static int32_t GetMonthSecondsC(int32_t month) { return GetMonthSecondsH(month); }
  // The station's monthly mean dry-bulb and sky temperatures; no value
  // without a station.
  double GetMonthTemperatureH(int32_t month) const;
  double GetMonthTemperatureC(int32_t month) const { return GetMonthTemperatureH(month); }
  double GetMonthSkyTemperature(int32_t month) const;
  // The irradiation [Wh/(m² month)] of the run's current month on a plane
  // of the orientation and tilt class (climate_months.h): the station's
  // exact value with PF_CalcQsExt, else the vertical one times the tilt
  // factor; no value without a station.
  double GetSolarIrradiance(int32_t orientation, int32_t tilt) const;
  static double GetTiltFactor(int32_t orientation, int32_t tilt);
  // The station PF_MeteoStation shows, looked up once (also when none is
  // found) until the station changes.
  TCatStMeteoNewItem* GetStation() const;
  void ForgetStation() { stationLooked_ = false; }
  // The name of the station in force (the shown text of PF_MeteoStation).
  std::string StationName() const;
  // The building's certificate object asks for a certificate.
  static bool BuildingMakesECer();

  // ---- the data-change callback ----
  // An empty callback clears it.
  void SetOnDataChanged(std::function<void()> callback) { onDataChanged_ = std::move(callback); }
  void DataChanged() const;

  // ---- handlers ----
  // The energy-need module's stored new-data station.
  void PF_MeteoStationGetDefaultValue(TCustomQKField& sender, std::string& text) const;
  // A station of its own empties the energy-need module's own choice.
  void PF_MeteoStationChange(TCustomQKField& sender);
  void PF_CalcdUoinEcerCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                                 uint8_t& result, bool& useDefaultProc) const;
  void OnChangeCheckData(TCustomQKField& /*sender*/) { DataChanged(); }

 private:
  void BuildRecord();

  TQKDBRecord* data_ = nullptr;         // owned as a component
  TQKDBRecordsGroup* group_ = nullptr;  // owned as a component
  std::vector<std::string> joined_;
  mutable TCatStMeteoNewItem* station_ = nullptr;  // the catalogue's
  mutable bool stationLooked_ = false;
  std::function<void()> onDataChanged_;
  TProjectModuleSlot<ICertOptionsStages> slot_;
};

// The entry check of an option that counts thermal bridges in an energy
// calculation: while Wanted and the global option of thermal bridges is
// off, the option is at fault (text 1118, level 11).
void CheckThermalBridgeOption(TCustomQKField& sender, bool wanted, bool showErrMsg, bool validateStrict,
                              const std::string& text, uint8_t& result, bool& useDefaultProc);

// The program's certificate options; null while none exists.
TDM_DatECer* DM_DatECer();

}  // namespace hqz
