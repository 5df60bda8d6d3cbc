// The month lengths and outdoor temperatures of the balance rows, from the
// climate stations the run's parameters name, worked out here from the
// stations' monthly values.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/global_data_scope.h"
#include "results/energy/energy_modules.h"
#include "results/energy/energy_results.h"
#include "results/energy/energy_stream.h"

namespace hqz::test {
namespace {

constexpr std::array<int32_t, 12> kCalendar = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int32_t, 12> kNewHeatingDays = {31, 28, 31, 30, 10, 0, 0, 0, 12, 31, 30, 31};
constexpr std::array<uint8_t, 12> kOldHeatingDays = {31, 28, 31, 30, 20, 0, 0, 0, 15, 31, 30, 31};

double NewTe(int m) { return m * 1.5 - 4; }
double OldTe(int m) { return m * 1.25 - 6; }

class EnergyClimate : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBuildPartClasses();
    RegisterEnergyResultClasses();
    global = std::make_unique<TGlobalDataScope>();
    auto fresh = std::make_unique<TCatStMeteoNewItem>();
    fresh->SetSymbol("NOWA");
    auto old = std::make_unique<TCatStMeteoItem>();
    old->SetSymbol("STARA");
    for (int m = 1; m <= 12; ++m) {
      const size_t i = static_cast<size_t>(m - 1);
      fresh->MDBT[i] = NewTe(m);
      fresh->Ldh[i] = kNewHeatingDays[i];
      old->Te_m[i] = OldTe(m);
      old->Nd[i] = kOldHeatingDays[i];
    }
    DM_CatStMeteoNew()->Cat().InsertItem(std::move(fresh));
    DM_CatStMeteo()->Cat().InsertItem(std::move(old));
  }
  void TearDown() override { global.reset(); }

  // The modules read the run's parameters: the stations and the switch.
  void ReadParameters(bool newData) {
    auto out = Writer(0);
    WriteBlock(*out, {{"PF_MeteoStation", Text("STARA")},
                      {"PF_MeteoStationNew", Text("NOWA")},
                      {"PF_Use2025NewMeteoData", Flag(newData)}});
    WriteBlock(*out, {{"PF_MeteoStation", Text("NOWA")}});
    auto in = ReaderOf(*out, 0);
    eo.ReadResults(*in);
    ecer.ReadResults(*in);
  }

  std::unique_ptr<TStreamableObject> Read(const TCustomDatE& data) {
    auto out = Writer(0);
    out->PutExt(data);
    auto in = ReaderOf(*out, 0);
    return in->GetOwned(nullptr);
  }

  std::unique_ptr<TGlobalDataScope> global;
  TDM_ResEo eo;
  TDM_ResECerH ecer;
};

TEST_F(EnergyClimate, MonthDaysAndTemperaturesByTheRowsKind) {
  struct Case {
    const TClassRef* Data;
    bool NewData;
    // The month's days and temperature; the season's weights.
    std::array<int32_t, 12> Days;
    double (*Te)(int);
  };
  std::array<int32_t, 12> oldDays{};
  for (size_t i = 0; i < 12; ++i) oldDays[i] = kOldHeatingDays[i];
  // The seasonal balance on the old station, or on the new one with the
  // new climate data; the certificate's heating balance on the new
  // station's heating days, its cooling balance on the calendar days.
  const std::vector<Case> cases = {{&TDatEo::StaticClass(), false, oldDays, OldTe},
                                   {&TDatEo::StaticClass(), true, kNewHeatingDays, NewTe},
                                   {&TDatEcerH::StaticClass(), false, kNewHeatingDays, NewTe},
                                   {&TDatEcerC::StaticClass(), false, kCalendar, NewTe}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Data->Name()) + (c.NewData ? " new data" : ""));
    ReadParameters(c.NewData);
    auto data = c.Data->CreateInstance();
    auto read = Read(static_cast<TCustomDatE&>(*data));
    auto& r = static_cast<TResEo0&>(*read);
    int32_t days = 0;
    double weighted = 0, cerWeighted = 0;
    for (int m = 1; m <= 12; ++m) {
      const size_t i = static_cast<size_t>(m - 1);
      EXPECT_EQ(r.Row(m).GetLd_m(), c.Days[i]) << m;
      EXPECT_EQ(r.Row(m).GetTe_m(), c.Te(m)) << m;
      EXPECT_EQ(r.Row(m).GetTe_mcer(), NewTe(m)) << m;
      days += c.Days[i];
      weighted += c.Te(m) * c.Days[i];
      cerWeighted += NewTe(m) * kCalendar[i];
    }
    EXPECT_EQ(r.Row(0).GetLd_m(), days);
    EXPECT_DOUBLE_EQ(r.Row(0).GetTe_m(), weighted / days);
    EXPECT_DOUBLE_EQ(r.Row(0).GetTe_mcer(), cerWeighted / 365);
    // A cooling balance lists only its months of some days: all here.
    EXPECT_EQ(r.Rows().size(), 13u);
  }
}

TEST_F(EnergyClimate, ACoolingBalanceListsOnlyTheMonthsOfItsStation) {
  // Without the new station no month has days: only the season is listed.
  auto out = Writer(0);
  WriteBlock(*out, {{"PF_MeteoStationNew", Text("BRAK")}});
  auto in = ReaderOf(*out, 0);
  eo.ReadResults(*in);
  TDatEcerC data;
  auto read = Read(data);
  const auto& r = static_cast<const TResECerC&>(*read);
  ASSERT_EQ(r.Rows().size(), 1u);
  EXPECT_EQ(r.Rows()[0]->MonthId, 0);
  EXPECT_EQ(r.Rows()[0]->GetLd_m(), kNoValueInt);
  EXPECT_EQ(r.Rows()[0]->GetTe_m(), kNoValueFloat);
}

}  // namespace
}  // namespace hqz::test
