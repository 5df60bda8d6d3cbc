/*
 * Measures and paints a single row from values handed in, keeping nothing between calls but the
 * glyph bitmaps. MeasureErrRow wraps the text and fills the row's link, and PaintErrRow then draws
 * into a rectangle of that height. Both take their columns from ErrRowLayoutOf and their right
 * edge from ErrTextRight, so the text wraps alike only when look, row, font and width are the same
 * in both calls. Painting goes from background to glyphs, text and frame, since later steps cover
 * earlier ones.
 */
#include "shell/err_list_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/checks/error_item.h"
#include "core/drawing/markup.h"
#include "core/values/no_value.h"
#include "shell/err_data.h"

namespace hqz {

namespace {

constexpr int32_t kGlyphSize = 12;
constexpr TColor kGlyphTransparent = 0xFF00FF;

// A 12 x 12 glyph as rows of letters: k black, w white, g grey, b blue;
// any other letter transparent.
using TErrGlyphPattern = std::array<std::string_view, kGlyphSize>;

// A pattern needs twelve strings of twelve letters, since both indexes are used unchecked. The
// bitmap starts out filled with the transparent colour, so the other letters need no pixel set.
TBitmap GlyphOf(const TErrGlyphPattern& rows) {
  TBitmap bitmap(kGlyphSize, kGlyphSize, kGlyphTransparent);
  for (int y = 0; y < kGlyphSize; ++y)
    for (int x = 0; x < kGlyphSize; ++x) {
      switch (rows[static_cast<size_t>(y)][static_cast<size_t>(x)]) {
        case 'k': bitmap.SetPixel(x, y, clBlack); break;
        case 'w': bitmap.SetPixel(x, y, clWhite); break;
        case 'g': bitmap.SetPixel(x, y, clGray); break;
        case 'b': bitmap.SetPixel(x, y, 0xC06000); break;
        default: break;
      }
    }
  return bitmap;
}

constexpr TErrGlyphPattern kChecked = {"............", "............", "..........k.", ".........kk.",
                                       "........kkk.", ".k.....kkk..", ".kk...kkk...", ".kkk.kkk....",
                                       "..kkkkk.....", "...kkk......", "....k.......", "............"};
// The sunken inside of an empty box.
constexpr TErrGlyphPattern kUnchecked = {"............", ".gggggggggg.", ".g..........", ".g..........",
                                         ".g..........", ".g..........", ".g..........", ".g..........",
                                         ".g..........", ".g..........", ".g..........", "............"};
constexpr TErrGlyphPattern kHelp = {"...bbbbbb...", "..bbbbbbbb..", ".bbbwwwwbbb.", "bbbwwbbwwbbb",
                                    "bbbbbbbwwbbb", "bbbbbbwwbbbb", "bbbbbwwbbbbb", "bbbbbwwbbbbb",
                                    "bbbbbbbbbbbb", ".bbbbwwbbbb.", "..bbbwwbbb..", "...bbbbbb..."};

void Frame(TCanvas& canvas, const TRect& rect, TColor color) {
  // A clear brush leaves the inside of the rectangle as it was painted. The solid style comes back
  // afterwards, but the pen stays changed.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Pen = {color, 1, TPenStyle::psSolid};
  canvas.Rectangle(rect);
  canvas.Brush.Style = TBrushStyle::bsSolid;
}

// Every other pixel of the rectangle's edge, in the text colour.
void DottedFrame(TCanvas& canvas, const TRect& rect) {
  canvas.Pen = {clWindowText, 1, TPenStyle::psSolid};
  for (int x = rect.Left; x < rect.Right; x += 2) {
    canvas.Line({x, rect.Top}, {x + 1, rect.Top});
    canvas.Line({x, rect.Bottom - 1}, {x + 1, rect.Bottom - 1});
  }
  // The sides start two pixels down, in step with the corner that the top edge has already marked,
  // and stop short of the bottom edge.
  for (int y = rect.Top + 2; y < rect.Bottom - 1; y += 2) {
    canvas.Line({rect.Left, y}, {rect.Left, y + 1});
    canvas.Line({rect.Right - 1, y}, {rect.Right - 1, y + 1});
  }
}

// A black rectangle with a raised frame inside it.
void RaisedFrame(TCanvas& canvas, const TRect& rect) {
  Frame(canvas, rect, clBlack);
  const TRect in{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
  canvas.Pen = {clWhite, 1, TPenStyle::psSolid};
  canvas.Line({in.Left, in.Bottom - 1}, {in.Left, in.Top});
  canvas.Line({in.Left, in.Top}, {in.Right - 1, in.Top});
  canvas.Pen = {clBtnShadow, 1, TPenStyle::psSolid};
  canvas.Line({in.Right - 1, in.Top}, {in.Right - 1, in.Bottom - 1});
  canvas.Line({in.Right - 1, in.Bottom - 1}, {in.Left - 1, in.Bottom - 1});
}

std::string NumberText(int32_t number) { return std::to_string(number) + ")"; }

}  // namespace

const TBitmap& ErrCheckedGlyph() {
  // Built at the first call and shared by all later ones; callers get a reference to the one
  // bitmap.
  static const TBitmap glyph = GlyphOf(kChecked);
  return glyph;
}

const TBitmap& ErrUncheckedGlyph() {
  static const TBitmap glyph = GlyphOf(kUnchecked);
  return glyph;
}

const TBitmap& ErrHelpGlyph() {
  static const TBitmap glyph = GlyphOf(kHelp);
  return glyph;
}

TErrRowLook ErrRowLookOf(const TErrData* data, TColor color, TColor colorSelec, int32_t charWidth, int32_t charHeight) {
  TErrRowLook look;
  look.ShowCheckBox = data && data->GetShowCheckBox();
  look.ShowHelpBtn = data && data->GetShowHelpBtn();
  look.ShowUnderline = data && data->GetShowUnderline();
  look.ShowErrNumber = data && data->GetShowErrNumber();
  look.Color = color;
  look.ColorSelec = colorSelec;
  look.CharWidth = charWidth;
  look.CharHeight = charHeight;
  return look;
}

TErrRowLayout ErrRowLayoutOf(TCanvas& canvas, const TErrRowLook& look, const TErrorItem& item, int32_t row) {
  // Row + 1 is the largest number Rebuild can give the row, as it skips items without one: row 11
  // reserves room for "12)" even when its number is 9.
  const int32_t numberWidth = look.ShowErrNumber ? canvas.TextWidth(NumberText(row + 1)) : 0;
  return ErrRowLayout(look.CharWidth, numberWidth, look.ShowCheckBox, look.ShowHelpBtn, item.TreeLevel);
}

// A client width of 300 and characters of 8 give 300 - 4 - 1 = 295.
int32_t ErrTextRight(const TErrRowLook& look, int32_t clientWidth) { return clientWidth - look.CharWidth / 2 - 1; }

int32_t ErrTextTop(int32_t charHeight) { return static_cast<int32_t>(std::lround(charHeight / 4.0)); }

int32_t MeasureErrRow(TCanvas& canvas, const TErrRowLook& look, const TErrorItem& item, int32_t row,
                      TErrorItemLink& link, int32_t clientWidth) {
  const TErrRowLayout layout = ErrRowLayoutOf(canvas, look, item, row);
  // The text gets at least one pixel of width, even when the indent pushes its left edge past the
  // right one.
  TRect text{layout.TextLeft, 0, std::max(layout.TextLeft + 1, ErrTextRight(look, clientWidth)), 0};
  const int32_t height =
      DrawMarkupTextRect(canvas, item.GetText(), text, kMarkupAlignLeft, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX, 1);
  link.TextLeft = layout.TextLeft;
  // Text 32 high with a character height of 16 makes a row of 40; ErrTextTop puts 4 of the extra 8
  // above the text.
  link.RowHeight = height + static_cast<int32_t>(std::lround(look.CharHeight * 0.5));
  return link.RowHeight;
}

void PaintErrRow(TCanvas& canvas, const TErrRowLook& look, const TErrRowState& state, const TErrorItem& item,
                 int32_t row, const TErrorItemLink& link, const TRect& rect) {
  const TErrRowLayout layout = ErrRowLayoutOf(canvas, look, item, row);
  // Kept because grey, highlight and underline are set on the canvas' font below, and the next row
  // must start from the list's own.
  const TFont font = canvas.Font;
  canvas.Brush = {state.Current ? look.ColorSelec : look.Color, TBrushStyle::bsSolid};
  canvas.FillRect(rect);
  const TColor background = canvas.Brush.Color;

  const int32_t glyphTop = rect.Top + ErrGlyphTop(look.CharHeight);
  const bool hasCheckBox = look.ShowCheckBox && item.HasCheckBox();
  const TColor levelColor = item.GetColor();
  if (hasCheckBox) {
    const TRect box{rect.Left + layout.CheckBoxLeft, glyphTop, rect.Left + layout.CheckBoxLeft + kGlyphSize,
                    glyphTop + kGlyphSize};
    // The level's colour goes under the glyph and shows through its transparent pixels; the grey
    // frame follows and covers the edge of the box.
    canvas.Brush.Color = levelColor;
    canvas.FillRect(box);
    canvas.Draw(box.Left, box.Top, item.Checked() ? ErrCheckedGlyph() : ErrUncheckedGlyph(), kGlyphTransparent);
    Frame(canvas, box, clGray);
    if (state.Hot && state.HotPart == kErrPartCheckBox)
      Frame(canvas, {box.Left - 1, box.Top - 1, box.Right + 2, box.Bottom + 2}, clHighlight);
  }
  if (look.ShowHelpBtn && item.HasHelp()) {
    const TRect button{rect.Left + layout.HelpBtnLeft, glyphTop, rect.Left + layout.HelpBtnLeft + kGlyphSize,
                       glyphTop + kGlyphSize};
    canvas.Draw(button.Left, button.Top, ErrHelpGlyph(), kGlyphTransparent);
    if (state.Hot && state.HotPart == kErrPartHelpBtn)
      Frame(canvas, {button.Left - 1, button.Top - 1, button.Right + 1, button.Bottom + 1}, clHighlight);
  }

  // Without a check box the row's level shows in the text's background.
  canvas.Brush = {background, TBrushStyle::bsSolid};
  // Both colours are resolved to RGB, so a system colour equals the same plain value. A level in
  // the list's own colour keeps the row's background behind the text, which in a current row is
  // ColorSelec.
  if (!hasCheckBox && ColorToRGB(levelColor) != ColorToRGB(look.Color)) canvas.Brush.Color = levelColor;
  const int32_t textTop = rect.Top + ErrTextTop(look.CharHeight);
  canvas.Font = font;
  if (look.ShowErrNumber && link.Number != kNoValueInt)
    canvas.TextOut(rect.Left + layout.NumberLeft, textTop, NumberText(link.Number));

  if (item.Checked()) canvas.Font.Color = clGrayText;
  // Tested after the checked state, so a checked row under the mouse turns from grey to highlight
  // when underlining is on. The number is already drawn by now and keeps the list's font.
  if (state.Hot && look.ShowUnderline) {
    canvas.Font.Color = clHighlight;
    canvas.Font.Set(fsUnderline, true);
  }
  TRect text{rect.Left + layout.TextLeft, textTop,
             std::max(rect.Left + layout.TextLeft + 1, rect.Left + ErrTextRight(look, rect.Width())), rect.Bottom};
  DrawMarkupTextRect(canvas, item.GetText(), text, kMarkupAlignLeft, DT_WORDBREAK | DT_NOPREFIX, 1);
  canvas.Font = font;

  if (state.Current) {
    if (state.Focused)
      RaisedFrame(canvas, rect);
    else
      DottedFrame(canvas, rect);
  }
  // Whatever is drawn next on this canvas finds the list's colour in the brush, not a level's or
  // ColorSelec.
  canvas.Brush = {look.Color, TBrushStyle::bsSolid};
}

}  // namespace hqz
