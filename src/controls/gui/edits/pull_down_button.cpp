/*
 * Makes one button serve both a click and a delayed pull-down. A left press completes the click at
 * once and starts the timer shared by all buttons; if the timer runs out before the release,
 * PullDown reports the button's place through OnPullDown. QuickPullDown and a double-click skip
 * the wait. Since one timer is shared, a press on any button cancels the wait of another.
 */
#include "controls/gui/edits/pull_down_button.h"

#include <QMouseEvent>
#include <cmath>
#include <memory>

#include "controls/gui/base/control_timer.h"
#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

namespace {

// One pull-down timer for all the buttons, made for a press and freed after use.
struct TSharedPullDownTimer {
  std::unique_ptr<TControlTimer> Timer;
  TPullDownSBtn* Button = nullptr;  // the button it runs for (not owned)
};

TSharedPullDownTimer& SharedTimer() {
  static TSharedPullDownTimer shared;
  return shared;
}

void FreeSharedTimer() {
  SharedTimer().Timer.reset();
  SharedTimer().Button = nullptr;
}

// Halves go to the even neighbour.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

TPullDownSBtn::TPullDownSBtn(QWidget* parent) : TQKSpeedButton(parent) {}

TPullDownSBtn::~TPullDownSBtn() {
  // Only a timer started for this button is stopped; one running for another button goes on.
  if (SharedTimer().Button == this) FreeSharedTimer();
}

bool TPullDownSBtn::PullDownPending() const { return SharedTimer().Button == this && SharedTimer().Timer; }

void TPullDownSBtn::PullDown() {
  FreeSharedTimer();
  if (!OnPullDown) return;
  // A mouse grab still held from the press would keep mouse events away from whatever the handler
  // opens.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const QPoint corner = mapToGlobal(QPoint(0, 0));
  OnPullDown(this, {}, FromQString(text()), corner.x(), corner.y(), width(), height());
}

void TPullDownSBtn::ClickNow(QMouseEvent* press) {
  TQKSpeedButton::mousePressEvent(press);
  // The release goes straight to the base class, past this class's mouseReleaseEvent, which would
  // stop the pull-down timer just started.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                      Qt::NoButton, press->modifiers());
  TQKSpeedButton::mouseReleaseEvent(&release);
}

void TPullDownSBtn::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    TQKSpeedButton::mousePressEvent(event);
    return;
  }
  QWidget* focus = focusControl_;
  if (focus && (focus->focusPolicy() & Qt::TabFocus) && focus->isEnabled() && focus->isVisible() && !focus->hasFocus())
    focus->setFocus(Qt::MouseFocusReason);
  FreeSharedTimer();
  // The click handler may delete the button, so self is checked before the button is used again.
  QPointer<TPullDownSBtn> self(this);
  if (QuickPullDown) {
    if (!AlreadyDown()) ClickNow(event);
    if (self) PullDown();
    return;
  }
  SharedTimer().Timer = std::make_unique<TControlTimer>();
  // The owner is recorded before the click below: if its handler deletes the button, the
  // destructor finds the timer by it.
  SharedTimer().Button = this;
  SharedTimer().Timer->Start(CoreGlobals().PullDownDelay, [self] {
    if (self)
      self->PullDown();
    else
      FreeSharedTimer();
  });
  if (!AlreadyDown()) ClickNow(event);
}

void TPullDownSBtn::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && SharedTimer().Button == this) FreeSharedTimer();
  TQKSpeedButton::mouseReleaseEvent(event);
}

void TPullDownSBtn::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    TQKSpeedButton::mouseDoubleClickEvent(event);
    return;
  }
  QPointer<TPullDownSBtn> self(this);
  if (OnDblClick) OnDblClick(this);
  if (self) PullDown();
}

void TPullDownSBtn::paintEvent(QPaintEvent* event) {
  TQKSpeedButton::paintEvent(event);
  TQtCanvas canvas(this);
  const int w = width();
  const int h = height();
  if (auto* edit = qobject_cast<TCustomQKEdit*>(parentWidget())) {
    const bool enabled = edit->isEnabled();
    canvas.Pen = {enabled ? clBlack : RGB(128, 128, 128), 1, TPenStyle::psSolid};
    canvas.Brush = {enabled ? clBlack : clWhite, TBrushStyle::bsSolid};
    // A downward triangle for a button inside an edit. With w = 16 and h = 20 its corners are (4,
    // 7), (11, 7) and (8, 11), as 7.5 rounds to the even 8.
    canvas.Polygon(
        {{4, RoundEven(h / 3.0)}, {w - 5, RoundEven(h / 3.0)}, {RoundEven((w - 1) / 2.0), RoundEven(h / 1.9)}});
    return;
  }
  const TColor ink = isEnabled() ? clBlack : RGB(128, 128, 128);
  canvas.Pen = {ink, 1, TPenStyle::psSolid};
  canvas.Brush = {ink, TBrushStyle::bsSolid};
  canvas.Polygon({{w - 7, h - 3}, {w - 3, h - 7}, {w - 3, h - 3}});
}

}  // namespace hqz
