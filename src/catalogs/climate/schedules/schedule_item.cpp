/*
 * Keeps the rows of a schedule in step with its type and derives averages, reduction depths and
 * run lengths from the cells. Edits merely mark the results outdated; the getters recalculate on
 * demand, so a series of edits costs one calculation. AdjustRows restores the shape the rest
 * relies on, full rows of 24 cells with correct owners, and runs after construction, a type
 * change, loading and copying. The concrete item adds the three level values and works with the
 * catalogue module's record to load, store and check them.
 */
#include "catalogs/climate/schedules/schedule_item.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "records/binding/record.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomCatScheduleItem, TSDCatItem)
HQZ_DEFINE_CLASS(TCatScheduleItem, TCustomCatScheduleItem, .Code = 382)

namespace {

// Starting values for the minimum and maximum searches. A search that still holds its starting
// value at the end met nothing, and Recalculate turns it into 0.
constexpr int32_t kRunNone = 2147483647;
constexpr double kMinReductionNone = 2147483647.0, kMaxReductionNone = -2147483646.0;
// A band limit that moves by more than this makes the computed values out of date.
constexpr double kClampTolerance = 0.001;
// The smallest a stored row can be: its cell count, limit and delta.
constexpr int64_t kMinRowBytes = 12;

}  // namespace

// An unknown type has no rows, so AdjustRows empties the list for it.
int32_t ScheduleRowCount(int32_t typ) {
  switch (typ) {
    case kScheduleOneDay: return 1;
    case kScheduleWeekly: return 7;
    case kScheduleFourWeeks: return 28;
    default: return 0;
  }
}

// ---- TCustomCatScheduleItem ----

void TCustomCatScheduleItem::Publish(TPropertyTable& t) {
  using C = TCustomCatScheduleItem;
  t.Float("WorkValue", &C::GetWorkValue);
  t.Float("LowValue", &C::GetLowValue);
  t.Float("OffValue", &C::GetOffValue);
  // The computed values are brought up to date by their getters.
  auto computed = [&t](const char* name, TPropKind kind, auto get) {
    // The computed getters are not const because they may recalculate, while the table hands out
    // const objects; hence the cast.
    t.Add({name, kind, [get](const TStreamableObject& o) {
             return TPropValue((const_cast<C&>(static_cast<const C&>(o)).*get)());
           }});
  };
  computed("AverValue", TPropKind::Float, &C::GetAverValue);
  computed("ClampedAverage", TPropKind::Float, &C::GetClampedAverage);
  computed("ReductionTimeMin", TPropKind::Integer, &C::GetReductionTimeMin);
  computed("ReductionTimeMax", TPropKind::Integer, &C::GetReductionTimeMax);
  computed("MinReduction", TPropKind::Float, &C::GetMinReduction);
  computed("MaxReduction", TPropKind::Float, &C::GetMaxReduction);
  t.Add(FieldProp<&C::ClampLow>("ClampLow", TPropKind::Float));
  t.Add(FieldProp<&C::ClampHigh>("ClampHigh", TPropKind::Float));
  t.Add(FieldProp<&C::ReductionTolerance>("ReductionTolerance", TPropKind::Float));
  t.Integer("ErrorLevel", &C::GetErrorLevel, &C::SetErrorLevel);
}

TCustomCatScheduleItem::TCustomCatScheduleItem() {
  // Sets the type in the base directly and then builds the rows without comparing, so they are
  // created even if the type was already weekly.
  TCatItem::SetTyp(kScheduleWeekly);
  AdjustRows();
}

TScheduleRow* TCustomCatScheduleItem::Row(int32_t index) const {
  if (index < 0 || index >= rows_.Count()) return nullptr;
  return dynamic_cast<TScheduleRow*>(rows_.At(index));
}

void TCustomCatScheduleItem::SetTyp(int32_t value) {
  const int32_t old = GetTyp();
  TSDCatItem::SetTyp(value);
  // Compares what the base has stored, not the argument, so the rows follow the type really in
  // force.
  if (GetTyp() != old) AdjustRows();
}

// Cuts surplus rows from the end, replaces entries that are no rows, then appends what is missing.
// Going from weekly to one day frees rows 6 down to 1; going back adds six rows of unset cells
// while row 0 keeps its modes.
void TCustomCatScheduleItem::AdjustRows() {
  const int32_t wanted = ScheduleRowCount(GetTyp());
  while (rows_.Count() > wanted) rows_.AtFree(rows_.Count() - 1);
  // A row that is no row (only a damaged list holds one) is made anew.
  for (int32_t i = 0; i < rows_.Count(); ++i)
    if (!Row(i)) rows_.AtReplace(i, std::make_unique<TScheduleRow>(i, kScheduleHours));
  while (rows_.Count() < wanted) rows_.Insert(std::make_unique<TScheduleRow>(rows_.Count(), kScheduleHours));
  for (int32_t i = 0; i < rows_.Count(); ++i) {
    // Row(i) cannot be null here, since the steps above replaced whatever was no row. The cells
    // get the same treatment before their owners are set.
    TScheduleRow& row = *Row(i);
    // Set for old rows too: copied and loaded ones arrive without this schedule as owner, and
    // their cells could not report changes.
    row.Owner = this;
    row.RowIndex = i;
    TObjectCollection& cells = row.Cells();
    while (cells.Count() > kScheduleHours) cells.AtFree(cells.Count() - 1);
    for (int32_t h = 0; h < cells.Count(); ++h)
      if (!row.Cell(h)) cells.AtReplace(h, std::make_unique<TDefaultScheduleItem>());
    while (cells.Count() < kScheduleHours) cells.Insert(std::make_unique<TDefaultScheduleItem>());
    for (int32_t h = 0; h < cells.Count(); ++h) row.Cell(h)->Owner = &row;
  }
  MarkOutdated();
}

double TCustomCatScheduleItem::CellLevelValue(const TCustomScheduleItem* cell) const {
  // The mode's id, read without asking the cell for a type it may not hold.
  const int32_t id = cell ? cell->ModeId() : kNoValueInt;
  if (id == kScheduleModeReduced) return GetLowValue();
  if (id == kScheduleModeOff) return GetOffValue();
  // An unset cell and an unknown id count as normal operation.
  return GetWorkValue();
}

void TCustomCatScheduleItem::UpToDate() {
  if (!valid_ || NeedsCalc()) Recalculate();
}

double TCustomCatScheduleItem::GetAverValue() {
  UpToDate();
  return averValue_;
}
double TCustomCatScheduleItem::GetClampedAverage() {
  UpToDate();
  return clampedAverage_;
}
int32_t TCustomCatScheduleItem::GetReductionTimeMin() {
  UpToDate();
  return reductionTimeMin_;
}
int32_t TCustomCatScheduleItem::GetReductionTimeMax() {
  UpToDate();
  return reductionTimeMax_;
}
double TCustomCatScheduleItem::GetMinReduction() {
  UpToDate();
  return minReduction_;
}
double TCustomCatScheduleItem::GetMaxReduction() {
  UpToDate();
  return maxReduction_;
}

double TCustomCatScheduleItem::SetClampAndGetAverage(double upper, double lower) {
  // Compared before the limits are overwritten. Moving the upper limit from 20 to 20.0005 keeps
  // the results, moving it to 20.01 has them recalculated.
  if (std::fabs(upper - ClampHigh) > kClampTolerance || std::fabs(lower - ClampLow) > kClampTolerance) MarkOutdated();
  ClampHigh = upper;
  ClampLow = lower;
  return GetClampedAverage();
}

// Fills the six computed fields together and sets valid_ at the end. Do not call the computed
// getters from here: valid_ may still be false, and they would start the calculation again.
void TCustomCatScheduleItem::Recalculate() {
  // Every cell in order, rows one after the other.
  std::vector<const TCustomScheduleItem*> cells;
  cells.reserve(static_cast<size_t>(rows_.Count()) * kScheduleHours);
  for (int32_t i = 0; i < rows_.Count(); ++i)
    if (const TScheduleRow* row = Row(i))
      for (int32_t h = 0; h < row->CellCount(); ++h)
        if (const TCustomScheduleItem* cell = row->Cell(h)) cells.push_back(cell);

  double sum = 0, clampedSum = 0;
  int64_t counted = 0;
  std::vector<double> levels(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    const double v = levels[i] = CellLevelValue(cells[i]);
    // A level without value is left out of the sums and of the count, so it does not pull the
    // averages down.
    if (IsNoValueFloat(v)) continue;
    ++counted;
    sum += v;
    // The lower bound is held at or below the upper one, as std::clamp requires. With a low limit
    // of 25 and a high limit of 20, the result is 20.
    clampedSum += std::clamp(v, std::min(ClampLow, ClampHigh), ClampHigh);
  }
  // With the fallback levels 0 and 3, a weekly schedule reduced for 8 hours a day has 56 of 168
  // cells at 3, so the average is 168 / 168 = 1.
  averValue_ = counted ? sum / static_cast<double>(counted) : kNoValueFloat;
  clampedAverage_ = counted ? clampedSum / static_cast<double>(counted) : kNoValueFloat;

  double minReduction = kMinReductionNone, maxReduction = kMaxReductionNone;
  int32_t runMin = kRunNone, runMax = 0, run = 0;
  // Stays false until the first cell that is no reduction. A reduction at the very start may be
  // the tail of one at the end, so its length is not counted until the second pass.
  bool counting = false;
  // A reduced cell whose level does not exceed the tolerance ends a run just as a normal cell
  // does.
  auto isReduction = [&](size_t i) { return cells[i]->IsReduced() && levels[i] > ReductionTolerance; };
  // One cell of a pass; false for a cell that closed a run.
  auto step = [&](size_t i) {
    if (isReduction(i)) {
      maxReduction = std::max(maxReduction, levels[i]);
      minReduction = std::min(minReduction, levels[i]);
      if (counting) ++run;
      return true;
    }
    // Closes a run. The test keeps two normal cells in a row from recording a run of length 0 as
    // the shortest.
    if (run > 0) {
      runMax = std::max(runMax, run);
      runMin = std::min(runMin, run);
    }
    run = 0;
    counting = true;
    return false;
  };
  // Take the cells reduced, reduced, normal, reduced, normal, reduced. This pass skips the first
  // two, closes a run of 1 and ends with an open run of 1. The second pass extends that to 3 and
  // closes it at the third cell: shortest 1, longest 3.
  for (size_t i = 0; i < cells.size(); ++i) step(i);
  // Again from the start until the first cell that is not a reduction: a
  // reduction at the end joins the one at the start.
  for (size_t i = 0; i < cells.size(); ++i)
    if (!step(i)) break;
  // No run was closed when there is no reduction, and also when there is nothing but reduction, as
  // counting then does not begin; both times are 0.
  reductionTimeMin_ = runMin == kRunNone ? 0 : runMin;
  reductionTimeMax_ = runMax;
  maxReduction_ = maxReduction == kMaxReductionNone ? 0 : maxReduction;
  minReduction_ = minReduction == kMinReductionNone ? 0 : minReduction;
  valid_ = true;
  SetCalcState(false);
}

int32_t TCustomCatScheduleItem::GetErrorLevel() const {
  return errorLevel_ == kNoValueByte ? kNoValueInt : errorLevel_;
}

void TCustomCatScheduleItem::SetErrorLevel(int32_t value) {
  // Values that do not fit below the byte's no value are stored as no value, so the cast cannot
  // cut anything off. GetErrorLevel gives them back as the integer no value.
  errorLevel_ = value < 0 || value >= kNoValueByte ? kNoValueByte : static_cast<uint8_t>(value);
}

void TCustomCatScheduleItem::Reset() {
  TSDCatItem::Reset();
  for (int32_t i = 0; i < rows_.Count(); ++i)
    if (TScheduleRow* row = Row(i)) row->Reset();
  MarkOutdated();
}

void TCustomCatScheduleItem::ReadRows(TObjectStream& s) {
  const int32_t count = s.ReadInteger();
  // The count is checked before the old rows are freed and before the loop trusts it. With 100
  // bytes left, no more than 8 rows of at least 12 bytes can follow.
  s.CheckCount(count, kMinRowBytes);
  rows_.FreeAll();
  for (int32_t i = 0; i < count; ++i) {
    auto row = std::make_unique<TScheduleRow>();
    row->Load(s);
    row->RowIndex = i;
    rows_.Insert(std::move(row));
  }
  // The file may hold rows or cells that do not fit the type.
  AdjustRows();
  // The limits are not among the data read here, so a loaded schedule starts with the standard
  // band.
  ClampLow = kScheduleClampLow;
  ClampHigh = kScheduleClampHigh;
}

void TCustomCatScheduleItem::WriteRows(TObjectStream& s) const {
  int32_t count = 0;
  // Counts just the entries written below, because ReadRows expects exactly as many rows as the
  // number says.
  for (int32_t i = 0; i < rows_.Count(); ++i) count += Row(i) ? 1 : 0;
  s.WriteInteger(count);
  for (int32_t i = 0; i < rows_.Count(); ++i)
    if (const TScheduleRow* row = Row(i)) row->Store(s);
}

void TCustomCatScheduleItem::CopyRowsTo(TCustomCatScheduleItem& target) const {
  target.rows_.FreeAll();
  for (int32_t i = 0; i < rows_.Count(); ++i) target.rows_.Insert(CopyObject(*rows_.At(i)));
  // Fits the copies to the target's type and makes the target their owner. The type must therefore
  // have been copied already, which GetCopy ensures by calling its base first. The computed values
  // are not copied; the target works them out itself.
  target.AdjustRows();
  target.ClampLow = ClampLow;
  target.ClampHigh = ClampHigh;
  target.ReductionTolerance = ReductionTolerance;
  target.errorLevel_ = errorLevel_;
}

// ---- TCatScheduleItem ----

void TCatScheduleItem::Publish(TPropertyTable& t) {
  using C = TCatScheduleItem;
  t.Add(FieldProp<&C::D_ForWorkValue>("D_ForWorkValue", TPropKind::String));
  t.Add(FieldProp<&C::D_ForLowValue>("D_ForLowValue", TPropKind::String));
  t.Add(FieldProp<&C::D_ForOffValue>("D_ForOffValue", TPropKind::String));
  t.Add(FieldProp<&C::D_WorkValue>("D_WorkValue", TPropKind::Float));
  t.Add(FieldProp<&C::D_LowValue>("D_LowValue", TPropKind::Float));
  t.Add(FieldProp<&C::D_OffValue>("D_OffValue", TPropKind::Float));
}

// Unset levels fall back to 0, 3 and 5, so an item without entered values can still be calculated
// and drawn.
double TCatScheduleItem::GetWorkValue() const { return IsNoValueFloat(D_WorkValue) ? 0 : D_WorkValue; }
double TCatScheduleItem::GetLowValue() const { return IsNoValueFloat(D_LowValue) ? 3 : D_LowValue; }
double TCatScheduleItem::GetOffValue() const { return IsNoValueFloat(D_OffValue) ? 5 : D_OffValue; }

// Reads in the order Store writes: base, three texts, rows, then the record's values. Changing one
// side alone would shift whatever follows in the stream.
void TCatScheduleItem::Load(TObjectStream& s) {
  TCustomCatScheduleItem::Load(s);
  D_ForWorkValue = s.ReadStr();
  D_ForLowValue = s.ReadStr();
  D_ForOffValue = s.ReadStr();
  ReadRows(s);
  TQKDBRecord& record = ScheduleItemRecord();
  record.LoadValuesOf(s, this, false, false);
  // The record keeps the value formulas; the values follow them.
  record.RecalculateFormulasOf(this);
  // Reading the rows has already marked the results, but the levels come in after that, so they
  // are marked again.
  MarkOutdated();
}

void TCatScheduleItem::Store(TObjectStream& s) const {
  TCustomCatScheduleItem::Store(s);
  s.WriteStr(D_ForWorkValue);
  s.WriteStr(D_ForLowValue);
  s.WriteStr(D_ForOffValue);
  WriteRows(s);
  // The record only reads the item here.
  ScheduleItemRecord().StoreValuesOf(s, const_cast<TCatScheduleItem*>(this));
}

void TCatScheduleItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TCustomCatScheduleItem::GetCopy(dest);
  auto* d = dynamic_cast<TCatScheduleItem*>(dest.get());
  if (!d) return;
  CopyRowsTo(*d);
  d->D_ForWorkValue = D_ForWorkValue;
  d->D_ForLowValue = D_ForLowValue;
  d->D_ForOffValue = D_ForOffValue;
  d->D_WorkValue = D_WorkValue;
  d->D_LowValue = D_LowValue;
  d->D_OffValue = D_OffValue;
}

void TCatScheduleItem::NotifyChanged() {
  TCustomCatScheduleItem::NotifyChanged();
  // Without the module the formulas are left as they are. The results are marked after this step,
  // since new formula values can change the levels.
  if (TDM_CatSchedule* module = DM_CatScheduleH()) module->R_CatItem().RecalculateFormulasOf(this);
  MarkOutdated();
}

int32_t TCatScheduleItem::GetCalcValue(int32_t& flag, int32_t& value) {
  const int32_t inherited = TCustomCatScheduleItem::GetCalcValue(flag, value);
  TDM_CatSchedule* module = DM_CatScheduleH();
  // Without the module there are no fields to check, and the base result is passed on unchanged.
  if (!module) return inherited;
  // Lives to the end of the method, so the key of this item is in force during the check below.
  const TObjectKeyScope key(GetSymbolCRC());
  const bool ok = module->R_CatItem().CheckValuesOf(this, kScheduleErrorSource, true, kMsgScheduleItemField,
                                                    GetDisplaySymbol(), false, true);
  // The fields are checked even when the base gave 0; the result is 1 if both succeeded.
  return inherited != 0 && ok ? 1 : 0;
}

bool TCatScheduleItem::FocusErrorItem(TStreamableObject* errorItem) {
  auto* error = dynamic_cast<TErrorItem*>(errorItem);
  // What is no error item, null included, has no field to go to and counts as handled.
  if (!error) return true;
  TDM_CatSchedule* module = DM_CatScheduleH();
  if (!module) return false;
  // Keeps the module marked busy until FocusField has returned.
  TCatModuleBusy busy(*module);
  return module->FocusField(error->FieldId);
}

}  // namespace hqz
