/*
 * Paints button frames, arrow and dot glyphs, bitmap glyphs and captions by computing integer
 * layouts and handing the pixels to a TCanvas. Vector glyphs are built as TShape closures, which
 * DrawShape runs once or twice in different colours; bitmap glyphs become one-colour silhouettes
 * for embossed and raised looks. In both cases the offset copy is painted first, so that the copy
 * in place covers it. Functions that change the canvas's font, brush or pen for a whole button
 * hold a TStateGuard, while Frame3D leaves the brush as its last fill set it. The transparent
 * colour of a bitmap glyph is read from its bottom-left pixel.
 */
#include "core/drawing/button_drawing.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

// Restores the canvas's drawing state when it goes.
class TStateGuard {
 public:
  // The copies are taken here, so a guard has to be created before the first change to Font, Brush
  // or Pen. It keeps a reference to the canvas, which must outlive it, and it does not cover
  // PenPos.
  explicit TStateGuard(TCanvas& canvas) : c_(canvas), font_(canvas.Font), brush_(canvas.Brush), pen_(canvas.Pen) {}
  ~TStateGuard() {
    c_.Font = font_;
    c_.Brush = brush_;
    c_.Pen = pen_;
  }

 private:
  TCanvas& c_;
  TFont font_;
  TBrush brush_;
  TPen pen_;
};

// Leaves the brush solid in the given colour; callers that must not show this to their own caller
// hold a TStateGuard.
void Fill(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush = {color, TBrushStyle::bsSolid};
  canvas.FillRect(rect);
}

// Draws a glyph shape in one colour, moved by (dx, dy).
using TShape = std::function<void(TCanvas&, int dx, int dy)>;

void DrawShape(TCanvas& canvas, const TShape& shape, bool enabled) {
  auto draw = [&](TColor color, int d) {
    canvas.Pen = {color, 1, TPenStyle::psSolid};
    canvas.Brush = {color, TBrushStyle::bsSolid};
    shape(canvas, d, d);
  };
  if (enabled) {
    draw(clBlack, 0);
  } else {
    // The highlight copy goes down first, one pixel lower right; the shadow copy then covers all
    // but its edge. In the opposite order the highlight would overwrite part of the glyph itself.
    draw(clBtnHighlight, 1);
    draw(clBtnShadow, 0);
  }
}

TShape Triangle(TPoint a, TPoint b, TPoint apex) {
  // The points are captured by value because the closure runs after the function that computed
  // them has returned.
  return [=](TCanvas& canvas, int dx, int dy) {
    canvas.Polygon({{a.X + dx, a.Y + dy}, {b.X + dx, b.Y + dy}, {apex.X + dx, apex.Y + dy}});
  };
}

// The inset v of a glyph triangle: a fraction of the rectangle's height, made
// larger when the triangle would be taller than w - 4.
int TriangleInset(int w, int h, double divisor) {
  // With w = 20, h = 20 and divisor 2.6, v is 8 and the triangle is 4 high, within the limit of
  // 16. With w = 8 and h = 30, v starts at 12, which leaves 6 where only 4 is allowed, so v
  // becomes (30 - 8 + 4) / 2 = 13.
  int v = Round(h / divisor);
  if (h - 2 * v > w - 4) v = Round((h - w + 4) / 2.0);
  return v;
}

TShape EditGlyph(const TRect& r, int kind) {
  const int w = r.Width(), h = r.Height();
  const int cx = r.Left + Round(w / 2.0);
  const int cy = r.Top + Round(h / 2.0);
  switch (kind) {
    case kEditButtonEllipsis: {
      const int y = r.Bottom - Round(h / 4.0);
      const int side = Round(w / 5.0);
      // The dots grow in steps of eight pixels of width. Below w = 10 steps is 0 and each dot is a
      // single pixel; w = 10 gives radius 1, and w = 26 gives 3 steps and radius 2.
      const int steps = (w - 2) / 8;
      const int radius = steps == 0 ? 0 : std::max(1, Round(steps / 1.5));
      return [=](TCanvas& canvas, int dx, int dy) {
        for (int x : {r.Left + side, cx, r.Right - side}) {
          if (radius == 0)
            canvas.FillRect({x + dx, y + dy, x + dx + 1, y + dy + 1});
          else
            canvas.Ellipse({x + dx - radius, y + dy - radius, x + dx + radius + 1, y + dy + radius + 1});
        }
      };
    }
    case kEditButtonDown:
    case kEditButtonUp: {
      const int v = TriangleInset(w, h, 2.6);
      const int quarter = Round(w / 4.0);
      // Down and up share one shape: the base and the apex merely swap the top and bottom insets,
      // so the two glyphs mirror each other.
      const int baseY = kind == kEditButtonDown ? r.Top + v : r.Bottom - v;
      const int apexY = kind == kEditButtonDown ? r.Bottom - v : r.Top + v;
      return Triangle({r.Left + quarter, baseY}, {r.Right - quarter, baseY}, {cx, apexY});
    }
    case kEditButtonRight:
    case kEditButtonLeft: {
      // The sideways arrows take the inset from the height as well, but here it bounds the base,
      // which stands upright; the apex lies on the centre line cy.
      const int v = TriangleInset(w, h, 3.6);
      const int side = Round(w / 3.6);
      const int baseX = kind == kEditButtonRight ? r.Left + side : r.Right - side;
      const int apexX = kind == kEditButtonRight ? r.Right - side : r.Left + side;
      return Triangle({baseX, r.Top + v}, {baseX, r.Bottom - v}, {apexX, cy});
    }
    // An empty TShape tells DrawEditButtonGlyph that there is nothing to draw on top of the frame.
    default: return nullptr;
  }
}

// The pixels of the bitmap chosen by keep, in one colour; the others left out.
TBitmap Silhouette(const TBitmap& bitmap, TColor color, const std::function<bool(TColor)>& keep) {
  // Starts with clNone everywhere, which TCanvas::Draw skips, so pixels that keep rejects leave
  // the target untouched.
  TBitmap out(bitmap.Width(), bitmap.Height(), clNone);
  const TColor rgb = ColorToRGB(color);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (keep(bitmap.Pixel(x, y))) out.SetPixel(x, y, rgb);
  return out;
}

TBitmap Silhouette(const TBitmap& bitmap, TColor color, TColor transparent) {
  return Silhouette(bitmap, color, [transparent](TColor c) { return c != transparent && c != clNone; });
}

// For a bitmap without rows this asks for row -1, and Pixel answers clNone.
TColor BottomLeft(const TBitmap& bitmap) { return bitmap.Pixel(0, bitmap.Height() - 1); }

// Columns past the right edge of the source read as clNone instead of failing.
TBitmap Part(const TBitmap& bitmap, int left, int width) {
  TBitmap out(width, bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < width; ++x) out.SetPixel(x, y, bitmap.Pixel(left + x, y));
  return out;
}

}  // namespace

void Frame3D(TCanvas& canvas, TRect& r, TColor topLeft, TColor bottomRight) {
  // The top and left lines stop one pixel short, which leaves the top-right and bottom-left
  // corners to bottomRight. In a 10 x 10 rectangle at the origin the top line covers x 0 to 8 and
  // the right line owns x = 9.
  Fill(canvas, {r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
  Fill(canvas, {r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
  Fill(canvas, {r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
  Fill(canvas, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  // The shrunken rectangle is handed back so that a second call draws the next frame directly
  // inside the first.
  r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
}

TBitmap ScaleBitmap(const TBitmap& bitmap, int width, int height) {
  TBitmap out(width, height);
  if (bitmap.Empty()) return out;
  for (int y = 0; y < out.Height(); ++y) {
    // The product is formed in 64 bits so that large sizes do not overflow before the division.
    // The division rounds down: row 1 of 3 taken from a source 6 high reads row 2.
    const int sy = static_cast<int>(static_cast<int64_t>(y) * bitmap.Height() / out.Height());
    for (int x = 0; x < out.Width(); ++x)
      out.SetPixel(x, y, bitmap.Pixel(static_cast<int>(static_cast<int64_t>(x) * bitmap.Width() / out.Width()), sy));
  }
  return out;
}

void DrawEditButtonGlyph(TCanvas& canvas, const TRect& rect, int kind, bool flat, bool enabled, bool pressed) {
  if (kind < 2) return;
  TStateGuard guard(canvas);
  Fill(canvas, rect, clBtnFace);
  TRect r = rect;
  // flat is tested first, so a flat button looks the same whether pressed or not.
  if (flat) {
    Frame3D(canvas, r, clBtnShadow, clBtnShadow);
    Frame3D(canvas, r, clBtnFace, clBtnFace);
  } else if (pressed) {
    Frame3D(canvas, r, clBtnFace, clBtnHighlight);
  } else {
    Frame3D(canvas, r, cl3DLight, cl3DDkShadow);
    Frame3D(canvas, r, clBtnHighlight, clBtnShadow);
  }
  // The glyph is laid out in the full rect, not in r, which the frames have shrunk; its place is
  // therefore the same for each frame style.
  if (const TShape shape = EditGlyph(rect, kind)) DrawShape(canvas, shape, enabled);
}

void DrawSpinButton(TCanvas& canvas, const TRect& rect, int kind, bool enabled, bool pressed) {
  if (kind != kEditButtonDown && kind != kEditButtonUp) return;
  TStateGuard guard(canvas);
  Fill(canvas, rect, clBtnFace);
  TRect r = rect;
  // A pressed half gets shadow on all four sides rather than a swapped highlight.
  Frame3D(canvas, r, pressed ? clBtnShadow : clBtnHighlight, clBtnShadow);
  const int w = rect.Width(), h = rect.Height();
  // A 16 x 8 half has insets of 4 and 2, so its triangle is 8 wide and 4 high with the apex at the
  // middle column.
  const int mx = Round(w / 4.0), my = Round(h / 4.0);
  const int cx = rect.Left + Round(w / 2.0);
  const int left = rect.Left + mx, right = rect.Right - mx;
  const int top = rect.Top + my, bottom = rect.Bottom - my;
  const TShape shape = kind == kEditButtonDown ? Triangle({left, top}, {right, top}, {cx, bottom})
                                               : Triangle({left, bottom}, {right, bottom}, {cx, top});
  DrawShape(canvas, shape, enabled);
}

void DrawBitmapDisabled(TCanvas& canvas, int x, int y, const TBitmap& bitmap) {
  if (bitmap.Empty()) return;
  const TColor transparent = BottomLeft(bitmap);
  // The mask drops the top byte, so white is recognised by its red, green and blue parts alone.
  auto mono = [transparent](TColor c) { return c != transparent && c != clNone && (c & 0xFFFFFF) != clWhite; };
  canvas.Draw(x + 1, y + 1, Silhouette(bitmap, clBtnHighlight, mono), clNone);
  canvas.Draw(x, y, Silhouette(bitmap, clBtnShadow, mono), clNone);
}

void DrawBitmapGlyph(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, bool enabled) {
  if (bitmap.Empty()) return;
  // A 32 x 16 strip holds two glyphs of width 16. A bitmap 5 x 16 would round to 0 glyphs; the
  // lower bound of 1 keeps the division in the next line valid.
  const int count = std::max(1, Round(static_cast<double>(bitmap.Width()) / bitmap.Height()));
  const int width = bitmap.Width() / count;
  const int x = rect.Left;
  const int y = rect.Top + (rect.Height() - bitmap.Height()) / 2;
  // Read from the whole strip, so the corner of the first glyph also decides what is transparent
  // in the second.
  const TColor transparent = BottomLeft(bitmap);
  if (enabled)
    canvas.Draw(x, y, Part(bitmap, 0, width), transparent);
  else if (count >= 2)
    canvas.Draw(x, y, Part(bitmap, width, width), transparent);
  else
    DrawBitmapDisabled(canvas, x, y, Part(bitmap, 0, width));
}

void GrayBitmapDIB(TBitmap& bitmap, int width, int height, TColor transparent) {
  for (int y = 0; y < std::min(height, bitmap.Height()); ++y)
    for (int x = 0; x < std::min(width, bitmap.Width()); ++x) {
      const TColor c = bitmap.Pixel(x, y);
      // Transparent pixels keep their exact colour, since the caller still compares against it
      // when it copies the glyph.
      if (c == transparent || c == clNone) continue;
      // The integer average rounds down: (200, 100, 50) gives 350 / 3 = 116.
      const int g = (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
      bitmap.SetPixel(x, y, RGB(g, g, g));
    }
}

void DrawImageListGlyph(TCanvas& canvas, const TBrush& background, const TRect& area, TColor imageBackColor, bool down,
                        bool hot, bool raised, bool grey, bool enabled, int index, const TImageList* imageList,
                        const TBitmap* bitmap, const TRect& glyphRect) {
  // The off-screen bitmap has its origin at the corner of area, which is why glyphRect is shifted
  // by area.Left and area.Top below.
  TBitmap off(area.Width(), area.Height(), ColorToRGB(background.Color));
  TBitmap glyph;
  if (bitmap && !bitmap->Empty()) {
    // A copy is taken, so greying the glyph does not alter the caller's bitmap.
    glyph = *bitmap;
  } else if (imageList && index >= 0 && index < imageList->Count()) {
    glyph = TBitmap(imageList->Width(), imageList->Height(), ColorToRGB(imageBackColor));
    CopyBitmap(glyph, 0, 0, imageList->Image(index), imageList->TransparentColor);
  }
  if (!glyph.Empty()) {
    // Sampled before GrayBitmapDIB runs, because that call needs to know which colour to spare.
    const TColor transparent = BottomLeft(glyph);
    const int x = glyphRect.Left - area.Left;
    const int y = glyphRect.Top - area.Top;
    if (enabled) {
      if (grey) GrayBitmapDIB(glyph, glyph.Width(), glyph.Height(), transparent);
      if (hot && raised && !down) {
        CopyBitmap(off, x + 1, y + 1, Silhouette(glyph, clBtnShadow, transparent));
        CopyBitmap(off, x - 1, y - 1, glyph, transparent);
      } else {
        CopyBitmap(off, x, y, glyph, transparent);
      }
    } else {
      if (!raised) CopyBitmap(off, x + 1, y + 1, Silhouette(glyph, clBtnHighlight, transparent));
      CopyBitmap(off, x, y, Silhouette(glyph, clBtnShadow, transparent));
    }
  }
  // Reached without a glyph too; area is then painted in the plain background colour.
  canvas.Draw(area.Left, area.Top, off);
}

void DrawButtonFace(TCanvas& canvas, int spacing, const TRect& rect, unsigned textFlags, int glyphWidth, unsigned state,
                    int align, std::string_view caption, const TBitmap* bitmap) {
  TStateGuard guard(canvas);
  const bool hasGlyph = bitmap && !bitmap->Empty();
  const bool greyed = state & (kButtonFaceGrayed | kButtonFaceDisabled);

  int gw = 0, gh = 0;
  if (hasGlyph) {
    if (state & kButtonFaceSmallGlyph) {
      // In a rectangle 20 high the small glyph is 14 high, and a 32 x 16 bitmap becomes 28 wide.
      // This size ignores glyphWidth, which then only sets the column.
      gh = Round(0.7 * rect.Height());
      gw = Round(static_cast<double>(bitmap->Width()) * gh / bitmap->Height());
    } else {
      gw = glyphWidth > 0 ? glyphWidth : bitmap->Width();
      gh = Round(static_cast<double>(bitmap->Height()) * gw / bitmap->Width());
    }
  }
  // A positive glyphWidth reserves the column even when there is no bitmap, so captions of entries
  // with and without glyphs line up.
  const int column = glyphWidth > 0 ? glyphWidth : gw;

  const std::string text = align == 2 ? TrimStr(caption) : std::string(caption);
  const bool wrap = textFlags & DT_WORDBREAK;
  // Other format bits are dropped because alignment and vertical position are worked out here.
  const unsigned flags = textFlags & (DT_WORDBREAK | DT_NOPREFIX);
  if (greyed) canvas.Font.Color = clGrayText;

  // The glyph column and the text box.
  int columnX = rect.Left + spacing;
  // With rect.Left = 0, spacing 4 and a column of 16, the caption starts at 4 + 16 + 2 = 22.
  TRect box{columnX + column + 2, rect.Top, rect.Right, rect.Bottom};
  uint8_t textAlign = kMarkupAlignLeft;
  if (align == 1) {
    columnX = rect.Right - spacing - column;
    box = {rect.Left, rect.Top, columnX - 2, rect.Bottom};
    textAlign = kMarkupAlignRight;
  } else if (align == 2) {
    int textWidth = 0;
    if (!text.empty()) {
      TRect extent{0, 0, rect.Width(), 0};
      DrawMarkupTextRect(canvas, text, extent, kMarkupAlignLeft, flags | DT_CALCRECT, 1.0);
      textWidth = extent.Width();
    }
    // The gap counts only when there is something on both sides of it. For a width of 100, a
    // column of 16 and a text of 40, the group is 58 wide, starts at 21, and its text box runs
    // from 39 to 79.
    const int gap = column > 0 && !text.empty() ? 2 : 0;
    columnX = rect.Left + (rect.Width() - (column + gap + textWidth)) / 2;
    box = {columnX + column + gap, rect.Top, columnX + column + gap + textWidth, rect.Bottom};
  }

  if (!text.empty()) {
    int height = canvas.TextHeight("Wy");
    if (wrap) {
      // Measures the wrapped height in a scratch rectangle as wide as the box, so the real box
      // keeps its place until the height is known.
      TRect extent{0, 0, box.Width(), 0};
      DrawMarkupTextRect(canvas, text, extent, kMarkupAlignLeft, flags | DT_CALCRECT, 1.0);
      height = extent.Height();
    }
    box.Top = rect.Top + (rect.Height() - height) / 2;
    DrawMarkupTextRect(canvas, text, box, textAlign, flags, 1.0);
  }

  if (!hasGlyph) return;
  const TBitmap glyph = gw == bitmap->Width() && gh == bitmap->Height() ? *bitmap : ScaleBitmap(*bitmap, gw, gh);
  const TColor transparent = BottomLeft(glyph);
  // Centres the glyph in its column, which matters when the small size makes gw differ from
  // glyphWidth.
  const int x = columnX + (column - gw) / 2;
  const int y = rect.Top + (rect.Height() - gh) / 2;
  if (greyed) {
    canvas.Draw(x + 1, y + 1, Silhouette(glyph, clBtnHighlight, transparent));
    canvas.Draw(x, y, Silhouette(glyph, clBtnShadow, transparent));
  } else if (state & kButtonFaceHot) {
    // The hot look moves the glyph up and left and its shadow down and right, so the two lie two
    // pixels apart on each axis.
    canvas.Draw(x + 1, y + 1, Silhouette(glyph, clBtnShadow, transparent));
    canvas.Draw(x - 1, y - 1, glyph, transparent);
  } else {
    canvas.Draw(x, y, glyph, transparent);
  }
}

}  // namespace hqz
