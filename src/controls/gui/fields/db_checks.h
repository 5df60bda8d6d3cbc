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

class TQKDBCheckBox : public TQKCustomExtCheckBox, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBCheckBox(QWidget* parent = nullptr);
  bool SetFieldDataAfterClick = false;
  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;

 protected:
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
class TQKDBRadioButton : public QRadioButton, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBRadioButton(QWidget* parent = nullptr);
  bool SetFieldDataAfterClick = false;
  bool GetChecked() const { return isChecked(); }
  void SetChecked(bool checked);
  TLeftRight GetAlignment() const { return alignment_; }
  void SetAlignment(TLeftRight alignment);
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;
  // The button's click: OnClick, then the write with SetFieldDataAfterClick.
  void Click();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void nextCheckState() override;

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

class TQKDBCheckBoxGroup : public TCustomQKCheckBoxGroup, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBCheckBoxGroup(QWidget* parent = nullptr);
  bool SetFieldDataOnExit = false;
  bool SetFieldDataOnClick = false;
  bool GetItemsFormLookUp() const { return itemsFormLookUp_; }
  // Turned on with a bound field that has a lookup, the lines come from it at once.
  void SetItemsFormLookUp(bool on);
  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;

 protected:
  void DoGroupClick() override;

 private:
  bool itemsFormLookUp_ = false;
  TGroupFocusWatch focus_;
};

class TQKDBRadioGroup : public TCustomQKRadioGroup, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBRadioGroup(QWidget* parent = nullptr);
  bool SetFieldDataOnExit = false;
  bool SetFieldDataOnClick = false;
  bool GetItemsFormLookUp() const { return itemsFormLookUp_; }
  void SetItemsFormLookUp(bool on);
  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;

 protected:
  void DoGroupClick() override;

 private:
  bool itemsFormLookUp_ = false;
  TGroupFocusWatch focus_;
};

// The lines of a group taken from the field's lookup: caption, "|", hint;
// none without a lookup.
std::vector<std::string> LookUpLines(const TCustomQKField& field);
// The field's integer as the check-box group's set: widened with its sign.
uint64_t GroupSetOfFieldValue(int32_t value);
// The set's low 32 bits as the field's integer.
int32_t FieldValueOfGroupSet(uint64_t set);

}  // namespace hqz
