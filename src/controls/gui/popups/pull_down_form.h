#pragma once
// Pull-down windows: a small borderless window under the control that opened
// it, shown on top without taking the activation from the window below. It
// is the program's current pop-up (one at a time, shared with the lookup
// pop-ups); while it is, one application event filter closes it on Esc, on a
// press outside it, when another window is deactivated, when the active MDI
// child changes and when its owner control goes. Closing frees it.
//
// The owner control is the window's Qt parent: the window goes with it,
// unless the owner gives it up first (ReleaseOwnedPopUpWindows), when it
// closes as its owner goes.
#include <QPointer>
#include <functional>
#include <string>

#include "shell/gui/base_form.h"

namespace hqz {

class TPullDownForm : public TdxBar_Form {
  Q_OBJECT
 public:
  // The plain window: the current pull-down closes first.
  explicit TPullDownForm(QWidget* owner);
  // With RememberSize the size is read from store 1 under Key (the owner's
  // name when empty) and written there when the window goes; a stored size
  // is kept within the window's minimum and the screen.
  TPullDownForm(QWidget* owner, bool rememberSize, const std::string& initialText, const std::string& key,
                TDockableForm::TSetTextCallback setText, QWidget* linkedControl);
  ~TPullDownForm() override;

  QWidget* OwnerControl() const { return ownerControl_; }
  bool RememberSize() const { return rememberSize_; }
  // The key the size is kept under (empty without RememberSize).
  const std::string& SizeKey() const { return key_; }
  const std::string& InitialText() const { return initialText_; }
  const TDockableForm::TSetTextCallback& SetTextCallback() const { return setText_; }
  QWidget* LinkedControl() const { return linkedControl_; }

  // Sets the designed size; with RememberSize the stored one wins.
  void SetDesignedSize(int width, int height);
  // Placed next to the owner control, shown topmost and not activated, and
  // made the current pop-up.
  void ShowPullDown();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Init(QWidget* owner);
  void SaveSize();
  void StopBeingCurrent();

  QPointer<QWidget> ownerControl_;
  bool rememberSize_ = false;
  std::string initialText_;
  std::string key_;
  TDockableForm::TSetTextCallback setText_;
  QPointer<QWidget> linkedControl_;
};

// The pull-down that is current, or none.
TPullDownForm* CurrentPullDown();
// Whether the pull-downs' event filter is installed.
bool PullDownFilterInstalled();

// A stored size taken within Minimum and the screen: values below the
// minimum give the minimum, values beyond the screen the screen's size.
int ClampPullDownExtent(int stored, int minimum, int screen);

// A pull-down that hosts a dockable form filling its client area.
class TPullDownDockPlaceForm : public TPullDownForm {
  Q_OBJECT
 public:
  using THostedFactory =
      std::function<TDockableForm*(QWidget* host, TDockableForm::TSetTextCallback setText, QWidget* linkedControl)>;
  // Creates the hosted form through Factory, docks it, tells it that it is
  // hosted in a pull-down (DockNotify(2)) and shows it.
  TPullDownDockPlaceForm(QWidget* owner, bool rememberSize, const std::string& initialText, const std::string& key,
                         TDockableForm::TSetTextCallback setText, QWidget* linkedControl,
                         const THostedFactory& factory);

  TDockableForm* HostedForm() const { return hosted_; }

  // The hosted form's docking hooks; without one the setters do nothing and
  // the getters answer false.
  void SetMultiSelect(bool value);
  bool GetMultiSelect();
  void LocateText(const std::string& text);
  bool HasLocateText();
  void SetHotTrackSelect(bool value);
  bool GetHotTrackSelect();
  void SetClickSelect(bool value);
  bool GetClickSelect();
  void SetCloseHostOnSelect(bool value);
  bool GetCloseHostOnSelect();

 private:
  QPointer<TDockableForm> hosted_;
};

}  // namespace hqz
