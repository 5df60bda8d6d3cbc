/*
 * Shows the error module's list in a frameless tool window placed from its owner's screen
 * position. The list is inset by one pixel for the frame and by the shadow's width at the right
 * and bottom. Closing keys are looked for twice, in event for the window itself and in eventFilter
 * for the list, because the focused widget receives the key first. WA_DeleteOnClose turns a close
 * into destruction, so the destructor is where the message-box switch is put back.
 */
#include "controls/gui/popups/error_list_pull_down.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/values/no_value.h"
#include "shell/errors_module.h"
#include "shell/gui/err_list.h"

namespace hqz {
namespace {

constexpr int kShadow = 4;

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

bool ClosingKey(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// On a 1920 x 1080 screen an owner at (1700, 900) of 200 x 30 gets w = max(200, 634) = 634. As
// 1700 + 634 passes 1920, left becomes 1900 - 634 = 1266. The height is 360 - 30 = 330.
QRect ErrorListPullDownRect(const QRect& owner, const QSize& screen) {
  const int x0 = owner.x();
  const int y0 = owner.y();
  const int x1 = owner.x() + owner.width();
  const int y1 = owner.y() + owner.height();
  const int sw = screen.width();
  const int sh = screen.height();
  const int w = std::max(owner.width(), Round(sw * 0.33));
  int left = x0;
  if (sw < x0 + w) left = x1 - w > 0 ? x1 - w : Round((sw - w) / 2.0);
  const int h = Round(sh / 3.0) - owner.height();
  // With those numbers 930 + 330 passes 1080, so the window goes above: top = 900 - 330 = 570, its
  // bottom edge on the owner's top.
  const int top = y1 + h <= sh ? y1 : y0 - h;
  return {left, top, w, h};
}

TF_ErrorListPullDown::TF_ErrorListPullDown(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      list_(new TErrList(this)),
      messageBoxes_(MessageBoxesEnabled()) {
  setAttribute(Qt::WA_DeleteOnClose);
  list_->SetColor(SysColor(24));  // the info background
  list_->setMouseTracking(true);
  if (DM_Errors()) list_->SetErrListData(&DM_Errors()->ItemErrListData());
  list_->installEventFilter(this);
  QRect area;
  if (owner) {
    area = ErrorListPullDownRect(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()),
                                 QGuiApplication::primaryScreen()->geometry().size());
  } else {
    area = QRect(0, 0, 300, 200);
  }
  setGeometry(area);
  list_->setGeometry(1, 1, std::max(0, area.width() - kShadow - 2), std::max(0, area.height() - kShadow - 2));
}

TF_ErrorListPullDown::~TF_ErrorListPullDown() { SetMessageBoxesEnabled(messageBoxes_); }

bool TF_ErrorListPullDown::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) SetMessageBoxesEnabled(messageBoxes_);
  if (ClosingKey(event)) {
    close();
    return true;
  }
  return QWidget::event(event);
}

bool TF_ErrorListPullDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && ClosingKey(event)) {
    close();
    return true;
  }
  // Queued, because the list is still handling its focus loss here. With this as the timer's
  // context the call is dropped if the window is destroyed first.
  if (watched == list_ && event->type() == QEvent::FocusOut) QTimer::singleShot(0, this, [this] { close(); });
  return QWidget::eventFilter(watched, event);
}

void TF_ErrorListPullDown::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int w = width() - kShadow;
  const int h = height() - kShadow;
  painter.fillRect(kShadow, kShadow, w, h, ToQColor(clBtnShadow));
  painter.fillRect(0, 0, w, h, ToQColor(clWindow));
  painter.setPen(ToQColor(clBtnText));
  // A one-pixel pen draws one pixel beyond the given size, hence the - 1.
  painter.drawRect(0, 0, w - 1, h - 1);
}

}  // namespace hqz
