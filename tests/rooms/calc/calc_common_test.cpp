// The calculation run over a project written and opened through the
// document: its end states, the calculation counter, the progress of its
// stages, its abort and the rooms module's seams it answers.
#include "rooms/calc/calc_common.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "core/checks/diagnostics_file.h"
#include "core/collections/object_collection.h"
#include "core/files/file_ops.h"
#include "core/stream/object_stream.h"
#include "core/views/progress.h"
#include "project/document/document_names.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_integer.h"
#include "rooms/calc/calc_project.h"
#include "shell/err_file_data.h"

namespace hqz::test {
namespace {

class TRecordingBar : public IProgressBar {
 public:
  bool IsVisible() const override { return true; }
  void SetVisible(bool /*visible*/) override {}
  void Repaint() override {}
  void SetRange(int32_t /*min*/, int32_t /*max*/) override {}
  int32_t Position() const override { return position; }
  void SetPosition(int32_t p) override { position = p; }
  int32_t position = 0;
};

class TRecordingText : public IProgressText {
 public:
  bool IsVisible() const override { return true; }
  void SetVisible(bool /*visible*/) override {}
  void Repaint() override {}
  void SetText(const std::string& t) override { text = t; }
  std::string text;
};

// The progress window of a headless run: every stage text with the run's
// percentage at that moment; the abort button is pressed when OnStage says so.
class TRecordingCalcUi : public ICalcProgressUi {
 public:
  struct TStage {
    std::string Text;
    double Overall;
    bool operator==(const TStage&) const = default;
  };
  void ShowStageText(const std::string& text) override {
    Stages.push_back({text, ApplProgress().OverallPercent()});
    if (PressAbortAt == text) Abort = true;
  }
  IProgressBar* RunBar() override { return &Bar; }
  IProgressText* RunLabel() override { return &Label; }
  void ProcessMessages() override { ++Pumps; }
  bool AbortPressed() const override { return Abort; }

  std::vector<TStage> Stages;
  std::string PressAbortAt;
  bool Abort = false;
  int32_t Pumps = 0;
  TRecordingBar Bar;
  TRecordingText Label;
};

std::vector<std::string> DiagnosticsTexts(const std::string& file) {
  TObjectCollection items;
  ReadDiagnosticsFile(file, items);
  std::vector<std::string> texts;
  for (int32_t i = 0; i < items.Count(); ++i) texts.push_back(static_cast<TErrorItem*>(items.At(i))->GetText());
  return texts;
}

std::string Text(int32_t id) { return LoadStr(id); }

// The heating type of an unheated room.
constexpr int32_t kUnheated = 8;

class TCalcRun : public TCalcProjectTest {
 protected:
  void SetUp() override {
    TCalcProjectTest::SetUp();
    // The overall bar moves only while a stage bar is bound, as in the main window.
    ApplProgress().SetControls(nullptr, nullptr, nullptr, &stageBar, nullptr, nullptr);
  }
  void TearDown() override {
    ApplProgress().SetControls(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    TCalcProjectTest::TearDown();
  }
  // A room filled as a user fills it. This project has no global building
  // data, so the room gives itself what their defaults would give.
  TDatRoom& AddFilledRoom(const std::string& symbol, double ti, double area, double height,
                          int32_t heating = 1) {
    TDatRoom& room = AddRoom(symbol, ti, area, height, heating);
    room.SetD_ConstrType(1);
    room.SetD_ForCmA("165"), room.D_CmA = 165;
    room.D_Tight = 1;
    room.D_ForN50 = "3", room.D_N50 = 3;
    room.SetD_ForFloorLevel("0"), room.D_FloorLevel = 0;
    room.SetD_Storey(1);
    room.SetD_UseType(0);
    room.SetD_HeatImpairment(0);
    return room;
  }
  std::string Results() const { return ProjectNameWithExt(project, ".hxr"); }
  std::string Diagnostics() const { return ProjectNameWithExt(project, ".hxe"); }
  std::set<std::string> Files() const { return FolderEntries(dir.Path()); }

  TRecordingBar stageBar;
  TRecordingCalcUi window;
  std::string project;
};

// Every end state of the run on one project each.
TEST_F(TCalcRun, TheEndStates) {
  enum TPrepare { kNothing, kHeatedRoom, kUnheatedRoom, kAbortInRooms };
  struct TCase {
    const char* name;
    TPrepare prepare;
    uint8_t endState;
    bool results;
    std::vector<std::string> lastTexts;  // the end of the diagnostics list
  };
  const TCase cases[] = {
      {"an empty project", kNothing, ceFinished, true, {}},
      {"warnings only", kHeatedRoom, ceFinishedWithList, true, {Format(Text(1166), {"P1"})}},
      {"a fatal data check", kUnheatedRoom, ceStopped, false, {Format(Text(1167), {"P1"})}},
      {"an abort in the room calculation", kAbortInRooms, ceAborted, false, {Text(1658)}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    rooms->ClearAll();
    window = TRecordingCalcUi{};
    if (c.prepare == kHeatedRoom || c.prepare == kAbortInRooms) AddFilledRoom("P1", 20, 20, 2.7);
    if (c.prepare == kUnheatedRoom) AddFilledRoom("P1", 5, 20, 2.7, kUnheated);
    if (c.prepare == kAbortInRooms) window.PressAbortAt = Text(1299);
    project = SaveAndOpen("dom.hxd");
    std::filesystem::remove(Results());
    calc->RunCalculation(&window);
    EXPECT_EQ(calc->EndState, c.endState);
    EXPECT_EQ(std::filesystem::exists(Results()), c.results);
    const std::vector<std::string> texts = DiagnosticsTexts(Diagnostics());
    ASSERT_GE(texts.size(), c.lastTexts.size());
    EXPECT_EQ(std::vector<std::string>(texts.end() - static_cast<ptrdiff_t>(c.lastTexts.size()), texts.end()),
              c.lastTexts);
    if (c.endState == ceFinished) {
      EXPECT_TRUE(texts.empty());
    }
    if (c.results) {
      EXPECT_EQ(ReadFileBytes(Results()).substr(12, 12), "HQZ__RES4.70");
    }
    EXPECT_EQ(CoreGlobals().CalcPhase, 0);
    EXPECT_EQ(CoreGlobals().BusyCounter, 0);
    EXPECT_EQ(RunMode(), 0);
    EXPECT_FALSE(RecordControlsDisabled());
    EXPECT_FALSE(ApplProgress().Active());
    EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
    boxes.Clear();
  }
}

// The stages place their texts in the run's bar: the checks in 10..90 %, the
// room module's own percentages over the whole stage, the writing in 90..100 %.
TEST_F(TCalcRun, TheStagesMoveThroughTheirRangesOfTheWholeRun) {
  project = SaveAndOpen("dom.hxd");
  calc->RunCalculation(&window);
  using TStage = TRecordingCalcUi::TStage;
  EXPECT_EQ(window.Stages, (std::vector<TStage>{{Text(1293), 10},
                                                {Text(1293), 38},
                                                {Text(1299), 42.8},
                                                {Text(1301), 78},
                                                {Text(1303), 79.6},
                                                {Text(1303), 80.4},
                                                {Text(1305), 90},
                                                {Text(1305), 100}}));
  EXPECT_EQ(window.Bar.position, 100);
  EXPECT_EQ(window.Label.text, ProgressPercentText(100));
  EXPECT_GT(window.Pumps, 0);
  EXPECT_EQ(calc->Ui(), nullptr);
  // The window is detached: a later position leaves it alone.
  ApplProgress().SetPosition(3);
  EXPECT_EQ(window.Bar.position, 100);
}

TEST_F(TCalcRun, AReadOnlyResultsFileStopsTheRunBeforeAnythingChanges) {
  project = SaveAndOpen("dom.hxd");
  WriteFileBytes(Results(), "old results");
  ::chmod(Results().c_str(), 0444);
  if (!IsReadOnlyFile(Results())) GTEST_SKIP() << "the file system lets this user write read-only files";
  const std::set<std::string> before = Files();
  const uint32_t version = CoreGlobals().DataVersion;
  calc->EndState = ceFinishedWithList;
  calc->RunCalculation(&window);
  ::chmod(Results().c_str(), 0644);
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(boxes.Calls[0].Text, Format(Text(1826), {Results()}));
  EXPECT_EQ(boxes.Calls[1].Text, Text(1901));
  EXPECT_EQ(ReadFileBytes(Results()), "old results");
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(CoreGlobals().DataVersion, version);
  EXPECT_EQ(calc->EndState, ceFinishedWithList);
  EXPECT_TRUE(window.Stages.empty());
}

TEST_F(TCalcRun, AResultsFileThatCannotBeWrittenStopsTheRunWithAnItem) {
  project = SaveAndOpen("dom.hxd");
  // A folder in the place of the results file: no file can replace it.
  std::filesystem::create_directory(Results());
  calc->RunCalculation(&window);
  EXPECT_EQ(calc->EndState, ceStopped);
  EXPECT_TRUE(std::filesystem::is_directory(Results()));
  EXPECT_EQ(DiagnosticsTexts(Diagnostics()), (std::vector<std::string>{Format(Text(1826), {Results()})}));
  std::filesystem::remove(Results());
}

TEST_F(TCalcRun, AnUntitledProjectIsSavedFirstAndAnUnsavedOneWritesNothing) {
  // The working folder is the test's own, so that a file written beside it shows.
  const std::filesystem::path cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  struct TBack {
    std::filesystem::path path;
    ~TBack() { std::filesystem::current_path(path); }
  } back{cwd};
  document->New();
  ASSERT_TRUE(document->Untitled);
  calc->RunCalculation(&window);
  EXPECT_EQ(ui.Dialogs, 1);
  EXPECT_EQ(calc->EndState, ceStopped);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), Text(2312));
  EXPECT_TRUE(Files().empty());
  EXPECT_FALSE(ApplProgress().Active());
  EXPECT_EQ(window.Stages, (std::vector<TRecordingCalcUi::TStage>{{Text(1289), 0}}));

  boxes.Clear();
  ui.ChosenFile = dir.File("nowy.hxd");
  calc->RunCalculation(&window);
  EXPECT_EQ(ui.Dialogs, 2);
  EXPECT_FALSE(document->Untitled);
  EXPECT_EQ(calc->EndState, ceFinished);
  EXPECT_EQ(Files(), (std::set<std::string>{"nowy.hxd", "nowy.hxe", "nowy.hxr"}));
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
}

TEST_F(TCalcRun, AnAbortBelongsToItsRun) {
  AddFilledRoom("P1", 20, 20, 2.7);
  project = SaveAndOpen("dom.hxd");
  window.PressAbortAt = Text(1293);
  calc->RunCalculation(&window);
  EXPECT_EQ(calc->EndState, ceAborted);
  EXPECT_TRUE(calc->AbortRequested);
  // Outside a run the rooms' walks are not stopped by the last run's abort.
  EXPECT_FALSE(rooms->AbortRequested());
  // The next run starts afresh.
  window = TRecordingCalcUi{};
  calc->RunCalculation(&window);
  EXPECT_EQ(calc->EndState, ceFinishedWithList);
  EXPECT_FALSE(calc->AbortRequested);
}

TEST_F(TCalcRun, TheRoomsSeamsAreTheRunsWhileItExists) {
  ASSERT_TRUE(rooms->AbortRequested && rooms->ProcessMessages && rooms->ProgressText);
  EXPECT_EQ(DM_CalcCommon(), calc.get());
  calc.reset();
  EXPECT_FALSE(rooms->AbortRequested || rooms->ProcessMessages || rooms->ProgressText);
  EXPECT_EQ(DM_CalcCommon(), nullptr);
}

TEST_F(TCalcRun, CollectionProgressStopsAWalkOnlyAfterTheAbortButton) {
  TObjectCollection items;
  bool stop = false;
  calc->CollectionProgress(items, stop, 42.4);
  EXPECT_FALSE(stop);
  EXPECT_EQ(ApplProgress().Percent(), 42);
  calc->AbortRequested = true;
  calc->CollectionProgress(items, stop, 60);
  EXPECT_TRUE(stop);
  EXPECT_EQ(ApplProgress().Percent(), 42);
  EXPECT_TRUE(calc->CheckAborted());
  EXPECT_EQ(calc->EndState, ceAborted);
}

// The counter lives in the common data, whose check wants more of a project
// than these tests give it; the end state does not matter here.
class TCalcCounter : public TCalcRun {
 protected:
  TCalcCounter() { WithCommonData = true; }
};

TEST_F(TCalcCounter, CountsEveryRunAlsoOneThatIsAborted) {
  project = SaveAndOpen("dom.hxd");
  TDataIntegerField& counter = *common->PF_CalcCounter;
  ASSERT_TRUE(IsNoValueInt(counter.GetAsInteger()));
  calc->RunCalculation(&window);
  EXPECT_EQ(counter.GetAsInteger(), 1);
  counter.SetAsInteger(7);
  window.Abort = true;
  calc->RunCalculation(&window);
  EXPECT_EQ(calc->EndState, ceAborted);
  EXPECT_EQ(counter.GetAsInteger(), 8);
}

}  // namespace
}  // namespace hqz::test
