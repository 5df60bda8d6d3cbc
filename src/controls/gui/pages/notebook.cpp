/*
 * Shows a requested page of the stack, first passing its index to the tab set if one is attached,
 * and can force the layouts to be computed again.
 */
#include "controls/gui/pages/notebook.h"

#include <QLayout>

#include "controls/gui/tabs/tab_set0.h"

namespace hqz {

namespace {

void Realign(QWidget* widget) {
  if (QLayout* layout = widget->layout()) {
    // activate() skips a layout that still counts as valid, so it is marked out of date first.
    layout->invalidate();
    layout->activate();
  }
}

}  // namespace

TQKNotebook::TQKNotebook(QWidget* parent) : QStackedWidget(parent) {}

TCustomQKTabSet0* TQKNotebook::QKTabSet() const { return tabSet_.data(); }

void TQKNotebook::SetQKTabSet(TCustomQKTabSet0* tabSet) { tabSet_ = tabSet; }

void TQKNotebook::RealignPages() {
  Realign(this);
  for (int i = 0; i < count(); ++i) Realign(widget(i));
}

void TQKNotebook::ShowControl(QWidget* page) {
  const int index = indexOf(page);
  if (index < 0) return;
  if (tabSet_) tabSet_->SetTabIndex(index);
  setCurrentIndex(index);
}

}  // namespace hqz
