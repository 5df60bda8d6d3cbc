#pragma once
// What a tree-list cell shows and edits. The record of a row is the record
// of the row's line, else the data's columns record; a cell is the field at
// its column's field index, read with the record linked to the line's object
// for as long as it is needed and the former link restored afterwards.
#include <cstdint>
#include <functional>
#include <string>

#include "controls/trees/tree_list_column.h"
#include "controls/trees/tree_list_node.h"

namespace hqz {

class TCustomQKDBRecord;
class TCustomQKField;
class TQKCustomTreeListData;

// The text of a node without a line.
inline constexpr const char* kNoDataObjectText = "No data object.";

// The record of the row that shows Line (null when neither has one).
TCustomQKDBRecord* RowRecord(TLinesItem* line, const TQKCustomTreeListData* data);

// Runs Action with the cell's field and the row's record linked to the
// line's object; Action gets null when the row has no record or the record
// no field at the column's index. False when there was no line.
bool WithCellField(const TTreeListNode& node, const TTreeListColumn& column, const TQKCustomTreeListData* data,
                   const std::function<void(TCustomQKField* field)>& action);

// The display text: the field's display text, trimmed. Without a field the
// line's caption (column position 0) or the first line of its hint
// (position 1), both without link markup; a node without a line shows
// kNoDataObjectText.
std::string CellDisplayText(const TTreeListNode& node, const TTreeListColumn& column, int32_t position,
                            const TQKCustomTreeListData* data);
// The value the cell sorts and compares by and hands to an editor: the
// field's text trimmed, without text and link markup; the display text when
// there is no field.
std::string CellValueText(const TTreeListNode& node, const TTreeListColumn& column, int32_t position,
                          const TQKCustomTreeListData* data);

// A cell can be focused, and then edited, when its field is enabled, its
// record item (at the field index) is shown as a column and it is no label
// field.
bool CellCanFocus(const TCustomQKDBRecord& record, int32_t fieldIndex);

// The row height that MinRowHeight adds to every row for a "Wy" text height:
// MinRowHeight - height - 5 while the text is lower than MinRowHeight - 5.
int32_t ExtraRowHeight(int32_t minRowHeight, int32_t textHeight);

}  // namespace hqz
