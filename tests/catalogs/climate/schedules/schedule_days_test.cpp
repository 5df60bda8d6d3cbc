// The day table of the schedule modules, the looks of the modes, the cell
// drawing, the picture of a day and the calculation timer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/schedules/schedule_cells.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "catalogs/climate/schedules/schedule_look.h"
#include "catalogs/climate/schedules/schedule_module.h"
#include "core/collections/core_classes.h"
#include "core/drawing/markup.h"
#include "core/testing/recording_canvas.h"
#include "core/text/cp1250_literal.h"
#include "core/text/value_text.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "support/message_test.h"

namespace hqz {
namespace {

// The tests drive a schedule module as its form would: a schedule is selected through the
// catalogue's change handler, a table row is linked, and the hour fields are then read or written
// for that row. The fixture builds the module anew for each test and frees it before the base
// class tears down. Drawing is checked through a recording canvas, the day picture through a
// recording block, and delayed calculation through a timer that the test fires by hand. The
// catalogue starts in an editing mode, because a viewed one makes the hour fields read-only.
class ScheduleDays : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    CreateScheduleModules();
    module = DM_CatScheduleH();
    module->Cat().ViewEx = true;
    module->Cat().DisplayMode = cdmEditItems;
  }
  void TearDown() override {
    FreeScheduleModules();
    TMessageTest::TearDown();
  }
  // The schedule becomes the current one of the heating catalogue.
  void Select(TCatScheduleItem& item) { module->Cat().OnItemSelChange(module->Cat(), &item, false); }
  // The row name and the 24 hour texts of table line Row.
  std::string Line(int32_t row) {
    module->TD_Days().LinkRow(row);
    std::string line = module->PF_Day().GetText() + ":";
    for (int32_t t = 0; t < kScheduleHours; ++t) line += module->HourField(t).GetDisplayText();
    return line;
  }
  // Set again by each SetUp and invalid after TearDown, which frees the modules. The fixture does
  // not delete it itself.
  TDM_CatSchedule* module = nullptr;
};

// This timer measures no time and calls nothing back. It keeps a running total of starts, which
// Stop does not reset, so restarts can be counted while the test decides when the calculation
// happens.
class TCountingTimer : public IScheduleCalcTimer {
 public:
  void Start() override {
    ++Starts;
    Running = true;
  }
  void Stop() override { Running = false; }
  int Starts = 0;
  bool Running = false;
};

// One letter N, the code of normal operation, for each of the 24 hours.
const std::string kAllNormal(24, 'N');

TEST_F(ScheduleDays, ANewWeeklyScheduleShowsSevenDaysInNormalOperation) {
  TCatScheduleItem item;
  Select(item);
  ASSERT_EQ(module->TD_Days().GetCount(), 7);
  const TCpText days[7] = {"Poniedziałek"_cp, "Wtorek"_cp, "Środa"_cp,    "Czwartek"_cp,
                           "Piątek"_cp,       "Sobota"_cp, "Niedziela"_cp};
  for (int32_t r = 0; r < 7; ++r) EXPECT_EQ(Line(r), std::string(days[r]) + ":" + kAllNormal) << r;
  // The cells shown hold normal operation from then on.
  for (int32_t r = 0; r < 7; ++r)
    for (int32_t t = 0; t < kScheduleHours; ++t) EXPECT_EQ(item.Row(r)->Cell(t)->ModeId(), kScheduleModeNormal);
  // Captions count hours from 1 while the field index and tag count from 0, so the last field has
  // tag 23 and caption 24.
  EXPECT_EQ(module->HourField(0).GetCaption(), "1");
  EXPECT_EQ(module->HourField(23).GetCaption(), "24");
  EXPECT_EQ(module->HourField(23).Tag(), 23);
  // The loop above last linked row 6, yet the current row is still expected to be 0: linking a row
  // for reading must not move the user's position.
  EXPECT_EQ(module->CurrentRowIndex(), 0);
}

TEST_F(ScheduleDays, TheFourWeekTypeShows28NumberedDaysAndTheOneDayTypeOne) {
  TCatScheduleItem item;
  Select(item);
  module->PF_Typ().SetAsInteger(kScheduleFourWeeks);
  ASSERT_EQ(module->TD_Days().GetCount(), 28);
  EXPECT_EQ(Line(0), std::string("01 Poniedziałek"_cp) + ":" + kAllNormal);
  // Row 9 has the number 9 + 1 = 10, and its weekday is 9 mod 7 = 2, counted from Monday as 0,
  // which gives Wednesday. In the same way row 27 gives 27 mod 7 = 6, Sunday.
  EXPECT_EQ(Line(9), std::string("10 Środa"_cp) + ":" + kAllNormal);
  EXPECT_EQ(Line(27), "28 Niedziela:" + kAllNormal);
  module->PF_Typ().SetAsInteger(kScheduleOneDay);
  ASSERT_EQ(module->TD_Days().GetCount(), 1);
  EXPECT_EQ(Line(0), std::string("Dzień"_cp) + ":" + kAllNormal);
}

TEST_F(ScheduleDays, AnHourFieldWritesTheModeIntoItsCell) {
  TCatScheduleItem item;
  Select(item);
  module->TD_Days().LinkRow(2);
  module->HourField(5).SetAsInteger(kScheduleModeOff);
  // A field takes the mode either as a number or as its code letter. Both ways must end as a mode
  // number in the cell.
  module->HourField(6).SetText("O");
  EXPECT_EQ(item.Row(2)->Cell(5)->ModeId(), kScheduleModeOff);
  EXPECT_EQ(item.Row(2)->Cell(6)->ModeId(), kScheduleModeReduced);
  // Five untouched hours, then W and O at hours 5 and 6, then 17 more N make up the 24 letters.
  EXPECT_EQ(Line(2), std::string("Środa"_cp) + ":NNNNNWO" + std::string(17, 'N'));
}

TEST_F(ScheduleDays, APredefinedScheduleOrAViewedCatalogueLeavesTheTableReadOnly) {
  TCatScheduleItem item;
  const struct {
    TCatDisplayMode Mode;
    bool Predefined, ReadOnly;
  } cases[] = {{cdmEditItems, false, false},
               {cdmEditandSelectItems, false, false},
               {cdmViewItems, false, true},
               {cdmEditItems, true, true}};
  for (const auto& c : cases) {
    module->Cat().DisplayMode = c.Mode;
    item.SetPredefinied(c.Predefined);
    // The same item serves every case, so the selection is cleared first. Select then goes from no
    // schedule to this one under the new display mode and flag, rather than selecting an item that
    // is already current.
    module->Cat().OnItemSelChange(module->Cat(), nullptr, false);
    Select(item);
    EXPECT_EQ(module->TD_Days().GetReadOnly(), c.ReadOnly) << c.Mode << c.Predefined;
    EXPECT_EQ(module->HourField(0).GetReadOnly(), c.ReadOnly) << c.Mode << c.Predefined;
    // These two fields stay read-only in all four cases, including those where the table can be
    // edited.
    EXPECT_TRUE(module->PF_AverValue().GetReadOnly());
    EXPECT_TRUE(module->PF_Predefinied().GetReadOnly());
  }
}

TEST_F(ScheduleDays, ChangesInQuickSuccessionRefreshTheComputedValuesOnceWhenTheTimerFires) {
  TCountingTimer timer;
  module->SetCalcTimer(&timer);
  TCatScheduleItem item;
  Select(item);
  // The count is taken after Select, so any calculation caused by selecting is left out of the
  // comparison.
  const int32_t runs = module->CalcRuns();
  module->TD_Days().LinkRow(0);
  for (int32_t t = 0; t < 8; ++t) module->HourField(t).SetAsInteger(kScheduleModeOff);
  module->PF_LowValue().SetText("2");
  EXPECT_EQ(module->CalcRuns(), runs);
  // Eight hour edits and one change of the low value make nine starts. More are tolerated, since
  // selecting the schedule may start the timer too.
  EXPECT_GE(timer.Starts, 9);
  EXPECT_TRUE(timer.Running);
  module->CalcTimerTimer();
  EXPECT_EQ(module->CalcRuns(), runs + 1);
  EXPECT_FALSE(timer.Running);
  // 8 off hours of 168 at the default 5 K.
  EXPECT_DOUBLE_EQ(item.GetAverValue(), 8 * 5.0 / 168);
  EXPECT_EQ(item.GetReductionTimeMax(), 8);
  // The timer is a local variable and the module lives on until TearDown, so the module must let
  // go of it before the test body ends.
  module->SetCalcTimer(nullptr);
}

TEST_F(ScheduleDays, TheModeLooksComeFromTheTableOfModes) {
  const struct {
    bool Heating;
    int32_t Mode;
    TColor Colour;
    // Heating and cooling run in opposite directions: mode 0 has the full bar when heating but a
    // quarter bar when cooling. Having no colour does not fix the height either, as heating mode 3
    // expects 0 and the unknown cooling mode 1.0.
    double Bar;
  } cases[] = {{true, 0, 0x7979FF, 1.0},  {true, 1, 0xB3B3FF, 0.5},         {true, 2, 0xFFD1A4, 0.25},
               {true, 3, clNone, 0},      {false, 0, 0xFF9F40, 0.25},       {false, 1, 0xFFD1A4, 0.5},
               {false, 2, 0xB3B3FF, 1.0}, {false, kNoValueInt, clNone, 1.0}};
  for (const auto& c : cases) {
    const TScheduleModeLook look = ScheduleModeLook(c.Heating, c.Mode);
    EXPECT_EQ(look.Colour, c.Colour) << c.Heating << c.Mode;
    EXPECT_DOUBLE_EQ(look.BarHeight, c.Bar) << c.Heating << c.Mode;
  }
  // $7979FF is blue 0x79, green 0x79, red 0xFF.
  EXPECT_EQ(GetRValue(ScheduleModeLook(true, 0).Colour), 0xFF);
  EXPECT_EQ(GetBValue(ScheduleModeLook(true, 0).Colour), 0x79);
}

TEST_F(ScheduleDays, AModeGlyphIsARectangleOutlinedDarkerOnFuchsia) {
  const TBitmap glyph = ScheduleModeGlyph(0xB3B3FF);
  // Each channel loses 50, so red goes from 255 to 205 and green and blue from 179 to 129.
  const TColor dark = RGB(0xFF - 50, 0xB3 - 50, 0xB3 - 50);
  EXPECT_EQ(glyph.Width(), 16);
  EXPECT_EQ(glyph.Height(), 16);
  EXPECT_EQ(glyph.Pixel(0, 0), dark);
  // The rectangle ends at column 14 but reaches down to row 15. Column 15 therefore keeps the
  // fuchsia background, which the two corner checks below confirm.
  EXPECT_EQ(glyph.Pixel(14, 15), dark);
  EXPECT_EQ(glyph.Pixel(7, 8), 0xB3B3FF);
  EXPECT_EQ(glyph.Pixel(15, 0), 0xFF00FF);
  EXPECT_EQ(glyph.Pixel(15, 15), 0xFF00FF);
  // Each mode item carries its glyph.
  EXPECT_EQ(*module->LUp_Level().Items(2)->GetGlyph(), ScheduleModeGlyph(0xFFD1A4));
}

TEST_F(ScheduleDays, AnHourCellIsABarOfItsModeWithTheCodeOnlyWhenAsked) {
  // Cell 20 x 50: the top moves down by 10, the reduced bar is half of the 40 left.
  const TRect cell{100, 0, 120, 50};
  const TColor colour = 0xB3B3FF;
  for (const bool label : {false, true}) {
    TRecordingCanvas canvas;
    DrawScheduleCell(canvas, cell, true, kScheduleModeReduced, label);
    ASSERT_GE(canvas.Records.size(), 2u);
    EXPECT_EQ(canvas.Records[0].Op, TCanvasOp::FillRect);
    // Half of the 40 usable pixels is 20, so the bar starts at 50 - 20 = 30. The extra parentheses
    // are needed because the preprocessor would otherwise split the macro arguments at the commas
    // inside the braces.
    EXPECT_EQ(canvas.Records[0].Rect, (TRect{100, 30, 120, 50}));
    EXPECT_EQ(canvas.Records[0].Brush.Color, colour);
    EXPECT_EQ(canvas.Records[1].Op, TCanvasOp::Line);
    EXPECT_EQ(canvas.Records[1].Y, 30);
    EXPECT_EQ(canvas.Records[1].To, (TPoint{120, 30}));
    EXPECT_EQ(canvas.Records[1].Pen.Color, ShiftColor(colour, -50, -50, -50));
    const auto texts = canvas.TextRuns();
    if (!label) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "O");
    EXPECT_GE(texts[0].Y, 15);  // below the top margin of 30 %
  }
  // An unknown mode draws no bar and shows the code of normal operation.
  TRecordingCanvas canvas;
  DrawScheduleCell(canvas, cell, true, kNoValueInt, true);
  ASSERT_EQ(canvas.TextRuns().size(), 1u);
  EXPECT_EQ(canvas.TextRuns()[0].Text, "N");
  // The single record is the text itself, which proves that neither a bar nor its top line was
  // drawn.
  EXPECT_EQ(canvas.Records.size(), 1u);
}

TEST_F(ScheduleDays, TheTablePaintsHourCellsAndLeavesTheRowNameToTheDefault) {
  TCatScheduleItem item;
  Select(item);
  item.Row(0)->Cell(3)->SetAsInteger(kScheduleModeOff);
  TRecordingCanvas canvas;
  // Starts as true so that the first check shows the handler really writes false, instead of
  // leaving the flag alone.
  bool handled = true;
  module->TD_DaysOwnerDrawCell(canvas, 0, 0, {0, 0, 40, 20}, handled);
  EXPECT_FALSE(handled);
  // Row -1 lies outside the day rows and is left to the default drawing, even though column 4 is
  // an hour column.
  module->TD_DaysOwnerDrawCell(canvas, -1, 4, {0, 0, 40, 20}, handled);
  EXPECT_FALSE(handled);
  // Column 0 holds the row name, so column 4 shows hour index 3, the cell switched off above.
  module->TD_DaysOwnerDrawCell(canvas, 0, 4, {0, 0, 40, 20}, handled);
  EXPECT_TRUE(handled);
  // The cell's own background, then the bar.
  ASSERT_GE(canvas.Records.size(), 2u);
  EXPECT_EQ(canvas.Records[0].Rect, (TRect{0, 0, 40, 20}));
  EXPECT_EQ(canvas.Records[1].Brush.Color, 0xFFD1A4);
  EXPECT_TRUE(canvas.TextRuns().empty());
  module->PF_ShowLabelsOnTab().SetAsBoolean(true);
  canvas.Clear();
  module->TD_DaysOwnerDrawCell(canvas, 0, 4, {0, 0, 40, 20}, handled);
  ASSERT_EQ(canvas.TextRuns().size(), 1u);
  EXPECT_EQ(canvas.TextRuns()[0].Text, "W");
}

TEST_F(ScheduleDays, TheDisplayOptionsStartAsDesigned) {
  EXPECT_TRUE(module->PF_ShowLabelsOnPicture().GetAsBoolean());
  EXPECT_TRUE(module->PF_ShowValuesOnPicture().GetAsBoolean());
  EXPECT_FALSE(module->PF_ShowLabelsOnTab().GetAsBoolean());
  EXPECT_EQ(module->PF_ShowLabelsOnTab().GetCaption(), "Pokazuj etykiety w tabeli");
  // This asks whether the field itself is shown, unlike the checks above, which read boolean
  // values.
  EXPECT_FALSE(module->PF_Visible().GetVisible());
}

// A block of named objects that keeps what it was given.
class TRecordingBlock : public IScheduleBlock {
 public:
  std::map<std::string, std::string> Texts;
  std::map<std::string, bool> Visible;
  std::map<std::string, TScheduleBlockRect> Rects;
  std::map<std::string, std::pair<TColor, double>> Bars;
  std::map<std::string, double> Moves;
  int Changes = 0;
  bool SetObjectText(const std::string& name, const std::string& text) override {
    // Text is accepted just for names entered in the map beforehand, so a test must seed every
    // text object it wants to see filled. Visibility, bars and moves are recorded under any name.
    if (!Texts.count(name)) return false;
    Texts[name] = text;
    return true;
  }
  void SetObjectVisible(const std::string& name, bool visible) override { Visible[name] = visible; }
  bool RectangleOf(const std::string& name, TScheduleBlockRect& rect) const override {
    const auto found = Rects.find(name);
    // An unknown name leaves the caller's rectangle unchanged, so the result must be checked
    // before the rectangle is used.
    if (found == Rects.end()) return false;
    rect = found->second;
    return true;
  }
  void SetRectangle(const std::string& name, TColor colour, double height) override { Bars[name] = {colour, height}; }
  void MoveObjectTo(const std::string& name, double y) override { Moves[name] = y; }
  void Changed() override { ++Changes; }
};

TEST_F(ScheduleDays, ThePictureShowsTheDayItsBarsLabelsAndValues) {
  TRecordingBlock block;
  block.Texts = {{"CAPTION", ""}, {"LABEL0", ""}, {"LABEL1", ""}, {"LABDT0", ""}};
  // The -100 of the schedule rectangle is where the full height of 100 comes from, and the 200 of
  // the value rectangles is the base line for the label positions below. There is deliberately no
  // entry for a third bar.
  block.Rects = {{"SCHEDULERECT", {300, 480, -100}}, {"VALUE0", {200, 10, -5}}, {"VALUE1", {200, -10, -5}}};
  TCatScheduleItem item;
  item.D_LowValue = 2;
  Select(item);
  module->TD_Days().LinkRow(1);
  module->HourField(1).SetAsInteger(kScheduleModeReduced);
  // Attaching the block fills it at once from the linked row, with no separate refresh, so the row
  // and the mode are set first.
  module->SetPicture(&block);
  EXPECT_EQ(block.Texts["CAPTION"], "Wtorek");
  EXPECT_EQ(block.Texts["LABEL0"], "N");
  EXPECT_EQ(block.Texts["LABEL1"], "O");
  // H = 100: normal operation 85 high, reduced Round(42.5) = 43 (half away from zero).
  EXPECT_EQ(block.Bars["VALUE0"], (std::pair<TColor, double>{0x7979FF, -85}));
  EXPECT_EQ(block.Bars["VALUE1"], (std::pair<TColor, double>{0xB3B3FF, -43}));
  // The label sits 7 above the top of its bar: 200 - 85 - 7 = 108, and 150 for the reduced hour.
  EXPECT_DOUBLE_EQ(block.Moves["LABEL0"], 200 - 85 - 7);
  EXPECT_DOUBLE_EQ(block.Moves["LABEL1"], 200 - 43 - 7);
  EXPECT_EQ(block.Texts["LABDT0"], FloatValueToStr(0, 1, 0.0) + "|K");
  EXPECT_TRUE(block.Visible["LABEL0"]);
  EXPECT_TRUE(block.Visible["LABDT0"]);
  EXPECT_FALSE(block.Rects.count("VALUE2"));
  // Looked up with count, because indexing the map would insert the missing entry. An hour without
  // a rectangle in the block must get no bar.
  EXPECT_FALSE(block.Bars.count("VALUE2"));
  const int changes = block.Changes;
  module->PF_ShowValuesOnPicture().SetAsBoolean(false);
  EXPECT_FALSE(block.Visible["LABDT0"]);
  EXPECT_GT(block.Changes, changes);
  // The block is local to this test, so it is detached while it still exists.
  module->SetPicture(nullptr);
}

TEST_F(ScheduleDays, ACatalogueWiredToAModuleFindsItsModule) {
  TCat cat;
  DM_CatScheduleC()->WireCatalogue(cat);
  EXPECT_EQ(TDM_CatSchedule::ModuleOf(cat), DM_CatScheduleC());
  EXPECT_EQ(TDM_CatSchedule::ModuleOf(DM_CatScheduleH()->Cat()), DM_CatScheduleH());
  TCat other;
  // A catalogue that was never wired gives null, so callers have to allow for that.
  EXPECT_EQ(TDM_CatSchedule::ModuleOf(other), nullptr);
}

}  // namespace
}  // namespace hqz
