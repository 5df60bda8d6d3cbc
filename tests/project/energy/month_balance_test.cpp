// The certificate's monthly heating and cooling balance of a build part,
// with its switches read from the certificate options module.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "project/buildparts/energy_objects.h"
#include "project/energy/energy_fixture.h"

namespace hqz::test {
namespace {

// Both values are inputs of the non-finite test. Its check of the row relies on the no-value
// marker being an ordinary finite number, so a blanked field still passes std::isfinite.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// February has 28 days, so the hours add up to 365 x 24 = 8760. The array counts from 0 while the
// rows count from 1, hence kDays[m - 1] in the loops.
constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The utilisation factor of the gains by the norm's formulas.
double EtaGains(double gama, double a) {
  // At a ratio of exactly 1 the formula below is 0 / 0, so its limit stands in. Ratios a hair away
  // from 1 still go through the powers, where both differences nearly cancel.
  if (gama == 1.0) return a / (a + 1);
  // With a = 4.0556 and a ratio of 0.5 this is (1 - 0.0601) / (1 - 0.0301) = 0.9690.
  return (1 - std::pow(gama, a)) / (1 - std::pow(gama, a + 1));
}

// Gives each test one zone with a heating and a cooling balance and equal capacities on both
// sides. Tests either run whole months through Balance or write row fields directly and call a
// single later step, so that fractions and totals can be checked apart from the month's formulas.
class TMonthBalanceTest : public TEnergyTest {
 protected:
  void SetUp() override {
    TEnergyTest::SetUp();
    zone = Add(std::make_unique<TStandInZone>(), 0);
    // The warnings on non-finite values are searched for this symbol.
    zone->SetSymbol("Z1");
    // With the 100 W/K that Balance uses by default, this capacity gives 1.65e7 / (3600 x 100) =
    // 45.83 h and a = 1 + 45.83 / 15 = 4.0556, the figures many expectations below rest on.
    zone->CMH = zone->CMC = 1.65e7;
  }
  TCustomDatE& H() { return *zone->EcerH(); }
  TCustomDatE& C() { return *zone->EcerC(); }

  // Month M of E with the transfer coefficient split into Ht + Hv, the
  // losses and the solar gains, balanced: time constant, then the month.
  TECalcResItem& Balance(TCustomDatE& e, int m, double losses, double gains, double ht = 70, double hv = 30) {
    // The row is held by reference, so the inputs land in the balance itself and the returned row
    // shows whatever later steps write to it. Fields not set here, such as Qw and Qa, keep what
    // the test put there before.
    TECalcResItem& r = e.Row(m);
    r.HtEcer = ht;
    r.HvEcer = hv;
    r.Qz = losses;
    r.QHGs = gains;
    // The transfer has to be in the row before this call, and the time constant before the
    // balance, because the utilisation factor depends on it through a.
    e.CalcTimeConstant(m);
    // CalcTimeConstant takes the month as an argument, but CalcMonth reads it from the shared
    // globals. Without this line it would balance whichever month was set last.
    BuildPartGlobals().CalcMonth = static_cast<uint8_t>(m);
    e.CalcMonth();
    return r;
  }

  // Not an owner: the unique_ptr was handed to Add in SetUp.
  TStandInZone* zone = nullptr;
};

// The time constant in hours is capacity / (3600 x transfer), held between 1 and 744. The capacity
// of 1e15 would give about 2.8e9 h and is cut to 31 x 24 = 744; the year's 400 W/K gives 11.46 h.
TEST_F(TMonthBalanceTest, TimeConstantBoundsAndTheSourceOfItsTransfer) {
  // Month 1 has Ht + Hv = 100 W/K, the year row 400 W/K.
  const struct {
    const char* name;
    // monthH goes into HtEcer alone. HvEcer of the month stays blank and has to count as 0 in the
    // sum.
    double cm, monthH;
    bool perMonth;
    double tau;
  } cases[] = {
      {"per month", 1.65e7, 100, true, 1.65e7 / (3600 * 100.0)},
      {"no capacity: lower bound", 0, 100, true, 1},
      {"huge capacity: a month of 31 days", 1e15, 100, true, 744},
      {"option off: the year's transfer", 1.65e7, 100, false, 1.65e7 / (3600 * 400.0)},
      {"month without transfer: the year's", 1.65e7, 0, true, 1.65e7 / (3600 * 400.0)},
      {"capacity without value: lower bound", kNoValueFloat, 100, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cert->PF_CalcTauForMath->SetAsBoolean(c.perMonth);
    zone->CMH = c.cm;
    // Clears the rows of the case before. The capacity belongs to the zone and is not affected, so
    // it is set for each case above.
    H().ResetRows();
    H().YearRow().HtEcer = 300;
    H().YearRow().HvEcer = 100;
    H().Row(1).HtEcer = c.monthH;
    H().CalcTimeConstant(1);
    H().CalcA(1);
    EXPECT_NEAR(H().Row(1).Tau, c.tau, 1e-9);
    EXPECT_NEAR(H().Row(1).a, 1 + c.tau / 15, 1e-9);
    // The row keeps the capacity as it was given, even where the bound on Tau took over. For the
    // case without a value this compares the marker with itself.
    EXPECT_EQ(H().Row(1).CM, c.cm);
  }
  // No transfer anywhere: 50 h.
  H().ResetRows();
  // The zone's capacity still has no value from the last case, which would give the lower bound of
  // 1 h. The result of 50 shows that a transfer of zero is decided first, and that the year row
  // was blanked too.
  H().CalcTimeConstant(2);
  EXPECT_EQ(H().Row(2).Tau, 50);
  EXPECT_EQ(H().Row(2).Hsum, 0);
}

TEST_F(TMonthBalanceTest, WithoutTheOptionEveryMonthSharesOneTimeConstant) {
  EXPECT_FALSE(H().TauPerMonth());  // the module's default
  // All months must come out at 1.65e7 / (3600 x 250) = 18.33 h, although their own transfers run
  // from 10 to 120 W/K.
  H().YearRow().HtEcer = 250;
  for (int m = 1; m <= 12; ++m) {
    H().Row(m).HtEcer = 10.0 * m;
    H().CalcTimeConstant(m);
  }
  // Checked in a second loop, after all twelve calls, so that a later month changing an earlier
  // row would show.
  for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(H().Row(m).Tau, 1.65e7 / (3600 * 250.0)) << m;
  cert->PF_CalcTauForMath->SetAsBoolean(true);
  EXPECT_TRUE(H().TauPerMonth());
  // The switch acts on the next calculation: March now uses its own 30 W/K and gives 152.8 h.
  H().CalcTimeConstant(3);
  EXPECT_DOUBLE_EQ(H().Row(3).Tau, 1.65e7 / (3600 * 30.0));
  // The cooling balance takes its own capacity.
  zone->CMC = 7.2e6;
  // 7.2e6 / (3600 x 20) is 100 h. Had the cooling row taken the heating capacity, it would be
  // 229.2 h.
  C().Row(3).HtEcer = 20;
  C().CalcTimeConstant(3);
  EXPECT_DOUBLE_EQ(C().Row(3).Tau, 7.2e6 / (3600 * 20.0));
}

TEST_F(TMonthBalanceTest, UtilisationFactorAroundARatioOfOne) {
  cert->PF_CalcTauForMath->SetAsBoolean(true);
  const double tau = 1.65e7 / (3600 * 100.0), a = 1 + tau / 15;
  EXPECT_NEAR(tau, 45.83, 0.005);
  EXPECT_NEAR(a, 4.0556, 0.00005);
  // Ratios 1e-9 away from 1 must give the limit itself: the exact curve falls by about 0.4 per
  // unit of ratio there, so it would differ by 4e-10, more than the 1e-12 allowed. At 0.999 and
  // 1.001 the formula must already be in use. The rounded column holds plain numbers, so an error
  // shared by EtaGains and the tested code would still show.
  const struct {
    double gama, eta, rounded;
  } cases[] = {
      {1.0, a / (a + 1), 0.8022},         {1 + 1e-9, a / (a + 1), 0.8022}, {1 - 1e-9, a / (a + 1), 0.8022},
      {0.999, EtaGains(0.999, a), 0.8026}, {1.001, EtaGains(1.001, a), 0.8018},
      {0.5, EtaGains(0.5, a), 0.9690},     {3.0, EtaGains(3.0, a), 0.3307},
  };
  const double losses = 1e9;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gama);
    H().ResetRows();
    const TECalcResItem& r = Balance(H(), 1, losses, c.gama * losses);
    EXPECT_NEAR(r.Tau, tau, 1e-12);
    EXPECT_NEAR(r.Gama, c.gama, 1e-15);
    EXPECT_NEAR(r.Etam, c.eta, 1e-12);
    EXPECT_NEAR(r.Etam, c.rounded, 0.00005);
    // A ratio of 0.5 leaves 1e9 - 0.9690 x 5e8, about 5.155e8. The lower limit of 0 keeps rounding
    // or high gains from giving a negative need.
    EXPECT_NEAR(r.Qh, std::max(losses - c.eta * c.gama * losses, 0.0), 1e-3);
    // The zone has no children here, so there are no internal gains and the sum is the solar gain
    // alone.
    EXPECT_EQ(r.QHGsum, c.gama * losses);
    EXPECT_EQ(r.Qhtsum, losses);
  }
}

// For cooling the factor applies to the losses and the need is what remains of the gains. The
// ratio stays gains / losses = 2.5 but enters with negative exponents, which gives a factor of
// about 0.985 and a need of about 3.03e9.
TEST_F(TMonthBalanceTest, CoolingUsesTheLossRatioInverted) {
  cert->PF_CalcTauForMath->SetAsBoolean(true);
  const double a = 1 + 1.65e7 / (3600 * 100.0) / 15;
  const double losses = 2e9, gains = 5e9, gama = gains / losses;
  const TECalcResItem& r = Balance(C(), 7, losses, gains);
  const double eta = (1 - std::pow(gama, -a)) / (1 - std::pow(gama, -(a + 1)));
  EXPECT_NEAR(r.Etam, eta, 1e-12);
  EXPECT_NEAR(r.Qh, gains - eta * losses, 1e-3);
  // At a ratio of 1 the limit a / (a + 1).
  const TECalcResItem& even = Balance(C(), 8, losses, losses);
  // Equal gains and losses would make the power formula 0 / 0 on the cooling side as well.
  EXPECT_NEAR(even.Etam, a / (a + 1), 1e-12);
}

TEST_F(TMonthBalanceTest, MonthWithoutLosses) {
  // Without losses the quotient cannot be formed, so the heating ratio is set to its upper bound
  // of 100 and the factor to 0.
  const TECalcResItem& h = Balance(H(), 1, 0, 4e8);
  EXPECT_EQ(h.Etam, 0);
  EXPECT_EQ(h.Qh, 0);
  EXPECT_EQ(h.Gama, 100);
  // With nothing to offset them, the whole gains become the cooling need.
  const TECalcResItem& c = Balance(C(), 1, 0, 4e8);
  EXPECT_EQ(c.Etam, 0);
  EXPECT_EQ(c.Qh, 4e8);
  EXPECT_TRUE(IsNoValueFloat(c.Gama));  // the cooling ratio keeps its value
  // Gains far above the losses: the ratio's upper bound, no need.
  const TECalcResItem& hot = Balance(H(), 2, 1, 1e9);
  // The quotient is 1e9 and is cut to 100. The factor is then about 0.01, and 1 - 0.01 x 1e9 lies
  // far below zero, so the need is held at 0.
  EXPECT_EQ(hot.Gama, 100);
  EXPECT_EQ(hot.Qh, 0);
}

TEST_F(TMonthBalanceTest, MissingTermsCountAsZeroAndTheVentilationShareFollowsTheNeed) {
  // These terms are written before Balance, which sets the transmission loss and the solar gain
  // but leaves them alone. The losses become 5e8 + 2e8 + 3e8 = 1e9; QaVmech is not added to them.
  TECalcResItem& r = H().Row(1);
  r.Qw = 2e8;
  r.Qa = 3e8;
  r.QaVmech = 1e8;
  const TECalcResItem& done = Balance(H(), 1, 5e8, 2e8);
  EXPECT_EQ(done.Qg, 0);
  EXPECT_EQ(done.QaVInf, 0);
  EXPECT_EQ(done.Qhtsum, 1e9);
  // The exponent is taken from the row because the per-month option is off here and the year row
  // has no transfer, so the usual 4.0556 does not apply. The ratio is 2e8 / 1e9.
  const double a = done.a, gama = 0.2;
  const double qh = 1e9 - EtaGains(gama, a) * 2e8;
  EXPECT_NEAR(done.Qh, qh, 1e-3);
  // The share is scaled by need / losses, from 1e8 to about 8e7, and replaces the input in the
  // same field.
  EXPECT_NEAR(done.QaVmech, 1e8 * qh / 1e9, 1e-6);
}

// Internal gains are summed over the children, separately for heating and cooling. A room counts
// on the side it is conditioned for, while the group counts on both.
TEST_F(TMonthBalanceTest, ChildrenGiveTheInternalGains) {
  auto* heated = Add(MakeRoom(10, 30, 20), 1);
  auto* unheated = Add(MakeRoom(10, 30, 8, false), 1);
  // Makes this room the opposite of the first one: cooled but not heated. Each room then carries
  // one value that must be used and one that must be left out.
  unheated->CooledForECer = true;
  auto* group = Add(std::make_unique<TStandInGroup>(), 1);
  heated->EcerH.Row(4).QHGi = 1e7;
  heated->EcerC.Row(4).QHGi = 4e7;  // not cooled: left out of the cooling
  unheated->EcerH.Row(4).QHGi = 2e7;  // not heated: left out of the heating
  unheated->EcerC.Row(4).QHGi = 5e7;
  group->EcerH()->Row(4).QHGi = 3e7;
  group->EcerC()->Row(4).QHGi = 6e7;
  H().Row(4).QHGi = 9e9;  // what the part held is replaced
  EXPECT_EQ(Balance(H(), 4, 1e9, 0).QHGi, 1e7 + 3e7);
  EXPECT_EQ(H().Row(4).QHGsum, 1e7 + 3e7);
  EXPECT_EQ(Balance(C(), 4, 1e9, 0).QHGi, 5e7 + 6e7);
  // Children without gains in the month: 0.
  EXPECT_EQ(Balance(H(), 5, 1e9, 0).QHGi, 0);
}

// A twelve-month series of the heating ratio (a = 1 + 45.83/15 in every
// month, GamaLim = (a + 1)/a = 1.2466) that reaches every branch of the
// fraction: January F = 1, April and October between, May F = 0.
constexpr double kGamaSeries[12] = {0.3, 0.4, 0.7, 1.1, 1.6, 2.5, 3.0, 2.8, 1.5, 1.3, 0.6, 0.35};

// The fraction of month M (0-based) by the norm's rules on the ratios R.
double ExpectedF(const double (&r)[12], int m, double gl) {
  // The month's borders are the means of its ratio with those of its neighbours. Adding 11 or 1
  // modulo 12 joins December to January.
  const double own = r[m], g1 = (r[(m + 11) % 12] + own) / 2, g2 = (r[(m + 1) % 12] + own) / 2;
  const double gmin = std::min(g1, g2), gmax = std::max(g1, g2);
  if (gl > gmax) return 1;
  if (gl < gmin) return 0;
  // Reached with gmin <= gl < own, so the divisor is positive. October: own 1.3, lower border
  // 0.95, giving 0.5 x 0.2966 / 0.35 = 0.424.
  if (gl < own) return 0.5 * (gl - gmin) / (own - gmin);
  // The limit lies between the month's own ratio and the higher border. April: own 1.1, border
  // 1.35, giving 0.5 + 0.5 x 0.1466 / 0.25 = 0.793.
  return 0.5 + 0.5 * (gl - own) / (gmax - own);
}

// Writes just the two fields the fractions depend on, so the season can be tested without
// balancing any month.
void SetSeries(TCustomDatE& e, const double (&gama)[12], double a) {
  for (int m = 1; m <= 12; ++m) {
    e.Row(m).Gama = gama[m - 1];
    e.Row(m).a = a;
  }
}

TEST_F(TMonthBalanceTest, HeatingFractionsAndSeasonLength) {
  const double a = 1 + 1.65e7 / (3600 * 100.0) / 15, gl = (a + 1) / a;
  EXPECT_NEAR(gl, 1.2466, 0.00005);
  for (bool option : {false, true}) {
    SCOPED_TRACE(option);
    cert->PF_CalcQhAsfh->SetAsBoolean(option);
    H().ResetRows();
    SetSeries(H(), kGamaSeries, a);
    H().CalcMonthFractions();
    double l = 0;
    for (int m = 1; m <= 12; ++m) {
      const double f = ExpectedF(kGamaSeries, m - 1, gl);
      EXPECT_NEAR(H().Row(m).F, f, 1e-12) << m;
      // The season length takes the fraction of every month, whether or not the month enters the
      // sums.
      l += kDays[m - 1] * 24 * f;
      const bool season = m <= 5 || m >= 9;
      // With the option on, a month whose fraction is below 0.001 is dropped as well. In this
      // series that concerns May and September, both with F = 0; with the option off they stay in
      // the sums.
      EXPECT_EQ(H().Row(m).AddToSum, season && !(option && f < 0.001)) << m;
    }
    EXPECT_NEAR(H().L, l, 1e-9);
  }
  // The branches by hand: January whole, May none, April and October between.
  EXPECT_EQ(H().Row(1).F, 1);
  EXPECT_EQ(H().Row(5).F, 0);
  EXPECT_NEAR(H().Row(4).F, 0.5 + 0.5 * (gl - 1.1) / ((1.1 + 1.6) / 2 - 1.1), 1e-12);
  EXPECT_NEAR(H().Row(10).F, 0.5 * (gl - (1.3 + 0.6) / 2) / (1.3 - (1.3 + 0.6) / 2), 1e-12);
}

TEST_F(TMonthBalanceTest, SummerNeverCountsForHeating) {
  // A cold year: every month wholly in the heating season.
  const double cold[12] = {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
  for (bool option : {false, true}) {
    cert->PF_CalcQhAsfh->SetAsBoolean(option);
    SetSeries(H(), cold, 4);
    H().CalcMonthFractions();
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(H().Row(m).F, 1);
      // The fraction is 1 even in July, so June to August are left out by the calendar and not by
      // their ratio.
      EXPECT_EQ(H().Row(m).AddToSum, m < 6 || m > 8) << m << " " << option;
    }
    // The summer months still count towards the length, which is why it is the full 8760 h.
    EXPECT_EQ(H().L, 365 * 24);
  }
}

TEST_F(TMonthBalanceTest, CoolingFractionsOfTheInvertedRatio) {
  // The limit follows from a: (2 + 1) / 2 = 1.5.
  const double a = 2, gl = 1.5;
  // Loss/gain ratios: July 2.499 between 0.499 (June) and 2.499 (August)
  // gives F = 0.5 x 0.001 / 1 = 0.0005.
  double inverse[12] = {4, 3.5, 3, 2, 0.8, 0.499, 2.499, 2.499, 1.2, 1.6, 3, 4};
  double gama[12];
  // The rows hold gains / losses, so the wanted loss ratios are stored as reciprocals. The
  // expected fractions are then taken from the loss ratios directly.
  for (int m = 0; m < 12; ++m) gama[m] = 1 / inverse[m];
  for (bool option : {false, true}) {
    SCOPED_TRACE(option);
    cert->PF_CalcQcAsfc->SetAsBoolean(option);
    C().ResetRows();
    SetSeries(C(), gama, a);
    C().CalcMonthFractions();
    double l = 0;
    for (int m = 1; m <= 12; ++m) {
      const double f = ExpectedF(inverse, m - 1, gl);
      EXPECT_NEAR(C().Row(m).F, f, 1e-12) << m;
      l += kDays[m - 1] * 24 * f;
      // Cooling has no excluded season: apart from the option's threshold, each month counts.
      EXPECT_EQ(C().Row(m).AddToSum, !(option && f < 0.001)) << m;
    }
    EXPECT_NEAR(C().L, l, 1e-9);
  }
  EXPECT_NEAR(C().Row(7).F, 0.0005, 1e-12);
  // The option is still on from the last pass, and 0.0005 is below the threshold of 0.001.
  EXPECT_FALSE(C().Row(7).AddToSum);
  cert->PF_CalcQcAsfc->SetAsBoolean(false);
  // AddToSum is settled while the fractions are calculated, so changing the option needs a new run
  // to take effect.
  C().CalcMonthFractions();
  EXPECT_TRUE(C().Row(7).AddToSum);
}

TEST_F(TMonthBalanceTest, CorrectedValuesAndYearTotals) {
  for (bool option : {false, true}) {
    SCOPED_TRACE(option);
    cert->PF_CalcQhAsfh->SetAsBoolean(option);
    H().ResetRows();
    for (int m = 1; m <= 12; ++m) {
      TECalcResItem& r = H().Row(m);
      r.Qh = 1e8 * m;
      r.QaVmech = 1e7 * m;
      r.QaVInf = 2e7;
      r.QaVmechinf = 3e7;
      // Fraction and flag are written by hand, with June left out, to show that the correction
      // goes by the flag and not by the calendar.
      r.F = m / 12.0;
      r.AddToSum = m != 6;
    }
    H().ApplyMonthFractions();
    double total = 0;
    for (int m = 1; m <= 12; ++m) {
      const TECalcResItem& r = H().Row(m);
      if (m == 6) {
        // A month left out gets no corrected value at all, not a zero.
        EXPECT_TRUE(IsNoValueFloat(r.Qhfcor));
        continue;
      }
      // With the option off the months enter whole: 1e8 x (78 - 6) = 7.2e9. With it on the total
      // is 1e8 x (650 - 36) / 12, about 5.12e9.
      const double f = option ? m / 12.0 : 1;
      EXPECT_DOUBLE_EQ(r.Qhfcor, 1e8 * m * f);
      EXPECT_DOUBLE_EQ(r.QaVmechfcor, 1e7 * m * f);
      EXPECT_DOUBLE_EQ(r.QaVInffcor, 2e7 * f);
      EXPECT_DOUBLE_EQ(r.QaVmechinffcor, 3e7 * f);
      total += 1e8 * m * f;
    }
    H().SumYear();
    H().SetCorrectedTotals();
    EXPECT_NEAR(H().Qhfcor_J, total, 1e-3);
  }
}

TEST_F(TMonthBalanceTest, AYearThroughTheRealOptions) {
  // Twelve months of one part, in the order the run keeps; the need by hand.
  cert->PF_CalcTauForMath->SetAsBoolean(true);
  cert->PF_CalcQhAsfh->SetAsBoolean(true);
  const double losses[12] = {9e9, 8e9, 6e9, 4e9, 2e9, 1e9, 5e8, 6e8, 2e9, 4e9, 7e9, 9e9};
  const double gains[12] = {1e9, 1.5e9, 2.5e9, 3.5e9, 4e9, 4.5e9, 4.5e9, 4e9, 3e9, 2e9, 1.2e9, 0.9e9};
  const double a = 1 + 1.65e7 / (3600 * 100.0) / 15, gl = (a + 1) / a;
  double ratio[12], qh[12];
  for (int m = 1; m <= 12; ++m) {
    Balance(H(), m, losses[m - 1], gains[m - 1]);
    // The same bounds as the tested ratio, 0.001 and 100. These inputs stay inside them, from 0.1
    // in December to 9 in July.
    ratio[m - 1] = std::max(std::min(gains[m - 1] / losses[m - 1], 100.0), 0.001);
    qh[m - 1] = std::max(losses[m - 1] - EtaGains(ratio[m - 1], a) * gains[m - 1], 0.0);
    EXPECT_NEAR(H().Row(m).Qh, qh[m - 1], 1e-2) << m;
  }
  // Has to wait until all twelve months are balanced, since each fraction needs both neighbours
  // and January needs December.
  H().CalcMonthFractions();
  H().ApplyMonthFractions();
  H().SumYear();
  H().SetCorrectedTotals();
  double year = 0, l = 0;
  for (int m = 1; m <= 12; ++m) {
    const double f = ExpectedF(ratio, m - 1, gl);
    l += kDays[m - 1] * 24 * f;
    // Repeats the rule for AddToSum with the option on: no June to August, and no month with a
    // fraction below 0.001.
    if ((m <= 5 || m >= 9) && f >= 0.001) year += qh[m - 1] * f;
  }
  EXPECT_NEAR(H().L, l, 1e-9);
  EXPECT_NEAR(H().Qhfcor_J, year, 1);
  // The totals are in joules; 3.6e6 J make one kWh.
  EXPECT_NEAR(zone->GetQhvcerH_kWh(), year / 3.6e6, 1e-6);
}

TEST_F(TMonthBalanceTest, NonFiniteValuesBecomeNoValueAndAreReported) {
  // In the third case each loss is finite, but 1.7e308 + 1.7e308 exceeds the largest double, so
  // the sum overflows inside the balance.
  const struct {
    const char* name;
    double qz, qw, ht, cm;
  } cases[] = {
      {"infinite loss", kInf, 1e9, 100, 1.65e7},
      {"loss not a number", kNaN, 1e9, 100, 1.65e7},
      {"losses summing past the range", 1.7e308, 1.7e308, 100, 1.65e7},
      {"infinite transfer", 1e9, 0, kInf, 1.65e7},
      {"infinite capacity", 1e9, 0, 100, kInf},
  };
  cert->PF_CalcTauForMath->SetAsBoolean(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zone->CMH = c.cm;
    H().ResetRows();
    H().Row(3).Qw = c.qw;
    TErrorsWriter writer;
    // The ventilation part is 0, so the case's transfer is the whole sum. The balance runs inside
    // RunCheck so that its warning reaches the writer.
    RunCheck(writer, [&] { Balance(H(), 3, c.qz, 2e8, c.ht, 0); });
    const TECalcResItem& r = H().Row(3);
    for (double v : {r.Qz, r.Qw, r.Qhtsum, r.QHGsum, r.Qh, r.Etam, r.Gama, r.Tau, r.a, r.Hsum, r.CM, r.HtEcer,
                     r.QaVmech})
      EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(IsNoValueFloat(r.Qh) || r.Qh >= 0);
    // One bad input spoils several derived values, yet the row is reported once.
    ASSERT_EQ(writer.Count(), 1);
    EXPECT_EQ(static_cast<uint32_t>(writer.Item(0)->MsgId),
              MakeMessageId(kLevelCodeWarning, TCustomDatE::kStrValueNotFinite));
    EXPECT_NE(writer.Item(0)->GetText().find("Z1"), std::string::npos);
    // The text must name the row as well as the zone, so that the month can be found.
    EXPECT_NE(writer.Item(0)->GetText().find(r.GetCaption()), std::string::npos);
  }
  // Finite values tell nothing.
  zone->CMH = 1.65e7;
  TErrorsWriter writer;
  RunCheck(writer, [&] { Balance(H(), 4, 1e9, 2e8); });
  EXPECT_EQ(writer.Count(), 0);
}

TEST_F(TMonthBalanceTest, AYearSummedPastTheRangeKeepsNoValue) {
  for (int m = 1; m <= 12; ++m) {
    // January and February alone add up to 2e308, past the range of a double, so the sum overflows
    // even if just the flagged months are added.
    H().Row(m).Qz = 1e308;
    H().Row(m).Qhfcor = 2e8;
    H().Row(m).AddToSum = m < 3;
  }
  TErrorsWriter writer;
  RunCheck(writer, [&] {
    H().SumYear();
    H().SetCorrectedTotals();
  });
  EXPECT_TRUE(IsNoValueFloat(H().YearRow().Qz));
  EXPECT_TRUE(IsNoValueFloat(H().YearRow().Qhtsum));
  // The overflow of one column leaves the others usable: the two flagged months give 2 x 2e8.
  EXPECT_EQ(H().Qhfcor_J, 4e8);
  // Two year values are lost, Qz and the sum of the losses, but the year row is reported once.
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_NE(writer.Item(0)->GetText().find(H().YearRow().GetCaption()), std::string::npos);
}

TEST_F(TMonthBalanceTest, ABalancedObjectIsStoredAsItsClassIdAlone) {
  Balance(H(), 1, 1e9, 2e8);
  Balance(C(), 7, 1e9, 2e9);
  H().CalcMonthFractions();
  // Each call writes to a stream of its own, so the byte strings can be compared directly.
  const auto stored = [](const TCustomDatE& e) {
    auto s = TObjectStream::CreateMemory();
    s->Put(e);
    return s->MemoryData();
  };
  // A balanced object has the same bytes as a new one: results do not go into the stream and have
  // to be calculated again after loading.
  EXPECT_EQ(stored(H()), stored(TDatEcerH()));
  EXPECT_EQ(stored(C()), stored(TDatEcerC()));
  EXPECT_EQ(stored(H()).size(), 4u);
}

}  // namespace
}  // namespace hqz::test
