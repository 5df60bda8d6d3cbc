#pragma once
// The rows of the certificate windows' groups: a field's caption, its
// bound control (a check box for a Boolean field, a look-up combo for a
// look-up field, else an edit with the field's pull-down) and its units;
// a field that does not exist adds no row.
#include <QGridLayout>

namespace hqz {

class TCustomQKField;

// The control of the row (null without a field); Extra, when given, sits
// beside the control in place of the units.
QWidget* AddFieldRow(QGridLayout& grid, TCustomQKField* field, QWidget* extra = nullptr);

}  // namespace hqz
