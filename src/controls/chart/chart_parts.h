#pragma once
// The settings of a chart's parts: axes, titles, legend, background. Sizes
// (fonts in points at 96 dots per inch, pen widths, margins) are in the
// chart's logical units, which the drawing scales to the target.
#include <cstdint>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"

namespace hqz {

struct TChartGrid {
  bool Visible = true;
  TColor Color = RGB(192, 192, 192);
  friend bool operator==(const TChartGrid&, const TChartGrid&) = default;
};

// A value axis. While automatic an end takes the extreme of the shown
// series' values on the axis (padded to a round step); SetMinMax fixes both.
struct TChartAxis {
  bool Visible = true;
  bool AutomaticMinimum = true;
  bool AutomaticMaximum = true;
  double Minimum = 0;
  double Maximum = 0;
  bool Logarithmic = false;
  int MinorTickCount = 3;
  TChartGrid Grid;
  TChartGrid MinorGrid{false, RGB(224, 224, 224)};
  TFont LabelsFont{"Arial", 8, 0, clBlack, DEFAULT_CHARSET};
  std::string ValueFormat = "#,##0.###";
  // Drawn above a vertical axis, below the bottom one; may hold markup.
  std::string Title;
  TFont TitleFont{"Arial", 9, 0, clBlack, DEFAULT_CHARSET};

  void SetMinMax(double minimum, double maximum);
  friend bool operator==(const TChartAxis&, const TChartAxis&) = default;
};

// Lines centred above the plot (the title) or below it (the foot).
struct TChartTitle {
  bool Visible = true;
  std::vector<std::string> Text;
  TFont Font{"Arial", 10, 0, RGB(0, 0, 128), DEFAULT_CHARSET};
  friend bool operator==(const TChartTitle&, const TChartTitle&) = default;
};

enum class TLegendAlignment : uint8_t { laRight, laBottom };

struct TChartLegend {
  bool Visible = true;
  TLegendAlignment Alignment = TLegendAlignment::laRight;
  TFont Font{"Arial", 8, 0, clBlack, DEFAULT_CHARSET};
  TColor Color = clWhite;
  friend bool operator==(const TChartLegend&, const TChartLegend&) = default;
};

// A vertical gradient over the chart's whole back, top colour to bottom colour.
struct TChartGradient {
  bool Visible = false;
  TColor StartColor = clWhite;
  TColor EndColor = clWhite;
  friend bool operator==(const TChartGradient&, const TChartGradient&) = default;
};

// The plot area's back; a transparent wall shows the chart's back through it.
struct TChartWall {
  TColor Color = clWhite;
  bool Transparent = false;
  friend bool operator==(const TChartWall&, const TChartWall&) = default;
};

}  // namespace hqz
