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

class TQKDBEdit : public TQKCustomNumEdit, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBEdit(QWidget* parent = nullptr);

  // Leaving runs the edit's own exit processing (evaluation, range check,
  // exit event) before the text is handed back.
  bool SetFieldDataOnExit = false;
  bool FieldAlignment = true;
  bool FieldDisplayStyle = true;

  // ---- refresh and write-back ----
  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;
  // The value check: the required check for a required field, else the
  // ordinary one (a calculated field's text refreshed first).
  bool AcceptsInput(bool showMessages) override;

  // ---- the numeric edit's parts, from the field while one is bound ----
  std::string GetErrorMsg() const override;
  TColor GetErrorColor() const override;
  TBtnStyle GetBtnStyle() const override;
  std::string GetBoolTexts(int index) const override;
  TCustomLookUp* GetLookUp() const override;
  TCustomCat* GetCat() const override;
  uint8_t GetValueKind() const override;
  std::string GetValueCaption() const override;
  bool GetRequired() const override;
  int32_t GetLookUpItemIndex() const override;
  TSetTextMode GetSetTextMode() const override;
  void SetSetTextMode(TSetTextMode mode) override;
  TReturnStr GetLookUpReturnStr() const override;
  double GetValMin() const override;
  double GetValMax() const override;
  int GetNumLen() const override;
  int GetNumFP() const override;
  double GetIncrement() const override;
  std::string GetDisplayText() const override;
  const TBitmap* GetGlyph() override;
  void DoHelp() override;
  void DoPullDown(int32_t x, int32_t y, int32_t w, int32_t h) override;

 protected:
  void DoEnter() override;
  void DoExit() override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // The error marking: the error colour, the hint switched on, an error beep
  // and the error hint.
  void MarkInputError();

 private:
  bool refreshing_ = false;
  void TextEdited();
  // A calculated field's value as formula and text.
  void RefreshCalculated();
  std::string HandedBackText() const;
  void WriteText(TCustomQKField& field, const std::string& text);
};

class TQKDBMemo : public TQKCustomMemo, public TFieldControlBase {
  Q_OBJECT
 public:
  explicit TQKDBMemo(QWidget* parent = nullptr);

  // Leaving the memo hands its text back.
  bool SetFieldDataOnExit = false;
  bool FieldAlignment = true;
  bool FieldDisplayStyle = true;

  void ShowFieldValue() override;
  void ShowFieldState() override;
  void UpdateField() override;
  bool AcceptsInput(bool showMessages) override;

  std::string GetErrorMsg() const override;
  TColor GetErrorColor() const override;
  uint8_t GetValueKind() const override;
  std::string GetValueCaption() const override;
  bool GetRequired() const override;
  TSetTextMode GetSetTextMode() const override;
  void SetSetTextMode(TSetTextMode mode) override;
  void DoHelp() override;
  void DoPullDown(int32_t x, int32_t y, int32_t w, int32_t h) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool refreshing_ = false;
  void TextEdited();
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
