/*
 * Watches the events of the whole application and shows widget tooltips in the hint window. A
 * ToolTip event shows the text, notes the widget in shownFor_ and starts hideTimer_. The timeout,
 * or an event that ends the hint, leads to Hide, which resets all of this state.
 */
#include "shell/gui/program_hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QWidget>

#include "core/base/codepage.h"
#include "core/utilities_startup.h"
#include "records/gui/controls/hint_window.h"
#include "shell/gui/base_form.h"

namespace hqz {

namespace {

// Below the mouse pointer, as the program's own hints show.
constexpr int kHintBelowCursor = 20;

}  // namespace

TProgramHints::TProgramHints(QObject* parent) : QObject(parent) {
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &TProgramHints::Hide);
}

void TProgramHints::Hide() {
  // Stopped here so that a hint ended early does not cause a second hide later.
  hideTimer_.stop();
  hidePause_ = 0;
  shownFor_ = nullptr;
  HideQKHint();
}

bool TProgramHints::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      // A program window answers its own hint request (with none).
      if (!widget || qobject_cast<TdxBar_Form*>(widget)) break;
      const QString tip = widget->toolTip();
      if (tip.isEmpty()) break;  // controls that answer hints themselves
      const std::string text = ToCp1250(tip.toStdString());
      const QPoint at = static_cast<QHelpEvent*>(event)->globalPos() + QPoint(0, kHintBelowCursor);
      ShowQKHint(at, text, widget);
      // The event counts as handled even with no hint on show; otherwise Qt would bring up its own
      // tooltip.
      if (!ShownQKHint()) return true;  // hints are switched off
      shownFor_ = widget;
      hidePause_ = HintHidePause(text);
      hideTimer_.start(hidePause_);
      return true;
    }
    case QEvent::Leave:
      // The filter sees the Leave events of other widgets too; only the one the hint belongs to
      // ends it.
      if (shownFor_ && watched == shownFor_) Hide();
      break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
      if (shownFor_) Hide();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

TProgramHints& InstallProgramHints() {
  // The QPointer turns null when the application deletes the hints, so a later call never returns
  // a dead object.
  static QPointer<TProgramHints> hints;
  if (!hints) {
    hints = new TProgramHints(qApp);
    qApp->installEventFilter(hints);
  }
  return *hints;
}

}  // namespace hqz
