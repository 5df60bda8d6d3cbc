// The program options of the system module: defaults, the hint values they
// stand for, the track bar of the options window, the font record's styles,
// and reading and writing them in the settings store.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "core/views/progress.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "shell/system_fonts.h"
#include "system_test.h"

namespace hqz {
namespace {

using test::TSystemTest;

class SystemConfigTest : public TSystemTest {};

// The edge cases of the options: each case acts on a fresh module and checks.
TEST_F(SystemConfigTest, EdgeCases) {
  struct TCase {
    const char* Name;
    // The lambdas capture nothing, so the fixture and its module are handed in as arguments.
    std::function<void(TSystemTest&, TDM_System&)> Check;
  };
  const TCase cases[] = {
      {"a fresh installation saves by timer every 15 minutes with backups",
       [](TSystemTest&, TDM_System& m) {
         EXPECT_TRUE(m.PF_TimerDataAutoSave().GetAsBoolean());
         EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), 15);
         EXPECT_TRUE(m.PF_BackUpData().GetAsBoolean());
         EXPECT_FALSE(m.PF_DataAutoSave().GetAsBoolean());
       }},
      {"25 characters per second put the track bar at 65",
       [](TSystemTest&, TDM_System& m) {
         m.PF_ReadHintCharPS().SetAsInteger(25);
         // The position mirrors the speed within 10 to 80: 10 + 80 - 25 = 65.
         EXPECT_EQ(m.HintTrackBarPosition(), 65);
       }},
      {"style id 1 is italic, 2 bold, 3 bold italic",
       [](TSystemTest&, TDM_System& m) {
         TFontObject font;
         m.R_Fonts().LinkObject(&font);
         m.PF_Style().SetAsInteger(1);
         EXPECT_EQ(font.Font().Style, fsItalic);
         m.PF_Style().SetAsInteger(2);
         EXPECT_EQ(font.Font().Style, fsBold);
         m.PF_Style().SetAsInteger(3);
         EXPECT_EQ(font.Font().Style, fsBold | fsItalic);
         // Unlinked while font is still alive, as the record would otherwise keep pointing at a
         // destroyed local.
         m.R_Fonts().LinkObject(nullptr);
       }},
      {"a failed read of the stored options leaves all defaults",
       [](TSystemTest&, TDM_System& m) {
         ConfigWriteBool(true, "Config\\R_Config\\PF_DataAutoSave", "V", 1);
         ConfigWriteBool(false, "Config\\R_Config\\PF_BackUpData", "V", 1);
         // The two booleans are valid, but 500 lies above the field's maximum of 120. One refused
         // value drops the whole read, so the booleans do not come through either.
         ConfigWriteInteger(500, "Config\\R_Config\\PF_AutoSaveTime", "V", 1);
         m.LoadConfig();
         EXPECT_FALSE(m.PF_DataAutoSave().GetAsBoolean());
         EXPECT_TRUE(m.PF_BackUpData().GetAsBoolean());
         EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), 15);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // gtest has already called SetUp before the body and calls TearDown after it, so this order
    // keeps the two paired while giving each case a new module.
    TearDown();
    SetUp();
    c.Check(*this, Module());
    // The failed read must not raise a box either: it falls back to the defaults silently.
    EXPECT_TRUE(boxes.Calls.empty());
  }
}

TEST_F(SystemConfigTest, DefaultsOfEveryOption) {
  TDM_System& m = Module();
  const std::pair<TCustomQKField*, bool> booleans[] = {
      {&m.PF_DataAutoSave(), false},      {&m.PF_CompressDataFiles(), false}, {&m.PF_CompressResFiles(), false},
      {&m.PF_ConfigAutoSave(), true},     {&m.PF_DeskTopAutoSave(), true},    {&m.PF_BackUpData(), true},
      {&m.PF_TimerDataAutoSave(), true},  {&m.PF_SaveDataBeforeCalc(), true}, {&m.PF_StatusLine(), true},
      {&m.PF_StatusLineHint(), true},     {&m.PF_ShowHints(), true},          {&m.PF_ResDataSynchro(), false},
      {&m.PF_FormPDFModeEnabled(), false}};
  for (const auto& [field, value] : booleans) EXPECT_EQ(field->GetAsBoolean(), value) << field->Name();
  EXPECT_EQ(m.PF_ReadHintCharPS().GetAsInteger(), 40);
  EXPECT_EQ(m.PF_MinHintHidePause().GetAsInteger(), 5);
  EXPECT_EQ(m.PF_AutoSaveTime().GetMinValue(), 1);
  EXPECT_EQ(m.PF_AutoSaveTime().GetMaxValue(), 120);
  EXPECT_EQ(m.PF_MinHintHidePause().GetMaxValue(), 60);
  EXPECT_EQ(m.PF_DataAutoSave().GetCaption(), ToCp1250("Zachowuj plik danych"));
  EXPECT_EQ(m.PF_ReadHintCharPS().GetCaption(), ToCp1250("Liczba zanków czytanych na sekundę"));
  EXPECT_EQ(m.PF_FormPDFModeEnabled().GetCaption(), "");
  EXPECT_EQ(m.PF_AutoSaveTime().GetUnits(), "min");
  EXPECT_EQ(m.PF_MinHintHidePause().GetUnits(), "s");
  EXPECT_EQ(m.PF_DataAutoSave().GetUnits(), "");
  // The thirteen booleans and three integers checked above are 16 of these 17 fields. A field
  // added to the record fails here until the count is raised.
  EXPECT_EQ(m.R_Config().GetFieldCount(), 17);

  // Defaults are set again over changed options.
  m.PF_CompressDataFiles().SetAsBoolean(true);
  m.PF_AutoSaveTime().SetAsInteger(30);
  m.PF_ShowHints().SetAsBoolean(false);
  m.SetConfigDefaults();
  EXPECT_FALSE(m.PF_CompressDataFiles().GetAsBoolean());
  EXPECT_EQ(m.PF_AutoSaveTime().GetAsInteger(), 15);
  EXPECT_TRUE(CoreGlobals().ShowHints);
}

TEST_F(SystemConfigTest, HintOptionsAreTheProgramWideValues) {
  TDM_System& m = Module();
  m.PF_ShowHints().SetAsBoolean(false);
  EXPECT_FALSE(CoreGlobals().ShowHints);
  EXPECT_FALSE(m.PL_Hints().GetVisible());
  // Set without going through the field, which must read the global each time and hold no copy.
  CoreGlobals().ShowHints = true;
  EXPECT_TRUE(m.PF_ShowHints().GetAsBoolean());

  m.PF_ReadHintCharPS().SetAsInteger(25);
  EXPECT_EQ(CoreGlobals().ReadHintCharPS, 25);
  // Clearing the option does not put the no-value marker in the global but the default of 40.
  m.PF_ReadHintCharPS().SetAsInteger(kNoValueInt);
  EXPECT_EQ(CoreGlobals().ReadHintCharPS, 40);

  m.PF_MinHintHidePause().SetAsInteger(7);
  // The option counts seconds and the global milliseconds, so 7 becomes 7000; the cleared option
  // below gives the default 5 as 5000.
  EXPECT_EQ(CoreGlobals().MinHintHidePause, 7000);
  m.PF_MinHintHidePause().SetAsInteger(kNoValueInt);
  EXPECT_EQ(CoreGlobals().MinHintHidePause, 5000);
  // Read back in whole seconds, halves to even.
  for (const auto& [ms, seconds] : {std::pair{2500, 2}, {3500, 4}, {3499, 3}, {60000, 60}}) {
    // 2500 ms is 2.5 s and gives 2, which rounding halves up would miss; 3500 ms gives 4, which
    // cutting off the fraction would miss.
    CoreGlobals().MinHintHidePause = ms;
    EXPECT_EQ(m.PF_MinHintHidePause().GetAsInteger(), seconds) << ms;
  }
}

// A status panel that only keeps its visibility.
class TPanel : public IProgressControl {
 public:
  bool IsVisible() const override { return visible; }
  void SetVisible(bool on) override { visible = on; }
  void Repaint() override {}
  bool visible = true;
};

TEST_F(SystemConfigTest, StatusLineOptionShowsTheStatusPanel) {
  TDM_System& m = Module();
  TPanel panel;
  ApplProgress().SetControls(&panel, nullptr, nullptr, nullptr, nullptr, nullptr);
  m.PF_StatusLine().SetAsBoolean(false);
  EXPECT_FALSE(panel.visible);
  m.PF_StatusLine().SetAsBoolean(true);
  EXPECT_TRUE(panel.visible);
  // Clears the controls before panel is destroyed, since ApplProgress() would go on holding its
  // address after the test.
  ApplProgress().SetControls(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(SystemConfigTest, TrackBarRunsReversedOverTheReadingSpeed) {
  TDM_System& m = Module();
  EXPECT_EQ(m.HintTrackBarMin(), 10);
  EXPECT_EQ(m.HintTrackBarMax(), 80);
  // Speed and position add up to 90, the sum of both ends: the default 40 sits at 50, position 80
  // is the slowest reading at 10, and 65 gives 25.
  EXPECT_EQ(m.HintTrackBarPosition(), 50);
  m.SetHintTrackBarPosition(80);
  EXPECT_EQ(m.PF_ReadHintCharPS().GetAsInteger(), 10);
  m.SetHintTrackBarPosition(65);
  EXPECT_EQ(CoreGlobals().ReadHintCharPS, 25);
}

TEST_F(SystemConfigTest, FontStyleIds) {
  TDM_System& m = Module();
  EXPECT_TRUE(IsNoValueInt(m.PF_Style().GetAsInteger()));  // no font linked
  TFontObject font;
  m.R_Fonts().LinkObject(&font);
  for (int32_t id = 0; id < 8; ++id) {
    m.PF_Style().SetAsInteger(id);
    // The id is turned into the font's style flags on writing and found again from them on
    // reading, so the eight table entries must be distinct.
    EXPECT_EQ(font.Font().Style, kStyleOfStyleId[static_cast<size_t>(id)]) << id;
    EXPECT_EQ(m.PF_Style().GetAsInteger(), id);
  }
  m.PF_Style().SetAsInteger(5);
  EXPECT_EQ(m.PF_Style().GetText(), ToCp1250("Kursywa podkr."));
  EXPECT_EQ(font.Font().Style, fsItalic | fsUnderline);
  // Ids run from 0 to 7; one outside them gives the plain style.
  m.PF_Style().SetAsInteger(9);
  EXPECT_EQ(font.Font().Style, 0);
  // This combination is in no table entry, so it reads as id 0 although the font is bold.
  font.Font().Style = fsBold | fsStrikeOut;
  EXPECT_EQ(m.PF_Style().GetAsInteger(), 0);

  m.PF_Name().SetText("Arial");
  m.PF_Size().SetAsInteger(12);
  EXPECT_EQ(font.Font().Name, "Arial");
  EXPECT_EQ(font.Font().Size, 12);
  m.R_Fonts().LinkObject(nullptr);
}

TEST_F(SystemConfigTest, ChosenFontTakesSizeTenForANegativeSize) {
  TFont font{"Courier New", 12, fsBold, clRed, 0};
  // Name, size and style come from the chosen font, the colour stays that of the target, and the
  // character set becomes EASTEUROPE_CHARSET. A size of -3 turns into 10, while 14 in the second
  // call is kept.
  TakeChosenFont({"Arial", -3, fsItalic, clBlue, 0}, font);
  EXPECT_EQ(font, (TFont{"Arial", 10, fsItalic, clRed, EASTEUROPE_CHARSET}));
  TakeChosenFont({"Tahoma", 14, 0, clBlue, 0}, font);
  EXPECT_EQ(font, (TFont{"Tahoma", 14, 0, clRed, EASTEUROPE_CHARSET}));
}

TEST_F(SystemConfigTest, OptionsAndTableFontRoundTrip) {
  TDM_System& m = Module();
  m.PF_DataAutoSave().SetAsBoolean(true);
  m.PF_BackUpData().SetAsBoolean(false);
  m.PF_AutoSaveTime().SetAsInteger(30);
  m.PF_ReadHintCharPS().SetAsInteger(25);
  m.PF_MinHintHidePause().SetAsInteger(8);
  DrawingGlobals().TableFont = TFont{"Lucida Console", 12, fsItalic, clBlack, EASTEUROPE_CHARSET};
  m.SaveConfig();
  const std::string text = StoreText();
  // Booleans are stored as the strings 1 and 0, integers with the prefix i:. The pause is stored
  // in the option's seconds, 8 and not 8000, and the italic style as its id 1.
  for (const char* line :
       {"[Config\\R_Config\\PF_DataAutoSave]\nV=s:1\n", "[Config\\R_Config\\PF_BackUpData]\nV=s:0\n",
        "[Config\\R_Config\\PF_AutoSaveTime]\nV=i:30\n", "[Config\\R_Config\\PF_ReadHintCharPS]\nV=i:25\n",
        "[Config\\R_Config\\PF_MinHintHidePause]\nV=i:8\n", "[TabFont\\R_Fonts\\PF_Name]\nF=s:Lucida Console\n",
        "[TabFont\\R_Fonts\\PF_Style]\nV=i:1\n", "[TabFont\\R_Fonts\\PF_Size]\nV=i:12\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

  // Stands for a program restart: with the module gone, the globals reset and the stores opened
  // again on the same files, the values below can come only from what SaveConfig wrote.
  module.reset();
  ResetCoreGlobals();
  ResetDrawingGlobals();
  OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
  TDM_System& again = Module();
  // Making the module does not load the options; they stay at their defaults until LoadConfig is
  // called.
  EXPECT_FALSE(again.PF_DataAutoSave().GetAsBoolean());
  again.LoadConfig();
  EXPECT_TRUE(again.PF_DataAutoSave().GetAsBoolean());
  EXPECT_FALSE(again.PF_BackUpData().GetAsBoolean());
  EXPECT_EQ(again.PF_AutoSaveTime().GetAsInteger(), 30);
  EXPECT_EQ(CoreGlobals().ReadHintCharPS, 25);
  EXPECT_EQ(CoreGlobals().MinHintHidePause, 8000);
  EXPECT_EQ(DrawingGlobals().TableFont, (TFont{"Lucida Console", 12, fsItalic, clBlack, EASTEUROPE_CHARSET}));
  // The table font is loaded by way of R_Fonts, which must not stay linked afterwards.
  EXPECT_EQ(again.R_Fonts().LinkedObject(), nullptr);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(SystemConfigTest, AFontThatDoesNotReadWholeLeavesTheTableFont) {
  TDM_System& m = Module();
  ConfigWriteString("Arial", "TabFont\\R_Fonts\\PF_Name", "F", 1);
  // The name is valid but the size of 500 is refused. The font is taken whole or not at all, so
  // Arial must not appear with the old size.
  ConfigWriteInteger(500, "TabFont\\R_Fonts\\PF_Size", "V", 1);
  const TFont before = DrawingGlobals().TableFont;
  m.LoadConfig();
  EXPECT_EQ(DrawingGlobals().TableFont, before);
  ConfigWriteInteger(13, "TabFont\\R_Fonts\\PF_Size", "V", 1);
  // The name stored earlier now comes through with the valid size. No style was stored, and that
  // alone does not make the read fail.
  m.LoadConfig();
  EXPECT_EQ(DrawingGlobals().TableFont.Name, "Arial");
  EXPECT_EQ(DrawingGlobals().TableFont.Size, 13);  // a size the size list does not offer
}

}  // namespace
}  // namespace hqz
