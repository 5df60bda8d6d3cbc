/*
 * Passes a control group's visible and enabled state on to a Qt widget, and ties the adapter's
 * life to it: the widget's destroyed signal leads to WidgetGone, which hands the adapter to its
 * owner to be freed.
 */
#include "controls/gui/groups/widget_group_control.h"

namespace hqz {

HQZ_DEFINE_CLASS(TWidgetGroupControl, TComponent)

TWidgetGroupControl::TWidgetGroupControl(QWidget* widget) : widget_(widget) {
  if (widget) gone_ = QObject::connect(widget, &QObject::destroyed, [this] { WidgetGone(); });
}

TWidgetGroupControl::~TWidgetGroupControl() { QObject::disconnect(gone_); }

bool TWidgetGroupControl::ControlVisible() const { return widget_ && !widget_->isHidden(); }

void TWidgetGroupControl::SetControlVisible(bool value) {
  if (widget_) widget_->setVisible(value);
}

void TWidgetGroupControl::SetControlEnabled(bool value) {
  if (widget_) widget_->setEnabled(value);
}

void TWidgetGroupControl::WidgetGone() {
  QObject::disconnect(gone_);
  widget_ = nullptr;
  // Has to stay last: the owner frees this object, so no member may be touched afterwards.
  if (TComponent* owner = Owner()) owner->FreeComponent(this);
}

TWidgetGroupControl* MakeWidgetGroupControl(TComponent& owner, QWidget& widget, const std::string& name) {
  return owner.CreateComponent<TWidgetGroupControl>(name.empty() ? widget.objectName().toStdString() : name, &widget);
}

}  // namespace hqz
