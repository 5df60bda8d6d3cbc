#pragma once
// A speed button that besides its click opens a pull-down: held for the
// pull-down delay (at once with QuickPullDown) or double-clicked, it tells
// its window through OnPullDown where it stands on the screen.
#include <QPointer>
#include <cstdint>

#include "controls/gui/edits/qk_edit.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

class TPullDownSBtn : public TQKSpeedButton {
  Q_OBJECT
 public:
  explicit TPullDownSBtn(QWidget* parent = nullptr);
  ~TPullDownSBtn() override;

  TQKControlPullDownEvent OnPullDown;
  TNotifyControlEvent OnDblClick;
  // A press opens the pull-down at once instead of after the delay.
  bool QuickPullDown = false;
  // Gets the focus when the button is pressed (not owned).
  QWidget* GetFocusControl() const { return focusControl_; }
  void SetFocusControl(QWidget* control) { focusControl_ = control; }

  // The shared timer stopped; OnPullDown with the caption, the screen
  // position and the size.
  void PullDown();
  // Whether the shared timer runs for a press of this button.
  bool PullDownPending() const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // A grouped button that stays down.
  bool AlreadyDown() const { return isCheckable() && isChecked(); }
  // The speed button's own press followed by a release it makes itself, so
  // that its click completes at once.
  void ClickNow(QMouseEvent* press);

  QPointer<QWidget> focusControl_;
};

}  // namespace hqz
