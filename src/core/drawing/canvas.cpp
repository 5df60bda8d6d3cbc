/*
 * Holds the pixel store of TBitmap, the lookup of system colours, and the TCanvas operations for
 * shapes, bitmaps and text. Filled shapes and bitmaps are broken into horizontal runs that
 * FillSpan paints through FillRect, while polygon outlines go through Line. FillSpan overwrites
 * the brush, so each of these operations saves the brush at the start, takes its fill colour from
 * that copy and puts it back at the end. DrawText splits its input into lines of marked
 * characters, wraps them, then measures or draws runs of equal underlining, changing the font only
 * for the time of a run.
 */
#include "core/drawing/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/base/core_globals.h"

namespace hqz {

namespace {

// The system's standard colours of the indexes 0..30, as RGB(r, g, b).
constexpr std::array<TColor, 31> kStandardSysColors = {
    RGB(200, 200, 200),  // scroll bar
    RGB(0, 0, 0),        // desktop
    RGB(153, 180, 209),  // active caption
    RGB(191, 205, 219),  // inactive caption
    RGB(240, 240, 240),  // menu
    RGB(255, 255, 255),  // window
    RGB(100, 100, 100),  // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // caption text
    RGB(180, 180, 180),  // active border
    RGB(244, 247, 252),  // inactive border
    RGB(171, 171, 171),  // application workspace
    RGB(0, 120, 215),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(240, 240, 240),  // button face
    RGB(160, 160, 160),  // button shadow
    RGB(109, 109, 109),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(105, 105, 105),  // 3-D dark shadow
    RGB(227, 227, 227),  // 3-D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
    RGB(0, 0, 0),        // (unused index)
    RGB(0, 102, 204),    // hot-tracked item
    RGB(185, 209, 234),  // gradient of the active caption
    RGB(215, 228, 242),  // gradient of the inactive caption
    RGB(51, 153, 255),   // menu highlight
    RGB(240, 240, 240),  // menu bar
};

// One character of a DrawText line after "&" processing.
struct TDrawChar {
  char Ch;
  bool Underlined;
};
using TDrawLine = std::vector<TDrawChar>;

TDrawLine PrefixLine(std::string_view line, bool prefix) {
  TDrawLine out;
  out.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    // "&File" gives an underlined F, and "A&&B" gives a plain "A&B". An "&" at the very end has
    // nothing to mark and stays as an ordinary character.
    if (prefix && line[i] == '&' && i + 1 < line.size()) {
      ++i;
      out.push_back({line[i], line[i] != '&'});
    } else {
      out.push_back({line[i], false});
    }
  }
  return out;
}

// The pixels [from, to] of row y in one colour, through the brush.
void FillSpan(TCanvas& canvas, int y, int from, int to, TColor color) {
  // Both ends are inclusive, so to = from - 1 is an empty span. Ellipse relies on this where its
  // border has no pixels on one side.
  if (to < from) return;
  canvas.Brush = {color, TBrushStyle::bsSolid};
  canvas.FillRect({from, y, to + 1, y + 1});
}

// The pixels of a row whose centres lie in [a, b).
void CentreSpan(double a, double b, int& from, int& to) {
  // For a = 1.5 and b = 4.5 this gives pixels 1 to 3, with centres 1.5, 2.5 and 3.5. Because b is
  // excluded, two shapes that share an edge do not both paint the pixels on it.
  from = static_cast<int>(std::ceil(a - 0.5));
  to = static_cast<int>(std::ceil(b - 0.5)) - 1;
}

// The span of row y inside the ellipse that fits the rectangle; false when
// the row misses it.
bool EllipseSpan(const TRect& r, int y, int& from, int& to) {
  const double a = (static_cast<double>(r.Right) - r.Left) / 2;
  const double b = (static_cast<double>(r.Bottom) - r.Top) / 2;
  if (a <= 0 || b <= 0) return false;
  // Rows are tested at their centre. In a 4 x 4 rectangle at the origin, row 0 has dy = -1.5 and
  // half about 1.32, which gives pixels 1 to 2.
  const double dy = y + 0.5 - (r.Top + b);
  // Also keeps the value under the square root below from going negative.
  if (std::abs(dy) >= b) return false;
  const double half = a * std::sqrt(1 - (dy / b) * (dy / b));
  CentreSpan(r.Left + a - half, r.Left + a + half, from, to);
  return from <= to;
}

}  // namespace

// Negative sizes become 0. The pixel count is computed from width_ and height_, so the class has
// to declare both before pixels_.
TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

TColor TBitmap::Pixel(int x, int y) const {
  // Reading outside the bitmap is allowed and gives clNone, the value that StretchDraw leaves
  // unpainted.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clNone;
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void TBitmap::SetPixel(int x, int y, TColor color) {
  // Writes outside the bitmap are dropped, so callers can copy without clipping first.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

void TBitmap::Fill(const TRect& rect, TColor color) {
  // Clipping before the loops keeps the work bounded by the bitmap's size, however large the
  // rectangle is; Right and Bottom are exclusive.
  const int left = std::max(rect.Left, 0);
  const int right = std::min(rect.Right, width_);
  for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, height_); ++y)
    for (int x = left; x < right; ++x) SetPixel(x, y, color);
}

TColor SysColorRGB(int index) {
  // A resolver that is set answers for every index, including those outside the table; the range
  // check guards only the table.
  if (auto resolver = CoreGlobals().SystemColorResolver) return resolver(index);
  if (index < 0 || index >= static_cast<int>(kStandardSysColors.size())) return clBlack;
  return kStandardSysColors[static_cast<size_t>(index)];
}

TColor ColorToRGB(TColor color) { return IsSystemColor(color) ? SysColorRGB(color & 0xFF) : color; }

void TCanvas::LineTo(int x, int y) {
  // PenPos moves on after the line is drawn, so successive calls form a connected path.
  Line(PenPos, {x, y});
  PenPos = {x, y};
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  // Serves as the source of the fill colour as well as for restoring, since FillSpan replaces
  // Brush at the first span.
  const TBrush savedBrush = Brush;
  if (Brush.Style != TBrushStyle::bsClear && points.size() >= 3) {
    int top = points[0].Y, bottom = points[0].Y;
    for (const TPoint& p : points) {
      top = std::min(top, p.Y);
      bottom = std::max(bottom, p.Y);
    }
    std::vector<double> xs;
    for (int y = top; y < bottom; ++y) {
      // Scanning at half heights means that a row never passes exactly through a vertex, as
      // vertices have whole coordinates.
      const double cy = y + 0.5;
      xs.clear();
      for (size_t i = 0; i < points.size(); ++i) {
        const TPoint& p = points[i];
        const TPoint& q = points[(i + 1) % points.size()];
        // A horizontal edge crosses no scan line, and skipping it avoids a division by zero below.
        if (p.Y == q.Y) continue;
        const double y0 = std::min(p.Y, q.Y), y1 = std::max(p.Y, q.Y);
        if (cy < y0 || cy >= y1) continue;
        // For the triangle (0,0), (8,0), (4,4), row 1 has cy = 1.5 and crosses the two slanted
        // edges at 6.5 and 1.5. Sorted and paired they fill pixels 1 to 5.
        xs.push_back(p.X + (cy - p.Y) * (static_cast<double>(q.X) - p.X) / (static_cast<double>(q.Y) - p.Y));
      }
      std::sort(xs.begin(), xs.end());
      // Taking the crossings in pairs fills by the even-odd rule, so areas that the outline
      // encloses twice stay open.
      for (size_t i = 0; i + 1 < xs.size(); i += 2) {
        int from = 0, to = 0;
        CentreSpan(xs[i], xs[i + 1], from, to);
        FillSpan(*this, y, from, to, savedBrush.Color);
      }
    }
    Brush = savedBrush;
  }
  if (Pen.Style == TPenStyle::psClear) return;
  // A single point has no edge to draw, so it is painted as one pixel in the pen colour.
  if (points.size() == 1) {
    FillSpan(*this, points[0].Y, points[0].X, points[0].X, Pen.Color);
    Brush = savedBrush;
    return;
  }
  // The modulo joins the last point back to the first, which closes the outline.
  for (size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()]);
}

void TCanvas::Ellipse(const TRect& rect) {
  const TBrush savedBrush = Brush;
  const bool pen = Pen.Style != TPenStyle::psClear;
  const bool brush = Brush.Style != TBrushStyle::bsClear;
  const int penWidth = pen ? std::max(Pen.Width, 1) : 0;
  // The pen's border lies between the outer ellipse and this smaller one, so the whole figure
  // stays inside rect.
  const TRect inner{rect.Left + penWidth, rect.Top + penWidth, rect.Right - penWidth, rect.Bottom - penWidth};
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    int from = 0, to = 0;
    if (!EllipseSpan(rect, y, from, to)) continue;
    int innerFrom = 0, innerTo = -1;
    const bool hasInner = EllipseSpan(inner, y, innerFrom, innerTo);
    if (!pen) {
      if (brush) FillSpan(*this, y, from, to, savedBrush.Color);
      continue;
    }
    // Near the top and bottom, or when the pen is as thick as the figure, the row misses the inner
    // ellipse and belongs wholly to the border.
    if (!hasInner) {
      FillSpan(*this, y, from, to, Pen.Color);
      continue;
    }
    FillSpan(*this, y, from, innerFrom - 1, Pen.Color);
    FillSpan(*this, y, innerTo + 1, to, Pen.Color);
    // With a clear brush the inside is left as it was and only the border is painted.
    if (brush) FillSpan(*this, y, innerFrom, innerTo, savedBrush.Color);
  }
  Brush = savedBrush;
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap, TColor transparent) {
  StretchDraw({x, y, x + bitmap.Width(), y + bitmap.Height()}, bitmap, transparent);
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap, TColor transparent) {
  const int w = rect.Width(), h = rect.Height();
  if (bitmap.Empty() || w <= 0 || h <= 0) return;
  const TBrush savedBrush = Brush;
  for (int dy = 0; dy < h; ++dy) {
    // Nearest-pixel sampling, rounded down, with the product in 64 bits against overflow. A bitmap
    // 2 wide stretched to 6 uses column 0 for dx 0 to 2 and column 1 for dx 3 to 5.
    const int sy = static_cast<int>(static_cast<int64_t>(dy) * bitmap.Height() / h);
    int dx = 0;
    while (dx < w) {
      const TColor color = bitmap.Pixel(static_cast<int>(static_cast<int64_t>(dx) * bitmap.Width() / w), sy);
      int end = dx + 1;
      // Target pixels of equal colour are gathered into one run, so a plain row costs a single
      // FillRect.
      while (end < w && bitmap.Pixel(static_cast<int>(static_cast<int64_t>(end) * bitmap.Width() / w), sy) == color)
        ++end;
      // clNone is skipped even when another colour was named as transparent.
      if (color != transparent && color != clNone)
        FillSpan(*this, rect.Top + dy, rect.Left + dx, rect.Left + end - 1, color);
      dx = end;
    }
  }
  Brush = savedBrush;
}

void TCanvas::ExtTextOut(int x, int y, unsigned options, const TRect* rect, std::string_view text) {
  // Both options need a rectangle; with a null rect they are ignored and the text is simply put
  // out. The background takes the brush's colour and is filled solid whatever the brush's style.
  if ((options & ETO_OPAQUE) && rect) {
    const TBrush saved = Brush;
    Brush.Style = TBrushStyle::bsSolid;
    FillRect(*rect);
    Brush = saved;
  }
  if ((options & ETO_CLIPPED) && rect)
    TextRect(*rect, x, y, text);
  else
    TextOut(x, y, text);
}

int TCanvas::DrawText(std::string_view text, TRect& rect, unsigned format) {
  const bool prefix = !(format & DT_NOPREFIX);
  const bool single = format & DT_SINGLELINE;
  // DT_SINGLELINE wins over DT_WORDBREAK, and it also keeps line breaks in the text as ordinary
  // characters.
  const bool wrap = (format & DT_WORDBREAK) && !single;

  std::vector<TDrawLine> source;
  if (single) {
    source.push_back(PrefixLine(text, prefix));
  } else {
    size_t start = 0;
    // The loop runs one step past the end to push the last line, so an empty text still counts as
    // one line and a trailing line break adds an empty one. "\r\n" counts as one break, a lone
    // "\r" or "\n" likewise.
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
      source.push_back(PrefixLine(text.substr(start, i - start), prefix));
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }

  // Measures each run with the underline setting it is drawn with, then restores Font, so that
  // widths agree with the drawing loop below.
  auto widthOf = [this](const TDrawLine& line, size_t from, size_t to) {
    int width = 0;
    size_t i = from;
    const TFont saved = Font;
    while (i < to) {
      size_t j = i;
      std::string run;
      while (j < to && line[j].Underlined == line[i].Underlined) run += line[j++].Ch;
      Font.Set(fsUnderline, saved.Has(fsUnderline) || line[i].Underlined);
      width += TextWidth(run);
      i = j;
    }
    Font = saved;
    return width;
  };

  // Visual lines: a line is broken after the last word that still fits; a
  // word wider than the rectangle stands alone; blanks at a break vanish.
  std::vector<TDrawLine> lines;
  for (const TDrawLine& line : source) {
    if (!wrap) {
      lines.push_back(line);
      continue;
    }
    size_t pos = 0;
    // Runs at least once so that an empty source line keeps its height.
    do {
      size_t end = pos;
      size_t i = pos;
      while (i < line.size()) {
        size_t wordEnd = i;
        while (wordEnd < line.size() && line[wordEnd].Ch != ' ') ++wordEnd;
        // The first word is accepted unmeasured because end still equals pos, which guarantees
        // progress. With characters 10 wide and a width of 50, "ab cd ef" keeps "ab cd", exactly
        // 50, and moves "ef" to the next line.
        if (end > pos && widthOf(line, pos, wordEnd) > rect.Width()) break;
        end = wordEnd;
        i = wordEnd;
        while (i < line.size() && line[i].Ch == ' ') ++i;
      }
      size_t visibleEnd = end;
      while (visibleEnd > pos && line[visibleEnd - 1].Ch == ' ') --visibleEnd;
      lines.emplace_back(line.begin() + static_cast<ptrdiff_t>(pos), line.begin() + static_cast<ptrdiff_t>(visibleEnd));
      pos = end;
      while (pos < line.size() && line[pos].Ch == ' ') ++pos;
    } while (pos < line.size());
  }

  const int lineHeight = FontMetrics().Height;
  const int total = lineHeight * static_cast<int>(lines.size());
  // Measuring changes only Right and Bottom and returns before anything is drawn; Left and Top
  // stay as the anchor.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TDrawLine& line : lines) widest = std::max(widest, widthOf(line, 0, line.size()));
    rect.Right = rect.Left + widest;
    rect.Bottom = rect.Top + total;
    return total;
  }

  int y = rect.Top;
  // Vertical alignment applies to single-line text only, and DT_BOTTOM is tested before
  // DT_VCENTER.
  if (single && (format & DT_BOTTOM))
    y = rect.Bottom - lineHeight;
  else if (single && (format & DT_VCENTER))
    y = rect.Top + (rect.Height() - lineHeight) / 2;
  const bool clip = !(format & DT_NOCLIP);
  const TFont saved = Font;
  for (const TDrawLine& line : lines) {
    // Each visual line is aligned by its own width; DT_RIGHT takes precedence over DT_CENTER.
    int x = rect.Left;
    // A left-aligned line needs no measuring, nor does the end of its last run.
    if (format & DT_RIGHT)
      x = rect.Right - widthOf(line, 0, line.size());
    else if (format & DT_CENTER)
      x = rect.Left + (rect.Width() - widthOf(line, 0, line.size())) / 2;
    size_t i = 0;
    while (i < line.size()) {
      size_t j = i;
      std::string run;
      while (j < line.size() && line[j].Underlined == line[i].Underlined) run += line[j++].Ch;
      // An underline already set in the caller's font stays on for all runs; otherwise only the
      // marked characters get one.
      Font.Set(fsUnderline, saved.Has(fsUnderline) || line[i].Underlined);
      if (clip)
        TextRect(rect, x, y, run);
      else
        TextOut(x, y, run);
      if (j < line.size()) x += TextWidth(run);
      i = j;
    }
    Font = saved;
    y += lineHeight;
  }
  return total;
}

}  // namespace hqz
