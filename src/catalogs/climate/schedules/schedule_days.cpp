// The day table of the schedule modules: one line per row of the current
// schedule, one look-up field per hour; the display options; the picture.
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/climate/schedules/schedule_look.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "core/text/cp1250_literal.h"
#include "core/text/value_text.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_paint.h"

namespace hqz {

namespace {

// Starts with Monday, so row 0 of a weekly schedule is a Monday.
constexpr TCpText kWeekDays[7] = {"Poniedziałek"_cp, "Wtorek"_cp, "Środa"_cp,    "Czwartek"_cp,
                                  "Piątek"_cp,       "Sobota"_cp, "Niedziela"_cp};

// Fills a look-up with the ids 0 to count - 1 in order, so an item's position, its id and the row
// index are the same number. RowName relies on this when it fetches a caption by position.
TLookUp* NamesLookUp(TComponent& owner, const char* name, int32_t count, std::string (*caption)(int32_t)) {
  auto* names = owner.CreateComponent<TLookUp>(name);
  names->BeginUpdate();
  for (int32_t i = 0; i < count; ++i) names->GetItemList().Add(std::make_unique<TLookUpItem>(caption(i), i, ""));
  names->EndUpdate();
  return names;
}

std::string DayName(int32_t) { return "Dzień"_cp; }
std::string WeekName(int32_t i) { return std::string(kWeekDays[i]); }
std::string MonthName(int32_t i) {
  // Day numbers start at 1 and are padded to two digits, and the week day repeats after seven: i =
  // 0 gives 01 with Monday, i = 9 gives 10 with Wednesday, since 9 % 7 is 2.
  return (i < 9 ? "0" : "") + std::to_string(i + 1) + " " + std::string(kWeekDays[i % 7]);
}

// Display modes in which a catalogue edits its items.
bool Edits(const TCustomCat& cat) {
  return cat.DisplayMode == cdmEditItems || cat.DisplayMode == cdmEditandSelectItems;
}

}  // namespace

// Builds the components once. The handlers look up the current schedule and row each time they
// run, so the table follows the selection without being rebuilt. The level fields and levels_ must
// exist before this call, because they are used here directly.
void TDM_CatSchedule::BuildDayTable() {
  dayNames_ = NamesLookUp(*this, "LUp_Day", 1, DayName);
  weekNames_ = NamesLookUp(*this, "LUP_Week", 7, WeekName);
  monthNames_ = NamesLookUp(*this, "LUp_Month", 28, MonthName);

  day_ = CreateComponent<TQKDBRecord>("R_Day");
  dayName_ = CreateComponent<TEventStringField>("PF_Day");
  dayName_->SetCaption("Dzień"_cp);
  dayName_->SetReadOnly(true);
  dayName_->SetDisplayLength(15);
  dayName_->SetRequired(false);
  dayName_->OnGetText = [this](TCustomQKField&, std::string& text, bool, bool& useDefaultProc) {
    // The text is complete here, also when it is empty for want of a schedule or row, so the
    // default text is switched off.
    useDefaultProc = false;
    const TCatScheduleItem* item = CurrentSchedule();
    const TScheduleRow* row = CurrentRow();
    text = item && row ? RowName(item->GetTyp(), row->RowIndex) : std::string();
  };
  dayName_->SetRecord(day_);
  for (int32_t tag = 0; tag < kScheduleHours; ++tag) {
    // Names and tags count hours from 0 and captions from 1: PF_H0 shows 1 and stands for cell 0,
    // PF_H23 shows 24.
    auto* hour = hours_[static_cast<size_t>(tag)] = CreateComponent<TEventLookUpField>("PF_H" + std::to_string(tag));
    hour->SetTag(tag);
    hour->SetCaption(std::to_string(tag + 1));
    hour->SetLookUp(levels_);
    hour->LookUpReturnStr = rsIdStr;
    hour->SetDisplayStyle(dsIdStr);
    hour->SetAlignment(taCenter);
    hour->SetDisplayLength(2);
    hour->SetRequired(false);
    // A cell shown without a mode is in normal operation from then on.
    hour->OnGetValue = [this, tag](TCustomQKField&, int32_t& value) {
      TScheduleRow* row = CurrentRow();
      TCustomScheduleItem* cell = row ? row->Cell(tag) : nullptr;
      if (!cell) return;
      // This makes a read into a write: the setter tells the schedule that its cells changed. It
      // happens once per unset cell, as the next read finds a mode.
      if (cell->IsNoValue()) cell->SetAsInteger(kScheduleModeNormal);
      value = cell->ModeId();
    };
    hour->OnSetValue = [this, tag](TCustomQKField&, int32_t value) {
      TScheduleRow* row = CurrentRow();
      if (TCustomScheduleItem* cell = row ? row->Cell(tag) : nullptr) cell->SetAsInteger(value);
    };
    hour->OnChange = [this](TCustomQKField&) { ScheduleChanged(); };
    hour->SetRecord(day_);
  }
  // Another type means another number of rows, and the linked row may be gone: going from four
  // weeks to weekly frees rows 7 to 27. The views are recounted and the record moves to row 0,
  // which exists for each of the three types.
  PF_Typ().OnChange = [this](TCustomQKField&) {
    days_->InvalidateViews();
    days_->RecountViews();
    LinkRow(0);
    ScheduleChanged();
  };
  for (TPropertyFloatField* field : {work_, low_, off_})
    field->OnChange = [this](TCustomQKField&) { ScheduleChanged(); };

  days_ = CreateComponent<TDBTabData>("TD_Days");
  days_->SetCaption("Charmonogram"_cp);
  days_->SetQKDBRecord(day_);
  days_->SetQKDBRowRecord(day_);
  days_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const TCatScheduleItem* item = CurrentSchedule();
    count = item ? item->RowCount() : 0;
  };
  // The row count and the row objects both come from the current schedule, so they agree; an index
  // outside it gives null.
  days_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TCatScheduleItem* item = CurrentSchedule();
    object = item ? item->Row(row) : nullptr;
  };
  days_->OnCellEnter = [this](TCustomTabData&, int32_t row, int32_t) { TD_DaysCellEnter(row); };
  days_->OnOwnerDrawCell = [this](TCustomTabData&, TCanvas& canvas, int32_t row, int32_t col, int32_t,
                                  const TRect& rect, uint16_t style, bool&, bool& defaultDraw) {
    bool handled = false;
    // Header cells keep the default drawing and must be sorted out first, since the drawing method
    // below knows only rows and hours.
    if (style & kPaintHeader) {
      defaultDraw = true;
      return;
    }
    TD_DaysOwnerDrawCell(canvas, row, col, rect, handled);
    defaultDraw = !handled;
  };
}

void TDM_CatSchedule::BuildDisplayOptions() {
  options_ = CreateComponent<TQKDBRecord>("R_DisplayOptions");
  const struct {
    const char* Name;
    TCpText Caption;
    bool On;
    TDataBooleanField** Field;
  } options[3] = {{"PF_ShowLabelsOnPicture", "Pokazuj etykiety na rysunku"_cp, true, &labelsOnPicture_},
                  {"PF_ShowValuesOnPicture", "Pokazuj wartości na rysunku"_cp, true, &valuesOnPicture_},
                  {"PF_ShowLabelsOnTab", "Pokazuj etykiety w tabeli"_cp, false, &labelsOnTab_}};
  // Field points at the member to fill, so one pass creates the component and stores it in
  // labelsOnPicture_, valuesOnPicture_ or labelsOnTab_.
  for (const auto& option : options) {
    auto* field = *option.Field = CreateComponent<TDataBooleanField>(option.Name);
    field->SetCaption(std::string(option.Caption));
    field->SetRawBoolean(option.On);
    field->SetRecord(options_);
  }
  // The handlers are attached once the three fields exist and have their defaults, because
  // RedrawPicture reads two of them whichever one changed.
  labelsOnPicture_->OnChange = [this](TCustomQKField&) {
    if (CurrentRow()) LinkRow(currentRow_);
    RedrawPicture();
  };
  valuesOnPicture_->OnChange = [this](TCustomQKField&) { RedrawPicture(); };
  labelsOnTab_->OnChange = [this](TCustomQKField&) { days_->InvalidateViews(); };
}

TLookUp& TDM_CatSchedule::RowNames(int32_t typ) const {
  switch (typ) {
    case kScheduleOneDay: return *dayNames_;
    case kScheduleFourWeeks: return *monthNames_;
    default: return *weekNames_;
  }
}

std::string TDM_CatSchedule::RowName(int32_t typ, int32_t rowIndex) const {
  // An unknown type is turned away here; RowNames would answer it with the week names.
  if (typ < kScheduleOneDay || typ > kScheduleFourWeeks) return {};
  const TLookUp& names = RowNames(typ);
  if (rowIndex < 0 || rowIndex >= names.Count()) return {};
  return names.Items(rowIndex)->GetCaption();
}

TCatScheduleItem* TDM_CatSchedule::CurrentSchedule() const {
  return dynamic_cast<TCatScheduleItem*>(R_CatItem().LinkedObject());
}

TScheduleRow* TDM_CatSchedule::CurrentRow() const { return dynamic_cast<TScheduleRow*>(day_->LinkedObject()); }

void TDM_CatSchedule::LinkRow(int32_t index) {
  const TCatScheduleItem* item = CurrentSchedule();
  TScheduleRow* row = item ? item->Row(index) : nullptr;
  // Without a row the index falls back to 0, so index 0 does not prove that a row is linked. Ask
  // CurrentRow for that, as TD_DaysCellEnter does.
  currentRow_ = row ? index : 0;
  // The link is dropped and made anew even for the row already linked, which callers use to
  // refresh it.
  day_->LinkObject(nullptr);
  day_->LinkObject(row);
}

void TDM_CatSchedule::ApplyEditState(const TCustomCat& sender, const TCatScheduleItem* item) {
  // Editing needs three things together: a schedule, a catalogue in an editing mode and an item
  // that allows it.
  const bool readOnly = !(item && Edits(sender) && item->IsEditable());
  R_CatItem().SetFieldsReadOnlyFlag(readOnly, false);
  day_->SetFieldsReadOnlyFlag(readOnly, false);
  days_->SetReadOnly(readOnly);
  // Must follow the flags set on the whole records: these fields are computed or fixed and stay
  // locked even when the schedule can be edited.
  for (TCustomQKField* field :
       std::initializer_list<TCustomQKField*>{&PF_Predefinied(), aver_, timeMin_, timeMax_, dayName_})
    field->SetReadOnly(true);
  R_CatItem().RefreshReadOnlyFields();
  day_->RefreshReadOnlyFields();
}

void TDM_CatSchedule::ScheduleItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem) {
  CatItemSelChange(sender, newItem, getDataFromItem);
  if (getDataFromItem) return;
  TCatScheduleItem* item = CurrentSchedule();
  // The record does not show the newly selected item, or it is no schedule, so the day table is
  // emptied rather than left on rows of the previous one.
  if (!item || item != newItem) {
    day_->LinkObject(nullptr);
    currentRow_ = 0;
    days_->RecountViews();
    return;
  }
  days_->RecountViews();
  days_->InvalidateViews();
  // The row is linked before the picture is drawn, because the picture takes its labels from the
  // hour fields of the linked row.
  LinkRow(0);
  ApplyEditState(sender, item);
  RedrawPicture();
}

void TDM_CatSchedule::TD_DaysCellEnter(int32_t row) {
  // Moving between hours of the same day keeps the link; a new link is made for another row or
  // when none is linked.
  if (row != currentRow_ || !CurrentRow()) LinkRow(row);
  StartCalcTimer();
}

void TDM_CatSchedule::ScheduleChanged() {
  // Marked before the timer starts, so that the refresh finds the computed values outdated and not
  // the old results.
  if (TCatScheduleItem* item = CurrentSchedule()) item->MarkOutdated();
  StartCalcTimer();
}

void TDM_CatSchedule::StartCalcTimer() {
  // Without a timer the refresh runs at once.
  if (!timer_) {
    CalcTimerTimer();
    return;
  }
  // Stopping and starting begins the wait again, so several quick edits end in one refresh after
  // the last.
  timer_->Stop();
  timer_->Start();
}

void TDM_CatSchedule::CalcTimerTimer() {
  // Makes the timer fire once per start.
  if (timer_) timer_->Stop();
  ++calcRuns_;
  for (TCustomQKField* field : std::initializer_list<TCustomQKField*>{aver_, timeMin_, timeMax_})
    field->RefreshControls(false, false);
  days_->InvalidateViews();
  RedrawPicture();
}

void TDM_CatSchedule::TD_DaysOwnerDrawCell(TCanvas& canvas, int32_t row, int32_t col, const TRect& rect,
                                           bool& handled) {
  handled = false;
  // Column 0 is the row name.
  if (row < 0 || col < 1 || col > kScheduleHours) return;
  // Reads the cell itself and not the hour field, so drawing a row leaves its unset cells unset.
  const TCatScheduleItem* item = CurrentSchedule();
  const TScheduleRow* line = item ? item->Row(row) : nullptr;
  // Column 1 is hour 0 and column 24 is hour 23.
  const TCustomScheduleItem* cell = line ? line->Cell(col - 1) : nullptr;
  if (!cell) return;
  canvas.FillRect(rect);
  DrawScheduleCell(canvas, rect, heating_, cell->ModeId(), labelsOnTab_->GetAsBoolean());
  handled = true;
}

void TDM_CatSchedule::SetPicture(IScheduleBlock* picture) {
  picture_ = picture;
  RedrawPicture();
}

void TDM_CatSchedule::RedrawPicture() {
  // A null picture switches redrawing off, so the handlers may call this before SetPicture.
  if (!picture_) return;
  const TCatScheduleItem* item = CurrentSchedule();
  const TScheduleRow* row = CurrentRow();
  TScheduleHourPicture hours[kScheduleHours];
  const std::string units = work_->GetUnits();
  for (int32_t t = 0; t < kScheduleHours; ++t) {
    // The label first: a cell shown without a mode gets normal operation.
    hours[t].Label = hours_[static_cast<size_t>(t)]->GetDisplayText();
    const TCustomScheduleItem* cell = row ? row->Cell(t) : nullptr;
    hours[t].ModeId = cell ? cell->ModeId() : kNoValueInt;
    // Number and unit are joined by a bar. The unit of the work value serves the three modes, and
    // without a cell the value stays empty.
    if (item && cell) hours[t].Value = FloatValueToStr(0, 1, item->CellLevelValue(cell)) + "|" + units;
  }
  FillSchedulePicture(*picture_, heating_, item && row ? RowName(item->GetTyp(), row->RowIndex) : std::string(), hours,
                      labelsOnPicture_->GetAsBoolean(), valuesOnPicture_->GetAsBoolean());
}

// Needs BuildDisplayOptions first, which creates options_. The module's name is part of the key,
// so modules with different names keep separate settings.
void TDM_CatSchedule::ReadDisplayOptions() { options_->LoadSettings("Cat\\" + Name(), 1); }

}  // namespace hqz
