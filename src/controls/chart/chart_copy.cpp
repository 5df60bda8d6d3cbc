/*
 * Prepares a chart for another canvas by changing a copy, then lets the copy draw itself.
 * DrawChartToCanvas passes the canvas resolution on, which sets the logical size the copy is laid
 * out at.
 */
#include "controls/chart/chart_copy.h"

#include "core/values/no_value.h"

namespace hqz {

void PrepareChartCopy(TQKChart& copy, const TQKChart& source, const TRect& rect, int canvasPixelsPerInch) {
  copy = source;
  const double f =
      static_cast<double>(kChartScreenPixelsPerInch) / (canvasPixelsPerInch > 0 ? canvasPixelsPerInch : 96);
  // At 300 pixels per inch a rectangle 2400 wide becomes 2400 * 96 / 300 = 768 logical units, so
  // the layout has the proportions it would have at screen resolution.
  copy.Width = static_cast<int>(RoundHalfEven(rect.Width() * f));
  copy.Height = static_cast<int>(RoundHalfEven(rect.Height() * f));
  for (TChartAxis* axis : {&copy.LeftAxis, &copy.BottomAxis}) {
    axis->Grid.Color = clBlack;
    axis->MinorGrid.Color = RGB(128, 128, 128);
    if (axis->Logarithmic) axis->MinorTickCount = 8;
  }
  copy.Gradient.StartColor = clWhite;
  copy.Gradient.EndColor = clWhite;
}

void DrawChartToCanvas(const TQKChart& chart, TCanvas& canvas, const TRect& rect) {
  TQKChart copy;
  PrepareChartCopy(copy, chart, rect, canvas.PixelsPerInch());
  copy.DrawToCanvas(canvas, rect);
}

}  // namespace hqz
