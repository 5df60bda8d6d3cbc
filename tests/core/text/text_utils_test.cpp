#include "core/text/text_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/codepage.h"

namespace hqz {
namespace {

TEST(TextUtils, TrimAndBars) {
  std::string s = "  a b  ";
  TrimBlanks(s);
  EXPECT_EQ(s, "a b");
  s = "    ";
  TrimBlanks(s);
  EXPECT_EQ(s, "");
  EXPECT_EQ(TrimStr("\ta \t "), "\ta \t");  // only the space is a blank
  EXPECT_EQ(TrimRightSpaces("  a  "), "  a");
  EXPECT_EQ(TrimRightSpaces("   "), "");
  EXPECT_EQ(Spaces(3), "   ");
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(-4), "");
  EXPECT_EQ(RemoveAccelChars("&Plik && &Edycja"), "Plik  Edycja");

  const std::string hint = ToCp1250("Krótki | Długi opis ");
  EXPECT_EQ(StrBeforeBar(hint), ToCp1250("Krótki "));
  EXPECT_EQ(StrAfterBar(hint), ToCp1250("Długi opis"));
  EXPECT_EQ(StrBeforeBar(" bez kreski "), " bez kreski ");
  EXPECT_EQ(StrAfterBar(" bez kreski "), "bez kreski");
  EXPECT_EQ(StrAfterBar("koniec|"), "");
  EXPECT_EQ(StrAfterBar("a|b|c"), "b|c");

  const auto copy = StrNewCopy(std::string_view("ab\0c", 4));
  EXPECT_EQ(std::memcmp(copy.get(), "ab\0c\0", 5), 0);
}

enum class TPad { Fit, Right, RightCut, Left, LeftCut, Center, Front };

struct TPadCase {
  TPad Fn;
  const char* S;
  int W;
  const char* Expected;
};

std::string Apply(const TPadCase& c) {
  switch (c.Fn) {
    case TPad::Fit: return FitStrWidth(c.S, c.W);
    case TPad::Right: return PadStrRight(c.S, c.W, false);
    case TPad::RightCut: return PadStrRight(c.S, c.W, true);
    case TPad::Left: return PadStrLeft(c.S, c.W, false);
    case TPad::LeftCut: return PadStrLeft(c.S, c.W, true);
    case TPad::Center: return CenterStr(c.S, c.W);
    case TPad::Front: return ShortenStrFront(c.S, c.W);
  }
  return {};
}

TEST(TextUtils, PaddingTable) {
  const TPadCase cases[] = {
      // FitStrWidth does not trim; W < 1 leaves the text alone.
      {TPad::Fit, "ab", 5, "ab   "},
      {TPad::Fit, "  ", 4, "    "},
      {TPad::Fit, " ab ", 2, " a"},
      {TPad::Fit, "abcdef", 3, "abc"},
      {TPad::Fit, "abc", 3, "abc"},
      {TPad::Fit, " abc", 0, " abc"},
      {TPad::Fit, "abc", -2, "abc"},
      // PadStrRight trims, and cuts only when asked.
      {TPad::Right, " ab ", 5, "ab   "},
      {TPad::Right, "abcdef", 3, "abcdef"},
      {TPad::RightCut, "abcdef", 3, "abc"},
      {TPad::RightCut, "  abc  ", 3, "abc"},
      {TPad::RightCut, "", 3, "   "},
      {TPad::RightCut, "  x  ", 0, "x"},
      {TPad::RightCut, "   ", 0, ""},
      // PadStrLeft aligns right.
      {TPad::Left, " ab ", 5, "   ab"},
      {TPad::Left, "abcdef", 3, "abcdef"},
      {TPad::LeftCut, "abcdef", 3, "abc"},
      {TPad::LeftCut, " ", 2, "  "},
      // CenterStr: the odd space goes after the text.
      {TPad::Center, "ab", 5, " ab  "},
      {TPad::Center, "ab", 6, "  ab  "},
      {TPad::Center, " a ", 4, " a  "},
      {TPad::Center, " abc ", 2, "ab"},
      {TPad::Center, "   ", 3, "   "},
      {TPad::Center, "ab", 0, "ab"},
      // ShortenStrFront keeps the end of a long text, W characters in all.
      {TPad::Front, "0123456789", 6, "...789"},
      {TPad::Front, "0123456789", 3, "..."},
      {TPad::Front, "0123456789", 2, ".."},
      {TPad::Front, "0123456789", 1, "."},
      {TPad::Front, "0123456789", 0, "0123456789"},
      {TPad::Front, "abc", 6, "abc   "},
      {TPad::Front, "  abc", 5, "abc  "},
  };
  for (const TPadCase& c : cases) {
    EXPECT_EQ(Apply(c), c.Expected) << static_cast<int>(c.Fn) << " \"" << c.S << "\" " << c.W;
  }
}

struct TSplitCase {
  const char* S;
  int W;
  int N;
  const char* Rest;
};

TEST(TextUtils, SplitWordsTable) {
  const TSplitCase cases[] = {
      {"abcdefghijklmnopqrst", 8, 20, ""},  // no space: one line
      {"ab cd", 10, 5, ""},                 // fits
      {"ab cd ef", 4, 3, "cd ef"},          // break after the last space before W
      {"abcd efgh", 4, 4, "efgh"},          // a space exactly at W
      {"aa  bbbbbb", 5, 4, "bbbbbb"},       // no space after W: back to the last break
      {"ab cdefghij", 5, 3, "cdefghij"},    // the same with one space
      {"abcdefghij klm", 5, 10, "klm"},     // a first word wider than W ends at its space
      {"abcd  efgh", 4, 4, "efgh"},         // two spaces at W: the rest keeps its words
      {"abcd    ", 4, 4, ""},               // only spaces after the line
      {"", 5, 0, ""},
  };
  for (const TSplitCase& c : cases) {
    int n = -1;
    std::string rest = "x";
    SplitWords(c.S, c.W, n, rest);
    EXPECT_EQ(n, c.N) << c.S << " / " << c.W;
    EXPECT_EQ(rest, c.Rest) << c.S << " / " << c.W;
  }
}

// Wrapping the way callers do it loses no word; only a word wider than the line overflows it.
TEST(TextUtils, SplitWordsWrapsWholeText) {
  const std::string text = "Temperatura  wewnetrzna pomieszczenia oraz bardzodlugieslowo i koniec";
  std::vector<std::string> lines;
  std::string s = text, rest;
  for (int guard = 0; guard < 100 && !s.empty(); ++guard) {
    int n = 0;
    SplitWords(s, 12, n, rest);
    lines.push_back(TrimStr(s.substr(0, static_cast<size_t>(n))));
    s = rest;
  }
  ASSERT_TRUE(s.empty());
  const std::vector<std::string> expected = {"Temperatura", "wewnetrzna",        "pomieszczenia",
                                             "oraz",        "bardzodlugieslowo", "i koniec"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace hqz
