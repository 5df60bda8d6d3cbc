// A zone's certificate object takes the values of its texts when the part
// recalculates, as a part read from the project file first does.
#include <memory>

#include "core/text/string_table.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/energy_records.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/zones/building_zone.h"

namespace hqz::test {
namespace {

class TPartFormulasTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    LoadDefaultStringTable();
    RegisterZoneClasses();
    InstallEnergyRecords();
  }
  void TearDown() override {
    UninstallEnergyRecords();
    TBuildPartTest::TearDown();
  }
};

TEST_F(TPartFormulasTest, AZonesCertificateTakesTheValuesOfItsTextsWhenThePartRecalculates) {
  TDatBuildingZone* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  TDatBuildingZoneECer& ecer = *zone->Certificate();
  ecer.D_ForObjTiWinter = "2*3";
  ecer.D_ForObjNres = "";
  ecer.H->Item(0)->D_ForShare = "40+60";
  ecer.E->Item(0)->D_ForW = "";
  // What the zeros of a file would leave.
  ecer.D_ObjTiWinter = 0;
  ecer.D_ObjNres = 0;
  ecer.H->Item(0)->D_Share = 0;
  ecer.E->Item(0)->D_W = 0;
  ASSERT_TRUE(zone->NeedsCalc());
  zone->Changed();
  EXPECT_DOUBLE_EQ(ecer.D_ObjTiWinter, 6);
  EXPECT_EQ(ecer.D_ObjNres, kNoValueInt);
  EXPECT_DOUBLE_EQ(ecer.H->Item(0)->D_Share, 100);
  EXPECT_TRUE(IsNoValueFloat(ecer.E->Item(0)->D_W));
}

}  // namespace
}  // namespace hqz::test
