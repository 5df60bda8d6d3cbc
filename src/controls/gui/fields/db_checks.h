#pragma once
// The field-bound check boxes, radio button and groups: the painted check
// boxes and the radio button edit a Boolean field, the check-box group an
// integer field as bits (the low 32 travel; the field's value is widened
// with its sign), the radio group a lookup field as the checked line.
#include <QRadioButton>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/gui/checks/button_groups.h"
#include "controls/gui/checks/qk_check_box.h"
#include "controls/gui/fields/field_control_base.h"

namespace hqz {

// What the bound check boxes and the radio button share over their button:
// the checked state shown from and written to a Boolean field.
template <class TBase>
class TQKDBBooleanButton : public TBase, public TFieldControlBase {
 public:
  // Hand the state back after every click.
  bool SetFieldDataAfterClick = false;
  // Nothing while busy; the field's value checks the button, then the
  // state follows; without a field the button hides.
  void ShowFieldValue() override;
  // The field's value becomes the checked state.
  void UpdateField() override;

 protected:
  explicit TQKDBBooleanButton(QWidget* parent);
  virtual bool CheckedState() const = 0;
  virtual void ShowChecked(bool checked) = 0;
};

extern template class TQKDBBooleanButton<TQKCustomExtCheckBox>;
extern template class TQKDBBooleanButton<QRadioButton>;

class TQKDBCheckBox : public TQKDBBooleanButton<TQKCustomExtCheckBox> {
  Q_OBJECT
 public:
  explicit TQKDBCheckBox(QWidget* parent = nullptr);
  void ShowFieldState() override;

 protected:
  bool CheckedState() const override { return GetChecked(); }
  void ShowChecked(bool checked) override { SetChecked(checked); }
  // OnChange is held back while the base clicks, and fires once after the write.
  void DoClick() override;
  // The colours the field sets; without a field at run time whether the box hides.
  virtual void ApplyFieldColours(const TCustomQKField& field);
  virtual bool HidesWithoutField() const { return true; }
};

class TQKDBExtCheckBox : public TQKDBCheckBox {
  Q_OBJECT
 public:
  using TQKDBCheckBox::TQKDBCheckBox;

 protected:
  void ApplyFieldColours(const TCustomQKField& field) override;
  bool HidesWithoutField() const override { return false; }
};

enum class TLeftRight : uint8_t { taLeftJustify, taRightJustify };

// A radio button without Qt's auto-exclusivity: checking one unchecks the
// other bound radio buttons of its parent, which do not write their fields.
class TQKDBRadioButton : public TQKDBBooleanButton<QRadioButton> {
  Q_OBJECT
 public:
  explicit TQKDBRadioButton(QWidget* parent = nullptr);
  bool GetChecked() const { return isChecked(); }
  void SetChecked(bool checked);
  TLeftRight GetAlignment() const { return alignment_; }
  void SetAlignment(TLeftRight alignment);
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  void ShowFieldState() override;
  // The button's click: OnClick, then the write with SetFieldDataAfterClick.
  void Click();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void nextCheckState() override;
  bool CheckedState() const override { return GetChecked(); }
  // Through SetChecked, so that checking unchecks the siblings and clicks.
  void ShowChecked(bool checked) override { SetChecked(checked); }

 private:
  TLeftRight alignment_ = TLeftRight::taRightJustify;
};

// Entering and leaving a group: the focus comes to or goes from the group or
// one of its buttons.
class TGroupFocusWatch : public QObject {
  Q_OBJECT
 public:
  TGroupFocusWatch(QWidget& group, std::function<void()> entered, std::function<void()> left);

 private:
  QWidget& group_;
  std::function<void()> entered_;
  std::function<void()> left_;
};

// What the two bound groups share over their group: the write-back
// switches, the lines from the field's lookup, the state from the field,
// the click's write, and the field's enter and exit events.
template <class TBase>
class TQKDBButtonGroup : public TBase, public TFieldControlBase {
 public:
  bool SetFieldDataOnExit = false;
  bool SetFieldDataOnClick = false;
  bool GetItemsFormLookUp() const { return itemsFormLookUp_; }
  // Turned on with a bound field that has a lookup, the lines come from it at once.
  void SetItemsFormLookUp(bool on);
  // Caption, hint, help, visibility and enabled state from the field.
  void ShowFieldState() override;

 protected:
  TQKDBButtonGroup(QWidget* parent, TFieldKindRule rule);
  // The group's click, then the write with SetFieldDataOnClick.
  void DoGroupClick() override;

 private:
  bool itemsFormLookUp_ = false;
  TGroupFocusWatch focus_;
};

extern template class TQKDBButtonGroup<TCustomQKCheckBoxGroup>;
extern template class TQKDBButtonGroup<TCustomQKRadioGroup>;

class TQKDBCheckBoxGroup : public TQKDBButtonGroup<TCustomQKCheckBoxGroup> {
  Q_OBJECT
 public:
  explicit TQKDBCheckBoxGroup(QWidget* parent = nullptr);
  void ShowFieldValue() override;
  void UpdateField() override;
};

class TQKDBRadioGroup : public TQKDBButtonGroup<TCustomQKRadioGroup> {
  Q_OBJECT
 public:
  explicit TQKDBRadioGroup(QWidget* parent = nullptr);
  void ShowFieldValue() override;
  void UpdateField() override;
};

// The lines of a group taken from the field's lookup: caption, "|", hint;
// none without a lookup.
std::vector<std::string> LookUpLines(const TCustomQKField& field);
// The field's integer as the check-box group's set: widened with its sign.
uint64_t GroupSetOfFieldValue(int32_t value);
// The set's low 32 bits as the field's integer.
int32_t FieldValueOfGroupSet(uint64_t set);

}  // namespace hqz
