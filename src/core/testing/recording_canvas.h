#pragma once
// A canvas that draws nothing: it logs every operation with the drawing state
// it was given and measures text by a fixed rule, so that painting code can be
// tested exactly.
//
// Measuring rule for a font of s points (s below 1 counts as 1): every
// character advances s pixels, s + 2 in bold; the height is 2s, the ascent
// 3s/2 (rounded down), the external leading s/2 (rounded down).
#include <string>
#include <vector>

#include "core/drawing/canvas.h"

namespace hqz {

enum class TCanvasOp : uint8_t { TextOut, TextRect, FillRect, Rectangle, Line, Polygon, Ellipse, Draw, StretchDraw };

struct TCanvasRecord {
  TCanvasOp Op = TCanvasOp::TextOut;
  int X = 0;  // text position, or the start of a line
  int Y = 0;
  TPoint To;  // the end of a line
  // Clip rectangle of TextRect; the rectangle of FillRect, Rectangle, Ellipse
  // and StretchDraw; of Draw the bitmap's place.
  TRect Rect;
  std::string Text;
  std::vector<TPoint> Points;  // of a polygon
  TBitmap Bitmap;              // of Draw and StretchDraw, with its transparent colour
  TColor Transparent = clNone;
  TFont Font;
  TBrush Brush;
  TPen Pen;
};

class TRecordingCanvas : public TCanvas {
 public:
  std::vector<TCanvasRecord> Records;

  // The text operations (TextOut and TextRect) in drawing order.
  std::vector<TCanvasRecord> TextRuns() const;
  void Clear() { Records.clear(); }

  static int CharAdvance(const TFont& font);
  static TFontMetrics MetricsOf(const TFont& font);

  void TextOut(int x, int y, std::string_view text) override;
  void TextRect(const TRect& clip, int x, int y, std::string_view text) override;
  TSize TextExtent(std::string_view text) override;
  TFontMetrics FontMetrics() override { return MetricsOf(Font); }
  void FillRect(const TRect& rect) override;
  void Rectangle(const TRect& rect) override;
  void Line(TPoint from, TPoint to) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Ellipse(const TRect& rect) override;
  void Draw(int x, int y, const TBitmap& bitmap, TColor transparent = clNone) override;
  void StretchDraw(const TRect& rect, const TBitmap& bitmap, TColor transparent = clNone) override;

 private:
  TCanvasRecord& Add(TCanvasOp op);
};

}  // namespace hqz
