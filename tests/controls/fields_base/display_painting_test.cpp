// What the bevel and the bound group box paint, as pixels of the lines and
// frames drawn on a recording canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/gui/fields/db_misc.h"
#include "controls/gui/fields/db_panels.h"
#include "core/drawing/colours.h"
#include "core/testing/recording_canvas.h"
#include "fields_base_support.h"

namespace hqz {
namespace {

// The pixels of the recorded lines and clear-brush frames, row by row: 'S'
// the button shadow, 'H' the button highlight, '.' nothing drawn.
std::vector<std::string> Pixels(const TRecordingCanvas& canvas, int w, int h) {
  std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
  auto set = [&](int x, int y, TColor c) {
    if (x >= 0 && x < w && y >= 0 && y < h)
      rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = c == clBtnShadow ? 'S' : c == clBtnHighlight ? 'H' : '?';
  };
  for (const TCanvasRecord& r : canvas.Records) {
    if (r.Op == TCanvasOp::Line) {
      // From the start up to, not including, the end; only straight lines are drawn here.
      const int dx = r.To.X > r.X ? 1 : r.To.X < r.X ? -1 : 0;
      const int dy = r.To.Y > r.Y ? 1 : r.To.Y < r.Y ? -1 : 0;
      for (int x = r.X, y = r.Y; x != r.To.X || y != r.To.Y; x += dx, y += dy) set(x, y, r.Pen.Color);
    } else if (r.Op == TCanvasOp::Rectangle) {
      EXPECT_EQ(r.Brush.Style, TBrushStyle::bsClear);
      for (int x = r.Rect.Left; x < r.Rect.Right; ++x) {
        set(x, r.Rect.Top, r.Pen.Color);
        set(x, r.Rect.Bottom - 1, r.Pen.Color);
      }
      for (int y = r.Rect.Top; y < r.Rect.Bottom; ++y) {
        set(r.Rect.Left, y, r.Pen.Color);
        set(r.Rect.Right - 1, y, r.Pen.Color);
      }
    } else {
      ADD_FAILURE() << "unexpected drawing operation";
    }
  }
  return rows;
}

using Rows = std::vector<std::string>;

TEST(DisplayPaintingTest, TheBevelPaintsEachShapeInItsTwoColours) {
  struct Case {
    const char* Name;
    TBevelShape Shape;
    TBevelStyle Style;
    Rows Expected;  // of a bevel 5 pixels wide and 4 high
  };
  const Case cases[] = {
      {"lowered box", bsBox, bsLowered, {"SSSSH", "S...H", "S...H", "HHHHH"}},
      {"raised box", bsBox, bsRaised, {"HHHHS", "H...S", "H...S", "SSSSS"}},
      // The second colour's frame one pixel in, then the first's over it.
      {"lowered frame", bsFrame, bsLowered, {"SSSS.", "SHHSH", "SSSSH", ".HHHH"}},
      {"raised frame", bsFrame, bsRaised, {"HHHH.", "HSSHS", "HHHHS", ".SSSS"}},
      {"top line", bsTopLine, bsLowered, {"SSSSS", "HHHHH", ".....", "....."}},
      {"bottom line", bsBottomLine, bsLowered, {".....", ".....", "SSSSS", "HHHHH"}},
      {"left line", bsLeftLine, bsRaised, {"HS...", "HS...", "HS...", "HS..."}},
      {"right line", bsRightLine, bsLowered, {"...SH", "...SH", "...SH", "...SH"}},
      {"spacer", bsSpacer, bsLowered, {".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TQKDBBevel bevel;
    bevel.resize(5, 4);
    bevel.SetShape(c.Shape);
    bevel.SetStyle(c.Style);
    TRecordingCanvas canvas;
    bevel.DrawBevel(canvas);
    EXPECT_EQ(Pixels(canvas, 5, 4), c.Expected);
  }
}

TEST(DisplayPaintingTest, ANewBevelIsALoweredBoxOfFiftyByFifty) {
  const TQKDBBevel bevel;
  EXPECT_EQ(bevel.width(), 50);
  EXPECT_EQ(bevel.height(), 50);
  EXPECT_EQ(bevel.GetShape(), bsBox);
  EXPECT_EQ(bevel.GetStyle(), bsLowered);
}

TEST(DisplayPaintingTest, TheBoundGroupBoxFrameStartsOnePixelAboveThePlainOnes) {
  // In a 10-point font the text "0" is 20 pixels high on the recording canvas.
  struct Case {
    const char* Name;
    bool Bound;
    bool Ctl3D;
    std::vector<TRect> Frames;  // in drawing order
  };
  const Case cases[] = {
      {"plain, 3D", false, true, {{1, 11, 60, 40}, {0, 10, 59, 39}}},
      {"bound, 3D", true, true, {{1, 10, 60, 40}, {0, 9, 59, 39}}},
      {"plain, flat", false, false, {{0, 10, 60, 40}}},
      {"bound, flat", true, false, {{0, 9, 60, 40}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TQKGroupBox plain;
    TQKDBGroupBox bound;
    TCustomQKGroupBox& box = c.Bound ? static_cast<TCustomQKGroupBox&>(bound) : plain;
    box.resize(60, 40);
    box.Ctl3D = c.Ctl3D;
    box.Caption = "Okna";
    TRecordingCanvas canvas;
    canvas.Font.Size = 10;
    box.DrawGroupBox(canvas);
    std::vector<TRect> frames;
    for (const TCanvasRecord& r : canvas.Records)
      if (r.Op == TCanvasOp::Rectangle) frames.push_back(r.Rect);
    EXPECT_EQ(frames, c.Frames);
    // The caption at 8 pixels from the left on the control's colour, over the frame.
    const std::vector<TCanvasRecord> texts = canvas.TextRuns();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "Okna");
    EXPECT_EQ(texts[0].X, 8);
    EXPECT_EQ(texts[0].Y, 0);
  }
}

}  // namespace
}  // namespace hqz
