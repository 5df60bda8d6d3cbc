#include "core/text/cp1250_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "core/base/codepage.h"

namespace hqz {
namespace {

// Converted while compiling.
static_assert("Łódź"_cp.View() == std::string_view("\xA3\xF3\x64\x9F"));
static_assert(""_cp.View().empty());
// A plain literal is no converted constant.
static_assert(!std::is_convertible_v<const char*, TCpText>);

TEST(Cp1250Literal, GivesTheBytesOfTheRunTimeConversion) {
  struct TCase {
    std::string_view Converted;  // the literal, converted while compiling
    std::string_view Utf8;       // the same literal
    std::string_view Bytes;
  };
  const TCase cases[] = {
      {"Grzejniki"_cp, "Grzejniki", "Grzejniki"},
      {"ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"_cp, "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ",
       "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
      {"€ – „x” …"_cp, "€ – „x” …", "\x80 \x96 \x84x\x94 \x85"},
      {"λ [W/mK]"_cp, "λ [W/mK]", "? [W/mK]"},  // not in the code page
      {"a😀b"_cp, "a😀b", "a?b"},                 // outside the basic plane
      {"x\xC5y"_cp, "x\xC5y", "x?y"},           // a lead byte without its follower
      {"\xE2\x82"_cp, "\xE2\x82", "??"},        // a sequence cut at the end
      {"\xC0\x80z"_cp, "\xC0\x80z", "??z"},     // an overlong form
      {"a\0b"_cp, std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Utf8));
    EXPECT_EQ(c.Converted, c.Bytes);
    EXPECT_EQ(std::string(c.Converted), ToCp1250(c.Utf8));
  }
}

// Where a std::string is taken, a converted constant is passed as it is.
TEST(Cp1250Literal, PassesAsAString) {
  const auto take = [](const std::string& text) { return text; };
  EXPECT_EQ(take("Łódź"_cp), "\xA3\xF3\x64\x9F");
  EXPECT_EQ(take(""_cp), "");
  const std::string fixed = "Łódź"_cp;
  EXPECT_EQ(fixed, "\xA3\xF3\x64\x9F");
  std::string text = "Grzejniki"_cp;
  EXPECT_EQ(text, "Grzejniki");
  text = "Materiały"_cp;
  EXPECT_EQ(text, "Materia\xB3y");
}

// One literal is one constant: every use reads the same bytes.
TEST(Cp1250Literal, IsOneConstantForEachText) {
  const auto text = [] { return "Materiały"_cp; };
  EXPECT_EQ(text().View().data(), text().View().data());
  EXPECT_EQ(text().View(), "Materia\xB3y");
}

}  // namespace
}  // namespace hqz
