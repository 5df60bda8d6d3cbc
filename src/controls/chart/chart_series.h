#pragma once
// The series of a chart: a line through its points or the points alone, on
// the left or the right value axis, with optional value labels (marks). A
// series in the colour clNone is neither drawn nor listed in the legend.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/values/no_value.h"

namespace hqz {

enum class TSeriesKind : uint8_t { Line, Point };
enum class TPointerStyle : uint8_t { psRectangle, psCircle, psTriangle, psDownTriangle, psDiamond };
enum class TSeriesMarksStyle : uint8_t { smsValue, smsPercent, smsLabel, smsLabelPercent, smsLabelValue };
enum class TVertAxis : uint8_t { aLeftAxis, aRightAxis };

struct TChartValue {
  TChartValue() = default;
  // Constructed in place, so that a point is not zeroed before it is set.
  TChartValue(double x, double y) : X(x), Y(y) {}
  TChartValue(double x, double y, std::string label) : X(x), Y(y), Label(std::move(label)) {}
  double X = 0;
  double Y = 0;
  std::string Label;
  friend bool operator==(const TChartValue&, const TChartValue&) = default;
};

// The symbol drawn at every point: HorizSize and VertSize are half the
// symbol's width and height in logical units; the fill is BrushColor, or the
// series colour while BrushColor is clNone.
struct TSeriesPointer {
  bool Visible = false;
  TPointerStyle Style = TPointerStyle::psRectangle;
  int HorizSize = 4;
  int VertSize = 4;
  TColor BrushColor = clNone;
  friend bool operator==(const TSeriesPointer&, const TSeriesPointer&) = default;
};

// Value labels above the points; ValueFormat is a number mask (FormatFloatMask).
struct TSeriesMarks {
  bool Visible = false;
  TSeriesMarksStyle Style = TSeriesMarksStyle::smsValue;
  std::string ValueFormat = "#,##0.###";
  TFont Font{"Arial", 8, 0, clBlack, DEFAULT_CHARSET};
  TColor BackColor = RGB(255, 255, 225);
  friend bool operator==(const TSeriesMarks&, const TSeriesMarks&) = default;
};

class TChartSeries {
  // First, with the settings after them: a redraw that refills many short
  // series reaches only the start of each.
  TSeriesKind kind_;
  std::vector<TChartValue> values_;

 public:
  // A line series shows no pointers, a point series shows them and no line.
  TChartSeries(TSeriesKind kind, std::string name);

  TSeriesKind Kind() const { return kind_; }
  TColor SeriesColor = RGB(255, 0, 0);
  int LinePenWidth = 1;
  TVertAxis VertAxis = TVertAxis::aLeftAxis;
  bool ShowInLegend = true;
  // An inactive series is ignored by drawing, axes and legend.
  bool Active = true;
  std::string Name;
  std::string Title;
  TSeriesPointer Pointer;
  TSeriesMarks Marks;

  // Drawn and listed: active and not in the colour clNone.
  bool Shown() const { return Active && SeriesColor != clNone; }

  // Appends a point and answers its index; a coordinate that is not finite or
  // carries the no-value marker is refused (-1, nothing added).
  int AddXY(double x, double y, std::string label);
  int AddXY(double x, double y) {
    if (!Plottable(x) || !Plottable(y)) return -1;
    values_.emplace_back(x, y);
    return Count() - 1;
  }
  void Clear() { values_.clear(); }
  int Count() const { return static_cast<int>(values_.size()); }
  const std::vector<TChartValue>& Values() const { return values_; }
  // The sum of the Y values (what percent marks divide by).
  double YValuesTotal() const;
  // The text of the point's mark in the marks style.
  std::string MarkText(int index) const;

 private:
  static bool Plottable(double v) { return std::isfinite(v) && !IsNoValueFloat(v); }
};

// The value labels are visible when any of the three is set; the style is
// label and percent, label and value, label, percent or value, in that order
// of precedence. With none set only the visibility changes.
void ShowSeriesMarks(TChartSeries& series, bool showLabel, bool showValue, bool showPercent);

}  // namespace hqz
