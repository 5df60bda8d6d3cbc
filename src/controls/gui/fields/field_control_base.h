#pragma once
// What every field-bound control shares: its QKField (a field or a field
// container, kept as assigned), the bound field derived from it on every use,
// the visibility rule, the two refresh entry points the field calls, the error
// boxes of the controls that take one kind of field only, and the bracket
// around an input control's write into its field.
//
// A bound control is a Qt widget that also derives from TFieldControlBase and
// hands the base its widget. The program has no designer: a control without a
// bound field is always at run time.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "records/binding/field_control.h"

namespace hqz {

class TCustomQKField;
class TQKField0;

// The fields a control takes.
enum TFieldKindRule : uint8_t {
  fkrAny,      // any typed field, or a container of one
  fkrBoolean,  // TCustomBooleanField
  fkrInteger,  // TQKIntegerField0
  fkrLookUp,   // TCustomLookUpField
};

// The error box texts of the restricted controls.
inline constexpr const char* kWrongFieldTypeText = "Wrong field type";
inline constexpr const char* kNotIntegerFieldText = "Not TQKIntegerField0 or TQKFieldContainer field type";
inline constexpr const char* kNotLookUpFieldText = "Not TCustomLookUpField or TQKFieldContainer field type";
// The text of the rule's error box; null for fkrAny, which refuses nothing.
const char* WrongFieldText(TFieldKindRule rule);
// Whether a typed field is of the rule's kind.
bool FieldOfKind(const TCustomQKField& field, TFieldKindRule rule);

// The visibility rule: the field is Visible, and not (HideContrtolsIfEmpty and
// empty), and not (HideContrtolsIfDefaultValue and showing its default).
bool VisibleByFieldRule(const TCustomQKField& field);

class TFieldControlBase : public IFieldControl {
 public:
  TFieldControlBase(const TFieldControlBase&) = delete;
  TFieldControlBase& operator=(const TFieldControlBase&) = delete;

  // ---- binding ----
  // The object assigned, as assigned.
  TQKField0* GetQKField() const { return qkField_; }
  // Nothing when Value resolves to the current bound field (a container of
  // it included). A restricted control refuses a Value that is neither
  // nothing, a field of its kind nor a container with its error box and
  // keeps its binding. Otherwise the control leaves its bound field's list,
  // keeps Value, joins the new bound field's list and shows the field.
  void SetQKField(TQKField0* value);
  // The field Value stands for in this control: a typed field itself, a
  // container's inner field; for a restricted control only one of its kind;
  // null otherwise.
  TCustomQKField* BoundFieldOf(TQKField0* value) const;
  TCustomQKField* BoundField() const { return BoundFieldOf(qkField_); }
  TFieldKindRule KindRule() const { return rule_; }

  // ---- following the field ----
  // With a bound field: visibility by the rule and, with followEnabled,
  // Enabled from the field; true. Without one the control is hidden; false.
  bool FollowField(bool followEnabled);

  // ---- refresh entry points ----
  // The field's value changed (RefreshControls with the value kind).
  virtual void ShowFieldValue() = 0;
  // A property of the field changed (the state kind); the display controls
  // have one refresh for both kinds.
  virtual void ShowFieldState() { ShowFieldValue(); }

  // ---- write-back (input controls) ----
  // True while the control writes into its field: the refresh that the
  // write causes must not overwrite the control meanwhile.
  bool Busy() const { return busy_; }
  // Nothing without a bound field or while busy. Else runs Write on the
  // bound field with Busy set (cleared also when Write throws); afterwards,
  // when the field now shows its default value, the control shows the
  // field again (ShowFieldValue).
  void WriteToField(const std::function<void(TCustomQKField& field)>& write);
  // The last refresh found the field showing its default value: an
  // untouched default is never written back.
  bool ShowsDefault() const { return showsDefault_; }
  void SetShowsDefault(bool on) { showsDefault_ = on; }
  // The user entered the control since it last showed the field.
  bool Entered() const { return entered_; }
  void SetEntered(bool on) { entered_ = on; }
  // The bound field's DoControlEnter / DoControlExit with this control;
  // nothing without a bound field.
  void FieldControlEnter();
  void FieldControlExit();

  // ---- IFieldControl ----
  TFieldControlKind ControlKind() const override { return kind_; }
  // A windowed control whose Qt window exists.
  bool HasWindow() const override;
  // The recreate message has no Qt counterpart.
  void RefreshMessage() override {}
  // Both first follow a container whose inner field changed to its new list.
  void ShowField() final;
  void ApplyFieldAppearance() final;
  bool TakeFocus() override;
  // The assigned container or the bound field goes away: the control
  // forgets it and hides, touching the dying field no more.
  void FieldGone(TQKField0& field) override;

  QWidget& Widget() const { return widget_; }

 protected:
  // Windowed: the control has a window of its own (graphic controls such as
  // labels, bevels and images have none).
  TFieldControlBase(QWidget& widget, TFieldControlKind kind, bool windowed, TFieldKindRule rule = fkrAny);
  // Leaves the bound field's list.
  ~TFieldControlBase();

 private:
  QWidget& widget_;
  TFieldControlKind kind_;
  bool windowed_;
  TFieldKindRule rule_;
  TQKField0* qkField_ = nullptr;  // not owned
  // Joins the lists of the assigned container and of the bound field, and
  // leaves those it is in for others.
  void Rejoin();

  // The lists the control is in: the bound field's when it joined, and an
  // assigned container's, which tells the control when it goes away and
  // when its inner field changes.
  TCustomQKField* joined_ = nullptr;      // not owned
  TQKField0* joinedContainer_ = nullptr;  // not owned
  bool busy_ = false;
  bool showsDefault_ = false;
  bool entered_ = false;
};

}  // namespace hqz
