// Schedule cells, rows and the schedule's computed values: the reduction
// runs across days, the averages and their band, the shape of the rows after
// a change of type and after reading a file, the record part of the stream
// and the item check.
#include "catalogs/climate/schedules/schedule_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/schedules/schedule_cells.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/text/string_table.h"
#include "records/base/records_messages.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "support/message_test.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

// Each test builds a TCatScheduleItem, sets the modes of single hours with SetHours at positions
// counted by Day, and then compares averages, run lengths and reductions with figures worked out
// by hand. Stream tests pass the item through Written and ReadBack and compare values or raw
// bytes. The fixture registers the classes and creates the schedule modules before each test, and
// storing a schedule depends on those modules. Computed results are kept between calls, so a test
// that writes a D_ field after reading a result either calls MarkOutdated or expects the earlier
// result.
constexpr int32_t N = kScheduleModeNormal, O = kScheduleModeReduced, W = kScheduleModeOff;

class Schedules : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    CreateScheduleModules();
  }
  // The modules go before the base fixture is torn down, the reverse of SetUp. One test frees them
  // itself, so this call must also cope with modules that are already gone.
  void TearDown() override {
    FreeScheduleModules();
    TMessageTest::TearDown();
  }
};

// The cells of the hours [From, To) counted over all rows from the first
// hour of the first row get Mode.
void SetHours(TCustomCatScheduleItem& item, int32_t from, int32_t to, int32_t mode) {
  // The quotient picks the row and the remainder the cell: hour 30 is row 1, cell 6. The range
  // must lie within the rows the item has, so a one-day schedule takes hours below 24 only.
  for (int32_t h = from; h < to; ++h) item.Row(h / kScheduleHours)->Cell(h % kScheduleHours)->SetAsInteger(mode);
}

// Nothing is range-checked, and Day(7, 0) = 168 is used on purpose as the exclusive end of a week.
constexpr int32_t Day(int32_t day, int32_t hour) { return day * kScheduleHours + hour; }

// Store is called directly, not through the stream's Put, so the reader has to know the type and
// create the object itself.
std::string Written(const TStreamableObject& obj) {
  auto s = TObjectStream::CreateMemory();
  obj.Store(*s);
  return s->MemoryData();
}

// Load runs on a default-made T. A new schedule already has seven rows, so Load must replace them,
// not add to them. Whatever Load throws passes on to the caller.
template <class T>
std::unique_ptr<T> ReadBack(const std::string& bytes) {
  auto s = TObjectStream::CreateMemory(bytes);
  auto obj = std::make_unique<T>();
  obj->Load(*s);
  return obj;
}

TEST_F(Schedules, ANewScheduleIsWeeklyWith24UnsetCellsADay) {
  TCatScheduleItem item;
  EXPECT_EQ(item.GetTyp(), kScheduleWeekly);
  ASSERT_EQ(item.RowCount(), 7);
  for (int32_t r = 0; r < 7; ++r) {
    EXPECT_EQ(item.Row(r)->RowIndex, r);
    ASSERT_EQ(item.Row(r)->CellCount(), 24);
    EXPECT_TRUE(item.Row(r)->Cell(23)->IsNoValue());
  }
  EXPECT_DOUBLE_EQ(item.GetAverValue(), 0);
  EXPECT_EQ(item.GetReductionTimeMax(), 0);
  // The starting band spans almost the whole 32-bit integer range, so it cuts nothing until
  // SetClampAndGetAverage narrows it.
  EXPECT_EQ(item.ClampLow, -2147483646.0);
  EXPECT_EQ(item.ClampHigh, 2147483647.0);
}

TEST_F(Schedules, ReductionRunsContinueAcrossDaysAndAroundTheWeek) {
  struct TRun {
    int32_t From, To, Mode;
  };
  // Min and Max are the shortest and longest run in hours, the last two the smallest and largest
  // reduction, 3 for reduced and 5 for off by default. Sunday's last 4 hours and Monday's first 6
  // make one run of 10. When every hour is reduced the run has no end, so both lengths are 0 while
  // the reductions stay 3.
  struct TCase {
    const char* Name;
    std::vector<TRun> Runs;
    int32_t Min, Max;
    double MinReduction, MaxReduction;
  } const cases[] = {
      {"Monday 22:00 to Tuesday 06:00", {{Day(0, 22), Day(1, 6), O}}, 8, 8, 3, 3},
      {"Sunday 20:00 to Monday 06:00", {{Day(6, 20), Day(7, 0), O}, {Day(0, 0), Day(0, 6), O}}, 10, 10, 3, 3},
      {"every hour", {{0, Day(7, 0), O}}, 0, 0, 3, 3},
      {"nothing reduced", {}, 0, 0, 0, 0},
      {"3 h reduced and 5 h off", {{Day(2, 1), Day(2, 4), O}, {Day(4, 10), Day(4, 15), W}}, 3, 5, 3, 5},
      {"the first hour alone", {{0, 1, W}}, 1, 1, 5, 5},
  };
  for (const TCase& c : cases) {
    // A fresh item for each case keeps the hours of one case out of the next.
    TCatScheduleItem item;
    for (const TRun& run : c.Runs) SetHours(item, run.From, run.To, run.Mode);
    EXPECT_EQ(item.GetReductionTimeMin(), c.Min) << c.Name;
    EXPECT_EQ(item.GetReductionTimeMax(), c.Max) << c.Name;
    EXPECT_DOUBLE_EQ(item.GetMinReduction(), c.MinReduction) << c.Name;
    EXPECT_DOUBLE_EQ(item.GetMaxReduction(), c.MaxReduction) << c.Name;
  }
}

TEST_F(Schedules, ReducedHoursCount3KByDefaultAndATinyChangeIsNoReduction) {
  TCatScheduleItem item;
  SetHours(item, Day(0, 22), Day(1, 6), O);
  EXPECT_DOUBLE_EQ(item.GetAverValue(), 8 * 3.0 / 168);
  item.D_LowValue = 0.005;
  // The average was already computed above, and a plain field write does not tell the item, so
  // without this call the old result could come back.
  item.MarkOutdated();
  // The 0.005 still counts in the average over 168 hours, yet it is too small to make a run or a
  // reduction, hence the zeros below.
  EXPECT_DOUBLE_EQ(item.GetAverValue(), 8 * 0.005 / 168);
  EXPECT_EQ(item.GetReductionTimeMin(), 0);
  EXPECT_EQ(item.GetReductionTimeMax(), 0);
  EXPECT_DOUBLE_EQ(item.GetMaxReduction(), 0);
}

TEST_F(Schedules, CellLevelValueFollowsTheMode) {
  TCatScheduleItem item;
  item.D_WorkValue = 0.5;
  item.D_OffValue = 7;
  TLookUpScheduleItem cell;
  // D_LowValue is left unset, so a reduced cell falls back to 3. Modes outside the three known
  // ones, and the unset mode, give the work value, as does a null cell.
  const struct {
    int32_t Mode;
    double Expected;
  } cases[] = {{N, 0.5}, {O, 3}, {W, 7}, {5, 0.5}, {-1, 0.5}, {kNoValueInt, 0.5}};
  for (const auto& c : cases) {
    cell.SetAsInteger(c.Mode);
    EXPECT_DOUBLE_EQ(item.CellLevelValue(&cell), c.Expected) << c.Mode;
  }
  EXPECT_DOUBLE_EQ(item.CellLevelValue(nullptr), 0.5);
}

TEST_F(Schedules, TheBandLimitsTheAverageAndMovesOnlyBeyondItsTolerance) {
  TCatScheduleItem item;
  SetHours(item, 0, 84, W);  // half the week off: 5 K
  // The result equals every off hour cut from 5 to 2.995 and then averaged: 84 × 2.995 / 168 =
  // 1.4975. The limit acts on the hours and not on the finished average, which at 2.5 would have
  // passed uncut.
  EXPECT_NEAR(item.SetClampAndGetAverage(2.995, 0), 2.995 / 2, 1e-12);
  EXPECT_DOUBLE_EQ(item.GetAverValue(), 2.5);
  // A change the item is not told of shows only once the band moves by more than 0.001.
  item.D_OffValue = 2;
  // The limit moves by 0.0005 only, so the earlier result returns, with neither the new limit nor
  // the new off value in it. The next call is 0.0025 away from 2.995 and computes again: 84 × 2 /
  // 168 = 1.
  EXPECT_NEAR(item.SetClampAndGetAverage(2.9955, 0), 2.995 / 2, 1e-12);
  EXPECT_DOUBLE_EQ(item.SetClampAndGetAverage(2.9975, 0), 1);
}

TEST_F(Schedules, ATypeChangeDropsAndAppendsRows) {
  TCatScheduleItem item;
  SetHours(item, 0, Day(7, 0), O);
  // Shrinking keeps the first row with its modes and drops the other six for good. Growing again
  // appends unset rows, so the reduced hours of those days do not return.
  item.SetTyp(kScheduleOneDay);
  ASSERT_EQ(item.RowCount(), 1);
  EXPECT_TRUE(item.Row(0)->Cell(5)->IsReduced());
  item.SetTyp(kScheduleWeekly);
  ASSERT_EQ(item.RowCount(), 7);
  for (int32_t r = 1; r < 7; ++r) {
    EXPECT_EQ(item.Row(r)->RowIndex, r);
    EXPECT_TRUE(item.Row(r)->Cell(0)->IsNoValue());
    EXPECT_DOUBLE_EQ(item.CellLevelValue(item.Row(r)->Cell(0)), item.GetWorkValue());
  }
  item.SetTyp(kScheduleFourWeeks);
  EXPECT_EQ(item.RowCount(), 28);
  // No rows belong to type 7, so all of them go. With no hours to divide by, the average is the
  // no-value number, while the run length is a plain 0.
  item.SetTyp(7);
  EXPECT_EQ(item.RowCount(), 0);
  EXPECT_TRUE(IsNoValueFloat(item.GetAverValue()));
  EXPECT_EQ(item.GetReductionTimeMax(), 0);
}

TEST_F(Schedules, AScheduleReadsBackItsRowsValuesAndFlags) {
  TCatScheduleItem item;
  item.SetSymbol("NOC");
  item.D_ForLowValue = "2.5";
  item.D_LowValue = 2.5;
  item.D_ForOffValue = "6";
  item.D_OffValue = 6;
  item.SetPredefinied(true);
  SetHours(item, Day(3, 1), Day(3, 4), O);
  const std::string bytes = Written(item);
  auto back = ReadBack<TCatScheduleItem>(bytes);
  EXPECT_EQ(back->GetSymbol(), "NOC");
  EXPECT_EQ(back->D_ForLowValue, "2.5");
  EXPECT_DOUBLE_EQ(back->D_LowValue, 2.5);
  EXPECT_DOUBLE_EQ(back->D_OffValue, 6);
  // The work value was never set, and it must come back as no value instead of turning into 0.
  EXPECT_TRUE(IsNoValueFloat(back->D_WorkValue));
  EXPECT_TRUE(back->GetPredefinied());
  EXPECT_FALSE(back->IsEditable());
  EXPECT_EQ(back->GetReductionTimeMax(), 3);
  // Storing the loaded item again must give the same bytes, which also covers stored values that
  // have no check of their own above.
  EXPECT_EQ(Written(*back), bytes);
}

TEST_F(Schedules, ACopyHasItsOwnRowsWithTheSameModesAndValues) {
  TCatScheduleItem item;
  item.SetTyp(kScheduleOneDay);
  item.D_ForOffValue = "4";
  item.D_OffValue = 4;
  SetHours(item, 2, 5, W);
  std::unique_ptr<TStreamableObject> copy = CopyObject(item);
  auto& c = static_cast<TCatScheduleItem&>(*copy);
  ASSERT_EQ(c.RowCount(), 1);
  EXPECT_NE(c.Row(0), item.Row(0));
  EXPECT_EQ(c.D_ForOffValue, "4");
  EXPECT_DOUBLE_EQ(c.GetAverValue(), 3 * 4.0 / 24);
  // The copy's off run covers hours 2 to 4. Setting hour 2 to normal leaves 2 hours there, and the
  // original's 3 show that no cells are shared.
  c.Row(0)->Cell(2)->SetAsInteger(N);
  EXPECT_EQ(c.GetReductionTimeMax(), 2);
  EXPECT_EQ(item.GetReductionTimeMax(), 3);
}

TEST_F(Schedules, ACellIsItsClassIdAndTheModeId) {
  TCatScheduleItem item;
  item.Row(0)->Cell(0)->SetAsInteger(W);
  auto s = TObjectStream::CreateMemory();
  // Put writes the class id and then the mode, each as four bytes with the lowest first. The
  // second cell is unset, so its mode 01 00 00 80 is the no-value integer.
  s->Put(*item.Row(0)->Cell(0));
  s->Put(*item.Row(0)->Cell(1));
  // A program-made cell is written under the mode cell's id and reads back as one.
  EXPECT_EQ(test::Hex(s->MemoryData()), "80 01 00 00 02 00 00 00 80 01 00 00 01 00 00 80");
  s->SetPosition(0);
  std::unique_ptr<TStreamableObject> cell = s->Get();
  EXPECT_EQ(&cell->ClassType(), &TLookUpScheduleItem::StaticClass());
  EXPECT_EQ(static_cast<TLookUpScheduleItem&>(*cell).GetAsInteger(), W);
}

TEST_F(Schedules, RowsThatDoNotFitTheTypeAreBroughtToItsShape) {
  TCatScheduleItem item;
  // Two rows, the second cut to 3 cells and the first grown to 30.
  while (item.Rows().Count() > 2) item.Rows().AtFree(item.Rows().Count() - 1);
  // The collections are edited directly, past SetTyp, so the item is stored in a shape its type
  // does not allow and the correction falls to Load.
  TObjectCollection& shortRow = item.Row(1)->Cells();
  while (shortRow.Count() > 3) shortRow.AtFree(shortRow.Count() - 1);
  for (int32_t i = 0; i < 6; ++i) item.Row(0)->Cells().Insert(std::make_unique<TDefaultScheduleItem>());
  // Cell 2 is the last one left in the cut row. It must survive the refill, and the cells added
  // after it must be unset, which makes the longest run 1.
  item.Row(1)->Cell(2)->SetAsInteger(O);
  auto back = ReadBack<TCatScheduleItem>(Written(item));
  ASSERT_EQ(back->RowCount(), 7);
  for (int32_t r = 0; r < 7; ++r) {
    EXPECT_EQ(back->Row(r)->RowIndex, r);
    EXPECT_EQ(back->Row(r)->CellCount(), 24) << r;
  }
  EXPECT_TRUE(back->Row(1)->Cell(2)->IsReduced());
  EXPECT_EQ(back->GetReductionTimeMax(), 1);
  // A one-day schedule read with seven rows keeps one.
  item.SetTyp(kScheduleOneDay);
  // The second row is also inserted past SetTyp, so the stored type says one day while two rows
  // follow it.
  item.Rows().Insert(std::make_unique<TScheduleRow>(1, 24));
  EXPECT_EQ(ReadBack<TCatScheduleItem>(Written(item))->RowCount(), 1);
}

TEST_F(Schedules, ARowCountBeyondTheBytesLeftIsADamagedFile) {
  TCatScheduleItem item;
  item.SetTyp(kScheduleOneDay);
  std::string bytes = Written(item);
  // The row count follows the three empty formula texts.
  auto s = TObjectStream::CreateMemory();
  // The qualified call stores the base class part alone, and its length tells where the schedule's
  // own data begin. Each of the three empty texts takes one byte, hence the 3 added below.
  static_cast<const TSDCatItem&>(item).TSDCatItem::Store(*s);
  const size_t at = s->MemoryData().size() + 3;
  // Read lowest byte first, this is a count of 16777215 rows. It replaces exactly four bytes, so
  // everything else in the data keeps its place.
  bytes.replace(at, 4, test::Bytes("FF FF FF 00"));
  EXPECT_THROW(ReadBack<TCatScheduleItem>(bytes), EReadError);
}

TEST_F(Schedules, ACellAnswersOnlyItsOwnTypes) {
  TLookUpScheduleItem cell;
  cell.SetValue(TPropValue(2));
  EXPECT_EQ(cell.GetAsInteger(), 2);
  EXPECT_EQ(cell.GetValue().AsInteger(), 2);
  EXPECT_TRUE(boxes.Calls.empty());
  // A reset and an empty value both clear the mode, silently.
  cell.Reset();
  EXPECT_TRUE(cell.IsNoValue());
  cell.SetAsInteger(O);
  cell.SetValue(TPropValue());
  EXPECT_TRUE(cell.IsNoValue());
  EXPECT_TRUE(cell.GetValue().IsNone());
  EXPECT_TRUE(boxes.Calls.empty());
  // A cell holds an integer mode only. Each of these three getters returns its type's empty value
  // and shows one message, which is why three boxes are counted.
  EXPECT_EQ(cell.GetAsString(), "");
  EXPECT_TRUE(IsNoValueFloat(cell.GetAsDouble()));
  EXPECT_EQ(cell.GetAsByte(), kNoValueByte);
  ASSERT_EQ(boxes.Calls.size(), 3u);
  EXPECT_NE(boxes.Calls[0].Text.find("TLookUpScheduleItem"), std::string::npos);
  EXPECT_NE(boxes.Calls[0].Text.find("'String'"), std::string::npos);
  EXPECT_NE(boxes.Calls[1].Text.find("'Double'"), std::string::npos);
  cell.SetValue(TPropValue("N"));
  ASSERT_EQ(boxes.Calls.size(), 4u);
  EXPECT_EQ(boxes.Calls[3].Text, LoadStrReplace(kMsgFieldWrongValue, {"%S", "TLookUpScheduleItem"}));
}

TEST_F(Schedules, AResetScheduleHasEveryHourUnset) {
  TCatScheduleItem item;
  SetHours(item, 0, 20, W);
  item.Reset();
  EXPECT_TRUE(item.Row(0)->Cell(0)->IsNoValue());
  EXPECT_EQ(item.GetReductionTimeMax(), 0);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(Schedules, TheErrorLevelIsKeptInAByte) {
  TCatScheduleItem item;
  // The byte value 255 stands for no value, so 254 is the highest level that can be kept. 255 and
  // negative levels read back as no value.
  const struct {
    int32_t Set, Get;
  } cases[] = {{kNoValueInt, kNoValueInt}, {0, 0}, {8, 8}, {254, 254}, {255, kNoValueInt}, {-3, kNoValueInt}};
  for (const auto& c : cases) {
    item.SetErrorLevel(c.Set);
    EXPECT_EQ(item.GetErrorLevel(), c.Get) << c.Set;
  }
}

TEST_F(Schedules, AReducedChangeAboveTheOffChangeFailsTheOffCheck) {
  TDM_CatSchedule& module = *DM_CatScheduleH();
  TCatScheduleItem item;
  // Only a reduced change truly above the off change gives 11: 4 against 3 fails, 3 against 3
  // passes. A missing reduced value or an empty off text passes too.
  const struct {
    double Low;
    const char* Off;
    uint8_t Result;
  } cases[] = {{4, "3", 11}, {3, "3", 0}, {kNoValueFloat, "3", 0}, {2, "9", 0}, {4, "", 0}};
  // The check call takes no schedule, so it reaches D_LowValue through the record, which is bound
  // to this item while the function runs.
  module.R_CatItem().DoFor(&item, [&] {
    for (const auto& c : cases) {
      item.D_LowValue = c.Low;
      CheckResult().Clear();
      // Starting from 255, which no case expects, a check that never sets its result cannot pass
      // for a good one.
      uint8_t result = 255;
      bool useDefault = true;
      module.PF_OffValueCheckText(module.PF_OffValue(), false, false, c.Off, result, useDefault);
      EXPECT_EQ(result, c.Result) << c.Low;
      if (c.Result) {
        EXPECT_EQ(CheckResult().MessageText.substr(0, 10), LoadStr(kStrRangeMinAboveMax).substr(0, 10));
      }
    }
  });
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(Schedules, TheItemCheckNamesTheScheduleAndChecksPredefinedOnesToo) {
  TCatScheduleItem item;
  item.SetSymbol("NOC");
  item.D_ForLowValue = "6";  // above the field's maximum 5
  item.D_LowValue = 6;
  TErrorsWriter writer;
  int32_t flag = 0, value = 0;
  const auto check = [&] {
    return writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter&) { item.GetCalcValue(flag, value); }, &item);
  };
  check();
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->ErrorType, kScheduleErrorSource);
  EXPECT_EQ(writer.Item(0)->ObjectRef, StrCrc32("NOC"));
  // The override must stand at -1 after the check, so that later errors do not carry this
  // schedule's reference.
  EXPECT_EQ(writer.ObjectRefOverride, -1);
  item.SetPredefinied(true);
  check();
  // Still one error and not two: each run replaces the list of the run before, and being
  // predefined does not exempt the schedule.
  EXPECT_EQ(writer.Count(), 1);
  item.D_ForLowValue = "2";
  item.D_LowValue = 2;
  check();
  EXPECT_EQ(writer.Count(), 0);
  EXPECT_EQ(item.GetCalcValue(flag, value), 1);
}

TEST_F(Schedules, TheRecordStoresOnlyTheValuesAndTheTwoFlags) {
  const TQKDBRecord& record = ScheduleItemRecord();
  std::vector<std::string> stored;
  for (int32_t i = 0; i < record.GetFieldCount(); ++i)
    if (const TCustomQKField* field = record.GetField(i); field && field->GetStoreEnabled())
      stored.push_back(field->Name());
  // Sorting makes the comparison independent of the order in which the record lists its fields.
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored,
            (std::vector<std::string>{"PF_LowValue", "PF_OffValue", "PF_Predefinied", "PF_Visible", "PF_WorkValue"}));
}

TEST_F(Schedules, WithoutTheHeatingModuleASchedulesCannotBeWritten) {
  // TearDown frees the modules a second time after this. With none present, Store must throw
  // instead of writing a partial schedule.
  FreeScheduleModules();
  TCatScheduleItem item;
  EXPECT_THROW(Written(item), EStreamError);
}

}  // namespace
}  // namespace hqz
