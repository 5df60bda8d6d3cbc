#pragma once
// The data container: the one MDI child in which the project's data windows
// open, one at a time, each under its window id. While it lives the
// program-wide DataContainer() points to it.
#include <QPointer>

#include "shell/gui/base_form.h"

class QAction;
class QFrame;

namespace hqz {

class TF_MDIDataContainer : public TdxBar_Form {
  Q_OBJECT
 public:
  explicit TF_MDIDataContainer(QWidget* parent = nullptr);
  ~TF_MDIDataContainer() override;

  // What the data windows are built into (Panel1).
  QWidget* Panel() const;
  int32_t Tag = 1;
  // The window id shown (-1 none) and the button that opened it (pressed
  // while the container lives).
  int32_t ShownId = -1;
  QPointer<QAction> Button;

  // The first program window embedded in the panel, or none.
  TdxBar_Form* GetContainedWindow() const;
  // Every window embedded in the panel is asked whether it may close; when
  // one refuses nothing changes and the answer is false. Otherwise each is
  // closed without being asked again (a modal one ends with Cancel) and
  // freed, and so is everything else in the panel.
  bool ClearContent();

  // The embedded window decides; without one the container may close.
  bool CloseQuery() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The frame's state shows in the container's size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdatePanelBevel();

  QFrame* panel_;
};

// The data container while it lives, else none.
TF_MDIDataContainer* DataContainer();

// True, with no window, when Panel is not the data container's panel or the
// container holds no window; otherwise false with the window it holds.
bool FindDataContainerWindow(const QWidget* panel, TdxBar_Form*& window);

}  // namespace hqz
