/*
 * Lays out and draws a chart in logical units, turning them into device coordinates only at the
 * canvas calls. Draw runs the whole sequence: titles and legend take their space first, then the
 * axis ranges and label widths settle the plot rectangle, and the grids, series, marks, axes and
 * legend are drawn against it. The plot rectangle and the ranges are shared state that the mapping
 * and drawing methods read, so they must be set before those run. Text is measured with the font
 * last given to UseFont. Draw also writes the rectangle and ranges back to the chart.
 */
#include "controls/chart/chart_painter.h"

#include <algorithm>
#include <cmath>

#include "core/drawing/markup.h"
#include "core/values/no_value.h"
#include "records/binding/field_format.h"

namespace hqz {

namespace {

constexpr double kMargin = 10;
constexpr double kGap = 4;
constexpr double kTickLength = 4;
constexpr double kLegendSymbol = 20;
constexpr int kGradientBands = 100;
constexpr int kMaxTicks = 200;
constexpr int kLeft = 0, kRight = 1, kBottom = 2;
// Text is measured at this multiple of the logical size, so that the layout
// does not follow the rounding of font sizes to whole points on the target.
constexpr int kMeasureScale = 10;

// Mixes two colours channel by channel: t = 0 gives a and t = 1 gives b. Both go through
// ColorToRGB first, so that the channels are read from plain RGB values.
TColor Blend(TColor a, TColor b, double t) {
  a = ColorToRGB(a);
  b = ColorToRGB(b);
  const auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

// A round step of at least raw: 1, 2 or 5 times a power of ten.
double NiceStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  // The factor 10 catches a raw step above 5 times the magnitude: 30 gives 50, while 70 gives 100.
  // The small tolerance keeps a raw step that is a rounding error above 20 from jumping to 50.
  for (const double f : {1.0, 2.0, 5.0, 10.0})
    if (f * magnitude >= raw * (1 - 1e-9)) return f * magnitude;
  return 10 * magnitude;
}

}  // namespace

// The scales are device units per logical unit, separate for each direction. A chart without a
// size gets scale 1, which avoids a division by zero; Draw returns early for it.
TChartPainter::TChartPainter(TQKChart& chart, TCanvas& canvas, const TRect& device)
    : chart_(chart), canvas_(canvas), device_(device) {
  sx_ = chart.Width > 0 ? static_cast<double>(device.Width()) / chart.Width : 1;
  sy_ = chart.Height > 0 ? static_cast<double>(device.Height()) / chart.Height : 1;
}

int TChartPainter::DX(double x) const { return device_.Left + static_cast<int>(std::lround(x * sx_)); }
int TChartPainter::DY(double y) const { return device_.Top + static_cast<int>(std::lround(y * sy_)); }
// Pen widths and pointer sizes use the horizontal scale alone, so a pointer keeps its proportions
// when the two scales differ. The minimum of 1 keeps thin lines visible on a small target.
int TChartPainter::DSize(double size) const { return std::max(1, static_cast<int>(std::lround(size * sx_))); }

// Keeps the unscaled font for MeasureText and sets the scaled one on the canvas for drawing. Since
// points already depend on the resolution, the scale is multiplied by 96 / ppi: with 768 logical
// units on 2400 device units at 300 ppi, a 10 point font stays 10 * 3.125 * 96 / 300 = 10 points.
void TChartPainter::UseFont(const TFont& font) {
  font_ = font;
  canvas_.Font = font;
  const int ppi = std::max(canvas_.PixelsPerInch(), 1);
  canvas_.Font.Size = std::max(1, static_cast<int>(RoundHalfEven(font.Size * sx_ * 96.0 / ppi)));
}

double TChartPainter::TextWidth(std::string_view text) { return MeasureText(text).cx / double(kMeasureScale); }
double TChartPainter::TextHeight(std::string_view text) { return MeasureText(text).cy / double(kMeasureScale); }

// Measures with the font of the last UseFont at ten times its logical size, whatever the drawing
// scale; TextWidth and TextHeight divide the result by ten. A 10 point font is measured at 32
// points on a 300 ppi canvas. The drawing font is put back afterwards, so measuring between two
// Text calls does not change the output.
TSize TChartPainter::MeasureText(std::string_view text) {
  const TFont drawn = canvas_.Font;
  const int ppi = std::max(canvas_.PixelsPerInch(), 1);
  canvas_.Font = font_;
  canvas_.Font.Size = std::max(1, static_cast<int>(RoundHalfEven(font_.Size * kMeasureScale * 96.0 / ppi)));
  const TSize size{MarkupTextWidth(canvas_, text), MarkupTextHeight(canvas_, text)};
  canvas_.Font = drawn;
  return size;
}

void TChartPainter::Text(double x, double y, std::string_view text) {
  // Keeps the text from painting a box behind itself. The brush stays clear afterwards, so code
  // that fills a shape must set its own brush again.
  canvas_.Brush.Style = TBrushStyle::bsClear;
  MarkupTextOut(canvas_, DX(x), DY(y), text);
}

// The order matters: each block reduces top, bottom or right before the next one uses them.
// Without a device or chart size nothing is drawn and the chart's stored rectangle and ranges stay
// as they were.
void TChartPainter::Draw() {
  if (device_.Width() <= 0 || device_.Height() <= 0 || chart_.Width <= 0 || chart_.Height <= 0) return;
  DrawBack();
  const double width = chart_.Width, height = chart_.Height;
  double top = LayoutTitle(chart_.Title, kMargin, true, false);
  // For the foot the result is a distance from the lower edge, hence the subtraction from the
  // height.
  double bottom = height - LayoutTitle(chart_.Foot, kMargin, true, true);
  double right = width - kMargin;

  const std::vector<TLegendEntry> legend = LegendEntries();
  double legendWidth = 0, legendHeight = 0, rowHeight = 0;
  if (!legend.empty()) {
    UseFont(chart_.Legend.Font);
    rowHeight = TextHeight("Wg") + 2;
    if (chart_.Legend.Alignment == TLegendAlignment::laRight) {
      for (const TLegendEntry& e : legend) legendWidth = std::max(legendWidth, e.Width);
      legendHeight = rowHeight * static_cast<double>(legend.size()) + 2 * kGap;
      legendWidth += 2 * kGap;
      right -= legendWidth + kGap;
    } else {
      legendHeight = rowHeight + 2 * kGap;
      bottom -= legendHeight + kGap;
    }
  }

  // The ranges come before the horizontal layout because the width of the vertical axes depends on
  // their tick labels.
  for (int i = 0; i < 3; ++i) {
    const TChartAxis& axis = i == kLeft ? chart_.LeftAxis : i == kRight ? chart_.RightAxis : chart_.BottomAxis;
    ranges_[i] = AxisRange(axis, i);
  }
  // Vertical axis titles stand above the plot, the bottom one below its labels.
  double axisTitleHeight = 0;
  for (const TChartAxis* axis : {&chart_.LeftAxis, &chart_.RightAxis})
    if (axis->Visible && !axis->Title.empty()) {
      UseFont(axis->TitleFont);
      axisTitleHeight = std::max(axisTitleHeight, TextHeight(axis->Title) + kGap);
    }
  top += axisTitleHeight;
  if (chart_.BottomAxis.Visible) {
    UseFont(chart_.BottomAxis.LabelsFont);
    bottom -= TextHeight("0") + kTickLength + kGap;
    if (!chart_.BottomAxis.Title.empty()) {
      UseFont(chart_.BottomAxis.TitleFont);
      bottom -= TextHeight(chart_.BottomAxis.Title) + kGap;
    }
  }
  // The height is settled before the width: it decides how many ticks the vertical axes get, and
  // so which label is widest. The minimum of 1 keeps the plot from collapsing when titles and
  // legend use up the space.
  const double plotHeight = std::max(bottom - top, 1.0);
  double left = kMargin;
  if (chart_.LeftAxis.Visible && AxisUsed(kLeft))
    left += LabelsWidth(chart_.LeftAxis, ranges_[kLeft], plotHeight) + kTickLength + kGap;
  if (chart_.RightAxis.Visible && AxisUsed(kRight))
    right -= LabelsWidth(chart_.RightAxis, ranges_[kRight], plotHeight) + kTickLength + kGap;
  left_ = left;
  top_ = top;
  right_ = std::max(right, left + 1);
  bottom_ = std::max(bottom, top + 1);
  // Stored in logical units, not device units, rounded to whole numbers; the painter itself goes
  // on with the unrounded values.
  chart_.chartRect_ = {static_cast<int>(std::lround(left_)), static_cast<int>(std::lround(top_)),
                       static_cast<int>(std::lround(right_)), static_cast<int>(std::lround(bottom_))};
  for (int i = 0; i < 3; ++i) {
    chart_.ranges_[i][0] = ranges_[i].Min;
    chart_.ranges_[i][1] = ranges_[i].Max;
  }

  if (!chart_.BackWall.Transparent) {
    canvas_.Brush = {chart_.BackWall.Color, TBrushStyle::bsSolid};
    canvas_.FillRect({DX(left_), DY(top_), DX(right_), DY(bottom_)});
  }
  if (AxisUsed(kLeft)) DrawGrid(chart_.LeftAxis, ranges_[kLeft], false);
  if (AxisUsed(kRight)) DrawGrid(chart_.RightAxis, ranges_[kRight], false);
  DrawGrid(chart_.BottomAxis, ranges_[kBottom], true);
  for (int i = 0; i < chart_.SeriesCount(); ++i)
    if (chart_.Series(i).Shown()) DrawSeries(chart_.Series(i));
  // Marks get a pass of their own after all the series, so that a later series cannot draw over
  // the marks of an earlier one.
  for (int i = 0; i < chart_.SeriesCount(); ++i)
    if (chart_.Series(i).Shown() && chart_.Series(i).Marks.Visible) DrawMarks(chart_.Series(i));
  if (chart_.Frame) {
    canvas_.Pen = {clBlack, 1, TPenStyle::psSolid};
    // A clear brush lets the frame go over the finished plot without erasing it.
    canvas_.Brush = {clWhite, TBrushStyle::bsClear};
    canvas_.Rectangle({DX(left_), DY(top_), DX(right_) + 1, DY(bottom_) + 1});
  }
  if (AxisUsed(kLeft)) DrawAxis(chart_.LeftAxis, ranges_[kLeft], kLeft);
  if (AxisUsed(kRight)) DrawAxis(chart_.RightAxis, ranges_[kRight], kRight);
  DrawAxis(chart_.BottomAxis, ranges_[kBottom], kBottom);

  if (!legend.empty()) {
    if (chart_.Legend.Alignment == TLegendAlignment::laRight) {
      DrawLegend(legend, width - kMargin - legendWidth, top_ + (bottom_ - top_ - legendHeight) / 2, legendWidth,
                 legendHeight);
    } else {
      double total = 0;
      for (const TLegendEntry& e : legend) total += e.Width + 2 * kGap;
      // The foot is laid out again without drawing, only to learn its height. The legend then sits
      // directly above it, kGap below the space reserved for the plot and the bottom axis.
      DrawLegend(legend, (width - total) / 2, height - LayoutTitle(chart_.Foot, kMargin, false, true) - legendHeight,
                 total, legendHeight);
    }
  }
}

void TChartPainter::DrawBack() {
  const TRect all = device_;
  if (!chart_.Gradient.Visible) {
    canvas_.Brush = {chart_.Color, TBrushStyle::bsSolid};
    canvas_.FillRect(all);
    return;
  }
  // At most one band per device row, so a low rectangle gets fewer than 100 bands. Each band ends
  // at the same integer expression the next one starts with, which leaves no gaps: at height 250
  // the first two cover 0 to 2 and 2 to 5.
  const int bands = std::clamp(all.Height(), 1, kGradientBands);
  for (int i = 0; i < bands; ++i) {
    const int y0 = all.Top + all.Height() * i / bands;
    const int y1 = all.Top + all.Height() * (i + 1) / bands;
    // Dividing by bands - 1 makes the last band reach the end colour exactly; a single band would
    // divide zero by zero, so it takes the start colour.
    const double t = bands == 1 ? 0 : static_cast<double>(i) / (bands - 1);
    canvas_.Brush = {Blend(chart_.Gradient.StartColor, chart_.Gradient.EndColor, t), TBrushStyle::bsSolid};
    canvas_.FillRect({all.Left, y0, all.Right, y1});
  }
}

double TChartPainter::LayoutTitle(const TChartTitle& title, double top, bool draw, bool fromBottom) {
  if (!title.Visible || title.Text.empty()) return top;
  UseFont(title.Font);
  double height = 0;
  for (const std::string& line : title.Text) height += TextHeight(line.empty() ? " " : line);
  if (draw) {
    double y = fromBottom ? chart_.Height - top - height : top;
    for (const std::string& line : title.Text) {
      Text((chart_.Width - TextWidth(line)) / 2, y, line);
      y += TextHeight(line.empty() ? " " : line);
    }
  }
  return top + height + kGap;
}

// The bottom axis counts as used in every case, and the left one even without a series, so an
// empty chart still has a pair of axes. The right one needs an active series assigned to it.
bool TChartPainter::AxisUsed(int which) const {
  if (which == kBottom) return true;
  for (int i = 0; i < chart_.SeriesCount(); ++i) {
    const TChartSeries& s = chart_.Series(i);
    if (s.Active && (s.VertAxis == TVertAxis::aLeftAxis) == (which == kLeft)) return true;
  }
  return which == kLeft;
}

// Takes the extent of the active series on this axis and lets fixed limits replace either end. The
// result has Max above Min, which the divisions in MapValue and the step in Ticks rely on; a
// logarithmic range also starts above zero.
TChartPainter::TRange TChartPainter::AxisRange(const TChartAxis& axis, int which) const {
  double lo = INFINITY, hi = -INFINITY;
  for (int i = 0; i < chart_.SeriesCount(); ++i) {
    const TChartSeries& s = chart_.Series(i);
    if (!s.Active) continue;
    if (which != kBottom && (s.VertAxis == TVertAxis::aLeftAxis) != (which == kLeft)) continue;
    for (const TChartValue& v : s.Values()) {
      const double value = which == kBottom ? v.X : v.Y;
      // Values without a logarithm must not set the limits of a logarithmic axis.
      if (axis.Logarithmic && value <= 0) continue;
      lo = std::min(lo, value);
      hi = std::max(hi, value);
    }
  }
  TRange r;
  // No value was found, so lo is still above hi: the axis shows 0 to 1, or one decade from 1 to
  // 10.
  if (lo > hi) {
    lo = axis.Logarithmic ? 1 : 0;
    hi = axis.Logarithmic ? 10 : 1;
  }
  r.Min = axis.AutomaticMinimum ? lo : axis.Minimum;
  r.Max = axis.AutomaticMaximum ? hi : axis.Maximum;
  if (axis.Logarithmic) {
    // A fixed minimum of zero or less is replaced by a tenth of the maximum, but by no more than
    // 1: a maximum of 0.5 gives 0.05, and 50 gives 1.
    if (!(r.Min > 0)) r.Min = std::min(1.0, r.Max > 0 ? r.Max / 10 : 1.0);
    if (!(r.Max > r.Min)) r.Max = r.Min * 10;
  } else if (!(r.Max > r.Min) || !std::isfinite(r.Max - r.Min)) {
    // A range without extent: one unit either side of the value.
    const double mid = std::isfinite(r.Min) ? r.Min : 0;
    r.Min = mid - 1;
    r.Max = mid + 1;
  }
  return r;
}

// Returns tick values in rising order. The length and label size limit their number on a linear
// axis; a logarithmic axis gets the powers of ten in its range. LabelsWidth, DrawGrid and DrawAxis
// must pass matching lengths and label sizes, or labels, grid lines and reserved width would
// belong to different ticks.
std::vector<double> TChartPainter::Ticks(const TChartAxis& axis, const TRange& range, double length,
                                         double labelSize) const {
  std::vector<double> ticks;
  if (axis.Logarithmic) {
    // Starts at the power of ten at or below the minimum and skips it when it lies outside: a
    // range of 5 to 2000 starts at 1 and gives 10, 100 and 1000.
    for (double v = std::pow(10.0, std::floor(std::log10(range.Min))); v <= range.Max * (1 + 1e-9); v *= 10)
      if (v >= range.Min * (1 - 1e-9) && ticks.size() < kMaxTicks) ticks.push_back(v);
    return ticks;
  }
  // For 3 to 97 on a length of 200 with labels of 40, the count is 5, the raw step 18.8 and the
  // round step 20, so the ticks are 20, 40, 60 and 80.
  const int count = std::clamp(static_cast<int>(length / std::max(labelSize, 1.0)), 1, kMaxTicks / 2);
  const double step = NiceStep((range.Max - range.Min) / count);
  const double first = std::ceil(range.Min / step - 1e-9) * step;
  for (int i = 0; i <= kMaxTicks; ++i) {
    // Each tick is computed from the first one rather than by repeated addition, so rounding
    // errors do not add up. A value that is zero but for rounding becomes exactly 0, which keeps
    // the label from showing a tiny or negative number.
    double v = first + i * step;
    if (v > range.Max + step * 1e-9) break;
    if (std::abs(v) < step * 1e-9) v = 0;
    ticks.push_back(v);
  }
  return ticks;
}

std::string TChartPainter::Label(const TChartAxis& axis, double value, const TRange&) const {
  return FormatFloatMask(axis.ValueFormat, value);
}

// Maps the range linearly, or by logarithm, onto from and to: 100 in a logarithmic range of 10 to
// 1000 lands halfway. Values outside the range are not clamped, so callers clip. Without a
// logarithm t is -1, which puts the point a whole length before the start and so outside the plot.
double TChartPainter::MapValue(const TChartAxis& axis, const TRange& range, double value, double from,
                               double to) const {
  double t;
  if (axis.Logarithmic)
    t = value > 0 ? (std::log10(value) - std::log10(range.Min)) / (std::log10(range.Max) - std::log10(range.Min)) : -1;
  else
    t = (value - range.Min) / (range.Max - range.Min);
  return from + t * (to - from);
}

double TChartPainter::LabelsWidth(const TChartAxis& axis, const TRange& range, double length) {
  UseFont(axis.LabelsFont);
  double width = 0;
  // Uses the same 2.5 text heights per label as DrawAxis, so the width is reserved for the labels
  // that are really drawn.
  for (const double v : Ticks(axis, range, length, 2.5 * TextHeight("0")))
    width = std::max(width, TextWidth(Label(axis, v, range)));
  return width;
}

// The entries point into the chart's series, so the series must not be added to or removed while
// the list is in use. Draw fetches the list once and uses it both for the reserved space and for
// the drawing.
std::vector<TChartPainter::TLegendEntry> TChartPainter::LegendEntries() {
  std::vector<TLegendEntry> entries;
  if (!chart_.Legend.Visible) return entries;
  UseFont(chart_.Legend.Font);
  for (int i = 0; i < chart_.SeriesCount(); ++i) {
    const TChartSeries& s = chart_.Series(i);
    if (!s.Shown() || !s.ShowInLegend) continue;
    const std::string& title = s.Title.empty() ? s.Name : s.Title;
    // A gap after the text too: it is drawn at the target size, which may run a little wider.
    entries.push_back({&s, kLegendSymbol + 2 * kGap + TextWidth(title)});
  }
  return entries;
}

double TChartPainter::PointX(double x) const { return MapValue(chart_.BottomAxis, ranges_[kBottom], x, left_, right_); }

double TChartPainter::PointY(const TChartSeries& series, double y) const {
  const bool left = series.VertAxis == TVertAxis::aLeftAxis;
  // The bottom is given as the start because device y grows downwards while values grow upwards.
  return MapValue(left ? chart_.LeftAxis : chart_.RightAxis, ranges_[left ? kLeft : kRight], y, bottom_, top_);
}

// The flag vertical describes the grid lines, so it is true for the bottom axis. Minor lines go
// first and major ones over them.
void TChartPainter::DrawGrid(const TChartAxis& axis, const TRange& range, bool vertical) {
  if (!axis.Grid.Visible && !axis.MinorGrid.Visible) return;
  // Selects the label font although no text is drawn here: the tick spacing is derived from its
  // size and must match DrawAxis.
  UseFont(axis.LabelsFont);
  const double length = vertical ? right_ - left_ : bottom_ - top_;
  const double labelSize = vertical ? 6 * TextWidth("0") : 2.5 * TextHeight("0");
  const std::vector<double> ticks = Ticks(axis, range, length, labelSize);
  const auto line = [&](double v, TColor color) {
    const double p = vertical ? MapValue(axis, range, v, left_, right_) : MapValue(axis, range, v, bottom_, top_);
    // Minor lines are generated past both ends of the tick list, so those outside the plot are
    // dropped here.
    if (p < (vertical ? left_ : top_) - 1e-9 || p > (vertical ? right_ : bottom_) + 1e-9) return;
    canvas_.Pen = {color, 1, TPenStyle::psSolid};
    if (vertical)
      canvas_.Line({DX(p), DY(top_)}, {DX(p), DY(bottom_)});
    else
      canvas_.Line({DX(left_), DY(p)}, {DX(right_), DY(p)});
  };
  if (axis.MinorGrid.Visible && axis.MinorTickCount > 0 && !ticks.empty()) {
    if (axis.Logarithmic) {
      // The decade below the first tick may reach into the range too.
      for (double decade = ticks.front() / 10; decade <= ticks.back() * (1 + 1e-9); decade *= 10)
        for (int k = 2; k <= 9; ++k) line(decade * k, axis.MinorGrid.Color);
    } else if (ticks.size() >= 2) {
      const double step = ticks[1] - ticks[0];
      // Begins one step before the first tick to fill the part of the range below it. With a step
      // of 20 and 4 minor ticks the lines stand 4, 8, 12 and 16 after each tick.
      for (double t = ticks.front() - step; t <= ticks.back(); t += step)
        for (int k = 1; k <= axis.MinorTickCount; ++k)
          line(t + step * k / (axis.MinorTickCount + 1), axis.MinorGrid.Color);
    }
  }
  if (axis.Grid.Visible)
    for (const double v : ticks) line(v, axis.Grid.Color);
}

void TChartPainter::Segment(double x0, double y0, double x1, double y1) {
  // Liang-Barsky clipping to the plot area.
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  // Each pair p and q describes one edge. Negative p means the line enters across that edge and
  // raises t0; positive p means it leaves and lowers t1. From x = -10 to 30 in a plot of 0 to 20,
  // t0 becomes 0.25 and t1 0.75, which leaves 0 to 20.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - left_, right_ - x0, y0 - top_, bottom_ - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either wholly outside or not limited by it,
    // and dividing by p would fail.
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return;
  }
  canvas_.Line({DX(x0 + t0 * dx), DY(y0 + t0 * dy)}, {DX(x0 + t1 * dx), DY(y0 + t1 * dy)});
}

void TChartPainter::DrawSeries(const TChartSeries& series) {
  const TChartValues& values = series.Values();
  if (series.Kind() == TSeriesKind::Line && values.size() >= 2) {
    canvas_.Pen = {series.SeriesColor, DSize(series.LinePenWidth), TPenStyle::psSolid};
    for (size_t i = 1; i < values.size(); ++i)
      Segment(PointX(values[i - 1].X), PointY(series, values[i - 1].Y), PointX(values[i].X),
              PointY(series, values[i].Y));
  }
  // Pointers are drawn after the line so that they cover it. They also show a line series with a
  // single point, which has no segment.
  if (series.Pointer.Visible)
    for (const TChartValue& v : values) DrawPointer(series, PointX(v.X), PointY(series, v.Y));
}

void TChartPainter::DrawPointer(const TChartSeries& series, double x, double y) {
  // Pointers are kept or dropped by their centre, not cut, so one near the edge may extend beyond
  // the plot.
  if (x < left_ - 1e-9 || x > right_ + 1e-9 || y < top_ - 1e-9 || y > bottom_ + 1e-9) return;
  const TSeriesPointer& p = series.Pointer;
  const int cx = DX(x), cy = DY(y), hx = DSize(p.HorizSize), hy = DSize(p.VertSize);
  canvas_.Pen = {series.SeriesColor, 1, TPenStyle::psSolid};
  canvas_.Brush = {p.BrushColor == clNone ? series.SeriesColor : p.BrushColor, TBrushStyle::bsSolid};
  switch (p.Style) {
    case TPointerStyle::psCircle: canvas_.Ellipse({cx - hx, cy - hy, cx + hx + 1, cy + hy + 1}); break;
    case TPointerStyle::psRectangle: canvas_.Rectangle({cx - hx, cy - hy, cx + hx + 1, cy + hy + 1}); break;
    case TPointerStyle::psTriangle: canvas_.Polygon({{cx, cy - hy}, {cx + hx, cy + hy}, {cx - hx, cy + hy}}); break;
    case TPointerStyle::psDownTriangle: canvas_.Polygon({{cx - hx, cy - hy}, {cx + hx, cy - hy}, {cx, cy + hy}}); break;
    case TPointerStyle::psDiamond: canvas_.Polygon({{cx, cy - hy}, {cx + hx, cy}, {cx, cy + hy}, {cx - hx, cy}}); break;
  }
}

void TChartPainter::DrawMarks(const TChartSeries& series) {
  UseFont(series.Marks.Font);
  // Lifts the mark clear of the pointer, whose VertSize is the distance from its centre to its
  // top.
  const double lift = (series.Pointer.Visible ? series.Pointer.VertSize : 0) + kGap;
  for (int i = 0; i < series.Count(); ++i) {
    const TChartValue& v = series.Values()[static_cast<size_t>(i)];
    const double x = PointX(v.X), y = PointY(series, v.Y);
    if (x < left_ - 1e-9 || x > right_ + 1e-9 || y < top_ - 1e-9 || y > bottom_ + 1e-9) continue;
    const std::string text = series.MarkText(i);
    const double w = TextWidth(text) + 4, h = TextHeight(text) + 2;
    const double l = x - w / 2, t = y - lift - h;
    // Set again for each mark because Text leaves the brush clear.
    canvas_.Brush = {series.Marks.BackColor, TBrushStyle::bsSolid};
    canvas_.Pen = {RGB(128, 128, 128), 1, TPenStyle::psSolid};
    canvas_.Rectangle({DX(l), DY(t), DX(l + w), DY(t + h)});
    Text(l + 2, t + 1, text);
  }
}

void TChartPainter::DrawAxis(const TChartAxis& axis, const TRange& range, int which) {
  if (!axis.Visible) return;
  UseFont(axis.LabelsFont);
  // Same meaning as the flag in DrawGrid: true for the bottom axis, which keeps the ticks of both
  // methods equal.
  const bool vertical = which == kBottom;
  const double length = vertical ? right_ - left_ : bottom_ - top_;
  const double labelSize = vertical ? 6 * TextWidth("0") : 2.5 * TextHeight("0");
  canvas_.Pen = {clBlack, 1, TPenStyle::psSolid};
  for (const double v : Ticks(axis, range, length, labelSize)) {
    const std::string label = Label(axis, v, range);
    const double w = TextWidth(label), h = TextHeight(label);
    if (which == kBottom) {
      const double x = MapValue(axis, range, v, left_, right_);
      canvas_.Line({DX(x), DY(bottom_)}, {DX(x), DY(bottom_ + kTickLength)});
      Text(x - w / 2, bottom_ + kTickLength + 1, label);
    } else {
      const double y = MapValue(axis, range, v, bottom_, top_);
      const double edge = which == kLeft ? left_ : right_;
      const double tick = which == kLeft ? -kTickLength : kTickLength;
      canvas_.Line({DX(edge), DY(y)}, {DX(edge + tick), DY(y)});
      Text(which == kLeft ? edge - kTickLength - kGap / 2 - w : edge + kTickLength + kGap / 2, y - h / 2, label);
    }
  }
  if (axis.Title.empty()) return;
  UseFont(axis.TitleFont);
  const double w = TextWidth(axis.Title), h = TextHeight(axis.Title);
  if (which == kBottom) {
    // The title stands below the tick labels, so their height is measured in the label font before
    // the title font is chosen again.
    UseFont(axis.LabelsFont);
    const double labels = TextHeight("0");
    UseFont(axis.TitleFont);
    Text((left_ + right_ - w) / 2, bottom_ + kTickLength + labels + kGap, axis.Title);
  } else {
    // The left title ends at the axis and the right one starts there; a long title is moved so
    // that it begins or ends at the margin instead.
    Text(which == kLeft ? std::max(left_ - w, kMargin) : std::min(right_, chart_.Width - kMargin - w), top_ - h - kGap,
         axis.Title);
  }
}

void TChartPainter::DrawLegend(const std::vector<TLegendEntry>& entries, double left, double top, double width,
                               double height) {
  canvas_.Brush = {chart_.Legend.Color, TBrushStyle::bsSolid};
  canvas_.Pen = {clBlack, 1, TPenStyle::psSolid};
  canvas_.Rectangle({DX(left), DY(top), DX(left + width), DY(top + height)});
  UseFont(chart_.Legend.Font);
  const double rowHeight = TextHeight("Wg") + 2;
  double x = left + kGap, y = top + kGap;
  for (const TLegendEntry& e : entries) {
    const TChartSeries& s = *e.Series;
    const double mid = y + rowHeight / 2;
    if (s.Kind() == TSeriesKind::Line) {
      canvas_.Pen = {s.SeriesColor, DSize(s.LinePenWidth), TPenStyle::psSolid};
      canvas_.Line({DX(x), DY(mid)}, {DX(x + kLegendSymbol), DY(mid)});
    }
    if (s.Pointer.Visible) {
      const double saveLeft = left_, saveTop = top_, saveRight = right_, saveBottom = bottom_;
      // DrawPointer rejects centres outside the plot, and the legend usually lies there. The plot
      // is widened for this one call and restored at once, since other methods map values with it.
      left_ = top_ = -1e9;
      right_ = bottom_ = 1e9;
      DrawPointer(s, x + kLegendSymbol / 2, mid);
      left_ = saveLeft, top_ = saveTop, right_ = saveRight, bottom_ = saveBottom;
    }
    UseFont(chart_.Legend.Font);
    Text(x + kLegendSymbol + kGap, y + 1, s.Title.empty() ? s.Name : s.Title);
    if (chart_.Legend.Alignment == TLegendAlignment::laRight)
      y += rowHeight;
    else
      x += e.Width + 2 * kGap;
  }
}

}  // namespace hqz
