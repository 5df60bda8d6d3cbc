/*
 * Answers an export's questions about one table cell by asking the field of its column. The
 * methods split on whether the cell's line is a header: header cells get fixed colours and caption
 * or units text, body cells the field's own values. A cell without a line counts as a body cell.
 * Field must be set before the cell is read, and colours and borders use the letter stored in
 * Style without calling the handler again.
 */
#include "records/tables/db_tab_line_data.h"

#include <algorithm>

#include "core/drawing/colours.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/fields/field_float.h"

namespace hqz {

namespace {
constexpr TColor kWhite = 0xFFFFFF;
}  // namespace

char FieldCellStyle(TCustomQKField& field) {
  if (!field.OnGetTabCellStyle) return 0;
  char style = 0;
  try {
    // A letter set before the handler raises is dropped too, since the catch returns 0 and not
    // style.
    field.OnGetTabCellStyle(field, style);
  } catch (...) {
    // A handler that fails leaves the cell without a style.
    return 0;
  }
  return style;
}

// Each call returns the same object, so a line obtained earlier changes when the next one is
// filled.
TDBTabLineData& SharedDBTabLineData() {
  static TDBTabLineData line;
  return line;
}

uint8_t TDBTabCelData::GetDisplayStyle() const { return static_cast<uint8_t>(Field->GetDisplayStyle()); }

uint8_t TDBTabCelData::GetAlignment() const {
  return IsHeaderCell() ? TCustomQKField::GetHeaderCellAlignment() : Field->GetCellAlignment();
}

int32_t TDBTabCelData::GetDisplayLength() const { return Field->GetTabWidth(); }

uint8_t TDBTabCelData::GetNumFp() const { return static_cast<uint8_t>(Field->GetNumFp()); }

TColor TDBTabCelData::GetFontColor() const {
  if (IsHeaderCell()) return Field->GetRequired() ? clWindowText : clGreen;
  switch (Style) {
    case 'E': return kWhite;
    case 'P': return clPurple;
    case 'R': return clRed;
    case 'X': return clBlue;
    case 'G': return clGreen;
    default: return Field->GetShownFontColor();
  }
}

TColor TDBTabCelData::GetBackgroundColor() const {
  if (IsHeaderCell()) return clSilver;
  // The field's own background wins over the letter, whereas in GetFontColor the letter wins over
  // the field's colour.
  if (Field->GetBackGroundColor() != clNone) return Field->GetBackGroundColor();
  if (Style == 'E') return clRed;
  if (Style == 'H') return clYellow;
  return clNone;
}

void TDBTabCelData::GetBorders(TCelBorders& borders) const {
  borders = Borders;
  // Other styles only switch AllBorders on; the single sides keep what Borders held.
  if (IsHeaderCell() || (Style != 'B' && Style != 'N')) borders.AllBorders = true;
  if (IsHeaderCell()) return;
  if (Style == 'N') {
    borders.AllBorders = borders.Left = borders.Top = borders.Right = borders.Bottom = false;
  } else if (Style == 'B') {
    borders.AllBorders = borders.Left = borders.Top = borders.Right = false;
    borders.Bottom = true;
  }
}

std::string TDBTabCelData::GetText() const { return IsHeaderCell() ? GetDisplayText() : Field->GetTabEditText(); }

std::string TDBTabCelData::GetDisplayText() const {
  if (!IsHeaderCell()) return Field->GetTabTextUnpadded();
  const std::string caption = Field->GetTabCaption();
  const int32_t width = Field->GetTabWidth();
  const std::string text = Line->Index == 0 ? caption : Field->GetUnits();
  // The longer of text and width is the target, so a long text is not cut: with width 8, "kg" asks
  // for 8 and "Temperature" for 11.
  if (width > 0) return PadStrRight(text, std::max(static_cast<int32_t>(text.size()), width), false);
  // Without a width the units take the caption's length, so "mm" under "Length" asks for 6.
  return Line->Index == 0 ? caption : PadStrRight(text, static_cast<int32_t>(caption.size()), false);
}

uint8_t TDBTabCelData::GetValueKind() const { return IsHeaderCell() ? 1 : Field->GetValueKind(); }

uint8_t TDBTabCelData::GetTextValueKind() const {
  if (IsHeaderCell() || Field->GetTabTextDisplayStyle() != texds_Text) return 1;
  return Field->GetValueKind();
}

void TDBTabCelData::GetValue(TPropValue& value) const { Field->GetAsVariant(value); }

void TDBTabCelData::GetDisplayValue(TPropValue& value) const {
  const auto* number = dynamic_cast<const TCustomFloatField*>(Field);
  const double x = number ? number->GetAsFloat() : kNoValueFloat;
  // A missing value must not be scaled, so it goes out through GetAsVariant; 0.25 with scale 100
  // gives 25.
  if (number && !IsNoValueFloat(x))
    value = x * number->GetDisplayScale();
  else
    Field->GetAsVariant(value);
}

bool TDBTabCelData::IsEmpty() const { return Field->IsEmpty(); }

bool TDBTabCelData::GetGraphic(TGraphic*& graphic, TSize& size) const {
  graphic = nullptr;
  size = {-1, -1};
  return false;
}

}  // namespace hqz
