/*
 * Checks that a chart can be copied for printing and drawn to another canvas without the original
 * changing. The copy takes over settings, series and paint handler, then receives its own size and
 * print colours; the drawing routine borrows the chart and puts its size back.
 */
#include "controls/chart/chart_copy.h"

#include <gtest/gtest.h>

#include "core/testing/recording_canvas.h"
#include "core/text/cp1250_literal.h"

namespace hqz::test {
namespace {

TEST(ChartCopyTest, APrintCopyTakesSettingsSeriesAndHandlerWithThePrintColours) {
  TQKChart source;
  source.Title.Text = {"Rozkład temperatury w przegrodzie"_cp};
  source.Gradient = {true, clWhite, RGB(0, 128, 255)};
  source.BottomAxis.Logarithmic = true;
  source.LeftAxis.MinorGrid.Visible = true;
  TChartSeries* points = source.AddSeries(TSeriesKind::Point, "S_TPoints");
  points->Pointer.Style = TPointerStyle::psCircle;
  points->Pointer.BrushColor = clWhite;
  points->ShowInLegend = false;
  points->AddXY(0, 18.05);
  int calls = 0;
  source.OnPaint = [&calls](TQKChart&, TCanvas&, const TRect&) { ++calls; };

  TQKChart copy;
  PrepareChartCopy(copy, source, {0, 0, 600, 300}, 300);
  // The rectangle is converted from 300 to 96 dots per inch: 600 * 96 / 300 = 192 and 300 * 96 /
  // 300 = 96.
  EXPECT_EQ(copy.Width, 192);
  EXPECT_EQ(copy.Height, 96);
  EXPECT_EQ(copy.Title, source.Title);
  EXPECT_EQ(copy.LeftAxis.Grid.Color, clBlack);
  EXPECT_EQ(copy.BottomAxis.Grid.Color, clBlack);
  EXPECT_EQ(copy.LeftAxis.MinorGrid.Color, RGB(128, 128, 128));
  // The logarithmic axis gets 8 minor ticks, for 2 to 9 within a decade; the linear one gets 3.
  EXPECT_EQ(copy.BottomAxis.MinorTickCount, 8);
  EXPECT_EQ(copy.LeftAxis.MinorTickCount, 3);
  EXPECT_EQ(copy.Gradient, (TChartGradient{true, clWhite, clWhite}));
  ASSERT_EQ(copy.SeriesCount(), 1);
  TChartSeries& copied = copy.Series(0);
  // The copy owns a series of its own at another address, with equal contents.
  EXPECT_NE(&copied, points);
  EXPECT_EQ(copied.Name, "S_TPoints");
  EXPECT_EQ(copied.Kind(), TSeriesKind::Point);
  EXPECT_EQ(copied.Pointer, points->Pointer);
  EXPECT_FALSE(copied.ShowInLegend);
  EXPECT_EQ(copied.Values(), points->Values());
  // The source keeps its screen colours.
  EXPECT_EQ(source.Gradient.EndColor, RGB(0, 128, 255));
  ASSERT_TRUE(copy.OnPaint);
  TRecordingCanvas canvas;
  copy.Paint(canvas);
  // The copied handler still refers to the counter of this test.
  EXPECT_EQ(calls, 1);
}

TEST(ChartCopyTest, DrawingAChartToACanvasLeavesTheChartAsItWas) {
  TQKChart chart;
  chart.Width = 321;
  chart.Height = 123;
  chart.AddSeries(TSeriesKind::Line, "S_T")->AddXY(0, 1);
  TRecordingCanvas canvas;
  // The target differs from 321 x 123 in both directions, so a size left over from drawing would
  // show.
  DrawChartToCanvas(chart, canvas, {0, 0, 800, 400});
  EXPECT_EQ(chart.Width, 321);
  EXPECT_EQ(chart.Height, 123);
  EXPECT_FALSE(canvas.Records.empty());
}

}  // namespace
}  // namespace hqz::test
