// The shipped station catalogues of the build tree, read back through the
// station modules from the catalogue folder: the checked station holds the
// values of its source, blank where no source gives them and named in its
// description; every other station is test data, marked so, on the map and
// with every value a calculation reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_catalogue_test.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/text/cp1250_literal.h"
#include "test_stations.h"

namespace hqz {
namespace {

// The shipped station catalogues of the build tree.
class StationData : public test::TClimateCatalogueTest {
 protected:
  StationData() : TClimateCatalogueTest("station_data") {}
  std::string CatalogueFolder() const override { return HQZ_BUILD_CATALOGUE_DIR; }
  void CreateModules() override { CreateStationModules(); }
  void FreeModules() override { FreeStationModules(); }

  // Every station of the new data, read in full as the program reads it:
  // from the index, with the second protection byte.
  std::vector<TCatStMeteoNewItem*> NewStations() {
    TSecondProtectionByte second;
    TDM_CatStMeteoNew& module = *DM_CatStMeteoNew();
    module.OpenSystemCat(true, false, false, false);
    std::vector<TCatStMeteoNewItem*> stations;
    for (int32_t i = 0; i < module.IndCat().GetCount(); ++i)
      stations.push_back(module.FindBySymbol(module.IndCat().GetItemAt(i)->GetSymbol()));
    return stations;
  }

  static bool IsTestData(const TCatItem& item) {
    return item.GetSymbol().starts_with(TestDataMark() + " ") && item.GetDescription().starts_with(TestDataMark());
  }
};

// The typical year of Poznań as the checked table gives it: irradiation in
// kWh/m² there, Wh/(m²·month) in the station; humidity a fraction there, %
// in the station.
TEST_F(StationData, ThePoznanStationHoldsItsTypicalYear) {
  TCatStMeteoNewItem* st = nullptr;
  for (TCatStMeteoNewItem* s : NewStations())
    if (s && s->GetSymbol() == std::string("Poznań"_cp)) st = s;
  ASSERT_NE(st, nullptr);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(st->InvalidField(), "");
  EXPECT_EQ(st->StNum, 12330);
  EXPECT_EQ(st->DisplayTextType, 1);
  const TMonthValues mdbt{0.16, -1.76, 2.73, 8.26, 12.96, 16.83, 18.25, 18.38, 13.52, 7.01, 2.17, -0.14};
  const TMonthValues minDbt{-10.5, -14.6, -15.2, -4.0, 2.2, 5.5, 9.2, 6.8, 4.1, -5.3, -8.7, -15.6};
  const TMonthValues maxDbt{9.8, 13.1, 17.9, 20.1, 24.3, 33.7, 29.1, 35.2, 23.8, 21.2, 9.4, 12.9};
  const TMonthValues rh{0.841, 0.831, 0.775, 0.681, 0.648, 0.71, 0.733, 0.744, 0.806, 0.839, 0.879, 0.89};
  const TMonthValues ith{26.12, 35.76, 71.68, 104.36, 143.56, 149.28, 141.63, 116.52, 81.62, 45.55, 26.38, 18.38};
  const TMonthValues idh{6.88, 9.56, 28.93, 33.91, 55.51, 46.38, 40.7, 33.51, 22.76, 9.42, 6.61, 1.63};
  const TMonthValues ish{19.24, 26.2, 42.75, 70.45, 88.05, 102.9, 100.94, 83.01, 58.86, 36.13, 19.77, 16.75};
  const TMonthValues s90{41.96, 46.7, 83.28, 101.06, 117.01, 120.11, 116.84, 104.12, 82.78, 54.43, 39.35, 22.9};
  for (size_t k = 0; k < 12; ++k) {
    SCOPED_TRACE("month " + std::to_string(k + 1));
    EXPECT_DOUBLE_EQ(st->MDBT[k], mdbt[k]);
    EXPECT_DOUBLE_EQ(st->MINDBT[k], minDbt[k]);
    EXPECT_DOUBLE_EQ(st->MAXDBT[k], maxDbt[k]);
    EXPECT_DOUBLE_EQ(st->MRH[k], rh[k] * 100);
    EXPECT_DOUBLE_EQ(st->ITH[k], ith[k] * 1000);
    EXPECT_DOUBLE_EQ(st->I0[k], ith[k] * 1000);
    EXPECT_DOUBLE_EQ(st->IDH[k], idh[k] * 1000);
    EXPECT_DOUBLE_EQ(st->ISH[k], ish[k] * 1000);
    EXPECT_DOUBLE_EQ(st->ITilt[3][k][soS], s90[k] * 1000);
    // What no source gives stays blank.
    EXPECT_EQ(st->MDBTh[k], 0);
    EXPECT_EQ(st->MSKYT[k], 0);
    EXPECT_EQ(st->Ldh[k], 0);
  }
  // June on every plane: tilts 30°, 45°, 60°, 90°, each N, NE, E, SE, S, SW, W, NW.
  const double june[kTiltCount][kOrientationCount] = {{135.89, 139.84, 146.95, 150.74, 150.24, 146.89, 141.55, 136.15},
                                                      {125.55, 132.34, 143.59, 148.06, 145.84, 142.82, 136.91, 127.37},
                                                      {113.67, 125.8, 139.04, 143.07, 138.97, 137.14, 131.87, 121.06},
                                                      {105.77, 115.74, 126.62, 127.46, 120.11, 122.19, 121.4, 113.63}};
  for (size_t t = 0; t < kTiltCount; ++t)
    for (size_t o = 0; o < kOrientationCount; ++o)
      EXPECT_DOUBLE_EQ(st->ITilt[t][5][o], june[t][o] * 1000) << "tilt " << t << " orientation " << o;
  EXPECT_DOUBLE_EQ(st->YearAverDBT, 8.26);
  EXPECT_DOUBLE_EQ(st->MinAverMDBT, -1.76);
  EXPECT_DOUBLE_EQ(st->MaxAverMDBT, 18.38);
  // The sources disagree on the longitude: the station ships without a position.
  EXPECT_EQ(st->YAmplMDBT, 0);
  EXPECT_EQ(st->GeoN, 0);
  EXPECT_EQ(st->GeoE, 0);
  EXPECT_TRUE(st->GetDescription().ends_with("; brak danych: GeoN, GeoE, MDBTh, MSKYT, Ldh, YAmplMDBT"))
      << st->GetDescription();
  EXPECT_FALSE(IsTestData(*st));
}

TEST_F(StationData, EveryOtherNewStationIsMarkedTestDataWithEveryValueACalculationReads) {
  int tests = 0;
  for (TCatStMeteoNewItem* st : NewStations()) {
    ASSERT_NE(st, nullptr);
    if (st->GetSymbol() == std::string("Poznań"_cp)) continue;
    SCOPED_TRACE(st->GetSymbol());
    ++tests;
    EXPECT_TRUE(IsTestData(*st));
    EXPECT_EQ(st->InvalidField(), "");
    EXPECT_GT(st->GeoN, kMapSouth);
    EXPECT_LT(st->GeoN, kMapNorth);
    EXPECT_GT(st->GeoE, kMapWest);
    EXPECT_LT(st->GeoE, kMapEast);
    EXPECT_GE(st->DisplayTextType, 1);
    EXPECT_LE(st->DisplayTextType, 4);
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE("month " + std::to_string(m));
      const size_t k = static_cast<size_t>(m - 1);
      if (m <= 4 || m >= 10) {
        EXPECT_GT(st->Ldh[k], 0);
      }
      EXPECT_GE(st->Ldh[k], 0);
      EXPECT_LE(st->Ldh[k], DaysInMonth(m));
      EXPECT_LT(st->MINDBT[k], st->MDBT[k]);
      EXPECT_GT(st->MAXDBT[k], st->MDBT[k]);
      // The sky is colder than the air, and the heating days than the month.
      EXPECT_LT(st->MSKYT[k], st->MDBT[k]);
      EXPECT_LE(st->MDBTh[k], st->MDBT[k]);
      EXPECT_GT(st->MRH[k], 0);
      EXPECT_LE(st->MRH[k], 100);
      EXPECT_EQ(st->ITH[k], st->IDH[k] + st->ISH[k]);
      EXPECT_EQ(st->I0[k], st->ITH[k]);
      EXPECT_GT(st->IDH[k], 0);
      EXPECT_GT(st->ISH[k], 0);
      for (const auto& tilt : st->ITilt)
        for (double v : tilt[k]) EXPECT_GT(v, 0);
    }
    EXPECT_GT(st->YAmplMDBT, 0);
    EXPECT_GT(st->YearAverDBT, st->MinAverMDBT);
    EXPECT_LT(st->YearAverDBT, st->MaxAverMDBT);
  }
  EXPECT_EQ(tests, kTestStationsNew);
}

TEST_F(StationData, EveryOlderStationIsMarkedTestDataAndHasItsActinometricStation) {
  TDM_CatStActi& acti = *DM_CatStActi();
  TDM_CatStMeteo& meteo = *DM_CatStMeteo();
  TSecondProtectionByte second;
  acti.LoadCatalog(true);
  meteo.LoadCatalog(true);
  EXPECT_TRUE(boxes.Calls.empty());
  ASSERT_EQ(meteo.IndCat().GetCount(), kTestStationsOld);
  ASSERT_EQ(acti.IndCat().GetCount(), kTestStationsActi);
  for (int32_t i = 0; i < meteo.IndCat().GetCount(); ++i) {
    TCatStMeteoItem* st = meteo.FindBySymbol(meteo.IndCat().GetItemAt(i)->GetSymbol());
    ASSERT_NE(st, nullptr);
    SCOPED_TRACE(st->GetSymbol());
    EXPECT_TRUE(IsTestData(*st));
    EXPECT_EQ(st->InvalidField(), "");
    EXPECT_GE(st->Te, -24);
    EXPECT_LE(st->Te, -16);
    EXPECT_GT(st->Ta, 0);
    for (int m = 1; m <= 12; ++m) {
      const size_t k = static_cast<size_t>(m - 1);
      if (m <= 4 || m >= 10) {
        EXPECT_GT(st->Nd[k], 0) << "month " << m;
      }
      EXPECT_LE(st->Nd[k], DaysInMonth(m)) << "month " << m;
    }
    TCatStActiItem* sun = st->GetCatStActiItem();
    ASSERT_NE(sun, nullptr) << st->ActiStation;
    EXPECT_TRUE(IsTestData(*sun));
    EXPECT_EQ(sun->InvalidField(), "");
    for (size_t k = 0; k < 12; ++k) {
      EXPECT_GT(sun->I0[k], 0);
      for (const auto& tilt : sun->ITilt)
        for (double v : tilt[k]) EXPECT_GT(v, 0);
    }
  }
}

}  // namespace
}  // namespace hqz
