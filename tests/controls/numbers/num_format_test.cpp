/*
 * Turns numbers into text, integers and bytes and compares the results with tables of expected
 * values. Formatted text depends on the program-wide decimal separator, so those tests run in a
 * fixture that sets it, while conversions, fitting to a width and spin steps run without one. Two
 * roundings meet here: text of integer kinds takes halves away from zero, conversions and spin
 * steps take them to the even neighbour.
 */
#include "controls/numbers/num_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/base/core_globals.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// The globals are reset on both sides of a test, so it neither sees an earlier test's settings nor
// passes its comma on to later ones.
class NumFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    CoreGlobals().DecimalSeparator = ",";
  }
  void TearDown() override { ResetCoreGlobals(); }
};

// NumLen 0 sets no width. Otherwise a value that is too long gives up its decimals: 1234.567 with
// two decimals needs 7 characters, so a length of 5 shows 1235 after one space and a length of 8
// shows 1234,57 after one space. A missing value gives empty text without padding.
struct TFormatCase {
  double X;
  uint8_t Kind;
  int NumLen;
  int NumFP;
  const char* Text;
};

// Integer kinds take halves away from zero, also where moving the value by
// 1e-11 alone would be lost (from 131072.5 on); a formula result a hair
// below a half still counts as that half.
const TFormatCase kFormatCases[] = {
    {7, 7, 0, 2, "7,00"},
    {1234.567, 7, 5, 2, " 1235"},
    {1234.567, 7, 8, 2, " 1234,57"},
    {-1.5, 7, 0, 1, "-1,5"},
    {kNoValueFloat, 7, 5, 2, ""},
    {kNoValueFloat, 3, 0, 0, ""},
    {2.5, 3, 0, 0, "3"},
    {-2.5, 3, 0, 0, "-3"},
    {3.5, 3, 0, 0, "4"},
    {2.4, 3, 0, 0, "2"},
    {2.4999999999995, 3, 0, 0, "3"},
    {-2.4999999999995, 5, 0, 0, "-3"},
    {131072.5, 3, 0, 0, "131073"},
    {-131072.5, 4, 0, 0, "-131073"},
    {1000000.5, 2, 0, 0, "1000001"},
    {2147483646.5, 3, 0, 0, "2147483647"},
    {2.5, 3, 0, 2, "3,00"},
    // Kinds that are no integers keep the value as it is.
    {2.5, 7, 0, 1, "2,5"},
    {2.5, 6, 0, 1, "2,5"},
};

TEST_F(NumFormatTest, ValuesShowInTheirFormat) {
  for (const TFormatCase& c : kFormatCases) {
    SCOPED_TRACE(testing::Message() << c.X << " kind " << int(c.Kind) << " len " << c.NumLen << " fp " << c.NumFP);
    TNumFormat f;
    f.ValueKind = c.Kind;
    f.NumLen = c.NumLen;
    f.NumFP = c.NumFP;
    EXPECT_EQ(FormatNumValue(c.X, f), c.Text);
  }
}

TEST_F(NumFormatTest, TheDecimalPointFollowsTheProgramsSeparator) {
  TNumFormat f;
  f.NumFP = 2;
  CoreGlobals().DecimalSeparator = ".";
  EXPECT_EQ(FormatNumValue(3.5, f), "3.50");
  CoreGlobals().DecimalSeparator = ",";
  EXPECT_EQ(FormatNumValue(3.5, f), "3,50");
}

TEST(NumValueTest, IntegersAndBytesAreClampedAndRounded) {
  const struct {
    double X;
    int32_t Integer;
    uint8_t Byte;
  } cases[] = {
      {3000000000.0, 2147483647, 255},
      {2147483647.0, 2147483647, 255},
      {2147483647.4, 2147483647, 255},
      {-2147483647.0, -2147483646, 0},
      {-2147483646.0, -2147483646, 0},
      {kNoValueFloat, kNoValueInt, 255},
      {NAN, kNoValueInt, 255},
      {255.0, 255, 255},
      {254.5, 254, 254},
      {253.5, 254, 254},
      {256.0, 256, 255},
      {-0.4, 0, 0},
      {-3.0, -3, 0},
      {2.5, 2, 2},
      {3.5, 4, 4},
      {-2.5, -2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.X);
    EXPECT_EQ(NumAsInteger(c.X), c.Integer);
    EXPECT_EQ(NumAsByte(c.X), c.Byte);
  }
  EXPECT_EQ(static_cast<uint32_t>(NumAsInteger(kNoValueFloat)), 0x80000001u);
}

// Text is trimmed first, then padded or cut; a width of 0 just trims. Centring puts the odd space
// on the right: 12 in 5 gets one before and two after. Text that is too long keeps its first
// characters under each alignment.
TEST(NumValueTest, TextsFitTheWidthByAlignment) {
  const struct {
    const char* Text;
    int NumLen;
    TLookUpAlignment Alignment;
    const char* Fitted;
  } cases[] = {
      {" 12 ", 0, laRightJustify, "12"},       {" 12 ", 5, laLeftJustify, "12   "},
      {" 12 ", 5, laRightJustify, "   12"},    {" 12 ", 5, laCenter, " 12  "},
      {"12", 6, laCenter, "  12  "},           {"1234567", 5, laLeftJustify, "12345"},
      {"1234567", 5, laRightJustify, "12345"}, {"1234567", 5, laCenter, "12345"},
      {"", 3, laRightJustify, "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " in " + std::to_string(c.NumLen));
    EXPECT_EQ(FitToNumLen(c.Text, c.NumLen, c.Alignment), c.Fitted);
  }
}

// The value is rounded to a multiple of the increment, then moved by one: 1.2 / 0.5 = 2.4 gives 2,
// so up is 1.5 and down 0.5. A missing value starts at the minimum, or at 0 without a range. An
// increment of 1e-301 or -2147483647 leaves the value alone, but -1 reverses the direction.
TEST(NumValueTest, SpinStepsSnapToTheIncrementAndStopAtTheBounds) {
  const struct {
    double Value;
    double Increment;
    double Min;
    double Max;
    bool Up;
    double Result;
    bool AtBound;
  } cases[] = {
      {1.2, 0.5, 0, -1, true, 1.5, false},
      {1.2, 0.5, 0, -1, false, 0.5, false},
      {1.25, 0.5, 0, -1, true, 1.5, false},  // 2.5 rounds to the even 2
      {1.75, 0.5, 0, -1, true, 2.5, false},  // 3.5 rounds to 4
      {3, 1, 0, -1, false, 2, false},
      {-3, 1, 0, -1, false, -4, false},  // no range: below the minimum is allowed
      {9.5, 1, 0, 10, true, 10, true},
      {10, 1, 0, 10, true, 10, true},
      {0.4, 1, 0, 10, false, 0, true},
      {5, 1, 0, 10, true, 6, false},
      {kNoValueFloat, 1, 0, -1, true, 0, false},
      {kNoValueFloat, 1, 2, 10, false, 2, false},
      {kNoValueFloat, 1, 2, 10, true, 2, false},
      {5, 1e-301, 0, 10, true, 5, false},
      {5, -2147483647.0, 0, 10, true, 5, false},
      {5, -1, 0, 10, true, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Value << (c.Up ? " up by " : " down by ") << c.Increment);
    const TSpinStep step = SpinStep(c.Value, c.Increment, c.Min, c.Max, c.Up);
    EXPECT_DOUBLE_EQ(step.Value, c.Result);
    EXPECT_EQ(step.AtBound, c.AtBound);
  }
}

TEST(NumValueTest, ARangeAppliesOnlyWhenTheMinimumIsNotAboveTheMaximum) {
  EXPECT_FALSE(RangeApplies(0, -1));
  EXPECT_TRUE(RangeApplies(0, 0));
  EXPECT_TRUE(RangeApplies(-1.1e17, 1.7e38));
}

}  // namespace
}  // namespace hqz
