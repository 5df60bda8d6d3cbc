// The shipped station catalogues as the started program loads them: a
// project takes one of the new-data test stations for the certificate and
// an older one for the seasonal energy, keeps both through a save and a
// reopening, and the climate services give every month of the stations the
// generator wrote.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "started_program.h"
#include "catalogs/climate/stations/station_modules.h"
#include "project/buildparts/build_part_globals.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "records/fields/field_string.h"
#include "test_stations.h"

namespace hqz {
namespace {

class StationProject : public test::TStartedProgramTest {
 protected:
  StationProject() : TStartedProgramTest("hqz_station_project") {}
};

TEST_F(StationProject, TheShippedStationsAreChosenKeptAndReadMonthByMonth) {
  const auto newStation = MakeTestStationNew(7);
  const auto oldStation = MakeTestStationOld(12);
  const auto acti = MakeTestStationActi(12 % kTestStationsActi);
  ASSERT_EQ(oldStation->ActiStation, acti->GetDisplaySymbol());
  ASSERT_NE(DM_CatStMeteoNew()->FindItem(newStation->GetDisplaySymbol()), nullptr);
  ASSERT_NE(DM_CatStMeteo()->FindItem(oldStation->GetDisplaySymbol()), nullptr);

  const std::string file = dir_.File("stacje.hxd");
  DM_Dat()->New();
  DM_DatECer()->PF_MeteoStation->SetAsString(newStation->GetDisplaySymbol());
  DM_DatEo()->PF_MeteoStation->SetAsString(oldStation->GetDisplaySymbol());
  DM_Dat()->UpdateTitle(file);
  DM_Dat()->SaveToFile();
  ASSERT_TRUE(DM_Dat()->Saved);
  DM_Dat()->New();
  EXPECT_EQ(DM_DatECer()->StationName(), "");
  DM_Dat()->OpenFile(file, false);

  EXPECT_EQ(DM_DatECer()->StationName(), newStation->GetDisplaySymbol());
  EXPECT_EQ(DM_DatEo()->PF_MeteoStation->GetAsString(), oldStation->GetDisplaySymbol());
  ASSERT_NE(DM_DatECer()->GetStation(), nullptr);
  ASSERT_NE(DM_DatEo()->GetStationActi(), nullptr);
  constexpr int32_t kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int32_t m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const auto i = static_cast<size_t>(m - 1);
    BuildPartGlobals().CalcMonth = static_cast<uint8_t>(m);
    EXPECT_EQ(DM_DatECer()->GetMonthHoursH(m), kDaysInMonth[i] * 24);
    EXPECT_EQ(DM_DatECer()->GetMonthTemperatureH(m), newStation->MDBT[i]);
    EXPECT_EQ(DM_DatECer()->GetMonthSkyTemperature(m), newStation->MSKYT[i]);
    // With the simplified irradiation a south plane at 45° takes 1.1 × I90.
    EXPECT_DOUBLE_EQ(DM_DatECer()->GetSolarIrradiance(soS, 2), newStation->ITilt[3][i][soS] * 1.1);
    EXPECT_EQ(DM_DatEo()->MonthMeanTe(m), oldStation->Te_m[i]);
    EXPECT_EQ(DM_DatEo()->GetMonthHours(m), oldStation->Nd[i] * 24);
    // The older data keep south first; May and September count their
    // heating days only.
    double south45 = acti->ITilt[1][i][aoS];
    if (m == 5) south45 *= oldStation->Nd[i] / 31.0;
    if (m == 9) south45 *= oldStation->Nd[i] / 30.0;
    EXPECT_DOUBLE_EQ(DM_DatEo()->GetIrradiance(soS, 2), south45);
  }
  BuildPartGlobals().CalcMonth = 0;
}

}  // namespace
}  // namespace hqz
