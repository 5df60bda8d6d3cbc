#pragma once
// The two schedule catalogue modules, heating and cooling, alike but for
// their texts, mode look-up and clipboard code. Each holds the schedule
// type look-up and the item record R_CatItem. The heating module's record
// also serves the schedule items themselves: they store its stored fields
// (the three values, the visible and predefined flags) and are checked
// against it. The project's schedule catalogues borrow the modules' item
// events (WireCatalogue).
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/modules/cat_custom_module.h"
#include "catalogs/climate/params/param_module.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

class TPropertyFloatField;
class TPropertyIntegerField;

inline constexpr char kScheduleSignature[] = "VTRCDSCH1.60";

class TDM_CatSchedule : public TDM_CatCustom {
  HQZ_CLASS(TDM_CatSchedule)
 public:
  // The heating module (Heating) or the cooling one.
  explicit TDM_CatSchedule(bool heating);
  void DataModuleCreate() override;

  bool Heating() const { return heating_; }
  uint32_t GetClipboardCode() const override { return heating_ ? 10003 : 10066; }
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

  // A project catalogue gets the module's item events: new items (a weekly
  // schedule), default loading, insertion always allowed, the item form,
  // the selection change and the documents; and its type look-up.
  void WireCatalogue(TCustomCat& cat);
  // The variables catalogue the value formulas read (the project's
  // temperature variables); null: plain numbers.
  void SetValueVariables(TCustomCat* varCat);
  // The focus on the first control of the field of the id, the module busy
  // meanwhile; false when there is no such field or no control takes it.
  bool FocusField(int32_t fieldId);

  // Off mode: a reduced change above the off change fails (message 1881, result 11).
  void PF_OffValueCheckText(TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                            uint8_t& result, bool& useDefaultProc);

  TParamTypesLookUp& LUp_Types() const { return *types_; }
  // The modes by item id (0 N, 1 O, 2 W).
  TLookUp& LUp_Level() const { return *levels_; }
  TPropertyFloatField& PF_WorkValue() const { return *work_; }
  TPropertyFloatField& PF_LowValue() const { return *low_; }
  TPropertyFloatField& PF_OffValue() const { return *off_; }
  TPropertyFloatField& PF_AverValue() const { return *aver_; }
  TPropertyIntegerField& PF_ReductionTimeMin() const { return *timeMin_; }
  TPropertyIntegerField& PF_ReductionTimeMax() const { return *timeMax_; }

 private:
  TPropertyFloatField& AddValueField(const char* name, TCpText caption, TCpText hint, const char* property,
                                     double minValue, double maxValue);

  bool heating_;
  TFileVerInfo signatures_{kScheduleSignature, "", "", "", "", true, nullptr};
  TParamTypesLookUp* types_ = nullptr;  // owned as a component
  TLookUp* levels_ = nullptr;           // owned as a component
  TPropertyFloatField *work_ = nullptr, *low_ = nullptr, *off_ = nullptr, *aver_ = nullptr;
  TPropertyIntegerField *timeMin_ = nullptr, *timeMax_ = nullptr;
};

class TDM_CatScheduleH : public TDM_CatSchedule {
  HQZ_CLASS(TDM_CatScheduleH)
 public:
  TDM_CatScheduleH() : TDM_CatSchedule(true) {}
};

class TDM_CatScheduleC : public TDM_CatSchedule {
  HQZ_CLASS(TDM_CatScheduleC)
 public:
  TDM_CatScheduleC() : TDM_CatSchedule(false) {}
};

// The program's modules; null while they do not exist.
TDM_CatScheduleH* DM_CatScheduleH();
TDM_CatScheduleC* DM_CatScheduleC();
void CreateScheduleModules();
void FreeScheduleModules();

// The record whose stored fields a schedule item writes and reads: the
// heating module's R_CatItem. Without the module EStreamError says that
// schedules cannot be read or written.
TQKDBRecord& ScheduleItemRecord();

}  // namespace hqz
