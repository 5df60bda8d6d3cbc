/*
 * Measures and paints lookup items, and holds the one set of hooks and flags that the lookups
 * share. MeasureItem works out sizes for one item at a time and adds them to what the caller has
 * gathered so far; DrawItem then paints with the resulting width. Both let the lookup's own
 * handlers take part: the measuring handler runs last, while a drawing handler replaces the
 * painting here altogether. Without one, DrawItem sends picture styles to DrawCatItemPicture,
 * which uses the painter hook from the globals, and the other styles to a button face.
 */
#include "records/lookups/lookup_drawing.h"

#include <algorithm>
#include <string>

#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/drawing/markup.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/base/scope_guards.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_globals.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {

// Built on the first call, so it can be used from other static initialisers too. Callers share and
// may change the same object.
TLookUpGlobals& LookUpGlobals() {
  static TLookUpGlobals globals;
  return globals;
}

// Assigns defaults over the same object, so references obtained earlier stay valid. The pointers
// in it are not owned, so they are dropped and not freed.
void ResetLookUpGlobals() { LookUpGlobals() = TLookUpGlobals{}; }

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The rectangle of the picture's size fitted into the box, keeping its
// proportions, centred.
TRect FitInto(const TRect& box, int width, int height) {
  // This also keeps the divisions below away from zero. The result is an empty rectangle at the
  // box's corner.
  if (width <= 0 || height <= 0 || box.Width() <= 0 || box.Height() <= 0) return {box.Left, box.Top, box.Left, box.Top};
  // The smaller ratio decides, so both sides fit, and a small picture is enlarged. A 40 x 20
  // picture in a 30 x 30 box has ratios 0.75 and 1.5; 0.75 gives 30 x 15, placed 7 pixels below
  // the box's top.
  const double scale = std::min(static_cast<double>(box.Width()) / width, static_cast<double>(box.Height()) / height);
  // A very flat or narrow picture keeps at least one pixel: 1000 x 2 in a 30 x 30 box would
  // otherwise round to a height of 0.
  const int w = std::max(1, Round(width * scale));
  const int h = std::max(1, Round(height * scale));
  const int left = box.Left + (box.Width() - w) / 2;
  const int top = box.Top + (box.Height() - h) / 2;
  return {left, top, left + w, top + h};
}

// An item without an id shows empty text, not the number that marks the missing value.
std::string IdText(int32_t id) { return id == kNoValueInt ? std::string() : std::to_string(id); }

// The stored size of the lookup, else of a sub-lookup's parent, when at least 1.
int32_t StoredOrParent(const TCustomLookUp& lookUp, int32_t TCustomLookUp::*size) {
  // The member pointer lets one function serve both PictureWidth and ItemHeight. Only the direct
  // parent is asked, not the parent's own parent; 0 means that neither has a size.
  if (lookUp.*size >= 1) return lookUp.*size;
  if (const auto* sub = dynamic_cast<const TSubLookUp*>(&lookUp); sub && sub->GetLookUp())
    if (sub->GetLookUp()->*size >= 1) return sub->GetLookUp()->*size;
  return 0;
}

}  // namespace

void DrawCatItemPicture(TCanvas& canvas, int32_t margin, const TRect& rect, uint32_t state, uint8_t alignment,
                        std::string_view text, const TItemPicture& picture, int32_t columnWidth) {
  // A negative width counts as no column, so the text then starts 2 pixels after the margin.
  const int column = std::max(0, columnWidth);
  const TRect box{rect.Left + margin, rect.Top + 1, rect.Left + margin + column, rect.Bottom - 1};
  // The painter gets the whole column box and does its own fitting, whereas a glyph is fitted
  // here. An object without an installed painter falls through to the glyph, if there is one.
  if (picture.Object && LookUpGlobals().PictureObjectPainter) {
    LookUpGlobals().PictureObjectPainter(canvas, box, *picture.Object);
  } else if (picture.Glyph && !picture.Glyph->Empty()) {
    const TBitmap& glyph = *picture.Glyph;
    canvas.StretchDraw(FitInto(box, glyph.Width(), glyph.Height()), glyph, glyph.Pixel(0, glyph.Height() - 1));
  }
  if (text.empty()) return;
  // The canvas is shared with the caller, so the font colour is put back after drawing. The return
  // for empty text comes before any change.
  const TColor before = canvas.Font.Color;
  if (state & (odGrayed | odDisabled)) canvas.Font.Color = clGrayText;
  const int height = MarkupTextHeight(canvas, text);
  // Centres the text by its measured height: 14 pixels of text in a 20 pixel row start 3 pixels
  // down. The right margin is taken off here, the left one is already in the box.
  TRect textBox{box.Right + 2, rect.Top + (rect.Height() - height) / 2, rect.Right - margin, rect.Bottom};
  const uint8_t align = alignment == laRightJustify ? kMarkupAlignRight
                        : alignment == laCenter     ? kMarkupAlignCenter
                                                    : kMarkupAlignLeft;
  DrawMarkupTextRect(canvas, text, textBox, align, DT_NOPREFIX, 1.0);
  canvas.Font.Color = before;
}

TColor LookUpItemColor(bool selected, bool flat, bool light) {
  // The light flag has an effect only for a selected item in the flat look.
  if (!selected) return flat ? clWindow : clBtnFace;
  if (!flat) return clHighlight;
  return NearestScreenColor(light ? ShiftColor(clHighlight, 206, 183, 125) : ShiftColor(clHighlight, 172, 153, 104));
}

TColor LookUpItemTextColor(bool selected, bool flat, bool marked) {
  // A selected item in the flat look goes on to the next line, so it keeps the same text colour as
  // when it is not selected.
  if (selected && !flat) return clHighlightText;
  return marked ? SysColor(2) : clWindowText;
}

// ---- the lookup's measuring and drawing ----

int32_t TCustomLookUp::GetItemHeight(TCanvas& canvas) const {
  // A stored height wins outright, even when it is below the minimums for pictures and glyphs.
  if (ItemHeight > 0) return ItemHeight;
  const TDisplayStyle style = displayStyle_;
  // The sample has an accent above a capital and a descender, so the height covers both extremes.
  // Styles without text start from 0 and get their height from the lines below.
  int32_t h = style == dsGlyph || style == dsPicture ? 0 : canvas.TextHeight("Śy"_cp);
  if (IsPictureStyle(style)) h = std::max(h, 30);
  if (IsGlyphStyle(style)) h = std::max(h, GetImages() ? GetImages()->Height() : 16);
  return h;
}

void TCustomLookUp::MeasureItem(ILookUpItemControl* control, TCanvas& canvas, int32_t& pictureWidth,
                                int32_t& itemHeight, int32_t& textWidth, int32_t index, TDisplayStyle style) {
  // Code that reads the lookup's own style during the measuring, such as GetItemHeight, sees the
  // requested style; the former one returns when the method ends.
  const TScopedValue restore(displayStyle_, style);

  if (TCustomLookUpItem* item = ItemAt(index)) {
    int32_t textw = 0, texth = 0, picw = 0, pich = 0;
    const bool inList = control && control->IsLookUpList();
    auto measureCaption = [&] {
      const TSize size = MarkupTextExtent(canvas, item->GetCaption(), 0, false);
      textw = size.cx;
      texth = size.cy;
    };
    auto measureGlyph = [&] {
      if (const TBitmap* glyph = item->GetGlyph(); glyph && !glyph->Empty()) {
        picw = glyph->Width();
        pich = glyph->Height();
      }
    };
    auto measurePicture = [&] {
      if (item->GetPicture().Empty()) return;
      // Pictures are measured as squares. Outside a list the side is the text height, so
      // measureCaption has to run before this in the combined style.
      picw = pich = inList ? 30 : texth;
    };
    switch (style) {
      case dsCaption: measureCaption(); break;
      case dsGlyph: measureGlyph(); break;
      case dsCaptionGlyph:
        measureCaption();
        measureGlyph();
        break;
      case dsPicture: measurePicture(); break;
      case dsCaptionPicture:
        measureCaption();
        measurePicture();
        break;
      default: break;  // id styles measure nothing here
    }
    // Only ever grows, so calling this for each item in turn leaves the widest text.
    textWidth = std::max(textWidth, textw);
    texth = std::max(texth, pich);
    // A width or height of 1 or more passed in is kept, so the first item that yields a size sets
    // it for those after it. With both the passed and the stored height 0, a 13 pixel caption
    // beside a 30 pixel picture gives 30.
    if (pictureWidth < 1) {
      const int32_t stored = StoredOrParent(*this, &TCustomLookUp::PictureWidth);
      pictureWidth = stored >= 1 ? stored : picw;
    }
    if (itemHeight < 1) {
      const int32_t stored = StoredOrParent(*this, &TCustomLookUp::ItemHeight);
      itemHeight = stored >= 1 ? stored : texth;
    }
  }
  // Runs even when the index has no item, with the sizes as they stand by then.
  if (OnMeasureItem) OnMeasureItem(control, canvas, style, index, textWidth, itemHeight, pictureWidth);
}

void TCustomLookUp::DrawItem(ILookUpItemControl* control, TCanvas& canvas, int32_t pictureWidth, TOwnerDrawState state,
                             TLookUpAlignment alignment, const TRect& rect, int32_t margin, int32_t index,
                             TDisplayStyle style) {
  // The handler comes before the item check, so it is also called for an index without an item.
  if (OnDrawItem) {
    OnDrawItem(control, canvas, style, index, margin, rect, alignment, state, pictureWidth);
    return;
  }
  TCustomLookUpItem* item = ItemAt(index);
  if (!item) return;
  const bool inList = control && control->IsLookUpList();
  // For a lookup list the getters are not called, so their handlers do not run, and the column
  // width is 0.
  const TBitmap* glyph = inList ? nullptr : item->GetGlyph();
  const TItemPicture picture = inList ? TItemPicture{} : item->GetPicture();
  const int32_t w = inList ? 0 : pictureWidth > 0 ? pictureWidth : GetPictureWidth();
  // The button face gets just these three state bits; DrawCatItemPicture is given the full state.
  const unsigned faceState = state & (odSelected | odGrayed | odDisabled);
  auto face = [&](const std::string& text, int32_t column, const TBitmap* bitmap) {
    DrawButtonFace(canvas, margin, rect, DT_NOPREFIX, column, faceState, alignment, text, bitmap);
  };
  auto pictureFace = [&](const std::string& text) {
    DrawCatItemPicture(canvas, margin, rect, state, alignment, text, picture, w);
  };
  switch (style) {
    case dsCaption: face(item->GetCaption(), -1, nullptr); break;
    case dsGlyph: face({}, w, glyph); break;
    case dsCaptionGlyph: face(item->GetCaption(), w, glyph); break;
    case dsIdStr: face(item->GetIdStr(), -1, nullptr); break;
    case dsIdStrGlyph: face(item->GetIdStr(), w, glyph); break;
    case dsId: face(IdText(item->GetId()), -1, nullptr); break;
    case dsIdGlyph: face(IdText(item->GetId()), -1, glyph); break;
    case dsPicture: pictureFace({}); break;
    case dsCaptionPicture: pictureFace(item->GetCaption()); break;
    case dsIdStrPicture: pictureFace(item->GetIdStr()); break;
    case dsIdPicture: pictureFace(IdText(item->GetId())); break;
  }
}

}  // namespace hqz
