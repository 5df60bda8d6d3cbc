#pragma once
// The program's memo: the pull-down and help actions of the edit, the same
// two set-text handlers, the normal and error look, F1 showing the help part
// of its hint, the check that it is not left empty, a letter case, a most
// length of what the user puts in, and the alignment of its lines.
#include <QPlainTextEdit>
#include <cstdint>
#include <string>

#include "controls/gui/edits/qk_edit.h"

namespace hqz {

class TQKCustomMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TQKCustomMemo(QWidget* parent = nullptr);
  ~TQKCustomMemo() override;

  TQKControlPullDownEvent OnPullDown;
  TQKControlHelpEvent OnHelp;

  // Typed, pasted and set text takes this letter case; setting it converts
  // the text there is.
  TEditCharCase GetCharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase);
  // The most characters typing and pasting may bring the text to (0: no
  // limit); a paste is cut to fit, a key that does not fit is refused. A
  // text set by the program is kept whole.
  int32_t GetMaxLength() const { return maxLength_; }
  void SetMaxLength(int32_t maxLength) { maxLength_ = maxLength; }
  TLookUpAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TLookUpAlignment alignment);

  // ---- virtual operations ----
  virtual void DoHelp();
  virtual void DoPullDown(int32_t x, int32_t y, int32_t w, int32_t h);
  virtual std::string GetErrorMsg() const { return {}; }
  virtual TColor GetErrorColor() const { return 255; }
  virtual TSetTextMode GetSetTextMode() const { return stmReplace; }
  virtual void SetSetTextMode(TSetTextMode /*mode*/) {}
  TDisplayStyle GetDisplayStyle() const { return displayStyle_; }
  virtual void SetDisplayStyle(TDisplayStyle style);
  virtual uint8_t GetValueKind() const { return 0; }
  virtual std::string GetValueCaption() const { return {}; }
  virtual bool GetRequired() const { return false; }
  virtual std::string GetDisplayText() const { return Text(); }

  // ---- other operations ----
  TSetTextEvent GetSetTextProc();
  void ReplaceText(const std::string& newText, const std::string& textPrefix);
  void InsertText(const std::string& newText, const std::string& textPrefix);
  void ShowHelp() { DoHelp(); }
  void SetNormalColor(TColor color);
  void SetNormalHint(const std::string& hint);
  void RestoreNormalLook();
  // Error beep; a non-empty error message becomes the hint.
  void ShowErrorHint();
  // False for a blank text, with ShowMessage after the error box and with
  // the focus to the memo when it is visible.
  bool CheckRequired(bool showMessage);
  // The window has been loaded: the look becomes the normal look.
  virtual void Loaded();

  std::string Text() const;
  void SetText(const std::string& text);
  TColor GetColor() const { return look_.Color(); }
  void SetColor(TColor color);
  const std::string& GetHint() const { return look_.Hint(); }
  void SetHint(const std::string& hint);
  bool GetShowHint() const { return look_.ShowHint(); }
  void SetShowHint(bool show);
  bool GetValid() const { return valid_; }
  void SetValid(bool valid) { valid_ = valid; }
  bool IsReadOnly() const { return isReadOnly(); }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void focusInEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The text that comes in, in the case and cut to the room MaxLength leaves.
  QString Incoming(const QString& text) const;
  // How many characters may come in over the selection.
  int Room() const;

  QMenu* popupMenu_ = nullptr;  // the shared edit menu (not owned)
  TDisplayStyle displayStyle_ = dsCaption;
  TLookUpAlignment alignment_ = laLeftJustify;
  TEditCharCase charCase_ = ecNormal;
  int32_t maxLength_ = 0;
  TInputLook look_{*this};
  bool valid_ = true;
  bool loaded_ = false;
};

class TQKMemo : public TQKCustomMemo {
  Q_OBJECT
 public:
  using TQKCustomMemo::TQKCustomMemo;
};

}  // namespace hqz
