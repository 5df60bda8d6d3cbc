/*
 * Qt widgets that mirror one record field in both directions. Each constructor registers the
 * widget with its field and shows it once; later refreshes by the field call ShowField, and user
 * input goes back through the field's setters. The field pointer turns null when the field goes
 * first, so ShowField and UpdateField test it before use.
 */
#include "project/gui/energy/field_controls_qt.h"

#include <QSignalBlocker>

#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

TFieldBinding::TFieldBinding(TCustomQKField& field) : field_(&field) { field.AddControl(this); }

TFieldBinding::~TFieldBinding() {
  if (field_) field_->RemoveControl(this);
}

// Clearing the pointer also keeps the destructor from calling RemoveControl on a field that no
// longer exists.
void TFieldBinding::FieldGone(TQKField0& /*field*/) { field_ = nullptr; }

// The field must still be bound here; each ShowField returns before this call when it is not.
void TFieldBinding::ShowState(QWidget& widget) const {
  widget.setVisible(field_->GetVisible());
  widget.setEnabled(!field_->GetReadOnly());
}

// ---- check box ----

TFieldCheckBox::TFieldCheckBox(TCustomQKField& field, QWidget* parent) : QCheckBox(parent), TFieldBinding(field) {
  setText(ToQString(field.GetCaption()));
  connect(this, &QCheckBox::toggled, this, [this](bool on) {
    if (Field()) Field()->SetAsBoolean(on);
  });
  ShowField();
}

void TFieldCheckBox::ShowField() {
  if (!Field()) return;
  {
    // setChecked emits toggled on a change, which would write the value just read back into the
    // field.
    const QSignalBlocker quiet(this);
    setChecked(Field()->GetAsBoolean());
  }
  ShowState(*this);
  if (OnShown) OnShown();
}

// ---- combo box ----

TFieldComboBox::TFieldComboBox(TCustomQKField& field, QWidget* parent) : QComboBox(parent), TFieldBinding(field) {
  connect(this, &QComboBox::activated, this, [this](int) { UpdateField(); });
  ShowField();
}

void TFieldComboBox::ShowField() {
  if (!Field()) return;
  {
    const QSignalBlocker quiet(this);
    clear();
    if (const TCustomLookUp* lookUp = Field()->GetLookUp())
      for (int32_t i = 0; i < lookUp->Count(); ++i)
        if (const TCustomLookUpItem* item = lookUp->Items(i)) addItem(ToQString(item->GetCaption()), item->GetId());
    // findData gives -1 when no item has the field's id; the combo then shows no selection and
    // UpdateField writes nothing.
    setCurrentIndex(findData(Field()->GetAsInteger()));
  }
  ShowState(*this);
  if (OnShown) OnShown();
}

void TFieldComboBox::UpdateField() {
  if (Field() && currentIndex() >= 0) Field()->SetAsInteger(currentData().toInt());
}

// ---- line edit ----

TFieldLineEdit::TFieldLineEdit(TCustomQKField& field, QWidget* parent) : QLineEdit(parent), TFieldBinding(field) {
  connect(this, &QLineEdit::editingFinished, this, [this] { UpdateField(); });
  ShowField();
}

void TFieldLineEdit::ShowField() {
  if (!Field()) return;
  {
    const QSignalBlocker quiet(this);
    setText(ToQString(Field()->GetDisplayText()));
  }
  ShowState(*this);
  if (OnShown) OnShown();
}

void TFieldLineEdit::UpdateField() {
  // toStdString gives UTF-8, so the text is converted to code page 1250 for the field.
  if (Field() && !Field()->GetReadOnly()) Field()->SetAsString(ToCp1250(text().toStdString()));
}

}  // namespace hqz
