#pragma once
// Controls bound to one field of a record: each registers with its field,
// shows the field's value, read-only state and visibility whenever the
// field refreshes its controls, and writes what the user enters back into
// the field. A field that goes away leaves its control unbound.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "records/binding/field_control.h"

namespace hqz {

class TCustomQKField;

// The registration every bound control shares.
class TFieldBinding : public IFieldControl {
 public:
  explicit TFieldBinding(TCustomQKField& field);
  ~TFieldBinding();
  TFieldBinding(const TFieldBinding&) = delete;
  TFieldBinding& operator=(const TFieldBinding&) = delete;

  TFieldControlKind ControlKind() const override { return fckInput; }
  bool HasWindow() const override { return true; }
  void FieldGone(TQKField0& field) override;
  // The bound field; null once it went away.
  TCustomQKField* Field() const { return field_; }
  // Runs after the control showed its field anew.
  std::function<void()> OnShown;

 protected:
  // The visibility and read-only state of the field on Widget.
  void ShowState(QWidget& widget) const;

 private:
  TCustomQKField* field_;  // not owned
};

// A Boolean field: its caption beside the box.
class TFieldCheckBox : public QCheckBox, public TFieldBinding {
  Q_OBJECT
 public:
  explicit TFieldCheckBox(TCustomQKField& field, QWidget* parent = nullptr);
  void ShowField() override;
};

// A look-up field: the captions of its look-up's items.
class TFieldComboBox : public QComboBox, public TFieldBinding {
  Q_OBJECT
 public:
  explicit TFieldComboBox(TCustomQKField& field, QWidget* parent = nullptr);
  void ShowField() override;
  void UpdateField() override;
};

// A text or number field: the shown text, taken when the edit is finished.
class TFieldLineEdit : public QLineEdit, public TFieldBinding {
  Q_OBJECT
 public:
  explicit TFieldLineEdit(TCustomQKField& field, QWidget* parent = nullptr);
  void ShowField() override;
  void UpdateField() override;
};

}  // namespace hqz
