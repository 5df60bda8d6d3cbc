#include "core/text/text_compare.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

TEST(TextCompare, NumbersForSorting) {
  EXPECT_EQ(CompareInt(1, 2), -1);
  EXPECT_EQ(CompareInt(2, 2), 0);
  EXPECT_EQ(CompareInt(INT32_MAX, INT32_MIN), 1);
  EXPECT_EQ(CompareFloat(0.5, 0.25), 1);
  EXPECT_EQ(CompareFloat(-0.0, 0.0), 0);
  EXPECT_EQ(CompareFloat(kNoValueFloat, -1e16), -1);  // the marker is just a very low number
  EXPECT_EQ(CompareFloat(kNoValueFloat, kNoValueFloat), 0);
}

TEST(TextCompare, LocaleOrderWithCase) {
  EXPECT_EQ(CompareStrLocale(ToCp1250("łódź"), ToCp1250("lody")), 1);  // ł after l
  EXPECT_EQ(CompareStrLocale(ToCp1250("Łódź"), ToCp1250("mama")), -1);
  EXPECT_EQ(CompareStrLocale("a", "B"), -1);  // the letter counts before the case
  EXPECT_EQ(CompareStrLocale("abc", "ABC"), -1);
  EXPECT_EQ(CompareStrLocale("ABC", "abc"), 1);
  EXPECT_EQ(CompareStrLocale(ToCp1250("Żaba"), ToCp1250("Żaba")), 0);
}

}  // namespace
}  // namespace hqz
