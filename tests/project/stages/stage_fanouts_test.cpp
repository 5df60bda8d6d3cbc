// The fan-outs over the recording stand-ins: the order of every fan-out,
// the seasonal-energy and certificate gates, the check of all data and its
// suspension, the clearing past a failing module, and the directory entries
// and settings trailer the write fan-outs make.
#include "project/stages/stage_fanouts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/checks/error_writer.h"
#include "core/drawing/drawing_globals.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "core/views/progress.h"
#include "project/stages/stage_stand_ins.h"
#include "shell/errors_module.h"
#include "shell/shell_globals.h"
#include "shell/system_module.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::TMessageTest;

// The directory entries the fan-outs make, in order; it finds nothing.
class TRecordingParts final : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream& /*stream*/, int32_t part) override { Ids.push_back(part); }
  bool SeekPart(TObjectStream& /*stream*/, int32_t /*part*/) override { return false; }
  std::vector<int32_t> Ids;
};

// A building whose checks post an item through the current writer, and
// whose stages fail on request.
class TTestBuilding : public TBuildingStandIn {
 public:
  // The base class runs first and logs the call, so a failing Clear still appears in the log
  // before the exception leaves.
  void Clear() override {
    TBuildingStandIn::Clear();
    if (FailClear) throw std::runtime_error("zablokowany");
  }
  // Logs first and then throws, like Clear. This step runs before the checks, so a failure here
  // comes before any item is posted.
  void RecalculateFormulas() override {
    TBuildingStandIn::RecalculateFormulas();
    if (FailRecalculation) throw std::runtime_error("formula");
  }
  // The writer can be null when a fan-out runs outside a check, as in the table of all fan-outs;
  // then nothing is posted. The number 1599 differs from the 1598 that the check fixture puts in
  // the list, so the two can be told apart.
  bool CheckData1() override {
    TBuildingStandIn::CheckData1();
    if (TCustomErrorsWriter* writer = ErrorsWriter()) writer->AddErrorItemId(1599);
    return true;
  }
  // Both switches are off by default, so the tests of the order run without exceptions.
  bool FailClear = false;
  bool FailRecalculation = false;
};

class StageFanOutsTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetShellGlobals();
    modules.Global = &global;
    modules.Building = &building;
    InstallStageStandIns(modules);
    // A count above zero would make CheckAllData return at once, so it is set to zero before each
    // test.
    fanOuts.CheckSuspendCount = 0;
    // Starts an empty log, so that nothing from the setting up gets into the first comparison.
    StageLog().Start();
  }
  void TearDown() override {
    // The log is shared by all tests, so the entries of this one are dropped here.
    StageLog().Start();
    ResetShellGlobals();
    TMessageTest::TearDown();
  }
  // The log since the last call, one entry after the other.
  static std::string Log() {
    std::string text;
    for (const std::string& entry : StageLog().Entries()) text += (text.empty() ? "" : " ") + entry;
    // Empties the log once it has been read. Two calls in a row therefore give the text and then
    // an empty string, and a test can look at one fan-out after another.
    StageLog().Start();
    return text;
  }

  TGlobalDataStandIn global;
  TTestBuilding building;
  // A test may change a slot after SetUp, as the stopped room calculation does, and the fan-outs
  // then call the new module.
  TProjectModules modules;
  // Declared after modules, because members are initialised in the order of declaration and this
  // one is built on modules.
  TProjectStageFanOuts fanOuts{modules};
};

// Puts one space between the pieces, the same separator Log uses, so that expected texts built
// from shared parts compare equal to a log.
std::string Join(std::initializer_list<std::string> pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += (text.empty() ? "" : " ") + piece;
  return text;
}

// The steps of linking, shared by LinkRecords and by the first stage of the data check, which
// links before it checks. NormChanged stands here twice because the fan-out calls it twice.
const std::string kLink =
    "DM_DatEcerCSystem.UnlinkItemRecords DM_DatHeatGains.UnlinkItemRecords DM_DatBuilding.RefreshChildren "
    "DM_DatEo.LinkToBuilding DM_DatVent.LinkCurrentSystem DM_DatGlobalECer.RelinkRecords "
    "DM_DatGlobalECer.UnbindSystemRecords DM_DatGlobalHQZ.LinkStep DM_DatGlobalECer.ApplyDataNeeded "
    "DM_DatECer.SetChangeCallback DM_DatEo.ClearChangeCallbacks DM_DatGlobalHQZ.ThermalBridgeOptionChanged "
    "DM_CatBC.NormChanged DM_CatBC.NormChanged DM_DatVent.LinkStep(0) DM_DatGlobalHQZ.LinkToBuilding";
// The quick check of all data. The rooms run CheckData2 twice, once before the second check of
// DM_DatBC and once after it, so the repeated entry is part of the expected order.
const std::string kCollect =
    "DM_CatBC.CheckData1 DM_DatCommon.CheckData1 DM_DatGlobalHQZ.CheckData1 DM_DatBuilding.CheckData1 "
    "DM_DatVent.CheckData1 DM_DatRoom.CheckData1 DM_DatBC.CheckData1 DM_CatBC.CheckData2 DM_DatCommon.CheckData2 "
    "DM_DatGlobalHQZ.CheckData2 DM_DatEo.CheckData2 DM_DatBuilding.CheckData2 DM_DatVent.CheckData2 "
    "DM_DatRoom.CheckData2 DM_DatBC.CheckData2 DM_DatRoom.CheckData2 DM_DatEo.FinalCheck";
// The formulas are recalculated before the errors are collected, so the checks see fresh values.
// It uses kCollect and must stay below it, since constants in one file are initialised from top to
// bottom.
const std::string kCheckAll =
    Join({"DM_DatGlobalHQZ.ShowCoolingFields DM_DatRoom.RefreshRoomTypeTable DM_CatBC.PreCheck "
          "DM_DatCommon.RecalculateFormulas DM_DatGlobalHQZ.RecalculateFormulas DM_DatEo.RecalculateFormulas "
          "DM_DatBuilding.RecalculateFormulas DM_DatVent.RecalculateFormulas",
          kCollect, "DM_DatGlobalHQZ.ShowNeighbourLossFields"});
const std::string kCatalogueViews = "DM_CatBC.RefreshCatalogueViews DM_DatBC.RefreshCatalogueDialogs";
const std::string kLists =
    "DM_DatBuildingZone.RefreshLists DM_DatFloor.RefreshLists DM_DatRoomGroup.RefreshLists DM_DatRoom.RefreshLists";
// The mark # stands where the stage number goes. Both stages of the result check call the same
// modules in the same order, so one text serves for both.
const std::string kResultChecks =
    "DM_CatBC.CheckResults# DM_DatCommon.CheckResults# DM_DatGlobalHQZ.CheckResults# DM_DatEo.CheckResults# "
    "DM_DatBuilding.CheckResults# DM_DatVent.CheckResults# DM_DatBuildingZone.CheckResults# "
    "DM_DatFloor.CheckResults# DM_DatRoomGroup.CheckResults# DM_CatMat.CheckResults# DM_DatBC.CheckResults# "
    "DM_DatSchedule.CheckResults# DM_DatRad.CheckResults# DM_DatRoom.CheckResults#";

// Replaces each # by the stage digit: "CheckResults#" with '1' becomes "CheckResults1". The text
// is taken by value, so the shared constant stays as it is, and the loop ends because the digit
// put in is no #.
std::string Stage(std::string text, char stage) {
  for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at)) text[at] = stage;
  return text;
}

// One row of the table: the name shown when the row fails, the call to make and the log it must
// leave. Run gets a stream and a directory in each row, and rows that need neither ignore them.
struct TFanOutCase {
  const char* Name;
  std::function<void(TProjectStageFanOuts&, TObjectStream&, IProjectParts&)> Run;
  std::string Expected;
};

TEST_F(StageFanOutsTest, EveryFanOutCallsItsModulesInItsOrder) {
  const TFanOutCase cases[] = {
      {"ClearModules", [](auto& f, auto&, auto&) { f.ClearModules(); },
       "DM_DatBC.DetachTables DM_DatSchedule.DetachTables DM_DatRad.DetachTables DM_DatRoom.DetachTables "
       "DM_DatRoomGroup.DetachTables DM_DatCommon.Clear DM_DatGlobalHQZ.Clear DM_DatGlobalECer.Clear DM_DatEo.Clear "
       "DM_DatBuilding.Clear DM_DatECer.Clear DM_PrintDataECer.Clear DM_PrintDataEnerChar.Clear DM_DatVent.Clear "
       "DM_DatBC.Clear DM_DatSchedule.Clear DM_DatRad.Clear DM_DatRoom.Clear DM_DatBuildingZone.Clear "
       "DM_DatFloor.Clear DM_DatRoomGroup.Clear DM_CatMat.Clear DM_CatBC.Clear DM_CatRad.Clear DM_CatProd.Clear "
       "DM_CatStMeteo.Clear"},
      {"ResetAll", [](auto& f, auto&, auto&) { f.ResetAll(); },
       "DM_DatCommon.ResetSettings DM_DatGlobalHQZ.ResetSettings DM_DatEo.ResetSettings "
       "DM_DatBuilding.ResetSettings DM_DatECer.ResetSettings DM_DatVent.ResetSettings "
       "DM_DatBuildingZone.ResetSettings DM_DatFloor.ResetSettings DM_DatRoomGroup.ResetSettings "
       "DM_Printing.RestoreDefaults"},
      {"LinkRecords", [](auto& f, auto&, auto&) { f.LinkRecords(); }, kLink},
      {"RefreshGlobalRecords", [](auto& f, auto&, auto&) { f.RefreshGlobalRecords(); },
       "DM_DatCommon.RefreshValues DM_CatMat.RefreshValues DM_CatBC.RefreshValues DM_DatGlobalHQZ.RefreshValues "
       "DM_DatEo.RefreshValues DM_DatECer.RefreshValues DM_DatVent.RefreshValues"},
      {"TakeGlobalRecordsFromControls", [](auto& f, auto&, auto&) { f.TakeGlobalRecordsFromControls(); },
       "DM_DatCommon.TakeValuesFromControls DM_DatGlobalHQZ.TakeValuesFromControls DM_CatBC.TakeValuesFromControls "
       "DM_DatEo.TakeValuesFromControls DM_DatECer.TakeValuesFromControls"},
      {"CheckAllData", [](auto& f, auto&, auto&) { f.CheckAllData(); }, kCheckAll},
      {"CollectDataErrors", [](auto& f, auto&, auto&) { f.CollectDataErrors(); }, kCollect},
      {"DetachTables", [](auto& f, auto&, auto&) { f.DetachTables(); },
       "DM_DatBC.DetachTables DM_DatSchedule.DetachTables DM_DatRad.DetachTables DM_DatRoom.DetachTables "
       "DM_DatRoomGroup.DetachTables"},
      {"RefreshCatalogueViews", [](auto& f, auto&, auto&) { f.RefreshCatalogueViews(); }, kCatalogueViews},
      {"RefreshBuildPartLists", [](auto& f, auto&, auto&) { f.RefreshBuildPartLists(); }, kLists},
      {"RecheckAfterVariablesChange", [](auto& f, auto&, auto&) { f.RecheckAfterVariablesChange(); },
       Join({kCheckAll, kCatalogueViews, kLists})},
      {"PrepareCalculation", [](auto& f, auto&, auto&) { f.PrepareCalculation(); },
       "DM_DatCommon.Prepare DM_DatGlobalHQZ.Prepare DM_DatEo.Prepare DM_DatBuilding.Prepare DM_DatECer.Prepare "
       "DM_DatVent.Prepare DM_DatBuildingZone.Prepare DM_DatFloor.Prepare DM_DatRoomGroup.Prepare DM_DatBC.Prepare "
       "DM_DatSchedule.Prepare DM_DatRad.Prepare DM_DatRoom.Prepare"},
      {"CheckDataStage1", [](auto& f, auto&, auto&) { f.CheckDataStage1(); },
       Join({"DM_DatGlobalECer.UnbindSystemRecords DM_DatBuilding.AfterLoadPass", kLink,
             "DM_DatCommon.CheckVariables DM_CatBC.CheckData1 DM_DatCommon.CheckData1 "
             "DM_DatGlobalECer.ApplyDataNeeded DM_DatGlobalHQZ.CheckData1 DM_DatEo.CheckData1 "
             "DM_DatBuilding.CheckData1 DM_DatVent.CheckData1 DM_DatRoom.CheckData1 DM_DatBC.CheckData1 "
             "DM_CatMat.CheckData1 DM_DatBC.CheckFurther1 DM_DatSchedule.CheckData1 DM_DatBuildingZone.CheckData1 "
             "DM_DatFloor.CheckData1 DM_DatRoomGroup.CheckData1 DM_DatRad.CheckData1 DM_DatRoom.FinalCheck1"})},
      {"CheckDataStage2", [](auto& f, auto&, auto&) { f.CheckDataStage2(); },
       "DM_CatBC.CheckData2 DM_DatCommon.CheckData2 DM_DatGlobalHQZ.CheckData2 DM_DatEo.CheckData2 "
       "DM_DatBuilding.CheckData2 DM_DatVent.CheckData2 DM_DatRoom.CheckData2 DM_DatBC.CheckData2 "
       "DM_CatMat.CheckData2 DM_DatBC.CheckFurther2 DM_DatSchedule.CheckData2 DM_DatBuildingZone.CheckData2 "
       "DM_DatFloor.CheckData2 DM_DatRoomGroup.CheckData2 DM_DatRad.CheckData2 DM_DatRoom.FinalCheck2"},
      {"CalculateRooms", [](auto& f, auto&, auto&) { f.CalculateRooms(); },
       "DM_DatRoom.CalculateAll DM_DatRoom.BuildBillOfMaterials"},
      {"CheckResultsStage1", [](auto& f, auto&, auto&) { f.CheckResultsStage1(); }, Stage(kResultChecks, '1')},
      {"CheckResultsStage2", [](auto& f, auto&, auto&) { f.CheckResultsStage2(); }, Stage(kResultChecks, '2')},
      {"BeginCalculation", [](auto& f, auto&, auto&) { f.BeginCalculation(); },
       "DM_DatCommon.BeginCalculation DM_DatGlobalHQZ.BeginCalculation DM_DatEo.BeginCalculation "
       "DM_DatBuilding.BeginCalculation DM_DatECer.BeginCalculation DM_DatGlobalECer.BeginCalculation "
       "DM_DatVent.BeginCalculation DM_DatBuildingZone.BeginCalculation DM_DatFloor.BeginCalculation "
       "DM_DatRoomGroup.BeginCalculation DM_CatMat.BeginCalculation DM_DatBC.BeginCalculation "
       "DM_DatSchedule.BeginCalculation DM_DatRad.BeginCalculation DM_Res.BeginRadiatorResults "
       "DM_DatRoom.BeginCalculation DM_Res.BeginProductResults"},
      {"EndCalculation", [](auto& f, auto&, auto&) { f.EndCalculation(); },
       "DM_DatCommon.EndCalculation DM_DatGlobalHQZ.EndCalculation DM_DatEo.EndCalculation "
       "DM_DatBuilding.EndCalculation DM_DatECer.EndCalculation DM_DatVent.EndCalculation "
       "DM_DatBuildingZone.EndCalculation DM_DatFloor.EndCalculation DM_DatRoomGroup.EndCalculation "
       "DM_CatMat.EndCalculation DM_DatBC.EndCalculation DM_DatSchedule.EndCalculation DM_DatRad.EndCalculation "
       "DM_Res.EndRadiatorResults DM_DatRoom.EndCalculation DM_Res.EndProductResults"},
      {"WriteDataParts", [](auto& f, auto& s, auto& p) { f.WriteDataParts(s, p); },
       "DM_DatCommon.WritePart DM_CatMat.WritePart DM_CatBC.WritePart DM_DatGlobalHQZ.WritePart "
       "DM_DatGlobalECer.WritePart DM_DatSchedule.WritePart DM_DatEo.WritePart DM_DatBuilding.WritePart "
       "DM_DatECer.WritePart DM_DatVent.WritePart DM_CatMat.MarkUsedItems DM_DatBC.WritePart "
       "DM_CatMat.WriteLayerParts DM_DatBuildingZone.WritePart DM_DatFloor.WritePart DM_DatRoomGroup.WritePart "
       "DM_DatRad.WritePart DM_DatRoom.WritePart"},
      {"ReadDataParts", [](auto& f, auto& s, auto& p) { f.ReadDataParts(s, p); },
       "DM_DatCommon.ReadPart DM_CatMat.ReadPart DM_CatBC.ReadPart DM_DatGlobalHQZ.ReadPart "
       "DM_DatGlobalECer.ReadPart DM_DatSchedule.ReadPart DM_DatEo.ReadPart DM_DatBuilding.ReadPart "
       "DM_DatECer.ReadPart DM_DatVent.ReadPart DM_DatBC.ReadPart DM_CatMat.ReadLayerParts "
       "DM_DatBuildingZone.ReadPart DM_DatFloor.ReadPart DM_DatRoomGroup.ReadPart DM_DatRad.ReadPart "
       "DM_DatRoom.ReadPart"},
      {"ReadOldFormatParts", [](auto& f, auto& s, auto& p) { f.ReadOldFormatParts(s, p); },
       "DM_DatCommon.ReadOldFormatPart DM_DatGlobalHQZ.ReadOldFormatPart DM_DatSchedule.ApplyNewProjectDefaults "
       "DM_DatBC.ReadOldFormatPart DM_DatRoom.ReadOldFormatPart DM_CatMat.ReadOldFormatPart "
       "DM_CatBC.GroundTypeChanged DM_DatRoom.AfterReadAll"},
      {"WriteSettingsPart", [](auto& f, auto& s, auto&) { f.WriteSettingsPart(s); },
       "DM_DatCommon.WriteSettings DM_Printing.WritePageLayout"},
      {"WriteViewSettingsPart", [](auto& f, auto& s, auto&) { f.WriteViewSettingsPart(s); },
       "DM_Res.WriteViewSettings"},
      {"ReadViewSettingsPart", [](auto& f, auto& s, auto&) { f.ReadViewSettingsPart(s); }, "DM_Res.ReadViewSettings"},
      {"WriteProjectCatalogues", [](auto& f, auto& s, auto& p) { f.WriteProjectCatalogues(s, p); },
       "DM_CatMat.WriteProjectCatalogue DM_CatBC.WriteProjectCatalogue DM_CatRad.WriteProjectCatalogue"},
      {"ReadProjectCatalogues", [](auto& f, auto& s, auto&) { f.ReadProjectCatalogues(s); },
       "DM_CatMat.ReadProjectCatalogue DM_CatBC.ReadProjectCatalogue DM_CatRad.ReadProjectCatalogue"},
      {"WriteResultParts", [](auto& f, auto& s, auto& p) { f.WriteResultParts(s, p); },
       "DM_DatCommon.WriteResults DM_CatMat.WriteResults DM_CatBC.WriteResults DM_DatGlobalHQZ.WriteResults "
       "DM_DatSchedule.WriteResults DM_DatEo.WriteResults DM_DatBuilding.WriteResults DM_DatGlobalECer.WriteResults "
       "DM_DatECer.WriteResults DM_DatVent.WriteResults DM_CatMat.MarkUsedItems DM_DatBC.WriteResults "
       "DM_CatMat.WriteLayerResults DM_DatBuildingZone.WriteResults DM_DatFloor.WriteResults "
       "DM_DatRoomGroup.WriteResults DM_DatRad.WriteResults DM_Res.WriteRadiatorMaterials DM_DatRoom.WriteResults "
       "DM_Res.WriteProductList"},
  };
  for (const TFanOutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh stream and directory for each row, so that no fan-out sees what an earlier one
    // wrote.
    auto stream = TObjectStream::CreateMemory();
    TRecordingParts parts;
    c.Run(fanOuts, *stream, parts);
    // Log also empties the log, so the next row starts with nothing in it.
    EXPECT_EQ(Log(), c.Expected);
    // Whatever a fan-out raised while it ran has to be back at zero when it returns, or later
    // checks would stay suspended.
    EXPECT_EQ(fanOuts.CheckSuspendCount, 0);
    EXPECT_EQ(CoreGlobals().BusyCounter, 0);
  }
}

TEST_F(StageFanOutsTest, TheEnergyAndCertificateGatesDecideTheirModulesSteps) {
  struct TGate {
    bool Energy, Certificate;
  };
  // Counts the calls logged for one module. The dot closes the name, so a longer module name with
  // the same beginning is not counted.
  auto count = [](const std::string& log, const std::string& module) {
    size_t n = 0;
    for (size_t at = log.find(module + "."); at != std::string::npos; at = log.find(module + ".", at + 1)) ++n;
    return n;
  };
  // Covers all four combinations, because the two gates must work independently of each other.
  for (const TGate gate : {TGate{true, false}, TGate{false, false}, TGate{false, true}, TGate{true, true}}) {
    SCOPED_TRACE(std::to_string(gate.Energy) + std::to_string(gate.Certificate));
    global.CalcE0Value = gate.Energy;
    global.CertificateValue = gate.Certificate;
    fanOuts.CheckDataStage1();
    fanOuts.CheckDataStage2();
    // Holds both stages together, as the log is read only once after them.
    const std::string checks = Log();
    // Besides the gated checks the seasonal-energy module is only linked.
    EXPECT_EQ(count(checks, "DM_DatEo"), gate.Energy ? 4u : 2u) << checks;
    // The count alone could hide a wrong step, so this looks for the checks by name.
    EXPECT_EQ(checks.find("DM_DatEo.CheckData") != std::string::npos, gate.Energy);
    // Linking calls the certificate module once, for SetChangeCallback, whatever the gate. The two
    // stages add one check each when the gate is open, which makes three.
    EXPECT_EQ(count(checks, "DM_DatECer"), gate.Certificate ? 3u : 1u) << checks;
    fanOuts.CheckAllData();
    const std::string all = Log();
    EXPECT_EQ(all.find("DM_DatEo.RecalculateFormulas") != std::string::npos, gate.Energy);
    EXPECT_EQ(all.find("DM_DatEo.CheckData2") != std::string::npos, gate.Energy);
    // The final check closes the quick checks whatever the gate.
    EXPECT_NE(all.find("DM_DatEo.FinalCheck"), std::string::npos);
    // CheckAllData does no linking, so with the gate closed the certificate module is not called
    // at all.
    EXPECT_EQ(count(all, "DM_DatECer"), gate.Certificate ? 3u : 0u) << all;
    fanOuts.CheckResultsStage1();
    const std::string results = Log();
    // One stage of the result check calls each gated module once, or not at all when its gate is
    // closed.
    EXPECT_EQ(count(results, "DM_DatEo"), gate.Energy ? 1u : 0u);
    EXPECT_EQ(count(results, "DM_DatECer"), gate.Certificate ? 1u : 0u);
  }
}

// Adds the errors module and puts one old item, 1598, into its list. A test can then see whether
// CheckAllData emptied the list, left it alone or filled it anew.
class StageCheckAllDataTest : public StageFanOutsTest {
 protected:
  void SetUp() override {
    StageFanOutsTest::SetUp();
    CreateErrorsModule();
    ItemList().RunCheck(
        false, [](TStreamableObject*, TCustomErrorsWriter& w) { w.AddErrorItemId(1598); }, nullptr);
    // The list's check leaves its writer current when none was before.
    SetErrorsWriter(nullptr);
    // Drops what the preparation may have logged, so the tests can expect an empty log when the
    // check does nothing.
    StageLog().Start();
  }
  // The errors module goes before the base class resets the shell globals.
  void TearDown() override {
    FreeErrorsModule();
    StageFanOutsTest::TearDown();
  }
  static TErrData& ItemList() { return DM_Errors()->ItemErrData(); }
};

// With the count at 1 no module is called, the old item stays in the list and the count is not
// touched. The emptying of the list must therefore come after the test of the counter.
TEST_F(StageCheckAllDataTest, WhileLoadingTheCheckDoesNothing) {
  fanOuts.CheckSuspendCount = 1;
  fanOuts.CheckAllData();
  EXPECT_EQ(Log(), "");
  ASSERT_EQ(ItemList().Count(), 1);
  EXPECT_EQ(ItemList().GetItem(0)->MsgId, 1598);
  EXPECT_EQ(fanOuts.CheckSuspendCount, 1);
}

TEST_F(StageCheckAllDataTest, TheCheckEmptiesTheItemListAndCollectsIntoIt) {
  // Another writer is current before the check. It must get none of the items and must be the
  // current one again afterwards.
  TErrorsWriter outer;
  SetErrorsWriter(&outer);
  fanOuts.CheckAllData();
  EXPECT_EQ(Log(), kCheckAll);
  ASSERT_EQ(ItemList().Count(), 1);
  // The old 1598 is gone and the item posted by the building took its place, so the list was
  // emptied first and then collected into.
  EXPECT_EQ(ItemList().GetItem(0)->MsgId, 1599);
  EXPECT_EQ(fanOuts.CheckSuspendCount, 0);
  EXPECT_EQ(ShellGlobals().ErrListUpdateLock, 0);
  EXPECT_EQ(ErrorsWriter(), &outer);
  EXPECT_EQ(outer.Count(), 0);
  // The outer writer is local to this test; left current, it would be a dangling pointer once the
  // test ends.
  SetErrorsWriter(nullptr);
}

// The exception reaches the caller, yet both counters and the writer are as they were before the
// call. A counter left raised would silently switch off later checks or updates of the list.
TEST_F(StageCheckAllDataTest, AFailingCheckRestoresTheCountersAndTheWriter) {
  building.FailRecalculation = true;
  EXPECT_THROW(fanOuts.CheckAllData(), std::runtime_error);
  EXPECT_EQ(fanOuts.CheckSuspendCount, 0);
  EXPECT_EQ(ShellGlobals().ErrListUpdateLock, 0);
  // Null is the right value here, because SetUp left no writer current.
  EXPECT_EQ(ErrorsWriter(), nullptr);
  // The list was emptied before the failing step; the error level follows it.
  EXPECT_EQ(ItemList().Count(), 0);
}

// An exception from one module must not keep the others from being cleared. The failure is
// reported in one message box that names the module and carries the text of the exception.
TEST_F(StageFanOutsTest, ClearingGoesOnPastAFailingModuleAndNamesIt) {
  building.FailClear = true;
  fanOuts.ClearModules();
  const std::string log = Log();
  EXPECT_NE(log.find("DM_DatBuilding.Clear DM_DatECer.Clear"), std::string::npos) << log;
  // This is the last module of the clearing, so the fan-out got to its end.
  EXPECT_NE(log.find("DM_CatStMeteo.Clear"), std::string::npos) << log;
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("DM_DatBuilding"), std::string::npos) << boxes.LastText();
  EXPECT_NE(boxes.LastText().find("zablokowany"), std::string::npos) << boxes.LastText();
  EXPECT_EQ(fanOuts.CheckSuspendCount, 0);
  EXPECT_EQ(CoreGlobals().BusyCounter, 0);
}

// When the rooms answer that the calculation did not finish, the fan-out passes the false on and
// leaves out the bill of materials.
TEST_F(StageFanOutsTest, AStoppedRoomCalculationBuildsNoBillOfMaterials) {
  TRoomsStandIn rooms;
  rooms.CalculateAllValue = false;
  modules.Rooms = &rooms;
  EXPECT_FALSE(fanOuts.CalculateRooms());
  EXPECT_EQ(Log(), "DM_DatRoom.CalculateAll");
}

TEST_F(StageFanOutsTest, TheWriteFanOutEntersEveryPartInFileOrder) {
  auto stream = TObjectStream::CreateMemory();
  TRecordingParts parts;
  fanOuts.WriteDataParts(*stream, parts);
  EXPECT_EQ(parts.Ids, (std::vector<int32_t>{0,  170, 180, 190, 200, 10, 20, 30, 31, 90,  91,  40, 41,
                                             42, 80,  82,  84,  12,  14, 50, 60, 70, 100, 110, 115}));
  // The stand-ins write no bytes of their own.
  EXPECT_EQ(stream->MemoryData(), "");
  // The same recorder is used again, so the data parts have to go before the catalogues' three are
  // compared.
  parts.Ids.clear();
  fanOuts.WriteProjectCatalogues(*stream, parts);
  EXPECT_EQ(parts.Ids, (std::vector<int32_t>{140, 150, 160}));
}

// The results have a list of their own. Parts 105 and 210 occur only here, while 31, 82, 84, 110
// and 170 to 200 are written with the data alone.
TEST_F(StageFanOutsTest, TheResultsFanOutEntersItsParts) {
  auto stream = TObjectStream::CreateMemory();
  TRecordingParts parts;
  fanOuts.WriteResultParts(*stream, parts);
  EXPECT_EQ(parts.Ids,
            (std::vector<int32_t>{0, 10, 20, 30, 90, 91, 40, 41, 42, 80, 12, 14, 50, 60, 70, 100, 105, 115, 210}));
  // After the writing the progress covers the whole range from 0 to 100 again, so a later step
  // does not inherit a narrower one.
  EXPECT_EQ(ApplProgress().StageFrom(), 0);
  EXPECT_EQ(ApplProgress().StageTo(), 100);
}

// Catalogues a test names as the project's material and component catalogues.
class TTestCatalogues : public TProjectCatalogueStandIn {
 public:
  TTestCatalogues() : TProjectCatalogueStandIn("DM_CatMat", true) {}
  // Null until a test names a catalogue.
  TCustomCat* PrimaryCat() const override { return Primary; }
  TCustomCat* SecondaryCat() const override { return Secondary; }
  TCustomCat* Primary = nullptr;
  TCustomCat* Secondary = nullptr;
};

// A change counts only when the catalogue is one of the two named by the slot and is marked as
// modified. Then the data version goes up by one, the catalogue takes it as its stamp, loses the
// mark, and all data are checked again.
TEST_F(StageFanOutsTest, OnlyAChangedCatalogueOfTheProjectRaisesTheDataVersion) {
  TTestCatalogues catalogues;
  TCat homogeneous, layers, other;
  catalogues.Primary = &homogeneous;
  catalogues.Secondary = &layers;
  modules.CatMaterials = &catalogues;
  CoreGlobals().DataVersion = 7;

  // A new catalogue counts as modified, as the homogeneous one shows at the end, so the mark has
  // to be taken off for the unchanged case.
  layers.SetModified(false);
  fanOuts.RecheckAfterCatalogueChange(layers);
  // This one is new and so marked as modified, but it belongs to no slot; the version stays at 7.
  fanOuts.RecheckAfterCatalogueChange(other);
  EXPECT_EQ(CoreGlobals().DataVersion, 7u);
  EXPECT_EQ(Log(), "");

  layers.SetModified(true);
  fanOuts.RecheckAfterCatalogueChange(layers);
  EXPECT_EQ(CoreGlobals().DataVersion, 8u);
  // The stamp equals the raised version: 7 becomes 8 and the catalogue carries 8.
  EXPECT_EQ(layers.ChangeStamp, 8u);
  EXPECT_FALSE(layers.GetModified());
  EXPECT_EQ(Log(), Join({kCheckAll, kCatalogueViews, kLists}));

  // The primary catalogue is treated like the secondary one: it was never unmarked, so the version
  // goes from 8 to 9.
  fanOuts.RecheckAfterCatalogueChange(homogeneous);
  EXPECT_EQ(CoreGlobals().DataVersion, 9u);
  EXPECT_EQ(homogeneous.ChangeStamp, 9u);
}

TEST_F(StageFanOutsTest, TheSettingsTrailerKeepsTheTablePrintFontByFieldName) {
  // The fonts come into the trailer through the system module; without it their record has no
  // fields, as the next test shows.
  CreateSystemModule();
  // A reference to the global font, so the values set here are what is written, and the later
  // comparison sees what was read.
  TFont& font = DrawingGlobals().PrintoutFont;
  font.Name = "Arial";
  font.Size = 12;
  auto written = TObjectStream::CreateMemory();
  fanOuts.WriteSettingsPart(*written);
  // Other values before the reading, so that Arial and 12 can only come from the stream.
  font.Name = "Courier New";
  font.Size = 9;
  auto read = TObjectStream::CreateMemory(written->MemoryData());
  fanOuts.ReadSettingsPart(*read);
  EXPECT_EQ(font.Name, "Arial");
  EXPECT_EQ(font.Size, 12);
  // The whole trailer was read: the printing stand-in's record follows the fonts.
  EXPECT_EQ(read->GetPosition(), static_cast<int64_t>(written->MemoryData().size()));
  FreeSystemModule();
  // The test changed the global font, which other tests would otherwise find altered.
  ResetDrawingGlobals();
}

// A trailer without font fields still has its record for them, so the page layout behind it is
// found at the same place in the sequence.
TEST_F(StageFanOutsTest, WithoutTheOptionsModuleTheTrailerKeepsItsShape) {
  auto written = TObjectStream::CreateMemory();
  fanOuts.WriteSettingsPart(*written);
  // Two records by field name without fields: the fonts and the page layout.
  EXPECT_EQ(written->MemoryData(), std::string(8, '\0'));
  auto read = TObjectStream::CreateMemory(written->MemoryData());
  fanOuts.ReadSettingsPart(*read);
  // Reading has to use up all eight bytes, four for each empty record; stopping earlier would
  // leave the stream inside the trailer.
  EXPECT_EQ(read->GetPosition(), 8);
}

}  // namespace
}  // namespace hqz
