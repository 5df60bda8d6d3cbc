#pragma once
// The field-bound combo and list boxes: the user picks the field's value
// from a plain list of texts or from the field's lookup. By the field's
// value mode the value is the item's text, its position or its lookup id.
#include <cstdint>
#include <string>

#include "controls/gui/fields/field_control_base.h"
#include "records/base/field_kinds.h"
#include "records/gui/controls/look_up_combo.h"

namespace hqz {

// The value mode as the controls read it: numbers outside the three modes
// are vmDefault; without item ids vmItemId works as vmItemIndex.
class TCustomQKField;
TValueMode ChoiceModeOf(const TCustomQKField& field, bool hasIds);

class TQKDBComboBox : public TQKCustomComboBox, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBComboBox(QWidget* parent = nullptr);

  bool SetFieldDataOnExit = false;
  bool SetFieldDataOnSelChange = false;

  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;
  bool AcceptsInput(bool showMessages) override;
  // The typed or selected text; the shown text while no item is selected.
  std::string Text() const;
  void SetText(const std::string& text);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool refreshing_ = false;
  void SelChanged();
  void SelectItemOfText();

  bool showing_ = false;
};

class TQKDBListBox : public TQKCustomListBox, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBListBox(QWidget* parent = nullptr);

  bool SetFieldDataOnExit = false;
  bool SetFieldDataOnSelChange = false;

  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;
  bool AcceptsInput(bool showMessages) override;
  // The control's text: the field's display text in vmDefault.
  const std::string& Text() const { return text_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool refreshing_ = false;
  void SelChanged();

  std::string text_;
  bool showing_ = false;
};

class TQKDBLookUpComboBox : public TLookUpComboBox0, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBLookUpComboBox(QWidget* parent = nullptr);

  bool SetFieldDataOnExit = false;
  bool SetFieldDataOnSelChange = false;
  bool FieldAlignment = true;
  bool FieldDisplayStyle = true;

  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;
  bool AcceptsInput(bool showMessages) override;
  // The field's pull-down first (with LookUpDropDown); the own list when
  // the field does not handle it.
  void showPopup() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool refreshing_ = false;
  void SelChanged();
  bool FieldPullsDown() const;

  bool showing_ = false;
};

class TQKDBLookUpListBox : public TLookUpListBox0, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBLookUpListBox(QWidget* parent = nullptr);

  bool SetFieldDataOnExit = false;
  bool SetFieldDataOnSelChange = false;
  bool FieldAlignment = true;
  bool FieldDisplayStyle = true;

  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;
  bool AcceptsInput(bool showMessages) override;
  const std::string& Text() const { return text_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool refreshing_ = false;
  void SelChanged();

  std::string text_;
  bool showing_ = false;
};

}  // namespace hqz
