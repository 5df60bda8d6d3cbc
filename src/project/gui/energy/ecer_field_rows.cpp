/*
 * Appends one field's row to a certificate group's grid, with controls that all bind to the same
 * field and share the stem of its name. The field's class decides the control, and the Boolean
 * case returns early because its box carries the caption itself.
 */
#include "project/gui/energy/ecer_field_rows.h"

#include <string>

#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "records/binding/field.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"

namespace hqz {
namespace {

template <class T>
T* Bound(QWidget* parent, const std::string& name, TCustomQKField* field) {
  auto* control = new T(parent);
  control->setObjectName(QString::fromStdString(name));
  control->SetQKField(field);
  return control;
}

}  // namespace

QWidget* AddFieldRow(QGridLayout& grid, TCustomQKField* field, QWidget* extra) {
  if (!field) return nullptr;
  QWidget* parent = grid.parentWidget();
  // Removes a leading PF_ only: PF_Fwe gives Fwe, and a name without the prefix is kept whole.
  const std::string stem = field->Name().substr(field->Name().rfind("PF_") == 0 ? 3 : 0);
  // Read once before anything is added, since adding the caption raises rowCount() and would push
  // the control onto the next row.
  const int row = grid.rowCount();
  if (dynamic_cast<TCustomBooleanField*>(field)) {
    auto* box = Bound<TQKDBCheckBox>(parent, "CB_" + stem, field);
    box->SetCaption(field->GetCaption());
    box->SetFieldDataAfterClick = true;
    box->setMinimumHeight(20);
    grid.addWidget(box, row, 0, 1, 3);
    return box;
  }
  auto* caption = Bound<TQKDBCaptionLabel>(parent, "L_" + stem, field);
  caption->setMinimumSize(200, 20);
  grid.addWidget(caption, row, 0);
  QWidget* control = nullptr;
  if (dynamic_cast<TCustomLookUpField*>(field)) {
    auto* combo = Bound<TQKDBLookUpComboBox>(parent, "CB_" + stem, field);
    // A long item widens the list, not the window.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
    control = combo;
  } else {
    control = Bound<TQKDBEdit>(parent, "ED_" + stem, field);
  }
  control->setMinimumHeight(20);
  grid.addWidget(control, row, 1);
  // Both go into column 2, so an extra widget means no units label is made.
  if (extra) {
    grid.addWidget(extra, row, 2);
  } else {
    auto* units = Bound<TQKDBUnitsLabel>(parent, "U_" + stem, field);
    units->setMinimumSize(40, 20);
    grid.addWidget(units, row, 2);
  }
  return control;
}

}  // namespace hqz
