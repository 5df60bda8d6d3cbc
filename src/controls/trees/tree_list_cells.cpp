/*
 * Gives the texts, the focus rule and the extra height of tree-list cells. A cell's text comes
 * from a field of the row's record, found through the column's FieldIndex and read inside
 * WithCellField; without such a field the line itself supplies the text.
 */
#include "controls/trees/tree_list_cells.h"

#include "controls/trees/tree_list_data.h"
#include "core/text/markup_text.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "records/fields/field_picture.h"

namespace hqz {
namespace {

std::string LineText(const TLinesItem& line, int32_t position) {
  if (position == 0) return line.GetPlainCaption();
  if (position == 1) return line.GetHintFirstLine();
  return {};
}

template <class Text>
std::string CellText(const TTreeListNode& node, const TTreeListColumn& column, int32_t position,
                     const TQKCustomTreeListData* data, Text text) {
  if (!node.Line()) return kNoDataObjectText;
  std::string out;
  // Position matters for the fallback alone: 0 gives the caption, 1 the first hint line, others
  // nothing.
  WithCellField(node, column, data,
                [&](TCustomQKField* field) { out = field ? text(*field) : LineText(*node.Line(), position); });
  return out;
}

}  // namespace

// The line's own edit record wins over the columns record that lines share; callers must expect
// null when there is neither.
TCustomQKDBRecord* RowRecord(TLinesItem* line, const TQKCustomTreeListData* data) {
  if (line)
    if (TCustomQKDBRecord* own = line->GetEditRecord()) return own;
  return data ? data->GetQKDBColumnsRecord() : nullptr;
}

// False means that the node has no line and the action did not run; a missing record or field
// still runs it, with null.
bool WithCellField(const TTreeListNode& node, const TTreeListColumn& column, const TQKCustomTreeListData* data,
                   const std::function<void(TCustomQKField* field)>& action) {
  TLinesItem* line = node.Line();
  if (!line) return false;
  TCustomQKDBRecord* record = RowRecord(line, data);
  TCustomQKField* field = record && column.FieldIndex >= 0 && column.FieldIndex < record->GetFieldCount()
                              ? record->GetField(column.FieldIndex)
                              : nullptr;
  if (!field) {
    action(nullptr);
    return true;
  }
  // The record may serve many lines, so the field has to be read within the action, for this
  // line's linked object, and not kept for later.
  record->DoFor(line->GetLinkedObject(), [&] { action(field); });
  return true;
}

std::string CellDisplayText(const TTreeListNode& node, const TTreeListColumn& column, int32_t position,
                            const TQKCustomTreeListData* data) {
  return CellText(node, column, position, data, [](TCustomQKField& f) { return TrimStr(f.GetDisplayText()); });
}

std::string CellValueText(const TTreeListNode& node, const TTreeListColumn& column, int32_t position,
                          const TQKCustomTreeListData* data) {
  return CellText(node, column, position, data,
                  [](TCustomQKField& f) { return RemoveLinkMarkup(MarkupToPlainText(TrimStr(f.GetText()))); });
}

bool CellCanFocus(const TCustomQKDBRecord& record, int32_t fieldIndex) {
  if (fieldIndex < 0 || fieldIndex >= record.GetFieldCount()) return false;
  const TQKField0* item = record.GetItem(fieldIndex);
  const TCustomQKField* field = record.GetField(fieldIndex);
  return item && field && field->GetEnabled() && item->GetColumnVisible() && !dynamic_cast<const TLabelField*>(field);
}

int32_t ExtraRowHeight(int32_t minRowHeight, int32_t textHeight) {
  // A minimum of 30 with a text height of 15 gives 10 extra; a text height of 25 or more gives 0.
  if (minRowHeight <= 0 || textHeight >= minRowHeight - 5) return 0;
  return minRowHeight - textHeight - 5;
}

}  // namespace hqz
