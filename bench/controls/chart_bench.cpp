// Drawing a chart of 48 series (40 two-point lines, as a component's layer
// background, and 8 series of 60 points) into a 1000 x 685 picture through
// the chart, beside the same lines drawn with a bare QPainter; and opening a
// diagram window of two such charts beside an empty program window of the
// same size (BM_EmptyBarFormOpens), which it should open within 20x of.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "bench_app.h"
#include "controls/chart/qk_chart.h"
#include "controls/gui/chart/chart_view.h"
#include "controls/gui/chart/custom_diagram.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"

namespace {

using namespace hqz;

// Times drawing one filled chart into an image, drawing its series with a bare QPainter, and
// opening a window with two such charts. FillChart supplies the same data to all three. The
// drawing benchmarks fill the chart before the timed loop, whereas the window benchmark fills both
// charts in every pass, so that work is part of its opening time.
constexpr int kBackground = 40, kCurves = 8, kCurvePoints = 60;

void FillChart(TQKChart& chart) {
  chart.Title.Text = {"Rozkład temperatury w przegrodzie"_cp};
  chart.Gradient = {true, clWhite, RGB(255, 255, 192)};
  chart.LeftAxis.SetMinMax(-20, 20);
  // Each line crosses the full height of the fixed -20 to 20 axis: L0 runs from x = 0 to 0.02, L39
  // from 0.39 to 0.41. Every fourth one is black.
  for (int i = 0; i < kBackground; ++i) {
    TChartSeries* line = chart.AddSeries(TSeriesKind::Line, "L" + std::to_string(i));
    line->ShowInLegend = false;
    line->SeriesColor = i % 4 == 0 ? clBlack : RGB(192, 192, 192);
    line->AddXY(i * 0.01, -20);
    line->AddXY(i * 0.01 + 0.02, 20);
  }
  // Even curves are lines and odd ones points, four of each. The green part reaches 32 * 7 = 224,
  // so it stays within a byte.
  for (int c = 0; c < kCurves; ++c) {
    TChartSeries* curve = chart.AddSeries(c % 2 ? TSeriesKind::Point : TSeriesKind::Line, "S" + std::to_string(c));
    curve->SeriesColor = RGB(255, 32 * c, 0);
    curve->LinePenWidth = 2;
    // x runs from 0 to 59 * 0.4 / 60, about 0.393, and the cosine keeps y within the axis limits.
    for (int p = 0; p < kCurvePoints; ++p) curve->AddXY(p * 0.4 / kCurvePoints, 20 * std::cos(p * 0.05 + c));
  }
  chart.BringSeriesToFront(kCurves);
}

void BM_ChartDrawsIntoAPicture(benchmark::State& state) {
  bench::App();
  TQKChart chart;
  FillChart(chart);
  QImage image(1000, 685, QImage::Format_RGB32);
  for (auto _ : state) {
    // The canvas is made in every pass, as the QPainter is in the plain benchmark, so both sides
    // pay for setting up.
    TQtCanvas canvas(&image);
    chart.DrawToCanvas(canvas, {0, 0, 1000, 685});
  }
}
BENCHMARK(BM_ChartDrawsIntoAPicture)->Unit(benchmark::kMillisecond);

void BM_PlainQPainterDrawsTheChartsLines(benchmark::State& state) {
  bench::App();
  TQKChart chart;
  FillChart(chart);
  QImage image(1000, 685, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    for (int i = 0; i < chart.SeriesCount(); ++i) {
      const TChartSeries& s = chart.Series(i);
      painter.setPen(QPen(ToQColor(s.SeriesColor), s.LinePenWidth));
      const auto& v = s.Values();
      // Starting at 1 pairs each point with the one before it, so a series of one point or none
      // draws nothing. The fixed scale fits the picture: x = 0.41 lands at 820, y = 20 at 42 and y
      // = -20 at 642. Point series are joined by lines here too.
      for (size_t k = 1; k < v.size(); ++k)
        painter.drawLine(QPointF(v[k - 1].X * 2000, 342 - v[k - 1].Y * 15), QPointF(v[k].X * 2000, 342 - v[k].Y * 15));
    }
    painter.drawText(400, 20, QStringLiteral("Rozkład temperatury w przegrodzie"));
  }
}
BENCHMARK(BM_PlainQPainterDrawsTheChartsLines)->Unit(benchmark::kMillisecond);

class TBenchDiagram : public TF_CustomDiagram {
 public:
  TBenchDiagram() : TF_CustomDiagram(nullptr, "F_BenchDiagram") {
    auto* layout = new QVBoxLayout(ContentArea());
    for (const char* name : {"ChartT", "ChartP"}) {
      // The content area is the parent and so frees the view; Charts() gets only a pointer.
      auto* view = new TQKChartView(ContentArea(), name);
      FillChart(view->Chart());
      layout->addWidget(view);
      Charts().push_back(view);
    }
    // Called once both views are in Charts().
    SelectStoredChart();
  }
};

void BM_DiagramWindowOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TBenchDiagram window;
    window.resize(456, 382);
    window.show();
    // repaint() paints at once instead of leaving the paint to the event loop, so it falls within
    // the timed pass.
    window.repaint();
    bench::App().processEvents();
    window.close();
  }
}
BENCHMARK(BM_DiagramWindowOpens)->Unit(benchmark::kMillisecond);

}  // namespace
