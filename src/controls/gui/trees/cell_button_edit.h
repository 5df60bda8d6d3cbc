#pragma once
// The button edit of a tree-list cell: a line edit with one tool button.
// The button runs the field's pull-down, F1 (on release) the field's help;
// both hand over the edit's set-text handler, and both run with the record
// of the focused row linked to the row's object.
#include <QWidget>
#include <string>

#include "controls/gui/trees/cell_editors.h"

class QLineEdit;
class QToolButton;

namespace hqz {

class TQKDBcxButtonEdit : public QWidget {
 public:
  TQKDBcxButtonEdit(QWidget* parent, TCustomQKField& field, const TCellEditorChoice& choice, TCellRowScope rowScope);

  TCustomQKField& Field() const { return field_; }
  QLineEdit& Edit() const { return *edit_; }
  QToolButton& Button() const { return *button_; }
  std::string Text() const;
  void SetText(const std::string& text);

  // The button's click: the field's pull-down at the edit's place.
  void RunPullDown();
  // F1: the field's help.
  void RunHelp();
  // The set-text handler: Prefix followed by NewText when both are not blank
  // and NewText lacks Prefix, else NewText, becomes the text; a lookup
  // field inside a tree list takes it at once.
  void SetTextFromChoice(const std::string& newText, const std::string& prefix);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InRowScope(const std::function<void()>& action) const;

  TCustomQKField& field_;
  TCellRowScope rowScope_;
  QLineEdit* edit_ = nullptr;
  QToolButton* button_ = nullptr;
};

// The choice's read-only state, length, case, alignment and button.
void ConfigureCellButtonEdit(TQKDBcxButtonEdit& editor, const TCellEditorChoice& choice);

}  // namespace hqz
