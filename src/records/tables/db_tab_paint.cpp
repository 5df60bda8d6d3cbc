// Painting of the cells of a record-bound table: every cell from the field of
// its column in the header record (header lines) or the row record (body).
#include <algorithm>
#include <cmath>

#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/text/text_utils.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_drawing.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

namespace {

int HalfOf(int dX2Char) { return static_cast<int>(std::nearbyint(dX2Char / 2.0)); }

// The cell less dX2Char at the sides and half of it at the top and bottom:
// where items, glyphs and pictures are drawn.
TRect ItemBox(const TRect& rect, int dX2Char) {
  return {rect.Left + dX2Char, rect.Top + HalfOf(dX2Char), rect.Right - dX2Char, rect.Bottom - HalfOf(dX2Char)};
}

bool HasGlyphStyle(TDisplayStyle style) {
  return style == dsGlyph || style == dsCaptionGlyph || style == dsIdStrGlyph || style == dsIdGlyph;
}

bool HasPictureStyle(TDisplayStyle style) {
  return style == dsPicture || style == dsCaptionPicture || style == dsIdStrPicture || style == dsIdPicture;
}

// The field's value drawn as an item of its lookup list. False when the
// value names no item by id (the table then draws the cell's text).
bool DrawLookUpCell(TCanvas& canvas, TCustomQKField& field, TCustomLookUp& lookUp, const TRect& rect, int dX2Char,
                    unsigned options) {
  const int32_t value = field.GetAsInteger();
  int32_t index = value;
  int32_t pictureWidth = field.GetTabPictureWidth() * 2 * dX2Char;
  if (field.GetValueMode() != vmItemIndex) {
    index = lookUp.IndexOfId(value);
    pictureWidth = 0;
    if (index < 0) return false;
  }
  lookUp.DrawItem(nullptr, canvas, pictureWidth, options, static_cast<TLookUpAlignment>(field.GetCellAlignment()),
                  ItemBox(rect, dX2Char), HalfOf(dX2Char), index, field.GetDisplayStyle());
  return true;
}

// A field of a glyph or picture display style: the glyph or picture with the
// cell's text beside it (none for the glyph or picture alone).
void DrawStyledCell(TCanvas& canvas, const TCustomQKField& field, const TRect& rect, int dX2Char, unsigned options) {
  const TDisplayStyle style = field.GetDisplayStyle();
  const TRect box = ItemBox(rect, dX2Char);
  const int margin = HalfOf(dX2Char);
  const int32_t pictureWidth = field.GetTabPictureWidth() * 2 * dX2Char;
  const uint8_t alignment = field.GetCellAlignment();
  const bool alone = style == dsGlyph || style == dsPicture;
  const std::string text = alone ? std::string() : field.ComposeTabText(true, field.GetTabTextDisplayStyle(), " ");
  if (HasGlyphStyle(style))
    DrawCellGlyphText(canvas, dX2Char, text, options, alignment, field.GetGlyph(), rect, pictureWidth);
  else if (HasPictureStyle(style))
    DrawCatItemPicture(canvas, margin, box, options, alignment, text, field.GetPicture(), pictureWidth);
}

// The cell's table text, centred on the height of "W", in the field's alignment.
void DrawTextCell(TCanvas& canvas, const TCustomQKField& field, const TRect& rect, int dX2Char) {
  const int textHeight = canvas.TextHeight("W");
  TRect box{rect.Left + HalfOf(dX2Char) + 1, rect.Top + (rect.Height() - textHeight) / 2, rect.Right - HalfOf(dX2Char),
            rect.Bottom};
  const std::string text = field.ComposeTabText(true, field.GetTabTextDisplayStyle(), " ");
  const uint8_t alignment = field.GetCellAlignment();
  unsigned format = DT_SINGLELINE | DT_NOPREFIX;
  if (alignment == caRight) format |= DT_RIGHT;
  if (alignment == caCenter) format |= DT_CENTER;
  MarkupDrawText(canvas, text, -1, box, format);
}

}  // namespace

bool TCustomDBTabData::OwnerDrawCell(TCanvas& canvas, int32_t row, TPaintLineData* ctx, bool& drawCellBorder,
                                     uint16_t style, const TRect& cellRect, int32_t dX2Char, int32_t col) {
  // The rightmost pixel is the grid line's.
  TRect rect = cellRect;
  rect.Right -= 1;
  drawCellBorder = true;
  if ((OnOwnerDrawCellExt || OnOwnerDrawCell) &&
      TCustomTabData::OwnerDrawCell(canvas, row, ctx, drawCellBorder, style, rect, dX2Char, col))
    return true;
  const bool header = (style & kPaintHeader) != 0;
  TCustomQKDBRecord* record = header ? GetQKDBRecord() : GetQKDBRowRecord();
  if (!header && record && !LinkRow(row)) record = nullptr;
  TCustomQKField* field = record && col >= 0 && col < record->VisibleFieldCount() ? record->VisibleField(col) : nullptr;
  if (!field) return false;
  const bool printing = (style & kPaintPrinting) != 0;
  const TValueStyleColours& styles = RecordsGlobals().ValueStyles;
  if (!header && !printing && !(style & kPaintFillSource)) {
    if (field->GetBackGroundColor() != clNone) {
      canvas.Brush.Color = field->GetBackGroundColor();
    } else if ((style & kPaintCellG) || field->IsDefaultValue()) {
      canvas.Font.Color = styles.DefaultValueText;
    } else if (field->GetCalculated()) {
      canvas.Brush.Color = styles.CalculatedValueBack;
    } else if (!field->GetRequired() && styles.NotRequiredValueBack != clNone) {
      canvas.Brush.Color = styles.NotRequiredValueBack;
    }
    if (field->GetShownFontColor() != clNone)
      canvas.Font.Color = field->GetShownFontColor();
    else if (style & kPaintCellG)
      canvas.Font.Color = styles.DefaultValueText;
    else if (field->GetCalculated())
      canvas.Font.Color = styles.CalculatedValueText;
    else if (!field->GetRequired())
      canvas.Font.Color = styles.NotRequiredValueText;
  }
  if (style & kPaintCurrentLine) canvas.Brush.Color = BlendColor(canvas.Brush.Color, kFlatSelectionColor, pmMask);
  const unsigned options = CellStyleToDrawOptions(style);
  if (!printing) {
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(rect);
  }
  const TFinally solidAfter([&canvas] { canvas.Brush.Style = TBrushStyle::bsSolid; });
  canvas.Brush.Style = TBrushStyle::bsClear;
  if (field->OnDraw) {
    bool useDefaultProc = false;
    field->OnDraw(*field, canvas, rect, style, useDefaultProc);
    if (!useDefaultProc) return true;
  }
  TCustomLookUp* lookUp = field->GetLookUp();
  if (header) {
    const int32_t line = ctx ? ctx->Row : 0;
    const std::string text = line == 0 ? field->GetTabCaption() : field->GetUnits();
    DrawMarkupTextCentered(canvas, text, rect, 0, kMarkupAlignCenter);
  } else if (field->GetValueKind() == fvkLookUp && lookUp && field->GetTabTextDisplayStyle() == texds_Text &&
             !field->OnGetText) {
    if (!DrawLookUpCell(canvas, *field, *lookUp, rect, dX2Char, options)) return false;
  } else if (HasGlyphStyle(field->GetDisplayStyle()) || HasPictureStyle(field->GetDisplayStyle())) {
    DrawStyledCell(canvas, *field, rect, dX2Char, options);
  } else {
    // dsIdStr and dsId draw their composed text as plain cells do.
    DrawTextCell(canvas, *field, rect, dX2Char);
  }
  return true;
}

}  // namespace hqz
