// The energy of a room group: the per-flat gains of its seasonal-energy
// object by flat size, the month's internal gains and flows of its residents
// and flats, the inputs' record and stream, and the group's monthly steps
// over its rooms' rows. The month's length comes from a station whose
// January has 31 heating-season days.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/global_data_scope.h"
#include "project/buildparts/old_part_records.h"
#include "project/energy/dm_dat_eo.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_string.h"

namespace hqz::test {
namespace {

constexpr int32_t kJanuary = 1;
// The seconds of January's 31 heating-season days.
constexpr double kJanuarySeconds = 31 * 24 * 3600.0;

// Gives a station whose heating season leaves out June to August: these months get 0 days and the
// others their full calendar length. The symbol has to match the one SetUp types into
// PF_MeteoStationNew.
std::unique_ptr<TCatStMeteoNewItem> Station() {
  auto st = std::make_unique<TCatStMeteoNewItem>();
  st->SetSymbol("STACJA");
  for (int32_t m = 1; m <= 12; ++m) st->Ldh[static_cast<size_t>(m - 1)] = m >= 6 && m <= 8 ? 0 : DaysInMonth(m);
  return st;
}

// Records what the row of the month held when the month's balance ran.
class TRecordingEo : public TDatEoRoomGroup {
 public:
  int Balances = 0;
  double QHGlAtBalance = 0;
  // Takes the place of the real balance without calling the base class, so the row stays as the
  // group filled it. The gain is copied here because the test needs its state at this moment, not
  // at the end of the month's run.
  void CalcMonth() override {
    ++Balances;
    QHGlAtBalance = Row(BuildPartGlobals().CalcMonth).QHGl;
  }
};

// Builds what a group's energy draws on: the global data, a station for the month's length, the
// energy module that selects this station, and the room-group module. January is the calculated
// month. The tests add their own parts, where a part of level 1 goes beneath the part of level 0
// added before it.
class TRoomGroupEnergyTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterRoomGroupClasses();
    global = std::make_unique<TGlobalDataScope>();
    CreateStationModules();
    DM_CatStMeteoNew()->Cat().InsertItem(Station());
    energy = std::make_unique<TDM_DatEo>();
    energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
    energy->PF_MeteoStationNew->SetAsString("STACJA");
    module = std::make_unique<TDM_DatRoomGroup>();
    // The variant is read from the fixture's field at each query, so a test can switch it by
    // assigning mode after SetUp.
    BuildPartGlobals().EnergyNeed.CalcMode = [this] { return mode; };
    BuildPartGlobals().CalcMonth = kJanuary;
  }
  // Takes SetUp apart in reverse, the parts before the modules. The error writer is a member of
  // the fixture, so the global setting must let go of it before the fixture is destroyed.
  void TearDown() override {
    SetErrorsWriter(before);
    SetCollectingErrors(false);
    ClearParts();
    module.reset();
    energy.reset();
    FreeStationModules();
    global.reset();
    TBuildPartTest::TearDown();
  }

  // A group of Flats flats whose typed area per flat is PerFlat (none: no area).
  TDatRoomGroup* AddGroup(int32_t level, int32_t flats, double perFlat) {
    auto group = std::make_unique<TDatRoomGroup>();
    group->D_FlatsNo = flats;
    if (!IsNoValueFloat(perFlat)) {
      // The record holds the area of the flats together, so 120 per flat with 3 flats gives D_F =
      // 360. Text and value are set as a pair, as a typed input would leave them.
      group->D_F = perFlat * flats;
      group->SetD_ForF(std::to_string(group->D_F));
    }
    return Add(std::move(group), level);
  }
  static TDatEoRoomGroup& EoOf(TDatRoomGroup& group) { return *group.EoRoomGroup(); }
  // The month's row of an energy object.
  static TECalcResItem& January(const TCustomDatE* e) { return const_cast<TCustomDatE*>(e)->Row(kJanuary); }

  // Turns on error collecting and keeps the previous writer for TearDown. Call it at most once per
  // test: a second call would store this fixture's own writer as the previous one, and TearDown
  // would put it back.
  void Collect() {
    before = SetErrorsWriter(&writer);
    SetCollectingErrors(true);
  }

  int32_t mode = kCalcModeGroups;
  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatEo> energy;
  std::unique_ptr<TDM_DatRoomGroup> module;
  TErrorsWriter writer;
  TCustomErrorsWriter* before = nullptr;
};

TEST_F(TRoomGroupEnergyTest, TheMonthLastsItsHeatingSeasonDays) {
  EXPECT_EQ(energy->GetMonthSeconds(kJanuary), kJanuarySeconds);
}

// ---- the per-flat gains ----

TEST_F(TRoomGroupEnergyTest, ThePerFlatGainsFollowTheSizeClassOfTheAreaPerFlat) {
  struct TCase {
    double PerFlat;
    int Class;  // 0 small, 1 medium, 2 large
  };
  // The class limits lie 0.01 below 50 and 100: 49.98 is still small and 49.99 already medium,
  // 99.98 is medium and 99.99 large. A group without an area counts as small.
  const TCase cases[] = {{kNoValueFloat, 0}, {10, 0}, {49.98, 0}, {49.99, 1}, {99.98, 1}, {99.99, 2}, {120, 2}};
  // Without a parent energy object the defaults apply.
  const double lighting[] = {15, 30, 45};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.PerFlat);
    TDatEoRoomGroup& eo = EoOf(*AddGroup(0, 2, c.PerFlat));
    EXPECT_EQ(eo.QHW(), 25);
    EXPECT_EQ(eo.Qc(), 110);
    EXPECT_EQ(eo.Qlight(), lighting[c.Class]);
    EXPECT_EQ(eo.Qel(), 95);
  }
  // A zone above gives its values of the class.
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  auto& z = *ClassCast<TDatEo>(zone->Eo());
  // The values rise by one with the class, so the checks below can add c.Class: medium lighting is
  // 11 + 1 = 12. Different bases keep the four quantities apart.
  z.D_QHW50 = 21, z.D_QHW50_100 = 22, z.D_QHW100 = 23;
  z.D_Qc50 = 101, z.D_Qc50_100 = 102, z.D_Qc100 = 103;
  z.D_Qlight50 = 11, z.D_Qlight50_100 = 12, z.D_Qlight100 = 13;
  z.D_Qel50 = 91, z.D_Qel50_100 = 92, z.D_Qel100 = 93;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.PerFlat);
    TDatEoRoomGroup& eo = EoOf(*AddGroup(1, 2, c.PerFlat));
    ASSERT_EQ(eo.GetParentEo(), &z);
    EXPECT_EQ(eo.QHW(), 21 + c.Class);
    EXPECT_EQ(eo.Qc(), 101 + c.Class);
    EXPECT_EQ(eo.Qlight(), 11 + c.Class);
    EXPECT_EQ(eo.Qel(), 91 + c.Class);
  }
}

// Follows one value through its sources: the zone's 130 for a large flat, then the typed 80, then
// a formula giving 40, and after the input is cleared the zone's 130 again.
TEST_F(TRoomGroupEnergyTest, ATypedPerFlatValueWinsOverTheClassValue) {
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  ClassCast<TDatEo>(zone->Eo())->D_Qc100 = 130;
  TDatRoomGroup* group = AddGroup(1, 1, 120);
  TDatEoRoomGroup& eo = EoOf(*group);
  EXPECT_EQ(eo.Qc(), 130);
  module->LinkGroup(group);
  EXPECT_EQ(module->R_DataEo2025().LinkedObject(), &eo);
  module->Field("PF_Qc")->SetAsString("80");
  EXPECT_EQ(eo.D_ForQc, "80");
  EXPECT_EQ(eo.Qc(), 80);
  // A formula is evaluated for the group's object while it is outdated.
  eo.D_ForQc = "2*20";
  // The text was set past the field, so no new value was formed with it. Marking the object
  // outdated makes Qc() work out 2*20 = 40 instead of giving the earlier 80.
  eo.SetCalcState(true);
  EXPECT_EQ(eo.Qc(), 40);
  module->Field("PF_Qc")->SetAsString("");
  EXPECT_EQ(eo.Qc(), 130);
  // Its caption and range are the group's.
  EXPECT_EQ(module->Field("PF_Qc")->GetCaption(), std::string("Gotowanie"_cp));
}

// Checks the flows before they are multiplied by the month's seconds. Persons depend on the
// residents alone, cooking and devices on the flats alone, and hot water on both: 4 * 15 + 3 * 25
// = 135.
TEST_F(TRoomGroupEnergyTest, TheGroupGainsOfResidentsAndFlats) {
  TDatRoomGroup* group = AddGroup(0, 3, 120);
  TDatEoRoomGroup& eo = EoOf(*group);
  eo.D_Nres = 4;
  // Without a parent the flats have children.
  ASSERT_TRUE(group->HasFlatsWithChildren());
  TGroupGains g = eo.GetGroupGains();
  EXPECT_EQ(g.Persons, 65.0 * 4);
  EXPECT_EQ(g.HotWater, 15.0 * 4 + 3 * 25.0);
  EXPECT_EQ(g.Cooking, 3 * 110.0);
  EXPECT_EQ(g.Lighting, 3 * (45.0 + 45.0));
  EXPECT_EQ(g.Devices, 3 * 95.0);
  eo.D_FlatsWithChild = 0;
  EXPECT_FALSE(group->HasFlatsWithChildren());
  EXPECT_EQ(eo.GetGroupGains().Lighting, 3 * 45.0);
  // No residents: no flow of persons; the flats' hot water stays.
  eo.D_Nres = kNoValueInt;
  g = eo.GetGroupGains();
  // The flow has no value here, whereas the month's row gets a plain zero for the same blank
  // input.
  EXPECT_TRUE(IsNoValueFloat(g.Persons));
  EXPECT_EQ(g.HotWater, 3 * 25.0);
}

// ---- the month ----

class TRoomGroupMonthTest : public TRoomGroupEnergyTest {
 protected:
  // A heated group of two flats of 120 m2 with two rooms whose month rows
  // hold losses, solar gains and gains of their own.
  void SetUp() override {
    TRoomGroupEnergyTest::SetUp();
    group = AddGroup(0, 2, 120);
    group->HasHeatedRooms = true;
    // Unequal rooms make a wrong sum visible: with scales 1 and 2 the right result is 3 times the
    // first room's value, while one room alone gives 1 or 2 times and a room taken twice gives 2
    // or 4.
    for (double scale : {1.0, 2.0}) {
      TStandInRoom* room = Add(MakeRoom(120, 300, 20), 1);
      TECalcResItem& r = January(&room->Eo);
      r.Qz = 1e9 * scale, r.Qw = 2e8 * scale, r.Qg = 3e7 * scale, r.Qa = 4e8 * scale;
      r.QaVmech = 5e7 * scale, r.QaVInf = 6e7 * scale, r.QaVmechinf = 7e6 * scale, r.QHGs = 3e8 * scale;
      // Only losses and solar gains pass to the group.
      r.QHGl = 11, r.QHGi = 12, r.Qh = 13;
      rooms.push_back(room);
    }
  }
  // Looks the energy object up at each call, so it gives the new object's row after a test has
  // replaced the object with SetEo.
  TECalcResItem& GroupRow() { return January(group->Eo()); }

  TDatRoomGroup* group = nullptr;
  std::vector<TStandInRoom*> rooms;
};

TEST_F(TRoomGroupMonthTest, TheGroupAddsItsRoomsLossesAndSolarGains) {
  group->AddRoomsEoRows();
  const TECalcResItem& r = GroupRow();
  EXPECT_EQ(r.Qz, 3e9);
  EXPECT_EQ(r.Qw, 6e8);
  EXPECT_EQ(r.Qg, 9e7);
  EXPECT_EQ(r.Qa, 1.2e9);
  EXPECT_EQ(r.QaVmech, 1.5e8);
  EXPECT_EQ(r.QaVInf, 1.8e8);
  EXPECT_EQ(r.QaVmechinf, 2.1e7);
  EXPECT_EQ(r.QHGs, 9e8);
  for (double v : {r.QHGl, r.QHGi, r.Qh}) EXPECT_TRUE(IsNoValueFloat(v));
}

TEST_F(TRoomGroupMonthTest, EachGroupAddsItsRoomsAndItsResidentsAndFlatsGains) {
  EoOf(*group).D_Nres = 5;
  // One call runs the whole month: in the groups variant it adds the rooms' rows, turns the flows
  // of residents and flats into energy and then balances the row.
  group->CalcSeasonalEnergyMonth();
  const TECalcResItem& r = GroupRow();
  EXPECT_EQ(r.Qz, 3e9);
  EXPECT_EQ(r.QHGs, 9e8);
  // Two large flats with children, five residents, no parent's values.
  const double t = kJanuarySeconds;
  // 5 residents at 65 give 325, and over 2,678,400 s this is 8.7048e8.
  EXPECT_DOUBLE_EQ(r.QHGl, 5 * 65.0 * t);
  EXPECT_DOUBLE_EQ(r.QHGcw, (5 * 15.0 + 25.0 * 2) * t);
  EXPECT_DOUBLE_EQ(r.QHGc, 2 * 110.0 * t);
  EXPECT_DOUBLE_EQ(r.QHGos, 2 * (45.0 + 45.0) * t);
  EXPECT_DOUBLE_EQ(r.QHGel, 2 * 95.0 * t);
}

TEST_F(TRoomGroupMonthTest, WithoutChildrenTheLightingIsTheFlatsOwn) {
  EoOf(*group).D_Nres = 5;
  EoOf(*group).D_FlatsWithChild = 0;
  group->CalcSeasonalEnergyMonth();
  EXPECT_DOUBLE_EQ(GroupRow().QHGos, 2 * 45.0 * kJanuarySeconds);
}

TEST_F(TRoomGroupMonthTest, ABlankResidentsCountGivesNoResidentsGains) {
  // The stored count is the group's; blank, it counts none.
  ASSERT_TRUE(IsNoValueInt(EoOf(*group).Nres()));
  group->CalcSeasonalEnergyMonth();
  const TECalcResItem& r = GroupRow();
  EXPECT_EQ(r.QHGl, 0);
  EXPECT_DOUBLE_EQ(r.QHGcw, 25.0 * 2 * kJanuarySeconds);
  // The need of the month stays within the month's losses.
  EXPECT_TRUE(IsNoValueFloat(r.Qh) || (r.Qh >= 0 && r.Qh <= r.Qhtsum)) << r.Qh;
}

// In the building and zone variants the group's row gets the rooms' sums and nothing else: no
// gains of residents or flats are added, and the balance counter must stay at 0.
TEST_F(TRoomGroupMonthTest, InTheOtherVariantsTheGroupOnlyAddsItsRooms) {
  for (int32_t variant : {kCalcModeBuilding, kCalcModeZones}) {
    SCOPED_TRACE(variant);
    mode = variant;
    group->Eo()->ClearCalcValues();
    auto recording = std::make_unique<TRecordingEo>();
    TRecordingEo* eo = recording.get();
    group->SetEo(std::move(recording));
    group->CalcSeasonalEnergyMonth();
    EXPECT_EQ(GroupRow().Qz, 3e9);
    EXPECT_TRUE(IsNoValueFloat(GroupRow().QHGl));
    EXPECT_EQ(eo->Balances, 0);
  }
}

TEST_F(TRoomGroupMonthTest, AGroupWithoutHeatedRoomsKeepsItsGainsAndStillBalances) {
  for (bool heated : {false, true}) {
    SCOPED_TRACE(heated);
    auto recording = std::make_unique<TRecordingEo>();
    TRecordingEo* eo = recording.get();
    group->SetEo(std::move(recording));
    eo->D_Nres = 2;
    group->HasHeatedRooms = heated;
    group->CalcSeasonalEnergyMonth();
    // The flag for heated rooms decides about the gains, not about the balance, which runs once in
    // both passes.
    EXPECT_EQ(eo->Balances, 1);
    // The gains come before the balance, and only with heated rooms.
    if (heated)
      EXPECT_DOUBLE_EQ(eo->QHGlAtBalance, 2 * 65.0 * kJanuarySeconds);
    else
      EXPECT_TRUE(IsNoValueFloat(eo->QHGlAtBalance));
    // The sum over the rooms does not depend on the flag either. It is 3e9 and not 6e9 in the
    // second pass because the new energy object starts with a blank row.
    EXPECT_EQ(GroupRow().Qz, 3e9);
  }
}

// ---- the certificate's balances ----

TEST_F(TRoomGroupMonthTest, TheHeatingMonthBalancesTheRoomsRowsWithTheGroupsTimeConstant) {
  group->CMH = 1.65e7;
  TCustomDatE& h = *group->EcerH();
  h.YearRow().HtEcer = 80;
  h.YearRow().HvEcer = 20;
  for (size_t i = 0; i < rooms.size(); ++i) {
    TECalcResItem& r = January(&rooms[i]->EcerH);
    // The losses of both rooms come to 2 * (2e9 + 5e8) = 5e9 and the gains to 2 * (5e8 + 7.5e8) =
    // 2.5e9, a ratio of 0.5. Qh = 1 acts as a marker: the group has to balance its own sums, not
    // add up the rooms' needs.
    r.Qz = 2e9, r.Qw = 5e8, r.QHGs = 5e8, r.QHGi = 7.5e8, r.Qh = 1;
  }
  group->HasHeatedRooms = false;
  group->CalcHeatingMonth();
  EXPECT_TRUE(IsNoValueFloat(January(&h).Qz));
  group->HasHeatedRooms = true;
  // The run forms the month's time constant first.
  h.CalcTimeConstant(kJanuary);
  // Works with the Tau that CalcTimeConstant has just formed from the year's conductances and CMH,
  // so the order of the two calls matters.
  group->CalcHeatingMonth();
  const TECalcResItem& r = January(&h);
  EXPECT_EQ(r.Qz, 4e9);
  EXPECT_EQ(r.QHGs, 1e9);
  EXPECT_EQ(r.QHGi, 1.5e9);
  // tau = Cm / (3600 H), a = 1 + tau / 15, gamma = QHGsum / Qhtsum.
  const double tau = 1.65e7 / (3600 * 100.0), a = 1 + tau / 15, gamma = 2.5e9 / 5e9;
  // With tau about 45.8 hours, a is about 4.056, and gamma 0.5 gives a utilisation of about 0.969,
  // which leaves a need of about 2.58e9. The expression suits a gamma other than 1, where it would
  // become 0 / 0.
  const double eta = (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
  EXPECT_NEAR(r.Tau, tau, 1e-9);
  EXPECT_NEAR(r.Etam, eta, 1e-12);
  EXPECT_NEAR(r.Qh, 5e9 - eta * 2.5e9, 1e-3);
}

TEST_F(TRoomGroupMonthTest, TheCoolingRowsComeFromTheRoomsCooledForTheCertificate) {
  // Only the second room counts for cooling, so the group must end with that room's 2e8; 3e8 would
  // mean that the flag was ignored.
  rooms[1]->CooledForECer = true;
  for (size_t i = 0; i < rooms.size(); ++i) January(&rooms[i]->EcerC).Qz = 1e8 * static_cast<double>(i + 1);
  group->HasCooledRooms = false;
  group->CalcCoolingMonth();
  EXPECT_TRUE(IsNoValueFloat(January(group->EcerC()).Qz));
  // Called directly, the sum goes by the rooms' own flags and does not ask HasCooledRooms, which
  // is still false. Skipping the month for that flag belongs to CalcCoolingMonth.
  group->AddRoomsEcerCRows();
  EXPECT_EQ(January(group->EcerC()).Qz, 2e8);
}

TEST_F(TRoomGroupMonthTest, TheRoomsConductancesOfTheMonth) {
  for (size_t i = 0; i < rooms.size(); ++i) {
    const double k = static_cast<double>(i + 1);
    rooms[i]->CooledForECer = true;
    January(&rooms[i]->EcerH).HtEcer = 10 * k;
    January(&rooms[i]->EcerH).HvEcer = 3 * k;
    January(&rooms[i]->EcerC).HtEcer = 100 * k;
    January(&rooms[i]->EcerC).HvEcer = 30 * k;
  }
  group->AddRoomsEcerHConductances();
  group->AddRoomsEcerCConductances();
  EXPECT_EQ(January(group->EcerH()).HtEcer, 30);
  EXPECT_EQ(January(group->EcerH()).HvEcer, 9);
  EXPECT_EQ(January(group->EcerC()).HtEcer, 300);
  EXPECT_EQ(January(group->EcerC()).HvEcer, 90);
  // The losses stay the rooms' own.
  EXPECT_TRUE(IsNoValueFloat(January(group->EcerH()).Qz));
}

TEST_F(TRoomGroupMonthTest, TheMonthFractionsFollowTheirFlagsAndTheGroupsRooms) {
  // The fraction of a month compares it with its neighbours, for January with December and
  // February, so the whole year needs rows with values.
  for (int32_t m = 1; m <= 12; ++m) {
    TECalcResItem& r = group->EcerH()->Row(m);
    r.Gama = 0.5, r.a = 4, r.Qh = 7;
  }
  // The first flag is for heating and the second for cooling; the heating row stays blank although
  // the other flag is set.
  group->CalcMonthFractions(false, true);
  EXPECT_TRUE(IsNoValueFloat(January(group->EcerH()).F));
  group->CalcMonthFractions(true, false);
  // (a + 1) / a = 1.25 lies above every neighbouring ratio: the whole month counts.
  EXPECT_EQ(January(group->EcerH()).F, 1);
  EXPECT_EQ(January(group->EcerH()).Qhfcor, 7);
}

// ---- the year ----

TEST_F(TRoomGroupEnergyTest, TheYearHandsTheGroupsCapacityAndCoefficientsToItsZoneAndTheBuilding) {
  // The building lives on the stack and outside the part tree, so the global pointer to it has to
  // be reset before the test returns.
  TStandInZone building;
  BuildPartGlobals().Building = &building;
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  TDatRoomGroup* group = AddGroup(1, 1, 120);
  std::vector<TStandInRoom*> rooms;
  for (int i = 0; i < 2; ++i) {
    rooms.push_back(Add(MakeRoom(60, 150, 20), 2));
    rooms.back()->CooledForECer = true;
  }
  for (bool heating : {true, false}) {
    SCOPED_TRACE(heating);
    double TCustomDatBuildPart::*cm = heating ? &TCustomDatBuildPart::CMH : &TCustomDatBuildPart::CMC;
    const auto object = [heating](const TDatBuildPartWithE& part) { return heating ? part.EcerH() : part.EcerC(); };
    group->*cm = 1.65e7;
    // The zone starts with a capacity of its own, which shows that the group's is added and does
    // not overwrite it: 1e6 + 1.65e7 = 1.75e7.
    zone->*cm = 1e6;
    for (size_t i = 0; i < rooms.size(); ++i) {
      TCustomDatE& e = heating ? static_cast<TCustomDatE&>(rooms[i]->EcerH) : rooms[i]->EcerC;
      e.YearRow().HtEcer = i == 0 ? 30 : 50;
      e.YearRow().HvEcer = 10;
    }
    if (heating)
      group->SumHeatingYear();
    else
      group->SumCoolingYear();
    const TECalcResItem& year = object(*group)->YearRow();
    EXPECT_EQ(year.HtEcer, 80);
    EXPECT_EQ(year.HvEcer, 20);
    // tau = Cm / (3600 (Ht + Hv)).
    EXPECT_NEAR(year.Tau, 1.65e7 / (3600 * 100.0), 1e-9);
    EXPECT_EQ(zone->*cm, 1e6 + 1.65e7);
    // The building receives the group's capacity alone, without the zone's 1e6, so the group's
    // share must not be passed up as the zone's total.
    EXPECT_EQ(building.*cm, 1.65e7);
    for (const TDatBuildPartWithE* above :
         {static_cast<const TDatBuildPartWithE*>(zone), static_cast<const TDatBuildPartWithE*>(&building)}) {
      EXPECT_EQ(object(*above)->YearRow().HtEcer, 80);
      EXPECT_EQ(object(*above)->YearRow().HvEcer, 20);
    }
  }
  ClearParts();
  BuildPartGlobals().Building = nullptr;
}

// ---- the record and the stream ----

TEST_F(TRoomGroupEnergyTest, TheInputsAreCheckedThroughTheGroupsRecord) {
  global->Global->PF_CalcE0->SetAsBoolean(true);
  TDatRoomGroup* group = AddGroup(0, 1, 60);
  group->SetSymbol("M1");
  Collect();
  EXPECT_TRUE(group->CheckEoData());
  EXPECT_EQ(writer.Count(), 0);
  // Read from a file beyond the range.
  EoOf(*group).SetD_ForNres("20000");
  // Set directly on the object, the number passes by the field's entry check, so CheckEoData has
  // to find it.
  EoOf(*group).D_Nres = 20000;
  EXPECT_FALSE(group->CheckEoData());
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->MsgId & 0xFFFF, 1130u);
}

TEST_F(TRoomGroupEnergyTest, AChangeOfTheGroupEvaluatesItsEnergyInputsAgain) {
  TDatRoomGroup* group = AddGroup(0, 1, 60);
  TDatEoRoomGroup& eo = EoOf(*group);
  // Set past the fields, the texts have no values yet; NotifyChanged evaluates them to 60 and 80.
  eo.D_ForResHG = "2*30";
  eo.D_ForQel = "2*40";
  group->NotifyChanged();
  EXPECT_EQ(eo.D_ResHG, 60);
  EXPECT_EQ(eo.D_Qel, 80);
  EXPECT_EQ(eo.ResHG(), 60);
}

TEST_F(TRoomGroupEnergyTest, TheInputsTravelWithTheGroup) {
  TDatRoomGroup* group = AddGroup(0, 2, 60);
  group->SetSymbol("M1");
  TDatEoRoomGroup& eo = EoOf(*group);
  module->LinkGroup(group);
  module->Field("PF_Nres")->SetAsString("4");
  module->Field("PF_Qlight")->SetAsString("33");
  module->Field("PF_ResHG")->SetAsString("70");
  eo.D_FlatsWithChild = 0;
  module->LinkGroup(nullptr);
  ASSERT_EQ(eo.Nres(), 4);
  EXPECT_FALSE(eo.IsEmpty());

  auto out = TObjectStream::CreateMemory();
  group->Store(*out);
  const std::string bytes = out->MemoryData();
  auto in = TObjectStream::CreateMemory(bytes);
  TDatRoomGroup loaded;
  loaded.Load(*in);
  // Loading has to end exactly at the last byte; otherwise whatever follows the group in a stream
  // would be read from a wrong place.
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  std::unique_ptr<TStreamableObject> copy;
  group->GetCopy(copy);
  for (TDatRoomGroup* g : {&loaded, ClassCast<TDatRoomGroup>(copy.get())}) {
    const TDatEoRoomGroup& e = EoOf(*g);
    EXPECT_EQ(e.D_Nres, 4);
    EXPECT_EQ(e.D_ForQlight, "33");
    EXPECT_EQ(e.D_Qlight, 33);
    EXPECT_EQ(e.D_ResHG, 70);
    EXPECT_EQ(e.D_FlatsWithChild, 0);
    EXPECT_TRUE(IsNoValueFloat(e.D_Qc));
    EXPECT_EQ(e.GetRegistrationCode(), 0x0400026Bu);
    EXPECT_EQ(g->EcerH()->GetRegistrationCode(), 0x0400026Fu);
    EXPECT_EQ(g->EcerC()->GetRegistrationCode(), 0x04000272u);
  }
  // The object's record: its class, the values of both records.
  auto record = TObjectStream::CreateMemory();
  record->Put(eo);
  const std::string part = record->MemoryData();
  EXPECT_NE(bytes.find(part), std::string::npos);
  // Its results: the rows' results, then the result texts of both records.
  auto rows = TObjectStream::CreateMemory(), texts = TObjectStream::CreateMemory(),
       results = TObjectStream::CreateMemory();
  // The qualified name calls the base class's version, which writes the rows alone; the object's
  // own StoreExt adds the texts after them.
  eo.TCustomDatE::StoreExt(*rows);
  module->R_DataEo2025().StoreResultTextsOf(*texts, &eo);
  module->R_DataEo13790().StoreResultTextsOf(*texts, &eo);
  eo.StoreExt(*results);
  EXPECT_EQ(results->MemoryData(), rows->MemoryData() + texts->MemoryData());
}

TEST_F(TRoomGroupEnergyTest, AnObjectWrittenWithTheSeasonalDemandsRecordsStillReads) {
  // As the group's object was written while it had the inputs of a part's.
  TDatEo before;
  before.SetD_ForNres("7");
  before.D_Nres = 7;
  before.D_ForResHG = "70";
  before.D_ResHG = 70;
  before.D_ForNflat50 = "3";
  before.D_Nflat50 = 3;
  before.D_ForQHW100 = "30";
  before.D_QHW100 = 30;
  auto s = TObjectStream::CreateMemory();
  energy->R_Data2025().StoreValuesOf(*s, &before);
  energy->R_Data13790().StoreValuesOf(*s, &before);
  const std::string bytes = s->MemoryData();
  auto in = TObjectStream::CreateMemory(bytes);
  TDatEoRoomGroup eo;
  eo.Load(*in);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(eo.D_Nres, 7);
  EXPECT_EQ(eo.D_ResHG, 70);
  // The 30 typed for large flats must not turn into the group's own per-flat value.
  EXPECT_TRUE(IsNoValueFloat(eo.D_QHW));
}

TEST_F(TRoomGroupEnergyTest, AGroupsResidentsInItsOwnRecordReachItsEnergyObject) {
  // The energy object without residents, the group's record with them.
  TDatRoomGroup* group = AddGroup(0, 1, 60);
  group->SetSymbol("M1");
  // A second group that lends its record only: the stream below takes the part, the certificate
  // and the gains from group, and the values with 6 residents from counted.
  TDatRoomGroup* counted = AddGroup(0, 1, 60);
  counted->SetSymbol("M1");
  EoOf(*counted).SetD_ForNres("6");
  EoOf(*counted).D_Nres = 6;
  auto s = TObjectStream::CreateMemory();
  WriteOldEnergyPartRecord(*s, *group, 0);
  s->WriteWord(0);
  module->R_Data().StoreValuesOf(*s, counted);
  StoreECerInPart(*group->Certificate(), *s);
  StoreGainsInPart(*group->HeatGains(), *s);
  const std::string bytes = s->MemoryData();
  auto in = TObjectStream::CreateMemory(bytes);
  TDatRoomGroup loaded;
  loaded.Load(*in);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  // The 6 stood in the group's record alone, so Load has to carry it over into the energy object;
  // GetNres then gives the same number.
  EXPECT_EQ(EoOf(loaded).D_Nres, 6);
  EXPECT_EQ(loaded.GetNres(), 6);
}

}  // namespace
}  // namespace hqz::test
