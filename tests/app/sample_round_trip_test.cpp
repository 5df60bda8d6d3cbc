// The sample house opened, calculated and saved over the started program's
// modules, round after round, as the batch benchmark's loop does. What the
// calculation makes of the project, the automatic thermal bridges of the
// rooms among it, is made again by the next calculation and not saved: a
// saved and reopened project calculates as the first time did, and each
// save writes the same file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "started_program.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/placed/default_bridges.h"
#include "rooms/room/dat_room.h"
#include "sample_house.h"
#include "sample_house_plan.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

struct TRoomResults {
  double TiH, QHL;
};
using TRooms = std::map<std::string, TRoomResults>;

// One round: the end state of the calculation, the rooms' results and the
// bytes of the save.
struct TRound {
  uint8_t EndState;
  TRooms Rooms;
  std::string Saved;
};

class SampleRoundTrip : public test::TStartedProgramTest {
 protected:
  SampleRoundTrip() : TStartedProgramTest("hqz_sample_round_trip") {}
  void SetUp() override {
    TStartedProgramTest::SetUp();
    // As in the batch, the run does not save the project first.
    DM_System()->PF_SaveDataBeforeCalc().SetAsBoolean(false);
  }

  // The open project calculated: the end state and the rooms' results.
  static TRound Calculate() {
    TDM_CalcCommon& calc = *DM_CalcCommon();
    calc.RunCalculation(nullptr);
    TRound round{calc.EndState, {}, {}};
    const TCat& all = DM_DatRoom()->CatAll();
    for (int32_t i = 0; i < all.GetCount(); ++i)
      if (const auto* room = dynamic_cast<const TDatRoom*>(all.GetItemAt(i)))
        round.Rooms[room->GetSymbol()] = {room->GetTiH(), room->GetQHL()};
    return round;
  }
  // The sample opened from a copy named Name, with the project's default
  // thermal bridges cleared when asked and saved so.
  std::string CopyOfSample(const std::string& name, bool defaultBridges) {
    const std::string file = dir_.File(name);
    fs::copy_file(std::string(HQZ_SAMPLES_DIR) + "/dom_1.hxd", file);
    DM_Dat()->OpenFile(file, false);
    if (!defaultBridges) {
      TDefaultBridgeLists& bridges = DM_DatBC()->DefaultBridges();
      for (int32_t i = 0; i < bridges.Count(); ++i) bridges.Item(i).SetD_DisplaySymbol("");
      ++CoreGlobals().DataVersion;
      DM_Dat()->SaveToFile();
    }
    return file;
  }
  static void ExpectSameRun(const TRound& first, const TRound& second) {
    // The house's radiators come in coarse steps, so some rooms are told
    // that theirs is larger than needed: a finished run with a list.
    ASSERT_TRUE(first.EndState == ceFinished || first.EndState == ceFinishedWithList) << int(first.EndState);
    ASSERT_EQ(first.Rooms.size(), sample::House().size());
    EXPECT_EQ(second.EndState, first.EndState);
    for (const auto& [symbol, results] : first.Rooms) {
      SCOPED_TRACE(symbol);
      ASSERT_TRUE(second.Rooms.count(symbol));
      EXPECT_EQ(second.Rooms.at(symbol).TiH, results.TiH);
      EXPECT_EQ(second.Rooms.at(symbol).QHL, results.QHL);
    }
  }

  // File opened, calculated and saved under its own name. The calculation's
  // counter and time, which every run moves on, are set back, so that the
  // bytes of two saves compare.
  TRound Round(const std::string& file) {
    DM_Dat()->OpenFile(file, false);
    TRound round = Calculate();
    DM_DatCommon()->PF_CalcCounter->SetAsInteger(1);
    DM_DatCommon()->PF_CalcDataTime->SetAsFloat(46000);
    DM_Dat()->SaveToFile();
    EXPECT_TRUE(DM_Dat()->Saved) << file;
    round.Saved = test::ReadFileBytes(file);
    return round;
  }

};

// The house as built, and the house whose project names no default thermal
// bridges, so that the automatic ones have no symbol (as the sample had
// before it took the shipped catalogue's bridges).
TEST_F(SampleRoundTrip, AReopenedProjectCalculatesAsTheFirstTimeAndSavesTheSameFile) {
  for (const bool defaultBridges : {true, false}) {
    SCOPED_TRACE(defaultBridges ? "with default bridges" : "without default bridges");
    const std::string file = CopyOfSample(defaultBridges ? "dom_1.hxd" : "dom_1_bez.hxd", defaultBridges);
    const TRound first = Round(file), second = Round(file), third = Round(file);
    ExpectSameRun(first, second);
    // What the calculation makes is not kept: every save writes the same.
    EXPECT_EQ(second.Saved.size(), first.Saved.size());
    EXPECT_TRUE(second.Saved == first.Saved);
    EXPECT_EQ(third.Saved.size(), second.Saved.size());
    EXPECT_TRUE(third.Saved == second.Saved);
  }
}

// The bridges the first calculation made without a symbol (the project
// names no default bridges) are not the second's inputs: it makes them
// again and ends as the first did.
TEST_F(SampleRoundTrip, TheSecondCalculationInTheSessionEndsAsTheFirst) {
  CopyOfSample("dom_1_bez.hxd", false);
  const TRound first = Calculate(), second = Calculate();
  ExpectSameRun(first, second);
}

// A freshly generated sample is a new project as the user starts one: its
// first open and save writes the same bytes.
TEST_F(SampleRoundTrip, AGeneratedSampleIsSavedAgainAsItWasWritten) {
  for (const int norm : {sample::kEN12831, sample::kPNB03406}) {
    SCOPED_TRACE(norm);
    const std::string file = dir_.File("dom_" + std::to_string(norm) + ".hxd");
    ASSERT_TRUE(sample::SaveSampleHouse(norm, file));
    const std::string generated = test::ReadFileBytes(file);
    DM_Dat()->OpenFile(file, false);
    DM_Dat()->SaveToFile();
    ASSERT_TRUE(DM_Dat()->Saved);
    const std::string saved = test::ReadFileBytes(file);
    EXPECT_EQ(saved.size(), generated.size());
    EXPECT_TRUE(saved == generated);
  }
}

}  // namespace
}  // namespace hqz
