// The certificate objects and systems of a project read the project's
// settings through the real modules: the common data's place and designer,
// the global data's building type and cooling, the certificate options'
// auxiliary seasons and station.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/climate/params/building_types.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/energy_records.h"
#include "energy/systems/c_system.h"
#include "energy/systems/h_system.h"
#include "energy/systems/system_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/calc/calc_building.h"

namespace hqz::test {
namespace {

class TProjectHooksTest : public TCalcBuilding {
 protected:
  TProjectHooksTest() { WithEnergy = true; }
  void SetUp() override {
    TCalcBuilding::SetUp();
    InstallEnergyRecords();
    Build(false, true);
  }
  void TearDown() override {
    UninstallEnergyRecords();
    TCalcBuilding::TearDown();
  }
  TDatBuildingECer& BuildingECer() { return *building->Building()->Certificate(); }
};

TEST_F(TProjectHooksTest, TheBuildingsCertificateFallsBackOnTheCommonAndGlobalData) {
  common->PF_Place1->SetAsString("Kraków");
  common->PF_Place2->SetAsString("ul. Długa 5");
  common->PF_Designer->SetAsString("mgr inż. Jan Nowak");
  certificate->PF_MeteoStation->SetAsString("Kraków-Balice");
  global->PF_DefBuildingType->SetAsInteger(btOffice);
  TDatBuildingECer& ecer = BuildingECer();
  const std::string officeCaption = global->PF_DefBuildingType->GetLookUpCaption();
  ASSERT_FALSE(officeCaption.empty());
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
  global->PF_DefBuildingType->SetAsInteger(kNoValueInt);
  EXPECT_EQ(ecer.GetObjPurpose(), "");
  EXPECT_EQ(DefBuildingType(), kNoValueInt);
  global->PF_DefBuildingType->SetAsInteger(btOffice);
  EXPECT_EQ(DefBuildingType(), btOffice);
}

TEST_F(TProjectHooksTest, CoolingAndTheAuxiliarySeasonsFollowTheProjectsSwitches) {
  TDatBuildingECer& ecer = BuildingECer();
  ecer.C->SetD_InstExist(1);
  global->PF_HasCooling->SetAsBoolean(false);
  certificate->PF_TelFromLH->SetAsBoolean(false);
  certificate->PF_TelFromLC->SetAsBoolean(false);
  EXPECT_FALSE(ecer.C->CanCalc());
  EXPECT_FALSE(ecer.H->TelFromSeason());
  EXPECT_FALSE(ecer.C->TelFromSeason());
  global->PF_HasCooling->SetAsBoolean(true);
  certificate->PF_TelFromLH->SetAsBoolean(true);
  EXPECT_TRUE(ecer.C->CanCalc());
  EXPECT_TRUE(ecer.H->TelFromSeason());
  EXPECT_FALSE(ecer.C->TelFromSeason());
  certificate->PF_TelFromLC->SetAsBoolean(true);
  EXPECT_TRUE(ecer.C->TelFromSeason());
  // Uninstalled, the hooks give their safe answers again.
  UninstallEnergyRecords();
  EXPECT_FALSE(ecer.C->CanCalc());
  EXPECT_FALSE(ecer.H->TelFromSeason());
  EXPECT_EQ(ecer.GetDesigner(), ecer.D_Designer);
}

}  // namespace
}  // namespace hqz::test
