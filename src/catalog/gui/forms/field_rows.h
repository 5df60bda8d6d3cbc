#pragma once
// Rows of field-bound controls: a caption label, then per field its control
// and its units label. The item forms place them at fixed columns (the
// program's labels size themselves and give no size hint); the data windows
// put them in the rows of a grid layout.
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QGridLayout;
class QWidget;

namespace hqz {

class TCustomQKField;
class TQKDBEdit;
class TQKDBLookUpComboBox;

// The name of a field's control: Prefix and the field's name after "PF_".
std::string FieldControlName(const char* prefix, const TCustomQKField& field);

// A control of Field named as the window description names it.
template <class T>
T* BoundControl(QWidget* parent, const std::string& name, TCustomQKField* field) {
  auto* control = new T(parent);
  control->setObjectName(QString::fromStdString(name));
  control->SetQKField(field);
  return control;
}

// The caption of Field, the control Make gives (named Name) and its units in
// the next row of Grid, made in that order; the control.
QWidget* PlaceFieldRow(QGridLayout& grid, TCustomQKField* field, const std::string& name,
                       const std::function<QWidget*(QWidget* parent)>& make);

// The row of Field in Grid with a control of type T named Name.
template <class T>
T* AddFieldRow(QGridLayout& grid, TCustomQKField* field, const std::string& name) {
  return static_cast<T*>(
      PlaceFieldRow(grid, field, name, [&](QWidget* parent) { return BoundControl<T>(parent, name, field); }));
}

// The row of a field with the control its kind takes: a look-up combo box
// for a look-up field, the caption alone for a label, else an edit; the
// control (the caption for a label). Named "CB_", "L_" resp. "ED_" and the
// field's name after "PF_".
QWidget* AddFieldRowFor(QGridLayout& grid, TCustomQKField* field);

class TFieldRows {
 public:
  // Page: not owned. The columns: the caption, then per field its edit and units.
  explicit TFieldRows(QWidget& page, int top = 4, int captionWidth = 250, int editWidth = 90, int unitsWidth = 70);

  // A row: the caption of the first field (or Caption, a text label named
  // Label, when given), then the edit and units of each field; the edits.
  std::vector<TQKDBEdit*> Add(std::initializer_list<TCustomQKField*> fields, const std::string& caption = {},
                              const char* label = nullptr);
  TQKDBEdit* Add(TCustomQKField* field) { return Add({field}).front(); }
  // A row with the field's caption and a combo box over Columns edit columns.
  TQKDBLookUpComboBox* AddLookUp(TCustomQKField* field, int columns = 1);
  // A row of text labels (named Names) above the edit columns.
  void AddColumnCaptions(std::initializer_list<const char*> names, std::initializer_list<std::string> captions);
  // A row for Control over the caption and Columns edit columns.
  void AddWide(QWidget& control, int columns, int height);

  // The left edge of the edit of column K, and of the column after the last edit of a row of K fields.
  int EditLeft(int k) const;
  int Top() const { return top_; }
  // The top of the last row.
  int LastRowTop() const { return lastTop_; }

 private:
  QWidget& page_;
  int top_, lastTop_, captionWidth_, editWidth_, unitsWidth_;
};

}  // namespace hqz
