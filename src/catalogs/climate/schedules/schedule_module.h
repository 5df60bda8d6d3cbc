#pragma once
// The two schedule catalogue modules, heating and cooling, alike but for
// their texts, mode look-up and clipboard code. Each holds the schedule
// type look-up and the item record R_CatItem. The heating module's record
// also serves the schedule items themselves: they store its stored fields
// (the three values, the visible and predefined flags) and are checked
// against it. The project's schedule catalogues borrow the modules' item
// events (WireCatalogue).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/modules/cat_custom_module.h"
#include "catalogs/climate/params/param_module.h"
#include "core/drawing/canvas.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "records/lookups/lookup_list.h"

namespace hqz {

class IScheduleBlock;
class TCatScheduleItem;
class TDataBooleanField;
class TDBTabData;
class TEventLookUpField;
class TEventStringField;
class TPropertyFloatField;
class TPropertyIntegerField;
class TScheduleRow;

// The modules' calculation timer: each start puts off the refresh of the
// computed values until 200 ms after the last one (the gui gives a
// single-shot timer that calls CalcTimerTimer); without a timer they are
// refreshed at once.
class IScheduleCalcTimer {
 public:
  virtual ~IScheduleCalcTimer() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

inline constexpr int32_t kScheduleCalcDelayMs = 200;

inline constexpr char kScheduleSignature[] = "VTRCDSCH1.60";

class TDM_CatSchedule : public TDM_CatCustom {
  HQZ_CLASS(TDM_CatSchedule)
 public:
  // The heating module (Heating) or the cooling one.
  explicit TDM_CatSchedule(bool heating);
  // A pending refresh goes with the module.
  ~TDM_CatSchedule() override;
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

  // ---- the day table ----
  TQKDBRecord& R_Day() const { return *day_; }
  TDBTabData& TD_Days() const { return *days_; }
  TEventStringField& PF_Day() const { return *dayName_; }
  // The hour field of Tag 0..23 (PF_H0 .. PF_H23).
  TEventLookUpField& HourField(int32_t tag) const { return *hours_.at(static_cast<size_t>(tag)); }
  TQKDBRecord& R_DisplayOptions() const { return *options_; }
  TDataBooleanField& PF_ShowLabelsOnPicture() const { return *labelsOnPicture_; }
  TDataBooleanField& PF_ShowValuesOnPicture() const { return *valuesOnPicture_; }
  TDataBooleanField& PF_ShowLabelsOnTab() const { return *labelsOnTab_; }
  // The look-up of the row names of a schedule type: LUp_Day, LUP_Week, LUp_Month.
  TLookUp& RowNames(int32_t typ) const;
  // The name of row Index of a schedule of the type; empty outside.
  std::string RowName(int32_t typ, int32_t rowIndex) const;

  // ---- the current schedule and row ----
  TCatScheduleItem* CurrentSchedule() const;
  TScheduleRow* CurrentRow() const;
  int32_t CurrentRowIndex() const { return currentRow_; }
  // The item record's inherited selection change, then the day table on
  // row 0 of the item, read-only unless Sender edits and the item may be.
  void ScheduleItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem);
  // A line of the table entered: the day record on its row, the timer started.
  void TD_DaysCellEnter(int32_t row);
  // The computed values of the schedule out of date and the timer started.
  void ScheduleChanged();
  // The timer fired: the computed fields refreshed, the picture redrawn.
  void CalcTimerTimer();
  // How often the computed values were refreshed.
  int32_t CalcRuns() const { return calcRuns_; }
  void SetCalcTimer(IScheduleCalcTimer* timer) { timer_ = timer; }
  IScheduleCalcTimer* CalcTimer() const { return timer_; }
  // Paints an hour cell of TD_Days (the table's owner drawing).
  void TD_DaysOwnerDrawCell(TCanvas& canvas, int32_t row, int32_t col, const TRect& rect, bool& handled);

  // ---- the picture ----
  // The block the item window shows ("HARMONOGRAM_H" or "HARMONOGRAM_C").
  const char* PictureBlockName() const { return heating_ ? "HARMONOGRAM_H" : "HARMONOGRAM_C"; }
  // The picture of the open item window (not owned; null for none).
  void SetPicture(IScheduleBlock* picture);
  IScheduleBlock* Picture() const { return picture_; }
  void RedrawPicture();
  // The display options from section "Cat\" plus the module name.
  void ReadDisplayOptions();

  // The module whose events a catalogue has (its own or wired); null for none.
  static TDM_CatSchedule* ModuleOf(const TCustomCat& cat);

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
  void BuildDayTable();
  void BuildDisplayOptions();
  // The day record on row Index of the current schedule (none outside).
  void LinkRow(int32_t index);
  void StartCalcTimer();
  // The records and the table writable only while Sender edits an item that may be edited.
  void ApplyEditState(const TCustomCat& sender, const TCatScheduleItem* item);
  TPropertyFloatField& AddValueField(const char* name, TCpText caption, TCpText hint, const char* property,
                                     double minValue, double maxValue);

  bool heating_;
  TFileVerInfo signatures_{kScheduleSignature, "", "", "", "", true, nullptr};
  TParamTypesLookUp* types_ = nullptr;  // owned as a component
  TLookUp* levels_ = nullptr;           // owned as a component
  TPropertyFloatField *work_ = nullptr, *low_ = nullptr, *off_ = nullptr, *aver_ = nullptr;
  TPropertyIntegerField *timeMin_ = nullptr, *timeMax_ = nullptr;
  TLookUp *dayNames_ = nullptr, *weekNames_ = nullptr, *monthNames_ = nullptr;  // owned as components
  TQKDBRecord *day_ = nullptr, *options_ = nullptr;                             // owned as components
  TDBTabData* days_ = nullptr;                                                  // owned as a component
  TEventStringField* dayName_ = nullptr;
  std::array<TEventLookUpField*, 24> hours_{};
  TDataBooleanField *labelsOnPicture_ = nullptr, *valuesOnPicture_ = nullptr, *labelsOnTab_ = nullptr;
  std::array<TBitmap, 3> glyphs_;
  int32_t currentRow_ = 0;
  int32_t calcRuns_ = 0;
  IScheduleCalcTimer* timer_ = nullptr;  // not owned
  IScheduleBlock* picture_ = nullptr;    // not owned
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
