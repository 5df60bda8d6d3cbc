#pragma once
// The rows of field-bound controls the project's data windows lay out in a
// grid: the field's caption, its control and its units; and a watcher that
// runs a handler whenever a field shows itself anew (its value changed), for
// the windows whose pages follow a variant field.
#include <QGridLayout>
#include <QWidget>
#include <functional>
#include <string>

#include "controls/gui/fields/db_labels.h"
#include "records/binding/field.h"
#include "records/binding/field_control.h"

namespace hqz {

// A control of the field named as the window description names it.
template <class T>
T* BoundControl(QWidget* parent, const std::string& name, TCustomQKField* field) {
  auto* control = new T(parent);
  control->setObjectName(QString::fromStdString(name));
  control->SetQKField(field);
  return control;
}

// The caption, the control and the units of Field in the next row of Grid.
template <class T>
T* AddFieldRow(QGridLayout& grid, TCustomQKField* field, const std::string& name) {
  QWidget* parent = grid.parentWidget();
  const std::string short_name = field ? field->Name().substr(3) : name;
  const int row = grid.rowCount();
  auto* caption = BoundControl<TQKDBCaptionLabel>(parent, "L_" + short_name, field);
  caption->setMinimumSize(200, 20);
  grid.addWidget(caption, row, 0);
  T* control = BoundControl<T>(parent, name, field);
  grid.addWidget(control, row, 1);
  auto* units = BoundControl<TQKDBUnitsLabel>(parent, "U_" + short_name, field);
  units->setMinimumSize(50, 20);
  grid.addWidget(units, row, 2);
  return control;
}

// The row of a field with the control its kind takes: a look-up combo box
// for a look-up field, the caption alone for a label, else an edit; the
// control (the caption for a label). Named "CB_", "L_" resp. "ED_" and the
// field's name after "PF_".
QWidget* AddFieldRowFor(QGridLayout& grid, TCustomQKField* field);

// Calls Shown after the field showed itself anew; leaves the field when
// either goes.
class TFieldWatch : public IFieldControl {
 public:
  TFieldWatch(TCustomQKField* field, std::function<void()> shown) : field_(field), shown_(std::move(shown)) {
    if (field_) field_->AddControl(this);
  }
  ~TFieldWatch() {
    if (field_) field_->RemoveControl(this);
  }
  TFieldWatch(const TFieldWatch&) = delete;
  TFieldWatch& operator=(const TFieldWatch&) = delete;
  TFieldControlKind ControlKind() const override { return fckDisplay; }
  void ShowField() override {
    if (shown_) shown_();
  }
  void FieldGone(TQKField0&) override { field_ = nullptr; }

 private:
  TCustomQKField* field_;
  std::function<void()> shown_;
};

}  // namespace hqz
