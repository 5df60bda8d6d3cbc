// The certificate objects and systems of a project read the project's
// settings through the real modules: the common data's place and designer,
// the global data's building type and cooling, the certificate options'
// auxiliary seasons and station.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/climate/params/building_types.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "core/text/crc32.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/energy_records.h"
#include "energy/systems/c_system.h"
#include "energy/systems/h_system.h"
#include "energy/systems/system_globals.h"
#include "project/buildparts/build_part.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/calc/calc_building.h"

namespace hqz::test {
namespace {

// Each test runs on a freshly built project whose energy objects are bound to the real project
// modules. The tests write fields of those modules and read the answers back through the
// certificate objects and their systems.
class TProjectHooksTest : public TCalcBuilding {
 protected:
  // The flag is set in the constructor because the base SetUp and Build run later and must already
  // find it.
  TProjectHooksTest() { WithEnergy = true; }
  void SetUp() override {
    TCalcBuilding::SetUp();
    // The records are installed after the base set-up and before Build, so the project is built
    // with the hooks in place.
    InstallEnergyRecords();
    Build(false, true);
  }
  // Takes down in the reverse order of SetUp. One test uninstalls the records itself, so the call
  // here can be the second one in a row.
  void TearDown() override {
    UninstallEnergyRecords();
    TCalcBuilding::TearDown();
  }
  TDatBuildingECer& BuildingECer() { return *building->Building()->Certificate(); }
  // The result of FindRoom is dereferenced unchecked, so the symbol must name a part that Build
  // has created, such as S1, G1 or P1.
  TCustomDatBuildPart& Part(const std::string& symbol) const { return *rooms->FindRoom(symbol); }
};

TEST_F(TProjectHooksTest, TheBuildingsCertificateFallsBackOnTheCommonAndGlobalData) {
  common->PF_Place1->SetAsString("Kraków");
  common->PF_Place2->SetAsString("ul. Długa 5");
  common->PF_Designer->SetAsString("mgr inż. Jan Nowak");
  certificate->PF_MeteoStation->SetAsString("Kraków-Balice");
  global->PF_DefBuildingType->SetAsInteger(btOffice);
  TDatBuildingECer& ecer = BuildingECer();
  // The expected caption is read from the field's own lookup, so the test doesn't depend on its
  // wording. It must not be empty, or the purpose case would also pass with a blank answer.
  const std::string officeCaption = global->PF_DefBuildingType->GetLookUpCaption();
  ASSERT_FALSE(officeCaption.empty());
  // The lambdas capture nothing and so convert to plain function pointers. One loop can then check
  // five different getters, with the name telling which one failed.
  const struct {
    const char* name;
    std::string (*read)(const TDatBuildingECer&);
    std::string shown;
  } cases[] = {
      {"address", [](const TDatBuildingECer& e) { return e.GetBuildingAddress(); }, "ul. Długa 5"},
      {"place", [](const TDatBuildingECer& e) { return e.GetBuildingPlace(); }, "Kraków"},
      {"designer", [](const TDatBuildingECer& e) { return e.GetDesigner(); }, "mgr inż. Jan Nowak"},
      {"station", [](const TDatBuildingECer& e) { return e.GetBuildingMeteoStation(); }, "Kraków-Balice"},
      {"purpose", [](const TDatBuildingECer& e) { return e.GetObjPurpose(); }, officeCaption},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read(ecer), c.shown) << c.name;
  // The object's own texts win over the project's.
  ecer.D_BuildingAddress = "ul. Polna 1";
  ecer.D_Designer = "inż. Anna Kowal";
  ecer.D_ObjPurpose = "biura i archiwum";
  EXPECT_EQ(ecer.GetBuildingAddress(), "ul. Polna 1");
  EXPECT_EQ(ecer.GetDesigner(), "inż. Anna Kowal");
  EXPECT_EQ(ecer.GetObjPurpose(), "biura i archiwum");
  // Without a building type the purpose stays blank.
  ecer.D_ObjPurpose = "";
  // The object's own purpose was emptied just before, so the getter gets as far as the project's
  // building type, which now has no value.
  global->PF_DefBuildingType->SetAsInteger(kNoValueInt);
  EXPECT_EQ(ecer.GetObjPurpose(), "");
  EXPECT_EQ(DefBuildingType(), kNoValueInt);
  global->PF_DefBuildingType->SetAsInteger(btOffice);
  EXPECT_EQ(DefBuildingType(), btOffice);
}

// Lighting without a power of its own, at every level of the project, takes
// the lighting-power catalogue's preferred item of the group that holds the
// project's building type.
TEST_F(TProjectHooksTest, LightingWithoutAChoiceTakesTheItemOfTheProjectsBuildingType) {
  // The office item that is not recommended goes in first. A search that stopped at the first item
  // of the group would give 10 instead of the expected 12.
  const struct {
    const char* symbol;
    int32_t group;
    bool recommended;
    double pnl;
  } items[] = {{"Biura ogólne", pgOffices, false, 10}, {"Biura", pgOffices, true, 12}, {"Szkoły", pgSchools, true, 15}};
  for (const auto& i : items) {
    auto item = std::make_unique<TCatPNLItem>();
    item->SetSymbol(i.symbol);
    item->SetTyp(i.group);
    item->SetRecommended(i.recommended);
    item->PNL = i.pnl;
    DM_CatPNL()->Cat().InsertItem(std::move(item));
  }
  // One certificate object from each level: the building, then the parts S1, G1 and P1. The
  // pointers are taken once and read again after every change of the building type, with no
  // recalculation in between.
  const TCustom0DatECer* ecers[] = {&BuildingECer(), Part("S1").GetECer(), Part("G1").GetECer(), Part("P1").GetECer()};
  const struct {
    const char* name;
    int32_t type;
    const char* item;
    double pnl;
  } cases[] = {
      {"an office: the recommended office item", btOffice, "Biura", 12},
      {"a school", btSchool, "Szkoły", 15},
      {"a type of every group: none", btOtherNonResidential, nullptr, kNoValueFloat},
      {"a residential type: no group", btMultiFamily, nullptr, kNoValueFloat},
      {"no building type", kNoValueInt, nullptr, kNoValueFloat},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    global->PF_DefBuildingType->SetAsInteger(c.type);
    for (const TCustom0DatECer* ecer : ecers) {
      SCOPED_TRACE(ecer->GetSymbol());
      // A choice is held as the CRC32 of the item's symbol. A null item in the table stands for no
      // choice, which reads as kNoValueInt, and its power then has no value instead of 0.
      EXPECT_EQ(ecer->L->GetChoice(TDatLSystem::cPNL), c.item ? StrCrc32(c.item) : kNoValueInt);
      EXPECT_EQ(ecer->L->GetValue(TDatLSystem::vPNL), c.pnl);
    }
  }
  // A choice of the building's own is the zone's, the group's and the room's too.
  BuildingECer().L->SetChoice(TDatLSystem::cPNL, StrCrc32("Biura ogólne"));
  // The last case left the project without a building type, so the 10 can only come from the
  // choice made on the building, which the other three objects inherit.
  for (const TCustom0DatECer* ecer : ecers) EXPECT_EQ(ecer->L->GetValue(TDatLSystem::vPNL), 10) << ecer->GetSymbol();
}

TEST_F(TProjectHooksTest, CoolingAndTheAuxiliarySeasonsFollowTheProjectsSwitches) {
  TDatBuildingECer& ecer = BuildingECer();
  // The building gets an installation of its own, so that the project's cooling switch alone
  // decides what CanCalc answers below.
  ecer.C->SetD_InstExist(1);
  global->PF_HasCooling->SetAsBoolean(false);
  certificate->PF_TelFromLH->SetAsBoolean(false);
  certificate->PF_TelFromLC->SetAsBoolean(false);
  EXPECT_FALSE(ecer.C->CanCalc());
  EXPECT_FALSE(ecer.H->TelFromSeason());
  EXPECT_FALSE(ecer.C->TelFromSeason());
  global->PF_HasCooling->SetAsBoolean(true);
  // Only the first of the two season switches goes on here. H must follow it while C stays false,
  // which shows that the two are read separately.
  certificate->PF_TelFromLH->SetAsBoolean(true);
  EXPECT_TRUE(ecer.C->CanCalc());
  EXPECT_TRUE(ecer.H->TelFromSeason());
  EXPECT_FALSE(ecer.C->TelFromSeason());
  certificate->PF_TelFromLC->SetAsBoolean(true);
  EXPECT_TRUE(ecer.C->TelFromSeason());
  // Uninstalled, the hooks give their safe answers again.
  UninstallEnergyRecords();
  // The project's switches are still on at this point, so the false answers come from the removed
  // hooks and not from the settings. GetDesigner likewise gives just the object's own text,
  // without the fallback on the common data.
  EXPECT_FALSE(ecer.C->CanCalc());
  EXPECT_FALSE(ecer.H->TelFromSeason());
  EXPECT_EQ(ecer.GetDesigner(), ecer.D_Designer);
}

}  // namespace
}  // namespace hqz::test
