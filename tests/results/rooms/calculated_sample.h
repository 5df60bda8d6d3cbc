#pragma once
// The started program with the sample house calculated and its results
// file read back, for the tests of the room tables and their windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/testing/recording_message_boxes.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "results/buildparts/res_room.h"
#include "results/modules/res_module.h"
#include "results/rooms/res_room_module.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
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

// The data room of every row of the room summary, each row checked to show
// its room's heat load.
inline std::vector<const TDatRoom*> SummaryRoomsShowingTheirLoads(TDM_ResRoom& m) {
  std::vector<const TDatRoom*> rooms;
  TDBTabData& table = m.TD_ResSet();
  TCustomQKField* qhl = m.FieldByName("PFS_QHL");
  EXPECT_NE(qhl, nullptr);
  for (int32_t row = 0; qhl && row < table.GetCount(); ++row) {
    EXPECT_TRUE(table.LinkRow(row));
    const auto* result = dynamic_cast<const TResRoom*>(m.R_ResSet().LinkedObject());
    const TDatRoom* room = result ? DM_DatRoom()->FindRoomOnly(result->GetSymbol()) : nullptr;
    EXPECT_NE(room, nullptr) << row;
    if (!room) continue;
    EXPECT_DOUBLE_EQ(qhl->GetAsFloat(), room->GetQHL()) << result->GetSymbol();
    rooms.push_back(room);
  }
  return rooms;
}

}  // namespace hqz::test
