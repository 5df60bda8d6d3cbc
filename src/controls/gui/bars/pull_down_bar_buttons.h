#pragma once
// The tool-bar buttons of the pull-down kinds. The pull-down button runs its
// click when clicked and pulls down (OnPullDown, else its drop-down menu)
// when held for the pull-down delay or double-clicked; it has no arrow part
// and shows a triangle in its corner. The split button's arrow calls
// OnPullDown instead of opening its menu.
#include <QPointer>
#include <QToolButton>
#include <functional>

namespace hqz {

class TBarItem;

class TdxPullDownBarButtonControl : public QToolButton {
  Q_OBJECT
 public:
  // The button of item (its click through action); dropDownMenu gives the
  // menu that opens below the button when the item has no OnPullDown.
  TdxPullDownBarButtonControl(TBarItem& item, QAction* action, std::function<QMenu*()> dropDownMenu,
                              QWidget* parent = nullptr);
  ~TdxPullDownBarButtonControl() override;

  TBarItem& Item() const { return *item_; }
  // Whether the shared timer runs for a press of this button.
  bool PullDownPending() const;
  // OnPullDown with the button's caption, screen corner and size, else the
  // drop-down menu; the press held is let go so that no click follows.
  void PullDown();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TBarItem* item_;
  std::function<QMenu*()> dropDownMenu_;
};

class TdxPullDown2BarButtonControl : public QToolButton {
  Q_OBJECT
 public:
  // menu: the item's drop-down menu, or an empty one of the button's.
  TdxPullDown2BarButtonControl(TBarItem& item, QAction* action, QMenu* menu, QWidget* parent = nullptr);

  TBarItem& Item() const { return *item_; }
  // True when a press at pos (button coordinates) would hit the arrow part.
  bool HitsArrow(const QPoint& pos) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TBarItem* item_;
};

}  // namespace hqz
