#pragma once
// A pop-up menu a control holds: it shows a bar pop-up menu of the model
// (else its plain menu) on the control's context-menu request, and runs the
// shortcuts of that menu's items while the control has the focus.
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMenu;
class QWidget;

namespace hqz {

class TBarPopupMenu;
class TQtBarManager;

// The control a pop-up menu was last shown for, which the picture and
// drawing commands work on; none before the first.
QPointer<QWidget>& PopupComponent();

class TdxBarPopupMenuContainer : public QObject {
  Q_OBJECT
 public:
  // bars realises the bar pop-up menu (not owned).
  explicit TdxBarPopupMenuContainer(TQtBarManager& bars, QObject* parent = nullptr);

  // The bar pop-up menu shown, or none.
  TBarPopupMenu* dxBarPopupMenu = nullptr;
  // The plain menu shown without a bar pop-up menu (not owned), or none.
  QPointer<QMenu> StandardMenu;

  // The container becomes the control's pop-up menu.
  void Attach(QWidget& control);
  // Focuses the component when it can take the focus, records it as the
  // pop-up component and shows the menu at the screen point.
  void Popup(QWidget* component, const QPoint& at);
  // Runs the item of the menu with the key's shortcut: true when one ran.
  bool IsShortCut(const QKeyEvent& key);
  // The menu Popup shows, or none.
  QMenu* ShownMenu() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TQtBarManager* bars_;
  // The key whose shortcut ran on its override notice: its press is eaten.
  int ranKey_ = 0;
};

}  // namespace hqz
