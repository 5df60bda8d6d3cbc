/*
 * Shows tool-bar hints in one shared window. ActivateBarHint strips the text, looks up a catalogue
 * item for it, measures on a scratch image, has the base class show the hint and then places the
 * window with BarHintRect. paintEvent works from the text and item stored there, and leaves hints
 * without an item to the base class.
 */
#include "controls/gui/bars/bar_hint_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"

namespace hqz {

// QRect::right() and bottom() name the last pixel inside, hence the + 1. In a 1024 by 768 work
// area at the origin, a 94 by 14 hint at (1000, 760) becomes 100 by 20 and opens at (924, 710).
QRect BarHintRect(const QPoint& at, const QSize& measured, const QRect& workArea) {
  const int w = measured.width() + 6, h = measured.height() + 6;
  int left = at.x(), top = at.y();
  if (left + w > workArea.right() + 1) left = workArea.right() + 1 - w;
  if (top + h > workArea.bottom() + 1) top = at.y() - 50;
  // Clamped last, so a hint wider than the work area starts at its left edge and runs over the
  // right one.
  return {std::max(left, workArea.left()), std::max(top, workArea.top()), w, h};
}

TQKdxBarHintWindow::TQKdxBarHintWindow(QWidget* parent) : TQKHintWindow(parent) {
  setFont(QApplication::font("QStatusBar"));
  QPalette p = palette();
  p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ToolTipText));
  setPalette(p);
}

void TQKdxBarHintWindow::ActivateBarHint(const QPoint& at, const std::string& hint) {
  const QScreen* screen = QGuiApplication::screenAt(at);
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  text_ = RemoveLinkMarkup(hint);
  itemHint_ = CatItemHintFor(hint);
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(font());
  TRect measured{0, 0, work.width(), 0};
  if (itemHint_)
    itemHint_->CalcRect(canvas, work.width(), measured, text_);
  else
    canvas.DrawText(text_, measured, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  // The program's hint window shows it; this window only sizes and places it.
  ActivateHint(at, text_, itemHint_);
  setGeometry(BarHintRect(at, QSize(measured.Width(), measured.Height()), work));
  raise();
}

void TQKdxBarHintWindow::paintEvent(QPaintEvent* event) {
  if (!itemHint_) {
    TQKHintWindow::paintEvent(event);
    return;
  }
  {
    // The block ends this painter before the canvas takes the widget, as Qt allows one active
    // painter on a device.
    QPainter painter(this);
    painter.fillRect(rect(), QApplication::palette().color(QPalette::ToolTipBase));
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
  }
  TQtCanvas canvas(this);
  canvas.Font = ToEngineFont(font());
  // The inset of 3 on each side makes up the 6 pixels BarHintRect added.
  itemHint_->Paint(canvas, {3, 3, width() - 3, height() - 3}, text_);
}

namespace {

QPointer<TQKdxBarHintWindow>& SharedHintWindow() {
  static QPointer<TQKdxBarHintWindow> window;
  return window;
}

}  // namespace

TQKdxBarHintWindow& BarHintWindow() {
  QPointer<TQKdxBarHintWindow>& window = SharedHintWindow();
  // The guarded pointer turns null when the window is destroyed, so the next hint makes a new one.
  if (!window) window = new TQKdxBarHintWindow;
  return *window;
}

void HideBarHint() {
  if (QPointer<TQKdxBarHintWindow>& window = SharedHintWindow()) window->hide();
}

}  // namespace hqz
