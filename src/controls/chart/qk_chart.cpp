/*
 * Keeps a chart's owned series in drawing order and runs its painting. Paint and DrawToCanvas save
 * the canvas state, let a TChartPainter draw the chart, then call OnPaint. The painter records the
 * plot area and axis ranges in the chart, so AxisMin and AxisMax answer for the last drawing, and
 * 0 and 1 before the first. DrawToCanvas also overwrites Width and Height, which Paint takes as
 * they stand.
 */
#include "controls/chart/qk_chart.h"

#include <algorithm>
#include <utility>

#include "controls/chart/chart_painter.h"
#include "core/base/exception.h"
#include "core/drawing/markup.h"
#include "core/text/text_compare.h"
#include "core/values/no_value.h"

namespace hqz {

TQKChart::TQKChart(const TQKChart& other) { *this = other; }

TQKChart& TQKChart::operator=(const TQKChart& other) {
  if (this == &other) return *this;
  // Members are copied one by one, so a new field must be added here to survive a copy.
  Name = other.Name;
  Width = other.Width;
  Height = other.Height;
  DesignWidth = other.DesignWidth;
  DesignHeight = other.DesignHeight;
  Color = other.Color;
  Gradient = other.Gradient;
  BackWall = other.BackWall;
  Title = other.Title;
  Foot = other.Foot;
  Legend = other.Legend;
  LeftAxis = other.LeftAxis;
  RightAxis = other.RightAxis;
  BottomAxis = other.BottomAxis;
  Frame = other.Frame;
  OnPaint = other.OnPaint;
  series_.clear();
  for (const auto& s : other.series_) series_.push_back(std::make_unique<TChartSeries>(*s));
  chartRect_ = other.chartRect_;
  std::copy(&other.ranges_[0][0], &other.ranges_[0][0] + 6, &ranges_[0][0]);
  return *this;
}

TQKChart::~TQKChart() = default;

void TQKChart::Loaded() {
  DesignWidth = Width;
  DesignHeight = Height;
}

void TQKChart::ThrowSeriesIndex() { throw ERangeError("Series index out of range"); }

TChartSeries* TQKChart::AddSeries(std::unique_ptr<TChartSeries> series) {
  series_.push_back(std::move(series));
  // The pointer stays good while the list grows or is reordered, since only the owning pointers
  // move; it ends with DeleteSeries, RemoveAllSeries or an assignment to the chart.
  return series_.back().get();
}

TChartSeries* TQKChart::AddSeries(TSeriesKind kind, std::string name) {
  return AddSeries(std::make_unique<TChartSeries>(kind, std::move(name)));
}

void TQKChart::DeleteSeries(int index) {
  if (index < 0 || index >= SeriesCount()) return;
  series_.erase(series_.begin() + index);
}

void TQKChart::RemoveAllSeries() { series_.clear(); }

void TQKChart::ExchangeSeries(int a, int b) {
  if (a < 0 || b < 0 || a >= SeriesCount() || b >= SeriesCount()) return;
  std::swap(series_[static_cast<size_t>(a)], series_[static_cast<size_t>(b)]);
}

int TQKChart::IndexOfSeries(const TChartSeries* series) const {
  for (int i = 0; i < SeriesCount(); ++i)
    if (series_[static_cast<size_t>(i)].get() == series) return i;
  return -1;
}

TChartSeries* TQKChart::FindSeries(std::string_view name) const {
  for (const auto& s : series_)
    if (AnsiSameText(s->Name, name)) return s.get();
  return nullptr;
}

void TQKChart::BringSeriesToFront(int count) {
  const int n = SeriesCount();
  if (count <= 0 || n == 0) return;
  // With series A B C D E and a count of 2, A changes places with D and B with E, giving D E C A
  // B. With A B C and a count of 2 only one series was added, so the rotation below gives C A B.
  if (n - count >= count) {
    for (int i = 0; i < count && i < n - 1; ++i) ExchangeSeries(i, n - count + i);
    return;
  }
  // Fewer added series than fixed ones: exchanging would leave fixed series
  // among the first, under the added ones.
  std::rotate(series_.begin(), series_.begin() + std::min(count, n), series_.end());
}

namespace {

// Puts the canvas font, brush and pen back when it goes.
class TCanvasStateKeeper {
 public:
  explicit TCanvasStateKeeper(TCanvas& canvas)
      : canvas_(canvas), font_(canvas.Font), brush_(canvas.Brush), pen_(canvas.Pen) {}
  ~TCanvasStateKeeper() {
    canvas_.Font = font_;
    canvas_.Brush = brush_;
    canvas_.Pen = pen_;
  }
  TCanvasStateKeeper(const TCanvasStateKeeper&) = delete;
  TCanvasStateKeeper& operator=(const TCanvasStateKeeper&) = delete;

 private:
  TCanvas& canvas_;
  TFont font_;
  TBrush brush_;
  TPen pen_;
};

}  // namespace

void TQKChart::Paint(TCanvas& canvas) {
  // Held until the function returns, so changes that OnPaint makes to the font, brush or pen are
  // undone too.
  const TCanvasStateKeeper keeper(canvas);
  const TRect client{0, 0, Width, Height};
  TChartPainter(*this, canvas, client).Draw();
  if (OnPaint) OnPaint(*this, canvas, client);
}

void TQKChart::DrawToCanvas(TCanvas& canvas, const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const TCanvasStateKeeper keeper(canvas);
  // A rectangle of 500 by 300 gives r = 2 and a logical size of 1000 by 600; the check above keeps
  // the divisor positive.
  const double r = static_cast<double>(kChartDrawWidth) / rect.Width();
  Width = kChartDrawWidth;
  Height = static_cast<int>(RoundHalfEven(r * rect.Height()));
  TChartPainter(*this, canvas, rect).Draw();
  if (OnPaint) OnPaint(*this, canvas, rect);
}

double TQKChart::AxisMin(const TChartAxis& axis) const {
  // The axis is recognised by its address in this chart; another object, even an equal copy, gets
  // the bottom axis's range.
  const int i = &axis == &LeftAxis ? 0 : &axis == &RightAxis ? 1 : 2;
  return ranges_[i][0];
}

double TQKChart::AxisMax(const TChartAxis& axis) const {
  const int i = &axis == &LeftAxis ? 0 : &axis == &RightAxis ? 1 : 2;
  return ranges_[i][1];
}

void DrawChartText(std::string_view text, TCanvas& canvas, const TRect& rect, int size, TColor color) {
  const TFont font = canvas.Font;
  const TBrush brush = canvas.Brush;
  // Size and colour reach the drawing only through the canvas font, so it is set before the call.
  canvas.Font = TFont{"Arial", size, 0, color, DEFAULT_CHARSET};
  canvas.Brush.Style = TBrushStyle::bsClear;
  TRect r = rect;
  DrawMarkupTextRect(canvas, text, r, kMarkupAlignCenter, DT_WORDBREAK, 1.0);
  canvas.Font = font;
  canvas.Brush = brush;
}

}  // namespace hqz
