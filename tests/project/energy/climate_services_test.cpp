// The climate services of the energy-need and certificate options over
// stations made here and put into the program's station catalogues: the
// month of the run, the certificate's calendar months and irradiation by
// orientation and tilt, the energy-need module's heating-season months from
// the new and the older data, the checks that stop a run before it would
// read through a missing station, and a project that keeps its stations
// through a save and a reopening.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/base/exception.h"
#include "core/checks/error_item.h"
#include "core/stream/project_file_kinds.h"
#include "project/common/dat_common.h"
#include "project/document/document_test.h"
#include "project/energy/climate_months.h"
#include "project/energy/energy_fixture.h"
#include "project/energy/energy_messages.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Every stored value differs from every other.
double TiltValue(int32_t tilt, int32_t m, int32_t o) { return 10000.0 * (tilt + 1) + 100.0 * m + o + 0.5; }

// A new-data station: heating-season days in every month but June to
// August, May only half.
std::unique_ptr<TCatStMeteoNewItem> NewStation(const std::string& symbol) {
  auto st = std::make_unique<TCatStMeteoNewItem>();
  st->SetSymbol(symbol);
  for (int32_t m = 1; m <= 12; ++m) {
    const size_t i = static_cast<size_t>(m - 1);
    st->MDBT[i] = m - 4.5;
    st->MSKYT[i] = m - 14.25;
    st->I0[i] = 1000.0 * m + 0.25;
    for (int32_t t = 0; t < kTiltCount; ++t)
      for (int32_t o = 0; o < kOrientationCount; ++o)
        st->ITilt[static_cast<size_t>(t)][i][static_cast<size_t>(o)] = TiltValue(t, m, o);
    st->Ldh[i] = m >= 6 && m <= 8 ? 0 : DaysInMonth(m);
  }
  st->Ldh[4] = 15;
  st->YearAverDBT = 7.9;
  st->YAmplMDBT = 11.5;
  st->MinAverMDBT = -2.5;
  return st;
}

// An older station and its actinometric station; September has 20
// heating-season days.
std::unique_ptr<TCatStMeteoItem> OldStation(const std::string& symbol, const std::string& acti) {
  auto st = std::make_unique<TCatStMeteoItem>();
  st->SetSymbol(symbol);
  st->ActiStation = acti;
  st->T0 = 7.6;
  st->Ta = 10.5;
  for (int32_t m = 1; m <= 12; ++m) {
    st->Te_m[static_cast<size_t>(m - 1)] = m - 3.75;
    st->Nd[static_cast<size_t>(m - 1)] = static_cast<uint8_t>(m >= 6 && m <= 8 ? 0 : DaysInMonth(m));
  }
  st->Nd[8] = 20;
  return st;
}

std::unique_ptr<TCatStActiItem> ActiStation(const std::string& symbol) {
  auto st = std::make_unique<TCatStActiItem>();
  st->SetSymbol(symbol);
  for (int32_t m = 1; m <= 12; ++m) {
    const size_t i = static_cast<size_t>(m - 1);
    st->I0[i] = 2000.0 * m + 0.75;
    for (int32_t t = 0; t < kTiltCount; ++t)
      for (int32_t o = 0; o < kOrientationCount; ++o)
        st->ITilt[static_cast<size_t>(t)][i][static_cast<size_t>(o)] = 2 * TiltValue(t, m, o);
  }
  return st;
}

class TClimateServicesTest : public TEnergyTest {
 protected:
  void SetUp() override {
    TEnergyTest::SetUp();
    // The station catalogues before the option modules, as the program
    // makes them: the station fields take the catalogue's look-up.
    cert.reset();
    energy.reset();
    CreateStationModules();
    energy = std::make_unique<TDM_DatEo>();
    cert = std::make_unique<TDM_DatECer>();
    // The catalogues own the stations.
    DM_CatStMeteoNew()->Cat().InsertItem(NewStation("POZNAN"));
    DM_CatStMeteoNew()->Cat().InsertItem(NewStation("WARSZAWA"));
    DM_CatStMeteo()->Cat().InsertItem(OldStation("WARSZAWA-OKECIE", "WARSZAWA-ACTI"));
    DM_CatStActi()->Cat().InsertItem(ActiStation("WARSZAWA-ACTI"));
  }
  void TearDown() override {
    // In the reverse order of their making.
    cert.reset();
    energy.reset();
    FreeStationModules();
    TEnergyTest::TearDown();
  }
  // The month the run is in.
  static void SetMonth(int32_t m) { BuildPartGlobals().CalcMonth = static_cast<uint8_t>(m); }

  static TCatStMeteoNewItem* Poznan() { return DM_CatStMeteoNew()->FindItem("POZNAN"); }
  static TCatStMeteoNewItem* Warszawa() { return DM_CatStMeteoNew()->FindItem("WARSZAWA"); }
  static TCatStMeteoItem* Okecie() { return DM_CatStMeteo()->FindItem("WARSZAWA-OKECIE"); }
  static TCatStActiItem* Acti() { return DM_CatStActi()->FindItem("WARSZAWA-ACTI"); }
};

TEST_F(TClimateServicesTest, TheStationsAreTheCataloguesOwn) {
  EXPECT_EQ(cert->PF_MeteoStation->GetLookUp(), static_cast<TCustomLookUp*>(&DM_CatStMeteoNew()->LookUp()));
  ASSERT_NE(Poznan(), nullptr);
  ASSERT_NE(Okecie(), nullptr);
  ASSERT_NE(Acti(), nullptr);
  cert->PF_MeteoStation->SetAsString("POZNAN");
  EXPECT_EQ(cert->GetStation(), Poznan());
  // The cache follows a change of the station.
  cert->PF_MeteoStation->SetAsString("WARSZAWA");
  EXPECT_EQ(cert->GetStation(), Warszawa());
  // The energy module's own choice forgets the certificate's cached station.
  energy->PF_MeteoStationNew->SetAsString("POZNAN");
  EXPECT_EQ(cert->GetStation(), Poznan());
}

// ---- the certificate ----

TEST_F(TClimateServicesTest, TheCertificateTemperaturesAreTheStationsMonthlyMeans) {
  cert->PF_MeteoStation->SetAsString("POZNAN");
  for (int32_t m = 1; m <= 12; ++m) {
    EXPECT_EQ(cert->GetMonthTemperatureH(m), m - 4.5) << m;
    EXPECT_EQ(cert->GetMonthTemperatureC(m), m - 4.5) << m;
    EXPECT_EQ(cert->MonthMeanTe(m), m - 4.5) << m;
    EXPECT_EQ(cert->GetMonthSkyTemperature(m), m - 14.25) << m;
  }
  EXPECT_THROW(cert->GetMonthTemperatureH(13), ERangeError);
}

TEST_F(TClimateServicesTest, TheSimplifiedIrradiationTiltsTheVerticalValue) {
  cert->PF_MeteoStation->SetAsString("POZNAN");
  const TCatStMeteoNewItem& st = *Poznan();
  SetMonth(3);
  const auto i90 = [&](int32_t o) { return st.ITilt[3][2][static_cast<size_t>(o)]; };
  EXPECT_DOUBLE_EQ(cert->GetSolarIrradiance(soS, 2), i90(soS) * 1.1);
  EXPECT_DOUBLE_EQ(cert->GetSolarIrradiance(soN, 1), i90(soN) * 1.4);
  EXPECT_DOUBLE_EQ(cert->GetSolarIrradiance(soE, 3), i90(soE) * 1.2);
  for (int32_t tilt : {0, 1, 2, 3, 4}) EXPECT_EQ(cert->GetSolarIrradiance(soHorizontal, tilt), st.I0[2]) << tilt;
  for (int32_t o = 0; o < kOrientationCount; ++o) {
    EXPECT_EQ(cert->GetSolarIrradiance(o, 4), i90(o)) << o;
    EXPECT_EQ(cert->GetSolarIrradiance(o, 0), st.I0[2]) << o;
  }
  EXPECT_THROW(cert->GetSolarIrradiance(9, 2), ERangeError);
}

TEST_F(TClimateServicesTest, TheExactIrradiationIsTheStationsOwnAndTiltFiveGivesNothing) {
  cert->PF_MeteoStation->SetAsString("POZNAN");
  cert->PF_CalcQsExt->SetAsBoolean(true);
  for (int32_t m : {1, 7, 12}) {
    SetMonth(m);
    for (int32_t tilt = 1; tilt <= 4; ++tilt)
      EXPECT_EQ(cert->GetSolarIrradiance(soSW, tilt), TiltValue(tilt - 1, m, soSW)) << m << tilt;
    EXPECT_EQ(cert->GetSolarIrradiance(soSW, 0), 1000.0 * m + 0.25);
    EXPECT_EQ(cert->GetSolarIrradiance(soSW, 5), 0);
  }
  // The run's month must be one of the year's.
  SetMonth(0);
  EXPECT_THROW(cert->GetSolarIrradiance(soS, 2), ERangeError);
  SetMonth(13);
  EXPECT_THROW(cert->GetSolarIrradiance(soS, 2), ERangeError);
}

TEST_F(TClimateServicesTest, WithoutAStationTheCertificateServicesGiveNoValue) {
  cert->PF_MeteoStation->SetAsString("NOWHERE");
  SetMonth(3);
  EXPECT_EQ(cert->GetStation(), nullptr);
  EXPECT_TRUE(IsNoValueFloat(cert->GetMonthTemperatureH(3)));
  EXPECT_TRUE(IsNoValueFloat(cert->GetMonthSkyTemperature(3)));
  EXPECT_TRUE(IsNoValueFloat(cert->GetSolarIrradiance(soS, 2)));
  // The month lengths need no station.
  EXPECT_EQ(TDM_DatECer::GetMonthHoursH(3), 744);
  // A station that exists passes the check.
  cert->PF_MeteoStation->SetAsString("POZNAN");
  TErrorsWriter writer;
  bool passed = false;
  RunCheck(writer, [&] { passed = cert->CheckData1(); });
  EXPECT_TRUE(passed);
  EXPECT_EQ(writer.Count(), 0);
}

// ---- the energy need after PN-B-02025 ----

TEST_F(TClimateServicesTest, TheNewDataCountTheHeatingSeasonDaysOfMayAndSeptember) {
  energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
  energy->PF_MeteoStationNew->SetAsString("POZNAN");
  const TCatStMeteoNewItem& st = *Poznan();
  SetMonth(5);
  EXPECT_DOUBLE_EQ(energy->GetIrradiance(soS, 2), TiltValue(1, 5, soS) * 15 / 31);
  EXPECT_DOUBLE_EQ(energy->GetIrradiance(soHorizontal, 3), st.I0[4] * 15 / 31);
  EXPECT_EQ(energy->GetMonthHours(5), 15 * 24);
  EXPECT_EQ(energy->GetMonthSeconds(5), 1296000);
  SetMonth(3);
  // The horizontal plane whatever the kind; a kind beyond 90° gives nothing.
  EXPECT_EQ(energy->GetIrradiance(soHorizontal, 3), st.I0[2]);
  EXPECT_EQ(energy->GetIrradiance(soNW, 4), TiltValue(3, 3, soNW));
  EXPECT_EQ(energy->GetIrradiance(soNW, 5), 0);
  SetMonth(9);
  EXPECT_DOUBLE_EQ(energy->GetIrradiance(soE, 1), TiltValue(0, 9, soE) * 30 / 30);
  for (int32_t m = 1; m <= 12; ++m) {
    EXPECT_EQ(energy->GetMonthHours(m), st.Ldh[static_cast<size_t>(m - 1)] * 24) << m;
    EXPECT_EQ(energy->GetStationMonthValue(m), m - 4.5) << m;
  }
  EXPECT_EQ(energy->GetMonthHours(7), 0);
  EXPECT_EQ(energy->GetYearMeanTe(), 7.9);
  EXPECT_EQ(energy->GetYearAmplitudeTe(), 11.5);
  EXPECT_EQ(energy->MinMonthTe(), -2.5);
}

TEST_F(TClimateServicesTest, TheOlderDataReadTheActinometricStationInItsOrientationOrder) {
  energy->PF_MeteoStation->SetAsString("WARSZAWA-OKECIE");
  EXPECT_EQ(energy->PF_ActinometricalStation->GetAsString(), "WARSZAWA-ACTI");
  SetMonth(3);
  // S is the first stored column, N the fifth.
  EXPECT_EQ(energy->GetIrradiance(soS, 2), 2 * TiltValue(1, 3, 0));
  EXPECT_EQ(energy->GetIrradiance(soN, 1), 2 * TiltValue(0, 3, 4));
  EXPECT_EQ(energy->GetIrradiance(soNW, 4), 2 * TiltValue(3, 3, 3));
  for (int32_t kind : {0, 2, 5}) EXPECT_EQ(energy->GetIrradiance(soHorizontal, kind), 2000.0 * 3 + 0.75) << kind;
  EXPECT_EQ(energy->GetIrradiance(9, 2), 0);
  SetMonth(9);
  EXPECT_DOUBLE_EQ(energy->GetIrradiance(soS, 4), 2 * TiltValue(3, 9, 0) * 20 / 30);
  EXPECT_EQ(energy->GetMonthHours(9), 20 * 24);
  for (int32_t m = 1; m <= 12; ++m) EXPECT_EQ(energy->MonthMeanTe(m), m - 3.75) << m;
  EXPECT_EQ(energy->GetYearMeanTe(), 7.6);
  EXPECT_EQ(energy->GetYearAmplitudeTe(), 10.5);
  EXPECT_EQ(energy->MinMonthTe(), 1 - 3.75);
  // The certificate pass reads the yearly values of the new data.
  energy->PF_MeteoStationNew->SetAsString("WARSZAWA");
  energy->CertificatePass = true;
  EXPECT_EQ(energy->GetYearMeanTe(), 7.9);
}

TEST_F(TClimateServicesTest, TheEnergyCheckNamesEveryStationItCannotRead) {
  SetCalcE(true);
  struct TCase {
    bool NewData;
    const char* Station;
    uint32_t Msg;  // 0: the stations pass
    const char* Named;
  };
  // The older station names an actinometric station the catalogue lacks.
  DM_CatStMeteo()->Cat().InsertItem(OldStation("RADOM", "RADOM-ACTI"));
  // A new-data station without a single heating-season day.
  auto summer = NewStation("LETNIA");
  summer->Ldh.fill(0);
  DM_CatStMeteoNew()->Cat().InsertItem(std::move(summer));
  for (const TCase& c :
       {TCase{false, "WARSZAWA-OKECIE", 0, ""}, TCase{false, "NOWHERE", kMsgStationMissing, "NOWHERE"},
        TCase{false, "RADOM", kMsgActiStationMissing, "RADOM-ACTI"}, TCase{true, "POZNAN", 0, ""},
        TCase{true, "", kMsgStationMissing, ""}, TCase{true, "LETNIA", kMsgStationNoHeatingDays, "LETNIA"}}) {
    SCOPED_TRACE(c.Station);
    energy->Clear();
    energy->PF_Use2025NewMeteoData->SetAsBoolean(c.NewData);
    (c.NewData ? energy->PF_MeteoStationNew : energy->PF_MeteoStation)->SetAsString(c.Station);
    TErrorsWriter writer;
    RunCheck(writer, [&] { energy->CheckData1(); });
    bool found = false;
    for (int32_t i = 0; i < writer.Count(); ++i) {
      const auto msg = static_cast<uint32_t>(writer.Item(i)->MsgId);
      if (msg != kMsgStationMissing && msg != kMsgActiStationMissing && msg != kMsgStationNoHeatingDays) continue;
      EXPECT_EQ(msg, c.Msg);
      EXPECT_NE(writer.Item(i)->GetText().find(std::string("!B") + c.Named + "!b"), std::string::npos)
          << writer.Item(i)->GetText();
      found = true;
    }
    EXPECT_EQ(found, c.Msg != 0);
    if (c.Msg) {
      EXPECT_EQ(writer.GetMaxLevel(), kMessageLevelFatal);
    }
  }
}

TEST_F(TClimateServicesTest, WithoutAStationTheEnergyServicesGiveNoValue) {
  energy->PF_MeteoStation->SetAsString("NOWHERE");
  SetMonth(3);
  EXPECT_TRUE(IsNoValueInt(energy->GetMonthHours(3)));
  EXPECT_TRUE(IsNoValueInt(energy->GetMonthSeconds(3)));
  EXPECT_TRUE(IsNoValueFloat(energy->GetStationMonthValue(3)));
  EXPECT_TRUE(IsNoValueFloat(energy->GetIrradiance(soS, 2)));
  EXPECT_TRUE(IsNoValueFloat(energy->GetYearMeanTe()));
  EXPECT_TRUE(IsNoValueFloat(energy->MinMonthTe()));
  energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
  EXPECT_TRUE(IsNoValueFloat(energy->GetIrradiance(soS, 2)));
}

// The common data take the month's outdoor temperature of the monthly
// calculations from the two modules.
TEST_F(TClimateServicesTest, TheCommonDataTakeTheMonthTemperatureFromTheModules) {
  TDM_DatCommon common;
  common.Clear();
  common.PF_ClimatZone->SetAsInteger(kClimatZoneOther);
  common.PF_TeUser->SetAsFloat(-18);
  common.PF_TemUser->SetAsFloat(7.7);
  common.ApplyClimate();
  energy->PF_MeteoStation->SetAsString("WARSZAWA-OKECIE");
  cert->PF_MeteoStation->SetAsString("POZNAN");
  common.SetMonthTeFromEnergy(2);
  EXPECT_EQ(common.Te, 2 - 3.75);
  // The interpolation between the design mean and 20 °C starts at the
  // lowest monthly mean of the energy-need station.
  const double temin = 1 - 3.75;
  EXPECT_DOUBLE_EQ(common.TeInterpolationFactor, (7.7 - temin) / (20 - temin));
  common.SetMonthTeFromCertificate(7);
  EXPECT_EQ(common.Te, 7 - 4.5);
}

// ---- a project saved and opened again ----

class TClimateProjectTest : public TClimateServicesTest {
 protected:
  void SetUp() override {
    TClimateServicesTest::SetUp();
    InitProjectFileKinds();
    modules.CatMaterials = &materials;
    modules.CatComponents = &components;
    modules.CatRadiators = &radiators;
    modules.Energy = energy.get();
    modules.CertOptions = cert.get();
    InstallStageStandIns(modules);
    doc = std::make_unique<TDM_Dat>(modules);
    doc->SetUi(&ui);
    doc->CheckSuspendCount = 0;
  }
  void TearDown() override {
    doc.reset();
    TClimateServicesTest::TearDown();
  }

  TTempDir dir{"energy_project"};
  TGroupCatalogue materials{"DM_CatMat", true}, components{"DM_CatBC", false}, radiators{"DM_CatRad", false};
  TProjectModules modules;
  TRecordingDocumentUi ui;
  std::unique_ptr<TDM_Dat> doc;
};

TEST_F(TClimateProjectTest, ANewStationForTheCertificateAndAnOlderOneForEAreKeptInTheProject) {
  doc->New();
  cert->PF_MeteoStation->SetAsString("POZNAN");
  energy->PF_MeteoStation->SetAsString("WARSZAWA-OKECIE");
  cert->PF_CalcQsExt->SetAsBoolean(true);
  doc->UpdateTitle(dir.File("stations.hxd"));
  doc->SaveToFile();
  doc->New();
  EXPECT_EQ(cert->StationName(), "");
  EXPECT_EQ(energy->PF_MeteoStation->GetAsString(), "");
  doc->OpenFile(dir.File("stations.hxd"), true);
  EXPECT_EQ(cert->StationName(), "POZNAN");
  EXPECT_EQ(energy->PF_MeteoStation->GetAsString(), "WARSZAWA-OKECIE");
  EXPECT_TRUE(cert->PF_CalcQsExt->GetAsBoolean());
  EXPECT_EQ(cert->GetStation(), Poznan());
  EXPECT_EQ(energy->GetStationActi(), Acti());
  for (int32_t m = 1; m <= 12; ++m) {
    SetMonth(m);
    EXPECT_EQ(cert->GetMonthTemperatureH(m), m - 4.5) << m;
    EXPECT_EQ(cert->GetSolarIrradiance(soS, 2), TiltValue(1, m, soS)) << m;
    EXPECT_EQ(energy->MonthMeanTe(m), m - 3.75) << m;
    EXPECT_EQ(energy->GetMonthHours(m), Okecie()->Nd[static_cast<size_t>(m - 1)] * 24) << m;
  }
}

}  // namespace
}  // namespace hqz::test
