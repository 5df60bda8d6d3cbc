#pragma once
// The drawing of a TQKChart. The layout is worked out in the chart's logical
// units (doubles) and every coordinate is mapped onto the device rectangle
// once, when it is drawn; fonts and pens are scaled with it, and text is
// measured as drawn and measured back into logical units.
#include <string>
#include <string_view>
#include <vector>

#include "controls/chart/qk_chart.h"

namespace hqz {

class TChartPainter {
 public:
  // The chart's logical size is mapped onto the device rectangle.
  TChartPainter(TQKChart& chart, TCanvas& canvas, const TRect& device);
  // Draws the chart and records its plot area and axis ranges in it.
  void Draw();

 private:
  struct TRange {
    double Min = 0;
    double Max = 1;
  };
  struct TLegendEntry {
    const TChartSeries* Series;
    double Width;
  };

  // Logical to device coordinates and sizes.
  int DX(double x) const;
  int DY(double y) const;
  int DSize(double size) const;
  void UseFont(const TFont& font);
  double TextWidth(std::string_view text);
  double TextHeight(std::string_view text);
  void Text(double x, double y, std::string_view text);

  void DrawBack();
  double LayoutTitle(const TChartTitle& title, double top, bool draw, bool fromBottom);
  TRange AxisRange(const TChartAxis& axis, int which) const;
  std::vector<double> Ticks(const TChartAxis& axis, const TRange& range, double length, double labelSize) const;
  std::string Label(const TChartAxis& axis, double value, const TRange& range) const;
  double MapValue(const TChartAxis& axis, const TRange& range, double value, double from, double to) const;
  double LabelsWidth(const TChartAxis& axis, const TRange& range, double length);
  bool AxisUsed(int which) const;
  std::vector<TLegendEntry> LegendEntries();
  void DrawGrid(const TChartAxis& axis, const TRange& range, bool vertical);
  void DrawSeries(const TChartSeries& series);
  void DrawPointer(const TChartSeries& series, double x, double y);
  void DrawMarks(const TChartSeries& series);
  void DrawAxis(const TChartAxis& axis, const TRange& range, int which);
  void DrawLegend(const std::vector<TLegendEntry>& entries, double left, double top, double width, double height);
  // The point of a series' value in logical units.
  double PointX(double x) const;
  double PointY(const TChartSeries& series, double y) const;
  void Segment(double x0, double y0, double x1, double y1);

  TQKChart& chart_;
  TCanvas& canvas_;
  TRect device_;
  double sx_ = 1;
  double sy_ = 1;
  // The plot area in logical units.
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  TRange ranges_[3];
};

}  // namespace hqz
