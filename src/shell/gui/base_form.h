#pragma once
// The base of the program's windows (TdxBar_Form): closing with Esc when the
// window asks for it, the placement kept under the window's name, hooks that
// hide and show the window's content, hooks that pass notices up to the
// owning window, size limits scaled above 96 dpi, and the program's window
// menu in place of the system menu of its MDI frame. Result windows (TCustomResForm) hide their content while no
// calculation results exist and show "Brak wyników obliczeń" in its place.
//
// A window embedded in the main window's MDI area lives in a QMdiSubWindow:
// closing and placement then act on that frame.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/window_menu.h"

namespace hqz {

class TCanvas;

// The modal results a window ends with.
inline constexpr int kModalNone = 0, kModalOk = 1, kModalCancel = 2, kModalRetry = 4;

class TdxBar_Form : public QWidget {
  Q_OBJECT
 public:
  explicit TdxBar_Form(QWidget* parent = nullptr);

  // Esc closes the window (when its close query agrees); subclasses set it when created.
  bool CloseOnEsc = false;
  // The window restores its placement (under its object name) when it is
  // first shown and stores it when it closes.
  bool StorePlacement = false;

  bool ContentHidden() const { return contentHidden_; }
  bool IsResultWindow() const { return resultWindow_; }

  // Shows or hides what the window shows; nothing in the base.
  virtual void SetContentVisible(bool visible);
  // Once per hidden state: the content goes (SetContentVisible(false)).
  virtual void HideContent();
  // When hidden: the content comes back (SetContentVisible(true)).
  virtual void ShowContent();
  // The owning window's answer when it is a program window, else false.
  virtual bool PassToOwner(int32_t value);
  // Commits what is being edited; Closing when the window goes. Nothing in the base.
  virtual void CommitEdits(bool closing);
  // Tells the owning window (containers after they inserted a sub-window).
  virtual void NotifyOwnerForm();
  // Whether the window may close now; the base agrees.
  virtual bool CloseQuery();
  // The system menu the window menu is made from: the standard one of the
  // window's frame; a window may add entries of its own.
  virtual std::vector<TSystemMenuEntry> SystemMenu();

  // The owning program window (none by default).
  TdxBar_Form* OwnerForm() const { return ownerForm_; }
  void SetOwnerForm(TdxBar_Form* owner) { ownerForm_ = owner; }

  // One of the window's parents is an MDI child frame (it is embedded).
  bool IsInMDIChild() const;
  // The widget that is the window on the desktop: its MDI frame when it has one.
  QWidget* FrameWidget();
  // Closes the window, through its MDI frame when it has one.
  bool CloseForm();

  // Shows the window modally and waits until it is hidden; the result the
  // window was closed with (Cancel when it went some other way or was freed).
  int ShowModal();
  bool IsModalRunning() const { return modalRunning_; }
  int ModalResult() const { return modalResult_; }
  // Sets the result and closes the window (its close query may refuse).
  void CloseModal(int result);

 protected:
  void SetResultWindow() { resultWindow_ = true; }
  // The window's own hint is never shown; its controls show theirs.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<TdxBar_Form> ownerForm_;
  bool contentHidden_ = false;
  bool resultWindow_ = false;
  bool placementLoaded_ = false;
  bool limitsScaled_ = false;
  bool modalRunning_ = false;
  int modalResult_ = kModalCancel;
};

// A size limit designed at 96 dots per inch as a window shown at Dpi gets
// it: limit x Dpi / 96, rounded, plus 2 x the frame width - 8; a limit of 0
// and any limit at 96 dpi or less stay as they are.
int ScaledSizeLimit(int limit, int dpi, int frameWidth);
// Scales the window's size limits so (once, before it is first shown).
void ScaleSizeLimits(QWidget& window, int dpi, int frameWidth);

// Gives the focus back to the form's active control when it can take it
// and is visible and enabled.
void FocusActiveControl(QWidget* form);

// The text 1870 in bold red, 12 point, on the window colour, wrapped and
// centred between 4 and Width - 4, its block centred vertically in Height;
// the canvas' font gives the family.
void PaintNoResultsText(TCanvas& canvas, int width, int height);

// The base of result windows: content shown while results exist
// (ShellGlobals().ResultsExist), else hidden and the text 1870 painted.
class TCustomResForm : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TCustomResForm(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The base of windows that dock into another window and hand a chosen text
// to the control that opened them: the text-setting callback and that
// control are kept; the docking hooks answer false or 0 here, the dockable
// tree windows give them their meaning.
class TDockableForm : public TdxBar_Form {
  Q_OBJECT
 public:
  using TSetTextCallback = std::function<void(TDockableForm& form, const std::string& text)>;
  TDockableForm(QWidget* owner, TSetTextCallback setText, QWidget* linkedControl);

  const TSetTextCallback& SetTextCallback() const { return setText_; }
  QWidget* LinkedControl() const { return linkedControl_; }

  // Code: the docking state (2: hosted in a pull-down).
  virtual void DockNotify(int32_t code);
  virtual void SetMultiSelect(bool value);
  virtual bool GetMultiSelect();
  virtual void LocateText(const std::string& text);
  virtual bool HasLocateText();
  virtual void SetHotTrackSelect(bool value);
  virtual bool GetHotTrackSelect();
  virtual void SetClickSelect(bool value);
  virtual bool GetClickSelect();
  virtual void SetCloseHostOnSelect(bool value);
  virtual bool GetCloseHostOnSelect();

 private:
  TSetTextCallback setText_;
  QPointer<QWidget> linkedControl_;
};

}  // namespace hqz
