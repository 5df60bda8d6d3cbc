// The primary-energy limit of a room group, of zones and of the building:
// the hot-water, lighting and cooling allowances over the base limit of the
// building's compactness, the new or rebuilt building, and the verdict.
#include "energy/certificate/ecer_requirement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/vcw_catalog.h"
#include "core/text/crc32.h"
#include "energy/certificate/ecer_calc_tree.h"
#include "energy/systems/systems_test.h"

namespace hqz::test {
namespace {

// Checks the primary-energy limit at two levels. The first test feeds plain inputs to
// EvaluateWT2008 and compares its parts with formulas written out here. The others go through the
// certificate tree, where the inputs come from owner parts, catalogue items and installed systems,
// and where zones divide a stored sum by their area. The getter for the raw limit also refills the
// group's part fields, so it has to run before they are read. The verdict then sets the limit
// against the object's EP.
constexpr double none = kNoValueFloat;

// The allowances and the base limit as the regulations state them.
double HotWaterAllowance(double af, double flats) { return 7800 / (300 + 0.1 * af / flats); }
// The wall area is related to the building's area, the cooled area to the group's. With 200, 120,
// 0.5, 30 and 60 this is (5 + 25) * 0.9 * 0.5 = 13.5.
double ResidentialCooling(double awe, double buildingAf, double aVe, double afc, double af) {
  return (5 + 15 * awe / buildingAf) * (1 - 0.2 * aVe) * afc / af;
}
// The same inputs give (10 + 100) * 0.9 * 0.5 = 49.5.
double NonResidentialCooling(double awe, double buildingAf, double aVe, double afc, double af) {
  return (10 + 60 * awe / buildingAf) * (1 - 0.2 * aVe) * afc / af;
}

void ExpectValue(double actual, double expected, const std::string& what) {
  ASSERT_TRUE(std::isfinite(actual)) << what;
  if (IsNoValueFloat(expected))
    EXPECT_TRUE(IsNoValueFloat(actual)) << what << ": " << actual;
  else
    EXPECT_NEAR(actual, expected, 1e-9) << what;
}

TEST(WT2008Requirement, TheGroupsLimitFromItsAllowancesAndTheBuildingsCompactness) {
  // One flat gives 7800 / 306 = 25.49; three flats share the 60 m2, so 7800 / 302 = 25.83.
  const double dEPW60 = HotWaterAllowance(60, 1), dEPW60x3 = HotWaterAllowance(60, 3);
  const double cooledRes = ResidentialCooling(200, 120, 0.5, 30, 60);
  // Reference hot water plus reference lighting, which take the place of the residential
  // allowance.
  const double ref = 10.0 + 3.5;
  const double cooledNonRes = NonResidentialCooling(200, 120, 0.5, 30, 60);
  struct TCase {
    const char* Name;
    TWT2008Inputs In;
    // An expected none means that the field must carry no value, not 0.
    double EPWResidential, WithoutCooling, CoolingResidential, CoolingNonResidential;
  };
  // Residential, Af, flats, Afc, QNC, EPW, EPL, Awe, building area, A/Ve.
  const TCase cases[] = {
      {"a flat of 60 m2 at A/Ve 0.5",
       {true, 60, 1, none, none, none, none, 200, 120, 0.5},
       dEPW60,
       dEPW60 + 55 + 45,
       dEPW60 + 100,
       none},
      {"A/Ve 0.2", {true, 60, 1, none, none, none, none, 200, 120, 0.2}, dEPW60, dEPW60 + 73, dEPW60 + 73, none},
      {"A/Ve 1.05",
       {true, 60, 1, none, none, none, none, 200, 120, 1.05},
       dEPW60,
       dEPW60 + 149.5,
       dEPW60 + 149.5,
       none},
      {"A/Ve 2", {true, 60, 1, none, none, none, none, 200, 120, 2}, dEPW60, dEPW60 + 149.5, dEPW60 + 149.5, none},
      {"no A/Ve", {true, 60, 1, none, none, none, none, 200, 120, none}, dEPW60, dEPW60 + 73, dEPW60 + 73, none},
      {"three flats",
       {true, 60, 3, none, none, none, none, 200, 120, 0.5},
       dEPW60x3,
       dEPW60x3 + 100,
       dEPW60x3 + 100,
       none},
      {"no flats counts as one",
       {true, 60, kNoValueInt, none, none, none, none, 200, 120, 0.5},
       dEPW60,
       dEPW60 + 100,
       dEPW60 + 100,
       none},
      {"cooled",
       {true, 60, 1, 30, 900, none, none, 200, 120, 0.5},
       dEPW60,
       dEPW60 + 100,
       dEPW60 + 100 + cooledRes,
       none},
      {"no cooling installation: no cooled area",
       {true, 60, 1, none, 900, none, none, 200, 120, 0.5},
       dEPW60,
       dEPW60 + 100,
       dEPW60 + 100,
       none},
      {"cooling of no energy",
       {true, 60, 1, 30, 0, none, none, 200, 120, 0.5},
       dEPW60,
       dEPW60 + 100,
       dEPW60 + 100,
       none},
      {"cooled without external-wall area",
       {true, 60, 1, 30, 900, none, none, none, 120, 0.5},
       dEPW60,
       dEPW60 + 100,
       dEPW60 + 100,
       none},
      {"cooled in a building of no heated area",
       {true, 60, 1, 30, 900, none, none, 200, 0, 0.5},
       dEPW60,
       dEPW60 + 100,
       dEPW60 + 100,
       none},
      {"cooled, Af 0", {true, 0, 1, 30, 900, none, none, 200, 120, 0.5}, 26, 126, 126, none},
      {"cooled, Af below 0",
       {true, -5, 1, 30, 900, none, none, 200, 120, 0.5},
       HotWaterAllowance(-5, 1),
       HotWaterAllowance(-5, 1) + 100,
       HotWaterAllowance(-5, 1) + 100,
       none},
      {"no Af", {true, none, 1, 30, 900, none, none, 200, 120, 0.5}, none, none, none, none},
      {"non-residential without references",
       {false, 60, 1, none, none, none, none, 200, 120, 0.5},
       none,
       none,
       none,
       none},
      {"non-residential, lighting only",
       {false, 60, 1, none, none, none, 3.5, 200, 120, 0.5},
       none,
       3.5 + 100,
       none,
       none},
      {"non-residential, both", {false, 60, 1, none, none, 10, 3.5, 200, 120, 0.5}, none, ref + 100, none, none},
      {"non-residential, cooled",
       {false, 60, 1, 30, none, 10, 3.5, 200, 120, 0.5},
       none,
       ref + 100,
       none,
       ref + 100 + cooledNonRes},
      {"non-residential, cooled without A/Ve",
       {false, 60, 1, 30, none, 10, 3.5, 200, 120, none},
       none,
       ref + 73,
       none,
       none},
      {"non-residential, cooled without references",
       {false, 60, 1, 30, none, none, none, 200, 120, 0.5},
       none,
       none,
       none,
       none},
      {"non-residential, cooled, Af 0", {false, 0, 1, 30, none, 10, 3.5, 200, 120, 0.5}, none, ref + 100, none, none},
  };
  for (const TCase& c : cases) {
    const TWT2008Requirement r = EvaluateWT2008(c.In);
    ExpectValue(r.EPWResidential, c.EPWResidential, std::string(c.Name) + ": hot-water allowance");
    ExpectValue(r.WithoutCooling, c.WithoutCooling, std::string(c.Name) + ": without cooling");
    ExpectValue(r.CoolingResidential, c.CoolingResidential, std::string(c.Name) + ": residential with cooling");
    ExpectValue(r.CoolingNonResidential, c.CoolingNonResidential,
                std::string(c.Name) + ": non-residential with cooling");
    // The residential cooled field falls back to the uncooled limit, so it can be taken as it is.
    // The non-residential one stays empty when cooling does not count, and the uncooled limit has
    // to step in.
    const double limit = c.In.Residential                          ? c.CoolingResidential
                         : IsNoValueFloat(c.CoolingNonResidential) ? c.WithoutCooling
                                                                   : c.CoolingNonResidential;
    ExpectValue(r.Value, limit, std::string(c.Name) + ": the limit");
  }
  // The worked example: 25.49, 125.49 and, rebuilt, 144.31.
  const TWT2008Requirement flat = EvaluateWT2008(cases[0].In);
  EXPECT_NEAR(flat.EPWResidential, 25.49, 0.005);
  EXPECT_NEAR(flat.Value, 125.49, 0.005);
  // The factor 1.15 is applied here by hand; EvaluateWT2008 returns the limit without it.
  EXPECT_NEAR(1.15 * flat.Value, 144.31, 0.005);
}

class TGroupRequirement : public TSystemsTest {
 protected:
  void SetUp() override {
    TSystemsTest::SetUp();
    // Runs after the base SetUp, so that the hook is set on globals the base has already prepared.
    SystemGlobals().HasCooling = [] { return true; };
    auto& use = AddItem<TCatVcwItem>(DM_CatVcw(), "Biura");
    use.RefVcw = 5;
    // Refa1 and Refbt are equal and cancel in the expected hot-water value, which leaves 5 *
    // 29.796.
    use.Refa1 = 250;
    use.Refbt = 250;
    auto& pnl = AddItem<TCatPNLItem>(DM_CatPNL(), "Biura");
    pnl.RefPNL = 15;
    AddItem<TCatTLUsageItem>(DM_CatTLUsage(), "Tylko dzień").TDUsage = 2000;
    // These building values repeat those of the table above, so the base limit is 100 and the
    // cooling allowance 49.5 again.
    t.BuildingPart.AVe = 0.5;
    t.BuildingPart.Awe = 200;
    t.BuildingPart.Fh_use = 120;
    TCalcTree::SetArea(t.OfficePart, 60);
    t.Office.Af = 60;
    // Function 2 takes the non-residential path; a later test switches the group to 1 for the
    // residential one.
    t.Office.SetD_ObjFunction(2);
    t.Building.SetD_ObjFunction(3);
    t.Zone.SetD_ObjFunction(3);
  }
  void GiveHotWater() {
    t.Office.W->SetD_InstExist(1);
    // The choice is stored as the CRC32 of the catalogue symbol, so the text must match the item
    // added in SetUp exactly.
    t.Office.W->SetD_VcwSymbolCRC32(StrCrc32("Biura"));
  }
  void GiveLighting() {
    t.Office.L->SetD_InstExist(1);
    t.Office.L->SetChoice(TDatLSystem::cPNL, StrCrc32("Biura"));
    // Lighting needs both choices, the power item and the usage time, as its reference value
    // multiplies the two.
    t.Office.L->SetChoice(TDatLSystem::cTLUsage, StrCrc32("Tylko dzień"));
  }
  TCalcTree t;
};

TEST_F(TGroupRequirement, ANonResidentialGroupsAllowancesComeFromItsReferences) {
  // With neither reference chosen there is no limit at all, not even the base 100.
  EXPECT_TRUE(IsNoValueFloat(t.Office.GetEPWT2008_Raw_Ah()));
  GiveLighting();
  // 15 * 2.7 * 2000 / 1000 = 81, so lighting alone gives a limit of 181.
  const double epl = 15 * 2.7 * 2000 / 1000;
  EXPECT_DOUBLE_EQ(t.Office.GetEPL(), epl);
  EXPECT_DOUBLE_EQ(t.Office.GetEPWT2008_Raw_Ah(), t.Office.AddBaseEP(epl));
  EXPECT_DOUBLE_EQ(t.Office.GetEPWT2008_Raw_Ah(), epl + 55 + 45);
  GiveHotWater();
  // That is 148.98, which lifts the limit to 329.98.
  const double epw = 5 * 29.796 * 250 / 250;
  EXPECT_DOUBLE_EQ(t.Office.GetEPW(), epw);
  EXPECT_DOUBLE_EQ(t.Office.GetEPWT2008_Raw_Ah(), epw + epl + 100);
  EXPECT_TRUE(IsNoValueFloat(t.Office.EPCoolingNonResidential));
  // Cooled rooms count only with a cooling installation.
  t.OfficePart.Fc_use = 30;
  EXPECT_DOUBLE_EQ(t.Office.GetEPWT2008_Raw_Ah(), epw + epl + 100);
  t.Office.C->SetD_InstExist(1);
  // The installation brings in the 30 m2 of cooled rooms: 329.98 + 49.5 = 379.48.
  const double cooled = epw + epl + 100 + NonResidentialCooling(200, 120, 0.5, 30, 60);
  EXPECT_DOUBLE_EQ(t.Office.GetEPWT2008_Raw_Ah(), cooled);
  EXPECT_DOUBLE_EQ(t.Office.EPCoolingNonResidential, cooled);
  EXPECT_DOUBLE_EQ(t.Office.EPWithoutCooling, epw + epl + 100);
  EXPECT_TRUE(IsNoValueFloat(t.Office.EPWResidential));
  // Each evaluation starts its parts afresh.
  t.Office.C->SetD_InstExist(0);
  // Called for its effect on the part fields; the returned limit is not needed.
  t.Office.GetEPWT2008_Raw_Ah();
  EXPECT_TRUE(IsNoValueFloat(t.Office.EPCoolingNonResidential));
}

TEST_F(TGroupRequirement, AResidentialGroupWithCooledRoomsButNoCoolingInstallationHasNoAllowance) {
  t.Office.SetD_ObjFunction(1);
  t.OfficePart.Fc_use = 30;
  t.OfficePart.Flats = 2;
  // Two flats in 60 m2 give 7800 / 303 = 25.74, so the limit is about 125.74.
  const double limit = HotWaterAllowance(60, 2) + 100;
  EXPECT_DOUBLE_EQ(t.Office.GetEPWT2008_Raw_Ah(), limit);
  // The cooled field holds the plain limit here instead of staying empty, unlike in a
  // non-residential group.
  EXPECT_DOUBLE_EQ(t.Office.EPCoolingResidential, limit);
  // With the installation but without cooling energy computed: none either.
  t.Office.C->SetD_InstExist(1);
  EXPECT_DOUBLE_EQ(t.Office.GetEPWT2008_Raw_Ah(), limit);
}

TEST_F(TGroupRequirement, ZonesAndTheBuildingTakeTheAreaWeightedLimitAndTheBuildingsChoice) {
  t.Zone.Af = 100;
  // The sum holds area times limit, so dividing by the 100 m2 gives the weighted mean: (7500 +
  // 6000) / 100 = 135.
  t.Zone.RequirementSum = 60 * 125.0 + 40 * 150.0;
  t.Zone.QP = 100 * 140.0;
  t.ZonePart.AfforEP = 100;
  const double mean = (60 * 125.0 + 40 * 150.0) / 100;
  struct TCase {
    int32_t CheckFor;
    double Limit;
    int32_t Status;
  };
  // The EP of 140 lies between the two limits: it fails against 135 and passes against 1.15 * 135
  // = 155.25. A missing choice behaves like 0.
  const TCase cases[] = {{0, mean, 0}, {kNoValueInt, mean, 0}, {1, 1.15 * mean, 1}};
  for (const TCase& c : cases) {
    t.Building.D_CheckWT2008For = c.CheckFor;
    // The raw limit ignores the building's choice; the factor enters only in GetEPWT2008_Ah.
    EXPECT_DOUBLE_EQ(t.Zone.GetEPWT2008_Raw_Ah(), mean);
    EXPECT_DOUBLE_EQ(t.Zone.GetEPWT2008_Ah(), c.Limit) << c.CheckFor;
    EXPECT_EQ(t.Zone.GetObjECerStatus(), c.Status) << c.CheckFor;
  }
  // After reading a project the sums are 0 and the limit has no value.
  t.Zone.Af = 0;
  // An area of 0 must give no value instead of a division by zero.
  EXPECT_TRUE(IsNoValueFloat(t.Zone.GetEPWT2008_Raw_Ah()));
}

TEST_F(TGroupRequirement, TheVerdictComparesTheStoredNumbers) {
  struct TCase {
    const char* Name;
    double RequirementSum, QP;
    int32_t Status;
  };
  // A missing EP passes whether or not there is a limit, but an EP without a limit fails. Equality
  // passes, and 121 against 120 does not.
  const TCase cases[] = {
      {"no limit, an EP", none, 60 * 100.0, 0},
      {"no EP", 60 * 120.0, none, 1},
      {"neither", none, none, 1},
      {"equal", 60 * 120.0, 60 * 120.0, 1},
      {"above the limit", 60 * 120.0, 60 * 121.0, 0},
  };
  t.Zone.Af = 60;
  // The limit divides by the zone's Af and the EP by the part's AfforEP, so both are 60 to make
  // the products in the table come out as plain per-area numbers.
  t.ZonePart.AfforEP = 60;
  for (const TCase& c : cases) {
    t.Zone.RequirementSum = c.RequirementSum;
    t.Zone.QP = c.QP;
    EXPECT_EQ(t.Zone.GetObjECerStatus(), c.Status) << c.Name;
    // The published property has to give the same verdict as the direct call.
    EXPECT_EQ(GetPropValue(t.Zone, "ObjECerStatus").AsInteger(), c.Status) << c.Name;
  }
}

}  // namespace
}  // namespace hqz::test
