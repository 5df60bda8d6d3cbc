#pragma once
// A heating or cooling schedule: one day, one week or four weeks of hourly
// mode cells, the temperature change each mode means, and what the room
// calculation reads of it for intermittent operation: the mean change over
// all hours (also limited to a band) and the shortest and longest
// uninterrupted reduction. Heating and cooling schedules are one class.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"
#include "catalogs/climate/schedules/schedule_cells.h"
#include "core/collections/object_collection.h"
#include "core/values/no_value.h"

namespace hqz {

// The schedule types (Typ) and their row counts; any other type has no rows.
inline constexpr int32_t kScheduleOneDay = 0;
inline constexpr int32_t kScheduleWeekly = 1;
inline constexpr int32_t kScheduleFourWeeks = 2;
int32_t ScheduleRowCount(int32_t typ);

// The band of ClampedAverage after creation and after reading.
inline constexpr double kScheduleClampLow = -2147483646.0;
inline constexpr double kScheduleClampHigh = 2147483647.0;

class TCustomCatScheduleItem : public TSDCatItem {
  HQZ_CLASS(TCustomCatScheduleItem)
 public:
  static void Publish(TPropertyTable& t);

  // A weekly schedule, every hour without value.
  TCustomCatScheduleItem();

  // A change of type brings the rows to its shape.
  void SetTyp(int32_t value) override;
  // Rows dropped from the end or appended (with cells of the default class,
  // without value) until the rows are those of the type, 24 cells each;
  // a row of another length gets its cells to 24 the same way.
  void AdjustRows();

  TObjectCollection& Rows() { return rows_; }
  const TObjectCollection& Rows() const { return rows_; }
  int32_t RowCount() const { return rows_.Count(); }
  // The row at Index; null outside the list.
  TScheduleRow* Row(int32_t index) const;

  // The temperature change of normal, reduced and off operation.
  virtual double GetWorkValue() const { return 0; }
  virtual double GetLowValue() const { return 3; }
  virtual double GetOffValue() const { return 5; }
  // The change of a cell's mode: WorkValue for 0 and for anything that is
  // not 1 or 2 (a cell without value included), LowValue for 1, OffValue for 2.
  double CellLevelValue(const TCustomScheduleItem* cell) const;

  // ---- computed values (brought up to date first) ----
  double GetAverValue();
  double GetClampedAverage();
  int32_t GetReductionTimeMin();
  int32_t GetReductionTimeMax();
  double GetMinReduction();
  double GetMaxReduction();
  double ClampLow = kScheduleClampLow;
  double ClampHigh = kScheduleClampHigh;
  // Changes up to this count as no reduction in the run lengths.
  double ReductionTolerance = 0.01;
  // Stores the band; a limit moved by more than 0.001 makes the computed
  // values out of date; then the up-to-date ClampedAverage.
  double SetClampAndGetAverage(double upper, double lower);
  // The computed values are recomputed at the next read.
  void MarkOutdated() { valid_ = false; }
  // Recomputes the averages and the reduction runs from the cells.
  void Recalculate();

  // Only a schedule that is not predefined may be edited; a schedule is never empty.
  bool IsEditable() const override { return !GetPredefinied(); }
  bool IsEmpty() const override { return false; }
  int32_t GetErrorLevel() const override;
  void SetErrorLevel(int32_t value) override;
  // Every cell loses its mode.
  void Reset() override;

  // A cell of one of the rows changed.
  void CellsChanged() { MarkOutdated(); }

 protected:
  // The rows as read: each row's index set to its position, then the shape
  // of the type; the band reset.
  void ReadRows(TObjectStream& s);
  void WriteRows(TObjectStream& s) const;
  void CopyRowsTo(TCustomCatScheduleItem& target) const;

 private:
  void UpToDate();

  TObjectCollection rows_;
  bool valid_ = false;
  uint8_t errorLevel_ = kNoValueByte;
  double averValue_ = kNoValueFloat, clampedAverage_ = kNoValueFloat;
  double minReduction_ = 0, maxReduction_ = 0;
  int32_t reductionTimeMin_ = 0, reductionTimeMax_ = 0;
};

class TCatScheduleItem : public TCustomCatScheduleItem {
  HQZ_CLASS(TCatScheduleItem)
 public:
  static void Publish(TPropertyTable& t);

  // The value formulas and their values (no value: the default of the mode).
  std::string D_ForWorkValue, D_ForLowValue, D_ForOffValue;
  double D_WorkValue = kNoValueFloat, D_LowValue = kNoValueFloat, D_OffValue = kNoValueFloat;
  // D_ value, else 0, 3 and 5.
  double GetWorkValue() const override;
  double GetLowValue() const override;
  double GetOffValue() const override;

  // After the inherited part: the three formulas, the row count and rows,
  // then the stored fields of the schedule record.
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

  // The base notification, then the value formulas evaluated again through
  // the schedule record.
  void NotifyChanged() override;
  // The inherited query, then the schedule record checks the item.
  int32_t GetCalcValue(int32_t& flag, int32_t& value) override;
  // Focuses the field an error item names; true for anything but an error item.
  bool FocusErrorItem(TStreamableObject* errorItem);
};

}  // namespace hqz
