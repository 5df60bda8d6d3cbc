/*
 * Keeps a scroll position in units for each axis and turns bar events, drags outside the client
 * area and range changes into moves of the window's viewport. These go through ScrollTo, which
 * clamps the target, notifies the callbacks, stores the position and then shifts the existing
 * pixels or repaints. The bars hold thumb values scaled from the positions, and SyncThumbs, also
 * run by EndView, brings them back in line.
 */
#include "core/gui/scroller.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "core/gui/window.h"
#include "core/views/scroller_math.h"

namespace hqz {

namespace {

// The window's tracking flag, set for the span of one thumb drag step.
class TTrackingScope {
 public:
  // Restores the earlier value rather than false, so scopes can nest.
  explicit TTrackingScope(TWindow& window) : window_(window), saved_(window.ThumbTracking) {
    window_.ThumbTracking = true;
  }
  ~TTrackingScope() { window_.ThumbTracking = saved_; }
  TTrackingScope(const TTrackingScope&) = delete;
  TTrackingScope& operator=(const TTrackingScope&) = delete;

 private:
  TWindow& window_;
  bool saved_;
};

}  // namespace

// QScrollBar emits valueChanged inside setValue, so the flag is up while handlers run and tells
// this write from a user's move. Restoring the saved value keeps an outer call's flag up.
void TScroller::SetBar(TWindow& window, QScrollBar* bar, int32_t value) {
  if (!bar || bar->value() == value) return;
  const bool saved = window.settingBars_;
  window.settingBars_ = true;
  bar->setValue(value);
  window.settingBars_ = saved;
}

void TScroller::SetBarRange(TWindow& window, QScrollBar* bar, int32_t range) {
  if (!bar) return;
  const bool saved = window.settingBars_;
  window.settingBars_ = true;
  bar->setRange(0, ScrollBarRange(range));
  window.settingBars_ = saved;
}

TScroller::TScroller(TWindow& window, uint32_t style, int32_t xUnit, int32_t yUnit, int32_t xRange, int32_t yRange)
    : HasHScrollBar((style & WS_HSCROLL) != 0),
      HasVScrollBar((style & WS_VSCROLL) != 0),
      window_(&window),
      xUnit_(xUnit),
      yUnit_(yUnit),
      xRange_(std::max(xRange, 0)),
      yRange_(std::max(yRange, 0)) {
  // Ranges go before thumbs because QScrollBar clamps a value to its current range.
  SetBarRange(*window_, HBar(), xRange_);
  SetBarRange(*window_, VBar(), yRange_);
  SyncThumbs();
}

QScrollBar* TScroller::HBar() const { return HasHScrollBar ? window_->horizontalScrollBar() : nullptr; }

QScrollBar* TScroller::VBar() const { return HasVScrollBar ? window_->verticalScrollBar() : nullptr; }

// repaint() paints at once, so the view is already redrawn when ScrollTo returns.
void TScroller::RedrawWindow() { window_->viewport()->repaint(); }

void TScroller::SetPageSize() {
  const QSize client = window_->viewport()->size();
  int32_t xPage = 0;
  int32_t yPage = 0;
  // If either axis yields no page, both keep their old pages.
  if (!PageInUnits(client.width(), xUnit_, xPage) || !PageInUnits(client.height(), yUnit_, yPage)) return;
  // A client area smaller than one unit gives no page rather than a step backwards.
  XPage = std::max(xPage, 0);
  YPage = std::max(yPage, 0);
}

void TScroller::SetSBarRange() {
  SetBarRange(*window_, HBar(), xRange_);
  SetBarRange(*window_, VBar(), yRange_);
}

void TScroller::SyncThumbs() {
  SetBar(*window_, HBar(), ScrollPosToThumb(xPos_, xRange_));
  SetBar(*window_, VBar(), ScrollPosToThumb(yPos_, yRange_));
}

void TScroller::SetRange(int32_t x, int32_t y) {
  xRange_ = std::max(x, 0);
  yRange_ = std::max(y, 0);
  xPos_ = std::min(xPos_, xRange_);
  yPos_ = std::min(yPos_, yRange_);
  SetSBarRange();
  SyncThumbs();
  // The positions are already clamped (70 becomes 40 when the range shrinks to 40), so this call
  // finds no move: it fires neither callback and repaints only with FullRedraw.
  ScrollTo(std::min(xRange_, xPos_), std::min(yRange_, yPos_));
}

void TScroller::SetUnits(int32_t x, int32_t y) {
  xUnit_ = x;
  yUnit_ = y;
  SetPageSize();
}

void TScroller::ScrollTo(int32_t x, int32_t y) {
  if (!window_) return;
  x = std::clamp(x, 0, xRange_);
  y = std::clamp(y, 0, yRange_);
  if (x == xPos_ && y == yPos_) {
    if (FullRedraw) RedrawWindow();
    return;
  }
  // The callbacks receive the new position while the stored one is still the old.
  if (x != xPos_ && OnXPos) OnXPos(*window_, x);
  if (y != yPos_ && OnYPos) OnYPos(*window_, y);
  const int32_t oldX = xPos_;
  const int32_t oldY = yPos_;
  xPos_ = x;
  yPos_ = y;
  if (FullRedraw) {
    RedrawWindow();
    return;
  }
  // Without AutoOrg a jump of a page or more is repainted: with YPage 20, going from 5 to 25
  // repaints, while 5 to 24 can still shift pixels. A page of 0 always repaints.
  if (!AutoOrg && (std::abs(y - oldY) >= YPage || std::abs(x - oldX) >= XPage)) {
    RedrawWindow();
    return;
  }
  // Pixels move against the position: from 10 to 13 with a unit of 16 gives dy = -48, so the
  // content goes up. The 64-bit product cannot overflow, and the extent check below bounds it
  // before the casts to int.
  const int64_t dx = static_cast<int64_t>(oldX - x) * xUnit_;
  const int64_t dy = static_cast<int64_t>(oldY - y) * yUnit_;
  QWidget* client = window_->viewport();
  // A move of a whole client extent or more keeps no pixel: paint it all.
  if (std::abs(dx) >= client->width() || std::abs(dy) >= client->height()) {
    RedrawWindow();
    return;
  }
  client->scroll(static_cast<int>(dx), static_cast<int>(dy));
}

void TScroller::VScroll(int code, int32_t thumb) {
  switch (code) {
    case sbLineUp: ScrollBy(0, -YLine); break;
    case sbLineDown: ScrollBy(0, YLine); break;
    case sbPageUp: ScrollBy(0, -YPage); break;
    case sbPageDown: ScrollBy(0, YPage); break;
    case sbThumbPosition: ScrollTo(xPos_, ScrollThumbToPos(thumb, yRange_)); break;
    // Without AutoMode the view waits for sbThumbPosition and only the thumb follows the drag. The
    // raw thumb value is written last, because a repaint during ScrollTo may reset the bar to the
    // value scaled from the position.
    case sbThumbTrack:
      if (AutoMode) {
        TTrackingScope tracking(*window_);
        ScrollTo(xPos_, ScrollThumbToPos(thumb, yRange_));
      }
      SetBar(*window_, VBar(), thumb);
      break;
    default: break;
  }
}

void TScroller::HScroll(int code, int32_t thumb) {
  switch (code) {
    case sbLineUp: ScrollBy(-XLine, 0); break;
    case sbLineDown: ScrollBy(XLine, 0); break;
    case sbPageUp: ScrollBy(-XPage, 0); break;
    case sbPageDown: ScrollBy(XPage, 0); break;
    case sbThumbPosition: ScrollTo(ScrollThumbToPos(thumb, xRange_), yPos_); break;
    case sbThumbTrack:
      if (AutoMode) ScrollTo(ScrollThumbToPos(thumb, xRange_), yPos_);
      SetBar(*window_, HBar(), thumb);
      break;
    default: break;
  }
}

void TScroller::AutoScroll() {
  QWidget* client = window_->viewport();
  const QPoint cursor = client->mapFromGlobal(QCursor::pos());
  const int32_t stepX = AutoScrollStep(DistanceOutside(cursor.x(), 0, client->width()));
  const int32_t stepY = AutoScrollStep(DistanceOutside(cursor.y(), 0, client->height()));
  if (stepX == 0 && stepY == 0) return;
  ScrollBy(stepX, stepY);
  if (cursor.x() >= 0 && cursor.y() >= 0) {
    // A selection that follows the mouse sees the move as if the mouse had moved.
    QMouseEvent move(QEvent::MouseMove, QPointF(cursor), client->mapToGlobal(QPointF(cursor)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers before returning, so the event can live on the stack, and the handler
    // already sees the scrolled position.
    QCoreApplication::sendEvent(client, &move);
  }
}

void TScroller::BeginView(QPainter& painter) {
  const int64_t x = static_cast<int64_t>(xPos_) * xUnit_;
  const int64_t y = static_cast<int64_t>(yPos_) * yUnit_;
  // At position 3 with a unit of 16 the origin shifts by -48, letting painting use document
  // coordinates. If either offset exceeds the limit, neither axis is shifted.
  if (AutoOrg && x <= kMaxScrollBarPos && y <= kMaxScrollBarPos)
    painter.translate(-static_cast<double>(x), -static_cast<double>(y));
}

void TScroller::EndView() { SyncThumbs(); }

}  // namespace hqz
