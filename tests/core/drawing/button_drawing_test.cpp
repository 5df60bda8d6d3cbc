#include "core/drawing/button_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/drawing/colours.h"
#include "core/drawing/drawing_globals.h"
#include "core/drawing/image_list.h"
#include "core/testing/recording_canvas.h"

namespace hqz {
namespace {

// A canvas that paints into a bitmap through FillRect alone, so that the
// portable shapes of TCanvas can be checked pixel by pixel.
class TPixelCanvas : public TCanvas {
 public:
  TPixelCanvas(int w, int h) : Pixels(w, h, clWhite) {}
  TBitmap Pixels;

  void TextOut(int, int, std::string_view) override {}
  void TextRect(const TRect&, int, int, std::string_view) override {}
  TSize TextExtent(std::string_view text) override { return {static_cast<int>(text.size()) * 5, 10}; }
  TFontMetrics FontMetrics() override { return {8, 2, 10, 0}; }
  void FillRect(const TRect& r) override {
    if (Brush.Style == TBrushStyle::bsSolid) Pixels.Fill(r, ColorToRGB(Brush.Color));
  }
  void Rectangle(const TRect& r) override { FillRect(r); }
  void Line(TPoint from, TPoint to) override {
    // Horizontal and vertical lines are all the shapes here need.
    const int dx = (to.X > from.X) - (to.X < from.X), dy = (to.Y > from.Y) - (to.Y < from.Y);
    for (TPoint p = from; !(p == to); p = {p.X + dx, p.Y + dy}) Pixels.SetPixel(p.X, p.Y, ColorToRGB(Pen.Color));
  }

  // The rows of the bitmap, "#" for the colour and "." for any other.
  std::string Rows(TColor colour) const {
    std::string out;
    for (int y = 0; y < Pixels.Height(); ++y) {
      for (int x = 0; x < Pixels.Width(); ++x) out += Pixels.Pixel(x, y) == colour ? '#' : '.';
      out += '\n';
    }
    return out;
  }
};

class ButtonDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCoreGlobals(); }
  void TearDown() override { ResetCoreGlobals(); }

  std::vector<TCanvasRecord> Ops(TCanvasOp op) const {
    std::vector<TCanvasRecord> out;
    for (const TCanvasRecord& r : canvas.Records)
      if (r.Op == op) out.push_back(r);
    return out;
  }
  // The colours of the frame strips drawn after the face, in drawing order.
  std::vector<TColor> FrameColours() const {
    std::vector<TColor> out;
    for (size_t i = 1; i < canvas.Records.size() && canvas.Records[i].Op == TCanvasOp::FillRect; ++i)
      if (out.empty() || out.back() != canvas.Records[i].Brush.Color) out.push_back(canvas.Records[i].Brush.Color);
    return out;
  }

  TRecordingCanvas canvas;
};

TEST_F(ButtonDrawingTest, EllipsisButtonOf16PixelsHasThreeDotsOfRadiusOne) {
  DrawEditButtonGlyph(canvas, {0, 0, 16, 16}, kEditButtonEllipsis, false, true, false);
  ASSERT_FALSE(canvas.Records.empty());
  EXPECT_EQ(canvas.Records[0].Op, TCanvasOp::FillRect);
  EXPECT_EQ(canvas.Records[0].Brush.Color, clBtnFace);
  EXPECT_EQ(canvas.Records[0].Rect, (TRect{0, 0, 16, 16}));
  const auto dots = Ops(TCanvasOp::Ellipse);
  ASSERT_EQ(dots.size(), 3u);
  // On the line 4 above the bottom, at 3 from either edge and at the centre.
  EXPECT_EQ(dots[0].Rect, (TRect{2, 11, 5, 14}));
  EXPECT_EQ(dots[1].Rect, (TRect{7, 11, 10, 14}));
  EXPECT_EQ(dots[2].Rect, (TRect{12, 11, 15, 14}));
  for (const auto& d : dots) {
    EXPECT_EQ(d.Brush.Color, clBlack);
    EXPECT_EQ(d.Pen.Color, clBlack);
  }
  // The state of the canvas is left as it was found.
  EXPECT_EQ(canvas.Brush, TBrush{});
  EXPECT_EQ(canvas.Pen, TPen{});
}

TEST_F(ButtonDrawingTest, EllipsisDotsGrowWithTheButtonAndShrinkToPixels) {
  // Width 34: Trunc(32 / 8) = 4, 4 / 1.5 rounds to 3.
  DrawEditButtonGlyph(canvas, {0, 0, 34, 20}, kEditButtonEllipsis, false, true, false);
  const auto big = Ops(TCanvasOp::Ellipse);
  ASSERT_EQ(big.size(), 3u);
  EXPECT_EQ(big[1].Rect, (TRect{17 - 3, 15 - 3, 17 + 4, 15 + 4}));
  // Width 8: Trunc(6 / 8) = 0, so each dot is one pixel.
  canvas.Clear();
  DrawEditButtonGlyph(canvas, {0, 0, 8, 8}, kEditButtonEllipsis, false, true, false);
  EXPECT_TRUE(Ops(TCanvasOp::Ellipse).empty());
  const auto fills = Ops(TCanvasOp::FillRect);
  ASSERT_GE(fills.size(), 3u);
  for (size_t i = fills.size() - 3; i < fills.size(); ++i) {
    EXPECT_EQ(fills[i].Rect.Width(), 1);
    EXPECT_EQ(fills[i].Rect.Height(), 1);
    EXPECT_EQ(fills[i].Rect.Top, 6);
    EXPECT_EQ(fills[i].Brush.Color, clBlack);
  }
}

TEST_F(ButtonDrawingTest, DisabledGlyphIsShadowOverHighlight) {
  DrawEditButtonGlyph(canvas, {0, 0, 16, 16}, kEditButtonEllipsis, false, false, false);
  const auto dots = Ops(TCanvasOp::Ellipse);
  ASSERT_EQ(dots.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dots[i].Brush.Color, clBtnHighlight);
    EXPECT_EQ(dots[i + 3].Brush.Color, clBtnShadow);
    EXPECT_EQ(dots[i].Rect.Left, dots[i + 3].Rect.Left + 1);
    EXPECT_EQ(dots[i].Rect.Top, dots[i + 3].Rect.Top + 1);
  }
}

TEST_F(ButtonDrawingTest, FramesOfTheButtonStates) {
  DrawEditButtonGlyph(canvas, {0, 0, 16, 16}, 7, false, true, false);
  EXPECT_EQ(FrameColours(), (std::vector<TColor>{cl3DLight, cl3DDkShadow, clBtnHighlight, clBtnShadow}));
  EXPECT_TRUE(Ops(TCanvasOp::Polygon).empty());  // kind 7 has no glyph
  EXPECT_TRUE(Ops(TCanvasOp::Ellipse).empty());
  canvas.Clear();
  DrawEditButtonGlyph(canvas, {0, 0, 16, 16}, 7, true, true, false);
  EXPECT_EQ(FrameColours(), (std::vector<TColor>{clBtnShadow, clBtnFace}));
  canvas.Clear();
  DrawEditButtonGlyph(canvas, {0, 0, 16, 16}, 7, false, true, true);
  EXPECT_EQ(FrameColours(), (std::vector<TColor>{clBtnFace, clBtnHighlight}));
  canvas.Clear();
  DrawEditButtonGlyph(canvas, {0, 0, 16, 16}, 1, false, true, false);
  EXPECT_TRUE(canvas.Records.empty());
}

TEST_F(ButtonDrawingTest, ArrowTriangles) {
  struct Case {
    int kind;
    TRect rect;
    std::vector<TPoint> points;
  };
  const Case cases[] = {
      // v = round(16 / 2.6) = 6.
      {kEditButtonDown, {0, 0, 16, 16}, {{4, 6}, {12, 6}, {8, 10}}},
      {kEditButtonUp, {0, 0, 16, 16}, {{4, 10}, {12, 10}, {8, 6}}},
      // A narrow button: round(30 / 2.6) = 12 would leave a triangle 6 high,
      // taller than 6 - 4, so v = (30 - 6 + 4) / 2 = 14.
      {kEditButtonDown, {0, 0, 6, 30}, {{2, 14}, {4, 14}, {3, 16}}},
      // v = round(16 / 3.6) = 4, the base at round(16 / 3.6) = 4 from the edge.
      {kEditButtonRight, {0, 0, 16, 16}, {{4, 4}, {4, 12}, {12, 8}}},
      {kEditButtonLeft, {10, 20, 26, 36}, {{22, 24}, {22, 32}, {14, 28}}},
  };
  for (const Case& c : cases) {
    canvas.Clear();
    DrawEditButtonGlyph(canvas, c.rect, c.kind, false, true, false);
    const auto polygons = Ops(TCanvasOp::Polygon);
    ASSERT_EQ(polygons.size(), 1u) << c.kind;
    EXPECT_EQ(polygons[0].Points, c.points) << c.kind;
    EXPECT_EQ(polygons[0].Brush.Color, clBlack);
  }
}

TEST_F(ButtonDrawingTest, SpinButtonHalves) {
  DrawSpinButton(canvas, {0, 0, 16, 8}, kEditButtonUp, true, false);
  auto polygons = Ops(TCanvasOp::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].Points, (std::vector<TPoint>{{4, 6}, {12, 6}, {8, 2}}));
  EXPECT_EQ(FrameColours(), (std::vector<TColor>{clBtnHighlight, clBtnShadow}));

  canvas.Clear();
  DrawSpinButton(canvas, {0, 8, 16, 16}, kEditButtonDown, false, true);
  polygons = Ops(TCanvasOp::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[1].Points, (std::vector<TPoint>{{4, 10}, {12, 10}, {8, 14}}));
  EXPECT_EQ(polygons[0].Brush.Color, clBtnHighlight);
  EXPECT_EQ(polygons[1].Brush.Color, clBtnShadow);
  EXPECT_EQ(FrameColours(), (std::vector<TColor>{clBtnShadow}));

  canvas.Clear();
  DrawSpinButton(canvas, {0, 0, 16, 8}, kEditButtonEllipsis, true, false);
  EXPECT_TRUE(canvas.Records.empty());
}

// The portable shapes of the canvas, drawn through FillRect.
TEST_F(ButtonDrawingTest, PortableShapes) {
  TPixelCanvas pixels(8, 8);
  pixels.Pen = {clRed, 1, TPenStyle::psClear};
  pixels.Brush = {clRed, TBrushStyle::bsSolid};
  pixels.Polygon({{1, 1}, {7, 1}, {4, 7}});
  EXPECT_EQ(pixels.Rows(clRed),
            "........\n"
            ".######.\n"
            "..####..\n"
            "..####..\n"
            "...##...\n"
            "...##...\n"
            "........\n"
            "........\n");

  TPixelCanvas round(7, 7);
  round.Pen = {clBlue, 1, TPenStyle::psSolid};
  round.Brush = {clRed, TBrushStyle::bsSolid};
  round.Ellipse({0, 0, 7, 7});
  EXPECT_EQ(round.Rows(clBlue),
            "..###..\n"
            ".#...#.\n"
            "#.....#\n"
            "#.....#\n"
            "#.....#\n"
            ".#...#.\n"
            "..###..\n");
  EXPECT_EQ(round.Rows(clRed),
            ".......\n"
            "..###..\n"
            ".#####.\n"
            ".#####.\n"
            ".#####.\n"
            "..###..\n"
            ".......\n");

  TBitmap glyph(2, 2, clFuchsia);
  glyph.SetPixel(0, 0, clRed);
  glyph.SetPixel(1, 1, clRed);
  TPixelCanvas drawn(5, 4);
  drawn.Draw(1, 1, glyph, clFuchsia);
  drawn.StretchDraw({3, 0, 5, 4}, TBitmap(1, 2, clBlue));
  EXPECT_EQ(drawn.Rows(clRed), ".....\n.#...\n..#..\n.....\n");
  EXPECT_EQ(drawn.Rows(clBlue), "...##\n...##\n...##\n...##\n");
  EXPECT_EQ(drawn.Brush, TBrush{});
}

// A 4 x 4 glyph on fuchsia with a red and a white pixel.
TBitmap TestGlyph() {
  TBitmap glyph(4, 4, clFuchsia);
  glyph.SetPixel(1, 1, clRed);
  glyph.SetPixel(2, 2, clWhite);
  return glyph;
}

TEST_F(ButtonDrawingTest, DisabledBitmapIsAnEmbossedMonochromeCopy) {
  TPixelCanvas pixels(6, 6);
  pixels.Pixels = TBitmap(6, 6, clGreen);
  DrawBitmapDisabled(pixels, 1, 1, TestGlyph());
  // White and the transparent colour are not part of the monochrome copy.
  EXPECT_EQ(pixels.Rows(ColorToRGB(clBtnShadow)), "......\n......\n..#...\n......\n......\n......\n");
  EXPECT_EQ(pixels.Rows(ColorToRGB(clBtnHighlight)), "......\n......\n......\n...#..\n......\n......\n");
}

TEST_F(ButtonDrawingTest, BitmapGlyphStrips) {
  TBitmap strip(8, 4, clFuchsia);
  strip.SetPixel(1, 1, clRed);   // first glyph
  strip.SetPixel(6, 2, clBlue);  // second glyph
  TPixelCanvas pixels(10, 8);
  // Centred vertically: (8 - 4) / 2 = 2 below the top, at the left edge.
  DrawBitmapGlyph(pixels, {1, 0, 10, 8}, strip, true);
  EXPECT_EQ(pixels.Rows(clRed),
            "..........\n..........\n..........\n..#.......\n..........\n..........\n"
            "..........\n..........\n");
  EXPECT_EQ(pixels.Rows(clFuchsia).find('#'), std::string::npos);  // transparent
  EXPECT_EQ(pixels.Rows(clBlue).find('#'), std::string::npos);

  TPixelCanvas disabled(10, 8);
  DrawBitmapGlyph(disabled, {1, 0, 10, 8}, strip, false);
  EXPECT_EQ(disabled.Rows(clRed).find('#'), std::string::npos);
  EXPECT_EQ(disabled.Pixels.Pixel(1 + 2, 2 + 2), clBlue);

  // A single glyph is drawn embossed when disabled.
  TPixelCanvas single(10, 8);
  single.Pixels = TBitmap(10, 8, clGreen);
  DrawBitmapGlyph(single, {0, 0, 10, 8}, TestGlyph(), false);
  EXPECT_EQ(single.Pixels.Pixel(1, 3), ColorToRGB(clBtnShadow));
  EXPECT_EQ(single.Pixels.Pixel(2, 4), ColorToRGB(clBtnHighlight));
}

TEST_F(ButtonDrawingTest, StripCountIsRounded) {
  // 11 / 4 rounds to 3 glyphs of 3 pixels: the second glyph starts at 3.
  TBitmap strip(11, 4, clFuchsia);
  strip.SetPixel(3, 0, clBlue);
  TPixelCanvas pixels(6, 4);
  DrawBitmapGlyph(pixels, {0, 0, 6, 4}, strip, false);
  EXPECT_EQ(pixels.Pixels.Pixel(0, 0), clBlue);
}

TEST_F(ButtonDrawingTest, GreyBitmap) {
  TBitmap bitmap(3, 2, RGB(10, 20, 33));
  bitmap.SetPixel(1, 0, clFuchsia);
  GrayBitmapDIB(bitmap, 2, 2, clFuchsia);
  EXPECT_EQ(bitmap.Pixel(0, 0), RGB(21, 21, 21));  // (10 + 20 + 33) / 3
  EXPECT_EQ(bitmap.Pixel(1, 0), clFuchsia);        // transparent
  EXPECT_EQ(bitmap.Pixel(2, 0), RGB(10, 20, 33));  // outside the width
  EXPECT_EQ(bitmap.Pixel(1, 1), RGB(21, 21, 21));
}

TEST_F(ButtonDrawingTest, ImageListGlyphIsCopiedInOneStep) {
  const TBrush green{clGreen, TBrushStyle::bsSolid};
  const TBitmap glyph = TestGlyph();
  DrawImageListGlyph(canvas, green, {10, 10, 20, 20}, clWhite, false, false, false, false, true, -1, nullptr, &glyph,
                     {13, 13, 17, 17});
  ASSERT_EQ(canvas.Records.size(), 1u);
  const TCanvasRecord& r = canvas.Records[0];
  EXPECT_EQ(r.Op, TCanvasOp::Draw);
  EXPECT_EQ(r.Rect, (TRect{10, 10, 20, 20}));
  EXPECT_EQ(r.Bitmap.Pixel(4, 4), clRed);
  EXPECT_EQ(r.Bitmap.Pixel(5, 5), clWhite);
  EXPECT_EQ(r.Bitmap.Pixel(3, 3), clGreen);  // transparent: the background shows
  EXPECT_EQ(r.Bitmap.Pixel(0, 0), clGreen);
}

TEST_F(ButtonDrawingTest, ImageListGlyphStates) {
  const TBrush green{clGreen, TBrushStyle::bsSolid};
  TImageList list(4, 4);
  list.TransparentColor = clFuchsia;
  list.Add(TestGlyph());
  const TColor shadow = ColorToRGB(clBtnShadow), highlight = ColorToRGB(clBtnHighlight);
  auto draw = [&](bool down, bool hot, bool raised, bool grey, bool enabled) {
    canvas.Clear();
    DrawImageListGlyph(canvas, green, {0, 0, 8, 8}, clYellow, down, hot, raised, grey, enabled, 0, &list, nullptr,
                       {2, 2, 6, 6});
    return canvas.Records.at(0).Bitmap;
  };
  // The image drawn on its back colour, whose bottom-left pixel is then transparent.
  TBitmap b = draw(false, false, false, false, true);
  EXPECT_EQ(b.Pixel(3, 3), clRed);
  EXPECT_EQ(b.Pixel(2, 2), clGreen);
  // Hot and raised: one pixel up and left, over its shadow two pixels lower right.
  b = draw(false, true, true, false, true);
  EXPECT_EQ(b.Pixel(2, 2), clRed);
  EXPECT_EQ(b.Pixel(4, 4), shadow);
  EXPECT_EQ(b.Pixel(3, 3), clWhite);
  // Down: as it is.
  b = draw(true, true, true, false, true);
  EXPECT_EQ(b.Pixel(3, 3), clRed);
  // Grey: the average of the channels.
  b = draw(false, false, false, true, true);
  EXPECT_EQ(b.Pixel(3, 3), RGB(85, 85, 85));
  EXPECT_EQ(b.Pixel(4, 4), clWhite);
  // Disabled: the silhouette in highlight one pixel lower right, then in shadow.
  b = draw(false, false, false, false, false);
  EXPECT_EQ(b.Pixel(3, 3), shadow);
  EXPECT_EQ(b.Pixel(5, 5), highlight);
  EXPECT_EQ(b.Pixel(2, 2), clGreen);
  // Raised and disabled: no highlight copy.
  b = draw(false, false, true, false, false);
  EXPECT_EQ(b.Pixel(5, 5), clGreen);
  EXPECT_EQ(b.Pixel(4, 4), shadow);
  // No glyph at all: the background alone.
  canvas.Clear();
  DrawImageListGlyph(canvas, green, {0, 0, 8, 8}, clYellow, false, false, false, false, true, 5, &list, nullptr,
                     {2, 2, 6, 6});
  EXPECT_EQ(canvas.Records.at(0).Bitmap, TBitmap(8, 8, clGreen));
}

class ButtonFaceTest : public ButtonDrawingTest {
 protected:
  // A 16 x 16 glyph on fuchsia with a red centre.
  void SetUp() override {
    ButtonDrawingTest::SetUp();
    glyph = TBitmap(16, 16, clFuchsia);
    glyph.Fill({4, 4, 12, 12}, clRed);
  }
  TBitmap glyph;
};

TEST_F(ButtonFaceTest, LayoutByAlignment) {
  // Rectangle 100 x 30; the recording canvas's "Wy" is 20 high, so the
  // caption's top is 5; the glyph is centred at (30 - 16) / 2 = 7.
  struct Case {
    int align;
    int glyphX;
    int textX;
  };
  const Case cases[] = {{0, 2, 20}, {1, 82, 60}, {2, 31, 49}};
  for (const Case& c : cases) {
    canvas.Clear();
    DrawButtonFace(canvas, 2, {0, 0, 100, 30}, 0, 0, 0, c.align, c.align == 2 ? " Ab " : "Ab", &glyph);
    const auto draws = Ops(TCanvasOp::Draw);
    ASSERT_EQ(draws.size(), 1u) << c.align;
    EXPECT_EQ(draws[0].X, c.glyphX) << c.align;
    EXPECT_EQ(draws[0].Y, 7);
    EXPECT_EQ(draws[0].Transparent, clFuchsia);
    const auto runs = canvas.TextRuns();
    ASSERT_EQ(runs.size(), 1u) << c.align;
    EXPECT_EQ(runs[0].Text, "Ab");
    EXPECT_EQ(runs[0].X, c.textX) << c.align;
    EXPECT_EQ(runs[0].Y, 5);
    EXPECT_EQ(runs[0].Font.Color, clBlack);
  }
}

TEST_F(ButtonFaceTest, MarkupCaptionAndStates) {
  DrawButtonFace(canvas, 0, {0, 0, 100, 30}, 0, -1, kButtonFaceDisabled, 0, "a!Bb", &glyph);
  const auto runs = canvas.TextRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Font.Color, clGrayText);
  EXPECT_TRUE(runs[1].Font.Has(fsBold));
  EXPECT_EQ(canvas.Font.Color, clBlack);
  // Embossed: highlight one pixel lower right, shadow in place.
  auto draws = Ops(TCanvasOp::Draw);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].X, draws[1].X + 1);
  EXPECT_EQ(draws[0].Bitmap.Pixel(5, 5), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(draws[1].Bitmap.Pixel(5, 5), ColorToRGB(clBtnShadow));
  EXPECT_EQ(draws[1].Bitmap.Pixel(0, 0), clNone);

  // Hot: raised over its shadow.
  canvas.Clear();
  DrawButtonFace(canvas, 0, {0, 0, 100, 30}, 0, 0, kButtonFaceHot, 0, "", &glyph);
  draws = Ops(TCanvasOp::Draw);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].X, 1);
  EXPECT_EQ(draws[1].X, -1);
  EXPECT_EQ(draws[1].Bitmap, glyph);
  EXPECT_TRUE(canvas.TextRuns().empty());
}

TEST_F(ButtonFaceTest, GlyphSizes) {
  // 70 % of the height: round(0.7 x 30) = 21, proportions kept.
  DrawButtonFace(canvas, 0, {0, 0, 100, 30}, 0, 0, kButtonFaceSmallGlyph, 0, "x", &glyph);
  auto draws = Ops(TCanvasOp::Draw);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].Bitmap.Width(), 21);
  EXPECT_EQ(draws[0].Bitmap.Height(), 21);
  EXPECT_EQ(draws[0].Y, 4);  // (30 - 21) / 2
  EXPECT_EQ(canvas.TextRuns().at(0).X, 23);

  // A glyph width of 8 halves the 16-pixel glyph.
  canvas.Clear();
  DrawButtonFace(canvas, 0, {0, 0, 100, 30}, 0, 8, 0, 0, "x", &glyph);
  draws = Ops(TCanvasOp::Draw);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].Bitmap.Width(), 8);
  EXPECT_EQ(draws[0].Bitmap.Height(), 8);
  EXPECT_EQ(canvas.TextRuns().at(0).X, 10);

  // No glyph: the caption alone, a fixed column still keeps its place.
  canvas.Clear();
  DrawButtonFace(canvas, 3, {0, 0, 100, 30}, 0, 20, 0, 0, "x", nullptr);
  EXPECT_TRUE(Ops(TCanvasOp::Draw).empty());
  EXPECT_EQ(canvas.TextRuns().at(0).X, 25);
}

TEST_F(ButtonFaceTest, WrappedCaptionIsCentredOnItsHeight) {
  // Two lines of 20 in a 60 high rectangle: the text starts at (60 - 40) / 2.
  DrawButtonFace(canvas, 0, {0, 0, 50, 60}, DT_WORDBREAK, -1, 0, 0, "aaa bbb", nullptr);
  const auto runs = canvas.TextRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Y, 10);
  EXPECT_EQ(runs[1].Y, 30);
}

TEST_F(ButtonDrawingTest, ImageListsAndTheWorkBitmap) {
  TImageList list(4, 4);
  EXPECT_THROW(list.Add(TBitmap(4, 5)), ERangeError);
  list.TransparentColor = clWhite;
  TBitmap image(4, 4, clWhite);
  image.SetPixel(0, 0, clRed);
  EXPECT_EQ(list.Add(image), 0);
  EXPECT_EQ(list.Add(TBitmap(4, 4, clBlue)), 1);
  EXPECT_EQ(ImageListBitmap(list, 2), nullptr);
  EXPECT_EQ(ImageListBitmap(list, -1), nullptr);
  EXPECT_EQ(DrawingGlobals().WorkBitmapImageKey, 0u);

  const TBitmap* work = ImageListBitmap(list, 0);
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work, &WorkBitmap());
  EXPECT_EQ(work->Pixel(0, 0), clRed);
  EXPECT_EQ(work->Pixel(1, 0), clFuchsia);  // the list's transparent white
  EXPECT_EQ(DrawingGlobals().WorkBitmapImageKey, ImageListImageKey(list, 0));
  ImageListBitmap(list, 1);
  EXPECT_EQ(WorkBitmap().Pixel(1, 0), clBlue);
  EXPECT_NE(ImageListImageKey(list, 0), ImageListImageKey(list, 1));
  TImageList other(4, 4);
  EXPECT_NE(ImageListImageKey(list, 0), ImageListImageKey(other, 0));
}

}  // namespace
}  // namespace hqz
