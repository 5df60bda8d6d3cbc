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

// Two texts are the same without case exactly when their upper-case forms
// are equal, and the same texts hash alike.
TEST(TextCompare, NoCaseHashAndEqualityFollowTheUpperCaseForm) {
  struct TCase {
    std::string A, B;
    bool Same;
  };
  const TCase cases[] = {
      {"PF_Area", "pf_area", true},
      {ToCp1250("ŁĄKA żółw"), ToCp1250("łąka ŻÓŁW"), true},
      {ToCp1250("łąka"), "laka", false},            // a Polish letter is not its base letter
      {"A long name beyond the short form", "a LONG name beyond the short form", true},
      {"abc", "abcd", false},
      {"", "", true},
      {"\xD7", "\xF7", false},                     // the multiplication and division signs have no case
  };
  const TAnsiNoCaseHash hash;
  const TAnsiNoCaseEqual equal;
  for (const TCase& k : cases) {
    EXPECT_EQ(equal(k.A, k.B), k.Same) << k.A;
    EXPECT_EQ(equal(k.A, k.B), AnsiUpperCase(k.A) == AnsiUpperCase(k.B)) << k.A;
    if (k.Same) {
      EXPECT_EQ(hash(k.A), hash(k.B)) << k.A;
    }
  }
}

}  // namespace
}  // namespace hqz
