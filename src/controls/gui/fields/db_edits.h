#pragma once
// The field-bound edit and memos: the numeric edit and the memo of the
// controls library with every rule taken from the bound field. They show the
// field's value or formula, and hand the typed text back through the
// field's own check, so that a text the field refuses never reaches it.
#include <cstdint>
#include <string>

#include "controls/gui/edits/qk_memo.h"
#include "controls/gui/fields/field_control_base.h"
#include "controls/gui/numbers/qk_num_edit.h"

namespace hqz {

// What the bound edit and memo share over their base (the numeric edit or
// the memo of the controls library): the switches, the parts of the base
// taken from the field, help and pull-down through the field, the state
// refresh's common steps, the hand-back bracket, and the reaction to typing.
template <class TBase>
class TQKDBTextInput : public TBase, public TFieldControlBase {
 public:
  // The edit: leaving runs its own exit processing (evaluation, range
  // check, exit event) before the text is handed back. The memo: leaving
  // hands the text back.
  bool SetFieldDataOnExit = false;
  bool FieldAlignment = true;
  bool FieldDisplayStyle = true;

  // Nothing while busy, without a field or while it runs already (reading
  // the field may refresh its controls again): help, most length,
  // read-only, visibility, enabled, the field's hint while the input is
  // valid, the shows-default flag, the normal look, the display style, the
  // effective colours and the alignment; then ShowOwnState and a repaint.
  void ShowFieldState() override;
  // Nothing while the shows-default flag is set (an untouched default is
  // never stored), without a field or while busy; else WriteInput.
  void UpdateField() override;

  // ---- the base's parts, from the field while one is bound ----
  std::string GetErrorMsg() const override;
  TColor GetErrorColor() const override;
  uint8_t GetValueKind() const override;
  std::string GetValueCaption() const override;
  bool GetRequired() const override;
  TSetTextMode GetSetTextMode() const override;
  void SetSetTextMode(TSetTextMode mode) override;
  // The field's help with the control and its text; the base's own when
  // the field does not handle it.
  void DoHelp() override;
  // Nothing when read-only; else the focus, pending events, then the
  // field's pull-down; the base's own when the field does not handle it.
  void DoPullDown(int32_t x, int32_t y, int32_t w, int32_t h) override;

 protected:
  // Created invisible: the first refresh decides.
  explicit TQKDBTextInput(QWidget* parent);
  virtual void ShowOwnState(TCustomQKField& field) = 0;
  // The text handed to the field.
  virtual void WriteInput(TCustomQKField& field) = 0;
  // A typed change: the placeholder appears or goes with an empty or one
  // character text; the shows-default flag is cleared.
  void TextEdited();
  void Repaint();

 private:
  bool refreshing_ = false;
};

extern template class TQKDBTextInput<TQKCustomNumEdit>;
extern template class TQKDBTextInput<TQKCustomMemo>;

class TQKDBEdit : public TQKDBTextInput<TQKCustomNumEdit> {
  Q_OBJECT
 public:
  explicit TQKDBEdit(QWidget* parent = nullptr);

  void ShowFieldValue() override;
  // The value check: the required check for a required field, else the
  // ordinary one (a calculated field's text refreshed first).
  bool AcceptsInput(bool showMessages) override;

  // ---- the numeric edit's parts, from the field while one is bound ----
  TBtnStyle GetBtnStyle() const override;
  std::string GetBoolTexts(int index) const override;
  TCustomLookUp* GetLookUp() const override;
  TCustomCat* GetCat() const override;
  int32_t GetLookUpItemIndex() const override;
  TReturnStr GetLookUpReturnStr() const override;
  double GetValMin() const override;
  double GetValMax() const override;
  int GetNumLen() const override;
  int GetNumFP() const override;
  double GetIncrement() const override;
  std::string GetDisplayText() const override;
  const TBitmap* GetGlyph() override;

 protected:
  void DoEnter() override;
  void DoExit() override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The formula switch and a calculated field's check.
  void ShowOwnState(TCustomQKField& field) override;
  void WriteInput(TCustomQKField& field) override;
  // The error marking: the error colour, the hint switched on, an error beep
  // and the error hint.
  void MarkInputError();

 private:
  // A calculated field's value as formula and text.
  void RefreshCalculated();
  std::string HandedBackText() const;
};

class TQKDBMemo : public TQKDBTextInput<TQKCustomMemo> {
  Q_OBJECT
 public:
  explicit TQKDBMemo(QWidget* parent = nullptr);

  void ShowFieldValue() override;
  bool AcceptsInput(bool showMessages) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // A calculated field's required check.
  void ShowOwnState(TCustomQKField& field) override;
  void WriteInput(TCustomQKField& field) override;
};

enum TShowAnalysedDescription : uint8_t { sad_False, sad_True, sad_Default };

// The memo of descriptions. The windows that set its two options read them;
// the memo only keeps them.
class TQKDBDescriptionMemo : public TQKDBMemo {
  Q_OBJECT
 public:
  using TQKDBMemo::TQKDBMemo;
  TShowAnalysedDescription ShowAnalysedDescription = sad_Default;
  bool ShowTranslatedDescription = false;
  // The text that was selected when the left button went down (the click
  // clears the selection).
  const std::string& SelectedAtPress() const { return selectedAtPress_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::string selectedAtPress_;
};

}  // namespace hqz
