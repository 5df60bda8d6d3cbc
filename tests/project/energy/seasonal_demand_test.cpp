// The seasonal-demand objects: a blank input takes the value of the part
// above, at the building a fixed default; the internal gains and the
// balance of a month over a station's heating-season days, the season, the
// calculated counts, the copy, the records' reset, empty test and result
// texts, and the checks of counts read from a file.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "catalogs/climate/stations/station_modules.h"
#include "core/checks/error_item.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/energy_objects.h"
#include "project/energy/climate_months.h"
#include "project/energy/energy_fixture.h"
#include "project/energy/energy_messages.h"
#include "project/zones/building_zone.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"

namespace hqz::test {
namespace {

// Heating-season days: none from June to August, May half.
int32_t HeatingDays(int32_t m) {
  // The station's table and the expected seconds both come from this function, so they cannot
  // drift apart. Months count from 1.
  if (m >= 6 && m <= 8) return 0;
  return m == 5 ? 15 : DaysInMonth(m);
}

// Runs the building's and the zones' seasonal-demand objects against a station whose
// heating-season days are known. Tests type inputs into the D_ fields or fill a month's row,
// choose the month through the shared globals, and then calculate. Expected gains are a power
// times Seconds(m).
class TSeasonalDemandTest : public TEnergyTest {
 protected:
  void SetUp() override {
    TEnergyTest::SetUp();
    // The station catalogue before the option modules, as the program makes them.
    cert.reset();
    // The base set-up has already made both option modules. They are released here, the
    // certificate's first, and made again once the station catalogue exists.
    energy.reset();
    CreateStationModules();
    energy = std::make_unique<TDM_DatEo>();
    cert = std::make_unique<TDM_DatECer>();
    auto station = std::make_unique<TCatStMeteoNewItem>();
    station->SetSymbol("SEASON");
    // Ldh is indexed from 0, so January goes to element 0.
    for (int32_t m = 1; m <= 12; ++m) station->Ldh[static_cast<size_t>(m - 1)] = HeatingDays(m);
    // The catalogue takes over the station, and the local pointer is empty afterwards. The
    // insertion comes before the option below names the station by its symbol.
    DM_CatStMeteoNew()->Cat().InsertItem(std::move(station));
    energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
    energy->PF_MeteoStationNew->SetAsString("SEASON");
  }
  void TearDown() override {
    // Releases in the reverse order of the set-up: both option modules go before the station
    // modules they were made after.
    cert.reset();
    energy.reset();
    FreeStationModules();
    TEnergyTest::TearDown();
  }
  // The result is dereferenced at once, so these helpers suit parts whose seasonal object is a
  // TDatEo.
  TDatEo& BuildingEo() { return *ClassCast<TDatEo>(building->Eo()); }
  TDatEo& EoOf(TDatBuildPartWithE& part) { return *ClassCast<TDatEo>(part.Eo()); }
  // CalcMonth and CalcInternalGains take no argument and work on this shared month, so a test sets
  // it before each calculation.
  static void SetMonth(int32_t m) { BuildPartGlobals().CalcMonth = static_cast<uint8_t>(m); }
  // The month's heating-season seconds.
  static double Seconds(int32_t m) { return HeatingDays(m) * 24.0 * 3600.0; }
};

TEST_F(TSeasonalDemandTest, ABlankZoneInputTakesTheBuildingsAndABlankBuildingOneTheDefault) {
  TDatBuildingZone* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  TDatEo& z = EoOf(*zone);
  TDatEo& b = BuildingEo();
  // The chain is short: the zone asks the building, and the building has no parent, so it falls
  // back on the defaults.
  EXPECT_EQ(z.GetParentEo(), &b);
  EXPECT_EQ(b.GetParentEo(), nullptr);
  // The defaults at the top of the chain.
  EXPECT_EQ(z.Qc50(), 110);
  EXPECT_EQ(z.ResHG(), 65);
  EXPECT_EQ(z.ResHWHG(), 15);
  EXPECT_EQ(z.QlightChild(), 45);
  EXPECT_EQ(z.QHW50_100(), 25);
  EXPECT_EQ(z.Qlight50(), 15);
  EXPECT_EQ(z.Qlight50_100(), 30);
  EXPECT_EQ(z.Qlight100(), 45);
  EXPECT_EQ(z.Qel100(), 95);
  EXPECT_EQ(z.FlatsWithChild(), 1);
  // The building's values reach the blank zone; the zone's own stays.
  b.D_Qc50 = 130;
  b.D_ResHG = 70;
  // A typed 0 is a value and not a blank. It must reach the zone as 0 and not turn into the
  // default of 1.
  b.D_FlatsWithChild = 0;
  EXPECT_EQ(z.Qc50(), 130);
  EXPECT_EQ(z.ResHG(), 70);
  EXPECT_EQ(z.FlatsWithChild(), 0);
  // The zone's own value wins for the zone alone; the building keeps its 130.
  z.D_Qc50 = 90;
  EXPECT_EQ(z.Qc50(), 90);
  EXPECT_EQ(b.Qc50(), 130);
}

TEST_F(TSeasonalDemandTest, TheCountsAreTheTypedOnesElseTheCalculatedOnes) {
  TDatEo& b = BuildingEo();
  // Unlike the inputs above, a count has no default: with neither a typed nor a calculated number
  // it has no value.
  EXPECT_TRUE(IsNoValueInt(b.Nres()));
  b.CalcNres = 40;
  b.CalcNflat50 = 3;
  EXPECT_EQ(b.Nres(), 40);
  EXPECT_EQ(b.Nflat50(), 3);
  b.D_Nres = 12;
  // The calculated 40 is still there but yields to the typed 12.
  EXPECT_EQ(b.Nres(), 12);
  // The setter removes the blanks around the formula and keeps its text as typed.
  b.SetD_ForNres("  2*6 ");
  EXPECT_EQ(b.D_ForNres, "2*6");
}

TEST_F(TSeasonalDemandTest, TheMonthBalancesTheGainsWithTheirUtilisation) {
  // The utilisation factor here is 1 - exp(-losses / gains), so equal sums give 1 - 1/e and ten
  // times the gains give 1 - exp(-0.1).
  const double e1 = 1 - std::exp(-1.0), e10 = 1 - std::exp(-1.0 / 10);
  EXPECT_NEAR(e1, 0.63212, 5e-6);
  EXPECT_NEAR(e10, 0.09516, 5e-6);
  // In the second case the losses are 700 + 300 and the gains 600 + 400. The need is 1000 -
  // 0.63212 x 1000 = 367.88, and the ventilation share falls to 300 x 367.88 / 1000 = 110.36. With
  // gains far above the losses the need shrinks to about 0.00005 but stays positive, since 1 -
  // exp(-x) is less than x.
  const struct {
    const char* name;
    double qz, qa, qaVmech, qhgs, qhgl;
    double etam, qh, qaVmechAfter;
  } cases[] = {
      {"losses without gains: all the losses", 1000, 0, 0, 0, 0, 1, 1000, 0},
      {"gains equal to the losses", 700, 300, 300, 600, 400, e1, 1000 - e1 * 1000, 300 * (1000 - e1 * 1000) / 1000},
      {"gains ten times the losses", 100, 0, 0, 1000, 0, e10, 100 - e10 * 1000, 0},
      {"gains far above the losses", 10, 0, 0, 1e6, 0, 1 - std::exp(-1e-5), 10 - (1 - std::exp(-1e-5)) * 1e6, 0},
      {"no losses: no need", 0, 0, 0, 500, 0, 0, 0, 0},
      {"nothing known: every term 0", kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, kNoValueFloat, 0, 0,
       0},
  };
  TDatEo& b = BuildingEo();
  SetMonth(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The balance writes the reduced ventilation share back into its input field, so each case
    // starts from blank rows.
    b.ResetRows();
    TECalcResItem& r = b.Row(2);
    r.Qz = c.qz;
    r.Qa = c.qa;
    r.QaVmech = c.qaVmech;
    r.QHGs = c.qhgs;
    r.QHGl = c.qhgl;
    b.CalcMonth();
    // The two edges are set apart: without gains the factor is 1, without losses it is 0.
    EXPECT_NEAR(r.Etam, c.etam, 1e-12);
    EXPECT_NEAR(r.Qh, c.qh, 1e-9);
    EXPECT_NEAR(r.QaVmech, c.qaVmechAfter, 1e-9);
    // The losses are Qz and Qa. The mechanical ventilation share is not added, and a term without
    // a value counts as 0.
    EXPECT_EQ(r.Qhtsum, (IsNoValueFloat(c.qz) ? 0 : c.qz) + (IsNoValueFloat(c.qa) ? 0 : c.qa));
    // QHGl is the one internal part filled here, so the internal sum must equal it.
    EXPECT_EQ(r.QHGi, IsNoValueFloat(c.qhgl) ? 0 : c.qhgl);
    EXPECT_EQ(r.QHGsum, r.QHGi + (IsNoValueFloat(c.qhgs) ? 0 : c.qhgs));
  }
}

TEST_F(TSeasonalDemandTest, AnInfiniteTermIsDroppedAndTold) {
  TDatBuildingZone* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  // The warning has to name the zone by this display symbol.
  zone->SetDisplaySymbol("S7");
  TDatEo& z = EoOf(*zone);
  SetMonth(3);
  z.Row(3).Qz = 1000;
  z.Row(3).QHGs = std::numeric_limits<double>::infinity();
  TErrorsWriter writer;
  RunCheck(writer, [&] { z.CalcMonth(); });
  const TECalcResItem& r = z.Row(3);
  // The infinite gain counts as missing: all the losses are the need.
  EXPECT_EQ(r.QHGs, 0);
  // With the infinite gain taken as 0 there are no gains at all, so the factor is 1 and the full
  // 1000 remains.
  EXPECT_EQ(r.Qh, 1000);
  // One warning for the row, even though the bad gain also enters the sum, the factor and the
  // need.
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(static_cast<uint32_t>(writer.Item(0)->MsgId),
            MakeMessageId(kLevelCodeWarning, TCustomDatE::kStrValueNotFinite));
  EXPECT_NE(writer.Item(0)->GetText().find("S7"), std::string::npos);
  EXPECT_NE(writer.Item(0)->GetText().find(r.GetCaption()), std::string::npos);
}

TEST_F(TSeasonalDemandTest, TheInternalGainsOfTheMonthCountResidentsAndFlats) {
  TDatEo& b = BuildingEo();
  // No room groups and no residents typed: no resident gains; two small
  // flats and one medium one typed.
  b.D_Nflat50 = 2;
  b.D_Nflat50_100 = 1;
  SetMonth(1);
  const double t = Seconds(1);
  b.Row(1).Qz = 5e9;
  // Does more than the gains: it also sets the calculated counts and balances the month, since
  // Etam and Qh are read below without a call of CalcMonth.
  b.CalcInternalGains();
  const TECalcResItem& r = b.Row(1);
  // The count was without a value and is now 0, so having no room groups yields a known zero.
  EXPECT_EQ(b.CalcNres, 0);
  EXPECT_EQ(b.Nres(), 0);
  EXPECT_EQ(b.CalcNflat100, 0);
  EXPECT_EQ(r.QHGs, 0);
  EXPECT_EQ(r.QHGl, 0);
  EXPECT_DOUBLE_EQ(r.QHGcw, (2 * 25 + 1 * 25) * t);
  EXPECT_DOUBLE_EQ(r.QHGc, (2 * 110 + 1 * 110) * t);
  // The two small flats take 15 each and the medium one 30, while the other lines use the same
  // figure for both sizes.
  EXPECT_DOUBLE_EQ(r.QHGos, (2 * 15 + 1 * 30) * t);
  EXPECT_DOUBLE_EQ(r.QHGel, (2 * 95 + 1 * 95) * t);
  // The parts add up to 750, times 2678400 s about 2.009e9. Against losses of 5e9 the exponent is
  // -2.489 and the factor about 0.917.
  const double qhgi = (75 + 330 + 60 + 285) * t;
  EXPECT_DOUBLE_EQ(r.QHGi, qhgi);
  EXPECT_DOUBLE_EQ(r.Etam, 1 - std::exp(-5e9 / qhgi));
  EXPECT_DOUBLE_EQ(r.Qh, 5e9 - (1 - std::exp(-5e9 / qhgi)) * qhgi);

  // A blank zone input takes the building's; residents and flats with
  // children; the May of 15 heating-season days.
  TDatBuildingZone* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  TDatEo& z = EoOf(*zone);
  b.D_Qc50 = 130;
  z.D_Nres = 3;
  z.D_Nflat50 = 1;
  // No count of flats with children is typed, so the calculated one is used. It brings the 45 in
  // QHGos below.
  z.CalcNflatChild = 1;
  SetMonth(5);
  z.CalcInternalGains();
  const double t5 = Seconds(5);
  EXPECT_EQ(t5, 15 * 86400.0);
  EXPECT_DOUBLE_EQ(z.Row(5).QHGl, 3 * 65 * t5);
  // Residents and flats both contribute here: 3 x 15 for the residents and 25 for the small flat.
  EXPECT_DOUBLE_EQ(z.Row(5).QHGcw, (3 * 15 + 25) * t5);
  // The 130 is typed at the building and reaches the zone through its blank input.
  EXPECT_DOUBLE_EQ(z.Row(5).QHGc, 130 * t5);
  EXPECT_DOUBLE_EQ(z.Row(5).QHGos, (15 + 45) * t5);
  // No losses: no need, whatever the gains.
  EXPECT_EQ(z.Row(5).Etam, 0);
  EXPECT_EQ(z.Row(5).Qh, 0);

  // A month without heating-season days, and a month without a station,
  // have no gains.
  SetMonth(7);
  // July has 0 heating-season days, so each gain is multiplied by 0 seconds although residents and
  // flats are present.
  z.CalcInternalGains();
  EXPECT_EQ(z.Row(7).QHGi, 0);
  // A symbol that names no station must give zero gains. February is used because it has
  // heating-season days otherwise, so the zero comes from the station.
  energy->PF_MeteoStationNew->SetAsString("NOWHERE");
  SetMonth(2);
  z.CalcInternalGains();
  EXPECT_EQ(z.Row(2).QHGi, 0);
}

TEST_F(TSeasonalDemandTest, TheBuildingComputesItsMonthOnlyWhenItCarriesTheGains) {
  TDatEo& b = BuildingEo();
  b.D_Nres = 2;
  SetMonth(1);
  // No flats are typed, so the two resident parts are the whole gains: (130 + 30) x 2678400 s,
  // about 4.285e8.
  const double t = Seconds(1), qhgl = 2 * 65 * t, qhgcw = 2 * 15 * t;
  for (int32_t mode : {kCalcModeBuilding, kCalcModeZones, kCalcModeGroups}) {
    SCOPED_TRACE(mode);
    energy->PF_CalcMode->SetAsInteger(mode);
    // Blanks the results of the mode before; otherwise they would hide that the building
    // calculated nothing.
    b.ResetRows();
    b.Row(1).Qz = 1e9;
    // Goes through the building part and not the object, because the choice by mode is what is
    // tested.
    building->CalcSeasonalEnergyMonth();
    const TECalcResItem& r = b.Row(1);
    if (mode != kCalcModeBuilding) {
      // No value, and not 0, shows that the month was left untouched.
      EXPECT_TRUE(IsNoValueFloat(r.QHGl));
      EXPECT_TRUE(IsNoValueFloat(r.Qh));
      continue;
    }
    EXPECT_DOUBLE_EQ(r.QHGl, qhgl);
    EXPECT_DOUBLE_EQ(r.QHGi, qhgl + qhgcw);
    // 1e9 / 4.285e8 gives an exponent of -2.333 and a factor of about 0.903.
    const double etam = 1 - std::exp(-1e9 / (qhgl + qhgcw));
    EXPECT_DOUBLE_EQ(r.Etam, etam);
    EXPECT_DOUBLE_EQ(r.Qh, 1e9 - etam * (qhgl + qhgcw));
  }
}

TEST_F(TSeasonalDemandTest, JuneToAugustNeverEnterTheSeason) {
  TDatEo& b = BuildingEo();
  for (int32_t m = 1; m <= 12; ++m) {
    SetMonth(m);
    // Each month gets a different loss and no gains, so the need equals the loss and the year's
    // sum tells which months entered it.
    b.Row(m).Qz = 1000.0 * m;
    b.CalcMonth();
  }
  for (int32_t m : {6, 7, 8}) EXPECT_FALSE(b.Row(m).AddToSum) << m;
  for (int32_t m : {1, 5, 9, 12}) EXPECT_TRUE(b.Row(m).AddToSum) << m;
  // AddToSum is set by CalcMonth, so the sum comes after the loop over all months.
  b.SumYear();
  // The nine months add up to 57, so the season's need is 57000.
  const double season = 1000.0 * (1 + 2 + 3 + 4 + 5 + 9 + 10 + 11 + 12);
  EXPECT_EQ(b.YearRow().Qh, season);
  EXPECT_EQ(b.Qh_J, season);
  EXPECT_DOUBLE_EQ(building->GetQh_kWh(), season / 3.6e6);
}

TEST_F(TSeasonalDemandTest, TheCalculatedCountsGoWithTheCalculatedValues) {
  TDatBuildingZone* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  TDatEo& z = EoOf(*zone);
  const auto fill = [&] {
    z.CalcNres = 4;
    z.CalcNflat50 = z.CalcNflat50_100 = z.CalcNflat100 = z.CalcNflatChild = 2;
  };
  const auto expectCleared = [&] {
    for (int32_t count : {z.CalcNres, z.CalcNflat50, z.CalcNflat50_100, z.CalcNflat100, z.CalcNflatChild})
      EXPECT_TRUE(IsNoValueInt(count)) << count;
  };
  fill();
  // Clearing the part must reach its seasonal object as well.
  zone->ClearCalcValues();
  expectCleared();
  // Filled again so that Reset has something to clear; the counts are already blank from the step
  // before.
  fill();
  z.Reset();
  expectCleared();
  // The typed counts are inputs and stay.
  z.D_Nres = 5;
  // The calculated count is cleared, so the 5 can come only from the typed field.
  z.ClearCalcValues();
  EXPECT_EQ(z.Nres(), 5);
}

// A published value as text, whatever its kind.
std::string Shown(const TPropInfo& p, const TStreamableObject& o) {
  // Integer inputs are read as floating-point numbers too. FillInputs uses whole numbers, so the
  // six decimals of std::to_string lose nothing.
  return p.Kind == TPropKind::String ? ReadStringProp(&p, o) : std::to_string(ReadFloatProp(&p, o));
}

// Every input of the object its own value, through the published table.
void FillInputs(TDatEo& eo) {
  // The number runs on across both classes, so no two inputs share a value and a copy that swaps
  // two fields is noticed.
  int n = 1;
  // The inputs are published in two tables, one for each class of the hierarchy, and both have to
  // be walked.
  for (const TClassRef* c : {&TDatEo0::StaticClass(), &TDatEo::StaticClass()})
    for (const TPropInfo& p : c->Properties().Items()) {
      if (p.Kind == TPropKind::String)
        p.Set(eo, std::to_string(n));
      else
        p.Set(eo, n);
      ++n;
    }
}

TEST_F(TSeasonalDemandTest, ACopyTakesEveryInputAndNoCount) {
  TDatEo& b = BuildingEo();
  FillInputs(b);
  b.CalcNres = 8;
  // A result row is copied along with the inputs, while the calculated count set above is not.
  b.Row(3).Qh = 77;
  std::unique_ptr<TStreamableObject> copy;
  b.GetCopy(copy);
  // The cast is unchecked and relies on GetCopy creating an object of the same class.
  auto& c = static_cast<TDatEo&>(*copy);
  size_t inputs = 0;
  for (const TClassRef* cls : {&TDatEo0::StaticClass(), &TDatEo::StaticClass()})
    for (const TPropInfo& p : cls->Properties().Items()) {
      EXPECT_EQ(Shown(p, c), Shown(p, b)) << p.Name;
      ++inputs;
    }
  // Fixes the sizes of both tables. A loop over an empty table would otherwise pass without
  // comparing anything, and a newly published input must be counted here.
  EXPECT_EQ(inputs, 9u + 32u);
  EXPECT_EQ(c.D_Qel100, b.D_Qel100);
  EXPECT_EQ(c.D_ForQel100, b.D_ForQel100);
  EXPECT_TRUE(IsNoValueInt(c.CalcNres));
  EXPECT_EQ(c.Row(3).Qh, 77);
}

TEST_F(TSeasonalDemandTest, TheRecordsWriteTheInputsAndEvaluateTheirFormulas) {
  TDatBuildingZone* zone = Add(std::make_unique<TDatBuildingZone>(), 0);
  TDatEo& z = EoOf(*zone);
  EXPECT_TRUE(z.IsEmpty());
  // The formula text and its value are separate fields, and setting the text alone does not change
  // the value.
  z.D_ForQc50 = "120";
  z.D_Qc50 = 120;
  EXPECT_FALSE(z.IsEmpty());
  // The formulas are evaluated again by a change.
  z.D_ForQc50 = "2*70";
  // Evaluates 2*70 and replaces the old 120 by 140.
  z.NotifyChanged();
  EXPECT_EQ(z.D_Qc50, 140);
  // The results: the rows' results, then the result texts of both records.
  auto base = TObjectStream::CreateMemory();
  // Builds the expected bytes piece by piece. The order of the two records matters, because the
  // streams are compared as a whole.
  z.TCustomDatE::StoreExt(*base);
  energy->R_Data2025().StoreResultTextsOf(*base, &z);
  energy->R_Data13790().StoreResultTextsOf(*base, &z);
  auto written = TObjectStream::CreateMemory();
  z.StoreExt(*written);
  EXPECT_EQ(written->MemoryData(), base->MemoryData());
  auto rows = TObjectStream::CreateMemory();
  z.TCustomDatE::StoreExt(*rows);
  // Two empty records would add 8 bytes, so a larger difference shows that result texts were
  // really written.
  EXPECT_GT(written->MemoryData().size(), rows->MemoryData().size() + 8);
  // A reset blanks the inputs: the zone's children take the building's again.
  z.D_FlatsWithChild = 0;
  // Blanks values and formula texts alike. The building's own input is blank too, so the zone ends
  // at the default of 1.
  z.ResetValues();
  EXPECT_TRUE(IsNoValueInt(z.D_FlatsWithChild));
  EXPECT_EQ(z.FlatsWithChild(), 1);
  EXPECT_TRUE(IsNoValueFloat(z.D_Qc50));
  EXPECT_TRUE(z.D_ForQc50.empty());
  EXPECT_TRUE(z.IsEmpty());
}

TEST_F(TSeasonalDemandTest, WithoutTheModuleTheResultsCloseWithTwoEmptyRecords) {
  TDatEo& b = BuildingEo();
  // The building's object outlives both modules, and the calls below have to work without them.
  // The later tear-down resets the pointers again, which does nothing once they are empty.
  cert.reset();
  energy.reset();
  EXPECT_TRUE(b.IsEmpty());
  b.D_QHW100 = 30;
  EXPECT_FALSE(b.IsEmpty());
  b.ResetValues();
  EXPECT_TRUE(IsNoValueFloat(b.D_QHW100));
  EXPECT_TRUE(b.IsEmpty());
  // The results still close with two empty records.
  auto base = TObjectStream::CreateMemory();
  b.TCustomDatE::StoreExt(*base);
  auto written = TObjectStream::CreateMemory();
  b.StoreExt(*written);
  // Each empty record takes four zero bytes, so a reader finds both records whether or not the
  // module existed when the data was written.
  EXPECT_EQ(written->MemoryData(), base->MemoryData() + std::string(8, '\0'));
}

TEST_F(TSeasonalDemandTest, CountsAboveTheirRangesReadFromAFileAreRefused) {
  SetCalcE(true);
  const struct {
    const char* field;
    // Pointers to members let one loop write the count and its formula text for each of the five
    // fields.
    int32_t TDatEo::*count;
    std::string TDatEo::*text;
    int32_t highest;
  } cases[] = {
      {"PF_Nres", &TDatEo::D_Nres, &TDatEo::D_ForNres, 10000},
      {"PF_Nflat50", &TDatEo::D_Nflat50, &TDatEo::D_ForNflat50, 9000},
      {"PF_Nflat50_100", &TDatEo::D_Nflat50_100, &TDatEo::D_ForNflat50_100, 9000},
      {"PF_Nflat100", &TDatEo::D_Nflat100, &TDatEo::D_ForNflat100, 9000},
      {"PF_NflatChild", &TDatEo::D_NflatChild, &TDatEo::D_ForNflatChild, 9000},
  };
  for (const auto& c : cases) {
    // Tests both sides of the limit: 10000 residents pass and 10001 are refused.
    for (int32_t value : {c.highest, c.highest + 1}) {
      SCOPED_TRACE(std::string(c.field) + " " + std::to_string(value));
      // The building's record as a file holds it.
      TDatEo typed;
      typed.*c.count = value;
      // The text agrees with the count, so evaluating the formula again would give the same
      // number.
      typed.*c.text = std::to_string(value);
      auto s = TObjectStream::CreateMemory();
      typed.Store(*s);
      // Removes the count of the case before, which could otherwise fail the check in place of the
      // one under test.
      BuildingEo().ResetValues();
      auto in = ReadStream(s->MemoryData(), 470);
      BuildingEo().Load(*in);
      // Loading itself does not limit the count: the value above the range arrives unchanged, and
      // refusing it is left to CheckData.
      ASSERT_EQ(BuildingEo().*c.count, value);
      TErrorsWriter writer;
      bool passed = true;
      RunCheck(writer, [&] { passed = energy->CheckData(); });
      EXPECT_EQ(passed, value == c.highest);
      const TCustomQKField* field = energy->Field(c.field);
      bool named = false;
      // Other messages may be present, so the loop looks for one of the energy data type whose
      // text holds the field's caption.
      for (int32_t i = 0; i < writer.Count(); ++i)
        named = named || (writer.Item(i)->ErrorType == kErrTypeEnergyData &&
                          writer.Item(i)->GetText().find(field->GetCaption()) != std::string::npos);
      // The field must be named when its count is too high and must not be named at the highest
      // allowed value.
      EXPECT_EQ(named, value > c.highest);
    }
  }
}

}  // namespace
}  // namespace hqz::test
