// The shapes: geometry on a recording canvas, the check shape's colours and
// the label that passes the mouse on to its shape.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <vector>

#include "checks_test_support.h"
#include "controls/gui/checks/qk_shape.h"
#include "core/drawing/colours.h"
#include "core/testing/recording_canvas.h"

namespace hqz {
namespace {

TEST(ShapePaintTest, GeometryOfTheShapes) {
  struct Case {
    int Shape;
    int Width;
    int Height;
    int Pen;
    TCanvasOp Op;
    TRect Rect;   // of a rectangle or an ellipse
    TPoint From;  // of a line
    TPoint To;
  };
  // The drawing area starts at pen / 2 and is size - pen + 1 long, with pen 0 giving the same
  // result as pen 1. For the square of 40 x 90 with pen 2 that is 39 x 89 from 1, so its side is
  // 39 and its top 1 + (89 - 39) / 2 = 26. Halves in the middle of a line round to the even
  // number: 65 / 2 = 32.5 gives 32, but 67 / 2 = 33.5 gives 34.
  const Case cases[] = {
      {stCircle, 100, 50, 1, TCanvasOp::Ellipse, {25, 0, 75, 50}, {}, {}},
      {stRectangle, 65, 65, 1, TCanvasOp::Rectangle, {0, 0, 65, 65}, {}, {}},
      {stRectangle, 65, 65, 0, TCanvasOp::Rectangle, {0, 0, 65, 65}, {}, {}},
      {stRectangle, 65, 65, 3, TCanvasOp::Rectangle, {1, 1, 64, 64}, {}, {}},
      {stSquare, 100, 50, 1, TCanvasOp::Rectangle, {25, 0, 75, 50}, {}, {}},
      {stSquare, 40, 90, 2, TCanvasOp::Rectangle, {1, 26, 40, 65}, {}, {}},
      {stEllipse, 100, 50, 1, TCanvasOp::Ellipse, {0, 0, 100, 50}, {}, {}},
      {stLineH, 65, 65, 1, TCanvasOp::Line, {}, {0, 32}, {65, 32}},
      {stLineH, 65, 66, 1, TCanvasOp::Line, {}, {0, 33}, {65, 33}},
      {stLineV, 65, 65, 1, TCanvasOp::Line, {}, {32, 65}, {32, 0}},
      {stLineV, 67, 65, 1, TCanvasOp::Line, {}, {34, 65}, {34, 0}},
      // With a thicker pen the middle is rounded with its origin: 1 + 31.5
      // gives 32, 1 + 32.5 gives 34.
      {stLineH, 65, 65, 3, TCanvasOp::Line, {}, {1, 32}, {64, 32}},
      {stLineV, 66, 65, 2, TCanvasOp::Line, {}, {34, 65}, {34, 1}},
      {stLineLTRB, 65, 65, 3, TCanvasOp::Line, {}, {1, 1}, {64, 64}},
      {stLineLBRT, 65, 40, 1, TCanvasOp::Line, {}, {0, 40}, {65, 0}},
  };
  for (const Case& c : cases) {
    TRecordingCanvas canvas;
    PaintQKShape(canvas, c.Shape, c.Width, c.Height, {clBlack, c.Pen, TPenStyle::psSolid}, {clWhite});
    // Each shape is a single drawing call. The check also guards the access to the first record
    // below.
    ASSERT_EQ(canvas.Records.size(), 1u) << c.Shape;
    const TCanvasRecord& r = canvas.Records[0];
    EXPECT_EQ(r.Op, c.Op) << c.Shape;
    if (c.Op == TCanvasOp::Line) {
      // A recorded line keeps its start in X and Y and its end in To. The vertical line runs from
      // bottom to top, so the order of the two points matters.
      EXPECT_EQ((TPoint{r.X, r.Y}), c.From) << c.Shape << " " << c.Width << "x" << c.Height;
      EXPECT_EQ(r.To, c.To) << c.Shape;
    } else {
      EXPECT_EQ(r.Rect, c.Rect) << c.Shape << " " << c.Width << "x" << c.Height << " pen " << c.Pen;
    }
    EXPECT_EQ(r.Pen.Width, c.Pen);
  }
}

TEST(ShapePaintTest, RoundedShapesStayInTheirRectangleAndUnknownShapesDrawNothing) {
  TRecordingCanvas canvas;
  PaintQKShape(canvas, stRoundSquare, 100, 50, {}, {});
  ASSERT_EQ(canvas.Records.size(), 1u);
  const std::vector<TPoint>& points = canvas.Records[0].Points;
  // Two points for each of the four corners are the least a rounded outline needs. The check also
  // keeps minmax_element from handing back the end of an empty list.
  ASSERT_GE(points.size(), 8u);
  auto [minX, maxX] = std::minmax_element(points.begin(), points.end(), [](TPoint a, TPoint b) { return a.X < b.X; });
  auto [minY, maxY] = std::minmax_element(points.begin(), points.end(), [](TPoint a, TPoint b) { return a.Y < b.Y; });
  EXPECT_EQ(minX->X, 25);
  // The square covers columns 25 to 75 with the right edge excluded, so the outermost point is 74;
  // likewise the lowest is 49 in a height of 50.
  EXPECT_EQ(maxX->X, 74);
  EXPECT_EQ(minY->Y, 0);
  EXPECT_EQ(maxY->Y, 49);
  // The corners are cut: no point at the rectangle's corner.
  EXPECT_EQ(std::count(points.begin(), points.end(), TPoint{25, 0}), 0);
  canvas.Clear();
  // 10 is not the number of a shape, and such a value must be passed over without any drawing.
  PaintQKShape(canvas, 10, 65, 65, {}, {});
  EXPECT_TRUE(canvas.Records.empty());
}

TEST(CheckShapeTest, CheckingWhileTheMouseIsOverSetsPenAndCheckedColourAtOnce) {
  TQKCheckShape shape;
  shape.SetColorChecked(clLime);
  // Setting the checked colour leaves the brush of an unchecked shape alone.
  EXPECT_EQ(shape.GetBrush().Color, clWhite);
  shape.MouseEntered();
  EXPECT_EQ(shape.GetBrush().Color, shape.ColorMouseOver);
  shape.SetChecked(true);
  EXPECT_EQ(shape.GetPen(), (TPen{clHighlight, 3, TPenStyle::psSolid}));
  // The checked colour replaces the hover colour at once, without waiting for the mouse to leave.
  EXPECT_EQ(shape.GetBrush().Color, clLime);
  shape.MouseLeft();
  // Leaving a checked shape brings back the checked colour, not the plain one.
  EXPECT_EQ(shape.GetBrush().Color, clLime);
  shape.MouseEntered();
  // On a new entry the hover colour wins again, even over the checked state.
  EXPECT_EQ(shape.GetBrush().Color, shape.ColorMouseOver);
  shape.MouseLeft();
  shape.SetChecked(false);
  EXPECT_EQ(shape.GetPen(), (TPen{clBtnShadow, 1, TPenStyle::psSolid}));
  EXPECT_EQ(shape.GetBrush().Color, clWhite);
  shape.SetColor(clYellow);
  // With the shape unchecked and the mouse away, a new plain colour goes straight to the brush.
  EXPECT_EQ(shape.GetBrush().Color, clYellow);
}

TEST(LabelOnShapeTest, PressAndReleaseReachTheShapeAtItsPoint) {
  QWidget window;
  window.resize(200, 120);
  auto* shape = new TQKCheckShape(&window);
  shape->setGeometry(5, 5, 150, 100);
  auto* label = new TLabelOnShape(&window);
  label->Caption = "Warstwa";
  label->setGeometry(20, 30, 80, 20);
  label->SetQKCheckShape(shape);
  std::vector<QPoint> downs, ups;
  shape->OnMouseDown = [&downs](TQKCheckShape&, Qt::MouseButton, QPoint at) { downs.push_back(at); };
  shape->OnMouseUp = [&ups](TQKCheckShape&, Qt::MouseButton, QPoint at) { ups.push_back(at); };
  ShowActive(window);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 4));
  // The point is converted from the label to the shape through their common window: (3, 4) + (20,
  // 30) - (5, 5) = (18, 29).
  EXPECT_EQ(downs, std::vector<QPoint>{QPoint(18, 29)});
  EXPECT_EQ(ups, std::vector<QPoint>{QPoint(18, 29)});
  // Deleting the shape takes it out of the window's children, so the window won't delete it again.
  // The label must drop its pointer too, or the next click would go to a destroyed shape.
  delete shape;
  EXPECT_EQ(label->GetQKCheckShape(), nullptr);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 4));  // a plain label now
}

TEST(ShapeWindowTest, ShapesPaintInTheirPenAndBrush) {
  QWidget window;
  window.resize(340, 80);
  window.setStyleSheet("background: white");
  const int shapes[] = {stRectangle, stRoundRect, stCircle, stLineH, stLineV};
  std::vector<TQKShape*> made;
  for (int i = 0; i < 5; ++i) {
    auto* shape = new TQKShape(&window);
    // A shape is 65 pixels wide here, so steps of 66 leave one free column between neighbours.
    shape->move(4 + i * 66, 4);
    shape->SetShape(shapes[i]);
    shape->SetBrush({clYellow});
    shape->SetPen({clBlack, 1, TPenStyle::psSolid});
    made.push_back(shape);
  }
  ShowActive(window);
  const QImage shot = Shot(window, "checks_shapes");
  // Rectangle: frame on its edges, brush inside.
  EXPECT_EQ(PixelAt(shot, 4, 4), clBlack);
  // The last pixel of 65 is at offset 64, so the frame must lie fully inside the widget.
  EXPECT_EQ(PixelAt(shot, 4 + 64, 4 + 64), clBlack);
  EXPECT_EQ(PixelAt(shot, 4 + 30, 4 + 30), clYellow);
  // Circle: brush at its centre; the horizontal line at row 32.
  EXPECT_EQ(PixelAt(shot, 4 + 132 + 32, 4 + 32), clYellow);
  EXPECT_EQ(PixelAt(shot, 4 + 198 + 10, 4 + 32), clBlack);
  // The row above has to stay free of black: the line is one pixel thick and not smeared over two
  // rows.
  EXPECT_NE(PixelAt(shot, 4 + 198 + 10, 4 + 31), clBlack);
  EXPECT_EQ(PixelAt(shot, 4 + 264 + 32, 4 + 10), clBlack);
}

}  // namespace
}  // namespace hqz
