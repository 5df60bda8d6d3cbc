// The system module's records of error lists, tree-list columns and the
// spreadsheet file, the calendar and the printing module it asks, the
// shared fonts and the find and replace options it reads.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/date_text.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_pull_down.h"
#include "shell/system_seams.h"
#include "system_test.h"

namespace hqz {
namespace {

using test::TSystemTest;

// An error list's switches as published properties.
class TTestErrorList : public TStreamableObject {
  HQZ_CLASS(TTestErrorList)
 public:
  // Fields of a linked record reach the object through these published names, not the C++ members,
  // so the strings must match those the fields use.
  static void Publish(TPropertyTable& t) {
    using C = TTestErrorList;
    t.Boolean("ShowCheckBox", &C::GetShowCheckBox, &C::SetShowCheckBox);
    t.Boolean("ShowHelpBtn", &C::GetShowHelpBtn, &C::SetShowHelpBtn);
    t.Boolean("ShowUnderline", &C::GetShowUnderline, &C::SetShowUnderline);
  }
  bool GetShowCheckBox() const { return showCheckBox; }
  void SetShowCheckBox(bool on) { showCheckBox = on; }
  bool GetShowHelpBtn() const { return showHelpBtn; }
  void SetShowHelpBtn(bool on) { showHelpBtn = on; }
  bool GetShowUnderline() const { return showUnderline; }
  void SetShowUnderline(bool on) { showUnderline = on; }
  bool showCheckBox = false, showHelpBtn = true, showUnderline = false;
};
HQZ_DEFINE_CLASS(TTestErrorList, TStreamableObject)

// A catalogue item as the tree-list columns read it.
class TTestTreeItem : public TStreamableObject {
  HQZ_CLASS(TTestTreeItem)
 public:
  static void Publish(TPropertyTable& t) {
    t.String("DisplaySymbol", &TTestTreeItem::GetDisplaySymbol);
    t.String("Description", &TTestTreeItem::GetDescription);
    // Caption is served by the symbol's getter, and no property here has a setter, so the item can
    // only be read.
    t.String("Caption", &TTestTreeItem::GetDisplaySymbol);
  }
  // The outer spaces tell the two ways of reading apart: the value hint trims them, GetAsString
  // returns them as they are.
  std::string GetDisplaySymbol() const { return "  GR-1 "; }
  std::string GetDescription() const { return ToCp1250(" Grzejnik płytowy  "); }
};
HQZ_DEFINE_CLASS(TTestTreeItem, TStreamableObject)

class TRecordingPrinting : public ISystemPrinting {
 public:
  void ResetPrintFont() override { Calls.push_back("reset"); }
  void WritePrintSettings(TObjectStream& stream) override {
    Calls.push_back("write");
    // The one number written here is what ReadPrintSettings must find, and it shows up in Calls as
    // "read 7".
    stream.WriteInteger(7);
  }
  void ReadPrintSettings(TObjectStream& stream) override {
    Calls.push_back("read " + std::to_string(stream.ReadInteger()));
  }
  bool SelectSpreadsheetFile(std::string& fileName) override {
    Calls.push_back("select " + fileName);
    // An empty Chosen stands for a cancelled dialog: the result is false and fileName keeps the
    // name passed in.
    if (Chosen.empty()) return false;
    fileName = Chosen;
    return true;
  }
  std::vector<std::string> Calls;
  std::string Chosen;
};

class TRecordingCalendar : public ICalendarWindow {
 public:
  bool PickDate(double& date) override {
    // Records the date the window opens on before the choice overwrites it; a cancelled choice
    // leaves date unchanged.
    Shown.push_back(date);
    if (!Choose) return false;
    date = Chosen;
    return true;
  }
  std::vector<double> Shown;
  bool Choose = true;
  double Chosen = 0;
};

class SystemRecordsTest : public TSystemTest {
 protected:
  void SetUp() override {
    TSystemTest::SetUp();
    // Both are installed as addresses of the fixture's members, so TearDown removes them before
    // the members are destroyed.
    InstallSystemPrinting(&printing);
    InstallCalendarWindow(&calendar);
  }
  void TearDown() override {
    InstallSystemPrinting(nullptr);
    InstallCalendarWindow(nullptr);
    TSystemTest::TearDown();
  }
  TRecordingPrinting printing;
  TRecordingCalendar calendar;
};

double Day(const char* text) {
  double date = 0;
  // EXPECT and not ASSERT, as gtest's fatal assertions return without a value and so do not
  // compile in a function returning double.
  EXPECT_TRUE(ParseShortDate(text, date)) << text;
  return date;
}

TEST_F(SystemRecordsTest, ErrorListSwitchesAreItsProperties) {
  TDM_System& m = Module();
  TTestErrorList list;
  m.R_ErrListConfig().LinkObject(&list);
  TCustomQKField* checkBox = m.R_ErrListConfig().FindField("PF_ErrListShowCheckBox");
  TCustomQKField* helpBtn = m.R_ErrListConfig().FindField("PF_ErrListShowHelpBtn");
  TCustomQKField* underline = m.R_ErrListConfig().FindField("PF_ErrListShowUnderline");
  // Stops here if a name is not found, as the pointers are dereferenced below.
  ASSERT_TRUE(checkBox && helpBtn && underline);
  EXPECT_EQ(checkBox->GetCaption(), ToCp1250("Pokazuj zaznaczenia błędów"));
  EXPECT_EQ(helpBtn->GetCaption(), ToCp1250("Pokazuj przyciski pomocy"));
  EXPECT_EQ(underline->GetCaption(), ToCp1250("Podkreślaj wskazany błąd"));
  EXPECT_TRUE(helpBtn->GetAsBoolean());
  checkBox->SetAsBoolean(true);
  underline->SetAsBoolean(true);
  helpBtn->SetAsBoolean(false);
  EXPECT_TRUE(list.showCheckBox);
  EXPECT_TRUE(list.showUnderline);
  EXPECT_FALSE(list.showHelpBtn);
  m.R_ErrListConfig().LinkObject(nullptr);
}

TEST_F(SystemRecordsTest, TreeListColumns) {
  TDM_System& m = Module();
  TTestTreeItem item;
  m.R_CatTreeListColumns().LinkObject(&item);
  TCustomQKField* symbol = m.R_CatTreeListColumns().FindField("PF_Symbol");
  TCustomQKField* description = m.R_CatTreeListColumns().FindField("PF_Description");
  ASSERT_TRUE(symbol && description);
  // Built from two properties, both trimmed: "  GR-1 " becomes GR-1 between !B and !b, then a line
  // break and the description.
  EXPECT_EQ(symbol->GetValueHint(), ToCp1250("!BGR-1!b\r\nGrzejnik płytowy"));
  EXPECT_EQ(symbol->GetTabWidth(), 20);
  EXPECT_EQ(symbol->GetTreeDisplayLength(), 15);
  EXPECT_EQ(description->GetTabWidth(), 50);
  EXPECT_EQ(description->GetTreeDisplayLength(), 20);
  EXPECT_EQ(description->GetCaption(), "Opis");

  m.R_CatLookTreeListColumns().LinkObject(&item);
  TCustomQKField* caption = m.R_CatLookTreeListColumns().FindField("PF_Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetCaption(), "Symbol");
  EXPECT_EQ(caption->GetAsString(), "  GR-1 ");
  EXPECT_EQ(caption->GetMaxLength(), 20);
  m.R_CatTreeListColumns().LinkObject(nullptr);
  m.R_CatLookTreeListColumns().LinkObject(nullptr);
}

TEST_F(SystemRecordsTest, SpreadsheetFileNameFromTheSaveDialog) {
  TCustomQKField& field = Module().PF_ExcellFileName();
  EXPECT_EQ(field.GetCaption(), "Nazwa pliku");
  field.SetText("stary.xls");
  printing.Chosen = "/dane/nowy.xls";
  std::string put;
  TFieldPullDownRequest request;
  request.Text = field.GetText();
  // With OnSetText given, the chosen name goes to this callback and the field keeps its text.
  // ShowHelp below, given no callback, writes the field itself.
  request.OnSetText = [&](TStreamableObject*, const std::string& text, const std::string&) { put = text; };
  PullDown(field, request);
  EXPECT_EQ(put, "/dane/nowy.xls");
  EXPECT_EQ(field.GetText(), "stary.xls");  // the control posts it

  TFieldPullDownRequest help;
  help.Text = field.GetText();
  ShowHelp(field, help);
  EXPECT_EQ(field.GetText(), "/dane/nowy.xls");

  printing.Chosen.clear();
  help.Text = field.GetText();
  ShowHelp(field, help);
  EXPECT_EQ(field.GetText(), "/dane/nowy.xls");
  // Each entry shows the name the dialog was given, which is the field's text at the time: the
  // second is still stary.xls because the pull-down did not change the field.
  EXPECT_EQ(printing.Calls,
            (std::vector<std::string>{"select stary.xls", "select stary.xls", "select /dane/nowy.xls"}));
}

TEST_F(SystemRecordsTest, PickDate) {
  TCustomQKField& field = Module().PF_ExcellFileName();
  field.SetText("05.03.2009");
  calendar.Chosen = Day("17.11.2010");
  // PickDate works on the field's text: it parses it as the opening date and writes the choice
  // back in the same day.month.year form.
  Module().PickDate(field);
  EXPECT_EQ(field.GetText(), "17.11.2010");
  ASSERT_EQ(calendar.Shown.size(), 1u);
  EXPECT_EQ(calendar.Shown[0], Day("05.03.2009"));

  // Empty, or no date: the calendar opens on today.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char today[16];
  std::strftime(today, sizeof today, "%d.%m.%Y", &local);
  for (const char* text : {"", "jutro"}) {
    // Set anew in each round, as the pick before left 17.11.2010 in the field.
    field.SetText(text);
    Module().PickDate(field);
    EXPECT_EQ(ShortDateText(calendar.Shown.back()), today) << text;
  }

  // Cancelling does not leave the field alone: the date that was there is cleared.
  calendar.Choose = false;
  field.SetText("05.03.2009");
  Module().PickDate(field);
  EXPECT_EQ(field.GetText(), "");

  // With no calendar installed the text stays, unlike after the cancelled pick above.
  InstallCalendarWindow(nullptr);
  field.SetText("05.03.2009");
  Module().PickDate(field);
  EXPECT_EQ(field.GetText(), "05.03.2009");
}

TEST_F(SystemRecordsTest, SharedFontsAndPrintSettings) {
  TDM_System& m = Module();
  DrawingGlobals().StandardFont = TFont{"Consolas", 11, fsBold, clBlack, EASTEUROPE_CHARSET};
  DrawingGlobals().TableFont = TFont{"Arial", 8, 0, clBlack, EASTEUROPE_CHARSET};
  int followed = 0;
  DrawingGlobals().TableFontChanged = [&] { ++followed; };
  // Copies the standard font over the table font, calls TableFontChanged once and asks the
  // printing module to reset its font, which is the first entry in Calls below.
  m.SyncSharedFonts();
  EXPECT_EQ(DrawingGlobals().TableFont, DrawingGlobals().StandardFont);
  EXPECT_EQ(followed, 1);

  auto stream = TObjectStream::CreateMemory();
  m.WritePrintSettings(*stream);
  // A second stream over the written bytes, so reading begins at their start and not where writing
  // stopped.
  auto written = TObjectStream::CreateMemory(stream->MemoryData());
  m.ReadPrintSettings(*written);
  EXPECT_EQ(printing.Calls, (std::vector<std::string>{"reset", "write", "read 7"}));

  // Without a printing module both calls must still work; nothing is written, so the stream stays
  // empty.
  InstallSystemPrinting(nullptr);
  auto empty = TObjectStream::CreateMemory();
  m.WritePrintSettings(*empty);
  m.SyncSharedFonts();
  EXPECT_EQ(empty->MemoryData(), "");
}

TEST_F(SystemRecordsTest, FindAndReplaceOptionsReadWhenMade) {
  // Stored before Module() is called, because the options are read while the module is being made.
  ConfigWriteBool(true, "SearchReplace", "CaseSens", 1);
  ConfigWriteBool(false, "SearchReplace", "Global", 1);
  ConfigWriteBool(true, "SearchReplace", "Replace", 1);
  // Set against its default, so the true found later shows that a missing entry gives the default
  // and does not keep the old value.
  SearchReplace().Question = false;
  Module();
  const TSearchReplace& s = SearchReplace();
  EXPECT_TRUE(s.CaseSens);
  EXPECT_FALSE(s.Global);
  EXPECT_TRUE(s.Replace);
  EXPECT_TRUE(s.Question);  // the default, as nothing is stored
  EXPECT_TRUE(s.SearchDown);
  EXPECT_FALSE(s.WordsOnly);
}

}  // namespace
}  // namespace hqz
