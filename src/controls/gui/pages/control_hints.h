#pragma once
// Controls whose hint changes with the part under the mouse (a tab) show the
// new hint at once instead of waiting for the tooltip delay. A control's hint
// is its tooltip, shown by the program's hints; none while hints are off.
class QPoint;
class QWidget;

namespace hqz {

// Shows the control's tooltip now at the point (control coordinates).
void ShowControlHintNow(QWidget* control, const QPoint& at);
// Hides a shown hint.
void CancelControlHint();

}  // namespace hqz
