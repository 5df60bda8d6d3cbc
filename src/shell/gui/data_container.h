#pragma once
// The data container: the one MDI child in which the project's data windows
// open, one at a time, each under its window id.
#include <QPointer>

#include "shell/gui/base_form.h"

class QAction;

namespace hqz {

class TF_MDIDataContainer : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_MDIDataContainer(QWidget* parent = nullptr);

  // What the data windows are built into.
  QWidget* Panel() const { return panel_; }
  int32_t Tag = 1;
  // The window id shown (-1 none) and the button that opened it.
  int32_t ShownId = -1;
  QPointer<QAction> Button;

  // Every window embedded in the panel is asked whether it may close; when
  // all agree, everything in the panel is freed. False when one refused.
  bool CloseContent();

 private:
  QWidget* panel_;
};

}  // namespace hqz
