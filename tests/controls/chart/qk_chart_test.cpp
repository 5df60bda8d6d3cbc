/*
 * Drives the chart through its series order, axis ranges, layout and painting, and judges the
 * picture by the operations a recording canvas has stored. Paint uses the chart's own width and
 * height, while DrawToCanvas lays the chart out 1000 units wide and scales that onto a rectangle.
 * Most checks pick lines out by pen colour, so a test gives what it looks for a colour of its own.
 * Positions are compared with ChartRect, which is in layout units and has to be scaled before it
 * matches canvas coordinates.
 */
#include "controls/chart/qk_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/testing/recording_canvas.h"
#include "core/text/cp1250_literal.h"

namespace hqz::test {
namespace {

constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kBlue = RGB(0, 0, 255);

std::vector<std::string> Names(const TQKChart& chart) {
  std::vector<std::string> names;
  for (int i = 0; i < chart.SeriesCount(); ++i) names.push_back(chart.Series(i).Name);
  return names;
}

// The pen colour is the only link between a recorded line and its series. A legend symbol is drawn
// in the series colour too, so with the legend on it is found along with the series line.
std::vector<TCanvasRecord> LinesIn(const TRecordingCanvas& canvas, TColor color) {
  std::vector<TCanvasRecord> lines;
  for (const TCanvasRecord& r : canvas.Records)
    if (r.Op == TCanvasOp::Line && r.Pen.Color == color) lines.push_back(r);
  return lines;
}

// Compares whole text runs, so a longer text that merely contains the wanted one does not count.
bool HasText(const TRecordingCanvas& canvas, const std::string& text) {
  for (const TCanvasRecord& r : canvas.TextRuns())
    if (r.Text == text) return true;
  return false;
}

// A chart with one red line from (0, 0) to (1, 1) on fixed 0..1 axes.
TQKChart DiagonalChart() {
  TQKChart chart;
  // With the legend on, its symbol would add a second red line, and tests that expect exactly one
  // would fail.
  chart.Legend.Visible = false;
  // With both axes fixed to 0..1 the line runs from the bottom left corner of the plot to its top
  // right corner, so its expected ends can be read from ChartRect.
  chart.LeftAxis.SetMinMax(0, 1);
  chart.BottomAxis.SetMinMax(0, 1);
  TChartSeries* line = chart.AddSeries(TSeriesKind::Line, "S_T");
  line->SeriesColor = kRed;
  line->LinePenWidth = 2;
  line->AddXY(0, 0);
  line->AddXY(1, 1);
  return chart;
}

TEST(QKChartTest, BringSeriesToFrontExchangesTheFixedSeriesWithTheLastAdded) {
  TQKChart chart;
  chart.AddSeries(TSeriesKind::Line, "F0");
  chart.AddSeries(TSeriesKind::Point, "F1");
  for (int i = 0; i < 40; ++i) chart.AddSeries(TSeriesKind::Line, "A" + std::to_string(i));
  // The argument is the number of fixed series at the front. Of the 42 series, those at 0 and 1
  // change places with those at 40 and 41, which are A38 and A39.
  chart.BringSeriesToFront(2);
  // Positions 0 and 1 now hold what stood at 40 and 41, and the reverse.
  std::vector<std::string> names = Names(chart);
  ASSERT_EQ(names.size(), 42u);
  EXPECT_EQ(names[0], "A38");
  EXPECT_EQ(names[1], "A39");
  EXPECT_EQ(names[40], "F0");
  EXPECT_EQ(names[41], "F1");
  // Everything between the two exchanged pairs stays put: position i still holds the series added
  // as i - 2.
  for (int i = 2; i < 40; ++i) EXPECT_EQ(names[static_cast<size_t>(i)], "A" + std::to_string(i - 2));
}

TEST(QKChartTest, WithFewerAddedSeriesThanFixedOnesAllFixedSeriesMoveToTheEndInOrder) {
  struct TCase {
    int Fixed, Added;
  };
  // Exchanging pairs would run into the fixed series themselves when fewer were added, so the
  // added ones come first and the fixed ones follow in order. With 6 and 0 nothing moves; with 3
  // and 3 a plain exchange gives the same result.
  for (const TCase c : {TCase{6, 1}, TCase{6, 5}, TCase{2, 1}, TCase{6, 0}, TCase{3, 3}}) {
    SCOPED_TRACE(testing::Message() << c.Fixed << " fixed, " << c.Added << " added");
    TQKChart chart;
    std::vector<std::string> expected;
    for (int i = 0; i < c.Fixed; ++i) chart.AddSeries(TSeriesKind::Line, "F" + std::to_string(i));
    for (int i = 0; i < c.Added; ++i) {
      chart.AddSeries(TSeriesKind::Line, "A" + std::to_string(i));
      expected.push_back("A" + std::to_string(i));
    }
    for (int i = 0; i < c.Fixed; ++i) expected.push_back("F" + std::to_string(i));
    chart.BringSeriesToFront(c.Fixed);
    EXPECT_EQ(Names(chart), expected);
  }
}

TEST(QKChartTest, DrawingIntoARectangleLaysTheChartOutAThousandUnitsWideAndMapsItOntoTheRectangle) {
  TQKChart chart = DiagonalChart();
  TRecordingCanvas canvas;
  // The rectangle is 500 x 350. At 1000 units wide the scale is 0.5, so the layout height is 350 /
  // 0.5 = 700.
  chart.DrawToCanvas(canvas, {100, 50, 600, 400});
  EXPECT_EQ(chart.Width, 1000);
  EXPECT_EQ(chart.Height, 700);
  const TRect plot = chart.ChartRect();
  // Makes sure that the plot takes up most of the width, so the corner checks below are not met by
  // a collapsed plot.
  ASSERT_GT(plot.Width(), 800);
  const std::vector<TCanvasRecord> lines = LinesIn(canvas, kRed);
  ASSERT_EQ(lines.size(), 1u);
  // Allows one pixel for rounding to whole canvas coordinates.
  const auto near = [](int a, double b) { return std::abs(a - b) <= 1; };
  EXPECT_TRUE(near(lines[0].X, 100 + plot.Left * 0.5)) << lines[0].X;
  EXPECT_TRUE(near(lines[0].Y, 50 + plot.Bottom * 0.5)) << lines[0].Y;
  EXPECT_TRUE(near(lines[0].To.X, 100 + plot.Right * 0.5)) << lines[0].To.X;
  EXPECT_TRUE(near(lines[0].To.Y, 50 + plot.Top * 0.5)) << lines[0].To.Y;
  // The pen is scaled with the rectangle: 2 units at half size.
  EXPECT_EQ(lines[0].Pen.Width, 1);
}

TEST(QKChartTest, ATwoThousandPixelRectangleGetsTheLayoutOfAFiveHundredPixelOne) {
  TQKChart chart = DiagonalChart();
  // The title, the axis title and the legend are switched on because the space they need shapes
  // the plot, and that space must not depend on the target size.
  chart.Title.Text = {"Rozkład"_cp};
  chart.LeftAxis.Title = "q";
  chart.Legend.Visible = true;
  TRecordingCanvas small, large;
  chart.DrawToCanvas(small, {0, 0, 500, 300});
  const TRect smallPlot = chart.ChartRect();
  // Both rectangles have the same proportions, so both layouts are 1000 x 600 and only the scale
  // differs, 0.5 against 2.
  chart.DrawToCanvas(large, {0, 0, 2000, 1200});
  EXPECT_EQ(chart.ChartRect(), smallPlot);
  // The series line, then the legend's symbol.
  const std::vector<TCanvasRecord> a = LinesIn(small, kRed), b = LinesIn(large, kRed);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // Positions differ by a factor of 4. Half a pixel of rounding in the small picture grows to 2 in
  // the large one, hence the tolerance.
  EXPECT_NEAR(b[0].X, 4 * a[0].X, 2);
  EXPECT_NEAR(b[0].To.Y, 4 * a[0].To.Y, 2);
  // 2 units at scale 2.
  EXPECT_EQ(b[0].Pen.Width, 4);
}

TEST(QKChartTest, ALineLeavingThePlotIsClippedAtItsEdge) {
  TQKChart chart = DiagonalChart();
  chart.Series(0).Clear();
  chart.Series(0).AddXY(0, 0);
  // On 0..1 axes the line leaves the plot at (1, 1), so its clipped end is exactly the top right
  // corner.
  chart.Series(0).AddXY(2, 2);
  chart.Width = 400;
  chart.Height = 300;
  TRecordingCanvas canvas;
  chart.Paint(canvas);
  const std::vector<TCanvasRecord> lines = LinesIn(canvas, kRed);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].To, (TPoint{chart.ChartRect().Right, chart.ChartRect().Top}));
}

TEST(QKChartTest, ASeriesInTheColourNoneIsNeitherDrawnNorListed) {
  TQKChart chart = DiagonalChart();
  chart.Legend.Visible = true;
  chart.Series(0).Title = "Temperatura";
  TChartSeries* hidden = chart.AddSeries(TSeriesKind::Line, "S_Pi");
  hidden->Title = "Ciśnienie cząstkowe"_cp;
  hidden->AddXY(0, 0.5);
  hidden->AddXY(1, 0.5);
  TChartSeries* unlisted = chart.AddSeries(TSeriesKind::Point, "S_PiPoints");
  unlisted->Title = "Punkty";
  unlisted->ShowInLegend = false;
  unlisted->SeriesColor = kBlue;
  unlisted->AddXY(0.5, 0.5);
  chart.Width = 600;
  chart.Height = 400;
  TRecordingCanvas shown;
  chart.Paint(shown);
  // The series is listed while it has a colour, so its absence in the second painting is due to
  // clNone alone.
  EXPECT_TRUE(HasText(shown, "Ciśnienie cząstkowe"_cp));
  hidden->SeriesColor = clNone;
  TRecordingCanvas canvas;
  chart.Paint(canvas);
  EXPECT_TRUE(HasText(canvas, "Temperatura"));
  EXPECT_FALSE(HasText(canvas, "Ciśnienie cząstkowe"_cp));
  EXPECT_FALSE(HasText(canvas, "Punkty"));
  // The line must be left out altogether, not recorded with a pen in that colour.
  EXPECT_TRUE(LinesIn(canvas, clNone).empty());
  // The point series draws its pointer, a rectangle in its colour.
  int pointers = 0;
  for (const TCanvasRecord& r : canvas.Records)
    if (r.Op == TCanvasOp::Rectangle && r.Brush == TBrush{kBlue, TBrushStyle::bsSolid}) ++pointers;
  // ShowInLegend affects the legend only: the series is missing there, yet its single point is
  // drawn.
  EXPECT_EQ(pointers, 1);
}

TEST(QKChartTest, AutomaticAxesSpanTheValuesAndAValueWithoutExtentGetsOneUnitEitherSide) {
  TQKChart chart;
  TChartSeries* t = chart.AddSeries(TSeriesKind::Line, "S_T");
  t->AddXY(-0.06, 20);
  t->AddXY(0.36, -20);
  TChartSeries* p = chart.AddSeries(TSeriesKind::Line, "S_Ps");
  // On the right axis its values stay out of the left range, but its X values still count for the
  // bottom axis, which covers both series.
  p->VertAxis = TVertAxis::aRightAxis;
  p->AddXY(0, 5);
  p->AddXY(0.3, 5);
  // Only the maximum is fixed. The minimum still comes from the values, and since 5 to 2338.46 has
  // an extent, the two equal values cause no widening.
  chart.RightAxis.AutomaticMaximum = false;
  chart.RightAxis.Maximum = 2338.46;
  TRecordingCanvas canvas;
  chart.Paint(canvas);
  EXPECT_DOUBLE_EQ(chart.AxisMin(chart.LeftAxis), -20);
  EXPECT_DOUBLE_EQ(chart.AxisMax(chart.LeftAxis), 20);
  EXPECT_DOUBLE_EQ(chart.AxisMin(chart.BottomAxis), -0.06);
  EXPECT_DOUBLE_EQ(chart.AxisMax(chart.BottomAxis), 0.36);
  EXPECT_DOUBLE_EQ(chart.AxisMin(chart.RightAxis), 5);
  EXPECT_DOUBLE_EQ(chart.AxisMax(chart.RightAxis), 2338.46);
  t->Clear();
  t->AddXY(0, 20);
  t->AddXY(1, 20);
  chart.Paint(canvas);
  // Both values are 20, so the axis runs from 20 - 1 to 20 + 1; a range of zero would leave
  // nothing to scale by.
  EXPECT_DOUBLE_EQ(chart.AxisMin(chart.LeftAxis), 19);
  EXPECT_DOUBLE_EQ(chart.AxisMax(chart.LeftAxis), 21);
}

TEST(QKChartTest, ALogarithmicAxisLabelsItsDecadesAndDrawsEightMinorLinesInEach) {
  TQKChart chart;
  chart.Width = 400;
  chart.Height = 600;
  chart.Legend.Visible = false;
  chart.LeftAxis.Logarithmic = true;
  chart.LeftAxis.SetMinMax(1, 1000);
  chart.LeftAxis.Grid.Visible = false;
  // A colour used nowhere else, so counting lines by colour counts the minor lines alone.
  chart.LeftAxis.MinorGrid = {true, RGB(1, 2, 3)};
  chart.BottomAxis.Grid.Visible = false;
  TChartSeries* s = chart.AddSeries(TSeriesKind::Line, "S");
  s->AddXY(0, 1);
  s->AddXY(1, 1000);
  TRecordingCanvas canvas;
  chart.Paint(canvas);
  for (const char* label : {"1", "10", "100", "1000"}) EXPECT_TRUE(HasText(canvas, label)) << label;
  // A label at 500 would mean evenly spaced steps instead of decades.
  EXPECT_FALSE(HasText(canvas, "500"));
  // 1 to 1000 holds three decades, each with lines at 2 to 9 times its start.
  EXPECT_EQ(LinesIn(canvas, RGB(1, 2, 3)).size(), 3u * 8u);
}

TEST(QKChartTest, OnPaintFollowsTheDrawingAndTheCanvasStateIsRestored) {
  TQKChart chart = DiagonalChart();
  std::vector<TRect> painted;
  chart.OnPaint = [&painted](TQKChart&, TCanvas&, const TRect& rect) { painted.push_back(rect); };
  TRecordingCanvas canvas;
  // Font, brush and pen get values unlike those the chart draws with, so a missing restore would
  // show.
  canvas.Font = {"Courier", 12, fsBold, kBlue, DEFAULT_CHARSET};
  canvas.Brush = {kBlue, TBrushStyle::bsClear};
  canvas.Pen = {kBlue, 3, TPenStyle::psSolid};
  const TFont font = canvas.Font;
  const TBrush brush = canvas.Brush;
  const TPen pen = canvas.Pen;
  chart.DrawToCanvas(canvas, {10, 20, 510, 320});
  chart.Width = 300;
  chart.Height = 200;
  chart.Paint(canvas);
  // The handler gets the target rectangle in canvas coordinates, not the 1000-unit layout; for
  // Paint that is the chart's own size from the origin.
  EXPECT_EQ(painted, (std::vector<TRect>{{10, 20, 510, 320}, {0, 0, 300, 200}}));
  chart.DrawToCanvas(canvas, {10, 20, 510, 320});
  EXPECT_EQ(canvas.Font, font);
  EXPECT_EQ(canvas.Brush, brush);
  EXPECT_EQ(canvas.Pen, pen);
  // An empty rectangle draws nothing.
  canvas.Clear();
  // Left equals right, so the width, and with it the scale, would be zero.
  chart.DrawToCanvas(canvas, {10, 20, 10, 320});
  EXPECT_TRUE(canvas.Records.empty());
}

TEST(QKChartTest, TheGradientRunsFromTheTopColourToTheBottomColour) {
  TQKChart chart = DiagonalChart();
  chart.Gradient = {true, clWhite, kBlue};
  chart.Width = 200;
  chart.Height = 300;
  TRecordingCanvas canvas;
  chart.Paint(canvas);
  // The gradient is painted first, as a hundred filled bands from top to bottom. This stops the
  // test before the fixed indexes below could reach past the records.
  ASSERT_GE(canvas.Records.size(), 100u);
  EXPECT_EQ(canvas.Records[0].Op, TCanvasOp::FillRect);
  EXPECT_EQ(canvas.Records[0].Brush.Color, clWhite);
  EXPECT_EQ(canvas.Records[0].Rect.Top, 0);
  EXPECT_EQ(canvas.Records[99].Brush.Color, kBlue);
  // Band 0 begins at 0 and band 99 ends at 300, so the bands cover the full height.
  EXPECT_EQ(canvas.Records[99].Rect.Bottom, 300);
}

TEST(QKChartTest, ChartTextIsDrawnCentredInArialOfTheSizeAndColourOnAClearBrush) {
  TRecordingCanvas canvas;
  canvas.Font = {"Courier", 9, 0, clBlack, DEFAULT_CHARSET};
  // The text has 11 characters, or 440 units, which exceeds 400 and forces the break at the space.
  // The lines then start at (400 - 160) / 2 = 120 and (400 - 240) / 2 = 80.
  DrawChartText("Brak danych", canvas, {0, 0, 400, 200}, 40, kRed);
  const std::vector<TCanvasRecord> runs = canvas.TextRuns();
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].Font.Name, "Arial");
  EXPECT_EQ(runs[0].Font.Size, 40);
  EXPECT_EQ(runs[0].Font.Color, kRed);
  EXPECT_EQ(runs[0].Brush.Style, TBrushStyle::bsClear);
  // Wrapped and centred: at 40 units a character, "Brak" (160) and "danych" (240) in 400.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Text, "Brak");
  EXPECT_EQ(runs[0].X, 120);
  EXPECT_EQ(runs[1].Text, "danych");
  EXPECT_EQ(runs[1].X, 80);
  EXPECT_EQ(canvas.Font.Name, "Courier");
}

}  // namespace
}  // namespace hqz::test
