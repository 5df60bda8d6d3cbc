// The building, zone, floor and room-group results read back from what the
// data parts write in the run: their records, balances, counts and flags,
// the derived energies, the room group's remarks values, the older
// versions' defaults, and a foreign class where a balance stands refused.
#include "results/energy/res_parts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "energy/records/energy_records.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/global_data_scope.h"
#include "project/floors/dat_floor.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/building_zone.h"
#include "results/buildparts/res_room.h"
#include "results/buildparts/res_room_section.h"
#include "results/buildparts/res_vent_system.h"
#include "results/ecer/res_ecer.h"
#include "results/energy/energy_results.h"
#include "results/energy/energy_stream.h"
#include "results/energy/part_modules.h"
#include "results/modules/result_module_owner.h"

namespace hqz::test {
namespace {

constexpr double none = kNoValueFloat;

// A part's record in an older results version, written by hand (below).
std::string OlderPart(int version, uint32_t classId, bool group, const std::string& remarks, uint16_t level = 1);

class ResParts : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterRoomGroupClasses();
    RegisterZoneClasses();
    RegisterStreamable(TDatFloor::StaticClass());
    RegisterResVentClasses();
    RegisterEnergyPartClasses();
    global = std::make_unique<TGlobalDataScope>();
    vent = std::make_unique<TDM_DatVent>();
    groups = std::make_unique<TDM_DatRoomGroup>();
    // The certificate results write their value streams through the records.
    InstallEnergyRecords();
  }
  void TearDown() override {
    ClearParts();
    UninstallEnergyRecords();
    groups.reset();
    vent.reset();
    global.reset();
    TBuildPartTest::TearDown();
  }

  // The part as the run writes it into the building-structure section,
  // read back with the stream's ordinary reader.
  std::unique_ptr<TStreamableObject> RoundTrip(const TCustomDatBuildPart& part, int version = 0) {
    auto out = Writer(version);
    out->PutExt(part);
    auto in = ReaderOf(*out, version);
    auto read = in->GetOwned(nullptr);
    EXPECT_TRUE(AtEnd(*in));
    return read;
  }

  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatRoomGroup> groups;
};

// The season's need and corrected need of a part's three balances.
void SetNeeds(TDatBuildPartWithE& part, double eo, double heating, double cooling) {
  part.Eo()->Row(0).Qh = eo;
  part.EcerH()->Row(0).Qhfcor = heating;
  part.EcerC()->Row(0).Qhfcor = cooling;
}

TEST_F(ResParts, EachPartReadsWhatTheRunWrites) {
  auto* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  auto* floor = Add(std::make_unique<TDatFloor>(), 1);
  auto* group = Add(std::make_unique<TDatRoomGroup>(), 2);
  for (TDatBuildPartWithEAndChildren* part :
       {static_cast<TDatBuildPartWithEAndChildren*>(zone), static_cast<TDatBuildPartWithEAndChildren*>(floor),
        static_cast<TDatBuildPartWithEAndChildren*>(group)}) {
    SetNeeds(*part, 7.2e9, 3.6e9, 1.8e9);
    part->BuildingZoneNo = 1;
    part->RoomGroupNo = 2;
    part->RoomNo = 3;
    part->HasHeatedRooms = false;
    part->HasCooledRooms = true;
    part->HasCooledForECerRooms = true;
    // The run's values stay as the run left them while the part is written.
    part->SetCalcLocked(true);
  }
  floor->D_FloorLevel = 3.5;
  floor->D_ForFloorLevel = "3.5";
  group->SetRemarks("Mieszkanie");
  group->SetSymbol("M1");
  struct Case {
    TDatBuildPartWithEAndChildren* Data;
    const TClassRef* ReadAs;
    const TClassRef* EoAs;
  };
  for (const Case& c : {Case{zone, &TResBuildingZone::StaticClass(), &TResEo::StaticClass()},
                        Case{floor, &TResFloor::StaticClass(), &TResEo::StaticClass()},
                        Case{group, &TResRoomGroup::StaticClass(), &TResEoRoomGroup::StaticClass()}}) {
    SCOPED_TRACE(std::string(c.ReadAs->Name()));
    auto read = RoundTrip(*c.Data);
    ASSERT_EQ(&read->ClassType(), c.ReadAs);
    auto& part = static_cast<TResBuildPartWithEAndChildren&>(*read);
    ASSERT_NE(part.Eo(), nullptr);
    EXPECT_EQ(&part.Eo()->ClassType(), c.EoAs);
    EXPECT_EQ(part.Eo()->OwnerPart(), &part);
    EXPECT_EQ(part.ECerH()->OwnerPart(), &part);
    EXPECT_EQ(part.ECerC()->OwnerPart(), &part);
    EXPECT_EQ(part.Eo()->Qh_J, 7.2e9);
    EXPECT_EQ(part.ECerH()->Qhfcor_J, 3.6e9);
    EXPECT_EQ(part.ECerC()->Qhfcor_J, 1.8e9);
    EXPECT_EQ(part.GetQh_GJ(), 7.2);
    EXPECT_EQ(part.GetQh_kWh(), 2000);
    EXPECT_EQ(part.GetQHEcer_kWh(), 1000);
    EXPECT_EQ(part.GetQCEcer_kWh(), 500);
    EXPECT_EQ(part.ECerH()->Cm(), part.CMH);
    EXPECT_EQ(part.ECerC()->Cm(), part.CMC);
    EXPECT_EQ(part.BuildingZoneNo, 1);
    EXPECT_EQ(part.RoomGroupNo, 2);
    EXPECT_EQ(part.RoomNo, 3);
    EXPECT_FALSE(part.HasHeatedRooms);
    EXPECT_TRUE(part.HasCooledRooms);
    EXPECT_TRUE(part.HasCooledForECerRooms);
    EXPECT_EQ(part.Fh, c.Data->GetFh());
  }
  auto floorRead = RoundTrip(*floor);
  const auto& f = static_cast<const TResFloor&>(*floorRead);
  EXPECT_EQ(f.FloorLevel, 3.5);
  EXPECT_EQ(f.Hk, floor->GetHk());
  EXPECT_EQ(f.Hs, floor->GetHs());
  EXPECT_EQ(f.Storey, 0);
  auto groupRead = RoundTrip(*group);
  const auto& g = static_cast<const TResRoomGroup&>(*groupRead);
  EXPECT_EQ(g.FlatsNo, group->FlatsNo());
  EXPECT_EQ(g.Remarks, "Mieszkanie");
  EXPECT_EQ(g.QHGAf_H, group->GetQHGAf_H());
  EXPECT_EQ(g.QHGAf_C, group->GetQHGAf_C());
  EXPECT_NE(g.GroupECer(), nullptr);
  EXPECT_EQ(g.GroupECer()->Owner, &g);
  auto zoneRead = RoundTrip(*zone);
  EXPECT_NE(static_cast<const TResBuildingZone&>(*zoneRead).ZoneECer(), nullptr);
}

TEST_F(ResParts, DerivedEnergiesPerAreaAndVolume) {
  struct Case {
    double Fh, Vh, Qh_J;
    double GJ, EA_MJ, EA_kWh, EV_MJ, EV_kWh;
  };
  // A missing or negative season need reads 0 J, which still has a value;
  // an area or volume not above 0 gives no value.
  for (const Case& c : {Case{100, 250, 3.6e9, 3.6, 36, 10, 14.4, 4}, Case{0, 250, 3.6e9, 3.6, none, none, 14.4, 4},
                        Case{100, -1, 3.6e9, 3.6, 36, 10, none, none}, Case{100, 250, none, 0, 0, 0, 0, 0},
                        Case{none, none, -5, 0, none, none, none, none}}) {
    SCOPED_TRACE(c.Fh);
    TResRoomGroup part;
    part.Fh = c.Fh;
    part.Vh = c.Vh;
    TDatEo data;
    data.Row(0).Qh = c.Qh_J;
    auto out = Writer(0);
    out->PutExt(data);
    auto in = ReaderOf(*out, 0);
    part.SetEnergyResults(in->Checked<TResEo0>(in->GetOwned(nullptr)), std::make_unique<TResECerH>(),
                          std::make_unique<TResECerC>());
    EXPECT_EQ(part.GetQh_GJ(), c.GJ);
    EXPECT_EQ(part.GetEA_MJ(), c.EA_MJ);
    EXPECT_EQ(part.GetEA_kWh(), c.EA_kWh);
    EXPECT_EQ(part.GetEV_MJ(), c.EV_MJ);
    EXPECT_EQ(part.GetEV_kWh(), c.EV_kWh);
    // The tables read them by their published names.
    const TPropInfo* published = GetPropInfo(part.ClassType(), "EV_kWh");
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(ReadFloatProp(published, part), c.EV_kWh);
    // The empty certificate results of older files have no value.
    EXPECT_EQ(part.GetQHEcer_GJ(), none);
    EXPECT_EQ(part.GetEACEcer_kWh(), none);
  }
}

TEST_F(ResParts, RemarksValuesInAnyLocale) {
  struct Case {
    const char* Text;
    double H, C;
    const char* Remarks;
  };
  for (const Case& c :
       {Case{"12.50|$|3.00|$>Uwagi", 12.5, 3, "Uwagi"}, Case{"1,5|$|3|$>x", 1.5, 3, "x"},
        Case{"abc|$|3|$>x", none, 3, "x"}, Case{"12.50|$|3.00", none, none, "12.50|$|3.00"},
        Case{"Uwagi", none, none, "Uwagi"}, Case{"|$||$>", none, none, ""}, Case{"1|$|2|$>a|$>b", 1, 2, "a|$>b"}}) {
    SCOPED_TRACE(c.Text);
    const TGroupRemarks split = SplitGroupRemarks(c.Text);
    EXPECT_EQ(split.QHGAf_H, c.H);
    EXPECT_EQ(split.QHGAf_C, c.C);
    EXPECT_EQ(split.Remarks, c.Remarks);
  }
  // A remarks text that is no number is read through, and the file reads on.
  auto* group = Add(std::make_unique<TDatRoomGroup>(), 0);
  auto out = Writer(0);
  group->SetRemarks("x");
  out->PutExt(*group);
  std::string bytes = out->MemoryData();
  const std::string packed = TDatRoomGroup::PackResultsRemarks(group->GetQHGAf_H(), group->GetQHGAf_C(), "x");
  const size_t at = bytes.find(packed);
  ASSERT_NE(at, std::string::npos);
  const std::string damaged = "abc|$|" + packed.substr(packed.find("|$|") + 3);
  ASSERT_EQ(damaged.size() <= packed.size(), true);
  auto edited = Writer(0);
  edited->Write(bytes.data(), at - 2);
  edited->WriteStr(damaged);
  edited->Write(bytes.data() + at + packed.size(), bytes.size() - at - packed.size());
  edited->WriteInteger(77);
  auto in = ReaderOf(*edited, 0);
  auto read = in->GetOwned(nullptr);
  EXPECT_EQ(static_cast<const TResRoomGroup&>(*read).QHGAf_H, none);
  EXPECT_EQ(static_cast<const TResRoomGroup&>(*read).Remarks, "x");
  EXPECT_EQ(in->ReadInteger(), 77);
}

// The building-structure section of a 4.00 file with floors, a zone and
// room groups: each part gathers its direct children, and the part-set
// modules take their parts from the section.
TEST_F(ResParts, TheTreeGivesChildrenAndTheSetsTheirParts) {
  struct Item {
    const TClassRef* Cls;
    uint16_t Level;
  };
  const std::vector<Item> items = {{&TResFloor::StaticClass(), 0},     {&TResBuildingZone::StaticClass(), 1},
                                   {&TResRoomGroup::StaticClass(), 2}, {&TResRoomGroup::StaticClass(), 2},
                                   {&TResFloor::StaticClass(), 0},     {&TResRoomGroup::StaticClass(), 1}};
  auto s = Writer(-3);
  for (int i = 0; i < 2; ++i) s->WriteInteger(static_cast<int32_t>(items.size()));
  s->WriteInteger(10);
  for (const Item& item : items) {
    const int64_t slot = s->GetPosition();
    s->WriteInteger(0);
    const bool group = item.Cls == &TResRoomGroup::StaticClass();
    const std::string part = OlderPart(-3, item.Cls->GetRegistrationCode(), group, "", item.Level);
    s->Write(part.data(), part.size());
    const int64_t end = s->GetPosition();
    s->SetPosition(slot);
    s->WriteInteger(static_cast<int32_t>(end));
    s->SetPosition(end);
  }
  RegisterResRoomClasses();
  auto& tree = MakeResultModule<TResRoomSection>(&TResultModules::Room);
  auto& zones = MakeResultModule<TDM_ResBuildingZone>(&TResultModules::Zones);
  auto& floors = MakeResultModule<TDM_ResFloor>(&TResultModules::Floors);
  auto& groups = MakeResultModule<TDM_ResRoomGroup>(&TResultModules::Groups);
  auto in = ReaderOf(*s, -3);
  tree.ReadResults(*in);
  ASSERT_TRUE(AtEnd(*in));
  ASSERT_EQ(tree.Count(), 6);
  auto part = [&](int i) { return static_cast<TResBuildPartWithEAndChildren*>(tree.Part(i)); };
  using Parts = std::vector<TCustomResBuildPart*>;
  EXPECT_EQ(part(0)->Children(), (Parts{part(1)}));
  EXPECT_EQ(part(1)->Children(), (Parts{part(2), part(3)}));
  EXPECT_EQ(part(2)->Children(), Parts{});
  EXPECT_EQ(part(4)->Children(), (Parts{part(5)}));
  for (TDM_ResPartSet* set : {static_cast<TDM_ResPartSet*>(&zones), static_cast<TDM_ResPartSet*>(&floors),
                              static_cast<TDM_ResPartSet*>(&groups)})
    set->AfterLoad();
  using Set = std::vector<TResBuildPartWithEAndChildren*>;
  EXPECT_EQ(zones.CatSet(), (Set{part(1)}));
  EXPECT_EQ(floors.CatSet(), (Set{part(0), part(4)}));
  EXPECT_EQ(groups.CatSet(), (Set{part(2), part(3), part(5)}));
  groups.ClearResults();
  EXPECT_TRUE(groups.CatSet().empty());
  for (TResultSlot slot :
       {&TResultModules::Zones, &TResultModules::Floors, &TResultModules::Groups, &TResultModules::Room})
    FreeResultModule(slot);
}

TEST_F(ResParts, ForeignClassWhereABalanceStandsIsRefused) {
  auto* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  // The zone's seasonal balance replaced by a heating certificate balance
  // (not a seasonal one), then its certificate balance by a foreign class.
  zone->SetEo(std::make_unique<TDatEcerC>());
  auto out = Writer(0);
  out->PutExt(*zone);
  auto in = ReaderOf(*out, 0);
  // A TResECerC is a TResEo0: the seasonal slot takes any balance.
  EXPECT_NO_THROW(in->GetOwned(nullptr));
  auto* other = Add(std::make_unique<TDatBuildingZone>(), 0);
  other->SetEcerH(std::make_unique<TDatEo>());
  auto out2 = Writer(0);
  out2->PutExt(*other);
  auto in2 = ReaderOf(*out2, 0);
  EXPECT_THROW(in2->GetOwned(nullptr), EReadError);
}

// A part's record in an older results version, written by hand in the
// layout the base record and the ventilation result read: zeros and blanks
// but for the remarks, then the three balances and counts the version has.
std::string OlderPart(int version, uint32_t classId, bool group, const std::string& remarks, uint16_t level) {
  auto s = Writer(version);
  auto zeros = [&](int count) {
    for (int i = 0; i < count; ++i) s->WriteDouble(0);
  };
  auto ints = [&](int count) {
    for (int i = 0; i < count; ++i) s->WriteInteger(0);
  };
  s->WriteCardinal(classId);
  s->WriteWord(0);  // the item: type, flags, last update, symbol, description
  s->WriteCardinal(0);
  zeros(1);
  s->WriteStr("P1");
  s->WriteStr("");
  s->WriteWord(level);
  zeros(1);
  ints(3);
  zeros(1);
  ints(3);
  zeros(3);
  ints(1);
  zeros(33);
  if (version >= -2) {
    s->WriteByte(0);
    s->WriteByte(0);
    zeros(11);
  }
  if (version >= -1) {
    ints(1);
    zeros(5);
  }
  if (version >= -2) {
    ints(1);
    zeros(1);
  }
  s->WriteStr(remarks);
  ints(1);
  // The ventilation result.
  s->WriteCardinal(group ? 0x8400026Au : 0x84000267u);
  s->WriteBoolean(false);
  ints(1);
  zeros(9);
  if (version >= -2) {
    zeros(5);
    s->WriteByte(0);
    zeros(1);
  }
  zeros(2);
  if (version <= -3) zeros(4);
  zeros(14);
  if (version >= -2) zeros(6);
  zeros(13);
  if (group) zeros(7);
  // The balances and the counts.
  WriteOlderBalance(
      *s, version,
      group ? TResEoRoomGroup::StaticClass().GetRegistrationCode() : TResEo::StaticClass().GetRegistrationCode(), 1e9,
      true);
  if (version >= -2) WriteOlderBalance(*s, version, TResECerH::StaticClass().GetRegistrationCode(), 2e9, false);
  for (int32_t count : {4, 5, 6}) s->WriteInteger(count);
  if (group && version >= -1) s->WriteInteger(3);  // flats
  if (!group)
    for (double v : {2.5, 3.0, 0.25}) s->WriteDouble(v);  // level, heights
  s->WriteInteger(77);                                    // what follows the part
  return s->MemoryData();
}

std::string OlderPartAndTail(int version, uint32_t classId, bool group, const std::string& remarks) {
  auto s = Writer(version);
  const std::string part = OlderPart(version, classId, group, remarks);
  s->Write(part.data(), part.size());
  s->WriteInteger(77);  // what follows the part
  return s->MemoryData();
}

TEST_F(ResParts, OlderVersionsOfAFloorAndARoomGroup) {
  struct Case {
    int Version;
    bool HeatingBalance;
  };
  // Before 4.50 no certificate balances: empty ones without rows; before
  // 4.70 no cooling balance and the rooms' flags true, false, false.
  for (const Case& c : {Case{-3, false}, Case{-2, true}, Case{-1, true}}) {
    SCOPED_TRACE(c.Version);
    auto in =
        ReaderOf(OlderPartAndTail(c.Version, TResFloor::StaticClass().GetRegistrationCode(), false, ""), c.Version);
    auto read = in->GetOwned(nullptr);
    EXPECT_EQ(in->ReadInteger(), 77);
    auto& floor = static_cast<TResBuildPartWithEAndChildren&>(*read);
    EXPECT_EQ(floor.Eo()->Qh_J, 1e9);
    EXPECT_EQ(floor.Eo()->QvMech_J, c.Version >= -2 ? -2 : none);
    EXPECT_EQ(floor.Eo()->L, none);
    EXPECT_EQ(floor.ECerH()->HasRows(), c.HeatingBalance);
    EXPECT_EQ(floor.ECerH()->Qh_J, c.HeatingBalance ? 2e9 : none);
    EXPECT_FALSE(floor.ECerC()->HasRows());
    EXPECT_EQ(floor.GetQCEcer_GJ(), none);
    EXPECT_EQ(floor.ECerC()->OwnerPart(), &floor);
    EXPECT_EQ(floor.BuildingZoneNo, 4);
    EXPECT_EQ(floor.RoomNo, 6);
    EXPECT_TRUE(floor.HasHeatedRooms);
    EXPECT_FALSE(floor.HasCooledRooms);
    EXPECT_FALSE(floor.HasCooledForECerRooms);
    EXPECT_EQ(static_cast<const TResFloor&>(floor).Hs, 0.25);
  }
  // A 4.00 room group has neither flats nor a certificate result; its
  // remarks values come from the remarks all the same.
  auto in = ReaderOf(OlderPartAndTail(-3, TResRoomGroup::StaticClass().GetRegistrationCode(), true, "1,5|$|2|$>M"), -3);
  auto read = in->GetOwned(nullptr);
  EXPECT_EQ(in->ReadInteger(), 77);
  const auto& g = static_cast<const TResRoomGroup&>(*read);
  EXPECT_EQ(g.FlatsNo, 1);
  EXPECT_EQ(g.GroupECer(), nullptr);
  EXPECT_EQ(g.QHGAf_H, 1.5);
  EXPECT_EQ(g.Remarks, "M");
  EXPECT_EQ(&g.Eo()->ClassType(), &TResEoRoomGroup::StaticClass());
}

}  // namespace
}  // namespace hqz::test
