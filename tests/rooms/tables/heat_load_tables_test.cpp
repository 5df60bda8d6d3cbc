// The heat-load tables: n50, the heat capacity per area and its classes, the
// reheat factor at and between the table points, its result codes, and the
// spline routines underneath.
#include "rooms/tables/heat_load_tables.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/values/no_value.h"
#include "rooms/tables/spline.h"

namespace hqz::test {
namespace {

// Compares the heat-load lookups with their table values, their class bounds and their result
// codes, and the spline routines with cases that can be worked by hand. The reheat factor is
// checked at every grid point of four tables and then between the points, where a separately
// written dense solver supplies the expected value. One table array serves both checks, so a
// changed table value is edited in one place. Missing results appear as the no-value marker, which
// is tested apart from the codes.
TEST(HeatLoadTables, N50ByBuildingTypeAndTightness) {
  struct TCase {
    int32_t Type, Tightness;
    double N50;
  };
  // Type 0 reads 4, 7 and 10 for tightness 0 to 2, whereas 4, 8, 18 and 254 share 2, 3.5 and 5.
  // Tightness 3 gives 4.0 in each case listed. A negative or missing type, or a tightness outside
  // 0 to 3, gives no value.
  const TCase cases[] = {
      {4, 1, 3.5},  {0, 0, 4.0},  {0, 1, 7.0},   {0, 2, 10.0}, {0, 3, 4.0},   {1, 3, 4.0},
      {8, 0, 2.0},  {8, 2, 5.0},  {254, 0, 2.0}, {254, 1, 3.5}, {254, 2, 5.0}, {254, 3, 4.0},
      {18, 1, 3.5},
  };
  for (const TCase& c : cases) EXPECT_EQ(GetN50Default(c.Type, c.Tightness), c.N50) << c.Type << " " << c.Tightness;
  for (const auto& [type, tightness] : std::vector<std::pair<int32_t, int32_t>>{
           {kNoValueInt, 1}, {-1, 1}, {4, -1}, {4, 4}, {4, kNoValueInt}})
    EXPECT_TRUE(IsNoValueFloat(GetN50Default(type, tightness))) << type << " " << tightness;
}

TEST(HeatLoadTables, HeatCapacityClassesAtTheirBounds) {
  // Class numbers do not rise with the capacity: from light to heavy they run 3, 0, 1, 4, 2. Each
  // bound belongs to the heavier class, so 94.99 is still class 3 and 95 is class 0.
  const std::pair<double, int32_t> cases[] = {{94.99, 3}, {95, 0},  {137.49, 0}, {137.5, 1}, {165, 1},  {212.49, 1},
                                              {212.5, 4}, {260, 4}, {314.99, 4}, {315, 2},   {370, 2}, {0, 3}};
  for (const auto& [cmA, constrClass] : cases) EXPECT_EQ(GetHeatCapacityClass(cmA), constrClass) << cmA;
  EXPECT_TRUE(IsNoValueInt(GetHeatCapacityClass(kNoValueFloat)));
  // The table's own values fall into their classes.
  for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(GetHeatCapacityClass(kCmATable[static_cast<size_t>(c)] / 1000), c);
}

// Values has one row per reheat hour, 1 to 4, and one column per temperature drop in Drops. The
// drops differ by use: 1 to 3 K for residential, 2 to 4 K otherwise.
struct TFrhTable {
  bool Residential;
  int32_t ConstrClass;
  double Drops[3];
  double Values[4][3];
};
const TFrhTable kTables[] = {
    {true, 4, {1, 2, 3}, {{11, 22, 45}, {6, 11, 22}, {4, 9, 16}, {2, 7, 13}}},
    {false, 0, {2, 3, 4}, {{18, 27, 36}, {9, 18, 22}, {6, 11, 18}, {4, 6, 11}}},
    {false, 1, {2, 3, 4}, {{23, 30, 27}, {16, 20, 24}, {13, 16, 18}, {11, 13, 16}}},
    {false, 2, {2, 3, 4}, {{25, 27, 31}, {22, 23, 25}, {18, 18, 18}, {16, 16, 16}}},
};

TEST(HeatLoadTables, FrhAtEveryGridPointIsTheTableValue) {
  for (const TFrhTable& t : kTables)
    for (int32_t time = 1; time <= 4; ++time)
      for (int32_t k = 0; k < 3; ++k) {
        double frh = 0;
        ASSERT_EQ(GetFrhDefault(t.Residential, t.ConstrClass, t.Drops[k], time, frh), kFrhOk);
        // The spline runs through its grid points, so only rounding separates the result from the
        // table.
        EXPECT_NEAR(frh, t.Values[time - 1][k], 1e-9) << t.ConstrClass << " " << time << " h " << t.Drops[k] << " K";
      }
  double frh = 0;
  EXPECT_EQ(GetFrhDefault(true, 4, 2, 2, frh), kFrhOk);
  EXPECT_NEAR(frh, 11, 1e-9);
  // The drop comes before the time in the arguments: 4 K and 1 h is the last column of the first
  // row, 27.
  EXPECT_EQ(GetFrhDefault(false, 1, 4, 1, frh), kFrhOk);
  EXPECT_NEAR(frh, 27, 1e-9);
  // The classes share the tables: very light with light, heavy with very heavy.
  EXPECT_EQ(GetFrhDefault(false, 3, 3, 2, frh), kFrhOk);
  EXPECT_NEAR(frh, 18, 1e-9);
  EXPECT_EQ(GetFrhDefault(false, 4, 4, 1, frh), kFrhOk);
  EXPECT_NEAR(frh, 31, 1e-9);
  EXPECT_EQ(GetFrhDefault(true, 2, 3, 1, frh), kFrhOk);
  EXPECT_NEAR(frh, 45, 1e-9);
}

TEST(HeatLoadTables, FrhResultCodes) {
  struct TCase {
    bool Residential;
    int32_t ConstrClass;
    double Drop, Time;
    int32_t Code;
  };
  // The upper limits have a small slack: 4.00005 still passes and 4.001 does not. A drop of 1.5 K
  // is too small for non-residential use, whose range starts at 2 K. Residential classes 0, 1 and
  // 3 get a code of their own even when drop and time are in range.
  const TCase cases[] = {
      {true, 4, 2, 4.00005, kFrhOk},      {true, 4, 2, 4.001, kFrhTimeOutside},
      {true, 4, 2, 0.999, kFrhTimeOutside}, {true, 4, 0.5, 2, kFrhDropOutside},
      {true, 4, 3.001, 2, kFrhDropOutside}, {false, 1, 1.5, 2, kFrhDropOutside},
      {false, 1, 4.00005, 2, kFrhOk},      {false, 1, 4.001, 2, kFrhDropOutside},
      {true, 1, 2, 2, kFrhResidentialNotHeavy}, {true, 0, 2, 2, kFrhResidentialNotHeavy},
      {true, 3, 2, 2, kFrhResidentialNotHeavy},
  };
  for (const TCase& c : cases) {
    double frh = 0;
    EXPECT_EQ(GetFrhDefault(c.Residential, c.ConstrClass, c.Drop, c.Time, frh), c.Code) << c.Drop << " " << c.Time;
    // The result starts at 0, so this also proves that a failing call writes the no-value marker
    // instead of leaving the variable alone.
    EXPECT_EQ(IsNoValueFloat(frh), c.Code != kFrhOk);
  }
  // A class without value: success, and still no value.
  double frh = 0;
  // A caller therefore has to check the value as well as the code.
  EXPECT_EQ(GetFrhDefault(true, kNoValueInt, 2, 2, frh), kFrhOk);
  EXPECT_TRUE(IsNoValueFloat(frh));
}

// The natural cubic spline through (X, Y) at T, from its moments solved as a
// dense linear system: an independent check of the code under test.
double NaturalSpline(const std::vector<double>& x, const std::vector<double>& y, double t) {
  const size_t n = x.size();
  std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
  // The first and last rows, with a right-hand side of 0, set the end moments to zero, which is
  // what makes the spline natural.
  a[0][0] = 1;
  a[n - 1][n - 1] = 1;
  for (size_t i = 1; i + 1 < n; ++i) {
    const double h0 = x[i] - x[i - 1];
    const double h1 = x[i + 1] - x[i];
    a[i][i - 1] = h0;
    a[i][i] = 2 * (h0 + h1);
    a[i][i + 1] = h1;
    // Each inner row demands equal slopes from the left and the right at its grid point.
    a[i][n] = 6 * ((y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0);
  }
  // Gauss-Jordan elimination down to a diagonal matrix. It needs no pivoting, because for rising x
  // the diagonal 2(h0 + h1) outweighs its neighbours h0 and h1.
  for (size_t c = 0; c < n; ++c)
    for (size_t r = 0; r < n; ++r)
      if (r != c && a[r][c] != 0) {
        const double f = a[r][c] / a[c][c];
        for (size_t k = 0; k <= n; ++k) a[r][k] -= f * a[c][k];
      }
  std::vector<double> m(n);
  for (size_t i = 0; i < n; ++i) m[i] = a[i][n] / a[i][i];
  // The search stops at the last interval, so the final grid point, such as a time of 4.0, is
  // evaluated there and not past the end.
  size_t i = 0;
  while (i + 2 < n && t >= x[i + 1]) ++i;
  const double h = x[i + 1] - x[i];
  const double l = x[i + 1] - t;
  const double r = t - x[i];
  // At t = x[i] the l is h and r is 0; the moment terms cancel and y[i] remains.
  return m[i] * l * l * l / (6 * h) + m[i + 1] * r * r * r / (6 * h) + (y[i] / h - m[i] * h / 6) * l +
         (y[i + 1] / h - m[i + 1] * h / 6) * r;
}

TEST(HeatLoadTables, FrhBetweenTheGridPointsIsTheNaturalBicubicSpline) {
  const std::vector<double> times = {1, 2, 3, 4};
  // Each pair is a time and an offset from the table's first drop, so 1.7 means 2.7 K residential
  // and 3.7 K otherwise.
  const std::pair<double, double> points[] = {{1.5, 0.5}, {2.25, 1.7}, {3.6, 0.1}, {1.1, 1.95}, {4.0, 1.5}};
  for (const TFrhTable& t : kTables) {
    const std::vector<double> drops(t.Drops, t.Drops + 3);
    for (const auto& [time, dropOffset] : points) {
      const double drop = t.Drops[0] + dropOffset;
      // Along the reheat times first, then across the drops: the tensor
      // spline does not depend on the order.
      std::vector<double> atTime;
      for (int32_t k = 0; k < 3; ++k) {
        std::vector<double> column;
        for (int32_t j = 0; j < 4; ++j) column.push_back(t.Values[j][k]);
        atTime.push_back(NaturalSpline(times, column, time));
      }
      const double expected = NaturalSpline(drops, atTime, drop);
      double frh = 0;
      ASSERT_EQ(GetFrhDefault(t.Residential, t.ConstrClass, drop, time, frh), kFrhOk);
      EXPECT_NEAR(frh, expected, 1e-9) << t.ConstrClass << " " << time << " h " << drop << " K";
    }
  }
}

TEST(Spline, CoincidingGridPointsGiveCodeTwo) {
  const double x[] = {1, 1};
  const double y[] = {3, 5};
  const double y2[] = {0, 0};
  // The 42 shows that the failing call leaves the output as it was.
  double value = 42;
  EXPECT_EQ(SplineValue(x, y, y2, 2, 1, value), 2);
  EXPECT_EQ(value, 42);
}

TEST(Spline, ClampedEndsFollowTheGivenSlopes) {
  // A straight line with its own slope at both ends stays a line, also
  // beyond the grid.
  const double x[] = {0, 1, 3};
  const double y[] = {1, 3, 7};
  const std::vector<double> y2 = SplineSecondDerivatives(x, y, 3, 2, 2);
  for (double d : y2) EXPECT_NEAR(d, 0, 1e-12);
  double value = 0;
  // The points -1 and 5 lie outside the grid. With zero second derivatives the end pieces are
  // straight, so 5 gives 1 + 2 x 5 = 11.
  for (double at : {-1.0, 0.5, 2.0, 5.0}) {
    ASSERT_EQ(SplineValue(x, y, y2.data(), 3, at, value), 0);
    EXPECT_NEAR(value, 1 + 2 * at, 1e-12);
  }
}

TEST(Spline, MatrixElementsOutsideReadAsNoValue) {
  // Two rows of three, stored row by row: element (1, 2) is at index 1 x 3 + 2 = 5.
  const TSplineMatrix m{2, 3, {1, 2, 3, 4, 5, 6}};
  EXPECT_EQ(GetMatrixValue(1, 2, m), 6);
  EXPECT_EQ(GetMatrixValue(0, 1, m), 2);
  // Column 3 of row 0 would fall on index 3, inside the data, so row and column have to be checked
  // separately.
  for (const auto& [r, c] : std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {0, 3}, {-1, 0}, {0, -1}})
    EXPECT_TRUE(IsNoValueFloat(GetMatrixValue(r, c, m)));
}

}  // namespace
}  // namespace hqz::test
