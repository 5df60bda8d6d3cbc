/*
 * Two tool buttons that hand a pull-down to their bar item. The first starts a shared timer on a
 * left press: a release before the tick gives the normal click, while the tick or a double-click
 * leads to PullDown. The second keeps Qt's split button but takes over presses on its arrow when
 * the item has an OnPullDown handler. Both report the button's screen position and size through
 * CallPullDown.
 */
#include "controls/gui/bars/pull_down_bar_buttons.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <memory>

#include "controls/bars/bar_model.h"
#include "controls/bars/bar_routines.h"
#include "controls/gui/base/control_timer.h"
#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

namespace {

// One pull-down timer for all bar buttons, made for a press and freed after
// its one tick, the release or a double-click.
struct TSharedBarTimer {
  // Timer and Button are set and cleared together; a new press on another button replaces both.
  std::unique_ptr<TControlTimer> Timer;
  TdxPullDownBarButtonControl* Button = nullptr;  // not owned
};

TSharedBarTimer& SharedTimer() {
  static TSharedBarTimer shared;
  return shared;
}

void FreeSharedTimer() {
  SharedTimer().Timer.reset();
  SharedTimer().Button = nullptr;
}

// The item must have an OnPullDown handler; the callers test it first.
void CallPullDown(TBarItem& item, QToolButton& button) {
  const QPoint corner = button.mapToGlobal(QPoint(0, 0));
  item.OnPullDown(item, {}, FromQString(button.text()), corner.x(), corner.y(), button.width(), button.height());
}

}  // namespace

TdxPullDownBarButtonControl::TdxPullDownBarButtonControl(TBarItem& item, QAction* action,
                                                         std::function<QMenu*()> dropDownMenu, QWidget* parent)
    : QToolButton(parent), item_(&item), dropDownMenu_(std::move(dropDownMenu)) {
  setDefaultAction(action);
}

TdxPullDownBarButtonControl::~TdxPullDownBarButtonControl() {
  // Otherwise the shared state would keep a pointer to a destroyed button and the timer would go
  // on running for it.
  if (SharedTimer().Button == this) FreeSharedTimer();
}

bool TdxPullDownBarButtonControl::PullDownPending() const {
  return SharedTimer().Button == this && SharedTimer().Timer;
}

void TdxPullDownBarButtonControl::PullDown() {
  FreeSharedTimer();
  // A button that is not down emits no click on release, so a held press ends in the pull-down
  // alone. The mouse grab is let go before the handler or menu opens, so that what opens can
  // receive the mouse.
  setDown(false);
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (item_->OnPullDown)
    CallPullDown(*item_, *this);
  else if (QMenu* menu = dropDownMenu_ ? dropDownMenu_() : nullptr)
    menu->popup(mapToGlobal(QPoint(0, height())));
}

void TdxPullDownBarButtonControl::mousePressEvent(QMouseEvent* event) {
  QToolButton::mousePressEvent(event);
  // The base class has handled the press by now; if it left the button up, as for a disabled one,
  // no pull-down is timed.
  if (event->button() != Qt::LeftButton || !isDown()) return;
  FreeSharedTimer();
  SharedTimer().Timer = std::make_unique<TControlTimer>();
  SharedTimer().Button = this;
  QPointer<TdxPullDownBarButtonControl> self(this);
  // QuickPullDown items wait just 1, so they pull down almost at once; others use the program-wide
  // delay.
  SharedTimer().Timer->Start(item_->QuickPullDown ? 1 : CoreGlobals().PullDownDelay, [self] {
    FreeSharedTimer();
    if (self && self->isDown()) self->PullDown();
  });
}

void TdxPullDownBarButtonControl::mouseReleaseEvent(QMouseEvent* event) {
  // The base call can run the click, and its handler may destroy this button, so the pointer is
  // checked before the button is used again.
  QPointer<TdxPullDownBarButtonControl> self(this);
  QToolButton::mouseReleaseEvent(event);
  if (self && SharedTimer().Button == self) FreeSharedTimer();
}

void TdxPullDownBarButtonControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QToolButton::mouseDoubleClickEvent(event);
    return;
  }
  // The base class is left out, so the second press does not put the button down and its release
  // gives no second click. The first press has already clicked.
  PullDown();
}

void TdxPullDownBarButtonControl::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  if (!item_->DrawBlackTriangle) return;
  // Drawn after the base class, so that the triangle lies on top of the button's face.
  TQtCanvas canvas(this);
  DrawPullDownTriangle(canvas, {0, 0, width(), height()}, isEnabled() ? clBtnText : clBtnShadow);
}

TdxPullDown2BarButtonControl::TdxPullDown2BarButtonControl(TBarItem& item, QAction* action, QMenu* menu,
                                                           QWidget* parent)
    : QToolButton(parent), item_(&item) {
  setDefaultAction(action);
  // The empty menu is a child of the button and is destroyed with it; a menu passed in keeps its
  // owner.
  setMenu(menu ? menu : new QMenu(this));
  setPopupMode(QToolButton::MenuButtonPopup);
}

// The style works out the arrow's rectangle from the button's present option, so the answer
// follows style, size and layout direction.
bool TdxPullDown2BarButtonControl::HitsArrow(const QPoint& pos) const {
  QStyleOptionToolButton option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this).contains(pos);
}

void TdxPullDown2BarButtonControl::mousePressEvent(QMouseEvent* event) {
  // Every condition must hold; otherwise the press goes to QToolButton, which clicks on the main
  // part or opens the menu on the arrow.
  const bool ownPullDown = event->button() == Qt::LeftButton && HitsArrow(event->position().toPoint()) && !isDown() &&
                           isEnabled() && item_->DropDownEnabled && item_->OnPullDown;
  if (!ownPullDown) {
    QToolButton::mousePressEvent(event);
    return;
  }
  event->accept();
  // QToolButton does not see this press, so focus and repaint are seen to here.
  if (!hasFocus() && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  update();
  CallPullDown(*item_, *this);
}

}  // namespace hqz
