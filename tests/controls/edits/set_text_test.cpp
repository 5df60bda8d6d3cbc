// The text rules of the set-text handlers: prefixes, the caret, control
// characters and the "nothing chosen" marker.
#include "controls/edits/set_text.h"

#include <gtest/gtest.h>

namespace hqz {
namespace {

TEST(SetTextTest, ReplacedTextPutsThePrefixInFrontOnlyWhenMissing) {
  struct TCase {
    const char* NewText;
    const char* Prefix;
    const char* Expected;
  };
  const TCase cases[] = {
      {"=x", "=", "=x"},
      {"x", "=", "=x"},
      {"x", "", "x"},
      {"x", "  ", "x"},
      {"", "=", ""},
      {"  ", "=", "  "},
      {"a=b", "=", "a=b"},
      {"H1*2", "=", "=H1*2"},
      {"a\tb\nc", "", "a b c"},
      {"x\r", "=", "=x "},
      {"\xB9\xEA", "", "\xB9\xEA"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ReplacedText(c.NewText, c.Prefix), c.Expected) << c.NewText << " / " << c.Prefix;
}

TEST(SetTextTest, InsertedTextGoesAtTheCaretAndReplacesTheSelection) {
  struct TCase {
    const char* Text;
    size_t SelStart, SelLength;
    const char* NewText;
    const char* Prefix;
    const char* Expected;
    size_t ExpectedSelStart, ExpectedSelLength;
  };
  const TCase cases[] = {
      // The caret between b and c.
      {"abcd", 2, 0, "X", "", "abXcd", 3, 0},
      {"abcd", 2, 0, "X", "=", "=abXcd", 0, 6},
      // A text that has the prefix keeps the caret.
      {"=abcd", 3, 0, "X", "=", "=abXcd", 4, 0},
      {"abcd", 1, 2, "X", "", "aXd", 2, 0},
      {"abcd", 0, 0, "XY", "", "XYabcd", 2, 0},
      {"abcd", 4, 0, "X", "", "abcdX", 5, 0},
      {"", 0, 0, "X", "", "X", 1, 0},
      {"ab", 1, 0, "\x01\x1F", "", "a  b", 3, 0},
      // A blank NewText changes nothing.
      {"abcd", 1, 2, "", "=", "abcd", 1, 2},
      {"abcd", 1, 2, "   ", "", "abcd", 1, 2},
      // Positions beyond the text are held to its end.
      {"ab", 9, 9, "X", "", "abX", 3, 0},
  };
  for (const TCase& c : cases) {
    const TEditTextState out = InsertedText({c.Text, c.SelStart, c.SelLength}, c.NewText, c.Prefix);
    EXPECT_EQ(out.Text, c.Expected) << c.Text << " + " << c.NewText;
    EXPECT_EQ(out.SelStart, c.ExpectedSelStart) << c.Text << " + " << c.NewText;
    EXPECT_EQ(out.SelLength, c.ExpectedSelLength) << c.Text << " + " << c.NewText;
  }
}

TEST(SetTextTest, OnlyExactlyTwoLineFeedsMeanNothingChosen) {
  EXPECT_TRUE(IsNothingChosen("\n\n"));
  for (const char* text : {"", "\n", "\n\n\n", "\r\n\r\n", " \n\n", "\n\n "}) EXPECT_FALSE(IsNothingChosen(text));
}

TEST(SetTextTest, EveryCharacterBelow32BecomesABlank) {
  std::string all;
  for (int c = 0; c < 40; ++c) all += static_cast<char>(c);
  std::string expected(32, ' ');
  for (int c = 32; c < 40; ++c) expected += static_cast<char>(c);
  EXPECT_EQ(BlankControlChars(all), expected);
  // Code-page-1250 letters above 127 stay.
  EXPECT_EQ(BlankControlChars("\xB9\xEA\x7F"), "\xB9\xEA\x7F");
}

}  // namespace
}  // namespace hqz
