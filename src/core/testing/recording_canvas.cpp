/*
 * Turns each drawing call into an entry of Records, in call order, instead of painting. Every
 * entry starts in Add, which copies the current font, brush and pen, so changing them later does
 * not alter what was logged. Measuring logs nothing and depends only on the current font and the
 * text's length, which gives the same numbers on every machine.
 */
#include "core/testing/recording_canvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hqz {

namespace {
int PointSize(const TFont& font) { return font.Size < 1 ? 1 : font.Size; }
}  // namespace

int TRecordingCanvas::CharAdvance(const TFont& font) { return PointSize(font) + (font.Has(fsBold) ? 2 : 0); }

TFontMetrics TRecordingCanvas::MetricsOf(const TFont& font) {
  // For s = 9 the height is 18, the ascent 13, the descent 5 and the external leading 4. Taking
  // the descent as the remainder keeps ascent plus descent equal to the height for odd sizes too.
  const int s = PointSize(font);
  TFontMetrics m;
  m.Height = 2 * s;
  m.Ascent = 3 * s / 2;
  m.Descent = m.Height - m.Ascent;
  m.ExternalLeading = s / 2;
  return m;
}

std::vector<TCanvasRecord> TRecordingCanvas::TextRuns() const {
  std::vector<TCanvasRecord> runs;
  for (const TCanvasRecord& r : Records)
    if (r.Op == TCanvasOp::TextOut || r.Op == TCanvasOp::TextRect) runs.push_back(r);
  return runs;
}

// The reference points into Records and holds only until the next entry is added, as the vector
// may move its elements; callers fill it in at once.
TCanvasRecord& TRecordingCanvas::Add(TCanvasOp op) {
  TCanvasRecord& r = Records.emplace_back();
  r.Op = op;
  r.Font = Font;
  r.Brush = Brush;
  r.Pen = Pen;
  return r;
}

void TRecordingCanvas::TextOut(int x, int y, std::string_view text) {
  TCanvasRecord& r = Add(TCanvasOp::TextOut);
  r.X = x;
  r.Y = y;
  r.Text = text;
}

void TRecordingCanvas::TextRect(const TRect& clip, int x, int y, std::string_view text) {
  TCanvasRecord& r = Add(TCanvasOp::TextRect);
  r.X = x;
  r.Y = y;
  r.Rect = clip;
  r.Text = text;
}

TSize TRecordingCanvas::TextExtent(std::string_view text) {
  // Computed in 64 bits and capped at the largest int, so a very long text cannot overflow. Three
  // bytes in bold at 10 points give 3 * 12 = 36 wide and 20 high.
  const int64_t width = static_cast<int64_t>(CharAdvance(Font)) * static_cast<int64_t>(text.size());
  return {static_cast<int>(std::min<int64_t>(width, std::numeric_limits<int>::max())), MetricsOf(Font).Height};
}

void TRecordingCanvas::FillRect(const TRect& rect) { Add(TCanvasOp::FillRect).Rect = rect; }

void TRecordingCanvas::Rectangle(const TRect& rect) { Add(TCanvasOp::Rectangle).Rect = rect; }

void TRecordingCanvas::Line(TPoint from, TPoint to) {
  TCanvasRecord& r = Add(TCanvasOp::Line);
  r.X = from.X;
  r.Y = from.Y;
  r.To = to;
}

void TRecordingCanvas::Polygon(const std::vector<TPoint>& points) { Add(TCanvasOp::Polygon).Points = points; }

void TRecordingCanvas::Ellipse(const TRect& rect) { Add(TCanvasOp::Ellipse).Rect = rect; }

void TRecordingCanvas::Draw(int x, int y, const TBitmap& bitmap, TColor transparent) {
  TCanvasRecord& r = Add(TCanvasOp::Draw);
  r.X = x;
  r.Y = y;
  // The right and bottom edges are position plus size: a bitmap 16 wide drawn at x = 5 spans 5 to
  // 21.
  r.Rect = {x, y, x + bitmap.Width(), y + bitmap.Height()};
  r.Bitmap = bitmap;
  r.Transparent = transparent;
}

void TRecordingCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap, TColor transparent) {
  TCanvasRecord& r = Add(TCanvasOp::StretchDraw);
  // The corner is repeated in X and Y, so entries of Draw and StretchDraw can be checked alike.
  r.X = rect.Left;
  r.Y = rect.Top;
  r.Rect = rect;
  r.Bitmap = bitmap;
  r.Transparent = transparent;
}

}  // namespace hqz
