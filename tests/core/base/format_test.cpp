/*
 * Checks Format by comparing its output with fixed strings and by expecting EConvertError for bad
 * input. Arguments go in as a braced list that mixes texts, integers and floating-point values.
 * The decimal separator comes from CoreGlobals, so output depends on shared state that a test has
 * to put back.
 */
#include "core/base/format.h"

#include <gtest/gtest.h>

#include "core/base/core_globals.h"
#include "core/base/exception.h"

namespace hqz {
namespace {

TEST(Format, Cases) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {Format("Got %s but expected %s", {"TFileStream", "TMemoryStream"}),
       "Got TFileStream but expected TMemoryStream"},
      {Format("class %D", {559}), "class 559"},
      {Format("[%5d|%-5d|%.3d]", {42, 42, 7}), "[   42|42   |007]"},
      {Format("%u %x", {-1, 255}), "4294967295 FF"},
      {Format("%x", {-1}), "FFFFFFFF"},
      {Format("%.2f %f", {3.14159, 2.0}), "3.14 2.00"},
      {Format("%g %g %g %g", {0.1, 1e20, 1.5e-7, 123456.0}), "0.1 1E20 1.5E-7 123456"},
      {Format("%e", {1234.5}), "1.23450000000000E+003"},
      {Format("%.3s|%*d", {"abcdef", 4, 9}), "abc|   9"},
      {Format("%1:s %0:s", {"a", "b"}), "b a"},
      {Format("100%%", {}), "100%"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, UsesDecimalSeparator) {
  CoreGlobals().DecimalSeparator = ",";
  EXPECT_EQ(Format("%.1f %g", {2.25, 0.5}), "2,2 0,5");
  // Later tests share DecimalSeparator; left at a comma, it would turn an expected 3.14 into 3,14.
  ResetCoreGlobals();
}

TEST(Format, MissingOrWrongArgumentRaises) {
  EXPECT_THROW(Format("%s %s", {"one"}), EConvertError);
  EXPECT_THROW(Format("%d", {"text"}), EConvertError);
  // An integer is not converted for %s: the argument's kind has to fit the letter.
  EXPECT_THROW(Format("%s", {5}), EConvertError);
  EXPECT_THROW(Format("%q", {5}), EConvertError);
  EXPECT_THROW(Format("abc %", {}), EConvertError);
  EXPECT_THROW(Format("%n", {5}), EConvertError);  // no such type
}

// A width or precision from a "*" argument has the bound of a written one.
TEST(Format, WidthsAndPrecisionsAreBounded) {
  EXPECT_EQ(Format("%100000d", {1}).size(), 100000u);
  EXPECT_EQ(Format("%*d", {100000, 1}).size(), 100000u);
  EXPECT_EQ(Format("%.*d", {100000, 1}).size(), 100000u);
  // A negative width from an argument passes the bound but pads nothing, unlike the written %-5d.
  EXPECT_EQ(Format("%*d|", {-100000, 1}), "1|");
  // The low 32 bits of 1 << 33 are zero, so a bound checked after narrowing to 32 bits would see 0
  // and accept it.
  for (const int64_t n : {int64_t{100001}, int64_t{300000000}, int64_t{-100001}, int64_t{1} << 33}) {
    SCOPED_TRACE(n);
    EXPECT_THROW(Format("%*d", {n, 1}), EConvertError);
    EXPECT_THROW(Format("%.*d", {n, 1}), EConvertError);
    EXPECT_THROW(Format("%.*f", {n, 1.5}), EConvertError);
    EXPECT_THROW(Format("%*.*s", {5, n, "abc"}), EConvertError);
  }
  EXPECT_THROW(Format("%100001d", {1}), EConvertError);
  EXPECT_THROW(Format("%.100001d", {1}), EConvertError);
}

}  // namespace
}  // namespace hqz
