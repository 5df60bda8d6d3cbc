/*
 * Gives the default answers for cells, lines and data sources. A cell derives its kind, alignment
 * and colour through its own virtual getters, so overriding one getter also changes the answers
 * built on it. A data source presets a count and lets an assigned handler change it by reference.
 */
#include "core/views/line_data_source.h"

#include <limits>

#include "core/base/exception.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {

// ---- cells ----

uint8_t TCustomCelData::GetKind() const {
  if (Kind != ckOfLine) return Kind;
  // Resolved at each call, so the cell follows later changes of the line's IsHeader.
  return Line && Line->IsHeader == 1 ? ckHeader : ckBody;
}

uint8_t TCustomCelData::GetAlignment() const {
  // The top bit is ignored: 0x82 aligns right just as 2 does.
  switch (GetValueKind() & 0x7F) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 10: return caRight;
    case 6:
    case 12: return caCenter;
    default: return caLeft;
  }
}

uint8_t TCustomCelData::GetContentKind() const {
  switch (GetDisplayStyle()) {
    case 1:
    case 2:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: return 2;
    default: return 0;
  }
}

TColor TCustomCelData::GetBackgroundColor() const { return GetKind() == ckHeader ? clSilver : clWindow; }

bool TCustomCelData::IsEmpty() const { return IsBlankStr(GetText()); }

bool TCustomCelData::GetGraphic(TGraphic*& graphic, TSize& size) const {
  graphic = nullptr;
  size = {1, std::numeric_limits<int32_t>::min()};
  return false;
}

// ---- lines ----

TCustomCelData* TCustomLineData::AddCell(std::unique_ptr<TCustomCelData> cell) {
  if (!cell) return nullptr;
  // Must precede the move, which leaves cell null. The returned pointer survives growth of the
  // vector but not Clear.
  cell->Line = this;
  cells_.push_back(std::move(cell));
  return cells_.back().get();
}

TCustomCelData& TCustomLineData::Cells(int32_t i) const {
  if (i < 0 || i >= CellCount()) RaiseRangeError();
  return *cells_[static_cast<size_t>(i)];
}

// ---- data source ----

HQZ_DEFINE_CLASS(TLinesDataSource, TCompare)

int32_t TLinesDataSource::GetCount() {
  int32_t count = 0;
  if (OnGetCount) OnGetCount(*this, count);
  return count;
}

bool TLinesDataSource::SetCurrentLine(int32_t index, int32_t count) {
  // The caller's count is the bound, not GetCount; a count of 0 rejects every index.
  if (index < 0 || index >= count) return false;
  currentLine_ = index;
  return true;
}

int32_t TLinesDataSource::GetMinPrnLines(int32_t index) {
  int32_t count = 1;
  if (OnGetMinPrnLines) OnGetMinPrnLines(*this, index, count);
  return count;
}

int32_t TLinesDataSource::GetRowPrnLinesNo(int32_t index, int32_t cXChar, int32_t lineHeight, int32_t freeLines,
                                           int32_t bodyWidth) {
  int32_t count = 1;
  if (OnGetRowPrnLinesNo) OnGetRowPrnLinesNo(*this, index, cXChar, lineHeight, freeLines, bodyWidth, count);
  return count;
}

}  // namespace hqz
