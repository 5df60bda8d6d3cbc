// The building's section as the building module writes it, read back with
// its balances in every version; the part sets' visibility by the stored
// options; the schedules in the catalogue form, bad positions refused.
#include "results/energy/part_modules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "core/base/exception.h"
#include "core/text/cp1250_literal.h"
#include "energy/records/energy_records.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/global_data_scope.h"
#include "project/schedules/dat_schedule.h"
#include "project/ventilation/dm_dat_vent.h"
#include "results/buildparts/res_build_part.h"
#include "results/buildparts/res_vent_system.h"
#include "results/ecer/res_ecer.h"
#include "results/ecer/res_ecer_modules.h"
#include "results/energy/energy_modules.h"
#include "results/energy/energy_results.h"
#include "results/energy/energy_stream.h"
#include "results/energy/res_parts.h"
#include "results/modules/result_module_owner.h"

namespace hqz::test {
namespace {

// These tests build a section with the data modules, write it to a memory stream, and read it back
// with the result modules, so writer and reader are checked against each other. The fixture holds
// the global data scope, the ventilation module and the building module, which BuildingSection
// fills with known season values before writing. A 77 after a section shows whether the reader
// stopped exactly at its end. Result modules also publish the building through shared globals and
// hooks, so the tests check that these follow a load, a clear and a failed read.
class PartModules : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterResVentClasses();
    global = std::make_unique<TGlobalDataScope>();
    vent = std::make_unique<TDM_DatVent>();
    data = std::make_unique<TDM_DatBuilding>();
    data->DataModuleCreate();
    // The lambda keeps a plain pointer to the building module, so it may be called only while data
    // is alive. It asks for the building at each call instead of storing it.
    vent->CurrentBuilding = [b = data.get()]() -> IVentOwner* { return b->Building(); };
    InstallEnergyRecords();
  }
  // Takes things down in the reverse order of SetUp: the building module goes before the
  // ventilation module, and the global scope goes last of the three.
  void TearDown() override {
    UninstallEnergyRecords();
    data.reset();
    vent.reset();
    global.reset();
    TBuildPartTest::TearDown();
  }

  // The building section as the run writes it, at Version.
  std::unique_ptr<TObjectStream> BuildingSection() {
    TDatGlobalBuildPart& b = *data->Building();
    b.SetSymbol("B1");
    // Row 0 is the season's row, in joules, and comes back as Qh_J or Qhfcor_J. The three balances
    // get different values, so balances read in the wrong order would show.
    data->GetBuildingEo()->Row(0).Qh = 9e9;
    data->GetBuildingEcerH()->Row(0).Qhfcor = 3.6e9;
    data->GetBuildingEcerC()->Row(0).Qhfcor = 7.2e9;
    b.BuildingZoneNo = 2;
    // Locked so that the values set by hand above are still there when the section is written.
    b.SetCalcLocked(true);
    auto out = Writer(0);
    TRecordingNoParts parts;
    data->WriteResults(*out, parts);
    out->WriteInteger(77);  // the next section
    return out;
  }

  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatBuilding> data;
};

TEST_F(PartModules, TheBuildingSectionAsTheRunWritesIt) {
  auto out = BuildingSection();
  TDM_ResBuilding module;
  auto in = ReaderOf(*out, 0);
  module.ReadResults(*in);
  // A reader that took too few or too many bytes would not find 77 here.
  EXPECT_EQ(in->ReadInteger(), 77);
  TResGlobalBuildPart* b = module.Building();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(ResBuildPartGlobals().Building, b);
  EXPECT_EQ(b->GetSymbol(), "B1");
  EXPECT_EQ(b->GetTyp(), TResGlobalBuildPart::kCatTypeBuilding);
  EXPECT_EQ(b->BuildingZoneNo, 2);
  EXPECT_EQ(b->GetVeToViType(), data->Building()->GetVeToViType());
  EXPECT_EQ(b->Vhe, data->Building()->GetVhe());
  ASSERT_NE(module.GetBuildingEo(), nullptr);
  EXPECT_EQ(module.GetBuildingEo()->Qh_J, 9e9);
  EXPECT_EQ(module.GetBuildingECerH()->Qhfcor_J, 3.6e9);
  EXPECT_EQ(module.GetBuildingECerC()->Qhfcor_J, 7.2e9);
  EXPECT_EQ(module.GetBuildingEo()->OwnerPart(), b);
  // 9e9 J is 9 GJ; for cooling below, 7.2e9 J divided by 3.6e6 J per kWh gives 2000 kWh.
  EXPECT_EQ(b->GetQh_GJ(), 9);
  EXPECT_EQ(b->GetQCEcer_kWh(), 2000);
  ASSERT_NE(module.GetBuildingECer(), nullptr);
  EXPECT_EQ(module.GetBuildingECer()->Owner, b);
  EXPECT_EQ(b->GetDescription(), "Budynek " + module.GetBuildingECer()->Value("BuildingAddress").AsString());
  module.ClearResults();
  EXPECT_EQ(module.Building(), nullptr);
  EXPECT_EQ(module.GetBuildingEo(), nullptr);
  // The global holds a plain pointer to the module's building, so clearing the module has to reset
  // it too, or it would point to a freed part.
  EXPECT_EQ(ResBuildPartGlobals().Building, nullptr);
}

// Files 4.50 and 4.60 carry the building's certificate result in the
// certificate section after the building's: the building takes it over.
TEST_F(PartModules, TheBuildingTakesTheCertificateOfTheCertificateSection) {
  TDM_ResBuilding module;
  EXPECT_EQ(ResECerHooks().BuildingResult(), nullptr);
  auto out = BuildingSection();
  auto in = ReaderOf(*out, 0);
  module.ReadResults(*in);
  EXPECT_EQ(ResECerHooks().BuildingResult(), module.Building());
  auto ecer = std::make_unique<TResBuildingECer>();
  // Taken before the move, which leaves ecer empty; the pointer serves to compare identity
  // afterwards.
  TResBuildingECer* given = ecer.get();
  ResECerHooks().AdoptBuildingECer(std::move(ecer));
  // At this version the section already brings a certificate result of its own, so the adopted one
  // has to replace it, and module and building have to give the same object.
  EXPECT_EQ(module.GetBuildingECer(), given);
  EXPECT_EQ(module.Building()->GetECerResult(), given);
}

TEST_F(PartModules, ACutBuildingSectionLeavesNoBuilding) {
  auto out = BuildingSection();
  const std::string whole = out->MemoryData();
  TDM_ResBuilding module;
  auto first = ReaderOf(whole, 0);
  // A complete read first, so that the first cut read starts with a building loaded and has to
  // drop it, not merely fail to create one.
  module.ReadResults(*first);
  // Cut in the record, in the seasonal balance, in the cooling balance.
  for (size_t cut : {size_t{40}, whole.size() / 2, whole.size() - 40}) {
    SCOPED_TRACE(cut);
    auto in = ReaderOf(std::string_view(whole).substr(0, cut), 0);
    EXPECT_THROW(module.ReadResults(*in), EReadError);
    EXPECT_EQ(module.Building(), nullptr);
    EXPECT_EQ(ResBuildPartGlobals().Building, nullptr);
  }
}

// The section the run writes at 4.70 holds every balance; a 4.00 reader
// stops before the certificate balances. Older sections are the same
// records without the later balances: an empty certificate result has no
// rows and answers no value.
TEST_F(PartModules, OlderBuildingSectionsGiveEmptyCertificateBalances) {
  TDM_ResBuilding module;
  TResGlobalBuildPart building;
  // The balances are created directly, without a stream, and so have no rows.
  building.SetEnergyResults(std::make_unique<TResEo>(), std::make_unique<TResECerH>(), std::make_unique<TResECerC>());
  EXPECT_FALSE(building.ECerH()->HasRows());
  EXPECT_TRUE(building.ECerC()->Rows().empty());
  EXPECT_TRUE(building.ECerC()->Gains().empty());
  // No value, not 0: a balance without rows must stay distinguishable from a season that needs no
  // energy.
  EXPECT_EQ(building.GetQHEcer_GJ(), kNoValueFloat);
  EXPECT_EQ(building.ECerH()->SeasonRow(), nullptr);
}

TEST_F(PartModules, PartSetsShowTheColumnsOfTheStoredOptions) {
  struct Case {
    double Mode;
    bool Zones, Groups;
  };
  // Seasonal balances per zone from mode 1, per room group from mode 2.
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
    SCOPED_TRACE(c.Mode);
    // The modules are made anew for each mode and freed at the end of the pass, so no visibility
    // carries over from one case to the next.
    MakeResultModule<TDM_ResEo>(&TResultModules::Eo);
    auto& building = MakeResultModule<TDM_ResBuilding>(&TResultModules::Building);
    auto& zones = MakeResultModule<TDM_ResBuildingZone>(&TResultModules::Zones);
    auto& groups = MakeResultModule<TDM_ResRoomGroup>(&TResultModules::Groups);
    auto& floors = MakeResultModule<TDM_ResFloor>(&TResultModules::Floors);
    auto params = Writer(0);
    WriteBlock(*params, {{"PF_CalcMode", {vtLookUp, int64_t(c.Mode)}}});
    auto in = ReaderOf(*params, 0);
    ResultModules().Eo->ReadResults(*in);
    auto out = BuildingSection();
    auto section = ReaderOf(*out, 0);
    building.ReadResults(*section);
    // AfterLoad comes after the options and the building are read, since the visibility checked
    // below depends on the stored mode. The casts give the list a single element type.
    for (TDM_ResPartSet* set : {static_cast<TDM_ResPartSet*>(&zones), static_cast<TDM_ResPartSet*>(&groups),
                                static_cast<TDM_ResPartSet*>(&floors)})
      set->AfterLoad();
    EXPECT_EQ(zones.Visibility().Eo, c.Zones);
    EXPECT_EQ(groups.Visibility().Eo, c.Groups);
    // Floors stay without seasonal balances in all three modes, even in mode 2, where zones and
    // groups show them.
    EXPECT_FALSE(floors.Visibility().Eo);
    EXPECT_EQ(zones.CatSetCaption(), "Strefy budynku");
    // The caption has a letter outside ASCII, so the expected text needs the code page literal;
    // the zone caption above is plain ASCII.
    EXPECT_EQ(floors.CatSetCaption(), std::string("Grupy pomieszczeń"_cp));
    for (TResultSlot slot : {&TResultModules::Eo, &TResultModules::Building, &TResultModules::Zones,
                             &TResultModules::Groups, &TResultModules::Floors})
      FreeResultModule(slot);
  }
}

TEST_F(PartModules, SchedulesInTheCatalogueForm) {
  TDM_DatSchedule schedules;
  TCat& heating = schedules.CatH();
  TCat& cooling = schedules.CatC();
  // Both sets start empty, so the counts of 2 and 1 checked below come from the items inserted
  // here alone.
  heating.Clear();
  cooling.Clear();
  for (const char* symbol : {"H1", "H2"}) {
    auto item = std::make_unique<TCatScheduleItem>();
    item->SetSymbol(symbol);
    heating.InsertItem(std::move(item));
  }
  auto item = std::make_unique<TCatScheduleItem>();
  item->SetSymbol("C1");
  cooling.InsertItem(std::move(item));
  TRecordingNoParts parts;
  auto out = Writer(0);
  schedules.WriteResults(*out, parts);
  out->WriteInteger(77);
  struct Case {
    int Version;
    int32_t Cooling;
  };
  // Before 4.70 the section holds the heating schedules only.
  TDM_ResSchedule module;
  // The same module reads both cases, so the second read must replace the first: heating stays at
  // 2 instead of growing to 4, and cooling drops from 1 to 0.
  for (const Case& c : {Case{0, 1}, Case{-1, 0}}) {
    SCOPED_TRACE(c.Version);
    std::string bytes = out->MemoryData();
    // The full section would not do here: its cooling schedules would stand where the older reader
    // expects the 77.
    if (c.Version < 0) {
      auto heatingOnly = Writer(0);
      heating.StoreToStream(*heatingOnly);
      heatingOnly->WriteInteger(77);
      bytes = heatingOnly->MemoryData();
    }
    auto in = ReaderOf(bytes, c.Version);
    module.ReadResults(*in);
    EXPECT_EQ(in->ReadInteger(), 77);
    EXPECT_EQ(module.CatH().GetCount(), 2);
    EXPECT_EQ(module.CatC().GetCount(), c.Cooling);
    EXPECT_EQ(module.CatH().GetItemAt(1)->GetSymbol(), "H2");
  }
  // An item's next position before its class id or past the file's end is
  // damaged data: the reader stops there instead of reading on elsewhere.
  const std::string whole = out->MemoryData();
  // 382 is 0x17E, stored low byte first. The length is given because the text contains zero bytes,
  // which would otherwise end it early.
  const std::string classId("\x7E\x01\x00\x00", 4);  // the schedule item's 382
  const size_t at = whole.find(classId);
  ASSERT_NE(at, std::string::npos);
  // The start of the file, the class id's own position, and one byte past the end.
  for (int32_t next : {0, static_cast<int32_t>(at), static_cast<int32_t>(whole.size() + 1)}) {
    SCOPED_TRACE(next);
    std::string bad = whole;
    // The next position is the four bytes just before the class id. Replacing them with four
    // others keeps everything else at its place, so only this value is wrong.
    bad.replace(at - 4, 4, std::string(reinterpret_cast<const char*>(&next), 4));
    auto in = ReaderOf(bad, 0);
    EXPECT_THROW(module.ReadResults(*in), EReadError);
  }
  // Clearing has to work after a refused read too, and leave both sets empty.
  module.ClearResults();
  EXPECT_EQ(module.CatH().GetCount(), 0);
  EXPECT_EQ(module.CatC().GetCount(), 0);
}

}  // namespace
}  // namespace hqz::test
