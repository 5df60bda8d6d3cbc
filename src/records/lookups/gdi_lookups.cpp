/*
 * Generates the items of the drawing-attribute lookups from nothing but an index. The as-layer
 * item, when switched on, takes index 0 and moves the others up by one, so FillItem subtracts
 * Extra() to get the value and IndexOfId adds it back. From the value come the caption, the id and
 * a small sample bitmap drawn by the helpers at the top. The pen lookups also paint themselves:
 * DrawItem lays out the caption and the line, and the subclass's DrawSample draws the line.
 */
#include "records/lookups/gdi_lookups.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/objects/published.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "records/base/records_messages.h"
#include "records/lookups/lookup_glyphs.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomGDILookUp, TCustomLookUp2)
HQZ_DEFINE_CLASS(TColorLookUp, TCustomGDILookUp)
HQZ_DEFINE_CLASS(TDWGColorLookUp, TColorLookUp)
HQZ_DEFINE_CLASS(TBrushStyleLookUp, TCustomGDILookUp)
HQZ_DEFINE_CLASS(TPenLookUp, TCustomGDILookUp)
HQZ_DEFINE_CLASS(TPenWidthLookUp, TPenLookUp)
HQZ_DEFINE_CLASS(TPenStyleLookUp, TPenLookUp)

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

// A black frame around the rectangle (right and bottom excluded) filled with the colour.
void FramedFill(TBitmap& glyph, const TRect& r, TColor fill) {
  // The inner fill leaves a border one pixel wide: {0, 5, 15, 10} becomes black rows 5 and 9 with
  // the colour in rows 6 to 8, columns 1 to 13.
  glyph.Fill(r, clBlack);
  glyph.Fill({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, fill);
}

// Digits of 3 x 5 pixels, drawn twice as large: the numbers of the pen samples.
constexpr std::array<uint16_t, 10> kDigits = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                              0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// The number must not be negative, since each character indexes kDigits, and two digits are the
// most that fit. A digit is 6 pixels wide with a gap of 1: "16" is 13 wide, so it starts at x 1
// and its second digit at x 8.
TBitmap NumberGlyph(int number) {
  TBitmap glyph(16, 16, kGlyphTransparent);
  const std::string text = std::to_string(number);
  const int width = static_cast<int>(text.size()) * 7 - 1;
  int x0 = (16 - width) / 2;
  for (char c : text) {
    // Bit 14 is the top left pixel and bit 0 the bottom right one, row by row.
    const uint16_t bits = kDigits[static_cast<size_t>(c - '0')];
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (bits & (1 << (14 - (row * 3 + col))))
          glyph.Fill({x0 + col * 2, 3 + row * 2, x0 + col * 2 + 2, 5 + row * 2}, clBlack);
    x0 += 7;
  }
  return glyph;
}

// Hatch of a brush style inside the rectangle, in the colour.
void Hatch(TBitmap& glyph, const TRect& r, int style, TColor color) {
  // The tests use bitmap coordinates, not offsets in the rectangle, so moving the rectangle does
  // not move the pattern. Inside {1, 1, 14, 14} style 2 sets rows 4, 8 and 12. Style 1 has no case
  // and leaves the rectangle empty.
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      bool on = false;
      switch (style) {
        case 0: on = true; break;
        case 2: on = y % 4 == 0; break;
        case 3: on = x % 4 == 0; break;
        case 4: on = (x + y) % 4 == 0; break;
        // Adding 64, a multiple of 4, keeps the sum positive within a 16-pixel glyph without
        // shifting the lines.
        case 5: on = (x - y + 64) % 4 == 0; break;
        case 6: on = x % 4 == 0 || y % 4 == 0; break;
        case 7: on = (x + y) % 4 == 0 || (x - y + 64) % 4 == 0; break;
        default: break;
      }
      if (on) glyph.SetPixel(x, y, color);
    }
}

}  // namespace

TBitmap ColorSampleGlyph(TColor color, TColorLookGlyphShape shape, bool dwg) {
  // A magenta sample gets a white ground because the usual ground is the same magenta and the two
  // would merge.
  TBitmap glyph(16, dwg ? 11 : 16, color == clFuchsia ? clWhite : kGlyphTransparent);
  if (dwg)
    FramedFill(glyph, shape == lgs_Square ? TRect{0, 0, 15, 10} : TRect{0, 3, 15, 8}, color);
  else
    FramedFill(glyph, shape == lgs_Square ? TRect{0, 0, 15, 15} : TRect{0, 5, 15, 10}, color);
  return glyph;
}

// ---- TCustomGDILookUp ----

void TCustomGDILookUp::Publish(TPropertyTable& t) {
  t.Boolean("AddByLayer", &TCustomGDILookUp::GetAddByLayer, &TCustomGDILookUp::SetAddByLayer);
}

// Switching this moves every other item by one: the first colour goes from index 0 to 1, so an
// index kept from before means another item.
void TCustomGDILookUp::SetAddByLayer(bool on) {
  if (on == addByLayer_) return;
  addByLayer_ = on;
  Changed();
}

void TCustomGDILookUp::FillAsLayer(TLookUpItemId64& item, const std::string& hint) const {
  item.StoreCaption(LoadStr(kStrAsLayer));
  item.StoreHint(hint);
  item.StoreId(-1);
  item.StoreGlyph(SharedGlyph(kGlyphAsLayer));
  // The as-layer item is always at index 0, so this equals the id the other items build from their
  // own index.
  item.GlyphId = GeneratedGlyphId(0);
}

// ---- TColorLookUp ----

void TColorLookUp::Publish(TPropertyTable& t) {
  t.Integer("GlyphShape", &TColorLookUp::GetGlyphShape, &TColorLookUp::SetGlyphShape);
  t.Boolean("RGBColors", &TColorLookUp::GetRGBColors, &TColorLookUp::SetRGBColors);
  t.Add(FieldProp<&TColorLookUp::WindowsColors>("WindowsColors", TPropKind::Boolean));
  t.Event("OnEditItems", &TColorLookUp::OnEditItems);
}

// With both options on there are 18 items: as-layer at 0, the standard colours at 1 to 16, the
// custom colour at 17.
int32_t TColorLookUp::Count() const { return Extra() + (rgbColors_ ? 1 : 0) + 16; }

void TColorLookUp::SetGlyphShape(TColorLookGlyphShape shape) {
  if (shape == glyphShape_) return;
  glyphShape_ = shape;
  Changed();
}

void TColorLookUp::SetRGBColors(bool on) {
  if (on == rgbColors_) return;
  rgbColors_ = on;
  Changed();
}

void TColorLookUp::SetCustomColor(TColor color) {
  if (color == customColor_) return;
  customColor_ = color;
  Changed();
}

int32_t TColorLookUp::IndexOfId(int32_t color) const {
  if (GetAddByLayer() && color == -1) return 0;
  const int std = StdColorIndex(color);
  if (std >= 0) return Extra() + std;
  // The search itself records the colour, hence the mutable field in a const method; Changed() is
  // not called, unlike in SetCustomColor. With RGBColors on, the index returned is the custom
  // item, which FillItem then fills with this colour.
  customColor_ = color;
  return Count() - 1;
}

int32_t TColorLookUp::IndexOfCaption(std::string_view text) const {
  const int32_t index = TCustomLookUp::IndexOfCaption(text);
  return index >= 0 ? index : IndexOfIdText(text);
}

void TColorLookUp::FillItem(int32_t index, TLookUpItemId64& item) const {
  const std::string prefix = LoadStr(kStrColorHintPrefix);
  if (index < Extra()) {
    FillAsLayer(item, prefix + LoadStr(kStrAsLayer));
    return;
  }
  // This test has to come before the table access: the custom item would give k = 16, one past the
  // standard colours. It sets no GlyphId, as its colour can change while its index stays the same.
  if (IsCustomColorIndex(index)) {
    item.StoreId(customColor_);
    if (DrawingInList) {
      item.StoreCaption(LoadStr(kStrCustomColor));
    } else {
      item.StoreCaption(std::to_string(customColor_));
      const TBitmap glyph = ColorSampleGlyph(customColor_, glyphShape_, false);
      item.StoreGlyph(&glyph);
    }
    item.StoreHint(prefix + item.GetCaption());
    return;
  }
  const int k = index - Extra();
  const TColor color = kStdColors[static_cast<size_t>(k)];
  // The caption ids must run on from kStrColorBlack in the order of kStdColors.
  item.StoreCaption(LoadStr(kStrColorBlack + k));
  item.StoreHint(prefix + item.GetCaption());
  item.StoreId(color);
  const TBitmap glyph = ColorSampleGlyph(color, glyphShape_, false);
  item.StoreGlyph(&glyph);
  item.GlyphId = GeneratedGlyphId(index);
}

// ---- TDWGColorLookUp ----

int32_t TDWGColorLookUp::IndexOfId(int32_t n) const {
  // Unlike the base class, an unknown number is refused and no custom colour is recorded. With the
  // as-layer item, 7 gives index 8, while 256 gives -1.
  if (n == -1) return GetAddByLayer() ? 0 : -1;
  return n >= 0 && n < 256 ? Extra() + n : -1;
}

void TDWGColorLookUp::FillItem(int32_t index, TLookUpItemId64& item) const {
  const std::string prefix = LoadStr(kStrColorHintPrefix);
  if (index < Extra()) {
    FillAsLayer(item, prefix + LoadStr(kStrAsLayer));
    return;
  }
  const int n = index - Extra();
  item.StoreCaption(std::to_string(n));
  item.StoreHint(prefix + item.GetCaption());
  // The id is the colour number itself; AciColor serves only to paint the sample.
  item.StoreId(n);
  const TBitmap glyph = ColorSampleGlyph(AciColor(n), GetGlyphShape(), true);
  item.StoreGlyph(&glyph);
  item.GlyphId = GeneratedGlyphId(index);
}

// ---- TBrushStyleLookUp ----

void TBrushStyleLookUp::FillItem(int32_t index, TLookUpItemId64& item) const {
  if (index < Extra()) {
    FillAsLayer(item, LoadStr(kStrAsLayer));
    return;
  }
  const int s = index - Extra();
  // The caption ids from kStrBrushSolid on and the cases in Hatch must keep the same order, since
  // s selects both.
  item.StoreCaption(LoadStr(kStrBrushSolid + s));
  item.StoreId(s);
  TBitmap glyph(16, 16, kGlyphTransparent);
  FramedFill(glyph, {0, 0, 15, 15}, kGlyphTransparent);
  // The hatch area is one pixel inside the frame on each side, so the pattern never overwrites the
  // border.
  Hatch(glyph, {1, 1, 14, 14}, s, clBlack);
  item.StoreGlyph(&glyph);
  item.GlyphId = GeneratedGlyphId(index);
}

// ---- pen widths and styles ----

TPenLookUp::TPenLookUp() {
  SetDisplayStyle(dsCaption);
  SetDrawStyle(ldsLookUpDraw);
}

void TPenLookUp::FillItem(int32_t index, TLookUpItemId64& item) const {
  if (index < Extra()) {
    FillAsLayer(item, LoadStr(kStrAsLayer));
    return;
  }
  const int v = index - Extra();
  item.StoreCaption(std::to_string(v));
  item.StoreId(v);
  const TBitmap glyph = NumberGlyph(v);
  item.StoreGlyph(&glyph);
  item.GlyphId = GeneratedGlyphId(index);
}

void TPenLookUp::MeasureItem(ILookUpItemControl* control, TCanvas& canvas, int32_t& pictureWidth, int32_t& itemHeight,
                             int32_t& textWidth, int32_t index, TDisplayStyle style) {
  // A handler takes the measuring over through the base class; otherwise the caption width is
  // measured here, and a missing item counts as 0 wide.
  if (OnMeasureItem) {
    TCustomLookUp::MeasureItem(control, canvas, pictureWidth, itemHeight, textWidth, index, style);
    return;
  }
  pictureWidth = GetPictureWidth();
  const TCustomLookUpItem* item = Items(index);
  textWidth = item ? MarkupTextWidth(canvas, item->GetCaption()) : 0;
  itemHeight = GetItemHeight(canvas);
}

void TPenLookUp::DrawItem(ILookUpItemControl* control, TCanvas& canvas, int32_t pictureWidth, TOwnerDrawState state,
                          TLookUpAlignment alignment, const TRect& rect, int32_t margin, int32_t index,
                          TDisplayStyle style) {
  // The background is filled before the handler is called, so a handler starts from a cleared
  // rectangle and then has the whole item to itself.
  canvas.FillRect(rect);
  if (OnDrawItem) {
    OnDrawItem(control, canvas, style, index, margin, rect, alignment, state, pictureWidth);
    return;
  }
  TCustomLookUpItem* item = Items(index);
  if (!item) return;
  const bool inList = control && control->IsLookUpList();
  const unsigned faceState = state & (odSelected | odGrayed | odDisabled);
  const std::string caption = item->GetCaption();
  // The as-layer item has no line to show: in a list it is text only, elsewhere the display style
  // decides between glyph, text or both.
  if (index < Extra()) {
    const bool glyphs = !inList && (IsGlyphStyle(style) || IsPictureStyle(style));
    const bool text = inList || IsTextStyle(style);
    DrawButtonFace(canvas, margin, rect, DT_NOPREFIX, glyphs ? GetPictureWidth() : -1, faceState, alignment,
                   text ? caption : std::string(), glyphs ? item->GetGlyph() : nullptr);
    return;
  }
  const int32_t value = index - Extra();
  // DrawSample replaces the canvas pen, so the old one is kept here and put back at the end.
  const TPen before = canvas.Pen;
  const TColor color = (state & odDisabled) && LineOnly() ? clGrayText : canvas.Font.Color;
  const int half = SampleHalfWidth(value);
  const int y = rect.Top + rect.Height() / 2;
  // In a list the line stands alone, without its number. Width 16 has a half width of 8, so it
  // runs from Left + 13 to Right - 13.
  if (inList || LineOnly()) {
    DrawSample(canvas, value, rect.Left + 5 + half, rect.Right - 5 - half, y, color);
  } else if (IsGlyphStyle(style) || IsPictureStyle(style)) {
    DrawButtonFace(canvas, margin + 4, rect, DT_NOPREFIX, -1, faceState, alignment, caption, nullptr);
    // The line starts after the caption: with margin 2, Left 0, width 8 (half 4) and a caption 10
    // pixels wide, at x 22.
    const int start = margin + rect.Left + 5 + half + MarkupTextWidth(canvas, caption) + 1;
    DrawSample(canvas, value, start, rect.Right - 5 - half, y, color);
  } else {
    DrawButtonFace(canvas, margin + 4, rect, DT_NOPREFIX, -1, faceState, alignment, caption, nullptr);
  }
  canvas.Pen = before;
}

int TPenWidthLookUp::SampleHalfWidth(int32_t value) const { return Round(value / 2.0); }

void TPenWidthLookUp::DrawSample(TCanvas& canvas, int32_t value, int x1, int x2, int y, TColor color) const {
  // A rectangle too narrow for the margins leaves no length, and nothing is drawn.
  if (x2 <= x1) return;
  // Width 0 is drawn one pixel wide, so it looks the same as width 1.
  canvas.Pen = TPen{color, std::max(1, static_cast<int>(value)), TPenStyle::psSolid};
  canvas.Line({x1, y}, {x2, y});
}

void TPenStyleLookUp::DrawSample(TCanvas& canvas, int32_t value, int x1, int x2, int y, TColor color) const {
  // Dash patterns in pixels, on and off in turn: solid, dash, dot, dash-dot, dash-dot-dot.
  static const std::array<std::vector<int>, 5> kPatterns = {
      std::vector<int>{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
  // The pen stays solid because the dashes are drawn as separate short lines.
  canvas.Pen = TPen{color, 1, TPenStyle::psSolid};
  const std::vector<int>& pattern = kPatterns[static_cast<size_t>(std::clamp(value, 0, 4))];
  if (pattern.empty()) {
    if (x2 > x1) canvas.Line({x1, y}, {x2, y});
    return;
  }
  size_t part = 0;
  // The step must add the current part's length before part moves on. Even parts are drawn and odd
  // ones skipped, which holds after wrapping because every pattern has an even number of parts.
  // From 0 to 40 with {18, 6} the lines are 0 to 18 and 24 to 40, the last one cut at x2.
  for (int x = x1; x < x2; x += pattern[part], part = (part + 1) % pattern.size())
    if (part % 2 == 0) canvas.Line({x, y}, {std::min(x + pattern[part], x2), y});
}

}  // namespace hqz
