/*
 * Paints one row of the customising lists, in the flat, standard or enhanced look, from a
 * TCommandRow. PaintCommandRow is the way in: it takes a group separator off the top, hands the
 * rest to the edit or the button painter, adds the focus frame and restores the font. The painters
 * work from the back to the front, so later fills cover earlier ones and their order matters.
 * Rectangles end one past their last pixel, and the pen and brush are left as last used.
 */
#include "controls/gui/customizing/command_row_paint.h"

#include <algorithm>

#include "controls/bars/bar_routines.h"
#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

void Fill(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush = {color, TBrushStyle::bsSolid};
  canvas.FillRect(rect);
}

// Takes the rectangle by value because Frame3D shrinks the one it gets; callers that go on to fill
// the inside call Frame3D directly.
void Frame(TCanvas& canvas, TRect rect, TColor topLeft, TColor bottomRight) {
  Frame3D(canvas, rect, topLeft, bottomRight);
}

void FilledPolygon(TCanvas& canvas, const std::vector<TPoint>& points, TColor color) {
  canvas.Pen = {color, 1, TPenStyle::psSolid};
  canvas.Brush = {color, TBrushStyle::bsSolid};
  canvas.Polygon(points);
}

void HLine(TCanvas& canvas, int left, int right, int y, TColor color) {
  canvas.Pen = {color, 1, TPenStyle::psSolid};
  canvas.Line({left, y}, {right, y});
}

TColor TextColor(TRowLook look, bool selected) {
  return look != TRowLook::Flat && selected ? clHighlightText : clBtnText;
}

// The row's colour: the selection's or the normal background.
TColor RowColor(TRowLook look, bool selected) {
  if (look == TRowLook::Flat) return selected ? kFlatSelectionColor : clWindow;
  return selected ? clHighlight : clBtnFace;
}

void PaintSeparator(TCanvas& canvas, const TRect& rect, TRowLook look) {
  Fill(canvas, rect, ListBackground(look));
  const int y = rect.Top + 3;
  switch (look) {
    case TRowLook::Flat: HLine(canvas, rect.Left + 32, rect.Right, y, clBtnShadow); break;
    case TRowLook::Standard:
    case TRowLook::Enhanced: {
      const int inset = look == TRowLook::Standard ? 4 : 14;
      // Two lines, dark over light, look like a groove. In a row from 0 to 100 they run from 4 to
      // 96 in the Standard look and from 14 to 86 in the Enhanced one.
      HLine(canvas, rect.Left + inset, rect.Right - inset, y, clBtnShadow);
      HLine(canvas, rect.Left + inset, rect.Right - inset, y + 1, clWhite);
      break;
    }
  }
}

// The glyph's size: its own bitmap's, else the image list's (16 x 16 without either).
TSize GlyphSize(const TCommandRow& row) {
  if (row.Glyph && !row.Glyph->Empty()) return {row.Glyph->Width(), row.Glyph->Height()};
  if (row.Images) return {row.Images->Width(), row.Images->Height()};
  return {16, 16};
}

void TextAt(TCanvas& canvas, const TRect& clip, int x, std::string_view text, TColor color) {
  canvas.Font.Color = color;
  canvas.Brush.Style = TBrushStyle::bsClear;
  // Measured on fixed letters, not on the text, so captions with and without descenders share one
  // baseline: a height of 13 in a row of 22 starts 4 pixels down.
  const int height = canvas.TextHeight("Wy");
  canvas.TextRect(clip, x, clip.Top + (clip.Height() - height) / 2, text);
}

// The small right-pointing arrow of the drop-down part, centred in Rect.
void RightArrow(TCanvas& canvas, const TRect& rect, TColor color) {
  const int x = rect.Left + (rect.Width() - 3) / 2, y = rect.Top + (rect.Height() - 7) / 2;
  FilledPolygon(canvas, {{x, y}, {x, y + 6}, {x + 3, y + 3}}, color);
}

void DownArrow(TCanvas& canvas, const TRect& rect, TColor color) {
  const int x = rect.Left + (rect.Width() - 7) / 2, y = rect.Top + (rect.Height() - 4) / 2;
  FilledPolygon(canvas, {{x, y}, {x + 6, y}, {x + 3, y + 3}}, color);
}

void PaintButtonRow(TCanvas& canvas, const TRect& r, const TCommandRow& row, TRowLook look, TRowState state) {
  const bool flat = look == TRowLook::Flat, selected = state.Selected, glyph = row.HasGlyph();
  const TColor text = TextColor(look, selected);
  // The flat glyph column is as wide as the row is high: at 22 the caption starts at 32, ten
  // pixels past the column, against 26 in the other looks.
  TRect column = {r.Left, r.Top, r.Left + (flat ? r.Height() : 23), r.Bottom};
  TColor glyphBack = clBtnFace;
  if (flat) {
    if (selected) {
      Fill(canvas, r, kFlatSelectionColor);
      glyphBack = kFlatSelectionColor;
    } else {
      Fill(canvas, {column.Right, r.Top, r.Right, r.Bottom}, clWindow);
      Fill(canvas, column, clBtnFace);
    }
  } else {
    // Only the left 24 pixels of this fill stay visible. A selected row with a glyph leaves them
    // in the face colour, so that the raised frame around the glyph stands out.
    Fill(canvas, r, selected && !glyph ? clHighlight : clBtnFace);
    Fill(canvas, {r.Left + 24, r.Top, r.Right, r.Bottom}, RowColor(look, selected));
  }

  const TSize size = GlyphSize(row);
  const int gx = column.Left + (column.Width() - size.cx) / 2, gy = column.Top + (column.Height() - size.cy) / 2;
  TRect glyphRect = {gx, gy, gx + size.cx, gy + size.cy};
  if (glyph) {
    const TBitmap* own = row.Glyph && !row.Glyph->Empty() ? row.Glyph : nullptr;
    const TColor imageBack = row.Images ? row.Images->TransparentColor : clNone;
    DrawImageListGlyph(canvas, {glyphBack, TBrushStyle::bsSolid}, column, imageBack, false, false, false, false,
                       row.Enabled, row.ImageIndex, row.Images, own, glyphRect);
    if (!flat && selected) Frame(canvas, column, clBtnHighlight, clBtnShadow);
  }
  if (flat) glyphRect = {glyphRect.Left - 1, glyphRect.Top - 1, glyphRect.Right + 1, glyphRect.Bottom + 1};
  if (row.PullDownTriangle)
    DrawPullDownTriangle(canvas, {glyphRect.Left - 3, glyphRect.Top - 3, glyphRect.Right + 3, glyphRect.Bottom + 2},
                         clBtnText);

  const int textRight = row.DropDownPart ? r.Right - 13 : r.Right;
  const int x = flat ? column.Right + 10 : r.Left + 26;
  TextAt(canvas, {x, r.Top, textRight, r.Bottom}, x, CommandRowText(row), text);

  if (row.DropDownPart) {
    TRect part = {r.Right - 13, r.Top, r.Right, r.Bottom};
    if (flat) {
      const TColor frame = selected ? kFlatSelectionFrame : clBtnShadow;
      Frame3D(canvas, part, frame, frame);
      Fill(canvas, part, selected ? kFlatSelectionColor : clWindow);
    } else if (selected) {
      // Frame3D leaves part as the area inside the frame, so the fill spares the frame and the
      // arrow is centred in what remains.
      Frame3D(canvas, part, clBtnHighlight, clBtnShadow);
      Fill(canvas, part, clBtnFace);
    } else {
      Fill(canvas, {part.Left, part.Top, part.Left + 1, part.Bottom}, clBtnShadow);
      Fill(canvas, {part.Left + 1, part.Top, part.Left + 2, part.Bottom}, clBtnHighlight);
      part.Left += 2;
      Fill(canvas, part, clBtnFace);
    }
    RightArrow(canvas, part, text);
  }
  if (row.Kind == TRowKind::SubItem) {
    const int ax = r.Right - 9, ay = r.Top + 7;
    FilledPolygon(canvas, {{ax, ay}, {ax, ay + 6}, {ax + 3, ay + 3}}, text);
  }
  // Comes last, since the fills above reach the edges of the row.
  if (flat && selected) Frame(canvas, r, kFlatSelectionFrame, kFlatSelectionFrame);
}

void PaintEditRow(TCanvas& canvas, const TRect& r, const TCommandRow& row, TRowLook look, TRowState state) {
  const bool flat = look == TRowLook::Flat, selected = state.Selected;
  const std::string caption = RemoveAccelChars(row.Caption);
  // Room around the text: 40 pixels of text give a flat caption part of 51 with the text at 5,
  // otherwise 43 with the text at 2.
  const int captionWidth = canvas.TextWidth(caption) + (flat ? 11 : 3);
  const TRect captionPart = {r.Left, r.Top, r.Left + captionWidth, r.Bottom};
  Fill(canvas, r, ListBackground(look));
  Fill(canvas, captionPart, RowColor(look, selected));
  TextAt(canvas, captionPart, r.Left + (flat ? 5 : 2), caption, TextColor(look, selected));

  TRect box = {captionPart.Right + (flat ? 0 : 4), r.Top + 1, r.Right, r.Bottom - 1};
  if (flat) {
    const TColor frame = selected ? kFlatSelectionFrame : clBtnShadow;
    Frame3D(canvas, box, frame, frame);
  } else if (selected) {
    Frame3D(canvas, box, clBtnShadow, clBtnHighlight);
  } else {
    Frame3D(canvas, box, clBtnShadow, clBtnShadow);
    // The second frame lies inside the first, so the white field of this unselected box starts 2
    // pixels in; a selected one has a single sunken frame.
    Frame3D(canvas, box, clBtnFace, clBtnFace);
  }
  Fill(canvas, box, clWindow);
  if (row.Kind != TRowKind::Combo) return;
  TRect button = {box.Right - 12, box.Top, box.Right, box.Bottom};
  if (!selected)
    Frame3D(canvas, button, clBtnHighlight, clBtnHighlight);
  else if (flat)
    Frame3D(canvas, button, kFlatSelectionFrame, kFlatSelectionFrame);
  else
    Frame3D(canvas, button, clBtnHighlight, clBtnShadow);
  Fill(canvas, button, clBtnFace);
  DownArrow(canvas, button, clBtnText);
}

}  // namespace

bool TCommandRow::HasGlyph() const {
  if (!GlyphShown) return false;
  if (Glyph && !Glyph->Empty()) return true;
  // Guards the range: with 10 images, the indexes 0 to 9 count, and -1 means no glyph.
  return Images && ImageIndex >= 0 && ImageIndex < Images->Count();
}

// Has to agree with PaintCommandRow, which takes the same height off the top of a row that begins
// a group.
int MenuRowHeight(bool beginGroup) { return kCommandRowHeight + (beginGroup ? kGroupSeparatorHeight : 0); }

TColor ListBackground(TRowLook look) { return look == TRowLook::Flat ? clWindow : clBtnFace; }

std::string CommandRowText(const TCommandRow& row) {
  std::string text = RemoveAccelChars(row.Caption);
  // A container captioned Tools without a shortcut gives (Tools) followed by the two spaces, which
  // are added in every case.
  if (row.Kind == TRowKind::Container) text = "(" + text + ")";
  return text + "  " + row.ShortCut;
}

void PaintCommandRow(TCanvas& canvas, const TRect& rect, const TCommandRow& row, TRowLook look, TRowState state) {
  // Kept because TextAt changes the font's colour on the caller's canvas.
  const TFont font = canvas.Font;
  TRect r = rect;
  if (row.BeginGroup) {
    PaintSeparator(canvas, {rect.Left, rect.Top, rect.Right, rect.Top + kGroupSeparatorHeight}, look);
    r.Top += kGroupSeparatorHeight;
  }
  if (row.Kind == TRowKind::Edit || row.Kind == TRowKind::Combo)
    PaintEditRow(canvas, r, row, look, state);
  else
    PaintButtonRow(canvas, r, row, look, state);
  if (look != TRowLook::Flat && state.Focused)
    Frame(canvas, {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2}, TextColor(look, state.Selected),
          TextColor(look, state.Selected));
  canvas.Font = font;
}

void PaintInsertionMarker(TCanvas& canvas, const TRect& target) {
  // The marker is raised by 4 to straddle the border between two rows: a target at 44 spans 40 to
  // 45. At the top edge it stays at 0, where raising it would cut it off.
  const int l = target.Left + 1, r = target.Right - 2, t = target.Top > 0 ? target.Top - 4 : target.Top;
  FilledPolygon(
      canvas, {{l, t}, {l + 2, t + 2}, {r - 2, t + 2}, {r, t}, {r, t + 5}, {r - 2, t + 3}, {l + 2, t + 3}, {l, t + 5}},
      clBlack);
}

}  // namespace hqz
