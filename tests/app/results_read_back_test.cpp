// The sample house calculated over the started program's modules and its
// results file read back by the results module: every section is read, and
// the rooms' results equal the data objects' that wrote them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <map>
#include <string>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "catalog/cats/custom_cat.h"
#include "core/testing/recording_message_boxes.h"
#include "project/document/project_document.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_room_section.h"
#include "results/modules/res_module.h"
#include "results/modules/result_modules.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "records/binding/field.h"
#include "shell/system_module.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

class ResultsReadBack : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", dir_.File("config").c_str());
    qputenv("XDG_DATA_HOME", dir_.File("data").c_str());
    StartProgram();
    LoadProgramCatalogues();
    DM_System()->PF_SaveDataBeforeCalc().SetAsBoolean(false);
  }
  void TearDown() override { StopProgram(); }

  test::TTempDir dir_{"hqz_results_read_back"};
};

TEST_F(ResultsReadBack, TheSampleHouseReadsBackAsItWasCalculated) {
  const std::string file = dir_.File("dom_1.hxd");
  fs::copy_file(std::string(HQZ_SAMPLES_DIR) + "/dom_1.hxd", file);
  DM_Dat()->OpenFile(file, false);
  TDM_CalcCommon& calc = *DM_CalcCommon();
  calc.RunCalculation(nullptr);
  ASSERT_TRUE(calc.EndState == ceFinished || calc.EndState == ceFinishedWithList) << int(calc.EndState);

  TRecordingMessageBoxes boxes;
  DM_Res()->ClearResults();
  ASSERT_TRUE(DM_Res()->EnsureResultsLoaded(true)) << boxes.LastText();
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
  EXPECT_EQ(DM_Res()->ResultsVersion(), 0);

  std::map<std::string, const TDatRoom*> data;
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i)
    if (const auto* room = dynamic_cast<const TDatRoom*>(all.GetItemAt(i))) data[room->GetSymbol()] = room;
  auto* section = dynamic_cast<TResRoomSection*>(ResultModules().Room);
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->Rooms().size(), data.size());
  for (const TResRoom* room : section->Rooms()) {
    SCOPED_TRACE(room->GetSymbol());
    ASSERT_TRUE(data.count(room->GetSymbol()));
    const TDatRoom& d = *data.at(room->GetSymbol());
    EXPECT_EQ(room->TiH, d.GetTiH());
    EXPECT_EQ(room->QHL, d.GetQHL());
  }
}

}  // namespace
}  // namespace hqz
