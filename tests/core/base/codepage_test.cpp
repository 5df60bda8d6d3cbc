/*
 * Checks the conversion between code page 1250 and UTF-8 in both directions, against fixed texts,
 * against itself and against iconv, and then its answers to bad input.
 */
#include "core/base/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace hqz {
namespace {

TEST(Codepage, PolishLettersBothWays) {
  const std::string utf8 = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ ¤ ¦";
  const std::string cp = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \xA4 \xA6";
  EXPECT_EQ(ToCp1250(utf8), cp);
  EXPECT_EQ(ToUtf8(cp), utf8);
}

TEST(Codepage, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(ToCp1250(ToUtf8(all)), all);
}

// The table must agree with the C library's own converter on every defined byte.
TEST(Codepage, AgreesWithIconv) {
  iconv_t cd = iconv_open("UTF-8", "CP1250");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0x80; b < 0x100; ++b) {
    // These five bytes have no character in the code page, so iconv is not asked about them.
    if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) continue;
    char in = static_cast<char>(b);
    char out[8] = {};
    char* ip = &in;
    char* op = out;
    size_t il = 1, ol = sizeof out;
    ASSERT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<size_t>(-1)) << b;
    // iconv has moved op past its last output byte, so out to op is exactly the converted
    // character.
    EXPECT_EQ(ToUtf8(std::string(1, in)), std::string(out, op)) << "byte " << b;
  }
  iconv_close(cd);
}

TEST(Codepage, UndefinedAndMalformedAreDeterministic) {
  EXPECT_EQ(ToUtf8("\x81"), "\xC2\x81");
  // Malformed input gives one question mark per byte, a well-formed character outside the code
  // page just one in all.
  EXPECT_EQ(ToCp1250("\xE2\x82"), "??");           // cut sequence
  EXPECT_EQ(ToCp1250("\xC0\x80"), "??");           // overlong
  EXPECT_EQ(ToCp1250("\xF0\x9F\x98\x80x"), "?x");  // outside the code page
  EXPECT_EQ(ToCp1250("Ω"), "?");
}

}  // namespace
}  // namespace hqz
