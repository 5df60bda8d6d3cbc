/*
 * Turns Qt's scroll-bar signals, resizes and mouse presses into calls on the window's scroller,
 * which alone decides the position. Bar handlers pass the request on and then, except during a
 * drag, set the bar to the position the scroller accepted; settingBars_ marks such changes so that
 * they do not come back as requests. A left press starts a one-shot timer whose tick makes one
 * auto-scroll step and starts it again until the button, the focus or the scroller is gone.
 */
#include "core/gui/window.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <string>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/gui/scroller.h"
#include "core/messages/message_box.h"
#include "core/views/scroller_math.h"

namespace hqz {

namespace {

// The result -1 (SliderNoAction) tells ScrollBarAction to do nothing. SliderMove becomes
// sbThumbTrack; the final sbThumbPosition comes from ScrollBarReleased.
int ScrollCodeOfAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return sbLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return sbLineDown;
    case QAbstractSlider::SliderPageStepSub: return sbPageUp;
    case QAbstractSlider::SliderPageStepAdd: return sbPageDown;
    case QAbstractSlider::SliderMove: return sbThumbTrack;
    case QAbstractSlider::SliderToMinimum: return sbTop;
    case QAbstractSlider::SliderToMaximum: return sbBottom;
    default: return -1;
  }
}

}  // namespace

TWindow::TWindow(QWidget* parent) : QAbstractScrollArea(parent) {
  resize(200, 100);
  setFrameStyle(QFrame::NoFrame);
  setFocusPolicy(Qt::ClickFocus);
  ApplyScrollBarPolicies();
  for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
    QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, orientation](int action) { ScrollBarAction(orientation, action); });
    connect(bar, &QAbstractSlider::sliderReleased, this, [this, orientation] { ScrollBarReleased(orientation); });
    connect(bar, &QAbstractSlider::valueChanged, this,
            [this, orientation](int value) { ScrollBarValueChanged(orientation, value); });
  }
  // One-shot, so that the next step is scheduled only after the current one has finished and slow
  // steps cannot queue up.
  autoScrollTimer_.setSingleShot(true);
  autoScrollTimer_.setInterval(1);
  autoScrollTimer_.setTimerType(Qt::PreciseTimer);
  connect(&autoScrollTimer_, &QTimer::timeout, this, [this] { AutoScrollTick(); });
}

// Defined here, where scroller.h makes TScroller complete; the unique_ptr could not delete a type
// that is only declared.
TWindow::~TWindow() = default;

// Destroys the previous scroller; null is allowed and ends auto-scrolling. The window's tracking
// setting overwrites the AutoMode the new scroller came with.
void TWindow::SetScroller(std::unique_ptr<TScroller> scroller) {
  scroller_ = std::move(scroller);
  if (!scroller_) {
    StopAutoScroll();
    return;
  }
  scroller_->AutoMode = tracking_;
  scroller_->SetPageSize();
}

void TWindow::SetTracking(bool value) {
  tracking_ = value;
  if (scroller_) scroller_->AutoMode = value;
}

uint32_t TWindow::WindowStyle() const {
  uint32_t style = 0;
  if (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) style |= WS_HSCROLL;
  if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) style |= WS_VSCROLL;
  return style;
}

void TWindow::SetScrollBars(TScrollStyle value) {
  scrollBars_ = value;
  ApplyScrollBarPolicies();
  if (!scroller_) return;
  // The bars come and go with the style; the scroller serves the ones there are.
  scroller_->HasHScrollBar = (WindowStyle() & WS_HSCROLL) != 0;
  scroller_->HasVScrollBar = (WindowStyle() & WS_VSCROLL) != 0;
  // Range first: a QScrollBar limits its value to its range, so a thumb set earlier could be cut
  // to the old one.
  scroller_->SetSBarRange();
  scroller_->SyncThumbs();
}

void TWindow::ApplyScrollBarPolicies() {
  const uint32_t style = WindowStyle();
  // A bar of an empty range hides, as the system's window scroll bars do.
  setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Qt emits actionTriggered when sliderPosition has already moved but value has not. The position
// read here is therefore the one asked for, and it can still be replaced before the bar takes it
// as its value.
void TWindow::ScrollBarAction(Qt::Orientation orientation, int action) {
  if (settingBars_ || !scroller_) return;
  const int code = ScrollCodeOfAction(action);
  if (code < 0) return;
  QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  try {
    if (orientation == Qt::Horizontal)
      scroller_->HScroll(code, bar->sliderPosition());
    else
      scroller_->VScroll(code, bar->sliderPosition());
  } catch (const std::exception& error) {
    ReportException(error);
  }
  // During a drag the thumb stays under the mouse. The scroller is tested again because code run
  // by the scroll may have removed it.
  if (code == sbThumbTrack || !scroller_) return;
  // The bar's own step is replaced by the scroller's position.
  const bool saved = settingBars_;
  settingBars_ = true;
  bar->setSliderPosition(orientation == Qt::Horizontal ? ScrollPosToThumb(scroller_->XPos(), scroller_->XRange())
                                                       : ScrollPosToThumb(scroller_->YPos(), scroller_->YRange()));
  settingBars_ = saved;
}

void TWindow::ScrollBarReleased(Qt::Orientation orientation) {
  if (settingBars_ || !scroller_) return;
  QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  try {
    if (orientation == Qt::Horizontal)
      scroller_->HScroll(sbThumbPosition, bar->sliderPosition());
    else
      scroller_->VScroll(sbThumbPosition, bar->sliderPosition());
    // The scroller may have stopped elsewhere than where the thumb was dropped.
    if (scroller_) scroller_->SyncThumbs();
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void TWindow::ScrollBarValueChanged(Qt::Orientation orientation, int value) {
  if (settingBars_ || !scroller_) return;
  QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  if (bar->isSliderDown()) return;
  const int32_t thumb = orientation == Qt::Horizontal ? ScrollPosToThumb(scroller_->XPos(), scroller_->XRange())
                                                      : ScrollPosToThumb(scroller_->YPos(), scroller_->YRange());
  // Once ScrollBarAction has returned, Qt passes the corrected slider position on as the value,
  // with settingBars_ no longer set. It equals the scroller's thumb and must not count as a new
  // request.
  if (value == thumb) return;
  // A bar moved by other means than a step or a drag (its context menu's
  // "scroll here") asks for the position it shows.
  try {
    if (orientation == Qt::Horizontal)
      scroller_->HScroll(sbThumbPosition, value);
    else
      scroller_->VScroll(sbThumbPosition, value);
    if (scroller_) scroller_->SyncThumbs();
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

bool TWindow::focusNextPrevChild(bool) {
  // The window handles Tab itself, as it does every key.
  return false;
}

void TWindow::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (scroller_ && !window()->isMinimized()) scroller_->SetPageSize();
  viewport()->update();
}

void TWindow::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) viewport()->update();
}

void TWindow::mousePressEvent(QMouseEvent* event) {
  QAbstractScrollArea::mousePressEvent(event);
  // The base class ignores the event; accepting it afterwards keeps the press from going on to the
  // parent widget.
  event->accept();
  if (event->button() == Qt::LeftButton && scroller_) autoScrollTimer_.start();
}

void TWindow::mouseReleaseEvent(QMouseEvent* event) {
  QAbstractScrollArea::mouseReleaseEvent(event);
  event->accept();
  if (event->button() == Qt::LeftButton) StopAutoScroll();
}

void TWindow::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  FocusChanged();
}

void TWindow::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  if (!ScrollWithoutFocus) StopAutoScroll();
  FocusChanged();
}

void TWindow::wheelEvent(QWheelEvent* event) {
  // A plain scrolled window leaves the wheel to its parent.
  event->ignore();
}

// QAbstractScrollArea calls this when a bar's value changes; as it is empty, a bar moves no pixels
// by itself.
void TWindow::scrollContentsBy(int, int) {}

void TWindow::AutoScrollTick() {
  const bool buttonDown = (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
  // The button state is asked anew at each tick, so scrolling also ends when the release event
  // went to another widget.
  if (!scroller_ || !buttonDown || (!ScrollWithoutFocus && !hasFocus())) {
    StopAutoScroll();
    return;
  }
  try {
    scroller_->AutoScroll();
  } catch (const std::exception& error) {
    // No restart after a failure, or the same error could be shown again at every tick.
    StopAutoScroll();
    ReportException(error);
    return;
  }
  autoScrollTimer_.start();
}

void TWindow::StopAutoScroll() { autoScrollTimer_.stop(); }

void TWindow::ReportException(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  const std::string text = own ? own->Message() : ToCp1250(error.what());
  // The text is captured by value: the exception is gone when the timer fires, and the lambda uses
  // nothing of the window, which may be gone too.
  QTimer::singleShot(0, [text] { ShowError(text); });
}

}  // namespace hqz
