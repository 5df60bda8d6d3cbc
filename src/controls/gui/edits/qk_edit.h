#pragma once
// The program's single-line edit: a button strip inside its frame (pull-down,
// dots, arrows or a spin button with auto-repeat), pull-down and help actions
// that fill it through a set-text handler, the error look of a wrong entry,
// a face painted by the edit while it has no focus, and the keys of data
// windows (Enter commits and clicks the default button, F1 shows help).
#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "controls/gui/edits/input_look.h"
#include "core/drawing/canvas.h"
#include "records/base/field_kinds.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_item.h"
#include "shell/gui/action_targets.h"

class QMenu;

namespace hqz {

class TBitmap;
class TComponent;
class TControlTimer;
class TCustomCat;
class TVarCat;

// The controls' pull-down and help events (the field's own events of the
// same purpose take the field as sender). X, Y: the control's top-left
// corner on the screen; W, H: its size.
using TQKControlPullDownEvent =
    std::function<void(QWidget* sender, const TSetTextEvent& onSetText, const std::string& text, int32_t x, int32_t y,
                       int32_t w, int32_t h)>;
using TQKControlHelpEvent =
    std::function<void(QWidget* sender, const TSetTextEvent& onSetText, const std::string& text)>;
using TGetGlyphEvent = std::function<void(QWidget* sender, const TBitmap*& glyph, bool& useDefaultProc)>;
using TGetPictureEvent = std::function<void(QWidget* sender, TItemPicture& picture, bool& useDefaultProc)>;
using TNotifyControlEvent = std::function<void(QWidget* sender)>;

// Width of the button strip at the right edge inside the frame.
inline constexpr int kEditButtonWidth = 14;

class TCustomQKEdit : public QLineEdit, public IFieldEditActionTarget {
  Q_OBJECT
 public:
  explicit TCustomQKEdit(QWidget* parent = nullptr);
  ~TCustomQKEdit() override;

  // ---- properties ----
  // Any component the owner links to the edit (not owned; cleared when it goes).
  TComponent* GetLinkedComponent() const;
  void SetLinkedComponent(TComponent* component);
  TDisplayStyle GetDisplayStyle() const { return displayStyle_; }
  virtual void SetDisplayStyle(TDisplayStyle style);
  TLookUpAlignment GetAlignment() const { return alignment_; }
  virtual void SetAlignment(TLookUpAlignment alignment);
  bool OnlyLookUpText = false;
  // Typed, pasted and set text takes this letter case; setting it converts
  // the text there is.
  TEditCharCase GetCharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase);
  // Entered by a mouse click, the edit selects its whole text after the click.
  bool AutoSelect = true;
  TQKControlPullDownEvent OnPullDown;
  TQKControlHelpEvent OnHelp;
  TGetGlyphEvent OnGetGlyph;
  TGetPictureEvent OnGetPicture;
  TNotifyControlEvent OnAfterExit;
  TNotifyControlEvent OnUpClick;
  TNotifyControlEvent OnDownClick;
  TNotifyControlEvent OnAfterUpDownClick;
  int32_t PictureWidth = 0;
  // The lookup offered by the pull-down (not owned; cleared when it goes).
  TCustomLookUp* LookUp() const { return lookUp_; }
  void SetLookUp(TCustomLookUp* lookUp);
  // Kept for the window that owns the edit; the edit does not read it (not owned).
  TCustomCat* ReplacerCat = nullptr;

  // ---- virtual operations ----
  virtual std::string GetErrorMsg() const { return {}; }
  virtual TColor GetErrorColor() const { return 255; }
  virtual TBtnStyle GetBtnStyle() const { return btnsNo; }
  // Index 0 the false text, 1 the true text.
  virtual std::string GetBoolTexts(int index) const;
  virtual TCustomLookUp* GetLookUp() const { return lookUp_; }
  virtual void DoHelp();
  virtual void DoPullDown(int32_t x, int32_t y, int32_t w, int32_t h);
  virtual void SetCat(TCustomCat* /*cat*/) {}
  // The catalogue of a catalogue lookup, else none.
  virtual TCustomCat* GetCat() const;
  virtual void UpClick();
  virtual void DownClick();
  // The value kind the edit holds (0 caption only, 1 string, 3 integer, 4
  // word, 5 byte, 6 boolean, 7 float, 11 lookup, 12 three-state boolean).
  virtual uint8_t GetValueKind() const { return 0; }
  virtual std::string GetValueCaption() const { return {}; }
  virtual bool GetRequired() const { return false; }
  virtual void SetRequired(bool /*required*/) {}
  virtual const TBitmap* GetGlyph();
  // -1 without a lookup or a matching item.
  virtual int32_t GetLookUpItemIndex() const;
  virtual TItemPicture GetPicture();
  virtual TSetTextMode GetSetTextMode() const { return stmReplace; }
  virtual void SetSetTextMode(TSetTextMode /*mode*/) {}
  virtual TReturnStr GetLookUpReturnStr() const { return rsCaption; }
  virtual void SetLookUpReturnStr(TReturnStr /*returnStr*/) {}
  // The text painted on the unfocused face.
  virtual std::string GetDisplayText() const;

  // ---- other operations ----
  // The handler of the current mode: ReplaceText or InsertText.
  TSetTextEvent GetSetTextProc();
  void ReplaceText(const std::string& newText, const std::string& textPrefix);
  void InsertText(const std::string& newText, const std::string& textPrefix);
  void ShowHelp() { DoHelp(); }
  // Enabled, with a button from btnsDots to BtnsArrowLeft.
  bool HasPullDownButton() const;
  // The button pressed, then DoPullDown at the edit's screen rectangle.
  void OpenPullDown();
  // The colour or hint, remembered as the normal look.
  void SetNormalColor(TColor color);
  void SetNormalHint(const std::string& hint);
  // Colour, hint and ShowHint back to the normal look; valid again.
  void RestoreNormalLook();
  // With the variables catalogue: its window, the chosen variable put in.
  void SelectVariable();
  // The text as the engine holds it (code page 1250).
  std::string Text() const;
  void SetText(const std::string& text);
  // The colour of the edit's face (the window colour unless set).
  TColor GetColor() const { return look_.Color(); }
  void SetColor(TColor color);
  // The hint: a short text, "|", and the help text.
  const std::string& GetHint() const { return look_.Hint(); }
  void SetHint(const std::string& hint);
  bool GetShowHint() const { return look_.ShowHint(); }
  void SetShowHint(bool show);
  bool GetValid() const { return valid_; }
  TColor NormalColor() const { return look_.NormalColor(); }
  const std::string& NormalHint() const { return look_.NormalHint(); }
  // The window has been loaded: the look becomes the normal look and the
  // shared edit menu learns that it serves the edit.
  virtual void Loaded();
  // 0 none, 1 the button or the spin button's upper half, 2 the lower half.
  uint8_t PressedPart() const { return pressedPart_; }
  // The button strip (empty when the edit shows no button).
  QRect ButtonRect() const;
  bool IsFlat() const;

  // ---- IFieldEditActionTarget ----
  TFieldEditButton ActionButton() const override;
  void ActionPullDown() override { OpenPullDown(); }
  bool HasTextReplacer() const override { return ReplacerCat != nullptr; }
  bool HasVariables() const override;
  void OpenVariables() override { SelectVariable(); }

 protected:
  // The checks on leaving the edit (message boxes off meanwhile): valid and
  // the error look; kinds it leaves to a descendant set the numeric check
  // pending flag.
  virtual void DoExitChecks();
  // Exit: the checks, repaint, then OnAfterExit.
  virtual void DoExit();
  // Entry: the normal look, repaint; with a catalogue the text trimmed.
  virtual void DoEnter();
  // Enter pressed: exit and entry processing without losing the focus.
  virtual void CommitEntry();
  // Invalid: the error colour, ShowHint and a non-empty GetErrorMsg as hint.
  void ShowErrorLook();
  void SetValid(bool valid) { valid_ = valid; }
  bool NumericCheckPending() const { return numericCheckPending_; }
  void SetNumericCheckPending(bool pending) { numericCheckPending_ = pending; }
  // The button style has changed: layout and repaint.
  void BtnStyleChanged();
  // Paints the unfocused face.
  virtual void PaintFace(TCanvas& canvas, const TRect& client);
  // Paints the button strip.
  virtual void PaintButton(TCanvas& canvas);
  // Asks to be told (ComponentGone) when the component goes away.
  void WatchComponent(TComponent* component);
  virtual void ComponentGone(TComponent* component);

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  // A window built in code has no loading step: the first showing is it.
  void showEvent(QShowEvent* event) override;

 private:
  class TLinkWatch;
  void SpinDown(int y);
  void SpinRepeat();
  void StopSpin();
  void UpdateMargins();
  TVarCat* VariablesCat() const;

  std::unique_ptr<TLinkWatch> linkWatch_;
  TComponent* linkedComponent_ = nullptr;  // not owned
  QMenu* popupMenu_ = nullptr;             // the shared edit menu (not owned)
  TCustomLookUp* lookUp_ = nullptr;        // not owned
  TDisplayStyle displayStyle_ = dsCaption;
  TLookUpAlignment alignment_ = laLeftJustify;
  TEditCharCase charCase_ = ecNormal;
  std::unique_ptr<TControlTimer> repeatTimer_;
  TInputLook look_{*this};
  bool loaded_ = false;
  bool valid_ = true;
  bool numericCheckPending_ = false;
  bool selectOnClick_ = false;
  bool spinCaptured_ = false;
  uint8_t pressedPart_ = 0;
  int lastSpinY_ = 0;
};

// The edit with its own storage of the error message and colour, the
// button, Required, the catalogue, the set-text mode and the return kind.
class TQKEdit : public TCustomQKEdit {
  Q_OBJECT
 public:
  explicit TQKEdit(QWidget* parent = nullptr);

  std::string ErrorMsg;
  TColor ErrorColor = 255;

  std::string GetErrorMsg() const override { return ErrorMsg; }
  TColor GetErrorColor() const override { return ErrorColor; }
  TBtnStyle GetBtnStyle() const override { return btnStyle_; }
  void SetBtnStyle(TBtnStyle style);
  TCustomCat* GetCat() const override;
  void SetCat(TCustomCat* cat) override;
  uint8_t GetValueKind() const override { return 1; }
  bool GetRequired() const override { return required_; }
  void SetRequired(bool required) override { required_ = required; }
  TSetTextMode GetSetTextMode() const override { return setTextMode_; }
  void SetSetTextMode(TSetTextMode mode) override { setTextMode_ = mode; }
  TReturnStr GetLookUpReturnStr() const override { return lookUpReturnStr_; }
  void SetLookUpReturnStr(TReturnStr returnStr) override { lookUpReturnStr_ = returnStr; }

 protected:
  void ComponentGone(TComponent* component) override;

 private:
  TBtnStyle btnStyle_ = btnsNo;
  TCustomCat* cat_ = nullptr;  // not owned
  bool required_ = false;
  TSetTextMode setTextMode_ = stmReplace;
  TReturnStr lookUpReturnStr_ = rsCaption;
};

}  // namespace hqz
