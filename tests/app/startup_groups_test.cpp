// The control groups of the program's modules once start-up has resolved
// them: every member name of a module the program makes finds its member.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/startup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/modules/bc_module.h"
#include "controls/gui/groups/widget_group_control.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/ventilation/vent_system.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/control_group.h"
#include "records/binding/field.h"
#include "records/binding/field_group.h"
#include "records/binding/module_root.h"
#include "records/binding/record_globals.h"
#include "records/binding/records_group.h"
#include "records/fields/field_lookup.h"
#include "records/records_startup.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/records/room_records.h"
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

// The ventilation type shows and hides the room's fields it names, and the
// type groups hold the room's balance fields.
TEST_F(StartupGroups, SwitchingTheVentilationTypeShowsAndHidesTheRoomsFields) {
  DM_CatBC()->PF_QNorm->SetAsInteger(kQNormEN12831);
  TDM_DatVent& vent = *DM_DatVent();
  const TRoomRecords& room = DM_DatRoom()->Records();
  TCustomQKField* vtype = room.Field("PF_Vtype");
  TCustomQKField* airLabel = room.Field("PFL_VV");
  const TCustomQKField* balance[] = {room.Field("PF_VBWindowAndDorCount"), room.Field("PF_VBTight"),
                                     room.Field("PF_VBN50")};
  ASSERT_TRUE(vtype && airLabel);
  for (const TCustomQKField* f : balance) ASSERT_NE(f, nullptr);
  // The room module has no ventilation table yet: no field of that name.
  EXPECT_EQ(FindModuleField("DM_DatRoom.TD_VVent"), nullptr);
  EXPECT_EQ(FindModuleField("DM_DatRoom.PF_Vtype"), vtype);
  TCustomQKField* recovery = room.Field("PF_VBEtaRecup");
  ASSERT_NE(recovery, nullptr);
  EXPECT_TRUE(vent.TypeGroup(kVMNWRECUP)->Contains(recovery));
  EXPECT_FALSE(vent.TypeGroup(kVN)->Contains(recovery));

  struct TCase {
    int32_t Type;
    bool Vtype, AirLabel;
  };
  for (const TCase& c : {TCase{kVOld, false, true}, TCase{kVMNWRECUP, true, false}, TCase{kVOld, false, true}}) {
    SCOPED_TRACE(c.Type);
    vent.Field("PF_Vtype")->SetAsInteger(c.Type);
    EXPECT_EQ(vtype->GetVisible(), c.Vtype);
    EXPECT_EQ(airLabel->GetVisible(), c.AirLabel);
    if (c.Type != kVOld) {
      for (const TCustomQKField* f : balance) EXPECT_TRUE(f->GetVisible()) << f->Name();
      EXPECT_TRUE(recovery->GetVisible());
    }
  }
}

// The check of a room finds the room group's field by its module name: an
// error item names its id.
TEST_F(StartupGroups, AFieldOfAnotherModuleHasItsGlobalId) {
  const TCustomQKField* useType = DM_DatRoomGroup()->Field("PF_DefUseType");
  ASSERT_NE(useType, nullptr);
  EXPECT_EQ(FindModuleField("DM_DatRoomGroup.PF_DefUseType"), useType);
  EXPECT_NE(useType->GetGlobalId(), 0u);
}

// A window's group made before start-up: a nested group, a label through
// its adapter and fields of the program's modules, resolved with the
// program's groups; hiding it hides them all.
TEST(StartupGroupsOfAWindow, AGroupMadeBeforeStartUpHidesItsLabelNestedGroupAndFields) {
  const test::TTempDir dir("hqz_startup_window_group");
  qputenv("XDG_CONFIG_HOME", dir.File("config").c_str());
  qputenv("XDG_DATA_HOME", dir.File("data").c_str());
  // The records unit runs already, so the groups made now wait for start-up.
  StartRecords();
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel("Tylko EN 12831", &window);
  label->setObjectName("L_OnlyEN");
  layout->addWidget(label);
  TComponent form;
  form.SetName("F_Test");
  MakeWidgetGroupControl(form, *label);
  auto* nested = form.CreateComponent<TQKFieldsGroup>("FG_TestNested");
  nested->AddMemberName("DM_DatBuildingZone.PF_DefCm");
  auto* group = form.CreateComponent<TQKFieldsGroup>("FG_Test");
  for (const char* name : {"L_OnlyEN", "FG_TestNested", "DM_DatRoom.PF_Cm", "DM_DatRoomGroup.PF_DefCm"})
    group->AddMemberName(name);
  window.show();

  StartProgram();
  ASSERT_EQ(group->MemberCount(), 4);
  EXPECT_EQ(nested->MemberCount(), 1);
  const TCustomQKField* fields[] = {DM_DatRoom()->Records().Field("PF_Cm"), DM_DatRoomGroup()->Field("PF_DefCm"),
                                    DM_DatBuildingZone()->Field("PF_DefCm")};
  for (const TCustomQKField* f : fields) {
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->GetVisible());
  }
  EXPECT_TRUE(label->isVisible());
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/startup_window_group_shown.png"));
  group->SetVisible(false);
  for (const TCustomQKField* f : fields) EXPECT_FALSE(f->GetVisible()) << f->Name();
  EXPECT_FALSE(label->isVisible());
  EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/startup_window_group_hidden.png"));
  StopProgram();
  StopRecords();
  qunsetenv("XDG_DATA_HOME");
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
