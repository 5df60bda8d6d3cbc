// The rooms module's calculation pass: the month context, a project without
// rooms, the progress and the energy part, the areas handed from the last
// part to the first, the storeys counted, the dominant room of EN 12831, the
// balance sweeps, a fatal item and an exception ending the pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/collections/core_classes.h"
#include "core/text/value_text.h"
#include "core/views/progress.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/global_data_scope.h"
#include "project/common/dat_common.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "project/stages/stage_stand_ins.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/modules/dat_bc_module.h"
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
  // A station without the value, or with one that is not a number, leaves
  // the month without it.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double bad : {kNoValueFloat, nan, inf}) {
    TMonthContext::SetCoolingMonth(24, bad, bad);
    EXPECT_TRUE(IsNoValueFloat(ComponentMonth().DTsky)) << bad;
    EXPECT_TRUE(IsNoValueFloat(ComponentMonth().Hr)) << bad;
    EXPECT_TRUE(IsNoValueFloat(ComponentMonth().Seconds)) << bad;
    TMonthContext::SetCoolingMonth(bad, 10, 744);
    EXPECT_TRUE(IsNoValueFloat(BuildPartGlobals().MonthTeC)) << bad;
    EXPECT_TRUE(IsNoValueFloat(ComponentMonth().Hr)) << bad;
    TMonthContext::SetHeatingMonth(bad, 744);
    EXPECT_TRUE(IsNoValueFloat(BuildPartGlobals().MonthTeH)) << bad;
  }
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
  std::function<void(TGivenRoom&)> OnRecalc, OnSeasonalMonth;
  void CalcSeasonalEnergyMonth() override {
    if (OnSeasonalMonth) OnSeasonalMonth(*this);
  }
  void Recalc() override {
    ++Calcs;
    QHL = Qfh = Load;
    QTfh = 0.7 * Load;
    QHLForBuilding = QfhForBuilding = LoadForBuilding;
    QTfhForBuilding = 0.7 * LoadForBuilding;
    if (OnRecalc) OnRecalc(*this);
  }
};

// A part that counts its recalculations and tells each of its month steps
// (E the seasonal month, H and C the certificate's months, F the month
// fractions, Y the year coefficients, ZH and ZC a zone's corrected losses).
class TCountedPart : public TDatBuildPartWithEAndChildren {
 public:
  int32_t Calcs = 0;
  std::function<void(TCountedPart&, const std::string& step)> OnStep;
  void Recalc() override {
    ++Calcs;
    TDatBuildPartWithEAndChildren::Recalc();
  }
  void CalcSeasonalEnergyMonth() override { Step("E"); }
  void CalcHeatingMonth() override { Step("H"); }
  void CalcCoolingMonth() override { Step("C"); }
  void CollectHeatingMonth() override { Step("ZH"); }
  void CollectCoolingMonth() override { Step("ZC"); }
  void CalcMonthFractions(bool, bool) override { Step("F"); }
  void SumHeatingYear() override { Step("Y"); }

 private:
  void Step(const std::string& step) {
    if (OnStep) OnStep(*this, step);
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

// ---- the month loops ----

// A new-data station: month m has the mean temperature m - 4.5 °C, the sky
// 10 K colder, and heating-season days in every month but June to August,
// 15 in May.
std::unique_ptr<TCatStMeteoNewItem> Station(const std::string& symbol) {
  auto st = std::make_unique<TCatStMeteoNewItem>();
  st->SetSymbol(symbol);
  for (int32_t m = 1; m <= 12; ++m) {
    const auto i = static_cast<size_t>(m - 1);
    st->MDBT[i] = m - 4.5;
    st->MSKYT[i] = m - 14.5;
    st->Ldh[i] = m >= 6 && m <= 8 ? 0 : DaysInMonth(m);
  }
  st->Ldh[4] = 15;
  return st;
}

int32_t HeatingSeasonDays(int32_t m) { return m == 5 ? 15 : m >= 6 && m <= 8 ? 0 : DaysInMonth(m); }

// The pass with the module's own month loops over the common data, the
// energy-need and certificate options on one station, the component
// module, E asked for.
class TMonthLoopsTest : public TCalcPassTest {
 protected:
  void SetUp() override {
    TCalcPassTest::SetUp();
    common = std::make_unique<TDM_DatCommon>();
    energy = std::make_unique<TDM_DatEo>();
    cert = std::make_unique<TDM_DatECer>();
    components = std::make_unique<TDM_DatBC>();
    DM_CatStMeteoNew()->Cat().InsertItem(Station("STACJA"));
    energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
    cert->PF_MeteoStation->SetAsString("STACJA");
    scope->Global->PF_CalcE0->SetAsBoolean(true);
  }
  void TearDown() override {
    components.reset();
    cert.reset();
    energy.reset();
    common.reset();
    TCalcPassTest::TearDown();
  }
  void SetCertificate(bool on, bool cooling = false) {
    scope->Global->CertificateQuery = [on] { return on; };
    scope->SetHasCooling(cooling);
  }
  void SetMode(int32_t mode) { energy->PF_CalcMode->SetAsInteger(mode); }
  TDatEo& BuildingEo() { return dynamic_cast<TDatEo&>(*building.Eo()); }

  std::unique_ptr<TDM_DatCommon> common;
  std::unique_ptr<TDM_DatEo> energy;
  std::unique_ptr<TDM_DatECer> cert;
  std::unique_ptr<TDM_DatBC> components;
};

TEST_F(TMonthLoopsTest, TheLoopsShowTheirMonthsInTheirShareOfTheProgress) {
  // 42..84 % of the run: without the certificate the first loop takes it
  // all, with it 60 % and the second loop the rest.
  struct TShown {
    int32_t Percent, Text, From, To;
    bool operator==(const TShown&) const = default;
  };
  AddRoom("P1", 0, 10);
  for (bool certificate : {false, true}) {
    SetCertificate(certificate);
    std::vector<TShown> shown;
    module->ProgressText = [&](int32_t percent, int32_t id) {
      shown.push_back({percent, id, ApplProgress().StageFrom(), ApplProgress().StageTo()});
    };
    ASSERT_TRUE(module->CalculateAll());
    std::vector<TShown> expected{{41, 1299, shown.front().From, shown.front().To}, {0, 1300, 42, 84}};
    const double g = certificate ? 0.4 : 0;
    for (int32_t m = 1; m <= 12; ++m)
      expected.push_back({static_cast<int32_t>(std::lround((1 - g) * m / 12 * 100)), 1300, 42, 84});
    if (certificate)
      for (int32_t m = 1; m <= 12; ++m)
        expected.push_back({static_cast<int32_t>(std::lround((1 - g + g * m / 12) * 100)), 1300, 42, 84});
    expected.push_back({85, 1301, 0, 100});
    EXPECT_EQ(shown, expected) << certificate;
    // The first months by hand.
    EXPECT_EQ(shown[2].Percent, certificate ? 5 : 8);
    EXPECT_EQ(shown[14].Percent, certificate ? 63 : 85);
  }
}

TEST_F(TMonthLoopsTest, EachStepSeesItsMonthAndAMonthWithoutAHeatingSeasonHasNoSeasonalPart) {
  // The month as the unheated room's month balance and the heated room's
  // seasonal step read it: the seasonal part only in the heating-season
  // months, with their heating-season days; the certificate's months whole.
  struct TSeen {
    char Step;
    int32_t Month;
    double Te, CommonTe, Seconds, Hours;
    bool CertificateMonth, SetBack;
    bool operator==(const TSeen&) const = default;
  };
  SetCertificate(true);
  TGivenRoom& heated = AddRoom("P1", 0, 10);
  TGivenRoom& unheated = AddRoom("P2", 0, 10);
  unheated.SetD_HeatingType(8);
  common->ApplyClimate();
  const double designTe = common->Te;
  std::vector<TSeen> seen;
  const auto see = [&](char step) {
    seen.push_back({step, BuildPartGlobals().CalcMonth, BuildPartGlobals().MonthTeH, common->Te,
                    ComponentMonth().Seconds, ComponentMonth().Hours, energy->CertificatePass,
                    RoomModuleHooks().SetBackPass});
  };
  module->MonthBalanceTemperatureH = [&](TDatRoom& room) {
    if (&room == &unheated) see('B');
  };
  heated.OnSeasonalMonth = [&](TGivenRoom&) { see('E'); };
  module->YearResults = [&](TDM_DatRoom&, const TEnergySwitches&) { see('Y'); };
  ASSERT_TRUE(module->CalculateAll());

  std::vector<TSeen> expected;
  const auto month = [](char step, int32_t m, int32_t days, bool certificate, bool setBack) {
    return TSeen{step, m, m - 4.5, m - 4.5, days * 86400.0, days * 24.0, certificate, setBack};
  };
  for (int32_t m = 1; m <= 12; ++m) {
    if (const int32_t days = HeatingSeasonDays(m); days > 0) {
      expected.push_back(month('B', m, days, false, false));
      expected.push_back(month('E', m, days, false, false));
    }
    expected.push_back(month('B', m, DaysInMonth(m), true, false));
  }
  for (int32_t m = 1; m <= 12; ++m) expected.push_back(month('B', m, DaysInMonth(m), true, true));
  // The year results come after the months, with the certificate's flags
  // and the design outdoor temperature.
  expected.push_back({'Y', 0, kNoValueFloat, designTe, kNoValueFloat, kNoValueFloat, true, true});
  EXPECT_EQ(seen, expected);

  // After the pass the run is outside every month, and the design outdoor
  // temperature is back.
  EXPECT_EQ(BuildPartGlobals().CalcMonth, 0);
  EXPECT_TRUE(IsNoValueFloat(BuildPartGlobals().MonthTeH));
  EXPECT_TRUE(IsNoValueFloat(ComponentMonth().Seconds));
  EXPECT_FALSE(BuildPartGlobals().InMonthLoop);
  EXPECT_FALSE(RoomModuleHooks().SetBackPass);
  EXPECT_FALSE(energy->CertificatePass);
  EXPECT_EQ(common->Te, designTe);
  ExpectIdle();
}

TEST_F(TMonthLoopsTest, TheCertificateStepsOfThePartsRunInTheirOrder) {
  SetCertificate(true, true);
  SetMode(kCalcModeBuilding);
  TZone& zone = Add<TZone>("S1", 0);
  TGroup& group = Add<TGroup>("G1", 1);
  AddRoom("P1", 2, 10);
  std::vector<std::string> steps;
  const auto log = [&](TCountedPart& part, const std::string& step) {
    const bool monthly = step != "Y" && step != "F";
    steps.push_back(part.GetSymbol() + ":" + step + (monthly ? std::to_string(BuildPartGlobals().CalcMonth) : ""));
  };
  for (TCountedPart* part : {static_cast<TCountedPart*>(&zone), static_cast<TCountedPart*>(&group), &building})
    part->OnStep = log;
  building.SetSymbol("B");
  ASSERT_TRUE(module->CalculateAll());

  std::vector<std::string> expected;
  const auto add = [&](const std::string& step) { expected.push_back(step); };
  // The seasonal months from the last item to the first, the building last.
  for (int32_t m = 1; m <= 12; ++m)
    if (HeatingSeasonDays(m) > 0)
      for (const char* part : {"G1", "S1", "B"}) add(std::string(part) + ":E" + std::to_string(m));
  add("G1:Y");
  add("S1:Y");
  for (int32_t m = 1; m <= 12; ++m)
    for (const char* part : {"G1", "S1"})
      for (const char* step : {":H", ":C"}) add(part + std::string(step) + std::to_string(m));
  add("G1:F");
  for (int32_t m = 1; m <= 12; ++m)
    for (const char* step : {"S1:ZH", "S1:ZC"}) add(step + std::to_string(m));
  EXPECT_EQ(steps, expected);
}

TEST_F(TMonthLoopsTest, TheBuildingTakesTheRowsOfTheItemsDirectlyBelowIt) {
  // Each item books its own value into its rows: the zone S1 and the room
  // group G2 and the room P4 lie directly below the building, P1 and G1 in
  // S1, P2 in G1, P3 in G2.
  TZone& s1 = Add<TZone>("S1", 0);
  AddRoom("P1", 1, 10);
  TGroup& g1 = Add<TGroup>("G1", 1);
  AddRoom("P2", 2, 10);
  TGroup& g2 = Add<TGroup>("G2", 0);
  AddRoom("P3", 1, 10);
  AddRoom("P4", 0, 10);
  const std::map<std::string, double> value{{"P1", 1},  {"P2", 2},  {"P3", 4}, {"P4", 8},
                                            {"S1", 16}, {"G1", 32}, {"G2", 64}};
  // The seasonal month: losses Qz and internal gains QHGi.
  const auto seasonal = [&](TCustomDatE& e, const std::string& symbol) {
    TECalcResItem& row = e.Row(BuildPartGlobals().CalcMonth);
    AddToFloatValue(row.Qz, value.at(symbol));
    AddToFloatValue(row.QHGi, 1000 * value.at(symbol));
  };
  // The certificate's month of a part: its losses, gains and corrected
  // losses; the rooms give their heat transfer coefficient H_tr.
  const auto heating = [&](TCustomDatE& e, const std::string& symbol) {
    TECalcResItem& row = e.Row(BuildPartGlobals().CalcMonth);
    row.Qw = row.Qg = row.Qa = row.QHGs = 0;
    for (double* v : {&row.Qz, &row.QHGi, &row.Qhfcor}) AddToFloatValue(*v, value.at(symbol));
  };
  for (int32_t i = 0; i < module->CatAll().GetCount(); ++i) {
    auto* part = TCustomDatBuildPart::OfItem(module->CatAll().GetItemAt(i));
    if (auto* room = dynamic_cast<TGivenRoom*>(part)) {
      room->OnSeasonalMonth = [&](TGivenRoom& r) { seasonal(*r.Eo(), r.GetSymbol()); };
      room->OnRecalc = [&](TGivenRoom& r) {
        for (int32_t m = 1; m <= 12; ++m) r.EcerH()->Row(m).HtEcer = value.at(r.GetSymbol());
      };
    } else if (auto* counted = dynamic_cast<TCountedPart*>(part)) {
      counted->OnStep = [&](TCountedPart& p, const std::string& step) {
        if (step == "E") seasonal(*p.Eo(), p.GetSymbol());
        if (step == "H") heating(*p.EcerH(), p.GetSymbol());
        if (step == "H" && &p == &s1) AddToFloatValue(p.EcerH()->Row(BuildPartGlobals().CalcMonth).HtEcer, 16);
      };
    }
  }
  for (int32_t mode : {kCalcModeBuilding, kCalcModeGroups}) {
    SetMode(mode);
    SetCertificate(true);
    ASSERT_TRUE(module->CalculateAll());
    for (int32_t m = 1; m <= 12; ++m) {
      SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(m));
      const TECalcResItem& eo = building.Eo()->Row(m);
      const bool season = HeatingSeasonDays(m) > 0;
      EXPECT_EQ(eo.Qz, season ? 16 + 64 + 8 : 0);
      // For the whole building the building computes the gains itself.
      EXPECT_EQ(eo.QHGi, season && mode == kCalcModeGroups ? 1000 * (16 + 64 + 8) : 0);
      // The groups' coefficients are their rooms'; the building has the
      // rooms' and the parts' directly below it.
      EXPECT_EQ(g1.EcerH()->Row(m).HtEcer, 2);
      EXPECT_EQ(g2.EcerH()->Row(m).HtEcer, 4);
      const TECalcResItem& h = building.EcerH()->Row(m);
      EXPECT_EQ(h.HtEcer, 8 + 4 + 16);
      EXPECT_EQ(h.Qz, 16 + 64);
      EXPECT_EQ(h.Qhfcor, 16 + 64);
      EXPECT_EQ(h.Qhtsum, 16 + 64);
      EXPECT_EQ(h.QHGsum, 16 + 64);
      // Without a time constant for each month the building's is that of
      // its year row, which has no coefficient yet: 50 h.
      EXPECT_EQ(h.Tau, 50);
      EXPECT_EQ(h.Gama, 1);
    }
  }
}

TEST_F(TMonthLoopsTest, ALossThatIsNotANumberReachesNoRowOfTheBuilding) {
  // A zone whose month comes out as not a number in March: the building
  // takes the month without the value, and the diagnostics name it.
  SetCertificate(true);
  TZone& zone = Add<TZone>("S1", 0);
  AddRoom("P1", 1, 10);
  zone.OnStep = [](TCountedPart& p, const std::string& step) {
    const int32_t m = BuildPartGlobals().CalcMonth;
    TECalcResItem& row = (step == "E" ? p.Eo() : p.EcerH())->Row(m);
    if (step == "E" || step == "H") row.Qz = m == 3 ? std::numeric_limits<double>::quiet_NaN() : 10.0;
  };
  ASSERT_TRUE(module->CalculateAll());
  for (const TCustomDatE* e : {building.Eo(), building.EcerH()})
    for (int32_t m = 1; m <= 12; ++m) {
      const TECalcResItem& row = e->Row(m);
      for (double v : {row.Qz, row.Qhtsum, row.Qh, row.Tau, row.Gama}) EXPECT_TRUE(std::isfinite(v)) << m;
    }
  const uint32_t notFinite = MakeMessageId(kLevelCodeWarning, TCustomDatE::kStrValueNotFinite);
  EXPECT_NE(std::count(writer.Ids.begin(), writer.Ids.end(), notFinite), 0);
}

TEST_F(TMonthLoopsTest, TheProjectsOwnPartsRunEveryVariantAndTheCertificateWithCooling) {
  // A zone with a flat and an unheated room, a flat outside it, a room at
  // the top; every row of the building a number or without value.
  SetCertificate(true, true);
  Add<TDatBuildingZone>("S1", 0);
  Add<TDatRoomGroup>("G1", 1);
  AddRoom("P1", 2, 20);
  AddRoom("P2", 2, 10).SetD_HeatingType(8);
  Add<TDatRoomGroup>("G2", 0);
  AddRoom("P3", 1, 30);
  AddRoom("P4", 0, 15);
  for (int32_t mode : {kCalcModeBuilding, kCalcModeZones, kCalcModeGroups}) {
    SetMode(mode);
    ASSERT_TRUE(module->CalculateAll()) << mode;
    for (const TCustomDatE* e : {building.Eo(), building.EcerH(), building.EcerC()})
      for (int32_t m = 0; m <= 12; ++m)
        for (double v : {e->Row(m).Qz, e->Row(m).Qh, e->Row(m).HtEcer, e->Row(m).Tau})
          EXPECT_TRUE(std::isfinite(v)) << mode << " " << m;
    ExpectIdle();
  }
}

TEST_F(TMonthLoopsTest, TheBuildingCountsItsResidentsAndFlats) {
  // G1: 3 residents, 2 flats of 60 m2 with children; G2: 2 residents, one
  // flat of 40 m2; G3: 4 flats without an area (small) and no residents.
  // The zone S1 holds only a room and gives its own five counts.
  TZone& zone = Add<TZone>("S1", 0);
  AddRoom("P0", 1, 50);
  TDatRoomGroup& g1 = Add<TDatRoomGroup>("G1", 0);
  AddRoom("P1", 1, 60);
  AddRoom("P2", 1, 60);
  TDatRoomGroup& g2 = Add<TDatRoomGroup>("G2", 0);
  AddRoom("P3", 1, 40);
  TDatRoomGroup& g3 = Add<TDatRoomGroup>("G3", 0);
  g1.D_FlatsNo = 2;
  g3.D_FlatsNo = 4;
  dynamic_cast<TDatEo0&>(*g1.Eo()).D_Nres = 3;
  // Without a value anywhere a group has children: G2 and G3 say they have none.
  dynamic_cast<TDatEo0&>(*g1.Eo()).D_FlatsWithChild = 1;
  dynamic_cast<TDatEo0&>(*g2.Eo()).D_FlatsWithChild = 0;
  dynamic_cast<TDatEo0&>(*g3.Eo()).D_FlatsWithChild = 0;
  dynamic_cast<TDatEo0&>(*g2.Eo()).D_Nres = 2;
  auto& zoneEo = dynamic_cast<TDatEo&>(*zone.Eo());
  zoneEo.D_Nres = 9, zoneEo.D_Nflat50 = 1, zoneEo.D_Nflat50_100 = 2, zoneEo.D_Nflat100 = 4, zoneEo.D_NflatChild = 3;
  // The building gives its flats up to 50 m2 itself.
  TDatEo& eo = BuildingEo();
  eo.D_Nflat50 = 7;
  const struct {
    int32_t Mode;
    std::vector<int32_t> Counts;  // residents, up to 50, 50 to 100, over 100 m2, with children
  } cases[] = {
      {kCalcModeBuilding, {3 + 2, 0, 2, 0, 2}},
      {kCalcModeGroups, {3 + 2, 1 + 4, 2, 0, 2}},
      {kCalcModeZones, {9, 1, 2, 4, 3}},
  };
  for (const auto& c : cases) {
    SetMode(c.Mode);
    ASSERT_TRUE(module->CalculateAll());
    EXPECT_EQ((std::vector<int32_t>{eo.CalcNres, eo.CalcNflat50, eo.CalcNflat50_100, eo.CalcNflat100,
                                    eo.CalcNflatChild}),
              c.Counts)
        << c.Mode;
  }
  // The given count stands.
  EXPECT_EQ(eo.Nflat50(), 7);
}

TEST_F(TMonthLoopsTest, EveryMonthGivesTheComponentsTheirSharesOfTheEnergy) {
  // Two catalogue components that hold 30 and 10 J of the seasonal losses.
  AddRoom("P1", 0, 10);
  std::vector<TCatBCItem*> items;
  for (auto [symbol, q] : {std::pair{"SZ1", 30.0}, {"SZ2", 10.0}}) {
    auto item = std::make_unique<TCatBCMultylayerItem>();
    item->SetSymbol(symbol);
    items.push_back(item.get());
    components->CatMultyLayer().InsertItem(std::move(item));
  }
  for (bool e : {false, true}) {
    scope->Global->PF_CalcE0->SetAsBoolean(e);
    for (TCatBCItem* item : items) item->ResultSet(0).Values[TBCQ_EResSetItem::vQEoproc] = kNoValueFloat;
    items[0]->ResultSet(0).Values[TBCQ_EResSetItem::vQEo] = 30;
    items[1]->ResultSet(0).Values[TBCQ_EResSetItem::vQEo] = 10;
    ASSERT_TRUE(module->CalculateAll());
    if (!e) {
      EXPECT_TRUE(IsNoValueFloat(items[0]->ResultSet(0).Values[TBCQ_EResSetItem::vQEoproc]));
      continue;
    }
    EXPECT_DOUBLE_EQ(items[0]->ResultSet(0).Values[TBCQ_EResSetItem::vQEoproc], 30 * 100 / 40.0);
    EXPECT_DOUBLE_EQ(items[1]->ResultSet(0).Values[TBCQ_EResSetItem::vQEoproc], 10 * 100 / 40.0);
  }
}

}  // namespace
}  // namespace hqz::test
