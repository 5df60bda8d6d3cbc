#include "controls/chart/chart_series.h"

#include <utility>

#include "records/binding/field_format.h"

namespace hqz {

TChartSeries::TChartSeries(TSeriesKind kind, std::string name) : kind_(kind), Name(std::move(name)) {
  Pointer.Visible = kind == TSeriesKind::Point;
}

int TChartSeries::AddXY(double x, double y, std::string label) {
  if (!Plottable(x) || !Plottable(y)) return -1;
  values_.emplace_back(x, y, std::move(label));
  return Count() - 1;
}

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
  const std::string percent = FormatFloatMask("##0.## %", total == 0 ? 0 : v.Y / total * 100);
  const std::string label = v.Label.empty() ? value : v.Label;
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
