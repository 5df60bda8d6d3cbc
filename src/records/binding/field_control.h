#pragma once
// What a field sees of the controls that show it. The field-bound controls
// of the controls library implement this; the engine never knows them by
// class. A control registers with its field (TQKField0::AddControl) and
// leaves it (RemoveControl) when it goes away; a field that goes away calls
// FieldGone of every control still registered.
#include <cstdint>

namespace hqz {

class TQKField0;

enum TFieldControlKind : uint8_t {
  // Caption labels, group boxes, panels, bevels, shapes, labels, images:
  // they only show the field.
  fckDisplay,
  // Edits, memos, check boxes, radio buttons, combo and list boxes, check
  // box and radio groups, picture windows: they show and edit the value.
  fckInput,
};

class IFieldControl {
 public:
  virtual TFieldControlKind ControlKind() const = 0;
  // A windowed control that has its window: it takes the refresh message
  // and can take the focus.
  virtual bool HasWindow() const { return false; }
  // The refresh message (45107) a field sends before it shows itself anew.
  virtual void RefreshMessage() {}
  // Shows the field's value and appearance.
  virtual void ShowField() = 0;
  // Applies the field's caption, colours and states without the value.
  virtual void ApplyFieldAppearance() { ShowField(); }
  // False when the control refuses its current input (edit, memo, combo
  // and list boxes ask; the others accept).
  virtual bool AcceptsInput(bool /*flag*/) { return true; }
  // Writes the control's current input into the field.
  virtual void UpdateField() {}
  // False when the control cannot take the focus.
  virtual bool TakeFocus() { return false; }
  // The field goes away: the control forgets it.
  virtual void FieldGone(TQKField0& field) = 0;

 protected:
  ~IFieldControl() = default;
};

}  // namespace hqz
