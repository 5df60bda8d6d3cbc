#pragma once
// The series of a chart: a line through its points or the points alone, on
// the left or the right value axis, with optional value labels (marks). A
// series in the colour clNone is neither drawn nor listed in the legend.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/values/no_value.h"

namespace hqz {

enum class TSeriesKind : uint8_t { Line, Point };
enum class TPointerStyle : uint8_t { psRectangle, psCircle, psTriangle, psDownTriangle, psDiamond };
enum class TSeriesMarksStyle : uint8_t { smsValue, smsPercent, smsLabel, smsLabelPercent, smsLabelValue };
enum class TVertAxis : uint8_t { aLeftAxis, aRightAxis };

// The label of a point. Labels are few and repeat, so each text is kept once
// for the program's run and a point holds only a reference to it: a point
// stays small and plain to copy. Labels of the same text are equal.
class TChartLabel {
 public:
  TChartLabel() = default;
  TChartLabel(std::string_view text);
  TChartLabel(const char* text) : TChartLabel(std::string_view(text)) {}
  TChartLabel(const std::string& text) : TChartLabel(std::string_view(text)) {}
  bool empty() const { return !text_; }
  // The text; empty without a label.
  const std::string& str() const;
  friend bool operator==(const TChartLabel&, const TChartLabel&) = default;

 private:
  const std::string* text_ = nullptr;
};

struct TChartValue {
  TChartValue() = default;
  // Constructed in place, so that a point is not zeroed before it is set.
  TChartValue(double x, double y) : X(x), Y(y) {}
  TChartValue(double x, double y, TChartLabel label) : X(x), Y(y), Label(label) {}
  double X = 0;
  double Y = 0;
  TChartLabel Label;
  friend bool operator==(const TChartValue&, const TChartValue&) = default;
};

// The points of a series: none that is not finite or carries the no-value
// marker. Most series of a chart are strokes of two points, which the
// series holds in itself; longer ones take a heap block.
class TChartValues {
 public:
  TChartValues() = default;
  TChartValues(const TChartValues& other) { *this = other; }
  TChartValues& operator=(const TChartValues& other) {
    if (this == &other) return *this;
    if (other.size_ <= kInline) {
      // Both hold room for kInline points: those of a stroke are copied
      // whole, without a call.
      static_assert(kInline == 2);
      data_[0] = other.data_[0];
      data_[1] = other.data_[1];
    } else {
      size_ = 0;
      if (other.size_ > capacity_) Grow(other.size_);
      std::copy(other.begin(), other.end(), data_);
    }
    size_ = other.size_;
    return *this;
  }
  ~TChartValues() { Free(); }

  using value_type = TChartValue;
  using iterator = const TChartValue*;
  using const_iterator = const TChartValue*;
  const TChartValue* begin() const { return data_; }
  const TChartValue* end() const { return data_ + size_; }
  const TChartValue* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const TChartValue& operator[](size_t index) const { return data_[index]; }
  const TChartValue& front() const { return data_[0]; }
  const TChartValue& back() const { return data_[size_ - 1]; }

  friend bool operator==(const TChartValues& a, const TChartValues& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

  void clear() { size_ = 0; }
  // Appends the point; one with a coordinate that is not finite or carries
  // the no-value marker is refused (false).
  bool Add(double x, double y, TChartLabel label = {}) {
    if (!(Plottable(x) & Plottable(y))) return false;
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = {x, y, label};
    return true;
  }

 private:
  static constexpr uint32_t kInline = 2;
  // Without branches: a redraw adds many points.
  static bool Plottable(double v) { return (std::fabs(v) <= std::numeric_limits<double>::max()) & !IsNoValueFloat(v); }
  void Grow(size_t atLeast);
  void Free();
  TChartValue* data_ = inline_;
  uint32_t size_ = 0;
  uint32_t capacity_ = kInline;
  TChartValue inline_[kInline];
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

// Aligned to a cache line, with what a redraw refills first: refilling the
// many short series of a chart touches the start of each alone.
class alignas(64) TChartSeries {
  TSeriesKind kind_;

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

 private:
  TChartValues values_;

 public:
  std::string Name;
  std::string Title;
  TSeriesPointer Pointer;
  TSeriesMarks Marks;

  // Drawn and listed: active and not in the colour clNone.
  bool Shown() const { return Active && SeriesColor != clNone; }

  // Appends a point and answers its index; a coordinate that is not finite or
  // carries the no-value marker is refused (-1, nothing added).
  int AddXY(double x, double y, TChartLabel label);
  int AddXY(double x, double y) { return values_.Add(x, y) ? Count() - 1 : -1; }
  void Clear() { values_.clear(); }
  // The points become those of Values.
  void SetValues(const TChartValues& values) { values_ = values; }
  int Count() const { return static_cast<int>(values_.size()); }
  const TChartValues& Values() const { return values_; }
  // The sum of the Y values (what percent marks divide by).
  double YValuesTotal() const;
  // The text of the point's mark in the marks style.
  std::string MarkText(int index) const;
};

// The value labels are visible when any of the three is set; the style is
// label and percent, label and value, label, percent or value, in that order
// of precedence. With none set only the visibility changes.
void ShowSeriesMarks(TChartSeries& series, bool showLabel, bool showValue, bool showPercent);

}  // namespace hqz
