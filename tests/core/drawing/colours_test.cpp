/*
 * Pins the results of the colour, line weight and rectangle helpers with literal tables, so a
 * changed rounding or fallback shows up as a failed row. Colour values hold blue in the high byte
 * and red in the low one: 0xFF0000 is blue. The fixture resets the core globals around each test,
 * because the grey helpers read a lightening factor from them that one test changes.
 */
#include "core/drawing/colours.h"

#include <gtest/gtest.h>

#include "core/base/core_globals.h"

namespace hqz {
namespace {

class ColourHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCoreGlobals(); }
  void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(ColourHelpersTest, StandardColourIndexes) {
  // The index of a standard colour is its position in kStdColors; a colour outside the table, a
  // system colour constant included, gives -1.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(StdColorIndex(kStdColors[static_cast<size_t>(i)]), i);
  EXPECT_EQ(StdColorIndex(0xFF0000), 1);  // blue
  EXPECT_EQ(StdColorIndex(0xC0C0C0), 15);
  EXPECT_EQ(StdColorIndex(0x123456), -1);
  EXPECT_EQ(StdColorIndex(clBtnFace), -1);
}

TEST_F(ColourHelpersTest, GreyOfStandardColoursIsTheDarkerTable) {
  // Indexed like kStdColors. These greys come from a table and not from luminance: red gives black
  // here, while ColorToMono gives it 76 grey.
  const TColor expected[16] = {clBlack, clBlack, clSilver, clSilver, clGray,  clBlack, clSilver, clWhite,
                               clBlack, clGray,  clGray,   clBlack,  clBlack, clGray,  clGray,   clSilver};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(ColorToGray(kStdColors[static_cast<size_t>(i)]), expected[i]) << i;
  EXPECT_EQ(ColorToGray(0x0000FF), clBlack);
  // Any other colour: its luminance grey.
  EXPECT_EQ(ColorToGray(RGB(100, 100, 100)), RGB(100, 100, 100));
}

TEST_F(ColourHelpersTest, MonoIsTheLuminanceGrey) {
  // The weights 0.3, 0.59 and 0.11 add up to 1, so white and black keep their values.
  EXPECT_EQ(ColorToMono(0xFFFFFF), 0xFFFFFF);
  EXPECT_EQ(ColorToMono(0x000000), 0x000000);
  // 0.3 x 255 = 76.5 rounds to the even 76; 0.59 x 255 = 150.45; 0.11 x 255 = 28.05.
  EXPECT_EQ(ColorToMono(clRed), RGB(76, 76, 76));
  EXPECT_EQ(ColorToMono(clLime), RGB(150, 150, 150));
  EXPECT_EQ(ColorToMono(clBlue), RGB(28, 28, 28));
  // System colours are resolved first: button face is 240 grey in the standard palette.
  EXPECT_EQ(ColorToMono(clBtnFace), RGB(240, 240, 240));
}

TEST_F(ColourHelpersTest, LighteningFactorMovesTheGreyTowardsWhite) {
  // A factor f turns grey g into f + (255 - f) x g / 255, so 255 makes even black white.
  CoreGlobals().ColorLighteningFactor = 255;
  EXPECT_EQ(ColorToMono(clBlack), clWhite);
  CoreGlobals().ColorLighteningFactor = 51;  // a fifth of the way
  // (0.2 + 0.8 x 76 / 255) x 255 = 51 + 60.8 = 111.8
  EXPECT_EQ(ColorToMono(clRed), RGB(112, 112, 112));
  EXPECT_EQ(ColorToMono(clBlack), RGB(51, 51, 51));
}

TEST_F(ColourHelpersTest, BlackOrWhite) {
  EXPECT_EQ(ColorBlackOrWhite(clWhite), clWhite);
  // One step short of full in a single channel is enough for black.
  EXPECT_EQ(ColorBlackOrWhite(0xFEFFFF), clBlack);
  EXPECT_EQ(ColorBlackOrWhite(clYellow), clBlack);
  EXPECT_EQ(ColorBlackOrWhite(clWindow), clWhite);  // white in the standard palette
}

TEST_F(ColourHelpersTest, BlendColourByPenMode) {
  // Green and red give the channels the bit pairs 1/0, 0/1 and 0/0. For pmMergePenNot, not d is
  // 0xFF00FF, and or-ing in p leaves 0xFF00FF. Modes outside 0 to 15 return d.
  const TColor d = 0x00FF00, p = 0x0000FF;
  struct Case {
    int mode;
    TColor result;
  };
  const Case cases[] = {
      {pmBlack, 0x000000},
      {pmWhite, 0xFFFFFF},
      {pmNop, d},
      {pmNot, 0xFF00FF},
      {pmCopy, p},
      {pmNotCopy, 0xFFFF00},
      {pmMergePenNot, 0xFF00FF},
      {pmMaskPenNot, 0x0000FF},
      {pmMergeNotPen, 0xFFFF00},
      {pmMaskNotPen, 0x00FF00},
      {pmMerge, 0x00FFFF},
      {pmNotMerge, 0xFF0000},
      {pmMask, 0x000000},
      {pmNotMask, 0xFFFFFF},
      {pmXor, 0x00FFFF},
      {pmNotXor, 0xFF0000},
      {16, d},
      {-1, d},
  };
  for (const Case& c : cases) EXPECT_EQ(BlendColor(d, p, c.mode), c.result) << c.mode;
  // Per channel, not per colour: 0x123456 and 0x0F0F0F.
  EXPECT_EQ(BlendColor(0x123456, 0x0F0F0F, pmMask), 0x020406);
  // System colours are resolved: the window colour (white) masked by red.
  EXPECT_EQ(BlendColor(clWindow, clRed, pmMask), clRed);
}

TEST_F(ColourHelpersTest, AciPalette) {
  struct Case {
    int index;
    TColor colour;
  };
  // From 10 to 249 the tens give the hue in steps of 15 degrees, and an odd last digit gives the
  // pale shade. Fractions are cut off: for index 20, 255 x 0.25 = 63.75 becomes 63. An index
  // outside 0 to 255 gives black.
  const Case cases[] = {
      {0, clBlack},
      {1, RGB(255, 0, 0)},
      {2, RGB(255, 255, 0)},
      {3, RGB(0, 255, 0)},
      {4, RGB(0, 255, 255)},
      {5, RGB(0, 0, 255)},
      {6, RGB(255, 0, 255)},
      {7, clWhite},
      {8, 0x989898},
      {9, 0xC0C0C0},
      // The ramp: hue 0 in full and pale shades, then hue 15 degrees.
      {10, RGB(255, 0, 0)},
      {11, RGB(255, 127, 127)},
      {12, RGB(204, 0, 0)},
      {13, RGB(204, 102, 102)},
      {18, RGB(76, 0, 0)},
      {19, RGB(76, 38, 38)},
      {20, RGB(255, 63, 0)},
      {21, RGB(255, 159, 127)},
      {50, RGB(255, 255, 0)},
      {90, RGB(0, 255, 0)},
      {130, RGB(0, 255, 255)},
      {170, RGB(0, 0, 255)},
      {210, RGB(255, 0, 255)},
      {240, RGB(255, 0, 63)},
      {249, RGB(76, 38, 47)},
      {250, 0x545454},
      {255, 0xFFFFFF},
      {-1, clBlack},
      {256, clBlack},
  };
  for (const Case& c : cases) EXPECT_EQ(AciColor(c.index), c.colour) << c.index;
}

TEST_F(ColourHelpersTest, SwapCodes) {
  const int expected[8] = {0, 2, 1, 3, 4, 6, 5, 7};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(SwapCode12And56(i), expected[i]);
  // Outside 0 to 7 the answer is 0, not the code passed in.
  EXPECT_EQ(SwapCode12And56(8), 0);
  EXPECT_EQ(SwapCode12And56(-1), 0);
}

TEST_F(ColourHelpersTest, LineWeights) {
  const int weights[] = {-1, 0, 13, 18, 25, 30, 35, 50, 60, 70, 80, 90, 100, 120, 140, 158, 200, 211};
  // Indexes start at -1, hence the shift by one into the array.
  for (int i = -1; i <= 16; ++i) EXPECT_EQ(LineWeightOfIndex(i), weights[i + 1]) << i;
  EXPECT_EQ(LineWeightOfIndex(-2), -3);
  EXPECT_EQ(LineWeightOfIndex(20), 200);
  // Stops at 15 because the way back is not complete: index 16 gives 211, but 211 gives index 1,
  // as does the unlisted 14.
  for (int i = -1; i <= 15; ++i) EXPECT_EQ(IndexOfLineWeight(weights[i + 1]), i) << i;
  EXPECT_EQ(IndexOfLineWeight(211), 1);
  EXPECT_EQ(IndexOfLineWeight(14), 1);
}

TEST_F(ColourHelpersTest, RectanglesAndPointsIncludeTheirEdges) {
  const TRect a{0, 0, 10, 10};
  EXPECT_TRUE(RectsIntersect(a, {10, 0, 20, 10}));   // sharing the right edge
  EXPECT_TRUE(RectsIntersect(a, {0, 10, 10, 20}));   // sharing the bottom edge
  EXPECT_TRUE(RectsIntersect(a, {10, 10, 11, 11}));  // a corner
  EXPECT_TRUE(RectsIntersect(a, {2, 2, 3, 3}));      // inside
  EXPECT_FALSE(RectsIntersect(a, {11, 0, 20, 10}));
  EXPECT_FALSE(RectsIntersect(a, {0, -5, 10, -1}));
  // The right and bottom edges count as inside, unlike in the Win32 PtInRect.
  EXPECT_TRUE(PtInRectIncl(10, 10, a));
  EXPECT_TRUE(PtInRectIncl(0, 0, a));
  EXPECT_FALSE(PtInRectIncl(11, 5, a));
  EXPECT_FALSE(PtInRectIncl(5, -1, a));
}

}  // namespace
}  // namespace hqz
