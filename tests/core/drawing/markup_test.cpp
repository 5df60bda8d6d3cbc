#include "core/drawing/markup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/testing/recording_canvas.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// Test texts are written in UTF-8 ("¤" is the closing byte 0xA4).
std::string M(const char* utf8) { return ToCp1250(utf8); }

// The text runs of a canvas, one "text@x,y:size" each, followed by the font's
// styles (B I U S), a colour other than black (#c), a brush other than white
// (bg#c) and a font other than Arial.
std::string Runs(const TRecordingCanvas& canvas) {
  std::string out;
  for (const TCanvasRecord& r : canvas.TextRuns()) {
    if (!out.empty()) out += ' ';
    out += ToUtf8(r.Text) + "@" + std::to_string(r.X) + "," + std::to_string(r.Y) + ":" + std::to_string(r.Font.Size);
    if (r.Font.Has(fsBold)) out += 'B';
    if (r.Font.Has(fsItalic)) out += 'I';
    if (r.Font.Has(fsUnderline)) out += 'U';
    if (r.Font.Has(fsStrikeOut)) out += 'S';
    if (r.Font.Color != clBlack) out += "#" + std::to_string(r.Font.Color);
    if (r.Brush.Color != clWhite) out += "bg#" + std::to_string(r.Brush.Color);
    if (r.Font.Name != "Arial") out += "[" + r.Font.Name + "]";
  }
  return out;
}

// A 10-point canvas: characters advance 10 pixels (12 in bold), lines are 20
// high, so "Wy" is 20 high and raised text moves up round(0.15 x 20) = 3.
class MarkupTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCoreGlobals(); }
  void TearDown() override { ResetCoreGlobals(); }

  std::string Draw(const char* text, TRect rect = {0, 0, 1000, 1000}, uint8_t alignment = 0, unsigned flags = 0,
                   double spacing = 1.0) {
    canvas.Clear();
    DrawMarkupTextRect(canvas, M(text), rect, alignment, flags, spacing);
    return Runs(canvas);
  }

  TRect Calc(const char* text, TRect rect = {0, 0, 1000, 0}, unsigned flags = 0) {
    DrawMarkupTextRect(canvas, M(text), rect, 0, flags | DT_CALCRECT, 1.0);
    return rect;
  }

  TRecordingCanvas canvas;
};

TEST_F(MarkupTest, RecordingCanvasMeasuresByRule) {
  EXPECT_EQ(canvas.TextExtent("88888W"), (TSize{60, 20}));
  EXPECT_EQ(canvas.FontMetrics(), (TFontMetrics{15, 5, 20, 5}));
  canvas.Font.Set(fsBold, true);
  canvas.Font.Size = 8;
  EXPECT_EQ(canvas.TextExtent("ab"), (TSize{20, 16}));
}

TEST_F(MarkupTest, RaisedAndLoweredText) {
  MarkupTextOut(canvas, 0, 0, "x!+2!=y");
  EXPECT_EQ(Runs(canvas), "x@0,0:10 2@10,-3:8 y@18,0:10");
  EXPECT_EQ(MarkupTextWidth(canvas, "x!+2!=y"), 28);
  EXPECT_EQ(MarkupTextHeight(canvas, "x!+2!=y"), 23);  // 3 above the line, 20 of the line

  // Lowered: two times the raise, below the line; the line grows to its bottom.
  EXPECT_EQ(Draw("H!-2!=O"), "H@0,0:10 2@10,6:8 O@18,0:10");
  EXPECT_EQ(Calc("H!-2!=O"), (TRect{0, 0, 28, 22}));

  // Four levels up: 0.8^4 x 10 rounds to 4, raised to the least size 7; the
  // offset is round((1 - 0.85^4) x 20) = 10.
  EXPECT_EQ(Draw("!+!+!+!+a"), "a@0,-10:7");
  // "!P" sets the nominal size that the levels scale.
  EXPECT_EQ(Draw("!P20¤a!+b!pc"), "a@0,0:20 b@20,-3:16 c@36,-3:8");
  // Symbol font: no least size, raised by a fifth of the size more.
  EXPECT_EQ(Draw("!^a!+b!+!+!+c!~d"), "a@0,0:10[Symbol] b@10,-5:8[Symbol] c@18,-10:4[Symbol] d@22,-10:7");
  EXPECT_EQ(canvas.TextRuns()[0].Font.Charset, SYMBOL_CHARSET);
  EXPECT_EQ(Draw("!+!+a!_b"), "a@0,-6:7 b@7,0:10");
}

TEST_F(MarkupTest, FontStylesColoursAndResets) {
  EXPECT_EQ(Draw("one !Btwo!b !Iit!i !Uu!u !Ss!s"),
            "one @0,0:10 two@40,0:10B  @76,0:10 it@86,0:10I  @106,0:10 u@116,0:10U  @126,0:10 s@136,0:10S");
  EXPECT_EQ(Draw("!C255¤red!c black"), "red@0,0:10#255  black@30,0:10");
  EXPECT_EQ(Draw("!G65535¤hi!g there"), "hi@0,0:10bg#65535  there@20,0:10");
  EXPECT_EQ(canvas.TextRuns()[0].Brush.Style, TBrushStyle::bsSolid);
  EXPECT_EQ(Draw("!FCourier New¤a!fb"), "a@0,0:10[Courier New] b@10,0:10");
  EXPECT_EQ(Draw("!B!C255¤!P12¤!+a!~b!_c"), "a@0,-3:10B#255 b@12,-3:10 c@22,0:10");
  // A link hides its target and is drawn in the base font colour.
  EXPECT_EQ(Draw("!C255¤a!Lhttp://x¤link!l!C255¤b"), "a@0,0:10#255 link@10,0:10 b@50,0:10#255");
  EXPECT_EQ(Draw("a!!b!x!"), "a!@0,0:10 b!x!@20,0:10");

  // The canvas font and brush are as they were after every call.
  canvas.Brush = {0x123456, TBrushStyle::bsClear};
  const TFont font = canvas.Font;
  Draw("!Bbold!G255¤!Ftt¤!P30¤!^x!+");
  EXPECT_EQ(canvas.Font, font);
  EXPECT_EQ(canvas.Brush, (TBrush{0x123456, TBrushStyle::bsClear}));
}

TEST_F(MarkupTest, InvalidArgumentCodesDropOnlyTheirTwoCharacters) {
  const struct {
    const char* Text;
    const char* Runs;
  } cases[] = {
      {"!Cxyz¤abc", "xyz¤abc@0,0:10"},
      {"!C255", "255@0,0:10"},
      {"!C2147483648¤a", "2147483648¤a@0,0:10"},
      {"!C-2147483647¤a", "-2147483647¤a@0,0:10"},  // the integer no value
      {"!C-1¤a", "a@0,0:10#-1"},
      {"!P¤a", "¤a@0,0:10"},
      {"!P1 2¤a", "1 2¤a@0,0:10"},
      {"!F¤a", "¤a@0,0:10"},
      {"!F  ¤a", "  ¤a@0,0:10"},
      {"!L ¤a", " ¤a@0,0:10"},
      {"!Gx¤a", "x¤a@0,0:10"},
      {"a!C", "a@0,0:10"},
  };
  for (const auto& c : cases) EXPECT_EQ(Draw(c.Text), c.Runs) << c.Text;
}

TEST_F(MarkupTest, Accelerators) {
  EXPECT_EQ(Draw("a&&b"), "a@0,0:10 &b@10,0:10");
  EXPECT_EQ(Draw("&File"), "F@0,0:10U ile@10,0:10");
  EXPECT_EQ(Draw("end&"), "end&@0,0:10");
  EXPECT_EQ(Draw("&File a&&b", {0, 0, 1000, 1000}, 0, DT_NOPREFIX), "&File a&&b@0,0:10");
  // Underline switched on by a code stays on after an accelerator.
  EXPECT_EQ(Draw("!Ua&bc!ud"), "a@0,0:10U b@10,0:10U c@20,0:10U d@30,0:10");
  EXPECT_EQ(MarkupTextWidth(canvas, "!Ba&&b"), 36);
}

TEST_F(MarkupTest, LinesAndSpacing) {
  // An empty line takes the height of a blank.
  EXPECT_EQ(Draw("a\r\n\r\nb"), "a@0,0:10  @0,20:10 b@0,40:10");
  EXPECT_EQ(Calc("a\r\n\r\nb"), (TRect{0, 0, 10, 60}));
  EXPECT_EQ(Calc("!B"), (TRect{0, 0, 0, 20}));
  EXPECT_EQ(Draw("a\r\nb", {5, 7, 1000, 1000}, 0, 0, 1.5), "a@5,7:10 b@5,37:10");
  // A lone CR or LF is text.
  EXPECT_EQ(Draw("a\nb"), "a\nb@0,0:10");
  // Raised text on a later line stays clear of the line above.
  EXPECT_EQ(Draw("a\r\nx!+2"), "a@0,0:10 x@0,23:10 2@10,20:8");
  EXPECT_EQ(Calc("a\r\nx!+2"), (TRect{0, 0, 18, 43}));
  EXPECT_EQ(Draw("H!-2!=\r\nb"), "H@0,0:10 2@10,6:8 b@0,22:10");
  // A level goes on into the next line.
  EXPECT_EQ(Draw("H!-2\r\nb"), "H@0,0:10 2@10,6:8 b@0,28:8");
}

TEST_F(MarkupTest, WrappingAndAlignment) {
  const TRect box{0, 0, 50, 1000};
  // "bb" does not fit after "aaa"; "cccccc" alone is too wide and stands alone.
  const char* text = "aaa bb cccccc d";
  EXPECT_EQ(Draw(text, box, 0, DT_WORDBREAK), "aaa@0,0:10 bb@0,20:10 cccccc@0,40:10 d@0,60:10");
  EXPECT_EQ(Draw(text, box, 1, DT_WORDBREAK), "aaa@20,0:10 bb@30,20:10 cccccc@-10,40:10 d@40,60:10");
  EXPECT_EQ(Draw(text, box, 2, DT_WORDBREAK), "aaa@10,0:10 bb@15,20:10 cccccc@-5,40:10 d@20,60:10");
  EXPECT_EQ(Calc(text, {0, 0, 50, 0}, DT_WORDBREAK), (TRect{0, 0, 60, 80}));
  // The measured extent does not depend on the alignment.
  TRect rect{0, 0, 50, 0};
  MarkupDrawText(canvas, M("!Baa bb"), -1, rect, DT_CALCRECT | DT_WORDBREAK | DT_RIGHT);
  EXPECT_EQ(rect, (TRect{0, 0, 24, 40}));
  // Without wrapping a line is one piece, aligned as a whole.
  EXPECT_EQ(Draw("aaa bb", box, 1), "aaa bb@-10,0:10");
  // The blank at a break is not drawn, so a text that fits the limit exactly
  // measures no wider than it.
  EXPECT_EQ(Calc("aaaa bbbb", {0, 0, 40, 0}, DT_WORDBREAK), (TRect{0, 0, 40, 40}));
  // Blanks inside a code's argument are no break; codes in a word change the
  // font while it is measured.
  EXPECT_EQ(Draw("!FTimes New¤aa bb", {0, 0, 30, 100}, 0, DT_WORDBREAK), "aa@0,0:10[Times New] bb@0,20:10[Times New]");
  EXPECT_EQ(Draw("aa !Bbb", {0, 0, 50, 100}, 0, DT_WORDBREAK), "aa@0,0:10 bb@0,20:10B");
  // What the next line's words do while they are measured does not reach the
  // text already on this line.
  EXPECT_EQ(Draw("aaa !G255¤bbb", {0, 0, 40, 100}, 0, DT_WORDBREAK), "aaa@0,0:10 bbb@0,20:10bg#255");
  EXPECT_EQ(Draw("aaa !P20¤bb", {0, 0, 40, 100}, 0, DT_WORDBREAK), "aaa@0,0:10 bb@0,20:20");
  // Plenty of blanks, a zero width: every word on its own line, no endless loop.
  EXPECT_EQ(Draw("a  b", {0, 0, 0, 100}, 0, DT_WORDBREAK), "a@0,0:10 b@0,40:10");
}

// Characters advance half a pixel more than on the recording canvas and a
// text's width is rounded up or down, as on a device that places glyphs at
// fractional positions: words measured one by one come out a little wider or
// narrower than drawn together.
class TFractionalCanvas : public TRecordingCanvas {
 public:
  explicit TFractionalCanvas(bool roundUp) : roundUp_(roundUp) {}
  TSize TextExtent(std::string_view text) override {
    const int64_t halfPixels = (2 * int64_t{CharAdvance(Font)} + 1) * static_cast<int64_t>(text.size());
    return {static_cast<int>((halfPixels + (roundUp_ ? 1 : 0)) / 2), MetricsOf(Font).Height};
  }

 private:
  bool roundUp_;
};

// Measured with a wrapping limit, a text drawn again into the measured
// rectangle breaks into the same lines, all inside it, and measures the same.
TEST_F(MarkupTest, MeasuredRectangleKeepsTheLines) {
  {
    // Rounded up, "aaa" 32 + " " 11 + "bb" 21 = 64 but "aaa bb" is 63: the
    // line is as wide as drawn, and that width as the limit keeps it whole.
    TFractionalCanvas up(true);
    TRect rect{0, 0, 65, 0};
    DrawMarkupTextRect(up, "aaa bb cc d", rect, 0, DT_WORDBREAK | DT_CALCRECT, 1.0);
    EXPECT_EQ(rect, (TRect{0, 0, 63, 40}));
    rect = {0, 0, 63, 0};
    DrawMarkupTextRect(up, "aaa bb cc d", rect, 0, DT_WORDBREAK | DT_CALCRECT, 1.0);
    EXPECT_EQ(rect, (TRect{0, 0, 63, 40}));
    // Rounded down, "aaa" 31 + " " 10 + "bb" 21 = 62 but "aaa bb" is 63, too
    // wide for a limit of 62.
    TFractionalCanvas down(false);
    rect = {0, 0, 62, 0};
    DrawMarkupTextRect(down, "aaa bb cc d", rect, 0, DT_WORDBREAK | DT_CALCRECT, 1.0);
    EXPECT_EQ(rect, (TRect{0, 0, 52, 60}));
  }

  const struct {
    const char* Text;
    int Limit;
    int Lines[3];  // on the recording canvas, rounded up, rounded down
  } cases[] = {
      {"Projekt !Bbudynek A!b został zmieniony przez innego użytkownika", 200, {4, 4, 4}},
      {"U = 0,25 W/(m!+2!=·K) dla ściany zewnętrznej", 150, {4, 4, 4}},
      {"!P14¤Duży!p tekst i !P8¤mały!p tekst obok siebie", 120, {3, 4, 4}},
      {"!Bjeden dwa trzy!b cztery pięć sześć siedem osiem", 100, {6, 7, 7}},
      {"Pierwszy wiersz tekstu\r\n!Bdrugi!b wiersz x!+2!= i H!-3!= koniec", 90, {7, 7, 7}},
      {"&Plik i &&inne !Uopcje!u w !Imenu!i głównym", 110, {4, 5, 5}},
      {"aaa bb cc d", 62, {2, 3, 3}},
      {"aaa bb cc d", 65, {2, 2, 2}},
  };
  TRecordingCanvas plain;
  TFractionalCanvas up(true), down(false);
  TRecordingCanvas* const canvases[] = {&plain, &up, &down};
  for (size_t ci = 0; ci < std::size(canvases); ++ci) {
    TRecordingCanvas& c = *canvases[ci];
    for (const auto& k : cases) {
      SCOPED_TRACE(std::string(k.Text) + " on canvas " + std::to_string(ci));
      const std::string text = M(k.Text);
      TRect measured{0, 0, k.Limit, 0};
      const int height = DrawMarkupTextRect(c, text, measured, 0, DT_WORDBREAK | DT_CALCRECT, 1.0);
      EXPECT_EQ(height, measured.Height());
      EXPECT_LE(measured.Right, k.Limit);

      c.Clear();
      TRect atLimit{0, 0, k.Limit, 10000};
      EXPECT_EQ(DrawMarkupTextRect(c, text, atLimit, 0, DT_WORDBREAK, 1.0), height);
      const std::string expected = Runs(c);

      for (const uint8_t alignment : {kMarkupAlignLeft, kMarkupAlignRight, kMarkupAlignCenter}) {
        SCOPED_TRACE("alignment " + std::to_string(alignment));
        c.Clear();
        TRect box{measured.Left, 0, measured.Right, measured.Bottom};
        EXPECT_EQ(DrawMarkupTextRect(c, text, box, alignment, DT_WORDBREAK, 1.0), height);
        if (alignment == kMarkupAlignLeft) {
          EXPECT_EQ(Runs(c), expected);
        }
        // A line starts where a run does not follow the one before it.
        int lines = 0;
        int lastEnd = std::numeric_limits<int>::min();
        for (const TCanvasRecord& r : c.TextRuns()) {
          c.Font = r.Font;
          const TSize size = c.TextExtent(r.Text);
          if (r.X != lastEnd) ++lines;
          lastEnd = r.X + size.cx;
          EXPECT_GE(r.X, measured.Left) << ToUtf8(r.Text);
          EXPECT_LE(r.X + size.cx, measured.Right) << ToUtf8(r.Text);
          EXPECT_GE(r.Y, measured.Top) << ToUtf8(r.Text);
          EXPECT_LE(r.Y + size.cy, measured.Bottom) << ToUtf8(r.Text);
        }
        c.Font = TFont();
        EXPECT_EQ(lines, k.Lines[ci]);
      }

      TRect again{measured.Left, 0, measured.Right, 0};
      DrawMarkupTextRect(c, text, again, 0, DT_WORDBREAK | DT_CALCRECT, 1.0);
      EXPECT_EQ(again, measured);
    }
  }
}

TEST_F(MarkupTest, WrappersTakeThePlainPathWithoutMarkup) {
  MarkupTextOut(canvas, 3, 4, "a&b");
  ASSERT_EQ(canvas.Records.size(), 1u);
  EXPECT_EQ(canvas.Records[0].Op, TCanvasOp::TextOut);
  EXPECT_EQ(Runs(canvas), "a&b@3,4:10");
  EXPECT_EQ(MarkupTextWidth(canvas, "abc"), 30);
  EXPECT_EQ(MarkupTextHeight(canvas, "abc"), 20);
  EXPECT_EQ(MarkupTextExtent(canvas, "aa bb", 30, true), (TSize{20, 40}));
  EXPECT_EQ(MarkupTextExtent(canvas, "!Baa bb", 30, true), (TSize{24, 40}));
  EXPECT_EQ(MarkupTextExtent(canvas, "a&&b", 1000, false), (TSize{40, 20}));  // no prefix processing

  canvas.Clear();
  MarkupTextRect(canvas, {0, 0, 15, 20}, 2, 3, "plain", 0);
  ASSERT_EQ(canvas.Records.size(), 1u);
  EXPECT_EQ(canvas.Records[0].Op, TCanvasOp::TextRect);
  EXPECT_EQ(canvas.Records[0].Rect, (TRect{0, 0, 15, 20}));
  canvas.Clear();
  MarkupTextRect(canvas, {0, 0, 15, 20}, 2, 3, "!Bbold", 0);
  EXPECT_EQ(canvas.Records[0].Op, TCanvasOp::TextOut);  // marked-up text is not clipped
  EXPECT_EQ(Runs(canvas), "bold@2,3:10B");

  canvas.Clear();
  const TRect box{10, 10, 100, 40};
  MarkupExtTextOut(canvas, 12, 14, ETO_OPAQUE, &box, "!Bab!b cd", 5);
  ASSERT_EQ(canvas.Records.size(), 2u);
  EXPECT_EQ(canvas.Records[0].Op, TCanvasOp::FillRect);
  EXPECT_EQ(canvas.Records[0].Rect, box);
  EXPECT_EQ(Runs(canvas), "ab!@12,14:10B");  // the first five characters
  canvas.Clear();
  MarkupExtTextOut(canvas, 12, 14, ETO_OPAQUE | ETO_CLIPPED, &box, "plain", -1);
  ASSERT_EQ(canvas.Records.size(), 2u);
  EXPECT_EQ(canvas.Records[1].Op, TCanvasOp::TextRect);

  canvas.Clear();
  TRect rect{0, 0, 100, 100};
  EXPECT_EQ(MarkupDrawText(canvas, "ab!Bcd", 4, rect, DT_RIGHT), 20);
  EXPECT_EQ(Runs(canvas), "ab@80,0:10");
}

TEST_F(MarkupTest, CenteredBlock) {
  DrawMarkupTextCentered(canvas, "!Bab", {0, 0, 100, 60}, 0, 0);
  EXPECT_EQ(Runs(canvas), "ab@38,20:10B");
  canvas.Clear();
  // Wrapped into the rectangle's width, then centred as a block of two lines;
  // the lines align within the block.
  DrawMarkupTextCentered(canvas, "!Baaa b", {0, 0, 40, 100}, DT_WORDBREAK, 1);
  EXPECT_EQ(Runs(canvas), "aaa@2,30:10B b@26,50:10B");
}

TEST_F(MarkupTest, PlainDrawText) {
  TRect rect{0, 0, 50, 100};
  EXPECT_EQ(canvas.DrawText("&File a&&b", rect, DT_NOCLIP), 20);
  EXPECT_EQ(Runs(canvas), "F@0,0:10U ile a&b@10,0:10");
  canvas.Clear();
  EXPECT_EQ(canvas.DrawText("aaa bb cccccc\r\nd", rect, DT_WORDBREAK | DT_CENTER), 80);
  EXPECT_EQ(Runs(canvas), "aaa@10,0:10 bb@15,20:10 cccccc@-5,40:10 d@20,60:10");
  EXPECT_EQ(canvas.TextRuns()[0].Op, TCanvasOp::TextRect);
  rect = {0, 0, 50, 0};
  canvas.Clear();
  EXPECT_EQ(canvas.DrawText("aaaa bbbb", rect, DT_WORDBREAK | DT_CALCRECT), 40);
  EXPECT_TRUE(canvas.Records.empty());
  EXPECT_EQ(rect, (TRect{0, 0, 40, 40}));
  rect = {0, 0, 100, 40};
  EXPECT_EQ(canvas.DrawText("ab\r\ncd", rect, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX), 20);
  EXPECT_EQ(Runs(canvas), "ab\r\ncd@40,10:10");
}

TEST(MarkupColors, ErrorLevels) {
  EXPECT_EQ(ErrorLevelColor(-1), clNone);
  EXPECT_EQ(ErrorLevelColor(kNoValueInt), clNone);
  const TColor expected[] = {0xFFFFFF, 0xFFFFFF, 0xFF93FF, 0x0000FF, 0xFFFFFF, 0x00FFFF, 0xFF93FF, 0x0000FF};
  for (int e = 0; e < 8; ++e) EXPECT_EQ(ErrorLevelColor(e), expected[e]) << e;
  EXPECT_EQ(ErrorLevelColor(8), 0x0000FF);
  EXPECT_EQ(ErrorLevelColor(1000), 0x0000FF);

  EXPECT_EQ(ErrorLevelLightColor(-1), clNone);
  EXPECT_EQ(ErrorLevelLightColor(6), 0xFFC5FF);  // pink + 50
  EXPECT_EQ(ErrorLevelLightColor(3), 0x9696FF);  // red + 150
  EXPECT_EQ(ErrorLevelLightColor(5), 0x96FFFF);  // yellow + 150
  EXPECT_EQ(ErrorLevelLightColor(0), 0xFFFFFF);

  EXPECT_EQ(ErrorLevelOfByte(0), kNoValueInt);
  EXPECT_EQ(ErrorLevelOfByte(1), 0);
  EXPECT_EQ(ErrorLevelOfByte(0x80), -1);
  EXPECT_EQ(ErrorLevelOfByte(0x85), 4);
  EXPECT_EQ(ErrorLevelColorOfByte(0), clNone);
  EXPECT_EQ(ErrorLevelColorOfByte(0x86), 0x00FFFF);
  EXPECT_EQ(ErrorLevelLightColorOfByte(8), 0x9696FF);
  EXPECT_EQ(ErrorLevelLightColorOfByte(4), 0x9696FF);
  EXPECT_EQ(ErrorLevelLightColorOfByte(3), 0xFFFFFF);  // pink + 150 on every channel
  EXPECT_EQ(ErrorLevelLightColorOfByte(0), clNone);
}

TEST(MarkupColors, ShiftAndSystemColours) {
  ResetCoreGlobals();
  EXPECT_EQ(ShiftColor(0x102030, 10, -50, 300), 0xFF003A);
  EXPECT_EQ(ShiftColor(clSystemColor | 15, -16, -16, -16), 0xE0E0E0);  // button face
  EXPECT_EQ(ShiftSysColor(15, -16, -16, -16), 0xE0E0E0);
  EXPECT_EQ(ShiftSysColor(99, 5, 5, 5), 0x050505);  // unknown index: black
  EXPECT_EQ(NearestScreenColor(0x123456), 0x123456);
  EXPECT_EQ(NearestScreenColor(clSystemColor | 5), 0xFFFFFF);
  CoreGlobals().SystemColorResolver = [](int index) { return index == 15 ? TColor{0x404040} : TColor{0}; };
  EXPECT_EQ(ShiftSysColor(15, 1, 2, 3), 0x434241);
  ResetCoreGlobals();
}

}  // namespace
}  // namespace hqz
