
/*
 * Checks small text helpers: names made from free text, searching, splitting, placeholder
 * replacement, number defaults, rounding and values taken from the environment or command line.
 * Inputs with Polish letters are written in UTF-8 and converted by Cp, since the helpers work on
 * code-page-1250 bytes. Several tests change the global string table or the core globals; those
 * that change the core globals reset them at the end, so that a changed decimal separator or
 * parameter list does not reach later tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/desktop/platform_queries.h"
#include "core/objects/properties.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "core/values/numeric.h"

namespace hqz {
namespace {

std::string Cp(const char* utf8) { return ToCp1250(utf8); }

TEST(TextRoutines, IdentifierAndBlanks) {
  // Each Polish letter is one byte after Cp, so it becomes one underscore and not two.
  EXPECT_EQ(IdentifierFromText(Cp("Łazienka 2.piętro_A")), "_azienka_2_pi_tro_A");
  EXPECT_EQ(IdentifierFromText("a-b$c"), "a_b_c");
  // Spaces go, but the tab stays.
  EXPECT_EQ(RemoveBlanks(" a b\tc  "), "ab\tc");
}

TEST(TextRoutines, FileNameFromText) {
  // All nine Polish letters keep their base letter, and q is a file-name letter.
  EXPECT_EQ(FileNameFromText(Cp("  Zażółć GĘŚLĄ Jaźń  ")), "zazolc_gesla_jazn");
  EXPECT_EQ(FileNameFromText(Cp("Śląsk Żory")), "slask_zory");
  EXPECT_EQ(FileNameFromText("Aquarium Qatar"), "aquarium_qatar");
  // The dot is replaced too, so the result never gains an extension from the text.
  EXPECT_EQ(FileNameFromText("plan(1)@$^~!{}%&-x.dwg"), "plan(1)@$^~!{}%&-x_dwg");
  // Letters outside the Polish set and both slashes become one underscore each: two for the
  // letters before "e", three between "e" and "b".
  EXPECT_EQ(FileNameFromText(Cp("Größe/ä\\b")), "gr__e___b");
}

struct TContainsCase {
  const char* Part;
  const char* Text;
  // The ct flags, combined with a bitwise or; 0 means a plain search in the upper-cased text.
  int Flags;
  bool Found;
};

TEST(TextRoutines, ContainsTextTable) {
  const TContainsCase cases[] = {
      {"KOT", "mały kot", 0, true},   // the text goes to upper case
      {"kot", "mały kot", 0, false},  // so the part must be upper case
      {"kot", "mały kot", ctCaseSensitive, true},
      {"Kot", "mały kot", ctCaseSensitive, false},
      {"KOT", "kot w butach", ctWholeWord, true},  // at the start
      {"KOT", "to jest kot", ctWholeWord, true},   // at the end
      {"KOT", "kotek", ctWholeWord, false},
      {"KOT", "szkot", ctWholeWord, false},
      {"KOT", "_kot", ctWholeWord, false},
      {"KOT", "(kot)", ctWholeWord, true},
      {"KOT", "kotek i kot", ctWholeWord, true},  // a later whole word counts
      {"KOT", "łkot", ctWholeWord, false},        // Polish letters are letters
      {"KOT", "ąkot", ctWholeWord, false},
      {"KOT", "1kot", ctWholeWord, false},
      {"AB", "a b", ctIgnoreBlanks, true},
      {"AB", "a b", 0, false},
      {"AB", "x a b y", ctIgnoreBlanks | ctWholeWord, false},  // "XABY" after blanks go
      {"", "abc", 0, false},
      {"ABC", "", 0, false},
  };
  for (const TContainsCase& c : cases)
    EXPECT_EQ(ContainsText(Cp(c.Part), Cp(c.Text), c.Flags), c.Found) << c.Part << " in " << c.Text << " / " << c.Flags;
}

TEST(TextRoutines, SmallTextForms) {
  EXPECT_EQ(PrefixIfContained("mm", "20 mm"), "mm20 mm");
  EXPECT_EQ(PrefixIfContained("cm", "20 mm"), "20 mm");
  // A blank part adds nothing, although the text does contain a blank.
  EXPECT_EQ(PrefixIfContained(" ", "a b"), "a b");
  EXPECT_EQ(PrefixIfContained("a", "  "), "  ");

  std::string left = "l", right = "r";
  // The split is at the first asterisk. Further ones stay in the right part, and blanks are kept
  // on both sides.
  EXPECT_TRUE(ParseProductFormula("2.5 * 4*3", left, right));
  EXPECT_EQ(left, "2.5 ");
  EXPECT_EQ(right, " 4*3");
  // Parentheses and the operators plus, minus, slash and caret make the formula unfit, as does a
  // missing asterisk.
  for (const char* bad : {"2.5", "(2)*3", "2*3+1", "2*-3", "6/2*3", "2^2*3", "2*(3)"}) {
    left = "l";
    right = "r";
    EXPECT_FALSE(ParseProductFormula(bad, left, right)) << bad;
    // Both outputs must keep their old values after a refusal.
    EXPECT_EQ(left + right, "lr") << bad;
  }

  EXPECT_EQ(BreakLines("a|b||c"), "a\r\nb\r\n\r\nc");
  EXPECT_EQ(PipeField("a|bb|c", 0), "a");
  EXPECT_EQ(PipeField("a|bb|c", 1), "bb");
  EXPECT_EQ(PipeField("a|bb|c", 2), "c");
  EXPECT_EQ(PipeField("a|bb|c", 3), "");
  EXPECT_EQ(PipeField("a|bb|c", -1), "");
  // Two pipes in a row enclose an empty field, which looks the same as an index past the end.
  EXPECT_EQ(PipeField("a||", 1), "");
  EXPECT_EQ(PipeField("abc", 0), "abc");
}

TEST(TextRoutines, LoadStrReplace) {
  StringTable().Set(60001, Cp("{Firm} {Program} - Błąd {firm}"));
  // Names and values alternate in the list. Names match without regard to case, so one pair fills
  // both {Firm} and {firm}.
  EXPECT_EQ(LoadStrReplace(60001, {"{FIRM}", "Velto", "{Program}", "HQZ"}), Cp("Velto HQZ - Błąd Velto"));
  // A message id loads the text of its low 16 bits.
  EXPECT_EQ(LoadStrReplace((7 << 16) | 60001, {"{Firm}", "V"}), Cp("V {Program} - Błąd V"));
  // Empty placeholders and a placeholder without a value are skipped; values are not searched again.
  EXPECT_EQ(LoadStrReplace(60001, {"", "x", "{Firm}", "{Firm}{Firm}", "{Program}"}),
            Cp("{Firm}{Firm} {Program} - Błąd {Firm}{Firm}"));
  // The replacements worked on a copy: the stored text still has its placeholders.
  EXPECT_EQ(LoadStrText(60001), Cp("{Firm} {Program} - Błąd {firm}"));
}

TEST(TextRoutines, DefaultTexts) {
  ResetCoreGlobals();
  std::string t = "  ";
  DefaultFloatText(t, 2, 1.5);
  EXPECT_EQ(t, "1.50");
  t = "x";
  DefaultFloatText(t, 2, 1.5);
  EXPECT_EQ(t, "x");
  // 2.25 is exact in binary, so this is a true tie, and it goes to the even digit 2. RoundHalfAway
  // below takes 0.25 to 0.3 instead.
  EXPECT_EQ(FloatTextOrDefault("", 1, 2.25), "2.2");
  EXPECT_EQ(FloatTextOrDefault("3", 1, 2.25), "3");
  EXPECT_EQ(FloatTextOrDefault("", 1, kNoValueFloat), "");
  EXPECT_EQ(IntTextOrDefault(" ", 42), "42");
  EXPECT_EQ(IntTextOrDefault("7", 42), "7");
  CoreGlobals().DecimalSeparator = ",";
  EXPECT_EQ(FloatTextOrDefault("", 2, 0.5), "0,50");
  ResetCoreGlobals();

  EXPECT_EQ(FourDigitText(7), "0007");
  EXPECT_EQ(FourDigitText(2009), "2009");
  EXPECT_EQ(FourDigitText(0), "0000");
  EXPECT_EQ(FourDigitText(12345), "");
  // The sign takes one of the four places, so -999 is the lowest number that fits.
  EXPECT_EQ(FourDigitText(-7), "-007");
  EXPECT_EQ(FourDigitText(-999), "-999");
  EXPECT_EQ(FourDigitText(-1000), "");
}

// Values slightly under the half already round away from zero: 0.4995 gives 1, but 0.498 gives 0.
// Negative decimals round to the left of the point, so -2 rounds to hundreds and 150 gives 200.
TEST(TextRoutines, RoundHalfAwayTable) {
  const struct {
    int Decimals;
    double X;
    double Result;
  } cases[] = {
      {0, 0.4995, 1},  {0, 0.498, 0},     {0, -0.4995, -1}, {0, -0.498, 0}, {2, 2.4949, 2.49},
      {2, 2.495, 2.5}, {2, -2.495, -2.5}, {0, 3.0, 3},      {0, -3.0, -3},  {0, 0.0, 0},
      {1, 0.25, 0.3},  {-2, 149, 100},    {-2, 150, 200},   {-1, -25, -30}, {0, 2.7, 3},
  };
  for (const auto& c : cases) EXPECT_NEAR(RoundHalfAway(c.Decimals, c.X), c.Result, 1e-12) << c.Decimals << " " << c.X;
}

TEST(TextRoutines, VariantNoValueToZero) {
  EXPECT_EQ(VariantNoValueToZero(TPropValue(kNoValueFloat)).AsInteger(), 0);
  // Very low numbers count as no value even if they are not the marker itself.
  EXPECT_EQ(VariantNoValueToZero(TPropValue(-3e17)).AsInteger(), 0);
  EXPECT_EQ(VariantNoValueToZero(TPropValue(kNoValueInt)).AsInteger(), 0);
  EXPECT_EQ(VariantNoValueToZero(TPropValue(static_cast<double>(kNoValueInt))).AsInteger(), 0);
  // The lowest 32-bit integer is an ordinary value here, distinct from kNoValueInt.
  EXPECT_EQ(VariantNoValueToZero(TPropValue(-2147483648.0)).AsFloat(), -2147483648.0);
  EXPECT_EQ(VariantNoValueToZero(TPropValue(2.5)).AsFloat(), 2.5);
  EXPECT_EQ(VariantNoValueToZero(TPropValue(7)).AsInteger(), 7);
  // A text is left alone even when it reads like a very low number.
  EXPECT_EQ(VariantNoValueToZero(TPropValue("-1e17")).AsString(), "-1e17");
  EXPECT_TRUE(VariantNoValueToZero(TPropValue()).IsNone());
}

TEST(TextRoutines, Environment) {
  ::setenv("HQZ_TEXT_ROUTINES_TEST", "wartość", 1);
  // The variable holds UTF-8 and comes back in code page 1250.
  EXPECT_EQ(GetEnvVar("HQZ_TEXT_ROUTINES_TEST"), Cp("wartość"));
  ::setenv("HQZ_TEXT_ROUTINES_TEST", std::string(1500, 'v').c_str(), 1);
  // Longer values are cut to 1000 characters without an error.
  EXPECT_EQ(GetEnvVar("HQZ_TEXT_ROUTINES_TEST"), std::string(1000, 'v'));
  ::unsetenv("HQZ_TEXT_ROUTINES_TEST");
  EXPECT_EQ(GetEnvVar("HQZ_TEXT_ROUTINES_TEST"), "");

  ResetCoreGlobals();
  EXPECT_EQ(CommandLineProjectFile(), "");
  CoreGlobals().CommandLineParams = {"C:\\Moje", "projekty\\Dom.HXD", "/batch"};
  // A path with blanks arrives as several parameters. They are joined, each followed by a blank,
  // up to the one that holds ".hxd" in either case, so "/batch" is left out but a blank remains at
  // the end.
  EXPECT_EQ(CommandLineProjectFile(), "C:\\Moje projekty\\Dom.HXD ");
  CoreGlobals().CommandLineParams = {"dom.hxdx", "dom.hxd"};
  // The first parameter already holds ".hxd", so it is returned alone and without the added blank.
  EXPECT_EQ(CommandLineProjectFile(), "dom.hxdx");
  CoreGlobals().CommandLineParams = {"/batch", "plik.txt"};
  // With no such parameter, all of them are joined.
  EXPECT_EQ(CommandLineProjectFile(), "/batch plik.txt ");
  ResetCoreGlobals();
}

}  // namespace
}  // namespace hqz
