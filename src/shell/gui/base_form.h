#pragma once
// The base of the program's windows (TdxBar_Form): closing with Esc when the
// window asks for it, the placement kept under the window's name, hooks that
// hide and show the window's content, and hooks that pass notices up to the
// owning window. Result windows (TCustomResForm) hide their content while no
// calculation results exist and show "Brak wyników obliczeń" in its place.
//
// A window embedded in the main window's MDI area lives in a QMdiSubWindow:
// closing and placement then act on that frame.
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace hqz {

class TCanvas;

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

  // The owning program window (none by default).
  TdxBar_Form* OwnerForm() const { return ownerForm_; }
  void SetOwnerForm(TdxBar_Form* owner) { ownerForm_ = owner; }

  // One of the window's parents is an MDI child frame (it is embedded).
  bool IsInMDIChild() const;
  // The widget that is the window on the desktop: its MDI frame when it has one.
  QWidget* FrameWidget();
  // Closes the window, through its MDI frame when it has one.
  bool CloseForm();

 protected:
  void SetResultWindow() { resultWindow_ = true; }
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<TdxBar_Form> ownerForm_;
  bool contentHidden_ = false;
  bool resultWindow_ = false;
  bool placementLoaded_ = false;
};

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

}  // namespace hqz
