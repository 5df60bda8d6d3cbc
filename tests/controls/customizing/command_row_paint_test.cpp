/*
 * Checks how a command row is painted by letting PaintCommandRow draw on a TRecordingCanvas and
 * reading back the recorded operations instead of pixels. Of picks the records of one operation
 * and TextRuns gives the texts; the expected coordinates are exact, so a shifted separator, arrow
 * or text column fails here. The row tests take a fresh canvas, or clear it, before they paint
 * again, since records add up. Text, row height and insertion marker have functions of their own,
 * which are called directly.
 */
#include "controls/gui/customizing/command_row_paint.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/testing/recording_canvas.h"

namespace hqz {
namespace {

// Keeps the records in the order they were painted, which the tests rely on when they compare the
// n-th line with the n-th expected one.
std::vector<TCanvasRecord> Of(const TRecordingCanvas& canvas, TCanvasOp op) {
  std::vector<TCanvasRecord> out;
  for (const TCanvasRecord& r : canvas.Records)
    if (r.Op == op) out.push_back(r);
  return out;
}

TEST(CommandRowText, CaptionWithoutMarksTwoBlanksAndTheShortcut) {
  struct TCase {
    const char* Caption;
    const char* ShortCut;
    TRowKind Kind;
    const char* Text;
  };
  // The two blanks stay even without a shortcut, so "&Nowe" gives "Nowe  "; a container's caption
  // is put in brackets before the blanks follow.
  const TCase cases[] = {
      {"&Zachowaj", "Ctrl+S", TRowKind::Button, "Zachowaj  Ctrl+S"},
      {"&Nowe", "", TRowKind::Button, "Nowe  "},
      {"Lista", "", TRowKind::Container, "(Lista)  "},
      {"Menu", "F5", TRowKind::SubItem, "Menu  F5"},
  };
  for (const TCase& c : cases) {
    TCommandRow row;
    row.Caption = c.Caption;
    row.ShortCut = c.ShortCut;
    row.Kind = c.Kind;
    EXPECT_EQ(CommandRowText(row), c.Text) << c.Caption;
  }
}

TEST(CommandRowPaint, MenuRowsWithAGroupStartAre29PixelsHighWithTheSeparatorOfTheirLook) {
  // A group start adds 7 pixels to the 22 of a plain row.
  EXPECT_EQ(MenuRowHeight(false), 22);
  EXPECT_EQ(MenuRowHeight(true), 29);
  struct TCase {
    TRowLook Look;
    std::vector<std::pair<TPoint, TPoint>> Lines;  // from, to
    std::vector<TColor> Colors;
  };
  // A row at y 40, 200 pixels wide.
  const TCase cases[] = {
      {TRowLook::Flat, {{{32, 43}, {200, 43}}}, {clBtnShadow}},
      {TRowLook::Standard, {{{4, 43}, {196, 43}}, {{4, 44}, {196, 44}}}, {clBtnShadow, clWhite}},
      {TRowLook::Enhanced, {{{14, 43}, {186, 43}}, {{14, 44}, {186, 44}}}, {clBtnShadow, clWhite}},
  };
  for (const TCase& c : cases) {
    TRecordingCanvas canvas;
    TCommandRow row;
    row.Caption = "Kopiuj";
    row.BeginGroup = true;
    // The caller chooses the rectangle, so its height has to agree with BeginGroup: 69 - 40 = 29.
    PaintCommandRow(canvas, {0, 40, 200, 69}, row, c.Look, {});
    const std::vector<TCanvasRecord> lines = Of(canvas, TCanvasOp::Line);
    // Stops the test on a mismatch, because the loop below indexes the expected lines and colours
    // by the recorded ones.
    ASSERT_EQ(lines.size(), c.Lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ((TPoint{lines[i].X, lines[i].Y}), c.Lines[i].first);
      EXPECT_EQ(lines[i].To, c.Lines[i].second);
      EXPECT_EQ(lines[i].Pen.Color, c.Colors[i]);
    }
    // The command keeps its 22 pixels below the separator: the text is centred there.
    const std::vector<TCanvasRecord> texts = canvas.TextRuns();
    ASSERT_EQ(texts.size(), 1u);
    // 69 - 22 = 47, which leaves the 7 pixels from 40 to 47 for the separator at 43 and 44.
    EXPECT_EQ(texts[0].Rect.Top, 47);
    EXPECT_EQ(texts[0].Rect.Bottom, 69);
  }
}

TEST(CommandRowPaint, TheGlyphFollowsTheLinksPaintStyle) {
  TImageList images(16, 16);
  images.Add(TBitmap(16, 16, clRed));
  struct TCase {
    bool Shown;
    size_t Draws;
  };
  for (const TCase c : {TCase{true, 1}, TCase{false, 0}}) {
    TRecordingCanvas canvas;
    TCommandRow row;
    row.Caption = "Wytnij";
    row.Images = &images;
    // Image and index are set in both cases, so GlyphShown alone decides whether a Draw is
    // recorded.
    row.ImageIndex = 0;
    row.GlyphShown = c.Shown;
    PaintCommandRow(canvas, {0, 0, 200, 22}, row, TRowLook::Flat, {});
    EXPECT_EQ(Of(canvas, TCanvasOp::Draw).size(), c.Draws) << c.Shown;
  }
}

TEST(CommandRowPaint, TextStartsAfterTheGlyphColumnOfTheLook) {
  // Flat text begins at 32, the x at which the flat separator begins too; the other two looks
  // share 26.
  const std::pair<TRowLook, int> cases[] = {{TRowLook::Flat, 32}, {TRowLook::Standard, 26}, {TRowLook::Enhanced, 26}};
  for (const auto& [look, x] : cases) {
    TRecordingCanvas canvas;
    TCommandRow row;
    row.Caption = "Drukuj";
    PaintCommandRow(canvas, {0, 0, 200, 22}, row, look, {});
    ASSERT_EQ(canvas.TextRuns().size(), 1u);
    EXPECT_EQ(canvas.TextRuns()[0].X, x);
    EXPECT_EQ(canvas.TextRuns()[0].Text, "Drukuj  ");
  }
}

TEST(CommandRowPaint, PullDownTriangleOnlyWithTheDropDownStyle) {
  // The glyph of 16 pixels centred in the 22-pixel square: 3..19; the flat look
  // enlarges it by one (2..20), the triangle's rectangle by 3 and 2 more:
  // -1..23 x -1..22, 23 pixels high: c = round(23 / 4.5) = 5.
  for (const bool triangle : {true, false}) {
    TRecordingCanvas canvas;
    TCommandRow row;
    row.Caption = "Cofnij";
    row.PullDownTriangle = triangle;
    PaintCommandRow(canvas, {0, 0, 200, 22}, row, TRowLook::Flat, {});
    const std::vector<TCanvasRecord> polygons = Of(canvas, TCanvasOp::Polygon);
    if (!triangle) {
      EXPECT_TRUE(polygons.empty());
      continue;
    }
    ASSERT_EQ(polygons.size(), 1u);
    // The right angle lies one pixel inside the rectangle, at x 23 - 1 = 22 and y 22 - 1 = 21. The
    // legs are c - 1 = 4 long, which gives x 22 - 4 = 18 and y 21 - 4 = 17.
    EXPECT_EQ(polygons[0].Points, (std::vector<TPoint>{{18, 21}, {22, 21}, {22, 17}}));
    EXPECT_EQ(polygons[0].Pen.Color, clBtnText);
    EXPECT_EQ(polygons[0].Brush.Color, clWindowText);
  }
}

TEST(CommandRowPaint, SubItemArrowAndDropDownPart) {
  TRecordingCanvas canvas;
  TCommandRow row;
  row.Caption = "Widok";
  row.Kind = TRowKind::SubItem;
  PaintCommandRow(canvas, {0, 10, 200, 32}, row, TRowLook::Standard, {});
  std::vector<TCanvasRecord> polygons = Of(canvas, TCanvasOp::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // The arrow points right, 3 pixels wide and 6 high, its tip at half height: (17 + 23) / 2 = 20.
  EXPECT_EQ(polygons[0].Points, (std::vector<TPoint>{{191, 17}, {191, 23}, {194, 20}}));

  // A container gets no arrow; a drop-down button keeps its last 13 pixels.
  canvas.Clear();
  row.Kind = TRowKind::Container;
  PaintCommandRow(canvas, {0, 10, 200, 32}, row, TRowLook::Standard, {});
  EXPECT_TRUE(Of(canvas, TCanvasOp::Polygon).empty());
  canvas.Clear();
  row.Kind = TRowKind::Button;
  row.DropDownPart = true;
  PaintCommandRow(canvas, {0, 10, 200, 32}, row, TRowLook::Standard, {});
  ASSERT_EQ(canvas.TextRuns().size(), 1u);
  // 200 - 13 = 187: the caption's rectangle ends where the drop-down part begins.
  EXPECT_EQ(canvas.TextRuns()[0].Rect.Right, 187);
  ASSERT_EQ(Of(canvas, TCanvasOp::Polygon).size(), 1u);
}

TEST(CommandRowPaint, SelectionColoursOfTheLooks) {
  struct TCase {
    TRowLook Look;
    bool Selected;
    TColor Text;
    TColor TextPart;  // the fill under the caption
  };
  const TCase cases[] = {{TRowLook::Flat, true, clBtnText, kFlatSelectionColor},
                         {TRowLook::Flat, false, clBtnText, clWindow},
                         {TRowLook::Standard, true, clHighlightText, clHighlight},
                         {TRowLook::Enhanced, false, clBtnText, clBtnFace}};
  for (const TCase& c : cases) {
    TRecordingCanvas canvas;
    TCommandRow row;
    row.Caption = "Wklej";
    PaintCommandRow(canvas, {0, 0, 200, 22}, row, c.Look, {c.Selected, false});
    ASSERT_EQ(canvas.TextRuns().size(), 1u);
    EXPECT_EQ(canvas.TextRuns()[0].Font.Color, c.Text);
    // A later fill covers an earlier one, so a match overwrites the flag: the last fill that spans
    // x 40 to 190 at the row's full height decides.
    bool filled = false;
    for (const TCanvasRecord& r : Of(canvas, TCanvasOp::FillRect))
      if (r.Rect.Left <= 40 && r.Rect.Right >= 190 && r.Rect.Top == 0 && r.Rect.Bottom == 22)
        filled = r.Brush.Color == c.TextPart;
    EXPECT_TRUE(filled) << static_cast<int>(c.Look) << c.Selected;
  }
}

TEST(InsertionMarker, ABarBetweenTwoArrowHeadsAtTheTargetRow) {
  TRecordingCanvas canvas;
  PaintInsertionMarker(canvas, {0, 44, 120, 66});
  PaintInsertionMarker(canvas, {0, 0, 120, 22});
  const std::vector<TCanvasRecord> polygons = Of(canvas, TCanvasOp::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  // The marker sits on the row's top edge, here 44: the arrow heads reach from 44 - 4 = 40 to 44 +
  // 1 = 45, the bar between them runs at 42 and 43.
  EXPECT_EQ(polygons[0].Points,
            (std::vector<TPoint>{{1, 40}, {3, 42}, {116, 42}, {118, 40}, {118, 45}, {116, 43}, {3, 43}, {1, 45}}));
  // At the topmost row the same offset would give y -4; the first point is expected at 0, so it
  // stays on the canvas.
  EXPECT_EQ(polygons[1].Points[0], (TPoint{1, 0}));
  EXPECT_EQ(polygons[0].Brush.Color, clBlack);
}

}  // namespace
}  // namespace hqz
