// The table line painter: one line, header or body, cell by cell, on the
// screen or on a printer canvas.
#include <algorithm>
#include <cmath>

#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/drawing/markup.h"
#include "records/tables/tab_data.h"

namespace hqz {

namespace {

// Character sets of the digit style letters.
constexpr int kDigitCharsets[10] = {0, 1, 2, 161, 162, 186, 204, 238, 255, 0};

// A block of one row never counts, since its end row must lie below its start. With a block of
// rows 3 to 5 and columns 1 to 2 and source row 3, columns 1 and 2 of row 3 qualify and row 4 does
// not.
bool IsCurrentFillSource(const TPaintLineData& window, int32_t row, int32_t col) {
  if (window.FillSourceRow != row) return false;
  const TPoint s = window.SelStart;
  const TPoint e = window.SelEnd;
  return e.Y > s.Y && col >= s.X && col <= e.X && row >= s.Y && row <= e.Y;
}

}  // namespace

const TBitmap& HatchBitmap() {
  static const TBitmap kPattern = [] {
    TBitmap b(8, 8, clNone);
    for (int i = 0; i < 8; ++i) b.SetPixel(i, 7 - i, clGray);
    return b;
  }();
  return kPattern;
}

const TBitmap& HatchSelectedBitmap() {
  // Built on the first call and shared by later ones. Hatch pixels are ANDed with the selection
  // colour; where the pattern is clNone, the selection colour given to the constructor stays.
  static const TBitmap kPattern = [] {
    const TBitmap& hatch = HatchBitmap();
    TBitmap b(hatch.Width(), hatch.Height(), kFlatSelectionColor);
    for (int y = 0; y < hatch.Height(); ++y)
      for (int x = 0; x < hatch.Width(); ++x)
        if (const TColor c = hatch.Pixel(x, y); c != clNone) b.SetPixel(x, y, c & kFlatSelectionColor);
    return b;
  }();
  return kPattern;
}

void FillHatched(TCanvas& canvas, const TRect& rect, TColor background, bool selected) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  const TBitmap& tile = selected ? HatchSelectedBitmap() : HatchBitmap();
  TBitmap area(rect.Width(), rect.Height(), selected ? kFlatSelectionColor : background);
  // Tiles are laid from the area's own corner and may reach past its right and bottom edges: an
  // area of 20 x 10 takes tiles at x 0, 8 and 16 and at y 0 and 8.
  for (int y = 0; y < area.Height(); y += tile.Height())
    for (int x = 0; x < area.Width(); x += tile.Width()) CopyBitmap(area, x, y, tile);
  canvas.Draw(rect.Left, rect.Top, area);
}

void DrawCellGlyphText(TCanvas& canvas, int margin, std::string_view text, unsigned options, int alignment,
                       const TBitmap* bitmap, const TRect& rect, int glyphWidth) {
  // Under the default rounding mode halves go to the even number: margin 3 gives 2, and margin 5
  // gives 2 as well.
  const int half = static_cast<int>(std::nearbyint(margin / 2.0));
  const TRect box{rect.Left + margin, rect.Top + half, rect.Right - margin, rect.Bottom - half};
  DrawButtonFace(canvas, half, box, DT_NOPREFIX, glyphWidth, options, alignment, text, bitmap);
}

TColor BlockHighlightColor() { return ShiftSysColor(13, 172, 153, 104); }

unsigned CellStyleToDrawOptions(uint16_t style) {
  unsigned options = 0;
  if (style & kPaintPrinting) options |= 1u << 10;
  if (style & (kPaintDisabled | kPaintCellD)) options |= 1u << 2;
  return options;
}

int TabTextWidth(TCanvas& canvas, std::string_view text, int count) {
  // A negative count measures an empty text; one past the end measures the whole text, because
  // substr cuts there.
  return canvas.TextWidth(text.substr(0, static_cast<size_t>(std::max(count, 0))));
}

// Returns true when a handler has drawn the cell, so DrawLine leaves out its own text. The
// extended handler takes precedence, and the plain one is called only when no extended one is set.
// A handler asks for the default text through defaulDraw and can drop the border through
// drawCellBorder. ctx is the caller's own pointer and may be null.
bool TCustomTabData::OwnerDrawCell(TCanvas& canvas, int32_t row, TPaintLineData* ctx, bool& drawCellBorder,
                                   uint16_t style, const TRect& cellRect, int32_t dX2Char, int32_t col) {
  bool defaulDraw = false;
  drawCellBorder = true;
  bool painted = false;
  if (OnOwnerDrawCellExt) {
    OnOwnerDrawCellExt(*this, canvas, row, col, dX2Char, cellRect, style, ctx, drawCellBorder, defaulDraw);
    painted = !defaulDraw;
  } else if (OnOwnerDrawCell) {
    OnOwnerDrawCell(*this, canvas, row, col, dX2Char, cellRect, style, drawCellBorder, defaulDraw);
    painted = !defaulDraw;
  }
  // On the screen DrawLine has already filled the cell by now, so the tint arrives with the opaque
  // text output that follows.
  if (!painted && (style & kPaintCurrentLine))
    canvas.Brush.Color = BlendColor(canvas.Brush.Color, kFlatSelectionColor, pmMask);
  return painted;
}

// Walks the line cell by cell: pos and end bound the cell's bytes, left and right its pixels, and
// cellStyle is its letter. When printing, or without a window's context, the whole line is fetched
// and replaces the text, style and first column in the local copy; the caller's context is not
// changed. The font is restored at the end, while pen and brush stay as the last cell left them.
void TCustomTabData::DrawLine(int32_t row, TCanvas& canvas, uint16_t style, const TRect& rect, TPaintLineData* ctx) {
  const bool printing = (style & kPaintPrinting) != 0;
  const bool header = (style & kPaintHeader) != 0;
  TPaintLineData own;
  if (ctx) own = *ctx;
  std::string fetched;
  TRect area = rect;
  if (printing || !ctx || !ctx->FromWindow) {
    fetched = header ? GetHeaderLine(row) : GetLine(row);
    // Text is only a view, so fetched has to live as long as the painting does.
    own.Text = fetched;
    own.FirstColumn = 0;
    own.Style = ' ';
    area.Right = 32767;
    if (!ctx) {
      own.CharWidth = canvas.TextWidth("W");
      own.CharHeight = canvas.TextHeight("W");
    }
  }
  const std::string_view text = own.Text;
  if (text.empty()) return;
  const int dy = ((area.Height() + 1) - own.CharHeight) / 2;
  const int dX2Char = own.CharWidth / 2;
  char cellStyle = own.Style;
  if (StylePrefixLength(text, 0) == 2) cellStyle = text[1];
  const TFont baseFont = canvas.Font;
  int32_t col = own.FirstColumn - 1;
  int left = area.Left;
  size_t pos = 0;
  for (;;) {
    size_t end = text.find(kTabSeparator, pos);
    if (end == std::string_view::npos) end = text.size();
    ++col;
    const int prefix = cellStyle != ' ' && StylePrefixLength(text, pos) == 2 ? 2 : 0;
    const std::string_view cellText = text.substr(pos + prefix, end - pos - prefix);
    // The separator counts as one character and the prefix as none: "%Rab" with its separator has
    // end - pos = 4, so 4 + 1 - 2 = 3 characters, 24 pixels at a width of 8.
    const int right = left + static_cast<int>(end - pos + 1 - prefix) * own.CharWidth;
    const TRect cell{left, area.Top, right, area.Bottom};
    bool drawBorder = true;
    uint16_t cellFlags = style;
    // The letter of the cell before may have changed the colour or character set, so each cell
    // starts again from the caller's font.
    canvas.Font = baseFont;
    if (printing) {
      canvas.Brush.Color = clWhite;
      canvas.Brush.Style = TBrushStyle::bsClear;
      canvas.Font.Color = clBlack;
      // A "-" cell prints no text and calls no handler, but still gets its borders. Handlers are
      // given the absolute column, while col counts visible ones.
      if (cellStyle != '-' &&
          !OwnerDrawCell(canvas, row, ctx, drawBorder, cellFlags, cell, dX2Char, VisibleToAbsolute(col)))
        MarkupExtTextOut(canvas, left + dX2Char, area.Top + dy, ETO_CLIPPED, &cell, cellText, -1);
      canvas.Brush.Style = TBrushStyle::bsSolid;
      if (cellStyle != 'N' && drawBorder) {
        canvas.Pen = TPen{clBlack, 1, TPenStyle::psSolid};
        if (cellStyle != 'B') {
          canvas.Line({left, area.Bottom - 1}, {right, area.Bottom - 1});
          if (cellStyle == 'C' || cellStyle == 'H' || header || (style & kPaintPageTop))
            canvas.Line({left, area.Top}, {right, area.Top});
        }
        canvas.Line({left, area.Top}, {left, area.Bottom});
        canvas.Line({right - 1, area.Top}, {right - 1, area.Bottom});
      }
    } else {
      TColor background = header ? own.HeaderColor : own.Color;
      canvas.Font.Color = own.FontColor;
      if (!header && cellStyle == 'H') background = clYellow;
      if (!header && cellStyle == 'E') {
        background = clRed;
        canvas.Font.Color = clWhite;
      }
      const TColor face = ColorToRGB(clBtnFace);
      canvas.Pen = TPen{header || ColorToRGB(background) == face ? clBtnShadow : clSilver, 1, TPenStyle::psSolid};
      if (cellStyle >= '0' && cellStyle <= '9') canvas.Font.Charset = kDigitCharsets[cellStyle - '0'];
      switch (cellStyle) {
        case 'R': canvas.Font.Color = clRed; break;
        case 'G':
          canvas.Font.Color = clGreen;
          cellFlags |= kPaintCellG;
          break;
        case 'X': canvas.Font.Color = clBlue; break;
        case 'P': canvas.Font.Color = clPurple; break;
        case 'D': cellFlags |= kPaintCellD; break;
        default: break;
      }
      if (cellStyle == '-') {
        FillHatched(canvas, cell, background, (style & kPaintCurrentLine) != 0);
      } else {
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = background;
        if (!header && own.FromWindow && (own.SelectionShown || own.InClick) && IsCurrentFillSource(own, row, col)) {
          canvas.Brush.Color = kFillSourceColor;
          cellFlags |= kPaintFillSource;
        }
        // Filled before the handler runs, so a handler draws on a finished background, the
        // fill-source colour included.
        canvas.FillRect(cell);
        if (!OwnerDrawCell(canvas, row, ctx, drawBorder, cellFlags, cell, dX2Char, VisibleToAbsolute(col))) {
          // The clip ends one pixel short of the cell, at the column where the right border is
          // drawn.
          const TRect clip{left, area.Top, right - 1, area.Bottom};
          MarkupExtTextOut(canvas, left + dX2Char, area.Top + dy, ETO_OPAQUE | ETO_CLIPPED, &clip, cellText, -1);
        }
      }
      if (cellStyle != 'N' && drawBorder) {
        const int top = area.Top;
        const int bottom = area.Bottom - 1;
        if (cellStyle == 'C') {
          // These two lines lie outside the cell: one in the last pixel column of the cell to the
          // left, the other in the last pixel row of the line above. Row 0 has no line above it,
          // so nothing is drawn there.
          canvas.Line({left - 1, row == 0 ? top : top - 1}, {left - 1, area.Bottom});
          if (row > 0) canvas.Line({left, top - 1}, {right, top - 1});
        }
        if (cellStyle == 'E' || cellStyle == 'H') canvas.Line({left, top - 1}, {right, top - 1});
        if (cellStyle != 'B') canvas.Line({left, bottom}, {right, bottom});
        canvas.Line({right - 1, top}, {right - 1, area.Bottom});
      }
      if (header) {
        canvas.Pen = TPen{clBtnHighlight, 1, TPenStyle::psSolid};
        canvas.Line({left, area.Top}, {left, area.Bottom - 1});
        if (row == 0) canvas.Line({left, area.Top}, {right - 1, area.Top});
      }
    }
    // A cell cut by the right edge is still painted before the loop stops. A line that ends with a
    // separator gets one more, empty cell, one character wide.
    if (end >= text.size() || right >= area.Right) break;
    pos = end + 1;
    cellStyle = StylePrefixLength(text, pos) == 2 ? text[pos + 1] : ' ';
    left = right;
  }
  canvas.Font = baseFont;
}

}  // namespace hqz
