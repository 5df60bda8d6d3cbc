// The control groups of the program's modules once start-up has resolved
// them: every member name of a module the program makes finds its member.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/startup.h"
#include "project/global/dat_global.h"
#include "project/ventilation/dm_dat_vent.h"
#include "records/binding/control_group.h"
#include "records/binding/field_group.h"
#include "records/binding/module_root.h"
#include "records/binding/record_globals.h"
#include "started_program.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

class StartupGroups : public test::TStartedProgramTest {
 protected:
  StartupGroups() : TStartedProgramTest("hqz_startup_groups") {}
};

// A name is dropped only when its module is a slot of a later part, or when
// the module the program makes has no such field: those names are listed
// here, so that a module that loses a field, or leaves the root, shows.
TEST_F(StartupGroups, EveryMemberNameOfAModuleTheProgramMakesResolves) {
  EXPECT_TRUE(RecordsGlobals().GroupsToResolve.empty());
  const std::vector<std::string>& standIns = StartupStandIns();
  std::vector<std::string> dropped;
  for (const TCustomQKGroup::TDroppedName& name : StartupDroppedGroupMembers()) {
    EXPECT_EQ(name.Error, "") << name.Name;
    const size_t dot = name.Name.find('.');
    ASSERT_NE(dot, std::string::npos) << name.Group << ": " << name.Name;
    const std::string module = name.Name.substr(0, dot);
    if (std::count(standIns.begin(), standIns.end(), "T" + module) == 1) continue;
    EXPECT_NE(RecordsGlobals().ModuleRoot->FindModule(module), nullptr) << name.Name;
    dropped.push_back(name.Group + ": " + name.Name);
  }
  std::vector<std::string> absent;
  const auto fields = [&](const char* group, std::initializer_list<const char*> names) {
    for (const char* name : names) absent.push_back(std::string(group) + ": " + name);
  };
  for (const char* type : {"PFG_VN", "PFG_VMW", "PFG_VMNW", "PFG_VMNWRECUP", "PFG_VMNWRECIR", "PFG_IVN", "PFG_IVMW",
                           "PFG_IVMNW", "PFG_IVMNWRECUP", "PFG_IVMNWRECIR", "PFG_VNo"})
    fields((std::string("DM_DatVent.") + type).c_str(),
           {"DM_DatRoom.PF_VBSymbol", "DM_DatRoom.PF_VBTi", "DM_DatRoom.PF_VBV"});
  fields("DM_DatGlobalHQZ.FG_Only_EN_12831", {"DM_DatRoomGroup.PF_VeminShare",
                                              "DM_DatRoomGroup.PF_Vex",
                                              "DM_DatRoomGroup.PF_Vexmin",
                                              "DM_DatRoomGroup.PF_Vinf",
                                              "DM_DatRoomGroup.PF_Vmechinf",
                                              "DM_DatRoomGroup.PF_Vsu",
                                              "DM_DatRoomGroup.PF_Vsumin",
                                              "DM_DatRoomGroup.PFL_Recir",
                                              "DM_DatRoomGroup.PFL_Recup",
                                              "DM_DatRoomGroup.PFL_Tv",
                                              "DM_DatRoomGroup.PFL_VB",
                                              "DM_DatRoomGroup.PF_LFhrErr",
                                              "DM_DatBuildingZone.PF_Tv",
                                              "DM_DatBuildingZone.PF_VeminShare",
                                              "DM_DatBuildingZone.PF_Vinf",
                                              "DM_DatBuildingZone.PF_Vmechinf",
                                              "DM_DatBuildingZone.PF_Vv",
                                              "DM_DatBuildingZone.PFL_Recir",
                                              "DM_DatBuildingZone.PFL_Recup",
                                              "DM_DatBuildingZone.PFL_Tv",
                                              "DM_DatVent.PFL_Recir",
                                              "DM_DatVent.PFL_Recup",
                                              "DM_DatVent.PFL_Tv",
                                              "DM_CatBC.PF_CorrectNormErrors"});
  fields("DM_DatGlobalHQZ.FG_Only_EN_12831Required", {"DM_DatBC.PF_D", "DM_DatBC.PF_DforLadd"});
  fields("DM_DatGlobalHQZ.FG_Only_Eo_", {"DM_DatBuildingZone.PF_EoGroup", "DM_DatRoomGroup.PF_EoGroup"});
  std::sort(dropped.begin(), dropped.end());
  std::sort(absent.begin(), absent.end());
  EXPECT_EQ(dropped, absent);
}

// Member names find every data module start-up makes ("TDM_X" made is
// "DM_X" in the root).
TEST(StartupModuleRoot, HoldsEveryDataModuleStartUpMakes) {
  std::vector<std::string> steps;
  StartupRecording() = &steps;
  const test::TTempDir dir("hqz_startup_root");
  qputenv("XDG_CONFIG_HOME", dir.File("config").c_str());
  qputenv("XDG_DATA_HOME", dir.File("data").c_str());
  StartProgram();
  StartupRecording() = nullptr;
  const std::vector<std::string>& standIns = StartupStandIns();
  std::vector<std::string> missing;
  for (const std::string& step : steps) {
    if (!step.starts_with("TDM_") || std::count(standIns.begin(), standIns.end(), step) > 0) continue;
    if (!RecordsGlobals().ModuleRoot->FindModule(step.substr(1))) missing.push_back(step);
  }
  StopProgram();
  qunsetenv("XDG_DATA_HOME");
  // Not components: nothing can name them.
  EXPECT_EQ(missing, (std::vector<std::string>{"TDM_Actions", "TDM_AutoUpdate", "TDM_CalcCommon", "TDM_ResProd",
                                               "TDM_ResEo", "TDM_ResECerH", "TDM_ResECerC"}));
}

}  // namespace
}  // namespace hqz
