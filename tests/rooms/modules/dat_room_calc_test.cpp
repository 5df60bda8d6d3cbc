// The rooms module's calculation pass.
#include <gtest/gtest.h>

#include "core/base/exception.h"
#include "rooms/modules/month_context.h"

namespace hqz::test {
namespace {

TEST(MonthContext, TheMonthIndexAndTheCoolingClimate) {
  TMonthContext month;
  EXPECT_EQ(month.BalanceTolerance, 0.01);
  month.SetMonth(12);
  EXPECT_EQ(month.CalcMonth, 12);
  EXPECT_THROW(month.SetMonth(13), ERangeError);
  EXPECT_EQ(month.CalcMonth, 12);
  month.SetCoolingClimate(24, 10);
  EXPECT_EQ(month.MonthDTsky, 14);
  const double t = 17 + 273.15;
  EXPECT_DOUBLE_EQ(month.MonthHr, 2.268e-7 * t * t * t);
}

}  // namespace
}  // namespace hqz::test
