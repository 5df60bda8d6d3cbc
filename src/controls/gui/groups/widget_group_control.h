#pragma once
// A widget as a member of control groups: a group's Visible and Enabled
// become the widget's. The adapter is the component the groups know: it is
// named, so that a member name ("Module.L_Caption") finds it below its
// owner, and when the widget goes it frees itself through its owner, which
// takes it out of every group. An adapter without owner outlives its widget
// and then passes nothing on.
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "records/binding/control_group.h"

namespace hqz {

class TWidgetGroupControl : public TComponent, public IGroupControl {
  HQZ_CLASS(TWidgetGroupControl)
 public:
  explicit TWidgetGroupControl(QWidget* widget = nullptr);
  ~TWidgetGroupControl() override;

  // Null once the widget is gone.
  QWidget* Widget() const { return widget_; }

  // The widget's own flag (a widget on a hidden page keeps it).
  bool ControlVisible() const override;
  void SetControlVisible(bool value) override;
  void SetControlEnabled(bool value) override;

 private:
  void WidgetGone();

  QPointer<QWidget> widget_;
  QMetaObject::Connection gone_;
};

// The adapter of Widget owned by Owner, named Name (the widget's object
// name when Name is empty).
TWidgetGroupControl* MakeWidgetGroupControl(TComponent& owner, QWidget& widget, const std::string& name = {});

}  // namespace hqz
