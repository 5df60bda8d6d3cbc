/*
 * Turns a field's settings into an editor choice by early returns: logical fields leave first,
 * then everything edited as text, so range, step and formats are filled in for spin edits alone.
 */
#include "controls/trees/cell_editor_choice.h"

#include "records/binding/field.h"

namespace hqz {

TCellEditorChoice ChooseCellEditor(const TCustomQKField& field) {
  TCellEditorChoice choice;
  choice.ReadOnly = field.GetReadOnly();
  choice.Alignment = field.GetCellAlignment();
  const uint8_t kind = field.GetValueKind();
  if (kind == fvkBoolean) {
    choice.Kind = TCellEditorKind::CheckBox;
    return choice;
  }
  choice.MaxLength = field.GetMaxLength();
  choice.CharCase = field.GetCharCase();
  // A spin edit needs both a numeric kind and a spin button; a text field with a spin button lands
  // here too and takes the Keep case.
  if (!IsNumericValueKind(kind) || field.GetBtnStyle() != btnsSpin) {
    choice.Kind = TCellEditorKind::ButtonEdit;
    switch (field.GetBtnStyle()) {
      case btnsNo: choice.Button = TCellEditorButton::Hidden; break;
      case btnsDots: choice.Button = TCellEditorButton::Ellipsis; break;
      case btnsArrowDown:
      case btnsArrowUp:
      case btnsArrowRight:
      case BtnsArrowLeft: choice.Button = TCellEditorButton::DownArrow; break;
      case btnsSpin: choice.Button = TCellEditorButton::Keep; break;
    }
    return choice;
  }
  // Numeric kinds outside this set get the real-valued spin edit.
  const bool integral = (kind >= 2 && kind <= 5) || kind == 8 || kind == 9;
  choice.Kind = integral ? TCellEditorKind::IntSpin : TCellEditorKind::RealSpin;
  choice.Min = field.GetMinValue();
  choice.Max = field.GetMaxValue();
  choice.Step = field.GetIncrement();
  choice.Decimals = field.GetNumFp();
  choice.DisplayFormat = field.GetDisplayFormat();
  choice.EditFormat = field.GetEditFormat();
  return choice;
}

}  // namespace hqz
