// Reading the results file back over the result modules: the sections of
// every version in their order with the after-load steps, the out-of-date
// warning, the failures that leave nothing loaded, a load re-entered while it
// runs, and clearing past a module that raises.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/text/date_text.h"
#include "core/views/progress.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "results/modules/global_values_section.h"
#include "records/tables/tab_format_form.h"
#include "results/modules/results_file_fixture.h"

namespace hqz::test {
namespace {

using ResultsLoadingTest = TResultsFileTest;

std::string NameOf(int32_t section) {
  for (const TProbeSlot& slot : ProbeSlots())
    if (slot.Section == section) return slot.Name;
  return "?";
}

// 4.00 and 4.50 files have no cooling certificate section (10); only 4.50
// and 4.60 carry the building's certificate in section 8.
TEST_F(ResultsLoadingTest, EveryVersionReadsItsSectionsInOrderThenTheAfterLoadSteps) {
  for (const int version : {0, -1, -2, -3}) {
    SCOPED_TRACE(version);
    DM_Res()->ClearResults();
    log.clear();
    const std::string file = WriteFile(version, {});
    ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, file));
    std::vector<std::string> expected;
    for (int32_t section : SectionsOf(version)) expected.push_back(NameOf(section));
    EXPECT_EQ(Reads(), expected);
    std::vector<std::string> after;
    for (const std::string& entry : log)
      if (entry.starts_with("after ")) after.push_back(entry.substr(6));
    EXPECT_EQ(after, (std::vector<std::string>{"DM_ResBC", "DM_ResBuildingZone", "DM_ResRoomGroup", "DM_ResFloor",
                                               "DM_ResRoom", "DM_ResEo", "DM_ResECerH", "DM_ResECerC"}));
    EXPECT_EQ(DM_Res()->ResultsVersion(), version);
    EXPECT_TRUE(DM_Res()->AreResultsLoaded());
    EXPECT_TRUE(ShellGlobals().ResultsExist);
    EXPECT_EQ(common_->PF_CalcCounter->GetAsInteger(), 8);
    EXPECT_EQ(common_->PF_ProjectName1->GetAsString(), "Dom");
    EXPECT_EQ(DM_Res()->PF_UNorm->GetAsInteger(), 2);
    EXPECT_EQ(DM_Res()->StoredNorm(), 1);
    const auto* global = dynamic_cast<TResGlobalValuesSection*>(ResultModules().GlobalHQZ);
    ASSERT_NE(global, nullptr);
    const TTaggedValue* calcE0 = global->Find("PF_CalcE0");
    ASSERT_NE(calcE0, nullptr);
    EXPECT_EQ(calcE0->Tag, vtBoolean);
    EXPECT_EQ(std::get<int64_t>(calcE0->Value), 1);
    // Unset fields keep their defaults.
    EXPECT_DOUBLE_EQ(common_->PF_TeUser->GetAsFloat(), -20);
    EXPECT_DOUBLE_EQ(common_->PF_RadTs->GetAsFloat(), 80);
  }
}

// The warning names the date of the run that wrote the results; a load
// while results are loaded reads nothing and warns no more.
TEST_F(ResultsLoadingTest, ResultsOfAnOlderRunWarnOnceWithTheRunsDate) {
  struct TCase {
    int32_t ProjectCounter;
    bool ShowMessages;
    bool Warned;
  };
  const TCase cases[] = {{7, true, true}, {8, true, false}, {7, false, false}};
  const std::string file = WriteFile(0, {});
  // 40000 days after 30 December 1899 is Monday 6 July 2009, noon.
  const std::string date = ToCp1250("Poniedziałek 6 Lipca 2009 12:00");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.ProjectCounter);
    DM_Res()->ClearResults();
    boxes.Clear();
    log.clear();
    common->PF_CalcCounter->SetAsInteger(c.ProjectCounter);
    ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(c.ShowMessages, file));
    ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(c.ShowMessages, file));
    EXPECT_EQ(Reads().size(), SectionsOf(0).size());
    ASSERT_EQ(boxes.Calls.size(), c.Warned ? 1u : 0u);
    if (c.Warned) {
      EXPECT_NE(boxes.LastText().find(ToCp1250("Z powodu błędów w danych")), std::string::npos);
      EXPECT_NE(boxes.LastText().find(date), std::string::npos) << boxes.LastText();
    }
  }
  EXPECT_EQ(common_->CalcDateText(), date);
}

// A failed load shows text 1597 with the file and the module whose section
// failed (when messages are wanted), and leaves every module empty.
TEST_F(ResultsLoadingTest, AFailedLoadLeavesNothingLoadedAndNamesTheFileAndTheSection) {
  struct TCase {
    const char* Name;
    std::function<std::string()> File;
    bool ShowMessages;
    const char* Named;  // the module the text names; "" none
  };
  const std::vector<TCase> cases = {
      {"missing, quiet", [&] { return dir.File("none.hxr"); }, false, ""},
      {"missing", [&] { return dir.File("none.hxr"); }, true, ""},
      {"cut short in the ventilation",
       [&] {
         TResultsFileContent content;
         content.Sections = {5, 6, 7, 9, 10};
         return WriteFile(0, content);
       },
       true, "DM_ResVent"},
      {"wrong marker in the rooms",
       [&] {
         TResultsFileContent content;
         content.Sections = {5, 6, 7, 9, 10, 11, 12, 14, 99, 16};
         return WriteFile(0, content);
       },
       true, "DM_ResRoom"},
      {"another signature",
       [&] {
         const std::string file = dir.File("other.hxr");
         std::ofstream(file, std::ios::binary) << "QKFILEVERINF not a results file";
         return file;
       },
       true, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    DM_Res()->ClearResults();
    boxes.Clear();
    log.clear();
    const std::string file = c.File();
    EXPECT_FALSE(DM_Res()->EnsureResultsLoaded(c.ShowMessages, file));
    EXPECT_FALSE(DM_Res()->AreResultsLoaded());
    EXPECT_FALSE(ShellGlobals().ResultsExist);
    EXPECT_EQ(DM_Res()->ResultsVersion(), INT_MAX);
    for (TProbeModule* probe : probes) EXPECT_FALSE(probe->Held) << probe->ModuleName();
    EXPECT_TRUE(common_->PF_CalcCounter->IsEmpty());
    if (!c.ShowMessages) {
      EXPECT_TRUE(boxes.Calls.empty());
      continue;
    }
    ASSERT_EQ(boxes.Calls.size(), 1u);
    const std::string text = boxes.LastText();
    EXPECT_NE(text.find(ToCp1250("Wczytywanie wyników obliczeń.")), std::string::npos) << text;
    EXPECT_NE(text.find(file), std::string::npos) << text;
    if (*c.Named) {
      EXPECT_NE(text.find(c.Named), std::string::npos) << text;
    }
  }
}

// The loop that shows progress lets a result command in while a section is
// read: that command reads nothing and gets no results.
TEST_F(ResultsLoadingTest, ALoadReEnteredWhileItRunsReadsOnce) {
  const std::string file = WriteFile(0, {});
  bool inner = true;
  Probe("DM_ResVent").OnRead = [&] {
    EXPECT_TRUE(DM_Res()->IsLoading());
    inner = DM_Res()->EnsureResultsLoaded(true, file);
  };
  EXPECT_TRUE(DM_Res()->EnsureResultsLoaded(true, file));
  EXPECT_FALSE(inner);
  EXPECT_EQ(Reads().size(), SectionsOf(0).size());
  EXPECT_TRUE(boxes.Calls.empty());
}

// Each module is cleared on its own: one that raises leaves the others
// empty, the fault is kept, and the next load holds one set.
TEST_F(ResultsLoadingTest, AModuleRaisingWhileClearingLeavesTheOthersEmpty) {
  const std::string file = WriteFile(0, {});
  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, file));
  Probe("DM_ResVent").RaiseOnClear = true;
  DM_Res()->ClearResults();
  for (TProbeModule* probe : probes) EXPECT_FALSE(probe->Held) << probe->ModuleName();
  EXPECT_EQ(DM_Res()->ClearFaults(), std::vector<std::string>{"DM_ResVent: cannot clear"});
  EXPECT_TRUE(common_->PF_CalcCounter->IsEmpty());
  EXPECT_FALSE(DM_Res()->AreResultsLoaded());
  log.clear();
  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, file));
  EXPECT_EQ(Reads().size(), SectionsOf(0).size());
}

// A table-format window that counts how often it was freed.
class TCountedForm : public ITabFormatForm {
 public:
  void FreeForm() override { ++Freed; }
  int Freed = 0;
};

// Loading and clearing the results close the table-format window, whose
// table may be a result table.
TEST_F(ResultsLoadingTest, LoadingOrClearingFreesTheTableFormatWindow) {
  const std::string file = WriteFile(0, {});
  struct TCase {
    const char* Step;
    void (*Run)(const std::string& file);
  };
  const TCase cases[] = {
      {"load", [](const std::string& f) { ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, f)); }},
      {"clear", [](const std::string&) { DM_Res()->ClearResults(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Step);
    TCountedForm form;
    TabFormatForms().Set(&form);
    c.Run(file);
    EXPECT_EQ(form.Freed, 1);
    EXPECT_EQ(TabFormatForms().Current(), nullptr);
  }
}

// The rooms' section moves the bar through 5..95 %, the sections before it
// through 0..98 %; the room count is the amount of work.
TEST_F(ResultsLoadingTest, TheProgressGivesTheRoomsMostOfTheBar) {
  std::vector<std::string> stages;
  for (const char* name : {"DM_ResVent", "DM_ResRoom", "DM_ResProd"})
    Probe(name).OnRead = [&stages, name] {
      const TApplProgress& progress = ApplProgress();
      stages.push_back(std::string(name) + " " + std::to_string(progress.StageFrom()) + ".." +
                       std::to_string(progress.StageTo()) + " of " + std::to_string(progress.Total));
    };
  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(false, WriteFile(0, {})));
  EXPECT_EQ(stages, (std::vector<std::string>{"DM_ResVent 0..98 of 3.000000", "DM_ResRoom 5..95 of 3.000000",
                                              "DM_ResProd 0..100 of 3.000000"}));
}

// The directory count is checked against the bytes left before it is passed over.
TEST_F(ResultsLoadingTest, ADirectoryLongerThanTheFileIsRefused) {
  const std::string file = dir.File("short.hxr");
  TFileVerInfo& kinds = ProjectFileKinds().Results;
  kinds.WriteIndex = 0;
  bool compressed = false;
  {
    auto stream = TObjectStream::CreateVersioned(1596, file, kinds, fmCreate, compressed);
    stream->WriteByte(200);
    for (int i = 0; i < 16; ++i) stream->WriteByte(0);
    stream->Close();
  }
  EXPECT_FALSE(DM_Res()->EnsureResultsLoaded(true, file));
  EXPECT_TRUE(Reads().empty());
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

}  // namespace
}  // namespace hqz::test
