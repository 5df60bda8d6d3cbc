/*
 * Picks the control for a field by the field's runtime class and appends it to the grid as a new
 * row.
 */
#include "project/gui/gains/field_grid.h"

#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"

namespace hqz {

QWidget* AddFieldRowFor(QGridLayout& grid, TCustomQKField* field) {
  // Drops three leading characters: "PF_Qint" gives "Qint". A name of three characters or fewer is
  // kept whole.
  const std::string name = field->Name().size() > 3 ? field->Name().substr(3) : field->Name();
  if (dynamic_cast<TCustomLookUpField*>(field)) return AddFieldRow<TQKDBLookUpComboBox>(grid, field, "CB_" + name);
  if (dynamic_cast<TLabelField*>(field)) {
    auto* label = BoundControl<TQKDBCaptionLabel>(grid.parentWidget(), "L_" + name, field);
    label->setMinimumHeight(36);
    grid.addWidget(label, grid.rowCount(), 0, 1, 3);
    return label;
  }
  return AddFieldRow<TQKDBEdit>(grid, field, "ED_" + name);
}

}  // namespace hqz
