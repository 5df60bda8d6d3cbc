/*
 * Stores the points and labels of series and turns points into mark texts. AddXY passes a point to
 * TChartValues, which calls Grow once its inline places are full; Free goes back to those places.
 * MarkText formats a stored point in the style held in Marks, which ShowSeriesMarks can set.
 */
#include "controls/chart/chart_series.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "records/binding/field_format.h"

namespace hqz {

TChartLabel::TChartLabel(std::string_view text) {
  if (text.empty()) return;
  // Kept for the run: a set's elements keep their addresses.
  static std::mutex mutex;
  static std::unordered_set<std::string> texts;
  const std::lock_guard<std::mutex> lock(mutex);
  // A repeated text finds the element already stored, so equal labels share one address and
  // comparing pointers is enough.
  text_ = &*texts.emplace(text).first;
}

const std::string& TChartLabel::str() const {
  static const std::string none;
  return text_ ? *text_ : none;
}

void TChartValues::Grow(size_t atLeast) {
  // A third point takes the capacity from 2 to 4; copying 9 points into 2 places takes 9 at once.
  const size_t capacity = std::max<size_t>(atLeast, 2 * size_t{capacity_});
  auto* grown = new TChartValue[capacity];
  std::copy(begin(), end(), grown);
  // Free resets data_ and capacity_, so it comes after the copy and before the new values are set.
  Free();
  data_ = grown;
  capacity_ = static_cast<uint32_t>(capacity);
}

void TChartValues::Free() {
  if (data_ != inline_) delete[] data_;
  data_ = inline_;
  capacity_ = kInline;
}

TChartSeries::TChartSeries(TSeriesKind kind, std::string name) : kind_(kind), Name(std::move(name)) {
  Pointer.Visible = kind == TSeriesKind::Point;
}

int TChartSeries::AddXY(double x, double y, TChartLabel label) { return values_.Add(x, y, label) ? Count() - 1 : -1; }

double TChartSeries::YValuesTotal() const {
  double total = 0;
  for (const TChartValue& v : values_) total += v.Y;
  return total;
}

std::string TChartSeries::MarkText(int index) const {
  if (index < 0 || index >= Count()) return {};
  const TChartValue& v = values_[static_cast<size_t>(index)];
  const std::string value = FormatFloatMask(Marks.ValueFormat, v.Y);
  const double total = YValuesTotal();
  // A zero total shows 0 instead of dividing; with values 1 and 3 the first point gives 25.
  const std::string percent = FormatFloatMask("##0.## %", total == 0 ? 0 : v.Y / total * 100);
  const std::string label = v.Label.empty() ? value : v.Label.str();
  switch (Marks.Style) {
    case TSeriesMarksStyle::smsValue: return value;
    case TSeriesMarksStyle::smsPercent: return percent;
    case TSeriesMarksStyle::smsLabel: return label;
    case TSeriesMarksStyle::smsLabelPercent: return label + " " + percent;
    case TSeriesMarksStyle::smsLabelValue: return label + " " + value;
  }
  return value;
}

void ShowSeriesMarks(TChartSeries& series, bool showLabel, bool showValue, bool showPercent) {
  series.Marks.Visible = showLabel || showValue || showPercent;
  // The pairs are tested before the single flags, since a lone showLabel test placed first would
  // hide them.
  if (showLabel && showPercent)
    series.Marks.Style = TSeriesMarksStyle::smsLabelPercent;
  else if (showLabel && showValue)
    series.Marks.Style = TSeriesMarksStyle::smsLabelValue;
  else if (showLabel)
    series.Marks.Style = TSeriesMarksStyle::smsLabel;
  else if (showPercent)
    series.Marks.Style = TSeriesMarksStyle::smsPercent;
  else if (showValue)
    series.Marks.Style = TSeriesMarksStyle::smsValue;
}

}  // namespace hqz
