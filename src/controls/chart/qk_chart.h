#pragma once
// The program's chart: series over a bottom axis and a left and right value
// axis, with title, legend and background, painted on the engine's canvas.
// One drawing serves the screen, pictures, printouts and tests. The chart is
// laid out in logical units: on screen one unit is one pixel; drawn into a
// rectangle of another canvas it is laid out 1000 units wide and scaled to
// the rectangle, so its look does not depend on the target's resolution.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/chart/chart_parts.h"
#include "controls/chart/chart_series.h"
#include "core/drawing/canvas.h"

namespace hqz {

class TQKChart;

// (Sender, Canvas, Rect): after the chart has painted itself, so that its
// owner can draw on top of it.
using TQKPaintEvent = std::function<void(TQKChart& sender, TCanvas& canvas, const TRect& rect)>;

// The logical width of a chart drawn into a rectangle.
inline constexpr int kChartDrawWidth = 1000;

class TQKChart {
 public:
  TQKChart() = default;
  // A copy has copies of the series.
  TQKChart(const TQKChart& other);
  TQKChart& operator=(const TQKChart& other);
  ~TQKChart();

  std::string Name;
  // The logical size the chart is laid out in (its client size on screen).
  int Width = 400;
  int Height = 250;
  // The size remembered by Loaded.
  int DesignWidth = 0;
  int DesignHeight = 0;

  TColor Color = clWhite;
  TChartGradient Gradient;
  TChartWall BackWall;
  TChartTitle Title;
  TChartTitle Foot{false, {}, {"Arial", 8, 0, clBlack, DEFAULT_CHARSET}};
  TChartLegend Legend;
  TChartAxis LeftAxis;
  TChartAxis RightAxis;
  TChartAxis BottomAxis;
  // A frame around the plot area.
  bool Frame = true;

  TQKPaintEvent OnPaint;

  // Remembers the current size as the design size.
  void Loaded();

  // ---- series (drawn in list order: a later series over an earlier one) ----
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  // ERangeError outside 0..SeriesCount-1.
  TChartSeries& Series(int index) const {
    if (index < 0 || index >= SeriesCount()) ThrowSeriesIndex();
    return *series_[static_cast<size_t>(index)];
  }
  // The chart owns the series; answers it.
  TChartSeries* AddSeries(std::unique_ptr<TChartSeries> series);
  TChartSeries* AddSeries(TSeriesKind kind, std::string name);
  // Removes and frees the series; an index outside the list does nothing.
  void DeleteSeries(int index);
  void RemoveAllSeries();
  void ExchangeSeries(int a, int b);
  // -1 when the series is not the chart's.
  int IndexOfSeries(const TChartSeries* series) const;
  // The first series of the name (compared without case), or none.
  TChartSeries* FindSeries(std::string_view name) const;

  // Moves the first Count series, created with the window, in front of
  // (after) the series added later: with at least Count added series the
  // series i and SeriesCount - Count + i are exchanged for i below Count;
  // with fewer, the first Count series move to the end in their order.
  void BringSeriesToFront(int count);

  // Paints the chart at its size with its top-left corner at (0, 0), then
  // calls OnPaint with the client rectangle.
  void Paint(TCanvas& canvas);
  // Draws the chart into the rectangle: laid out kChartDrawWidth units wide
  // and round(kChartDrawWidth x height / width) high, mapped onto the
  // rectangle; then OnPaint with the rectangle. An empty rectangle draws
  // nothing. The chart's size is left at the logical size.
  void DrawToCanvas(TCanvas& canvas, const TRect& rect);

  // The plot area of the last drawing, in logical units.
  const TRect& ChartRect() const { return chartRect_; }
  // The value range of an axis at the last drawing.
  double AxisMin(const TChartAxis& axis) const;
  double AxisMax(const TChartAxis& axis) const;

 private:
  friend class TChartPainter;
  [[noreturn]] static void ThrowSeriesIndex();
  std::vector<std::unique_ptr<TChartSeries>> series_;
  TRect chartRect_;
  // Ranges of the left, right and bottom axes at the last drawing.
  double ranges_[3][2] = {{0, 1}, {0, 1}, {0, 1}};
};

// Draws a text (which may hold markup) centred and word-wrapped into the
// rectangle, on a transparent background, in Arial of the given point size
// and colour; the canvas font and brush are left as found.
void DrawChartText(std::string_view text, TCanvas& canvas, const TRect& rect, int size, TColor color);

}  // namespace hqz
