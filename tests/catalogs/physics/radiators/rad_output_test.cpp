#include "catalogs/physics/radiators/rad_output.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogs/physics/radiators/rad_test_support.h"
#include "core/values/no_value.h"
#include "core/values/property_formulas.h"

namespace hqz::test {
namespace {

using TRadOutputTest = TRadTest;

// The model integrated along the water path: m c dt/ds = −(K m^X / β) (t − ti)^(1 + MC).
double IntegratedOutput(const TCatRadItem& rad, int32_t i, double ts, double ti, double m, double beta) {
  const double c = kWaterHeatCapacity;
  const double k = rad.Size(i).EffectiveQcor() * rad.C1 * std::pow(rad.GetSurface(i), rad.C2);
  const double x = rad.A0 * std::pow(m, rad.A1);
  auto slope = [&](double t) { return -(k * std::pow(m, x) / beta) * std::pow(t - ti, 1 + rad.MC) / (m * c); };
  double t = ts;
  const int steps = 20000;
  const double h = 1.0 / steps;
  for (int s = 0; s < steps; ++s) {
    const double k1 = slope(t), k2 = slope(t + h / 2 * k1), k3 = slope(t + h / 2 * k2), k4 = slope(t + h * k3);
    t += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
  }
  return m * c * (ts - t);
}

TEST_F(TRadOutputTest, OutputFollowsTheCoolingAlongTheWaterPath) {
  auto rad = MakeRadiator("R", {6, 12, 30});
  rad->A0 = 0.02, rad->A1 = 0.5, rad->C2 = 0.9;
  rad->Size(1).Qcor = 1.1;
  struct TCase {
    int32_t Index;
    double Ts, Ti, M, Beta;
  };
  const TCase cases[] = {{0, 70, 20, 0.05, 1}, {1, 90, 20, 0.02, 1.1}, {2, 55, 16, 0.1, 0.95}, {2, 45, 24, 0.004, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Ts);
    const double q = rad->GetOutput(c.Index, c.Ts, c.Ti, c.M, c.Beta);
    EXPECT_NEAR(q, IntegratedOutput(*rad, c.Index, c.Ts, c.Ti, c.M, c.Beta), 1e-6 * q);
  }
}

TEST_F(TRadOutputTest, CatalogueOutputConvergesAndAgreesWithTheLogMeanForm) {
  // A0 = 0: the output does not depend on the flow, so the second iteration settles.
  int32_t iterations = 0;
  const double c = 5, c2 = 1, mc = 0.3, n = 10, f0 = 0, fel = 0.1;
  const double nominal = CatalogueOutput(75, 65, 20, c, c2, mc, 0, 0, n, f0, fel, &iterations);
  EXPECT_EQ(iterations, 2);
  // k = MC (1 − x) / ((x^−MC − 1) ((1 + x)/2)^(1 + MC)) with x = 45/55.
  const double x = 45.0 / 55.0;
  const double k = mc * (1 - x) / ((std::pow(x, -mc) - 1) * std::pow((1 + x) / 2, 1 + mc));
  EXPECT_NEAR(nominal, c * std::pow(50.0, 1 + mc) * n * fel * k, 1e-9);

  // EN 442: Φ = Φ0 (ΔTln / ΔTln0)^n.
  auto logMean = [](double ts, double tr, double ti) { return (ts - tr) / std::log((ts - ti) / (tr - ti)); };
  const double low = CatalogueOutput(50, 30, 20, c, c2, mc, 0, 0, n, f0, fel);
  const double en442 = nominal * std::pow(logMean(50, 30, 20) / logMean(75, 65, 20), 1 + mc);
  EXPECT_LT(std::fabs(low - en442) / en442, 0.02);
  EXPECT_GT(std::fabs(low - en442), 0);  // two models, not one

  // With a flow exponent it still settles within a few steps.
  const double withFlow = CatalogueOutput(75, 65, 20, c, c2, mc, 0.05, 0.1, n, f0, fel, &iterations);
  EXPECT_FALSE(IsNoValueFloat(withFlow));
  EXPECT_LT(iterations, 10);
}

TEST_F(TRadOutputTest, CatalogueOutputWithoutAnAnswerIsNoValue) {
  struct TCase {
    const char* What;
    double Ts, Tr, Ti, C, A0, A1, F0;
  };
  const TCase cases[] = {
      {"missing supply", kNoValueFloat, 65, 20, 5, 0, 1, 0},
      {"C at most 1e-9", 75, 65, 20, 1e-10, 0, 1, 0},
      {"negative surface", 75, 65, 20, 5, 0, 1, -5},
      {"return equals supply", 75, 75, 20, 5, 0, 1, 0},
      {"return below the room", 75, 10, 20, 5, 0, 1, 0},
      // Q' = S × (Q / D)^−1 swings between two values for ever.
      {"does not settle", 75, 65, 20, 5, -1, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    int32_t iterations = 0;
    EXPECT_TRUE(IsNoValueFloat(CatalogueOutput(c.Ts, c.Tr, c.Ti, c.C, 1, 0.3, c.A0, c.A1, 10, c.F0, 0.1, &iterations)));
    EXPECT_LE(iterations, kCatalogueOutputSteps);
  }
}

}  // namespace
}  // namespace hqz::test
