/*
 * Keeps a control and its field connected in both directions. SetQKField stores the object, Rejoin
 * enters the control in the lists of the bound field and of an assigned container, and the field
 * then calls back through ShowField, ApplyFieldAppearance and FieldGone. BoundField is worked out
 * anew on each use, while joined_ remembers which field's list the control is in; Rejoin brings
 * the two together.
 */
#include "controls/gui/fields/field_control_base.h"

#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "records/binding/field.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"

namespace hqz {

const char* WrongFieldText(TFieldKindRule rule) {
  switch (rule) {
    case fkrBoolean: return kWrongFieldTypeText;
    case fkrInteger: return kNotIntegerFieldText;
    case fkrLookUp: return kNotLookUpFieldText;
    default: return nullptr;
  }
}

bool FieldOfKind(const TCustomQKField& field, TFieldKindRule rule) {
  switch (rule) {
    case fkrBoolean: return dynamic_cast<const TCustomBooleanField*>(&field) != nullptr;
    case fkrInteger: return dynamic_cast<const TQKIntegerField0*>(&field) != nullptr;
    case fkrLookUp: return dynamic_cast<const TCustomLookUpField*>(&field) != nullptr;
    default: return true;
  }
}

bool VisibleByFieldRule(const TCustomQKField& field) {
  if (!field.GetVisible()) return false;
  if (field.HasOption(TQKField0::kOptHideContrtolsIfEmpty) && field.IsEmpty()) return false;
  return !(field.HasOption(TQKField0::kOptHideContrtolsIfDefaultValue) && field.IsDefaultValue());
}

TFieldControlBase::TFieldControlBase(QWidget& widget, TFieldControlKind kind, bool windowed, TFieldKindRule rule)
    : widget_(widget), kind_(kind), windowed_(windowed), rule_(rule) {}

// Leaves the container's list as well as the field's, so that neither calls a control that no
// longer exists.
TFieldControlBase::~TFieldControlBase() {
  if (joined_) joined_->RemoveControl(this);
  if (joinedContainer_) joinedContainer_->RemoveControl(this);
}

TCustomQKField* TFieldControlBase::BoundFieldOf(TQKField0* value) const {
  TCustomQKField* field = value ? value->AsField() : nullptr;
  if (!field || rule_ == fkrAny) return field;
  return FieldOfKind(*field, rule_) ? field : nullptr;
}

void TFieldControlBase::SetQKField(TQKField0* value) {
  TCustomQKField* field = BoundFieldOf(value);
  // Two null fields count as no change only for the same object: assigning an empty container to
  // an unbound control goes on, so that the control joins it and can follow a later inner field.
  if (field == BoundField() && (field || value == qkField_)) return;
  // An fkrInteger control given a field of another kind stops here with its binding kept; a
  // container holding such a field is accepted and leaves BoundField null.
  if (value && !field && !value->AsContainer() && rule_ != fkrAny) {
    ShowError(WrongFieldText(rule_));
    return;
  }
  qkField_ = value;
  Rejoin();
  ShowFieldValue();
}

void TFieldControlBase::Rejoin() {
  TCustomQKField* field = BoundField();
  if (field != joined_) {
    if (joined_) joined_->RemoveControl(this);
    joined_ = field;
    if (field) field->AddControl(this);
  }
  TQKField0* container = qkField_ && qkField_->AsContainer() ? qkField_ : nullptr;
  if (container != joinedContainer_) {
    if (joinedContainer_) joinedContainer_->RemoveControl(this);
    joinedContainer_ = container;
    if (container) container->AddControl(this);
  }
}

void TFieldControlBase::ShowField() {
  Rejoin();
  ShowFieldValue();
}

void TFieldControlBase::ApplyFieldAppearance() {
  Rejoin();
  ShowFieldState();
}

bool TFieldControlBase::FollowField(bool followEnabled) {
  TCustomQKField* field = BoundField();
  if (!field) {
    widget_.setVisible(false);
    return false;
  }
  widget_.setVisible(VisibleByFieldRule(*field));
  if (followEnabled) widget_.setEnabled(field->GetEnabled());
  return true;
}

void TFieldControlBase::WriteToField(const std::function<void(TCustomQKField& field)>& write) {
  TCustomQKField* field = BoundField();
  if (!field || busy_) return;
  // A nested WriteToField now returns at once. The callback must leave the field alive, as it is
  // read again below.
  busy_ = true;
  try {
    write(*field);
  } catch (...) {
    busy_ = false;
    throw;
  }
  busy_ = false;
  // busy_ is already cleared, so this refresh is not mistaken for one caused by the write.
  if (field->IsDefaultValue()) ShowFieldValue();
}

void TFieldControlBase::FieldControlEnter() {
  if (TCustomQKField* field = BoundField()) field->DoControlEnter(this);
}

void TFieldControlBase::FieldControlExit() {
  if (TCustomQKField* field = BoundField()) field->DoControlExit(this);
}

// Testing the attribute does not create the window, which winId() would.
bool TFieldControlBase::HasWindow() const { return windowed_ && widget_.testAttribute(Qt::WA_WState_Created); }

bool TFieldControlBase::TakeFocus() { return windowed_ && TrySetFocus(&widget_); }

// Only clears pointers and never calls RemoveControl on the dying object. When just the inner
// field goes, qkField_ keeps the container and a later Rejoin can bind its new field. When the
// container goes, joined_ keeps the inner field until the next Rejoin, the field's own FieldGone
// or the destructor.
void TFieldControlBase::FieldGone(TQKField0& field) {
  bool gone = false;
  if (joined_ && static_cast<TQKField0*>(joined_) == &field) {
    joined_ = nullptr;
    gone = true;
  }
  if (joinedContainer_ == &field) {
    joinedContainer_ = nullptr;
    qkField_ = nullptr;
    gone = true;
  }
  if (qkField_ == &field) qkField_ = nullptr;
  if (gone) widget_.setVisible(false);
}

}  // namespace hqz
