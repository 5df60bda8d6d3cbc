#pragma once
// TDM_ResCommon: the project's common data as the calculation run wrote
// them (the first section of the results file), with the run's counter that
// tells whether the results on disk are those of the last run.
#include <string>

#include "core/objects/component.h"
#include "results/modules/result_module.h"

namespace hqz {

class TDataBooleanExtField;
class TDataBooleanField;
class TDataFloatField;
class TDataIntegerField;
class TDataLookUpField;
class TDataStringField;
class TEventStringField;
class TQKDBRecord;

class TDM_ResCommon : public TComponent, public IResultModule {
  HQZ_CLASS(TDM_ResCommon)
 public:
  TDM_ResCommon();
  ~TDM_ResCommon() override;

  std::string ModuleName() const override { return "DM_ResCommon"; }
  void ReadResults(TObjectStream& stream) override;
  void ClearResults() override;
  void AfterLoad() override;

  // The date and time of the run as weekday, date and time; empty without one.
  std::string CalcDateText() const;

  TQKDBRecord& R_Res() const { return *res_; }
  TDataIntegerField* PF_CalcCounter = nullptr;
  TDataStringField *PF_ProjectName1 = nullptr, *PF_ProjectName2 = nullptr, *PF_Place1 = nullptr, *PF_Place2 = nullptr,
                   *PF_Designer = nullptr, *PF_DataFileName = nullptr, *PF_RadDisplaySymbol = nullptr;
  TDataFloatField *PF_CreationDateTime = nullptr, *PF_CalcDataTime = nullptr;
  TDataLookUpField* PF_ClimatZone = nullptr;
  TEventStringField* PFR_ClimatZone = nullptr;
  TDataFloatField *PF_TeUser = nullptr, *PF_TemUser = nullptr;
  TDataBooleanField* PF_RadSelect = nullptr;
  TDataFloatField *PF_RadBeta2 = nullptr, *PF_RadBeta4 = nullptr, *PF_RadLmax = nullptr;
  TDataLookUpField *PF_RadConn = nullptr, *PF_RadState = nullptr;
  TDataBooleanExtField* PF_RadHasTV = nullptr;
  TDataFloatField *PF_RadTs = nullptr, *PF_RaddT = nullptr;
  TDataLookUpField* PF_RadTVIncF = nullptr;
  TDataFloatField *PF_RadTVIncFProc = nullptr, *PF_UFRadTs = nullptr, *PF_UFRaddT = nullptr;

 private:
  TQKDBRecord* res_ = nullptr;  // owned as a component
};

// The Roman numeral of the climate zones 0..4; empty for any other value.
std::string ClimatZoneNumeral(int32_t zone);

}  // namespace hqz
