/*
 * Draws the picture cells that painted check boxes take their box from, and keeps one shared strip
 * of them. DrawCheckBoxStrip walks the styles and their four states, wraps each cell in a TCell
 * and lets DrawStyle compose the look from that cell's primitives. The shared strip is drawn at
 * the first CheckBoxStrip call, unless SetCheckBoxStrip has stored one before. Counting and
 * clamping take the strip as an argument, so they follow a replacement that holds another number
 * of styles.
 */
#include "controls/gui/checks/check_box_strip.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/drawing/colours.h"

namespace hqz {
namespace {

constexpr TColor kShadow = 0x808080;
constexpr TColor kFace = 0xC0C0C0;

// One cell of the strip: drawing is relative to its left edge.
class TCell {
 public:
  TCell(TBitmap& strip, int cell, bool checked, bool disabled)
      : Checked(checked), Disabled(disabled), strip_(strip), left_(cell * kCheckBoxCell) {}
  const bool Checked;
  const bool Disabled;
  // Ink of a mark: grey while disabled.
  TColor Ink(TColor color) const { return Disabled ? kShadow : color; }
  TColor Inside() const { return Disabled ? kFace : clWhite; }

  void Plot(int x, int y, TColor c) {
    // Clipping x keeps a mark out of the neighbouring cells; the strip is one cell tall, so there
    // is no neighbour above or below.
    if (x >= 0 && x < kCheckBoxCell) strip_.SetPixel(left_ + x, y, c);
  }
  // Bresenham's line, both end points drawn; equal ends plot one pixel. From (4, 8) to (7, 11) dx
  // is 3 and dy is -3, so err returns to 0 after each diagonal step and four pixels result.
  void Line(int x0, int y0, int x1, int y1, TColor c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      Plot(x0, y0, c);
      if (x0 == x1 && y0 == y1) return;
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }
  // The right and bottom bounds are included: 2 to 15 covers 14 pixels.
  void Fill(int l, int t, int r, int b, TColor c) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) Plot(x, y, c);
  }
  // A frame, its top and left edges in one colour, bottom and right in another.
  void Edge(int l, int t, int r, int b, TColor topLeft, TColor bottomRight) {
    Line(l, t, r, t, topLeft);
    Line(l, t, l, b, topLeft);
    // Drawn after the other two, so the top right and bottom left corners take the bottomRight
    // colour.
    Line(l, b, r, b, bottomRight);
    Line(r, t, r, b, bottomRight);
  }
  // Pixels whose centres lie within radius of (cx, cy); a ring without inner.
  void Disc(double cx, double cy, double radius, TColor c, double inner = -1) {
    for (int y = 0; y < kCheckBoxCell; ++y)
      for (int x = 0; x < kCheckBoxCell; ++x) {
        const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (d2 <= radius * radius && d2 > inner * inner) Plot(x, y, c);
      }
  }
  void Diamond(int cx, int cy, int radius, TColor c, bool filled) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
      // Half the row's width shrinks with the distance from the centre: radius 7 around 8 spans
      // columns 1 to 15 in row 8 and one pixel in rows 1 and 15.
      const int half = radius - std::abs(y - cy);
      if (filled)
        Line(cx - half, y, cx + half, y, c);
      else {
        Plot(cx - half, y, c);
        Plot(cx + half, y, c);
      }
    }
  }
  void Tick(TColor c) {
    // The second pass lies one row lower and makes the strokes two pixels thick.
    for (int d = 0; d < 2; ++d) {
      Line(4, 8 + d, 7, 11 + d, c);
      Line(7, 11 + d, 13, 5 + d, c);
    }
  }
  void Cross(TColor c) {
    for (int d = 0; d < 2; ++d) {
      Line(5 + d, 5, 12 + d, 12, c);
      Line(12 + d, 5, 5 + d, 12, c);
    }
  }
  void FlatBox(int width) {
    Fill(2, 2, 15, 15, Inside());
    // Each further frame lies one pixel inside the last, over the filled area: width 2 covers the
    // squares 2 to 15 and 3 to 14.
    for (int i = 0; i < width; ++i) Edge(2 + i, 2 + i, 15 - i, 15 - i, Ink(clBlack), Ink(clBlack));
  }
  void SunkenBox() {
    Edge(2, 2, 15, 15, kShadow, clWhite);
    Edge(3, 3, 14, 14, Disabled ? kShadow : clBlack, kFace);
    Fill(4, 4, 13, 13, Inside());
  }
  void RoundBox() {
    Disc(8.5, 8.5, 6.6, Inside());
    // The rim goes over the inside colour. Squared distances above 31.36 and up to 43.56 belong to
    // it: (15, 8) with 42.5 does, (14, 8) with 30.5 does not.
    Disc(8.5, 8.5, 6.6, Ink(kShadow), 5.6);
  }
  // A drawing pin: lying on its side while up, seen from above while pushed in.
  void Pin(TColor head) {
    if (!Checked) {
      Fill(3, 7, 6, 10, Ink(head));
      Line(7, 8, 14, 8, Ink(clBlack));
      Line(7, 9, 14, 9, Ink(kShadow));
      Line(2, 6, 2, 11, Ink(clBlack));
    } else {
      Disc(8.5, 8.5, 5, Ink(head));
      Disc(8.5, 8.5, 5, Ink(clBlack), 4);
      Disc(7, 7, 1.2, clWhite);
    }
  }

 private:
  TBitmap& strip_;
  int left_;
};

void DrawStyle(TCell& cell, int style) {
  const TColor ink = cell.Ink(clBlack);
  switch (style) {
    case 1:
      cell.SunkenBox();
      if (cell.Checked) cell.Tick(ink);
      break;
    case 2:
      cell.RoundBox();
      if (cell.Checked) cell.Disc(8.5, 8.5, 2.6, ink);
      break;
    case 3:
      cell.FlatBox(1);
      if (cell.Checked) cell.Tick(ink);
      break;
    case 4:
      // This look has no box: the unchecked state shows a cross of its own instead of staying
      // blank.
      if (cell.Checked)
        cell.Tick(cell.Ink(clGreen));
      else
        cell.Cross(cell.Ink(clRed));
      break;
    case 5:
      cell.FlatBox(1);
      if (cell.Checked) cell.Cross(ink);
      break;
    case 6:
      cell.SunkenBox();
      if (cell.Checked) cell.Cross(ink);
      break;
    case 7:
      cell.Diamond(8, 8, 7, cell.Inside(), true);
      cell.Diamond(8, 8, 7, ink, false);
      if (cell.Checked) cell.Diamond(8, 8, 4, ink, true);
      break;
    case 8:
      cell.RoundBox();
      if (cell.Checked) cell.Tick(ink);
      break;
    case 9:
      cell.FlatBox(1);
      if (cell.Checked) cell.Fill(5, 5, 12, 12, cell.Ink(clNavy));
      break;
    case 10: cell.Pin(clNavy); break;
    case 11:
      cell.FlatBox(2);
      if (cell.Checked) cell.Tick(ink);
      break;
    case 12:
      cell.Diamond(8, 8, 7, cell.Inside(), true);
      cell.Diamond(8, 8, 7, ink, false);
      if (cell.Checked) cell.Disc(8, 8, 2.2, ink);
      break;
    case 13:
      cell.RoundBox();
      if (cell.Checked) cell.Cross(ink);
      break;
    // Style 14 comes here. It differs from style 10 in the head's colour, which Ink turns to the
    // same grey when disabled.
    default: cell.Pin(clRed); break;
  }
}

// No value means not drawn yet, while a stored empty bitmap means there is no strip. CheckBoxStrip
// tests for the value, so an empty strip is kept and not drawn anew.
std::optional<TBitmap>& SharedStrip() {
  static std::optional<TBitmap> strip;
  return strip;
}

}  // namespace

TBitmap DrawCheckBoxStrip() {
  TBitmap strip(kCheckBoxStripStyles * 4 * kCheckBoxCell, kCheckBoxCell, kCheckBoxStripBackground);
  for (int style = 1; style <= kCheckBoxStripStyles; ++style)
    for (int state = 0; state < 4; ++state) {
      // Bit 0 of the state is checked, bit 1 disabled. Style 3, checked and enabled, is cell 2 * 4
      // + 1 = 9 and starts at x = 162. TQKCustomExtCheckBox::StripCell counts the same way, so
      // both must change together.
      TCell cell(strip, (style - 1) * 4 + state, (state & 1) != 0, (state & 2) != 0);
      DrawStyle(cell, style);
    }
  return strip;
}

const TBitmap& CheckBoxStrip() {
  auto& strip = SharedStrip();
  if (!strip) strip = DrawCheckBoxStrip();
  return *strip;
}

void SetCheckBoxStrip(TBitmap strip) { SharedStrip() = std::move(strip); }

int StripStyleCount(const TBitmap& strip) {
  // Leaves before the division, which a height of 0 would break.
  if (strip.Empty()) return 0;
  return strip.Width() / (4 * strip.Height());
}

int ClampCheckBoxStyle(int style, const TBitmap& strip) {
  const int count = StripStyleCount(strip);
  // std::clamp needs an upper bound not below the lower one, so a count of 0 is replaced. With 14
  // styles, 0 becomes 1 and 20 becomes 14.
  return std::clamp(style, 1, count > 0 ? count : kCheckBoxStripStyles);
}

}  // namespace hqz
