#pragma once
// Lines and cells of a record-bound table as the exports read them: a cell
// answers from the field of its column and the cell's style letter.
#include <memory>

#include "core/views/line_data_source.h"

namespace hqz {

class TCustomQKField;

// The style letter a field gives its table cell (OnGetTabCellStyle); 0
// without a handler or when the handler raises.
char FieldCellStyle(TCustomQKField& field);

class TDBTabCelData : public TCustomCelData {
 public:
  // Not owned.
  TCustomQKField* Field = nullptr;
  char Style = 0;

  uint8_t GetDisplayStyle() const override;
  // Header cells centred; body cells by the field.
  uint8_t GetAlignment() const override;
  int32_t GetDisplayLength() const override;
  uint8_t GetNumFp() const override;
  uint8_t GetContentKind() const override { return 0; }
  // Header: black for a required field, green otherwise; body: by the style
  // letter (E white, P purple, R red, X blue, G green), else the field's.
  TColor GetFontColor() const override;
  // Header: silver; body: the field's, else red for E and yellow for H.
  TColor GetBackgroundColor() const override;
  // All four sides for header cells and every style but B (bottom only) and N (none).
  void GetBorders(TCelBorders& borders) const override;
  std::string GetText() const override;
  // Header: caption or units padded as the header line has them; body: the unpadded table text.
  std::string GetDisplayText() const override;
  uint8_t GetValueKind() const override;
  uint8_t GetTextValueKind() const override;
  void GetValue(TPropValue& value) const override;
  // A float field's value times its display scale; any other value as it is.
  void GetDisplayValue(TPropValue& value) const override;
  bool IsEmpty() const override;
  // None: false, null, (-1, -1).
  bool GetGraphic(TGraphic*& graphic, TSize& size) const override;

 private:
  bool IsHeaderCell() const { return Line && Line->IsHeader == 1; }
};

class TDBTabLineData : public TCustomLineData {
 public:
  TCustomCelData* NewCell() override { return AddCell(std::make_unique<TDBTabCelData>()); }
};

// The one line that every record-bound table refills in GetLineData.
TDBTabLineData& SharedDBTabLineData();

}  // namespace hqz
