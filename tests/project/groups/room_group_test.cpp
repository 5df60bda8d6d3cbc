/*
 * Checks what a room group derives from its own inputs, what it takes from its parent zone or the
 * global data, and what it reports about ventilation. The tests build a small tree by adding parts
 * in order with a level, call the group's getters or checks, then compare values or the message
 * ids gathered in a shared writer. The global data and the two data modules are made before the
 * parts and released after them. Later tests pass a group through memory streams in current and
 * older layouts and follow the record links of the module.
 */
#include "project/groups/room_group.h"

#include <memory>
#include <string>
#include <vector>

#include "core/base/core_globals.h"
#include "core/base/format.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "energy/certificate/ecer_records.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/global_data_scope.h"
#include "project/buildparts/old_part_records.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/group_messages.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz::test {
namespace {

// A zone whose inputs are fixed numbers none of the global defaults has.
class TValuedZone : public TStandInZone {
 public:
  int32_t GetUseType() const override { return 41; }
  int32_t GetTight() const override { return 2; }
  int32_t GetConstrType() const override { return 4; }
  int32_t GetHeatingType() const override { return 5; }
  int32_t GetCoolingType() const override { return 2; }
  int32_t GetHeatImpairment() const override { return 1; }
  int32_t GetQregType() const override { return 1; }
  int32_t GetBuildingType() const override { return 12; }
  int32_t GetBuildingWTType() const override { return 3; }
  // Halves and quarters are exact in binary, so the test below can compare these doubles with
  // EXPECT_EQ instead of a tolerance.
  double GetHeatingTime() const override { return 3.5; }
  double GetHeatImpairmentdT() const override { return 2.5; }
  double GetN50() const override { return 7.25; }
  double GetCmA() const override { return 123.5; }
};

// Holds the global data, the ventilation and group modules and the error writer shared by the
// tests. Pointers returned by the Add helpers belong to the tree and are stale after ClearParts.
class TRoomGroupTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterRoomGroupClasses();
    global = std::make_unique<TGlobalDataScope>();
    vent = std::make_unique<TDM_DatVent>();
    module = std::make_unique<TDM_DatRoomGroup>();
  }
  void TearDown() override {
    SetErrorsWriter(before);
    SetCollectingErrors(false);
    // The separator is a process-wide setting, and the remarks test changes it to a comma; without
    // this line that comma would reach the number formatting of later tests.
    CoreGlobals().DecimalSeparator = ".";
    // The parts go while the modules and the global data still exist; those then follow in the
    // reverse of the order SetUp made them.
    ClearParts();
    module.reset();
    vent.reset();
    global.reset();
    TBuildPartTest::TearDown();
  }

  // Position in the tree comes from the order of adding and the level: a group added at level 1
  // right after a zone at level 0 has that zone as its parent, while a group added at level 0 has
  // none.
  TDatRoomGroup* AddGroup(int32_t level) { return Add(std::make_unique<TDatRoomGroup>(), level); }

  // A room ventilated by a system of Type with the typed supply and exhaust.
  TStandInRoom* AddVentRoom(int32_t level, int32_t type, double vsu, double vex) {
    auto room = MakeRoom(20, 50, 20);
    auto system = std::make_unique<TDatVentSystem>();
    system->D_Vtype = type;
    // The text marks the supply as typed; the number that the balance adds up is the one put into
    // D_Vsu on the next line. The exhaust works the same way.
    system->SetD_ForVsu("x");
    system->D_Vsu = vsu;
    system->SetD_ForVex("x");
    system->D_Vex = vex;
    // The system has to be filled in before this move, because the local pointer is empty
    // afterwards and the room owns the object.
    room->SetVentSystem(std::move(system));
    return Add(std::move(room), level);
  }

  // The items stay in the writer instead of being shown.
  void Collect() {
    before = SetErrorsWriter(&writer);
    SetCollectingErrors(true);
  }
  // Keeps the low 16 bits of the ids in the order the items were written, so an expected list also
  // fixes the order: {1207, 1208} does not match the same two messages reversed.
  std::vector<int32_t> Messages() const {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < writer.Count(); ++i) ids.push_back(writer.Item(i)->MsgId & 0xFFFF);
    return ids;
  }

  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatRoomGroup> module;
  // Gathers over the whole test, so a test that checks several cases calls Reset between them or
  // expects the earlier items to be still there.
  TErrorsWriter writer;
  TCustomErrorsWriter* before = nullptr;
};

TEST_F(TRoomGroupTest, FlatCountAndSizeClasses) {
  struct TCase {
    int32_t Stored;
    double F;
    int32_t Flats;
    bool Small, Medium, Large;
  };
  // The class depends on the area per flat: 98 / 2 = 49 is small, 100 / 2 = 50 and 100 / 1 = 100
  // are medium, 100.5 is large. A missing count stands for one flat, so 60 is medium. A negative
  // count becomes 0 flats and an area of 0 is no size, and neither falls into a class.
  const TCase cases[] = {
      {kNoValueInt, 60, 1, false, true, false}, {-3, 60, 0, false, false, false}, {2, 98, 2, true, false, false},
      {2, 100, 2, false, true, false},          {1, 100, 1, false, true, false},  {1, 100.5, 1, false, false, true},
      {1, 0, 1, false, false, false},
  };
  TDatRoomGroup* group = AddGroup(0);
  group->SetD_ForF("x");
  for (const TCase& c : cases) {
    group->D_FlatsNo = c.Stored;
    group->D_F = c.F;
    EXPECT_EQ(group->GetFlatsNo(), c.Flats) << c.Stored;
    EXPECT_EQ(group->IsSmallFlatsGroup(), c.Small) << c.Stored << " " << c.F;
    EXPECT_EQ(group->IsMediumFlatsGroup(), c.Medium) << c.Stored << " " << c.F;
    EXPECT_EQ(group->IsLargeFlatsGroup(), c.Large) << c.Stored << " " << c.F;
  }
  group->SetD_ForFh("90");
  group->D_Fh = 90;
  group->D_FlatsNo = 3;
  EXPECT_DOUBLE_EQ(group->GetFlatAf(), 30);
  // A count of -1 is read as 0 flats, so there is nothing to divide by and both areas come back as
  // "no value" instead of an infinite or negative number.
  group->D_FlatsNo = -1;
  EXPECT_TRUE(IsNoValueFloat(group->GetFlatAf()));
  EXPECT_TRUE(IsNoValueFloat(group->GetAreaPerFlat()));
}

TEST_F(TRoomGroupTest, DefaultsComeFromTheZoneElseTheGlobalData) {
  TDM_DatGlobalHQZ& g = *global->Global;
  // Added before the zone and at level 0, so it has no zone above it and must fall through to the
  // global data.
  TDatRoomGroup* underBuilding = AddGroup(0);
  Add(std::make_unique<TValuedZone>(), 0);
  TDatRoomGroup* underZone = AddGroup(1);
  // The getters are held as member pointers so that one loop can ask both groups the same
  // question; Name tells in a failure which getter was wrong.
  struct TCase {
    const char* Name;
    int32_t (TDatRoomGroup::*Get)() const;
    int32_t Zone;
    int32_t Global;
  };
  const TCase ints[] = {
      {"UseType", &TDatRoomGroup::GetUseType, 41, g.PF_DefUseType->GetAsInteger()},
      {"Tight", &TDatRoomGroup::GetTight, 2, g.PF_DefTight->GetAsInteger()},
      {"ConstrType", &TDatRoomGroup::GetConstrType, 4, g.PF_DefConstrType->GetAsInteger()},
      {"HeatingType", &TDatRoomGroup::GetHeatingType, 5, g.PF_DefHeatingType->GetAsInteger()},
      {"CoolingType", &TDatRoomGroup::GetCoolingType, 2, g.PF_DefCoolingType->GetAsInteger()},
      {"HeatImpairment", &TDatRoomGroup::GetHeatImpairment, 1, g.PF_DefHeatImpairment->GetAsInteger()},
      {"QregType", &TDatRoomGroup::GetQregType, 1, g.PF_DefQregType->GetAsInteger()},
      {"BuildingType", &TDatRoomGroup::GetBuildingType, 12, g.PF_DefBuildingType->GetAsInteger()},
      {"BuildingWTType", &TDatRoomGroup::GetBuildingWTType, 3, g.PF_DefBuildingWTType->GetAsInteger()},
  };
  for (const TCase& c : ints) {
    EXPECT_EQ((underZone->*c.Get)(), c.Zone) << c.Name;
    EXPECT_EQ((underBuilding->*c.Get)(), c.Global) << c.Name;
  }
  EXPECT_EQ(underZone->GetHeatingTime(), 3.5);
  EXPECT_EQ(underZone->GetHeatImpairmentdT(), 2.5);
  EXPECT_EQ(underZone->GetN50(), 7.25);
  EXPECT_EQ(underZone->GetCmA(), 123.5);
  EXPECT_EQ(underBuilding->GetN50(), g.PF_DefN50->GetAsFloat());
  EXPECT_EQ(underBuilding->GetCmA(), g.PF_DefCM->GetAsFloat());
  EXPECT_EQ(underBuilding->GetHeatingTime(), g.PF_DefHeatingTime->GetAsFloat());
  // The zone is the direct parent here, so both calls give the same object. The group outside a
  // zone gets a null pointer, which callers have to expect.
  EXPECT_EQ(underZone->GetParentZone(), underZone->GetParentBuildPart());
  EXPECT_EQ(underBuilding->GetParentZone(), nullptr);
  // The group's own value wins over the zone's.
  underZone->SetD_UseType(7);
  EXPECT_EQ(underZone->GetUseType(), 7);
}

TEST_F(TRoomGroupTest, HeatCapacityByConstructionType) {
  TDatRoomGroup* group = AddGroup(0);
  // The index is the construction type, so type 2 gives 370. Type 5, one past the table, must give
  // "no value" rather than a neighbouring entry.
  const double expected[] = {110, 165, 370, 80, 260};
  for (int32_t type = 0; type < 5; ++type) {
    group->SetD_ConstrType(type);
    EXPECT_DOUBLE_EQ(group->GetCmA(), expected[type]) << type;
  }
  group->SetD_ConstrType(5);
  EXPECT_TRUE(IsNoValueFloat(group->GetCmA()));
  // A typed capacity is its formula's value, evaluated by the module's field.
  group->SetD_ForCmA("300");
  // The stored number is set to 0 and the type is still 5, which has no table value, so 300 can
  // come from nowhere but the evaluated text.
  group->D_CmA = 0;
  EXPECT_DOUBLE_EQ(group->GetCmA(), 300);
}

TEST_F(TRoomGroupTest, N50FromTheTightnessTable) {
  global->Global->PF_DefBuildingType->SetAsInteger(3);
  TDatRoomGroup* group = AddGroup(0);
  group->D_Tight = 1;
  // The group has neither a type of its own nor a zone, so this reads the 3 set in the global
  // data. Both that type and the group's own tightness of 1 pick the table value.
  const int32_t type = group->GetBuildingType();
  ASSERT_FALSE(IsNoValueInt(type));
  EXPECT_EQ(group->GetN50(), GetN50Default(type, 1));
}

TEST_F(TRoomGroupTest, ReheatFactorStates) {
  TDatRoomGroup* group = AddGroup(0);
  // A group known to have no set-back has the factor 0, which is a real value and differs from the
  // "no value" results further down.
  group->SetD_HeatImpairment(0);
  EXPECT_EQ(group->GetFrh(), 0);
  EXPECT_EQ(group->GetFrhState(), 0);
  // A light group of a residential building needs none.
  global->Global->PF_DefBuildingType->SetAsInteger(0);
  group->SetD_HeatImpairment(1);
  group->SetD_ConstrType(0);
  EXPECT_TRUE(IsNoValueFloat(group->GetFrh()));
  EXPECT_EQ(group->GetFrhState(), kFrhResidentialNotHeavy);
  // A heavy group of another building reads the table; without a set-back
  // given here or in the project it has no factor.
  global->Global->PF_DefBuildingType->SetAsInteger(3);
  group->SetD_ConstrType(3);
  group->SetD_ForHeatingTime("2");
  group->D_HeatingTime = 2;
  group->SetD_ForHeatImpairmentdT("3");
  group->D_HeatImpairmentdT = 3;
  ASSERT_FALSE(IsNoValueFloat(group->GetFrh()));
  // Both places are cleared because the getter falls back to the project's default; with the
  // group's value alone removed, the default would still supply one.
  group->SetD_HeatImpairment(kNoValueInt);
  global->Global->PF_DefHeatImpairment->SetAsInteger(kNoValueInt);
  ASSERT_TRUE(IsNoValueInt(group->GetHeatImpairment()));
  EXPECT_TRUE(IsNoValueFloat(group->GetFrh()));
  // State 0 does not prove that a factor exists: it goes with the factor 0 at the start of this
  // test and with a missing factor here. Callers must test the factor itself.
  EXPECT_EQ(group->GetFrhState(), 0);
}

TEST_F(TRoomGroupTest, AirBalanceOfTheMechanicalGroupSystem) {
  struct TCase {
    double Vsu, Vex;
    int32_t Type;
    std::vector<int32_t> Expected;
  };
  // The smaller nonzero flow is 100, so the difference reads as a percentage. A difference of 10
  // is accepted, 50 gives 1211 or 1213 and anything above it here, 51 or 60, gives 1212 or 1214.
  // With type 2 a missing supply gives 1210 and a missing exhaust 1209; with type 1 a missing
  // supply is accepted.
  const TCase cases[] = {
      {100, 150, 2, {1211}}, {100, 151, 2, {1212}}, {100, 110, 2, {}},   {110, 100, 2, {}}, {150, 100, 2, {1213}},
      {160, 100, 2, {1214}}, {0, 100, 2, {1210}},   {100, 0, 2, {1209}}, {0, 100, 1, {}},   {100, 0, 1, {1209}},
  };
  for (const TCase& c : cases) {
    // Destroys the group of the previous turn together with its room, so the group has to be added
    // anew before use.
    ClearParts();
    writer.Reset();
    TDatRoomGroup* group = AddGroup(0);
    group->GetVentSystem()->D_Vtype = c.Type;
    AddVentRoom(1, c.Type, c.Vsu, c.Vex);
    Collect();
    const bool ok = group->CheckResults();
    EXPECT_EQ(Messages(), c.Expected) << c.Vsu << " " << c.Vex << " " << c.Type;
    // CheckResults still returns true after 1211 and 1213, which are remarks; the other ids in the
    // table make it fail. The empty test comes first because Expected[0] does not exist for an
    // accepted balance.
    const bool fatal = !c.Expected.empty() && c.Expected[0] != 1211 && c.Expected[0] != 1213;
    EXPECT_EQ(ok, !fatal) << c.Vsu << " " << c.Vex;
  }
  // The excess in percent, after the two sums.
  ClearParts();
  writer.Reset();
  TDatRoomGroup* group = AddGroup(0);
  group->SetSymbol("G1");
  group->GetVentSystem()->D_Vtype = 2;
  AddVentRoom(1, 2, 100, 130);
  Collect();
  group->CheckResults();
  ASSERT_EQ(writer.Count(), 1);
  const TErrorItem& item = *writer.Item(0);
  EXPECT_EQ(item.GetLevel(), 7);
  EXPECT_EQ(item.ErrorType, kErrTypeRoomGroup);
  EXPECT_EQ(item.GetTextParam(0), "G1");
  // The exhaust of 130 comes first, then the supply of 100. The excess is measured against the
  // supply: (130 - 100) / 100 = 30 percent, compared with a tolerance because it is calculated.
  EXPECT_DOUBLE_EQ(item.GetFloatParam(0), 130);
  EXPECT_DOUBLE_EQ(item.GetFloatParam(1), 100);
  EXPECT_NEAR(item.GetFloatParam(2), 30, 1e-9);
}

TEST_F(TRoomGroupTest, NoMechanicalRoomGivesNoBalanceMessage) {
  TDatRoomGroup* group = AddGroup(0);
  group->GetVentSystem()->D_Vtype = 2;
  // The group's system is still of type 2, but its one room is of type 0, so the zero sums must
  // not be reported as missing supply or exhaust.
  AddVentRoom(1, 0, 0, 0);
  Collect();
  EXPECT_TRUE(group->CheckResults());
  EXPECT_EQ(writer.Count(), 0);
}

TEST_F(TRoomGroupTest, CurrentRoomMessages) {
  TDatRoomGroup* group = AddGroup(0);
  group->GetVentSystem()->D_Vtype = 2;
  AddVentRoom(1, 2, 0, 0);
  Collect();
  group->CheckMechanicalVentilationForRoom(writer, "P1");
  EXPECT_EQ(Messages(), (std::vector<int32_t>{1207, 1208}));
  EXPECT_EQ(writer.Item(0)->GetTextParam(2), "P1");
  EXPECT_EQ(writer.Item(0)->GetLevel(), kMessageLevelFatal);
  writer.Reset();
  // The room keeps type 2; changing the group's system alone drops 1208, so the group's type
  // decides which flows are required.
  group->GetVentSystem()->D_Vtype = 1;
  group->CheckMechanicalVentilationForRoom(writer, "P1");
  EXPECT_EQ(Messages(), (std::vector<int32_t>{1207}));
}

TEST_F(TRoomGroupTest, OutsideAZoneInThePerZoneEnergyVariant) {
  global->Global->PF_CalcE0->SetAsBoolean(true);
  BuildPartGlobals().EnergyNeed.CalcMode = [] { return kCalcModeZones; };
  // Comes before the zone and at level 0, so it stays outside it; the second group at level 1 lies
  // inside.
  TDatRoomGroup* loose = AddGroup(0);
  Add(std::make_unique<TStandInZone>(), 0);
  TDatRoomGroup* inZone = AddGroup(1);
  Collect();
  inZone->CheckData();
  EXPECT_EQ(Messages(), std::vector<int32_t>{});
  EXPECT_FALSE(loose->CheckData());
  // The writer was not reset after the first check, so a list of one id also confirms that the
  // group inside the zone added nothing.
  EXPECT_EQ(Messages(), std::vector<int32_t>{1201});
  EXPECT_EQ(writer.Item(0)->GetLevel(), kMessageLevelFatal);
}

TEST_F(TRoomGroupTest, ResultsRemarksKeepAPointAndStayTheSame) {
  CoreGlobals().DecimalSeparator = ",";
  // The program's own formatting follows the separator...
  EXPECT_EQ(Format("%.2f", {1.5}), "1,50");
  // ...the packed remarks never do.
  EXPECT_EQ(TDatRoomGroup::PackResultsRemarks(1.5, 12.345, "uwagi"), "1.50|$|12.35|$>uwagi");
  TDatRoomGroup* group = AddGroup(0);
  group->SetRemarks("Mieszkanie");
  auto results = [&] {
    auto s = TObjectStream::CreateMemory();
    group->StoreResults(*s);
    return s->MemoryData();
  };
  // Storing the results puts the packed numbers in front of the remarks in the stream. Were they
  // left in the group as well, the second pass would pack them again and its bytes would differ.
  const auto first = results();
  EXPECT_EQ(results(), first);
  EXPECT_EQ(group->GetRemarks(), "Mieszkanie");
  const std::string text(first.begin(), first.end());
  EXPECT_NE(text.find("|$>Mieszkanie"), std::string::npos);
  EXPECT_EQ(text.find("|$>|$>"), std::string::npos);
}

TEST_F(TRoomGroupTest, StreamRoundTripAndCopy) {
  TDatRoomGroup* group = AddGroup(3);
  group->SetSymbol("M1");
  group->D_FlatsNo = 4;
  // The blanks around the number are deliberate: the text reads back as "4" from both the loaded
  // group and the copy.
  group->SetD_ForFlatsNo("  4 ");
  group->D_ForN50 = "2.5";
  group->D_N50 = 2.5;
  group->SetD_CoolingType(1);
  auto out = TObjectStream::CreateMemory();
  group->Store(*out);
  const std::string bytes = out->MemoryData();
  auto in = TObjectStream::CreateMemory(bytes);
  TDatRoomGroup loaded;
  loaded.Load(*in);
  // Load has to consume exactly the bytes Store wrote; one byte more or less would shift whatever
  // follows in the same stream.
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(loaded.GetSymbol(), "M1");
  EXPECT_EQ(loaded.D_FlatsNo, 4);
  EXPECT_EQ(loaded.GetD_ForFlatsNo(), "4");
  EXPECT_EQ(loaded.D_ForN50, "2.5");
  EXPECT_EQ(loaded.D_N50, 2.5);
  EXPECT_EQ(loaded.GetD_CoolingType(), 1);
  EXPECT_EQ(loaded.GetTreeLevel(), 3);
  EXPECT_EQ(loaded.GetTyp(), TDatRoomGroup::kItemType);
  EXPECT_NE(ClassCast<TDatEcerHRoomGroup>(loaded.EcerH()), nullptr);
  EXPECT_NE(ClassCast<TDatEcerCRoomGroup>(loaded.EcerC()), nullptr);
  EXPECT_NE(ClassCast<TDatEoRoomGroup>(loaded.Eo()), nullptr);

  std::unique_ptr<TStreamableObject> copy;
  group->GetCopy(copy);
  auto* c = ClassCast<TDatRoomGroup>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->D_FlatsNo, 4);
  EXPECT_EQ(c->GetD_ForFlatsNo(), "4");
  // The copy has its own certificate and gains, and their Owner points to the copy. A shared
  // object or an old owner would tie the copy to the source group's lifetime.
  EXPECT_NE(c->Certificate(), group->Certificate());
  EXPECT_EQ(c->Certificate()->Owner, c);
  EXPECT_EQ(c->HeatGains()->Owner, c);
  EXPECT_EQ(c->GetHeatGains(2), c->HeatGains());
}

TEST_F(TRoomGroupTest, OlderFilesGiveDefaultGainsAndNoCoolingType) {
  TDatRoomGroup* group = AddGroup(2);
  group->SetSymbol("M1");
  group->D_FlatsNo = 3;
  group->SetD_ForFlatsNo("3");
  group->SetD_CoolingType(1);
  // The group's record as a file of that version holds it.
  const auto record = [&](int version) {
    // Builds the record in stream order: energy part, tree level, the group's fields, certificate,
    // gains. From version 0 up the certificate and gains are real; below 0 and down to kFile450 a
    // blank certificate is written and no gains; before kFile450 neither is written.
    auto s = TObjectStream::CreateMemory();
    WriteOldEnergyPartRecord(*s, *group, version);
    s->WriteWord(static_cast<uint16_t>(group->GetTreeLevel()));
    module->R_Data().StoreValuesOf(*s, group);
    if (version >= 0)
      StoreECerInPart(*group->Certificate(), *s);
    else if (version >= kFile450)
      BlankECerRecord(*s, version);
    if (version >= 0) StoreGainsInPart(*group->HeatGains(), *s);
    return s->MemoryData();
  };
  // The newest layout is the group's own record, byte for byte.
  auto now = TObjectStream::CreateMemory();
  group->Store(*now);
  // This must hold before the older layouts mean anything, so a mismatch stops the test here.
  ASSERT_EQ(record(0), now->MemoryData());
  for (int version : {kFile460, kFile401, kFile400}) {
    SCOPED_TRACE(version);
    const std::string bytes = record(version);
    auto in = TObjectStream::CreateMemory(bytes);
    // Load picks the layout by the stream's version, so it has to be set before loading.
    in->Version = version;
    TDatRoomGroup loaded;
    loaded.Load(*in);
    EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(loaded.GetSymbol(), "M1");
    EXPECT_EQ(loaded.GetTreeLevel(), 2);
    EXPECT_EQ(loaded.D_FlatsNo, 3);
    // The source group has cooling type 1, but the older record does not bring it back, so the
    // loaded group is left without a value.
    EXPECT_TRUE(IsNoValueInt(loaded.GetD_CoolingType()));
    ASSERT_NE(loaded.HeatGains(), nullptr);
    EXPECT_EQ(loaded.HeatGains()->Owner, &loaded);
    EXPECT_TRUE(IsNoValueInt(loaded.HeatGains()->Function));
    ASSERT_NE(loaded.Certificate(), nullptr);
    EXPECT_EQ(loaded.Certificate()->Owner, &loaded);
    // The certificate balances of the group's own kinds, fresh where the file had none.
    EXPECT_NE(ClassCast<TDatEcerHRoomGroup>(loaded.EcerH()), nullptr);
    EXPECT_NE(ClassCast<TDatEcerCRoomGroup>(loaded.EcerC()), nullptr);
    EXPECT_EQ(loaded.EcerH()->OwnerPart(), &loaded);
    EXPECT_EQ(loaded.EcerC()->OwnerPart(), &loaded);
  }
}

TEST_F(TRoomGroupTest, TheModuleHoldsItsSlotAndTheGroupRecords) {
  EXPECT_EQ(ProjectModules().Groups, module.get());
  EXPECT_EQ(DM_DatRoomGroup(), module.get());
  TDatRoomGroup* group = AddGroup(0);
  module->LinkGroup(group);
  EXPECT_EQ(module->GetCurrentGroup(), group);
  EXPECT_EQ(module->R_DataVent().LinkedObject(), group->GetVentSystem());
  ASSERT_NE(module->Field("PF_FlatsNo"), nullptr);
  ASSERT_NE(module->Field("PF_VBVsu"), nullptr);
  // The pushed state includes the link to the group: after the link is set to null, PopRecords
  // brings the same group back.
  module->PushRecords();
  module->LinkGroup(nullptr);
  EXPECT_EQ(module->GetCurrentGroup(), nullptr);
  module->PopRecords();
  EXPECT_EQ(module->GetCurrentGroup(), group);
  module->LinkGroup(nullptr);
  module.reset();
  // The slot itself is not null once the module is gone, while DM_DatRoomGroup() returns null.
  // Code that needs to know whether the module exists should ask the function.
  EXPECT_NE(ProjectModules().Groups, nullptr);
  EXPECT_EQ(DM_DatRoomGroup(), nullptr);
}

}  // namespace
}  // namespace hqz::test
