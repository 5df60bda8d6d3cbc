#pragma once
// How a field-bound text label shows the field's value: what it measures
// for each display style, where its auto-sized bounds lie, and its painting.
#include <cstdint>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TCustomQKField;

// Gap between a glyph or picture and the text: size / 5 + 1 pixels.
int32_t TextLabelGap(const TFont& font);

// Width and height of the field's value shown as text (the label's text),
// glyph or picture, measured on the canvas with its font. A lookup field
// with a lookup lets the lookup measure the value's item. pictureWidth below
// 1: the natural width of the glyph or picture.
TSize MeasureTextLabel(TCanvas& canvas, const TCustomQKField& field, int32_t pictureWidth, std::string_view text);

// The bounds of size `size` that keep the vertical centre of `bounds` and the
// edge the alignment names (the horizontal centre when centred); halves
// round to even.
TRect AutoSizedBounds(const TRect& bounds, TSize size, TLookUpAlignment alignment);

struct TTextLabelLook {
  TDisplayStyle Style = dsCaption;  // the label's display style
  int32_t PictureWidth = 0;
  TLookUpAlignment Alignment = laLeftJustify;
  bool WordWrap = false;
  bool Transparent = false;
  TColor Color = clBtnFace;
};

// Paints the field's value into the client rectangle: the lookup's own item
// drawing for a lookup that draws its items, else glyph, picture and text by
// the label's display style; grey when the field is disabled.
void DrawTextLabel(TCanvas& canvas, const TCustomQKField& field, const TTextLabelLook& look, const TRect& client,
                   std::string_view text);

}  // namespace hqz
