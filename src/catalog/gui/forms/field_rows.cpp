/*
 * Builds rows of controls for record fields in two ways. The free functions append a row to a grid
 * layout: PlaceFieldRow adds caption, control and units, and AddFieldRowFor picks the control from
 * the field's class. TFieldRows instead places controls at pixel positions on a page: a row method
 * saves top_ in lastTop_, places its controls at that height and moves top_ down. Rows therefore
 * come out in call order.
 */
#include "catalog/gui/forms/field_rows.h"

#include <QGridLayout>

#include "catalog/gui/forms/cat_item_form.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "records/binding/field.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

namespace {
constexpr int kRowHeight = 24;
constexpr int kEditHeight = 21;
constexpr int kGap = 4;
constexpr int kLeft = 4;

}  // namespace

// "PF_" is dropped only at the start: "CB_" with "PF_Width" gives "CB_Width", while a name without
// it is kept whole.
std::string FieldControlName(const char* prefix, const TCustomQKField& field) {
  const std::string& name = field.Name();
  return prefix + (name.rfind("PF_", 0) == 0 ? name.substr(3) : name);
}

QWidget* PlaceFieldRow(QGridLayout& grid, TCustomQKField* field, const std::string& name,
                       const std::function<QWidget*(QWidget* parent)>& make) {
  QWidget* parent = grid.parentWidget();
  // Read once, because adding the caption makes the grid grow and a second read would put the
  // control a row lower.
  const int row = grid.rowCount();
  const std::string shortName = field ? FieldControlName("", *field) : name;
  auto* caption = BoundControl<TQKDBCaptionLabel>(parent, "L_" + shortName, field);
  caption->setMinimumSize(200, 20);
  grid.addWidget(caption, row, 0);
  QWidget* control = make(parent);
  grid.addWidget(control, row, 1);
  auto* units = BoundControl<TQKDBUnitsLabel>(parent, "U_" + shortName, field);
  units->setMinimumSize(50, 20);
  grid.addWidget(units, row, 2);
  return control;
}

// The field must not be null: both casts would fail and the last line dereferences it for the
// name. A label field has no value to edit, so its caption spans all three columns.
QWidget* AddFieldRowFor(QGridLayout& grid, TCustomQKField* field) {
  if (dynamic_cast<TCustomLookUpField*>(field))
    return AddFieldRow<TQKDBLookUpComboBox>(grid, field, FieldControlName("CB_", *field));
  if (dynamic_cast<TLabelField*>(field)) {
    auto* label = BoundControl<TQKDBCaptionLabel>(grid.parentWidget(), FieldControlName("L_", *field), field);
    label->setMinimumHeight(36);
    grid.addWidget(label, grid.rowCount(), 0, 1, 3);
    return label;
  }
  return AddFieldRow<TQKDBEdit>(grid, field, FieldControlName("ED_", *field));
}

TFieldRows::TFieldRows(QWidget& page, int top, int captionWidth, int editWidth, int unitsWidth)
    : page_(page),
      top_(top),
      lastTop_(top),
      captionWidth_(captionWidth),
      editWidth_(editWidth),
      unitsWidth_(unitsWidth) {}

int TFieldRows::EditLeft(int k) const {
  // With the default widths edit 0 starts at 4 + 250 + 4 = 258 and a column takes 90 + 4 + 70 + 4
  // = 168, so edit 1 starts at 426.
  return kLeft + captionWidth_ + kGap + k * (editWidth_ + kGap + unitsWidth_ + kGap);
}

// The caption text is used only when a label name is given. An empty field list still takes up a
// row but returns no edits.
std::vector<TQKDBEdit*> TFieldRows::Add(std::initializer_list<TCustomQKField*> fields, const std::string& caption,
                                        const char* label) {
  lastTop_ = top_;
  if (label) {
    auto* text = NewControl<TQKLabel>(&page_, label);
    text->Caption = caption;
    text->setGeometry(kLeft, top_ + 3, captionWidth_, kEditHeight - 3);
  } else if (fields.size() > 0) {
    auto* captionLabel = NewControl<TQKDBCaptionLabel>(&page_, FieldControlName("L_", **fields.begin()).c_str());
    captionLabel->SetQKField(*fields.begin());
    captionLabel->move(kLeft, top_ + 3);
  }
  std::vector<TQKDBEdit*> edits;
  int k = 0;
  for (TCustomQKField* field : fields) {
    auto* edit = NewControl<TQKDBEdit>(&page_, FieldControlName("ED_", *field).c_str());
    edit->SetQKField(field);
    edit->SetFieldDataOnExit = true;
    edit->setGeometry(EditLeft(k), top_, editWidth_, kEditHeight);
    // A units width of 0 leaves the units labels out, though EditLeft still counts both gaps.
    if (unitsWidth_ > 0) {
      auto* units = NewControl<TQKDBUnitsLabel>(&page_, FieldControlName("U_", *field).c_str());
      units->SetQKField(field);
      units->move(EditLeft(k) + editWidth_ + kGap, top_ + 3);
    }
    edits.push_back(edit);
    ++k;
  }
  top_ += kRowHeight;
  return edits;
}

TQKDBLookUpComboBox* TFieldRows::AddLookUp(TCustomQKField* field, int columns) {
  lastTop_ = top_;
  auto* captionLabel = NewControl<TQKDBCaptionLabel>(&page_, FieldControlName("L_", *field).c_str());
  captionLabel->SetQKField(field);
  captionLabel->move(kLeft, top_ + 3);
  auto* combo = NewControl<TQKDBLookUpComboBox>(&page_, FieldControlName("CB_", *field).c_str());
  combo->SetQKField(field);
  // By default one column gives 426 - 258 - 4 = 164, the width of an edit, a gap and its units.
  combo->setGeometry(EditLeft(0), top_, EditLeft(columns) - EditLeft(0) - kGap, kEditHeight);
  top_ += kRowHeight;
  return combo;
}

void TFieldRows::AddColumnCaptions(std::initializer_list<const char*> names,
                                   std::initializer_list<std::string> captions) {
  lastTop_ = top_;
  auto name = names.begin();
  int k = 0;
  for (const std::string& caption : captions) {
    // Names may run out before the captions do; the remaining labels get an empty name.
    auto* text = NewControl<TQKLabel>(&page_, name == names.end() ? "" : *name++);
    text->Caption = caption;
    text->setGeometry(EditLeft(k), top_ + 3, editWidth_ + kGap + unitsWidth_, kEditHeight - 3);
    ++k;
  }
  top_ += kRowHeight;
}

void TFieldRows::AddWide(QWidget& control, int columns, int height) {
  lastTop_ = top_;
  control.setGeometry(kLeft, top_, EditLeft(columns) - kLeft - kGap, height);
  // Keeps the 3 pixels that separate normal rows: a height of 21 advances by 24, a height of 100
  // by 103.
  top_ += height + kRowHeight - kEditHeight;
}

}  // namespace hqz
