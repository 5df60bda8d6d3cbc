#pragma once
// Which in-cell editor a tree-list cell opens for its field, and how that
// editor is set up: a check box for logical fields, a spin edit for numeric
// fields with a spin button, otherwise a button edit whose button opens the
// field's pull-down.
#include <cstdint>
#include <string>

#include "records/base/field_kinds.h"

namespace hqz {

class TCustomQKField;

enum class TCellEditorKind : uint8_t { CheckBox, IntSpin, RealSpin, ButtonEdit };

// The button of a button edit. Keep leaves the shared button edit's button
// as the previous cell set it.
enum class TCellEditorButton : uint8_t { Hidden, Ellipsis, DownArrow, Keep };

struct TCellEditorChoice {
  TCellEditorKind Kind = TCellEditorKind::ButtonEdit;
  TCellEditorButton Button = TCellEditorButton::Keep;
  bool ReadOnly = false;
  // 0: no limit.
  int32_t MaxLength = 0;
  TEditCharCase CharCase = ecNormal;
  // caLeft, caRight or caCenter; the text is always centred vertically.
  uint8_t Alignment = 0;
  // Spin edits: the field's range and step, its decimals for real values,
  // and its display and edit formats.
  double Min = 0;
  double Max = 0;
  double Step = 1;
  int32_t Decimals = 0;
  std::string DisplayFormat;
  std::string EditFormat;
};

// The editor for Field.
TCellEditorChoice ChooseCellEditor(const TCustomQKField& field);

}  // namespace hqz
