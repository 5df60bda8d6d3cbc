#pragma once
// The started program with the sample house calculated and its results
// file read back, for the tests of the room tables and their windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/testing/recording_message_boxes.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "results/modules/res_module.h"
#include "results/rooms/res_room_module.h"
#include "rooms/calc/calc_common.h"
#include "shell/system_module.h"
#include "started_program.h"

namespace hqz::test {

class TQuietCalcUi : public ICalcProgressUi {
 public:
  void ShowStageText(const std::string&) override {}
  IProgressBar* RunBar() override { return nullptr; }
  IProgressText* RunLabel() override { return nullptr; }
  void ProcessMessages() override {}
  bool AbortPressed() const override { return false; }
};

class TCalculatedSampleTest : public TStartedProgramTest {
 protected:
  explicit TCalculatedSampleTest(const std::string& folder) : TStartedProgramTest(folder) {}
  void SetUp() override {
    TStartedProgramTest::SetUp();
    DM_System()->PF_SaveDataBeforeCalc().SetAsBoolean(false);
    BeforeOpening();
    const std::string file = dir_.File("dom_1.hxd");
    std::filesystem::copy_file(std::string(HQZ_SAMPLES_DIR) + "/dom_1.hxd", file);
    DM_Dat()->OpenFile(file, false);
    PrepareProject();
    TQuietCalcUi ui;
    DM_CalcCommon()->RunCalculation(&ui);
    TRecordingMessageBoxes boxes;
    ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(true)) << boxes.LastText();
    ASSERT_NE(DM_ResRoom(), nullptr);
  }
  static TDM_ResRoom& Module() { return *DM_ResRoom(); }
  // Runs on the started program before the sample is opened; nothing here.
  virtual void BeforeOpening() {}
  // Changes the opened sample before it is calculated; nothing here.
  virtual void PrepareProject() {}
};

}  // namespace hqz::test
