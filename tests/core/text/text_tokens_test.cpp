#include "core/text/text_tokens.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"

namespace hqz {
namespace {

struct TTokenCase {
  std::string S;
  int Index;
  std::string Token;
};

TEST(TextTokens, TokenAtTable) {
  const std::string cmd = "hqz.exe \"C:\\Moje projekty\\dom.hxd\" -x";
  const TTokenCase cases[] = {
      {cmd, 0, "hqz.exe"},
      {cmd, 1, "C:\\Moje projekty\\dom.hxd"},
      {cmd, 2, "-x"},
      {cmd, 3, ""},
      {cmd, -1, ""},
      {"  \"\" a", 0, "a"},  // an empty pair of quotes is skipped
      {"\"\" \"\"", 0, ""},
      {"a\"b c\"d e", 0, "ab cd"},  // a quoted part inside a token
      {"a\"b c\"d e", 1, "e"},
      {"\t\x01\x1Fx\ry", 0, "x"},  // characters 1..32 separate
      {"\t\x01\x1Fx\ry", 1, "y"},
      {"\"bez cudzyslowu do konca", 0, "bez cudzyslowu do konca"},  // an open quote runs to the end
      {ToCp1250("żółw ąę"), 1, ToCp1250("ąę")},                     // bytes above 127 are token characters
      {std::string("a\0b", 3), 1, ""},                              // a character 0 ends the text
      {"", 0, ""},
  };
  for (const TTokenCase& c : cases) EXPECT_EQ(TokenAt(c.S, c.Index), c.Token) << c.S << " #" << c.Index;
}

TEST(TextTokens, NextTokenPositions) {
  std::string token = "old";
  EXPECT_EQ(NextToken("ab  cd", 0, token), 2u);
  EXPECT_EQ(token, "ab");
  EXPECT_EQ(NextToken("ab  cd", 2, token), 6u);
  EXPECT_EQ(token, "cd");
  EXPECT_EQ(NextToken("ab  cd", 6, token), 6u);
  EXPECT_EQ(token, "");
  EXPECT_EQ(NextToken("\"a b\" c", 0, token), 5u);
  EXPECT_EQ(token, "a b");
}

// A token beyond the length limit is cut, but stays one token.
TEST(TextTokens, LongTokenIsCutAndKeepsNumbering) {
  const std::string s = std::string(5000, 'x') + " y";
  std::string token;
  EXPECT_EQ(NextToken(s, 0, token), 5000u);
  EXPECT_EQ(token, std::string(kMaxTokenLength, 'x'));
  EXPECT_EQ(TokenAt(s, 1), "y");
  const std::string quoted = "\"" + std::string(4100, 'q') + " z\" w";
  EXPECT_EQ(TokenAt(quoted, 0).size(), kMaxTokenLength);
  EXPECT_EQ(TokenAt(quoted, 1), "w");
}

}  // namespace
}  // namespace hqz
