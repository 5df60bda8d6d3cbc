#pragma once
// The field-bound combo and list boxes: the user picks the field's value
// from a plain list of texts or from the field's lookup. By the field's
// value mode the value is the item's text, its position or its lookup id.
#include <cstdint>
#include <string>

#include "controls/gui/fields/field_control_base.h"
#include "records/base/field_kinds.h"
#include "records/gui/controls/look_up_combo.h"

class QFocusEvent;

namespace hqz {

// The value mode as the controls read it: numbers outside the three modes
// are vmDefault; without item ids vmItemId works as vmItemIndex.
class TCustomQKField;
TValueMode ChoiceModeOf(const TCustomQKField& field, bool hasIds);

// The protocol the four choice controls share over their Qt base (a combo
// or a list box): the two write-back switches, the refreshes guarded
// against the control's own write and against a refresh while one runs,
// the hand-back by value mode, the required check, and the order of
// entering and leaving. What each control shows, chooses and looks like
// comes from the hooks.
template <class TBase>
class TQKDBChoice : public TBase, public TFieldControlBase {
 public:
  bool SetFieldDataOnExit = false;
  bool SetFieldDataOnSelChange = false;

  // Nothing while busy; without a field the control hides; else the value
  // (ShowValue, with Showing set), then the state, then ValueShown.
  void ShowFieldValue() override;
  // Nothing while busy, without a field or while it runs already: hint,
  // help, visibility and enabled state, then ShowOwnState, then a repaint.
  void ShowFieldState() override;
  // Nothing without a field, while busy or while the control shows the
  // field's untouched default: the choice handed back by the value mode.
  void UpdateField() override;
  // A required field wants a chosen item.
  bool AcceptsInput(bool showMessages) override;

 protected:
  explicit TQKDBChoice(QWidget* parent);

  // ---- the control's value and state ----
  virtual void ShowValue(TCustomQKField& field) = 0;
  virtual void ShowOwnState(TCustomQKField& field) = 0;
  // What ShowFieldValue remembers before the value is shown and reports
  // after the state is; nothing by default.
  virtual void ValueShowing() {}
  virtual void ValueShown() {}
  // True while ShowValue runs: the selection changes it makes are no user's.
  bool Showing() const { return showing_; }

  // ---- the choice handed back ----
  // Whether the items have lookup ids (vmItemId works as vmItemIndex without).
  virtual bool HasIds() const { return false; }
  virtual int32_t ItemId(int32_t /*index*/) const { return 0; }
  virtual int32_t ChosenIndex() const = 0;
  virtual int32_t ItemCount() const = 0;
  virtual std::string ChosenText() const = 0;

  // ---- entering and leaving ----
  // The look on entering and after leaving (both with a field).
  virtual void TakeEnteredLook(TCustomQKField& /*field*/) {}
  virtual void TakeLeftLook(TCustomQKField& /*field*/) {}
  // Before the hand-back on leaving: the item matching the control's text.
  virtual void PrepareExit(TCustomQKField* field) = 0;
  void focusInEvent(QFocusEvent* event) override;
  // PrepareExit, the hand-back with SetFieldDataOnExit, the base's leaving,
  // then the left look and the field's exit event.
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool refreshing_ = false;
  bool showing_ = false;
};

extern template class TQKDBChoice<TQKCustomComboBox>;
extern template class TQKDBChoice<TQKCustomListBox>;
extern template class TQKDBChoice<TLookUpComboBox0>;
extern template class TQKDBChoice<TLookUpListBox0>;

// The two choice controls over the field's lookup: items with ids, and the
// display style, colours and alignment taken from the field.
template <class TBase>
class TQKDBLookUpChoice : public TQKDBChoice<TBase> {
 public:
  bool FieldAlignment = true;
  bool FieldDisplayStyle = true;

 protected:
  using TQKDBChoice<TBase>::TQKDBChoice;
  bool HasIds() const override { return this->LookUp() != nullptr; }
  int32_t ItemId(int32_t index) const override { return this->Id(index); }
  int32_t ItemCount() const override { return this->Count(); }
  // The effective colours, with FieldDisplayStyle.
  void TakeEnteredLook(TCustomQKField& field) override;
  // With FieldDisplayStyle the field's display style and the effective
  // colours; with FieldAlignment its alignment.
  void ShowLookUpLook(TCustomQKField& field);
};

extern template class TQKDBLookUpChoice<TLookUpComboBox0>;
extern template class TQKDBLookUpChoice<TLookUpListBox0>;

class TQKDBComboBox : public TQKDBChoice<TQKCustomComboBox> {
  Q_OBJECT
 public:
  explicit TQKDBComboBox(QWidget* parent = nullptr);

  // The typed or selected text; the shown text while no item is selected.
  std::string Text() const;
  void SetText(const std::string& text);

 protected:
  void ShowValue(TCustomQKField& field) override;
  void ShowOwnState(TCustomQKField& field) override;
  // The change event fires when the index or the text changed.
  void ValueShowing() override;
  void ValueShown() override;
  int32_t ChosenIndex() const override { return currentIndex(); }
  int32_t ItemCount() const override { return count(); }
  std::string ChosenText() const override { return Text(); }
  void TakeEnteredLook(TCustomQKField& field) override;
  void TakeLeftLook(TCustomQKField& field) override;
  void PrepareExit(TCustomQKField* field) override;

 private:
  void SelChanged();
  void SelectItemOfText();

  int32_t indexBefore_ = -1;
  std::string textBefore_;
};

class TQKDBListBox : public TQKDBChoice<TQKCustomListBox> {
  Q_OBJECT
 public:
  explicit TQKDBListBox(QWidget* parent = nullptr);

  // The control's text: the field's display text in vmDefault.
  const std::string& Text() const { return text_; }

 protected:
  void ShowValue(TCustomQKField& field) override;
  void ShowOwnState(TCustomQKField& field) override;
  int32_t ChosenIndex() const override;
  int32_t ItemCount() const override { return count(); }
  std::string ChosenText() const override;
  void PrepareExit(TCustomQKField* field) override;

 private:
  void SelChanged();

  std::string text_;
};

class TQKDBLookUpComboBox : public TQKDBLookUpChoice<TLookUpComboBox0> {
  Q_OBJECT
 public:
  explicit TQKDBLookUpComboBox(QWidget* parent = nullptr);

  // The field's pull-down first (with LookUpDropDown); the own list when
  // the field does not handle it.
  void showPopup() override;

 protected:
  void ShowValue(TCustomQKField& field) override;
  void ShowOwnState(TCustomQKField& field) override;
  // The change event fires, while visible, when the index changed.
  void ValueShowing() override { indexBefore_ = currentIndex(); }
  void ValueShown() override;
  int32_t ChosenIndex() const override { return currentIndex(); }
  std::string ChosenText() const override { return Text(); }
  void TakeLeftLook(TCustomQKField& field) override;
  void PrepareExit(TCustomQKField* field) override;
  // The closed face shows the field's display text, and the field's glyph
  // when the item has none or the field gives its own (OnGetGlyph).
  std::string FaceText(int32_t index) const override;
  const TBitmap* FaceGlyph(int32_t index) const override;

 private:
  void SelChanged();
  bool FieldPullsDown() const;

  int32_t indexBefore_ = -1;
};

class TQKDBLookUpListBox : public TQKDBLookUpChoice<TLookUpListBox0> {
  Q_OBJECT
 public:
  explicit TQKDBLookUpListBox(QWidget* parent = nullptr);

  const std::string& Text() const { return text_; }

 protected:
  void ShowValue(TCustomQKField& field) override;
  void ShowOwnState(TCustomQKField& field) override { ShowLookUpLook(field); }
  int32_t ChosenIndex() const override;
  std::string ChosenText() const override;
  void TakeLeftLook(TCustomQKField& field) override { TakeEnteredLook(field); }
  void PrepareExit(TCustomQKField* field) override;

 private:
  void SelChanged();

  std::string text_;
};

}  // namespace hqz
