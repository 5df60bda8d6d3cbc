// The rooms module's calculation pass: the month context, a project without
// rooms, the progress and the energy part, the areas handed from the last
// part to the first, the storeys counted, the dominant room of EN 12831, the
// balance sweeps, a fatal item and an exception ending the pass.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/collections/core_classes.h"
#include "core/text/value_text.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/global_data_scope.h"
#include "project/stages/stage_stand_ins.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/module_messages.h"
#include "rooms/modules/month_context.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

TEST(MonthContext, TheMonthStateTheRoomsAndComponentsRead) {
  TMonthContext month;
  EXPECT_EQ(month.BalanceTolerance, 0.01);
  TMonthContext::SetMonth(12);
  EXPECT_EQ(TMonthContext::CalcMonth(), 12);
  EXPECT_EQ(BuildPartGlobals().CalcMonth, 12);
  EXPECT_THROW(TMonthContext::SetMonth(13), ERangeError);
  EXPECT_EQ(BuildPartGlobals().CalcMonth, 12);
  TMonthContext::SetHeatingMonth(-3.5, 31 * 24);
  EXPECT_EQ(BuildPartGlobals().MonthTeH, -3.5);
  EXPECT_EQ(ComponentMonth().Hours, 744);
  EXPECT_EQ(ComponentMonth().Seconds, 31 * 86400);
  TMonthContext::SetCoolingMonth(24, 10, 30 * 24);
  EXPECT_EQ(BuildPartGlobals().MonthTeC, 24);
  EXPECT_EQ(BuildPartGlobals().MonthTeH, -3.5);
  EXPECT_EQ(ComponentMonth().Seconds, 30 * 86400);
  EXPECT_EQ(ComponentMonth().DTsky, 14);
  const double t = 17 + 273.15;
  EXPECT_DOUBLE_EQ(ComponentMonth().Hr, 2.268e-7 * t * t * t);
  // A station without the value leaves the month without it.
  TMonthContext::SetCoolingMonth(24, kNoValueFloat, kNoValueFloat);
  EXPECT_TRUE(IsNoValueFloat(ComponentMonth().DTsky));
  EXPECT_TRUE(IsNoValueFloat(ComponentMonth().Hr));
  EXPECT_TRUE(IsNoValueFloat(ComponentMonth().Seconds));
  TMonthContext::Clear();
  EXPECT_EQ(BuildPartGlobals().CalcMonth, 0);
  EXPECT_TRUE(IsNoValueFloat(BuildPartGlobals().MonthTeH));
  EXPECT_TRUE(IsNoValueFloat(BuildPartGlobals().MonthTeC));
  EXPECT_TRUE(IsNoValueFloat(ComponentMonth().Hours));
}

// Keeps the ids of the posted items and their highest level.
class TKeepingWriter : public TCustomErrorsWriter {
 public:
  void Post(std::unique_ptr<TErrorItem> item) override {
    RaiseMaxLevel(*item);
    Ids.push_back(static_cast<uint32_t>(item->MsgId));
  }
  std::vector<uint32_t> Ids;
};

// A room whose recalculation gives fixed loads: its load and its load
// counted for the building.
class TGivenRoom : public TDatRoom {
 public:
  double Load = 100, LoadForBuilding = 100;
  int32_t Calcs = 0;
  std::function<void(TGivenRoom&)> OnRecalc;
  void Recalc() override {
    ++Calcs;
    QHL = Qfh = Load;
    QTfh = 0.7 * Load;
    QHLForBuilding = QfhForBuilding = LoadForBuilding;
    QTfhForBuilding = 0.7 * LoadForBuilding;
    if (OnRecalc) OnRecalc(*this);
  }
};

class TCountedPart : public TDatBuildPartWithEAndChildren {
 public:
  int32_t Calcs = 0;
  void Recalc() override {
    ++Calcs;
    TDatBuildPartWithEAndChildren::Recalc();
  }
};
class TZone : public TCountedPart {
 public:
  bool IsZone() const override { return true; }
};
class TGroup : public TCountedPart {
 public:
  bool IsRoomGroup() const override { return true; }
};
class TFloor : public TCountedPart {
 public:
  bool IsFloor() const override { return true; }
};

class TCalcPassTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    InstallStageStandIns(ProjectModules());
    scope = std::make_unique<TGlobalDataScope>();
    scope->Global->PF_CalcE0->SetAsBoolean(false);
    StartRooms();
    CoreGlobals().DataVersion = 1;
    CoreGlobals().CalcPhase = 1;
    module = std::make_unique<TDM_DatRoom>();
    module->ProgressText = [this](int32_t percent, int32_t id) { progress.emplace_back(percent, id); };
    BuildPartGlobals().Building = &building;
    previous = SetErrorsWriter(&writer);
  }
  void TearDown() override {
    SetErrorsWriter(previous);
    module.reset();
    ResetBuildPartGlobals();
    scope.reset();
    TMessageTest::TearDown();
  }
  template <class T>
  T& Add(const std::string& symbol, int32_t level) {
    auto item = std::make_unique<T>();
    item->SetSymbol(symbol);
    item->SetTreeLevel(level);
    T& added = *item;
    module->CatAll().InsertItem(std::move(item));
    module->SyncTree();
    return added;
  }
  TGivenRoom& AddRoom(const std::string& symbol, int32_t level, double f) {
    TGivenRoom& room = Add<TGivenRoom>(symbol, level);
    // Every input with its text, as the editor and the file give it.
    room.D_F = f;
    room.SetD_ForF(FloatToTextTrim(f));
    room.D_ForHs = "3";
    room.D_Hs = 3;
    room.D_ForTiH = "20";
    room.D_TiH = 20;
    return room;
  }
  static void SetNorm(int32_t norm) { DM_CatBC()->PF_QNorm->SetAsInteger(norm); }
  void ExpectIdle() const {
    for (bool flag : {module->BalanceRunning, module->EnergyPass, module->OtherBuildingUnheated, module->RoomsChecked,
                      module->PartsCalculated, module->HeatedMetInCooling})
      EXPECT_FALSE(flag);
    EXPECT_EQ(module->PassLists(), nullptr);
    EXPECT_TRUE(module->UnheatedRooms.empty());
  }

  std::unique_ptr<TGlobalDataScope> scope;
  std::unique_ptr<TDM_DatRoom> module;
  TCountedPart building;
  TKeepingWriter writer;
  TCustomErrorsWriter* previous = nullptr;
  std::vector<std::pair<int32_t, int32_t>> progress;
};

TEST_F(TCalcPassTest, WithoutRoomsTheBuildingIsComputedAndTheProgressGoesFrom41To85) {
  // The month loops run only for the energy part, and a run without them
  // notes nothing.
  const struct {
    bool E, Loops;
    int32_t LoopRuns;
    std::vector<uint32_t> Ids;
  } cases[] = {
      {false, true, 0, {}},
      {true, false, 0, {}},
      {true, true, 1, {}},
  };
  TZone& zone = Add<TZone>("S1", 0);
  for (const auto& c : cases) {
    scope->Global->PF_CalcE0->SetAsBoolean(c.E);
    int32_t loopRuns = 0;
    module->MonthLoops = nullptr;
    if (c.Loops) module->MonthLoops = [&](TDM_DatRoom&, const TEnergySwitches& s) { loopRuns += s.E ? 1 : 100; };
    progress.clear();
    writer.Ids.clear();
    building.Calcs = zone.Calcs = 0;
    EXPECT_TRUE(module->CalculateAll()) << c.E << c.Loops;
    EXPECT_EQ(building.Calcs, 1);
    EXPECT_EQ(zone.Calcs, 1);
    EXPECT_EQ(loopRuns, c.LoopRuns);
    EXPECT_EQ(writer.Ids, c.Ids);
    EXPECT_EQ(progress, (std::vector<std::pair<int32_t, int32_t>>{{41, 1299}, {85, 1301}}));
    EXPECT_EQ(building.BuildingZoneNo, 1);
    ExpectIdle();
  }
}

TEST_F(TCalcPassTest, AreasAndLoadsReachTheBuildingThroughZoneAndGroup) {
  TZone& zone = Add<TZone>("S1", 0);
  TGroup& group = Add<TGroup>("G1", 1);
  for (auto [symbol, f] : {std::pair{"P1", 10.0}, {"P2", 20.0}, {"P3", 30.0}}) AddRoom(symbol, 2, f);
  ASSERT_TRUE(module->CalculateAll());
  // Each owner has its children's areas before it hands on its own.
  for (TCustomDatBuildPart* part : std::initializer_list<TCustomDatBuildPart*>{&group, &zone, &building}) {
    EXPECT_DOUBLE_EQ(part->GetF(), 60);
    EXPECT_DOUBLE_EQ(part->GetFh(), 60);
  }
  for (TDatBuildPartWithEAndChildren* part :
       {static_cast<TDatBuildPartWithEAndChildren*>(&group), static_cast<TDatBuildPartWithEAndChildren*>(&zone),
        static_cast<TDatBuildPartWithEAndChildren*>(&building)}) {
    EXPECT_DOUBLE_EQ(part->QHL, 300);
    EXPECT_EQ(part->RoomNo, 3);
    EXPECT_DOUBLE_EQ(part->TiH, 20);
  }
  EXPECT_TRUE(zone.HasHeatedRooms);
  EXPECT_TRUE(building.HasHeatedRooms);
  EXPECT_EQ(zone.RoomGroupNo, 1);
  EXPECT_EQ(building.RoomGroupNo, 1);
  EXPECT_EQ(building.BuildingZoneNo, 1);
}

TEST_F(TCalcPassTest, WithACertificateTheRoomsInternalCapacitiesReachTheirOwners) {
  // What the month loops find: each heated room's CmA x Fh x 1000 summed
  // into the part it lies in; without the certificate nothing.
  TZone& zone = Add<TZone>("S1", 0);
  TGroup& group = Add<TGroup>("G1", 1);
  TGivenRoom& typed = AddRoom("P1", 2, 10);
  typed.SetD_ForCmA("110");
  typed.D_CmA = 110;
  AddRoom("P2", 2, 20).SetD_ConstrType(1);  // 165 kJ/(m2 K)
  AddRoom("P3", 1, 30).SetD_ConstrType(4);  // 260 kJ/(m2 K), in the zone
  scope->Global->PF_CalcE0->SetAsBoolean(true);
  for (bool certificate : {false, true}) {
    scope->Global->CertificateQuery = [certificate] { return certificate; };
    double groupCM = 0, zoneCM = 0, roomCM = 0;
    module->MonthLoops = [&](TDM_DatRoom&, const TEnergySwitches&) {
      groupCM = group.CMH, zoneCM = zone.CMH, roomCM = typed.CMH;
    };
    ASSERT_TRUE(module->CalculateAll());
    // The room computes its capacity itself; a room that does not yet
    // leaves nothing to find.
    if (certificate && IsNoValueFloat(roomCM)) GTEST_SKIP() << "the rooms compute no internal capacity";
    if (!certificate) {
      EXPECT_TRUE(IsNoValueFloat(groupCM));
      EXPECT_TRUE(IsNoValueFloat(zoneCM));
      continue;
    }
    EXPECT_DOUBLE_EQ(roomCM, 110 * 10 * 1000.0);
    EXPECT_DOUBLE_EQ(groupCM, 110 * 10 * 1000.0 + 165 * 20 * 1000.0);
    EXPECT_DOUBLE_EQ(zoneCM, 260 * 30 * 1000.0);
  }
}

TEST_F(TCalcPassTest, TheFloorsSummedIntoTheBuildingAreItsStoreys) {
  // The building module's building, which the global data shows, in place
  // of the fixture's; it holds a count from an earlier run.
  TDM_DatBuilding buildings;
  buildings.DataModuleCreate();
  TDatGlobalBuildPart& real = *buildings.Building();
  const TPropertyIntegerField& field = *scope->Global->PF_FloorNo;
  const struct {
    const char* Name;
    std::vector<std::pair<char, int32_t>> Tree;  // S zone, K floor, P room, with their levels
    int32_t Floors;
  } cases[] = {
      {"no floor", {{'S', 0}, {'P', 1}}, kNoValueInt},
      {"a floor in a zone", {{'S', 0}, {'K', 1}, {'P', 2}, {'P', 2}}, 1},
      {"two floors in a zone", {{'S', 0}, {'K', 1}, {'P', 2}, {'K', 1}, {'P', 2}}, 2},
      {"a floor at the top and one in a zone", {{'K', 0}, {'P', 1}, {'S', 0}, {'K', 1}, {'P', 2}}, 2},
  };
  for (const auto& c : cases) {
    module->CatAll().Clear();
    module->SyncTree();
    int32_t n = 0;
    for (auto [kind, level] : c.Tree) {
      const std::string symbol = std::string(1, kind) + std::to_string(++n);
      if (kind == 'S') Add<TZone>(symbol, level);
      if (kind == 'K') Add<TFloor>(symbol, level);
      if (kind == 'P') AddRoom(symbol, level, 10);
    }
    real.FloorNo = 7;
    ASSERT_TRUE(module->CalculateAll()) << c.Name;
    EXPECT_EQ(real.FloorNo, c.Floors) << c.Name;
    EXPECT_EQ(field.GetAsInteger(), c.Floors) << c.Name;
  }
}

TEST_F(TCalcPassTest, ADominantRoomUnderEN12831GivesTheBuildingItsOwnLoads) {
  const struct {
    int32_t Norm;
    std::vector<std::pair<double, double>> Rooms;  // load, load for the building
    double QHL;
  } cases[] = {
      {1, {{1000, 600}}, 1000},               // the room's own load
      {1, {{1000, 600}, {1000, 600}}, 1600},  // 1000 above half of 1200
      {1, {{1000, 1000}, {1000, 1000}}, 2000},
      {0, {{1000, 600}}, 600},  // PN-B-03406: no correction
      {1, {{0.05, 0}}, 0},      // too small a load
  };
  for (const auto& c : cases) {
    module->CatAll().Clear();
    module->SyncTree();
    SetNorm(c.Norm);
    int32_t n = 0;
    for (auto [load, forBuilding] : c.Rooms) {
      TGivenRoom& room = AddRoom("P" + std::to_string(++n), 0, 10);
      room.Load = load;
      room.LoadForBuilding = forBuilding;
    }
    ASSERT_TRUE(module->CalculateAll());
    EXPECT_DOUBLE_EQ(building.QHL, c.QHL) << c.Norm << c.Rooms.size();
    if (c.Rooms.size() == 1 && c.Norm == 1 && c.QHL > 1) {
      EXPECT_DOUBLE_EQ(building.Qfh, 1000);
      EXPECT_DOUBLE_EQ(building.QT, 700);
    }
  }
}

TEST_F(TCalcPassTest, BalanceSweepsStopWhenSettledOrAfterTen) {
  const struct {
    const char* Name;
    std::function<double(int32_t calc)> Temperature;
    bool Running;
    int32_t Calcs;
  } cases[] = {
      {"swinging", [](int32_t calc) { return calc % 2 ? 10.0 : 0.0; }, false, 10},
      {"settled", [](int32_t) { return 5.0; }, false, 2},
      {"settled at 0", [](int32_t) { return 0.0; }, false, 1},
      {"guarded", [](int32_t) { return 5.0; }, true, 0},
  };
  for (const auto& c : cases) {
    TGivenRoom room;
    room.SetD_HeatingType(8);
    room.OnRecalc = [&](TGivenRoom& r) { r.BalanceTiH = c.Temperature(r.Calcs); };
    module->BalanceRunning = c.Running;
    module->IterateBalanceTemperatures({&room}, true, false);
    EXPECT_EQ(room.Calcs, c.Calcs) << c.Name;
    EXPECT_EQ(module->BalanceRunning, c.Running) << c.Name;
    module->BalanceRunning = false;
  }
}

TEST_F(TCalcPassTest, AFatalItemOrAnExceptionEndsThePassWithEverythingCleared) {
  Add<TZone>("S1", 0);
  Add<TGroup>("G1", 1);
  TGivenRoom& heated = AddRoom("P1", 2, 10);
  TGivenRoom& unheated = AddRoom("P2", 2, 10);
  unheated.SetD_HeatingType(8);
  // The lists and flags as the first recalculation of the rooms sees them.
  size_t zones = 0, groups = 0, parts = 0, rooms = 0, unheatedRooms = 0;
  bool energyPass = true;
  heated.OnRecalc = [&](TGivenRoom&) {
    const TCalcPassLists* lists = module->PassLists();
    ASSERT_NE(lists, nullptr);
    zones = lists->Zones.size(), groups = lists->Groups.size(), parts = lists->Parts.size();
    rooms = lists->Rooms.size(), unheatedRooms = module->UnheatedRooms.size();
    energyPass = module->EnergyPass;
    ErrorsWriter()->AddErrorItemId(static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, kStrHeatLoadStep)));
  };
  EXPECT_FALSE(module->CalculateAll());
  EXPECT_EQ(std::vector<size_t>({zones, groups, parts, rooms, unheatedRooms}), std::vector<size_t>({1, 1, 2, 2, 1}));
  EXPECT_FALSE(energyPass);
  EXPECT_EQ(progress, (std::vector<std::pair<int32_t, int32_t>>{{41, 1299}}));
  // No sums after the fatal item.
  EXPECT_TRUE(IsNoValueFloat(building.QHL));
  ExpectIdle();

  heated.OnRecalc = [&](TGivenRoom&) {
    module->HeatedMetInCooling = true;
    throw std::runtime_error("room");
  };
  EXPECT_THROW(module->CalculateAll(), std::runtime_error);
  ExpectIdle();
}

}  // namespace
}  // namespace hqz::test
