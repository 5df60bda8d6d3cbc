#pragma once
// Copies of a chart drawn for printing: the copy takes the chart's settings
// and series and the print colours (black grids, grey minor grids, a white
// back), so that the chart on screen stays as it is.
#include "controls/chart/qk_chart.h"
#include "core/drawing/canvas.h"

namespace hqz {

// The resolution the chart's logical units stand for on screen.
inline constexpr int kChartScreenPixelsPerInch = 96;

// Makes copy a print copy of source for the rectangle of a canvas of the
// given resolution: source's settings, copies of its series, its OnPaint;
// its size the rectangle's scaled by kChartScreenPixelsPerInch over the
// canvas resolution; left and bottom grids black, their minor grids grey,
// 8 minor ticks on a logarithmic left or bottom axis, the gradient white.
void PrepareChartCopy(TQKChart& copy, const TQKChart& source, const TRect& rect, int canvasPixelsPerInch);

// Draws a print copy of the chart into the rectangle of the canvas.
void DrawChartToCanvas(const TQKChart& chart, TCanvas& canvas, const TRect& rect);

}  // namespace hqz
