#include "controls/gui/pages/control_hints.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "core/base/core_globals.h"
#include "records/gui/controls/hint_window.h"

namespace hqz {

void ShowControlHintNow(QWidget* control, const QPoint& at) {
  if (!control || !CoreGlobals().ShowHints || control->toolTip().isEmpty()) return;
  // The same request the tooltip delay would send, so that the program's
  // hints (or Qt's tooltip without them) show it.
  QHelpEvent request(QEvent::ToolTip, at, control->mapToGlobal(at));
  QCoreApplication::sendEvent(control, &request);
}

void CancelControlHint() {
  QToolTip::hideText();
  HideQKHint();
}

}  // namespace hqz
