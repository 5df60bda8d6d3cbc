/*
 * Checks arithmetic, conversion and formatting for numbers that may be missing, where a reserved
 * value of the type means no value. The markers are -1e17 for floating point, -2147483647 for
 * 32-bit integers, 0xFFFF for words and 255 for bytes, and conversions turn one into the other.
 * Sums skip a missing operand, quotients pass it on, and texts show it as blanks or nothing. The
 * decimal separator in CoreGlobals() is shared state, so the test that changes it puts it back.
 */
#include "core/values/no_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"

namespace hqz {
namespace {

TEST(NoValue, MarkersAreTheStoredBitPatterns) {
  EXPECT_EQ(std::bit_cast<uint64_t>(kNoValueFloat), 0xC376345785D8A000u);
  EXPECT_EQ(static_cast<uint32_t>(kNoValueInt), 0x80000001u);
  EXPECT_EQ(static_cast<int16_t>(kNoValueWord), -1);
  EXPECT_TRUE(IsNoValueInt(-2147483647));
  EXPECT_FALSE(IsNoValueInt(INT32_MIN));  // an ordinary value
  EXPECT_TRUE(IsNoValueSmallInt(-1));
  EXPECT_TRUE(IsNoValueShortInt(-1));
  // The test for a marker is exact, so a double that misses -1e17 by about 100 is an ordinary
  // number.
  EXPECT_FALSE(IsNoValueFloat(-1e17 * (1 + 1e-15)));
}

TEST(NoValue, SettersAndZeroing) {
  double x = 3;
  SetNoValueFloat(x);
  EXPECT_TRUE(IsNoValueFloat(x));
  NoValueFloatToZero(x);
  EXPECT_EQ(x, 0.0);
  x = 4;
  NoValueFloatToZero(x);
  EXPECT_EQ(x, 4.0);
  int32_t i = kNoValueInt;
  NoValueIntToZero(i);
  EXPECT_EQ(i, 0);
  uint8_t b = 0;
  SetNoValueByte(b);
  EXPECT_EQ(b, 255);
}

TEST(NoValue, IsBlankStr) {
  EXPECT_TRUE(IsBlankStr(""));
  EXPECT_TRUE(IsBlankStr("   "));
  EXPECT_FALSE(IsBlankStr(" \t "));
  EXPECT_FALSE(IsBlankStr(" a"));
}

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The number 4503599627370497
// is 2^52 + 1, in the range where a double has no fraction bits left and adding 0.5 would already
// change it.
TEST(NoValue, RoundHalfEven) {
  const struct {
    double in, want;
  } cases[] = {{2.5, 2},
               {3.5, 4},
               {-2.5, -2},
               {-3.5, -4},
               {0.5, 0},
               {-0.5, 0},
               {1.5, 2},
               {2.4999, 2},
               {2.5001, 3},
               {-2.6, -3},
               {4503599627370497.0, 4503599627370497.0},
               {1e300, 1e300}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.want) << c.in;
}

TEST(NoValue, ConversionsKeepTheMarkerAndRoundHalvesToEven) {
  EXPECT_EQ(IntValueToFloat(kNoValueInt), kNoValueFloat);
  EXPECT_EQ(IntValueToFloat(-5), -5.0);
  EXPECT_EQ(FloatValueToInt(kNoValueFloat), kNoValueInt);
  EXPECT_EQ(FloatValueToInt(2.5), 2);
  EXPECT_EQ(FloatValueToInt(3.5), 4);
  EXPECT_EQ(FloatValueToInt(-2147483648.4), INT32_MIN);
  EXPECT_EQ(FloatValueToInt(2147483646.5), 2147483646);
  EXPECT_EQ(ByteValueToInt(255), kNoValueInt);
  EXPECT_EQ(ByteValueToInt(254), 254);
  EXPECT_EQ(WordValueToInt(0xFFFF), kNoValueInt);
  EXPECT_EQ(WordValueToInt(65534), 65534);
  EXPECT_EQ(FloatValueToByte(kNoValueFloat), 255);
  // The byte conversion tests the range before it rounds, so -0.1 becomes the marker 255, while
  // FloatValueToWord(-0.4) below rounds first and gives 0.
  EXPECT_EQ(FloatValueToByte(-0.1), 255);
  EXPECT_EQ(FloatValueToByte(255.1), 255);
  EXPECT_EQ(FloatValueToByte(12.5), 12);
  EXPECT_EQ(FloatValueToByte(0.0), 0);
  EXPECT_EQ(IntValueToByte(kNoValueInt), 255);
  EXPECT_EQ(IntValueToByte(256), 255);
  EXPECT_EQ(IntValueToByte(-1), 255);
  EXPECT_EQ(IntValueToByte(200), 200);
  EXPECT_EQ(FloatValueToWord(kNoValueFloat), 0xFFFF);
  EXPECT_EQ(FloatValueToWord(65534.5), 65534);
  EXPECT_EQ(FloatValueToWord(-0.4), 0);
  EXPECT_EQ(IntValueToWord(kNoValueInt), 0xFFFF);
  EXPECT_EQ(IntValueToWord(-7), 0xFFFF);
  // 65535 has the same bits as the word marker, so it reads back as a missing value.
  EXPECT_EQ(IntValueToWord(65535), 0xFFFF);
  EXPECT_EQ(IntValueToWord(1000), 1000);
  // Drops the top bit: 0x85 is 133, and 133 - 128 = 5.
  EXPECT_EQ(ShortIntOfByte(0xFF), 0x7F);
  EXPECT_EQ(ShortIntOfByte(0x85), 5);
  EXPECT_EQ(IntValueToInt(kNoValueInt), kNoValueInt);
  EXPECT_EQ(ByteValueToByte(255), 255);
  EXPECT_EQ(ScaleFloatValue(kNoValueFloat, 0.0), kNoValueFloat);
  EXPECT_EQ(ScaleFloatValue(1.5, 4), 6.0);
}

TEST(NoValue, ConversionsRaiseRangeErrorsWhereTheTargetCannotHoldTheValue) {
  // 2147483647.5 rounds to the even 2147483648, one past the range.
  EXPECT_THROW(FloatValueToInt(2147483647.5), ERangeError);
  EXPECT_THROW(FloatValueToInt(-2147483648.6), ERangeError);
  EXPECT_THROW(FloatValueToInt(1e17), ERangeError);
  EXPECT_THROW(FloatValueToInt(std::nan("")), ERangeError);
  EXPECT_THROW(FloatValueToWord(65535.6), ERangeError);
  EXPECT_THROW(FloatValueToWord(-0.6), ERangeError);
  EXPECT_THROW(FloatValueToWord(std::nan("")), ERangeError);
  EXPECT_THROW(IntValueToWord(65536), ERangeError);
  // The byte conversion does not raise here: NaN, like a number outside the byte range, gives the
  // marker.
  EXPECT_EQ(FloatValueToByte(std::nan("")), 255);
}

TEST(NoValue, RangeTests) {
  EXPECT_TRUE(IsFloatInRange(kNoValueFloat, 0, 1));
  EXPECT_TRUE(IsFloatInRange(1, 0, 1));
  EXPECT_FALSE(IsFloatInRange(1.01, 0, 1));
  EXPECT_FALSE(IsIntInRange(kNoValueInt, -5, 5));
  // The integer test refuses the marker even where it lies between the bounds, as -2147483647 does
  // here. The floating-point test above accepts a missing value, although -1e17 is outside 0 to 1.
  EXPECT_FALSE(IsIntInRange(kNoValueInt, INT32_MIN, 0));
  EXPECT_TRUE(IsIntInRange(-5, -5, 5));
  EXPECT_FALSE(IsIntInRange(6, -5, 5));
}

// INT32_MIN has no positive counterpart in 32 bits, so taking its absolute value would overflow;
// it must still end at -100.
TEST(NoValue, ClampMagnitude) {
  const struct {
    int32_t in, limit, want;
  } cases[] = {{150, 100, 100}, {-150, 100, -100}, {100, 100, 100}, {-99, 100, -99}, {INT32_MIN, 100, -100}};
  for (const auto& c : cases) {
    int32_t i = c.in;
    ClampMagnitude(i, c.limit);
    EXPECT_EQ(i, c.want) << c.in;
  }
}

// A number too long for the width loses decimals until it fits: 123.46 takes six characters, so
// width 5 gives 123.5. Shorter text is filled with blanks on the left, and width 0 sets no limit.
TEST(NoValue, FloatValueToStrFixed) {
  const struct {
    int width, decimals;
    double x;
    const char* want;
  } cases[] = {
      {5, 2, 123.456, "123.5"},                             // one decimal less to fit
      {8, 2, 123.456, "  123.46"}, {3, 2, 123.456, "123"},  // down to no decimals
      {2, 2, 123.456, "123"},                               // still too long: kept whole
      {0, 2, 123.456, "123.46"},   {0, 0, 2.5, "2"},        // halves to even
      {6, 1, -1.25, "  -1.2"},     {4, 0, 7, "   7"},      {4, 2, kNoValueFloat, "    "}, {0, 2, kNoValueFloat, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatValueToStr(c.width, c.decimals, c.x), c.want) << c.x;
}

// A decimals argument of -1 asks for the general form, which picks plain or exponent notation and
// as many digits as the width leaves room for.
TEST(NoValue, FloatValueToStrGeneral) {
  const struct {
    int width;
    double x;
    const char* want;
  } cases[] = {
      {6, 5.0, "     5"},           {8, 0.1, "     0.1"},  // not the 18-digit binary expansion
      {0, 1234.5, "1234.5"},                               // no width: the whole trimmed text
      {6, 1234567.0, "1.2E+6"},                            // exponent form, zeros of the exponent dropped
      {10, 1e30, "1.0000E+30"},     {10, 1.5e-20, "1.5000E-20"},
      {4, 1.5e-20, "1.5E-20"},     // fits nowhere: the last form, whole
      {6, -1.23456789, "-1.235"},  // zero exponent dropped
      {5, 1.0000001, "   1."},     // ...with the mantissa's trailing zeros
      {3, 1234.0, "1.2E+3"},       // too narrow: kept whole rather than cut to "1.2"
      {6, kNoValueFloat, "      "},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatValueToStr(c.width, -1, c.x), c.want) << c.x;
}

TEST(NoValue, FormattingUsesTheDecimalSeparator) {
  CoreGlobals().DecimalSeparator = ",";
  EXPECT_EQ(FloatValueToStr(5, 2, 123.456), "123,5");
  EXPECT_EQ(FloatValueToStr(6, -1, 1234567.0), "1,2E+6");
  EXPECT_EQ(FloatToTextTrim(2.5), "2,5");
  EXPECT_EQ(FloatToTextTrim(3.0), "3");
  EXPECT_EQ(FloatValueToSciStr(12, 1234.5), " 1,2345E+003");
  // This file has no fixture, so the comma is taken back here; the other format checks expect the
  // point.
  ResetCoreGlobals();
}

// The text is in plain notation without trailing zeros, and digits at the end of the double's
// precision are dropped, so 0.1 + 0.2 gives 0.3.
TEST(NoValue, FloatToTextTrim) {
  const struct {
    double x;
    const char* want;
  } cases[] = {
      {5.0, "5"},
      {-0.0, "0"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {-2.75, "-2.75"},
      {1e20, "100000000000000000000"},
      {123456789.125, "123456789.125"},
      {1.5e-30, "0.0000000000000000000000000000015"},
      {1e-40, "0"},
      {kNoValueFloat, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToTextTrim(c.x), c.want) << c.x;
}

// The first place is kept for the sign, and the exponent has three digits; the mantissa fills the
// rest, so width 14 shows two more decimals than width 12. A missing value gives an empty text,
// not blanks.
TEST(NoValue, FloatValueToSciStr) {
  EXPECT_EQ(FloatValueToSciStr(12, 1234.5), " 1.2345E+003");
  EXPECT_EQ(FloatValueToSciStr(12, -1234.5), "-1.2345E+003");
  EXPECT_EQ(FloatValueToSciStr(14, 1234.5), " 1.234500E+003");
  EXPECT_EQ(FloatValueToSciStr(0, 0.00015), " 1.5E-004");
  EXPECT_EQ(FloatValueToSciStr(12, kNoValueFloat), "");
}

TEST(NoValue, IntegerTexts) {
  EXPECT_EQ(IntValueToStr(42, 5), "   42");
  EXPECT_EQ(IntValueToStr(-123456, 3), "-123456");  // never cut
  EXPECT_EQ(IntValueToStr(kNoValueInt, 3), "   ");
  EXPECT_EQ(IntValueToStr(kNoValueInt, 0), "");
  EXPECT_EQ(IntValueToStr(kNoValueInt, -2), "");
  EXPECT_EQ(IntValueToStr(INT32_MIN, 0), "-2147483648");
  EXPECT_EQ(WordValueToStr(0xFFFF, 4), "    ");
  EXPECT_EQ(WordValueToStr(65534, 6), " 65534");
  EXPECT_EQ(ByteValueToStr(255, 2), "  ");
  EXPECT_EQ(ByteValueToStr(254, 4), " 254");
}

// The digits are those of the magnitude, so 71 and -71 both give 1Z (1 * 36 + 35), and blanks
// follow the text. 2147483647 gives blanks like the marker -2147483647, which has the same
// magnitude.
TEST(NoValue, Base36Texts) {
  const struct {
    int32_t i;
    int width;
    const char* want;
  } cases[] = {
      {71, 0, "1Z"},
      {71, 4, "1Z  "},
      {-71, 3, "1Z "},
      {0, 0, "0"},
      {0, 2, "0 "},
      {kNoValueInt, 3, "   "},
      {kNoValueInt, 0, ""},
      {2147483647, 2, "  "},
      {60466176, 0, "100000"},  // 36^5: more digits than the default five, all kept
      {60466176, 3, "100000"},
      {INT32_MIN, 0, "ZIK0ZK"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntToBase36Str(c.i, c.width), c.want) << c.i << " " << c.width;
  EXPECT_EQ(WordToBase36Str(0xFFFF, 3), "   ");
  EXPECT_EQ(WordToBase36Str(0xFFFF, 0), "");
  EXPECT_EQ(WordToBase36Str(0xFFFE, 0), "1EKE");
}

TEST(NoValue, SumsSkipMissingOperands) {
  // An accumulator that starts as missing takes the first real value instead of adding it to
  // -1e17. Positive 1e17 is skipped here as well.
  double acc = kNoValueFloat;
  AddToFloatValue(acc, 3);
  EXPECT_EQ(acc, 3.0);
  AddToFloatValue(acc, kNoValueFloat);
  AddToFloatValue(acc, 1e17);
  EXPECT_EQ(acc, 3.0);
  acc = kNoValueFloat;
  AddToFloatValue(acc, kNoValueFloat);
  EXPECT_TRUE(IsNoValueFloat(acc));

  EXPECT_EQ(AddValues(2, kNoValueFloat), 2.0);
  EXPECT_EQ(AddValues(kNoValueFloat, 2), 2.0);
  EXPECT_EQ(AddValues(kNoValueFloat, kNoValueFloat), kNoValueFloat);
  EXPECT_EQ(AddValues(2, 0.5), 2.5);

  int32_t i = kNoValueInt;
  AddToIntValue(i, 5);
  EXPECT_EQ(i, 5);
  AddToIntValue(i, kNoValueInt);
  AddToIntValue(i, 2147483647);
  EXPECT_EQ(i, 5);
  AddToIntValue(i, -10);
  EXPECT_EQ(i, -5);
}

// The long-sum helper gives what repeated AddToFloatValue gives, bit for bit,
// with both markers, NaN, infinity and a signed zero among the values.
TEST(NoValue, LongSumMatchesRepeatedAdds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::vector<double>> cases = {
      {},
      {kNoValueFloat},
      {1e17, kNoValueFloat, 1e17},
      {-0.0},
      {-0.0, kNoValueFloat},
      {3, kNoValueFloat, 0.5, 1e17, -1.25},
      {kNoValueFloat, 2.5, -2.5},
      {1e-300, 1e300, -1e300},
      {4, nan, 1},
      {inf, 1, kNoValueFloat},
      {-1e17 + 4096, 1e17 - 4096},
  };
  for (const auto& values : cases) {
    double acc = kNoValueFloat;
    TNoValueSum sum;
    for (double x : values) {
      AddToFloatValue(acc, x);
      sum.Add(x);
    }
    const double got = sum.Value();
    // The bits are compared because NaN is unequal to itself and -0.0 equals 0.0, so comparing the
    // doubles would fail in one case and hide a difference in the other.
    EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(acc)) << values.size() << " values, got " << got;
  }
}

TEST(NoValue, IntegerSumOverflowRaises) {
  int32_t i = 2147483000;
  // The sum is tested before it is stored, so i keeps its value when the call raises. The last
  // case ends exactly on INT32_MIN and is allowed.
  EXPECT_THROW(AddToIntValue(i, 1000), EIntOverflow);
  EXPECT_EQ(i, 2147483000);
  i = INT32_MIN;
  EXPECT_THROW(AddToIntValue(i, -1), EIntOverflow);
  i = -2147483000;
  AddToIntValue(i, -648);
  EXPECT_EQ(i, INT32_MIN);
}

// In place, a missing factor is skipped and a missing accumulator stays missing, while division by
// zero or by a missing value makes the result missing.
TEST(NoValue, ProductsAndQuotients) {
  double acc = 2;
  MulFloatValueBy(acc, kNoValueFloat);
  EXPECT_EQ(acc, 2.0);
  MulFloatValueBy(acc, 3);
  EXPECT_EQ(acc, 6.0);
  acc = kNoValueFloat;
  MulFloatValueBy(acc, 3);
  EXPECT_EQ(acc, kNoValueFloat);

  acc = 2;
  DivFloatValueBy(acc, 0);
  EXPECT_EQ(acc, kNoValueFloat);
  acc = 3;
  DivFloatValueBy(acc, 2);
  EXPECT_EQ(acc, 1.5);
  DivFloatValueBy(acc, kNoValueFloat);
  EXPECT_EQ(acc, kNoValueFloat);

  EXPECT_EQ(MulValues(2, 3), 6.0);
  EXPECT_EQ(MulValues(2, kNoValueFloat), kNoValueFloat);
  EXPECT_EQ(MulValues(kNoValueFloat, 2), kNoValueFloat);
  // MulValuesFunc differs from MulValues in one case: a missing second factor is ignored instead
  // of making the product missing.
  EXPECT_EQ(MulValuesFunc(2, kNoValueFloat), 2.0);
  EXPECT_EQ(MulValuesFunc(kNoValueFloat, 2), kNoValueFloat);
  EXPECT_EQ(MulValuesFunc(2, 4), 8.0);
  const double quotients[][2] = {{3, 2}, {3, 0}, {kNoValueFloat, 2}, {2, kNoValueFloat}, {0, 5}};
  for (const auto& q : quotients) {
    EXPECT_EQ(DivValues(q[0], q[1]), DivValuesFunc(q[0], q[1]));
  }
  EXPECT_EQ(DivValues(3, 2), 1.5);
  EXPECT_EQ(DivValues(3, 0), kNoValueFloat);
  EXPECT_EQ(DivValues(kNoValueFloat, 2), kNoValueFloat);
}

}  // namespace
}  // namespace hqz
