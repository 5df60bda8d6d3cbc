/*
 * Checks the data and mark side of a chart series: which points it accepts, what its marks show,
 * and that a copy is independent. Points enter through AddXY, and the mark text is then composed
 * from a point's label, its value and its share of the total, as the marks style selects.
 */
#include "controls/chart/chart_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/values/no_value.h"

namespace hqz::test {
namespace {

TEST(ChartSeriesTest, PointsThatAreNotFiniteOrCarryTheNoValueMarkerAreRefused) {
  TChartSeries series(TSeriesKind::Line, "S_T");
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The result is the index of the new point, or -1 for a refused one. Refused points use up no
  // index, so after five refusals the next good point gets 1.
  EXPECT_EQ(series.AddXY(0, 20), 0);
  EXPECT_EQ(series.AddXY(nan, 1), -1);
  EXPECT_EQ(series.AddXY(1, inf), -1);
  EXPECT_EQ(series.AddXY(-inf, 1), -1);
  EXPECT_EQ(series.AddXY(kNoValueFloat, 1), -1);
  EXPECT_EQ(series.AddXY(1, kNoValueFloat), -1);
  EXPECT_EQ(series.AddXY(0.3, -20), 1);
  ASSERT_EQ(series.Count(), 2);
  EXPECT_EQ(series.Values()[1], (TChartValue{0.3, -20, ""}));
}

TEST(ChartSeriesTest, ALineSeriesShowsNoPointersAPointSeriesDoes) {
  EXPECT_FALSE(TChartSeries(TSeriesKind::Line, "L").Pointer.Visible);
  EXPECT_TRUE(TChartSeries(TSeriesKind::Point, "P").Pointer.Visible);
}

TEST(ChartSeriesTest, MarksStyleFollowsTheSwitchesInOrderOfPrecedence) {
  struct TCase {
    bool Label, Value, Percent;
    bool Visible;
    TSeriesMarksStyle Style;
  };
  using S = TSeriesMarksStyle;
  // Percent wins over value, and label combines with whichever of them is left: all three switches
  // on give label and percent, with the value dropped.
  const TCase cases[] = {
      {true, false, true, true, S::smsLabelPercent}, {true, true, true, true, S::smsLabelPercent},
      {true, true, false, true, S::smsLabelValue},   {true, false, false, true, S::smsLabel},
      {false, false, true, true, S::smsPercent},     {false, true, true, true, S::smsPercent},
      {false, true, false, true, S::smsValue},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Label << c.Value << c.Percent);
    TChartSeries series(TSeriesKind::Point, "P");
    // Only the row with label alone expects this starting style, so the other rows prove that the
    // style was set.
    series.Marks.Style = S::smsLabel;
    ShowSeriesMarks(series, c.Label, c.Value, c.Percent);
    EXPECT_EQ(series.Marks.Visible, c.Visible);
    EXPECT_EQ(series.Marks.Style, c.Style);
  }
  // With none set only the visibility changes.
  TChartSeries series(TSeriesKind::Point, "P");
  ShowSeriesMarks(series, true, true, false);
  ShowSeriesMarks(series, false, false, false);
  EXPECT_FALSE(series.Marks.Visible);
  EXPECT_EQ(series.Marks.Style, S::smsLabelValue);
}

TEST(ChartSeriesTest, MarkTextsInEachStyle) {
  TChartSeries series(TSeriesKind::Point, "P");
  // At most one decimal is shown and a trailing zero is dropped: 18.14 becomes 18.1, and 1.96
  // rounds to 2.
  series.Marks.ValueFormat = "#,##0.#";
  series.AddXY(0, 18.14, "si");
  series.AddXY(1, 1.96);
  struct TCase {
    TSeriesMarksStyle Style;
    int Index;
    const char* Text;
  };
  using S = TSeriesMarksStyle;
  // The sum is 18.14 + 1.96 = 20.1, so the shares are 90.25 % and 9.75 %. Point 1 has no label and
  // its value text takes that place, which gives 2 for the label style and "2 9.75 %" for label
  // with percent.
  const TCase cases[] = {
      {S::smsValue, 0, "18.1"},
      {S::smsValue, 1, "2"},
      {S::smsPercent, 0, "90.25 %"},
      {S::smsLabel, 0, "si"},
      {S::smsLabel, 1, "2"},
      {S::smsLabelValue, 0, "si 18.1"},
      {S::smsLabelPercent, 1, "2 9.75 %"},
  };
  for (const TCase& c : cases) {
    series.Marks.Style = c.Style;
    EXPECT_EQ(series.MarkText(c.Index), c.Text);
  }
  // An index past the last point yields an empty text.
  EXPECT_EQ(series.MarkText(2), "");
}

TEST(ChartSeriesTest, PointsBeyondTheFirstTwoAndCopiesKeepTheirOrderAndLabels) {
  TChartSeries series(TSeriesKind::Line, "S");
  // Only multiples of 7 carry a label, so labelled and unlabelled points are mixed.
  for (int i = 0; i < 40; ++i) series.AddXY(i, 2 * i, i % 7 == 0 ? "m" + std::to_string(i) : std::string());
  // Copied before the original is cleared and filled again; storage shared between the two would
  // spoil the 40 points checked below.
  const TChartSeries copy = series;
  series.Clear();
  series.AddXY(5, 6);
  ASSERT_EQ(series.Count(), 1);
  EXPECT_EQ(series.Values()[0], (TChartValue{5, 6, ""}));
  ASSERT_EQ(copy.Count(), 40);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(copy.Values()[static_cast<size_t>(i)].X, i);
    EXPECT_EQ(copy.Values()[static_cast<size_t>(i)].Y, 2 * i);
    EXPECT_EQ(copy.Values()[static_cast<size_t>(i)].Label.str(), i % 7 == 0 ? "m" + std::to_string(i) : "") << i;
  }
  // Labels of the same text are equal, whoever made them.
  EXPECT_EQ(copy.Values()[7], (TChartValue{7, 14, std::string("m7")}));
  // Coordinates are the same and the label alone differs, so equality must look at the label text.
  EXPECT_NE(copy.Values()[7], (TChartValue{7, 14, "m14"}));
  EXPECT_TRUE(TChartLabel("").empty());
}

}  // namespace
}  // namespace hqz::test
