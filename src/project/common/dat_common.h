#pragma once
// The project's common data: identification, the climate zone with the
// outdoor design and annual mean temperatures in force, the defaults of the
// radiator sizing, the four variables catalogues with the predefined
// variables TE and TG, the room-number step option and the autosave count.
// Other modules read the outdoor temperatures here, ask for the temperature
// behind a building component of a type, and set the month's outdoor
// temperature during the monthly calculations.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/values/no_value.h"
#include "project/common/dat_common_base.h"
#include "records/binding/field.h"

namespace hqz {

class TCatItem;
class TCatVarItem;
class TCustomLookUp;
class TDataBooleanExtField;
class TDataBooleanField;
class TDataLookUpField;
class TEventBooleanField;
class TEventStringField;
class TLookUp;
class TLookUpItem;
class TQKFieldsGroup;
class TSubLookUp;

// The zone whose temperatures the user gives.
inline constexpr int32_t kClimatZoneOther = 5;
// The design outdoor temperature of cooling.
inline constexpr double kTeCooling = 30;
// What the component diagrams take while the climate has no values.
inline constexpr double kFallbackTe = -20;
inline constexpr double kFallbackTem = 7.6;
// The error type of the checks of the common data's fields.
inline constexpr int32_t kErrTypeCommonData = 125;

class TDM_DatCommon : public TDM_CustomDatWithVarCommon {
  HQZ_CLASS(TDM_DatCommon)
 public:
  TDM_DatCommon();
  ~TDM_DatCommon() override;

  // ---- what the document sets ----
  // The document's check of all data (NotifyChanged runs it).
  std::function<void()> OnCheckAllData;
  // The document's Save (the autosave runs it).
  std::function<void()> OnSave;
  // The project has no file name yet: the autosave leaves it alone, since a
  // save would have to ask for a name from a timer.
  std::function<bool()> IsUntitled;
  // ---- what the rooms' radiator module sets ----
  // Its picker of the shielding coefficient (opens on PF_RadBeta4's pull-down).
  std::function<void(TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText)> OnPickShielding;
  // Its look-up of the radiator item states (not owned; none until it exists).
  void SetRadStatesLookUp(TCustomLookUp* lookUp);
  // ---- what the program calls once the catalogue modules exist ----
  // The fields take the lists of the component and radiator catalogue
  // modules, which are made after this one: the climate zones, the radiator
  // catalogue, the positions and the connection variants (none of a module
  // that does not exist).
  void LinkLookUps();

  // ---- values in force ----
  double Te = kNoValueFloat;
  double Tem = kNoValueFloat;
  double TeCooling = kNoValueFloat;
  double TeInterpolationFactor = kNoValueFloat;
  // The default radiator: its symbol, the catalogue item (not owned; none
  // when the catalogue has none) and that item's type.
  std::string RadSymbol;
  TCatItem* RadItem = nullptr;
  int32_t RadTyp = kNoValueInt;
  // Copies of the radiator defaults, renewed by the fields' change handlers.
  double RadTs = kNoValueFloat, RaddT = kNoValueFloat, RadBeta1Pipe = kNoValueFloat, UFRadTs = kNoValueFloat,
         UFRaddT = kNoValueFloat, RadNL = kNoValueFloat, RadBeta2 = kNoValueFloat, RadBeta4 = kNoValueFloat,
         RadLmax = kNoValueFloat, RadHmax = kNoValueFloat, RadGmax = kNoValueFloat, RadLByH = kNoValueFloat;
  int32_t RadConn = kNoValueInt;
  uint8_t RadHasTV = kNoValueByte;
  uint8_t RadState = kNoValueByte;
  // Minutes counted by the autosave.
  int32_t AutoSaveTicks = 0;

  // ---- operations ----
  // The temperature behind a building component of the type with the room
  // at Ti; no value for a type without one.
  double GetTeForBCType(int32_t componentType, double ti) const;
  // Te, Tem, TeCooling and the predefined variables from the climate fields.
  void ApplyClimate();
  // The month's (1..12) mean outdoor temperature of the seasonal energy or
  // of the certificate options becomes Te for a monthly calculation.
  void SetMonthTeFromEnergy(int32_t month);
  void SetMonthTeFromCertificate(int32_t month);
  static double ReferenceIndoorTemperature() { return 20; }
  // The document's check of all data.
  void NotifyChanged();
  // One tick of the shell's minute timer.
  void AutoSaveTimerTimer();

  // ---- stages ----
  void UpdateDerivedValues() override;
  void ReadOldFormatPart(TObjectStream& stream, IProjectParts& parts) override;
  void Clear() override;
  bool CheckData1() override;
  void ResetSettings() override;
  void ReadSettings(TObjectStream& stream) override;
  void WriteSettings(TObjectStream& stream) override;
  void RecalculateFormulas() override;

  // ---- records, fields and look-ups ----
  TEventStringField* PF_ObjectName = nullptr;
  TDataLookUpField* PF_ClimatZone = nullptr;
  TDataFloatField *PF_TeUser = nullptr, *PF_TemUser = nullptr;
  TDataBooleanField* PF_RadSelect = nullptr;
  TDataFloatField *PF_RadTs = nullptr, *PF_RaddT = nullptr;
  TDataLookUpField* PF_RadTVIncF = nullptr;
  TDataFloatField *PF_RadTVIncFProc = nullptr, *PF_UFRadTs = nullptr, *PF_UFRaddT = nullptr;
  TDataBooleanField* PF_RadSelectBox = nullptr;
  TDataStringField* PF_RadDisplaySymbol = nullptr;
  TDataFloatField *PF_RadNL = nullptr, *PF_RadBeta2 = nullptr, *PF_RadBeta4 = nullptr, *PF_RadLmax = nullptr,
                  *PF_RadHmax = nullptr, *PF_RadGmax = nullptr, *PF_RadLByH = nullptr, *PF_RadBeta1Pipe = nullptr;
  TDataLookUpField* PF_RadConn = nullptr;
  TDataBooleanExtField* PF_RadHasTV = nullptr;
  TDataLookUpField* PF_RadState = nullptr;
  TQKFieldsGroup *FG_RadData = nullptr, *FG_UFRadData = nullptr;
  TLookUp* LUP_RadTVIncF = nullptr;
  TSubLookUp* SLUP_RadTVIncF = nullptr;
  TQKDBRecord& R_DataConfig() const { return *config_; }
  TEventBooleanField *PF_IncRoomNo100 = nullptr, *PF_IncRoomNo1000 = nullptr;

  // ---- handlers ----
  void PF_ClimatZoneChange(TCustomQKField& sender);
  void PF_TeUserChange(TCustomQKField& sender);
  void PF_RadSelectChange(TCustomQKField& sender);
  void PF_RadDisplaySymbolChange(TCustomQKField& sender);
  void PF_RadConnCheckText(TCustomQKField& sender, bool showErrMsg, const std::string& text, uint8_t& result,
                           bool& useDefaultProc);
  void PF_RadConnBeforePullDown(TCustomQKField& sender, const std::string& text);
  void PF_RadTVIncFChange(TCustomQKField& sender);
  void PF_RadTVIncFGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);
  void PF_ObjectNameGetText(TCustomQKField& sender, std::string& text, bool displayText, bool& useDefaultProc);

 protected:
  bool NotifyOnRead() const override { return false; }
  bool TakeInputOnWrite() const override { return false; }

 private:
  void BuildFields();
  void BuildRadiatorFields();
  void BuildConfigRecord();
  // The change handler of a radiator default: its copy renewed, then NotifyChanged.
  void CopyRadiatorValue(TCustomQKField& sender);
  void CopyRadiatorField(TCustomQKField& sender);
  // Every copy from its field: values set without change notification
  // (clear, read) reach the copies too.
  void CopyRadiatorFields();
  std::vector<TCustomQKField*> RadiatorCopyFields() const;
  // Under PN-B-03406 (the component module's norm switch is not EN 12831).
  static bool UnderPNB03406();
  // The predefined variable Symbol of VarTemp, made when missing.
  TCatVarItem& PredefinedVariable(const char* symbol, int32_t displayTextId, int32_t descriptionId);
  void SetMonthTe(double te, bool needTe);

  TQKDBRecord* config_ = nullptr;  // owned as a component
};

// The program's common data module; null while none exists.
TDM_DatCommon* DM_DatCommon();

}  // namespace hqz
