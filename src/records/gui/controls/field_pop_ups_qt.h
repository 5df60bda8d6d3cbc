#pragma once
// The lookup pop-ups that fields and pull-down actions open: the gui side of
// IFieldPopUps (a field's lookup list and Boolean pick list) and of
// IActionPopUps, over the pop-up lookup lists.
#include "records/lookups/pull_down_action.h"

class QWidget;

namespace hqz {

// A widget as the control a pull-down action opens under.
class TPopUpWidget : public IPopUpControl {
 public:
  explicit TPopUpWidget(QWidget& widget) : widget_(widget) {}
  QWidget& Widget() const { return widget_; }

 private:
  QWidget& widget_;
};

// The pull-down button of an action: the action's pop-up under the button.
void PullDownActionUnder(TCustomPullDownAction& action, QWidget& control);

// Installs the field and action pop-ups (for the life of the program), and
// takes them out again.
void InstallQtPopUps();
void UninstallQtPopUps();

}  // namespace hqz
