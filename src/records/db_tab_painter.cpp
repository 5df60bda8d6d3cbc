// Painting of the cells of a record-bound table: every cell from the field of
// its column in the header record (header lines) or the row record (body).
#include <algorithm>
#include <cmath>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/text/text_utils.h"
#include "records/db_tab_data.h"
#include "records/field.h"
#include "records/record.h"

namespace hqz {

// The styles are built on the first call and handed out by reference, so a changed colour shows in
// the next cell painted.
TTabCellStyles& TabCellStyles() {
  static TTabCellStyles styles;
  return styles;
}

namespace {

// Halves round to the even neighbour under the default rounding mode: 5 gives 2 (from 2.5), 7
// gives 4 (from 3.5).
int HalfOf(int dX2Char) { return static_cast<int>(std::nearbyint(dX2Char / 2.0)); }

}  // namespace

bool TCustomDBTabData::OwnerDrawCell(TCanvas& canvas, int32_t row, TPaintLineData* ctx, bool& drawCellBorder,
                                     uint16_t style, const TRect& cellRect, int32_t dX2Char, int32_t col) {
  // The rightmost pixel is the grid line's.
  TRect rect = cellRect;
  rect.Right -= 1;
  drawCellBorder = true;
  // The event handlers come first and get the narrowed rectangle. When the inherited call returns
  // true, the cell counts as painted and nothing below runs.
  if ((OnOwnerDrawCellExt || OnOwnerDrawCell) &&
      TCustomTabData::OwnerDrawCell(canvas, row, ctx, drawCellBorder, style, rect, dX2Char, col))
    return true;
  const bool header = (style & kPaintHeader) != 0;
  TCustomQKDBRecord* record = header ? GetQKDBRecord() : GetQKDBRowRecord();
  // Body cells share one row record, so it must be linked to this row before any field is read. A
  // row that cannot be linked leaves no record, and the method returns false without painting.
  if (!header && record && !LinkRow(row)) record = nullptr;
  TCustomQKField* field = record && col >= 0 && col < record->VisibleFieldCount() ? record->VisibleField(col) : nullptr;
  if (!field) return false;
  const bool printing = (style & kPaintPrinting) != 0;
  const TTabCellStyles& styles = TabCellStyles();
  // Field colours apply to body cells on screen only. The first matching case wins for the brush;
  // a default value keeps the brush and sets the font colour, which the second chain may still
  // replace.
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
    if (field->GetFontColor() != clNone)
      canvas.Font.Color = field->GetFontColor();
    else if (style & kPaintCellG)
      canvas.Font.Color = styles.DefaultValueText;
    else if (field->GetCalculated())
      canvas.Font.Color = styles.CalculatedValueText;
    else if (!field->GetRequired())
      canvas.Font.Color = styles.NotRequiredValueText;
  }
  // Blending comes after the field colours and before the fill, so the current line tints the
  // chosen background instead of hiding it.
  if (style & kPaintCurrentLine) canvas.Brush.Color = BlendColor(canvas.Brush.Color, kFlatSelectionColor, pmMask);
  if (!printing) {
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(rect);
  }
  // Text is drawn with a clear brush over the filled cell; the solid style is put back before
  // returning.
  canvas.Brush.Style = TBrushStyle::bsClear;
  const int textHeight = canvas.TextHeight("W");
  if (header) {
    // Without a context the header line counts as 0 and shows the caption; any other line shows
    // the units.
    const int32_t line = ctx ? ctx->Row : 0;
    const std::string text = line == 0 ? field->GetTabCaption() : field->GetUnits();
    DrawMarkupTextCentered(canvas, text, rect, 0, kMarkupAlignCenter);
  } else if (field->GetDisplayStyle() == dsGlyph) {
    if (const TBitmap* glyph = field->GetGlyph()) {
      // A glyph larger than the cell starts at its left or top edge: width 20 with a glyph of 16
      // gives offset 2, with a glyph of 30 offset 0.
      const int x = rect.Left + std::max(0, (rect.Width() - glyph->Width()) / 2);
      const int y = rect.Top + std::max(0, (rect.Height() - glyph->Height()) / 2);
      canvas.Draw(x, y, *glyph);
    }
  } else {
    // With dX2Char 6 the text starts 4 pixels inside the left edge and ends 3 before the right
    // one.
    TRect box{rect.Left + HalfOf(dX2Char) + 1, rect.Top + (rect.Height() - textHeight) / 2,
              rect.Right - HalfOf(dX2Char), rect.Bottom};
    const std::string text = field->ComposeTabText(true, field->GetTabTextDisplayStyle(), " ");
    const uint8_t alignment = field->GetCellAlignment();
    unsigned format = DT_SINGLELINE | DT_NOPREFIX;
    if (alignment == caRight) format |= DT_RIGHT;
    if (alignment == caCenter) format |= DT_CENTER;
    MarkupDrawText(canvas, text, -1, box, format);
  }
  canvas.Brush.Style = TBrushStyle::bsSolid;
  return true;
}

}  // namespace hqz
