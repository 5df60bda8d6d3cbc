/*
 * Measures, places and paints a field's value as a label. Measuring and painting choose between
 * the same kinds of content: an item the lookup handles itself, a glyph, a picture or plain text.
 * Measuring goes by the field's own display style, painting by the style in the look it is given.
 * Both take the gap beside the text from the canvas font, so that font has to be set before either
 * call.
 */
#include "controls/gui/fields/text_label_drawing.h"

#include <algorithm>

#include "core/drawing/button_drawing.h"
#include "core/drawing/markup.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/base/field_kinds.h"
#include "records/binding/field.h"
#include "records/lookups/lookup_drawing.h"

namespace hqz {

namespace {

int32_t HalfEven(double v) { return static_cast<int32_t>(RoundHalfEven(v)); }

TSize MeasureLookUpItem(TCanvas& canvas, const TCustomQKField& field, TCustomLookUp& lookUp, int32_t pictureWidth) {
  int32_t width = pictureWidth, height = 0, textWidth = 0;
  // width goes in as the wanted picture width and is read back as the item's. With font size 8, a
  // width of 16 and a text of 40 give 40 + 2 + 16 = 58; without text or picture there is no gap.
  lookUp.MeasureItem(nullptr, canvas, width, height, textWidth, field.GetLookUpIndex(), field.GetDisplayStyle());
  const int32_t gap = textWidth > 0 && width > 0 ? TextLabelGap(canvas.Font) : 0;
  return {textWidth + gap + std::max(width, 0), height};
}

}  // namespace

int32_t TextLabelGap(const TFont& font) { return font.Size / 5 + 1; }

TSize MeasureTextLabel(TCanvas& canvas, const TCustomQKField& field, int32_t pictureWidth, std::string_view text) {
  if (field.GetValueKind() == fvkLookUp && field.GetLookUp())
    return MeasureLookUpItem(canvas, field, *field.GetLookUp(), pictureWidth);
  const TDisplayStyle style = field.GetDisplayStyle();
  const bool given = pictureWidth >= 1;
  TSize size{0, 0};
  if (IsTextStyle(style)) size = MarkupTextExtent(canvas, text, 0, false);
  if (IsGlyphStyle(style)) {
    const TBitmap* glyph = field.GetGlyph();
    if (!glyph || glyph->Empty()) return size;
    const int32_t width = given ? pictureWidth : glyph->Width();
    if (style == dsGlyph) return {width, glyph->Height()};
    return {size.cx + width + TextLabelGap(canvas.Font), std::max(size.cy, glyph->Height())};
  }
  if (IsPictureStyle(style)) {
    if (field.GetPicture().Empty()) return size;
    // "Ś" reaches high and "y" hangs low, so the two give a full line height even where the
    // label's text is short or empty.
    const int32_t lineHeight = canvas.TextHeight("Śy"_cp);
    if (style == dsPicture) return {given ? pictureWidth : lineHeight, lineHeight};
    size.cy = std::max(size.cy, lineHeight);
    // size.cy was raised to the line height above, so a picture without a given width counts as a
    // square as tall as the line.
    return {size.cx + (given ? pictureWidth : size.cy) + TextLabelGap(canvas.Font), size.cy};
  }
  return size;
}

void DrawTextLabel(TCanvas& canvas, const TCustomQKField& field, const TTextLabelLook& look, const TRect& client,
                   std::string_view text) {
  const unsigned state = field.GetEnabled() ? 0u : kButtonFaceDisabled;
  const int32_t gap = TextLabelGap(canvas.Font);
  if (!look.Transparent) {
    canvas.Brush = {look.Color, TBrushStyle::bsSolid};
    canvas.FillRect(client);
  }
  // Set after the fill, which needs the solid brush; what follows is drawn with a clear one.
  canvas.Brush.Style = TBrushStyle::bsClear;
  TCustomLookUp* lookUp = field.GetValueKind() == fvkLookUp ? field.GetLookUp() : nullptr;
  // An index below 0 means no item to draw, so such a field goes on to the glyph, picture and text
  // below.
  if (lookUp && lookUp->GetDrawStyle() == ldsLookUpDraw && field.GetLookUpIndex() >= 0) {
    lookUp->DrawItem(nullptr, canvas, look.PictureWidth, state, look.Alignment, client, gap, field.GetLookUpIndex(),
                     look.Style);
    return;
  }
  const unsigned flags = look.WordWrap ? DT_WORDBREAK : 0u;
  const bool alone = look.Style == dsGlyph || look.Style == dsPicture;
  const std::string_view shown = alone ? std::string_view() : text;
  if (IsPictureStyle(look.Style)) {
    const TRect inner{client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1};
    DrawCatItemPicture(canvas, gap, inner, state, look.Alignment, shown, field.GetPicture(), look.PictureWidth);
  } else {
    const TBitmap* glyph = IsGlyphStyle(look.Style) ? field.GetGlyph() : nullptr;
    DrawButtonFace(canvas, gap, client, flags, look.PictureWidth, state, look.Alignment, shown, glyph);
  }
}

TRect AutoSizedBounds(const TRect& bounds, TSize size, TLookUpAlignment alignment) {
  // Spare heights of 5 and 7 give 2.5 and 3.5, which round to 2 and 4.
  const int32_t top = bounds.Top + HalfEven((bounds.Height() - size.cy) / 2.0);
  int32_t left = bounds.Left;
  if (alignment == laRightJustify)
    left = bounds.Right - size.cx;
  else if (alignment == laCenter)
    left = bounds.Left + HalfEven((bounds.Width() - size.cx) / 2.0);
  return {left, top, left + size.cx, top + size.cy};
}

}  // namespace hqz
