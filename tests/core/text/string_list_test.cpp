/*
 * Checks text comparison by Polish alphabet and the list that builds on such an order. A sorted
 * list treats texts differing only in case as duplicates, and its duplicate rule decides what Add
 * does with them.
 */
#include "core/text/string_list.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/text/text_compare.h"

namespace hqz {
namespace {

TEST(TextCompare, PolishOrderWithoutCase) {
  const char* ordered[] = {"a", "Ą", "b", "c", "ć", "l", "Ł", "o", "ó", "s", "ś", "z", "ź", "Ż"};
  for (size_t i = 1; i < std::size(ordered); ++i)
    EXPECT_LT(AnsiCompareText(ToCp1250(ordered[i - 1]), ToCp1250(ordered[i])), 0) << ordered[i];
  EXPECT_EQ(AnsiCompareText(ToCp1250("ŁÓDŹ"), ToCp1250("łódź")), 0);
  EXPECT_EQ(AnsiUpperCase(ToCp1250("zażółć gęślą jaźń")), ToCp1250("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"));
  EXPECT_LT(AnsiCompareText("ab", "abc"), 0);
  // With case, lower case sorts first, the reverse of byte order.
  EXPECT_LT(AnsiCompareStr("abc", "ABC"), 0);
}

TEST(StringList, SortedDuplicateRules) {
  TStringList ignore;
  ignore.SetSorted(true);
  EXPECT_EQ(ignore.Add("b"), 0);
  // Add returns the insert position: "A" goes before "b", so 0 again. The refused duplicate below
  // gives -1.
  EXPECT_EQ(ignore.Add("A"), 0);
  EXPECT_EQ(ignore.Add("a"), -1);
  EXPECT_EQ(ignore.Count(), 2);
  EXPECT_EQ(ignore.IndexOf("B"), 1);

  TStringList accept;
  accept.SetDuplicates(TDuplicates::dupAccept);
  accept.SetSorted(true);
  accept.Add("x");
  accept.Add("X");
  EXPECT_EQ(accept.Count(), 2);

  TStringList error;
  error.SetDuplicates(TDuplicates::dupError);
  error.SetSorted(true);
  error.Add("x");
  EXPECT_THROW(error.Add("X"), EStringListError);

  TStringList plain;
  plain.Add("b");
  plain.Add("a");
  plain.Add("b");
  EXPECT_EQ(plain.Count(), 3);
  // Turning sorting on also reorders the texts already held.
  plain.SetSorted(true);
  EXPECT_EQ(plain[0], "a");
}

}  // namespace
}  // namespace hqz
