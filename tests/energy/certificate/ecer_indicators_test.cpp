// The indicators of a certificate object read from its systems' totals, and
// the recalculation that adds rooms, groups and zones up the certificate tree.
#include "energy/certificate/ecer_indicators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/objects/properties.h"
#include "energy/certificate/ecer_calc_tree.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/systems/system_globals.h"

namespace hqz::test {
namespace {

// Hands certificate objects made-up system totals and checks what they publish and what they pass
// up the tree. Give fills the systems and the object's own sums from one table; the tests then
// read properties by name through Prop, or call DataChanged on a zone or group and look at the
// building above it. The expected numbers are recomputed here from the same table, so a changed
// row carries through. Areas come from the owner parts, not from the certificate objects, and the
// global hooks are shared state that the fixture resets around a test.
constexpr double none = kNoValueFloat;

// Totals a calculation would have left: own energy N, K, P, auxiliary
// electricity and its primary energy.
class TGivenTotals : public TDatCommonPomSystem {
 public:
  // The totals are written straight into the base class's members, so no calculation has to run
  // before AddSystemSums reads them.
  TGivenTotals(double qn, double qk, double qp, double eel, double qpStools) {
    qnSystem_ = qn;
    qkSystem_ = qk;
    qpSystem_ = qp;
    eel_ = eel;
    qpStools_ = qpStools;
  }
};

struct TGiven {
  const char* Use;
  double QN, QK, QP, Eel, QPStools;
};
// Tests pick rows by position: 0 heating, 1 ventilation, 3 cooling. Give also pairs rows with
// systems by index, so a reordered or added row needs the same change in its array.
constexpr TGiven kGiven[] = {
    {"H", 1000, 1250, 1500, 100, 300},
    {"V", 200, 250, 300, 50, 150},
    {"W", 400, 500, 600, 20, 60},
    {"C", 300, 100, 250, 10, 30},
};

void Give(TCustomDatECer& o) {
  TDatCommonPomSystem* systems[] = {o.H.get(), o.V.get(), o.W.get(), o.C.get()};
  // The sums start without a value, not at 0. The rows with their auxiliaries add up to 2080 for
  // N, 2280 for K and 3190 for P.
  o.QN = o.QK = o.QP = none;
  for (size_t i = 0; i < std::size(kGiven); ++i) {
    const TGiven& g = kGiven[i];
    systems[i]->AddSystemSums(TGivenTotals(g.QN, g.QK, g.QP, g.Eel, g.QPStools));
    AddToFloatValue(o.QN, g.QN + g.Eel);
    AddToFloatValue(o.QK, g.QK + g.Eel);
    AddToFloatValue(o.QP, g.QP + g.QPStools);
  }
}

double Prop(const TStreamableObject& o, const std::string& name) {
  // A name that is not published fails here with its text, which matters because the tests
  // assemble most names from pieces. The check does not stop the test.
  EXPECT_TRUE(IsPublishedProp(o.ClassType(), name)) << name;
  return GetPropValue(o, name).AsFloat();
}

void ExpectValue(double actual, double expected, const std::string& what) {
  // The missing value is itself finite, so this rejects only NaN and infinity, such as a division
  // by a zero area. A failed ASSERT leaves this helper, not the calling test.
  ASSERT_TRUE(std::isfinite(actual)) << what;
  if (IsNoValueFloat(expected))
    EXPECT_TRUE(IsNoValueFloat(actual)) << what << ": " << actual;
  else
    EXPECT_NEAR(actual, expected, 1e-9) << what;
}

class TIndicators : public ::testing::Test {
 protected:
  // Resetting before and after keeps a hook such as Fheated, set by one test, from reaching
  // another in the same process.
  void SetUp() override {
    ECerGlobals() = TECerGlobals{};
    SystemGlobals() = TSystemGlobals{};
  }
  void TearDown() override {
    ECerGlobals() = TECerGlobals{};
    SystemGlobals() = TSystemGlobals{};
  }
  TCalcTree t;
};

TEST_F(TIndicators, EveryUseAndKindIsPublishedFromTheSystemsTotals) {
  const double area = 50;
  t.ZonePart.AfforEP = area;
  Give(t.Zone);
  const char* kinds[] = {"N", "K", "P"};
  const double totals[] = {t.Zone.QN, t.Zone.QK, t.Zone.QP};
  for (size_t k = 0; k < 3; ++k) {
    const std::string n = kinds[k];
    double sumSystem = 0, sumSTools = 0;
    for (const TGiven& g : kGiven) {
      // Auxiliary electricity counts with the same number in N and K, but in P with its primary
      // energy. Heating gives 1000 + 100 for N and 1500 + 300 for P.
      const double own = k == 0 ? g.QN : k == 1 ? g.QK : g.QP, aux = k == 2 ? g.QPStools : g.Eel;
      sumSystem += own;
      sumSTools += aux;
      const std::string u = g.Use;
      ExpectValue(Prop(t.Zone, "Q" + n + u + "_system"), own, n + u);
      ExpectValue(Prop(t.Zone, "Q" + n + u + "_stools"), aux, n + u);
      ExpectValue(Prop(t.Zone, "Q" + n + u), own + aux, n + u);
      ExpectValue(Prop(t.Zone, "E" + n + u + "_system_Ah"), own / area, n + u);
      ExpectValue(Prop(t.Zone, "E" + n + u + "_stools_Ah"), aux / area, n + u);
      ExpectValue(Prop(t.Zone, "E" + n + u + "_Ah"), (own + aux) / area, n + u);
      // Shares are percentages of the total including auxiliaries, so heating's own N is 1000 /
      // 2080 * 100, about 48.1.
      ExpectValue(Prop(t.Zone, "E" + n + u + "Share_system"), own / totals[k] * 100, n + u);
      ExpectValue(Prop(t.Zone, "E" + n + u + "Share"), (own + aux) / totals[k] * 100, n + u);
    }
    // VHum is the ventilation again, and outside the totals.
    for (const char* tail : {"_system", "_stools", "", "_system_Ah", "_stools_Ah", "_Ah", "Share_system", "Share"}) {
      // Per-area values and shares begin with E, plain sums with Q. For the empty tail, tail[0] is
      // the terminating zero, so it takes Q.
      const std::string v = (std::string(tail).find("_Ah") != std::string::npos || tail[0] == 'S' ? "E" : "Q") + n;
      EXPECT_EQ(Prop(t.Zone, v + "VHum" + tail), Prop(t.Zone, v + "V" + tail)) << v << tail;
    }
    const TGiven &h = kGiven[0], &v = kGiven[1];
    // Heating and ventilation together: for N 1200 of their own and 150 auxiliary, so 24 and 27
    // per m2 over the 50 m2.
    const double hv = k == 0 ? h.QN + v.QN : k == 1 ? h.QK + v.QK : h.QP + v.QP;
    const double hvAux = k == 2 ? h.QPStools + v.QPStools : h.Eel + v.Eel;
    ExpectValue(Prop(t.Zone, "E" + n + "HV_system_Ah"), hv / area, n);
    ExpectValue(Prop(t.Zone, "E" + n + "HV_Ah"), (hv + hvAux) / area, n);
    ExpectValue(Prop(t.Zone, "E" + n + "HVShare"), (hv + hvAux) / totals[k] * 100, n);
    ExpectValue(Prop(t.Zone, "Q" + n + "_system"), sumSystem, n);
    ExpectValue(Prop(t.Zone, "Q" + n + "_stools"), sumSTools, n);
    ExpectValue(Prop(t.Zone, "E" + n + "_system_Ah"), sumSystem / area, n);
    ExpectValue(Prop(t.Zone, "E" + n + "Share_stools"), sumSTools / totals[k] * 100, n);
    ExpectValue(Prop(t.Zone, "E" + n + "_Ah"), totals[k] / area, n);
    // The lighting has no auxiliaries per area, and none was given.
    ExpectValue(Prop(t.Zone, "E" + n + "L_stools_Ah"), none, n);
    ExpectValue(Prop(t.Zone, "E" + n + "L_Ah"), none, n);
  }
  const TGiven& c = kGiven[3];
  // The cooling leaves with its auxiliaries: 2280 / 50 - 110 / 50 = 43.4.
  ExpectValue(Prop(t.Zone, "EK_NoCL_Ah"), t.Zone.QK / area - (c.QK + c.Eel) / area, "EK_NoCL_Ah");
  ExpectValue(Prop(t.Zone, "WH"), (kGiven[0].QP + kGiven[0].QPStools) / (kGiven[0].QK + kGiven[0].Eel), "WH");
  // No electricity item has a factor: no weighted factor, no energy.
  for (const char* name : {"WE", "QNE", "QKE", "QPE"}) ExpectValue(Prop(t.Zone, name), none, name);
  // Without an area the per-area values and the verdict's EP have none.
  t.ZonePart.AfforEP = 0;
  ExpectValue(Prop(t.Zone, "EPH_Ah"), none, "EPH_Ah over 0");
  ExpectValue(Prop(t.Zone, "EP_Ah"), none, "EP_Ah over 0");
  // With no EP to compare, the verdict is 1.
  EXPECT_EQ(t.Zone.GetObjECerStatus(), 1);
}

TEST_F(TIndicators, TheBuildingDividesByTheHeatedAreaOfTheGlobalData) {
  ECerGlobals().Fheated = [] { return 80.0; };
  // The two areas differ on purpose of the check: the building's totals divide by the global 80,
  // giving 39.875 for P, while a single use still divides by 50, giving 36 for heating.
  t.BuildingPart.AfforEP = 50;
  Give(t.Building);
  ExpectValue(EnergyAh(t.Building, TECerEnergy::P), t.Building.QP / 80, "EP_Ah");
  ExpectValue(EnergyAh(t.Building, TECerEnergy::N), t.Building.QN / 80, "EN_Ah");
  ExpectValue(Prop(t.Building, "EPH_Ah"), (kGiven[0].QP + kGiven[0].QPStools) / 50, "EPH_Ah");
}

TEST_F(TIndicators, AZoneAddsItsSumsAndSystemsIntoTheBuilding) {
  t.Building.Clear();
  Give(t.Zone);
  // Af and the two sums are set as if the zone's groups had been added already; the sums hold area
  // times value, so the building can divide them by its own area.
  t.Zone.Af = 50;
  t.Zone.EPWSum = 50 * 10.0;
  t.Zone.RequirementSum = 50 * 120.0;
  // A group of the building: 30 m2, residential, one flat, A/Ve 0.4.
  t.BuildingPart.AVe = 0.4;
  t.BuildingGroupPart.Fh_use = t.BuildingGroupPart.AfforEP = 30;
  t.BuildingGroup.SetD_ObjFunction(1);
  t.Zone.DataChanged();
  t.BuildingGroup.DataChanged();
  // Hot water 7800 / 303 = 25.74 plus the base 55 + 36 gives about 116.74 per m2, and the
  // building's mean becomes about 118.78.
  const double groupLimit = 7800 / (300 + 0.1 * 30) + 55 + 90 * 0.4;
  EXPECT_DOUBLE_EQ(t.BuildingGroup.RequirementSum, 30 * groupLimit);
  EXPECT_DOUBLE_EQ(t.Building.Af, 50 + 30);
  EXPECT_DOUBLE_EQ(t.Building.GetEPWT2008_Raw_Ah(), (50 * 120.0 + 30 * groupLimit) / 80);
  // The residential group adds area but no reference hot water, so 500 spreads over 80 m2 and
  // gives 6.25.
  EXPECT_DOUBLE_EQ(t.Building.GetEPW(), 500.0 / 80);
  EXPECT_DOUBLE_EQ(t.Building.QN, t.Zone.QN);
  EXPECT_DOUBLE_EQ(t.Building.QP, t.Zone.QP);
  EXPECT_DOUBLE_EQ(t.Building.H->GetQN(), kGiven[0].QN + kGiven[0].Eel);
  EXPECT_DOUBLE_EQ(t.Building.C->GetQP(), kGiven[3].QP + kGiven[3].QPStools);
  EXPECT_EQ(t.Building.Flags & TCustom0DatECer::kECerBusy, 0u);
  EXPECT_EQ(t.Zone.Flags & TCustom0DatECer::kECerBusy, 0u);
  // A group without area adds nothing of the requirement.
  t.BuildingGroupPart.Fh_use = none;
  t.BuildingGroup.DataChanged();
  // What the earlier recalculations added to the building stays as it was.
  EXPECT_DOUBLE_EQ(t.Building.Af, 80);
  EXPECT_DOUBLE_EQ(t.Building.RequirementSum, 50 * 120.0 + 30 * groupLimit);
}

TEST_F(TIndicators, WithoutACertificateAnywhereAGroupKeepsItsSumsAndAddsNothing) {
  t.Building.D_ObjMakeECer = 0;
  t.Building.Clear();
  t.Office.QN = 5;
  t.Office.Af = 7;
  // The group gets an area, so its untouched 5 and 7 come from the missing certificate and not
  // from a missing area.
  t.OfficePart.Fh_use = 60;
  t.Office.DataChanged();
  t.Zone.Af = 60;
  t.Zone.DataChanged();
  EXPECT_EQ(t.Office.QN, 5);
  EXPECT_EQ(t.Office.Af, 7);
  EXPECT_TRUE(IsNoValueFloat(t.Zone.QN));
  EXPECT_TRUE(IsNoValueFloat(t.Building.Af));
}

// A zone whose summation fails.
class TFailingZone : public TDatBuildingZoneECer {
 public:
  // DataChanged reaches this override, so the exception leaves from the middle of a recalculation.
  void UpdateIndicators() override { throw std::runtime_error("failed"); }
};

TEST_F(TIndicators, TheRecalculationIsLockedAndFreedAgainOnEveryExit) {
  TFailingZone zone;
  TCalcOwner part(TECerOwnerKind::Zone, zone, &t.BuildingPart);
  EXPECT_THROW(zone.DataChanged(), std::runtime_error);
  EXPECT_EQ(zone.Flags & TCustom0DatECer::kECerBusy, 0u);
  EXPECT_FALSE(zone.IsUpdating());
  // Under the caller's lock nothing runs.
  zone.BeginUpdate();
  // UpdateIndicators would throw if it were reached, so the absence of an exception proves that
  // the lock skips it.
  EXPECT_NO_THROW(zone.DataChanged());
  zone.EndUpdate();
  // A flag set before is kept.
  t.Zone.Flags |= TCustom0DatECer::kECerBusy;
  t.Zone.DataChanged();
  // The recalculation must not clear a busy flag that it found already set.
  EXPECT_NE(t.Zone.Flags & TCustom0DatECer::kECerBusy, 0u);
}

}  // namespace
}  // namespace hqz::test
