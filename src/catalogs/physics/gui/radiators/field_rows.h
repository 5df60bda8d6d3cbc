#pragma once
// Rows of field-bound controls placed on a page at fixed columns: a caption
// label, then per field an edit and its units label. The program's labels
// size themselves and give no size hint, so the item forms place them by
// hand rather than through layouts.
#include <initializer_list>
#include <string>
#include <vector>

class QWidget;

namespace hqz {

class TCustomQKField;
class TQKDBEdit;
class TQKDBLookUpComboBox;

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
