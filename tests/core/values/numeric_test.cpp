#include "core/values/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

TEST(Numeric, PowerOf) {
  EXPECT_DOUBLE_EQ(PowerOf(2, 10), 1024);
  EXPECT_DOUBLE_EQ(PowerOf(2, 0.5), std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(PowerOf(10, -2), 0.01);
  EXPECT_DOUBLE_EQ(PowerOf(5, 0), 1);
  EXPECT_THROW(PowerOf(0, 2), EMathError);
  EXPECT_THROW(PowerOf(-8, 1.0 / 3), EMathError);
  EXPECT_THROW(PowerOf(std::nan(""), 1), EMathError);
}

TEST(Numeric, RoundToDecimals) {
  const struct {
    double value;
    uint8_t decimals;
    double want;
  } cases[] = {
      {0.125, 2, 0.12},  // halves to even
      {0.375, 2, 0.38},
      {-0.125, 2, -0.12},
      {2.5, 0, 2},
      {3.5, 0, 4},
      {1.23456, 3, 1.235},
      {1.5, 9, 1.5},
      // Scaled values beyond 32 bits still round (they once came out as no value).
      {1e9, 2, 1e9},
      {123456789.125, 2, 123456789.12},
      {21474836.4875, 4, 21474836.4875},
      {-5e12, 3, -5e12},
      {1e305, 9, 1e305},  // the scaled value overflows: no decimals to round
      {kNoValueFloat, 2, kNoValueFloat},
      {kNoValueFloat, 0, kNoValueFloat},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundToDecimals(c.value, c.decimals), c.want) << c.value;
  EXPECT_EQ(RoundToDecimals(kNoValueFloat, 2), kNoValueFloat);
  EXPECT_THROW(RoundToDecimals(1.0, 10), ERangeError);
  EXPECT_THROW(RoundToDecimals(1.0, 255), ERangeError);
}

TEST(Numeric, RoundUpToStep) {
  const struct {
    double value, step, want;
  } cases[] = {
      {2, 1, 2},          {2.1, 1, 3},
      {2.00000001, 1, 2},  // within the tolerance of a multiple
      {0.2, 0.1, 0.2},     // exact multiples of small steps stay
      {0.7, 0.1, 0.7},    {0.25, 0.1, 0.3},
      {3e-9, 1e-9, 3e-9}, {3.5e-9, 1e-9, 4e-9},
      {12.5, 5, 15},      {0, 0.1, 0},
      {-2.5, 1, -2},  // up means towards +infinity
      {-2, 1, -2},        {1e12 + 0.5, 1, 1e12 + 1},
      {5, 0, 5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundUpToStep(c.value, c.step), c.want) << c.value << " " << c.step;
  EXPECT_EQ(RoundUpToStep(kNoValueFloat, 0.1), kNoValueFloat);
}

TEST(Numeric, InterpolateTable) {
  // Tables sized exactly, so that a read past them shows under the sanitizers.
  const std::vector<double> xs = {0, 10, 10, 20};
  const std::vector<double> ys = {1, 2, 5, 6};
  const struct { double x, want; } cases[] = {{-5, 1}, {0, 1}, {5, 1.5}, {10, 5}, {15, 5.5}, {20, 6}, {25, 6}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(InterpolateTable(xs, ys, 4, c.x), c.want) << c.x;

  // Only the first N points count.
  EXPECT_DOUBLE_EQ(InterpolateTable(xs, ys, 2, 15), 2);
  // N is bounded by both tables.
  EXPECT_DOUBLE_EQ(InterpolateTable(xs, ys, 100, 25), 6);
  const std::vector<double> shortYs = {1, 3};
  EXPECT_DOUBLE_EQ(InterpolateTable(xs, shortYs, 4, 25), 3);
  EXPECT_DOUBLE_EQ(InterpolateTable(xs, shortYs, 4, 5), 2);
  EXPECT_EQ(InterpolateTable(xs, ys, 0, 5), kNoValueFloat);
  EXPECT_EQ(InterpolateTable(xs, ys, -3, 5), kNoValueFloat);
  EXPECT_EQ(InterpolateTable({}, {}, 4, 5), kNoValueFloat);
  const std::vector<double> one = {7};
  EXPECT_DOUBLE_EQ(InterpolateTable(one, one, 1, -1), 7);
  EXPECT_DOUBLE_EQ(InterpolateTable(one, one, 1, 9), 7);
}

TEST(Numeric, MinimaAndMaxima) {
  EXPECT_EQ(MaxFloat(1, 2), 2);
  EXPECT_EQ(MinFloat(1, 2), 1);
  EXPECT_EQ(MaxFloat(kNoValueFloat, -5), -5);  // markers are ordinary numbers here
  EXPECT_EQ(MaxInteger(-1, -2), -1);
  EXPECT_EQ(MinInteger(-1, -2), -2);
  EXPECT_EQ(MaxCardinal(0xFFFFFFFFu, 1), 0xFFFFFFFFu);  // unsigned, not -1
}

TEST(Numeric, ZeroToNoValue) {
  double x = 0;
  ZeroToNoValueFloat(x);
  EXPECT_EQ(x, kNoValueFloat);
  x = -0.0;
  ZeroToNoValueFloat(x);
  EXPECT_EQ(x, kNoValueFloat);
  x = 1e-300;
  ZeroToNoValueFloat(x);
  EXPECT_EQ(x, 1e-300);
  int32_t i = 0;
  ZeroToNoValueInt(i);
  EXPECT_EQ(i, kNoValueInt);
  i = 3;
  ZeroToNoValueInt(i);
  EXPECT_EQ(i, 3);
}

TEST(Numeric, MaxAndMinOfIntArraySkipMissingValues) {
  using V = std::vector<int32_t>;
  EXPECT_EQ(MaxOfIntArray(V{kNoValueInt, 5, -3}), 5);
  EXPECT_EQ(MaxOfIntArray(V{kNoValueInt}), kNoValueInt);
  EXPECT_EQ(MaxOfIntArray(V{}), kNoValueInt);
  EXPECT_EQ(MinOfIntArray(V{kNoValueInt, 5, -3}), -3);
  EXPECT_EQ(MinOfIntArray(V{kNoValueInt, kNoValueInt}), kNoValueInt);
  EXPECT_EQ(MinOfIntArray(V{}), kNoValueInt);
  // Genuine values at the ends of the range are results, not "none found".
  EXPECT_EQ(MinOfIntArray(V{INT32_MAX}), INT32_MAX);
  EXPECT_EQ(MinOfIntArray(V{kNoValueInt, INT32_MAX, INT32_MAX}), INT32_MAX);
  EXPECT_EQ(MaxOfIntArray(V{INT32_MIN + 2}), INT32_MIN + 2);
  EXPECT_EQ(MaxOfIntArray(V{INT32_MIN, kNoValueInt}), INT32_MIN);
  EXPECT_EQ(MinOfIntArray(V{7, INT32_MIN, 3}), INT32_MIN);
}

}  // namespace
}  // namespace hqz
